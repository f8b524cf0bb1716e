// The shipped pictures against the sprite list: every sprite name has a picture the SVG
// rasteriser can read, every picture is drawn by some name, and the names the code builds by
// number all have rows (skill icons by the numbers of the skill table).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(KORV_SOURCE_DIR) / "data";
const fs::path kPictures = kData / "sprites";

struct Row {
  std::string name, kind, source;
  int line = 0;
};

std::vector<Row> ReadList() {
  std::ifstream in(kData / "sprites.csv", std::ios::binary);
  std::vector<Row> rows;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    if (++n == 1 || line.empty()) continue;
    std::vector<std::string> f;
    std::stringstream ss(line);
    for (std::string part; std::getline(ss, part, ',');) f.push_back(part);
    if (f.size() < 3) f.resize(3);
    rows.push_back({f[0], f[1], f[2], n});
  }
  return rows;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Pictures the window loads itself rather than through a sprite name.
const std::set<std::string> kNotSprites = {"icon.svg"};

TEST(Sprites, EverySpriteNameHasAReadablePicture) {
  const std::vector<Row> rows = ReadList();
  ASSERT_GT(rows.size(), 100u) << "sprites.csv missing or nearly empty";
  std::map<std::string, std::string> checked;  // file -> problem ("" when fine)
  for (const Row& r : rows) {
    if (r.kind != "sprite") continue;
    ASSERT_FALSE(r.source.empty()) << "line " << r.line << " (" << r.name << ") names no picture";
    auto it = checked.find(r.source);
    if (it == checked.end()) {
      std::string problem;
      const fs::path p = kPictures / r.source;
      if (r.source.find('/') != std::string::npos || r.source.find('\\') != std::string::npos ||
          p.extension() != ".svg") {
        problem = "not a plain .svg name";
      } else if (!fs::is_regular_file(p)) {
        problem = "file missing";
      } else {
        const std::string text = ReadAll(p);
        const size_t start = text.find_first_not_of(" \t\r\n");
        const size_t end = text.find_last_not_of(" \t\r\n");
        if (start == std::string::npos || (text.compare(start, 4, "<svg") != 0 && text.compare(start, 5, "<?xml") != 0))
          problem = "does not start with <svg or <?xml";
        else if (end < 5 || text.compare(end - 5, 6, "</svg>") != 0)
          problem = "does not end with </svg>";
        else if (text.find("viewBox") == std::string::npos && text.find("height") == std::string::npos)
          problem = "has no size";
        else
          // The rasteriser draws none of these: a picture relying on them comes out blank or wrong.
          for (const char* unsupported : {"<text", "<filter", "<mask", "<style", "<image", "<use", "<pattern"})
            if (text.find(unsupported) != std::string::npos) problem = std::string("uses ") + unsupported;
      }
      it = checked.emplace(r.source, problem).first;
    }
    EXPECT_EQ(it->second, "") << "sprite " << r.name << " (line " << r.line << "): " << r.source;
  }
}

TEST(Sprites, EveryPictureIsDrawnBySomeName) {
  std::set<std::string> named;
  for (const Row& r : ReadList())
    if (r.kind == "sprite") named.insert(r.source);
  ASSERT_FALSE(named.empty());
  int pictures = 0;
  for (const auto& e : fs::directory_iterator(kPictures)) {
    const std::string file = e.path().filename().string();
    if (e.path().extension() != ".svg") continue;
    ++pictures;
    if (kNotSprites.count(file)) continue;
    EXPECT_TRUE(named.count(file)) << file << " is under data/sprites/ but no row of sprites.csv draws it";
  }
  EXPECT_GT(pictures, 0);
  for (const std::string& f : kNotSprites) EXPECT_TRUE(fs::is_regular_file(kPictures / f)) << f;
}

TEST(Sprites, NamesBuiltByNumberAllHaveRows) {
  std::set<std::string> sprites;
  for (const Row& r : ReadList())
    if (r.kind == "sprite") sprites.insert(r.name);
  struct Family {
    const char* prefix;
    int first, last;
  };
  const Family families[] = {
      {"S", 0, 100}, {"m", 0, 99}, {"PS", 1, 15}, {"s", 0, 19}, {"c", 0, 19},
      {"w", 0, 19},  {"M", 1, 15}, {"digit_", 0, 9},
  };
  for (const Family& f : families)
    for (int i = f.first; i <= f.last; ++i) {
      const std::string name = f.prefix + std::to_string(i);
      EXPECT_TRUE(sprites.count(name)) << name << " has no row";
    }
  // Skill icons by skill number, one for every row of the skill table.
  std::ifstream skills(kData / "Skill.csv", std::ios::binary);
  std::string line;
  int rows = 0;
  for (int n = 0; std::getline(skills, line);)
    if (++n > 1 && !line.empty()) {
      ++rows;
      const std::string name = "skill_" + line.substr(0, line.find(','));
      EXPECT_TRUE(sprites.count(name)) << name << " has no row";
    }
  EXPECT_GT(rows, 0) << "Skill.csv missing or empty";
}

// Rows a player must tell apart each have a picture of their own: within a family no two names
// share one, and no skill icon draws a weapon's picture.
TEST(Sprites, RowsToTellApartHaveTheirOwnPictures) {
  std::map<std::string, std::string> source;  // sprite name -> picture
  for (const Row& r : ReadList())
    if (r.kind == "sprite") source[r.name] = r.source;
  struct Family {
    const char* prefix;
    int first, last;
  };
  const Family families[] = {{"skill_", 0, 16}, {"m", 2, 25}, {"PS", 1, 15}, {"s", 0, 19}, {"c", 0, 19}, {"w", 0, 19}};
  for (const Family& f : families) {
    std::map<std::string, std::string> byPicture;  // picture -> first name drawing it
    for (int i = f.first; i <= f.last; ++i) {
      const std::string name = f.prefix + std::to_string(i);
      auto it = source.find(name);
      if (it == source.end()) continue;  // reported by NamesBuiltByNumberAllHaveRows
      auto [seen, fresh] = byPicture.emplace(it->second, name);
      EXPECT_TRUE(fresh) << name << " and " << seen->second << " share " << it->second;
    }
  }
  std::set<std::string> weaponPictures;
  for (int id = 0; id <= 100; ++id)
    if (auto it = source.find("S" + std::to_string(id)); it != source.end()) weaponPictures.insert(it->second);
  for (const auto& [name, picture] : source)
    if (name.rfind("skill_", 0) == 0) {
      EXPECT_FALSE(weaponPictures.count(picture)) << name << " draws a weapon: " << picture;
    }
}

}  // namespace
