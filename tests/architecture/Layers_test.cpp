// Reads every #include of the engine, the game folders, the frontend and the app against the
// layer order written at the top of docs/ARCHITECTURE.md, so an upward include, a platform
// header in game code or a locator shortcut fails here rather than in review.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Bottom to top; a folder may include its own layer and any layer below it. core/ and rules/
// are one layer (one library).
struct Layer {
  std::string_view folder;
  int rank;
  bool mayUsePlatform;  // SDL, GL, Bullet, curl, OpenSSL and system headers
};
constexpr std::array<Layer, 10> kLayers = {{
    {"engine", 0, true},
    {"core", 1, false},
    {"rules", 1, false},
    {"battle", 2, false},
    {"economy", 3, false},
    {"lobby", 4, false},
    {"services", 5, false},
    {"scenes", 6, false},
    {"frontend", 7, true},
    {"app", 8, false},
}};

std::optional<Layer> LayerOf(std::string_view folder) {
  for (const Layer& l : kLayers)
    if (l.folder == folder) return l;
  return std::nullopt;
}

// What game and app code may include with angle brackets: the C++ standard library and the
// two JSON libraries. Everything else (SDL, GL, epoxy, Bullet, curl, OpenSSL, unistd.h,
// sys/*, cxxabi.h, windows.h, ...) is reached through engine/.
constexpr std::array<std::string_view, 88> kStandardHeaders = {
    "algorithm", "any", "array", "atomic", "barrier", "bit", "bitset", "cassert", "cctype",
    "cerrno", "cfloat", "charconv", "chrono", "cinttypes", "climits", "clocale", "cmath",
    "compare", "complex", "concepts", "condition_variable", "coroutine", "csetjmp", "csignal",
    "cstdarg", "cstddef", "cstdint", "cstdio", "cstdlib", "cstring", "ctime", "cuchar",
    "cwchar", "cwctype", "deque", "exception", "execution", "expected", "filesystem", "format",
    "forward_list", "fstream", "functional", "future", "initializer_list", "iomanip", "ios",
    "iosfwd", "iostream", "istream", "iterator", "latch", "limits", "list", "locale", "map",
    "memory", "memory_resource", "mutex", "new", "numbers", "numeric", "optional", "ostream",
    "queue", "random", "ranges", "ratio", "regex", "scoped_allocator", "semaphore", "set",
    "shared_mutex", "source_location", "span", "sstream", "stack", "stdexcept", "stop_token",
    "streambuf", "string", "string_view", "system_error", "thread", "tuple", "type_traits",
    "typeindex", "typeinfo",
};
constexpr std::array<std::string_view, 6> kMoreStandardHeaders = {
    "unordered_map", "unordered_set", "utility", "valarray", "variant", "vector",
};
constexpr std::array<std::string_view, 2> kLibraryPrefixes = {"nlohmann/", "simdjson.h"};

bool AllowedAngleInclude(std::string_view header) {
  for (std::string_view h : kStandardHeaders)
    if (h == header) return true;
  for (std::string_view h : kMoreStandardHeaders)
    if (h == header) return true;
  for (std::string_view p : kLibraryPrefixes)
    if (header.substr(0, p.size()) == p) return true;
  return false;
}

struct Include {
  bool angle = false;
  std::string path;
};

// The header named by an #include line, or nothing for any other line.
std::optional<Include> ParseInclude(std::string_view line) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string_view::npos || line[i] != '#') return std::nullopt;
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string_view::npos || line.substr(i, 7) != "include") return std::nullopt;
  i = line.find_first_not_of(" \t", i + 7);
  if (i == std::string_view::npos) return std::nullopt;
  const char open = line[i];
  const char close = open == '<' ? '>' : open == '"' ? '"' : 0;
  if (!close) return std::nullopt;
  const size_t end = line.find(close, i + 1);
  if (end == std::string_view::npos) return std::nullopt;
  return Include{open == '<', std::string(line.substr(i + 1, end - i - 1))};
}

// "" when the include is allowed from a file in folder, else why not.
std::string CheckInclude(std::string_view folder, const Include& inc) {
  const std::optional<Layer> from = LayerOf(folder);
  if (!from) return "";
  if (inc.angle) {
    if (from->mayUsePlatform || AllowedAngleInclude(inc.path)) return "";
    return "<" + inc.path + "> is a platform or third-party header; call engine/ instead";
  }
  const size_t slash = inc.path.find('/');
  if (slash == std::string::npos) return "";  // beside the file itself
  const std::optional<Layer> to = LayerOf(std::string_view(inc.path).substr(0, slash));
  if (!to) return "";
  if (to->rank > from->rank)
    return "\"" + inc.path + "\" points up (" + std::string(folder) + " is below " +
           std::string(to->folder) + ")";
  // The frontend draws engine state; the game never reaches it, nor it the game.
  if (to->folder == "frontend" && from->folder != "frontend" && from->folder != "app")
    return "\"" + inc.path + "\" reaches the frontend";
  if (from->folder == "frontend" && to->folder != "engine" && to->folder != "frontend")
    return "\"" + inc.path + "\": the frontend includes only engine/ and frontend/";
  return "";
}

// A line that keeps a hook as a static or global std::function variable instead of an
// interface. A function that takes or returns one is not a stored hook.
bool IsStaticFunctionLocator(std::string_view line) {
  const size_t f = line.find("std::function<");
  if (f == std::string_view::npos) return false;
  const std::string_view before = line.substr(0, f);
  size_t i = f + 13, depth = 0;
  for (; i < line.size(); ++i) {
    if (line[i] == '<') ++depth;
    if (line[i] == '>' && --depth == 0) break;
  }
  if (i >= line.size()) return false;
  const size_t nameStart = line.find_first_not_of(" \t&*", i + 1);
  if (nameStart == std::string_view::npos) return false;
  size_t nameEnd = nameStart;
  while (nameEnd < line.size() && (std::isalnum(static_cast<unsigned char>(line[nameEnd])) || line[nameEnd] == '_'))
    ++nameEnd;
  if (nameEnd == nameStart) return false;
  const size_t next = line.find_first_not_of(" \t", nameEnd);
  const char after = next == std::string_view::npos ? ';' : line[next];
  if (after != ';' && after != '=' && after != '{') return false;  // a function or a parameter
  const bool isStatic = before.find("static ") != std::string_view::npos;
  const bool isGlobal = line.substr(nameStart, 2) == "g_" && before.find_first_not_of(" \t") == std::string_view::npos;
  return isStatic || isGlobal;
}

struct Violation {
  std::string where;  // "core/Foo.cpp:12"
  std::string why;
};

// Strips // comments and /* */ blocks (tracked across lines) so commented-out code and
// prose do not count.
std::string Code(std::string_view line, bool& inBlock) {
  std::string out;
  for (size_t i = 0; i < line.size(); ++i) {
    if (inBlock) {
      if (line.substr(i, 2) == "*/") {
        inBlock = false;
        ++i;
      }
      continue;
    }
    if (line.substr(i, 2) == "/*") {
      inBlock = true;
      ++i;
      continue;
    }
    if (line.substr(i, 2) == "//") break;
    out += line[i];
  }
  return out;
}

std::vector<Violation> CheckText(std::string_view folder, const std::string& name, const std::string& text) {
  std::vector<Violation> out;
  const std::optional<Layer> layer = LayerOf(folder);
  const bool gameCode = layer && !layer->mayUsePlatform && folder != "app";
  std::istringstream in(text);
  std::string raw;
  bool inBlock = false;
  for (int n = 1; std::getline(in, raw); ++n) {
    const std::string line = Code(raw, inBlock);
    const std::string where = name + ":" + std::to_string(n);
    if (std::optional<Include> inc = ParseInclude(line)) {
      if (std::string why = CheckInclude(folder, *inc); !why.empty()) out.push_back({where, why});
    }
    if (line.find("__has_include") != std::string::npos)
      out.push_back({where, "__has_include: include what the layers allow, unconditionally"});
    if (gameCode && IsStaticFunctionLocator(line))
      out.push_back({where, "static std::function hook: use an interface with a do-nothing default"});
  }
  return out;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// An interface name: I followed by a capital letter.
bool IsInterfaceName(std::string_view name) {
  return name.size() > 1 && name[0] == 'I' && std::isupper(static_cast<unsigned char>(name[1]));
}

// The I* names a text reaches through engine::Service<...>.
std::vector<std::string> ServiceNames(const std::string& text) {
  std::vector<std::string> out;
  for (size_t at = text.find("Service<"); at != std::string::npos; at = text.find("Service<", at + 1)) {
    if (at > 0 && IsWordChar(text[at - 1])) continue;
    size_t end = at + 8;
    while (end < text.size() && IsWordChar(text[end])) ++end;
    if (end >= text.size() || text[end] != '>') continue;
    std::string name = text.substr(at + 8, end - at - 8);
    if (IsInterfaceName(name)) out.push_back(std::move(name));
  }
  return out;
}

struct Declaration {
  std::string name;
  std::string where;
};

// Every class or struct named I* that a text defines (a forward declaration does not count).
std::vector<Declaration> InterfaceDeclarations(const std::string& file, const std::string& text) {
  std::vector<Declaration> out;
  std::istringstream in(text);
  std::string raw;
  bool inBlock = false;
  for (int n = 1; std::getline(in, raw); ++n) {
    const std::string line = Code(raw, inBlock);
    for (std::string_view kw : {"class ", "struct "}) {
      for (size_t at = line.find(kw); at != std::string::npos; at = line.find(kw, at + 1)) {
        if (at > 0 && IsWordChar(line[at - 1])) continue;
        size_t b = at + kw.size();
        size_t e = b;
        while (e < line.size() && IsWordChar(line[e])) ++e;
        const std::string name = line.substr(b, e - b);
        const size_t next = line.find_first_not_of(" \t", e);
        const bool defines = next == std::string::npos || line[next] == '{' || line[next] == ':' ||
                             line.compare(next, 5, "final") == 0;
        if (IsInterfaceName(name) && defines) out.push_back({name, file + ":" + std::to_string(n)});
      }
    }
  }
  return out;
}

struct SourceFile {
  std::string folder;
  std::string name;
  std::string text;
};

// A service interface (an I* class used with engine::Service) is declared by engine/, core/
// or rules/ only, so every layer sees one interface per service.
std::vector<Violation> CheckServiceInterfaces(const std::vector<SourceFile>& files) {
  std::vector<std::string> services;
  for (const SourceFile& f : files) {
    bool inBlock = false;
    std::istringstream in(f.text);
    std::string raw, code;
    while (std::getline(in, raw)) code += Code(raw, inBlock) + "\n";
    for (std::string& n : ServiceNames(code)) services.push_back(std::move(n));
  }
  std::vector<Violation> out;
  for (const SourceFile& f : files) {
    if (f.folder == "engine" || f.folder == "core" || f.folder == "rules") continue;
    for (const Declaration& d : InterfaceDeclarations(f.name, f.text))
      if (std::find(services.begin(), services.end(), d.name) != services.end())
        out.push_back({d.where, "service interface " + d.name + " is declared outside engine/, core/ and rules/"});
  }
  return out;
}

std::string Report(const std::vector<Violation>& v) {
  std::string s;
  for (const Violation& x : v) s += "  " + x.where + ": " + x.why + "\n";
  return s;
}

TEST(LayersTest, EveryIncludePointsDownAndGameCodeUsesNoPlatformHeaders) {
  const fs::path root = KORV_SOURCE_DIR;
  std::vector<Violation> all;
  std::vector<SourceFile> sources;
  int files = 0;
  for (const Layer& layer : kLayers) {
    const fs::path dir = root / layer.folder;
    if (!fs::is_directory(dir)) continue;  // a layer with no sources yet
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir)) {
      if (!e.is_regular_file()) continue;
      const std::string ext = e.path().extension().string();
      if (ext != ".h" && ext != ".cpp" && ext != ".hpp" && ext != ".inl") continue;
      std::ifstream f(e.path(), std::ios::binary);
      std::stringstream buf;
      buf << f.rdbuf();
      const std::string name = fs::relative(e.path(), root).generic_string();
      const std::vector<Violation> v = CheckText(layer.folder, name, buf.str());
      all.insert(all.end(), v.begin(), v.end());
      sources.push_back({std::string(layer.folder), name, buf.str()});
      ++files;
    }
  }
  const std::vector<Violation> services = CheckServiceInterfaces(sources);
  all.insert(all.end(), services.begin(), services.end());
  EXPECT_GT(files, 100) << "the source tree was not found at " << root;
  EXPECT_TRUE(all.empty()) << all.size() << " layer violations:\n" << Report(all);
}

// The checker itself, on small texts, so a rule that silently stopped matching shows here.
TEST(LayersTest, CheckerFindsEachKindOfFault) {
  struct Case {
    std::string_view folder;
    std::string_view line;
    bool fault;
  };
  const Case cases[] = {
      {"core", "#include \"lobby/Label_Message.h\"", true},
      {"core", "#include \"battle/DB_Dungeon_Manager.h\"", true},
      {"rules", "#include \"core/GameData.h\"", false},  // one layer
      {"core", "#include \"rules/DataBaseScript.h\"", false},
      {"battle", "#include \"economy/Draw_Eq.h\"", true},
      {"lobby", "#include \"economy/Draw_Eq.h\"", false},
      {"services", "#include \"scenes/Scenes.h\"", true},
      {"scenes", "#include \"services/Time_Manager_Main.h\"", false},
      {"engine", "#include \"core/GameData.h\"", true},
      {"frontend", "#include \"app/common/WindowHost.h\"", true},
      {"scenes", "#include \"frontend/Window.h\"", true},
      {"app", "#include \"frontend/GameLoop.h\"", false},
      {"frontend", "#include \"scenes/Scenes.h\"", true},
      {"frontend", "#include \"core/GameData.h\"", true},
      {"frontend", "#include \"engine/ui/UI.h\"", false},
      {"frontend", "#include \"frontend/QuadBatch.h\"", false},
      {"core", "  #  include <SDL.h>", true},
      {"lobby", "#include <curl/curl.h>", true},
      {"rules", "#include <openssl/md5.h>", true},
      {"core", "#include <sys/utsname.h>", true},
      {"core", "#include <cxxabi.h>", true},
      {"core", "#include <unistd.h>", true},
      {"battle", "#include <btBulletDynamicsCommon.h>", true},
      {"app", "#include <windows.h>", true},
      {"frontend", "#include <SDL.h>", false},
      {"engine", "#include <unistd.h>", false},
      {"core", "#include <unordered_map>", false},
      {"core", "#include <nlohmann/json.hpp>", false},
      {"lobby", "#if __has_include(\"economy/Draw_Eq.h\")", true},
      {"core", "  static inline std::function<IDataStreamSave*()> dataStreamLocator;", true},
      {"rules", "static std::function<bool()> g_dropEventSource;", true},
      {"core", "  static std::function<void()> MakeCallback(int id);", false},
      {"core", "  static void Fix(GameData& d, const std::function<void()>& store);", false},
      {"rules", "using AddDictionary = std::function<void(const RefTableRow&)>;", false},
      {"core", "// #include \"lobby/Old.h\" kept for reference", false},
      {"core", "/* #include <SDL.h> */", false},
  };
  for (const Case& c : cases) {
    const std::vector<Violation> v = CheckText(c.folder, "x.cpp", std::string(c.line));
    EXPECT_EQ(!v.empty(), c.fault) << c.folder << ": " << c.line << "\n" << Report(v);
  }
  // A service interface belongs to engine/, core/ or rules/, wherever it is installed.
  struct ServiceCase {
    std::string_view folder;
    std::string_view declaration;
    bool fault;
  };
  const std::string use = "auto i = engine::Service<IShopAds>::Install(*this);\n";
  const ServiceCase serviceCases[] = {
      {"lobby", "class IShopAds {\n public:\n};", true},
      {"battle", "struct IShopAds : IAds {};", true},
      {"economy", "class IShopAds final {", true},
      {"core", "class IShopAds {", false},
      {"rules", "class IShopAds {", false},
      {"lobby", "class IShopAds;", false},                // a forward declaration
      {"lobby", "class IShopView {", false},              // not used as a service
      {"lobby", "// class IShopAds {", false},            // prose
  };
  for (const ServiceCase& c : serviceCases) {
    const std::vector<Violation> v = CheckServiceInterfaces(
        {{std::string(c.folder), "x.h", std::string(c.declaration)}, {"scenes", "y.cpp", use}});
    EXPECT_EQ(!v.empty(), c.fault) << c.folder << ": " << c.declaration << "\n" << Report(v);
  }
  // A block comment spans lines.
  EXPECT_TRUE(CheckText("core", "x.cpp", "/*\n#include <SDL.h>\n*/\n").empty());
}

}  // namespace
