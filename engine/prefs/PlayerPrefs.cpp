#include "engine/prefs/PlayerPrefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>
#include <variant>

#include "engine/core/Debug.h"
#include "engine/crypto/Crypto.h"
#include "engine/device/Device.h"

// File form of prefs.json:
//   {"version":1,"entries":[{"key":"STAGE","int":3},{"key":"vol","float":0.5},
//                           {"key":"name","string":"..."}]}
// Keys and string values that are valid UTF-8 are stored as JSON strings (NUL as \u0000).
// Anything else is stored Base64 under "key_b64" / "string_b64" instead, so arbitrary bytes
// round-trip and the file stays valid JSON. A float that is not finite is "nan", "inf" or "-inf".

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
using Map = std::map<std::string, Value, std::less<>>;

constexpr const char* kFile = "prefs.json";
constexpr const char* kBackup = "prefs.json.bak";
constexpr const char* kTemp = "prefs.json.tmp";
constexpr const char* kDamaged = "prefs.json.damaged";

std::string ErrnoText() { return std::strerror(errno); }

void PutText(nlohmann::json& entry, const char* plain, const std::string& b64Name, const std::string& text) {
  if (crypto::IsValidUtf8(text))
    entry[plain] = text;
  else
    entry[b64Name] = crypto::Base64Encode(text);
}

std::string BuildText(const Map& map) {
  nlohmann::json entries = nlohmann::json::array();
  for (const auto& [key, value] : map) {
    nlohmann::json e = nlohmann::json::object();
    PutText(e, "key", "key_b64", key);
    if (const int* i = std::get_if<int>(&value)) {
      e["int"] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      if (std::isfinite(*f))
        e["float"] = static_cast<double>(*f);
      else
        e["float"] = std::isnan(*f) ? "nan" : (*f > 0 ? "inf" : "-inf");
    } else {
      PutText(e, "string", "string_b64", std::get<std::string>(value));
    }
    entries.push_back(std::move(e));
  }
  nlohmann::json doc = {{"version", 1}, {"entries", std::move(entries)}};
  return doc.dump(1);
}

std::optional<std::string> ReadText(const nlohmann::json& e, const char* plain, const char* b64Name) {
  if (auto it = e.find(plain); it != e.end() && it->is_string()) return it->get<std::string>();
  if (auto it = e.find(b64Name); it != e.end() && it->is_string())
    return crypto::Base64Decode(it->get_ref<const std::string&>());
  return std::nullopt;
}

// Parses a whole file; nullopt when it is not a store document. Bad single entries are skipped.
std::optional<Map> ParseText(const std::string& text, const std::string& name) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  const auto entries = doc.find("entries");
  if (entries == doc.end() || !entries->is_array()) return std::nullopt;
  Map map;
  int skipped = 0;
  for (const auto& e : *entries) {
    if (!e.is_object()) {
      ++skipped;
      continue;
    }
    auto key = ReadText(e, "key", "key_b64");
    if (!key) {
      ++skipped;
      continue;
    }
    if (auto it = e.find("int"); it != e.end() && it->is_number_integer()) {
      // An unsigned above INT64_MAX would wrap when read signed.
      const bool fits = it->is_number_unsigned() ? it->get<uint64_t>() <= INT32_MAX
                                                 : it->get<int64_t>() >= INT32_MIN &&
                                                       it->get<int64_t>() <= INT32_MAX;
      const auto v = fits ? it->get<int64_t>() : 0;
      if (!fits) {
        ++skipped;
        continue;
      }
      map[*key] = static_cast<int>(v);
    } else if (auto f = e.find("float"); f != e.end() && (f->is_number() || f->is_string())) {
      if (f->is_number()) {
        const double d = f->get<double>();
        if (!(std::fabs(d) <= FLT_MAX)) {  // no float holds it
          ++skipped;
          continue;
        }
        map[*key] = static_cast<float>(d);
      } else {
        const auto& s = f->get_ref<const std::string&>();
        if (s == "nan")
          map[*key] = std::nanf("");
        else if (s == "inf")
          map[*key] = INFINITY;
        else if (s == "-inf")
          map[*key] = -INFINITY;
        else {
          ++skipped;
          continue;
        }
      }
    } else if (auto s = ReadText(e, "string", "string_b64")) {
      map[*key] = std::move(*s);
    } else {
      ++skipped;
    }
  }
  if (skipped > 0)
    Debug::LogError("prefs: skipped " + std::to_string(skipped) + " unreadable entries in " + name);
  return map;
}

std::optional<std::string> SlurpFile(const std::filesystem::path& p, bool& exists) {
  std::error_code ec;
  exists = std::filesystem::exists(p, ec);
  if (!exists) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(ss).str();
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool FsyncDir(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Temp file, fsync, previous copy linked as .bak, rename over, fsync the folder. At every
// moment prefs.json holds a complete version, and .bak the one before (or the same).
// Failures go to errors: this runs on the writer thread, which must not call the log.
bool WriteDurably(const std::string& folder, const std::string& text, std::vector<std::string>& errors) {
  const std::string tmp = folder + "/" + kTemp, main = folder + "/" + kFile, bak = folder + "/" + kBackup;
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    errors.push_back("prefs: cannot create " + tmp + ": " + ErrnoText());
    return false;
  }
  if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
    errors.push_back("prefs: cannot write " + tmp + ": " + ErrnoText());
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    errors.push_back("prefs: cannot close " + tmp + ": " + ErrnoText());
    ::unlink(tmp.c_str());
    return false;
  }
  // The previous copy becomes a second name of the current file, so prefs.json itself never
  // goes missing; where hard links are not available it is moved aside instead.
  if (::unlink(bak.c_str()) != 0 && errno != ENOENT) {
    errors.push_back("prefs: cannot replace the previous copy: " + ErrnoText());
    ::unlink(tmp.c_str());
    return false;
  }
  if (::link(main.c_str(), bak.c_str()) != 0 && errno != ENOENT &&
      ::rename(main.c_str(), bak.c_str()) != 0 && errno != ENOENT) {
    errors.push_back("prefs: cannot keep the previous copy: " + ErrnoText());
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), main.c_str()) != 0) {
    errors.push_back("prefs: cannot replace " + main + ": " + ErrnoText());
    return false;
  }
  if (!FsyncDir(folder)) errors.push_back("prefs: cannot sync folder " + folder + ": " + ErrnoText());
  return true;
}

// Writes the newest snapshot handed to it; older ones that were never started are dropped.
class Writer {
 public:
  ~Writer() { Stop(); }

  void Schedule(std::string folder, std::shared_ptr<const Map> snapshot) {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) {
      stop_ = false;
      thread_ = std::thread([this] { Loop(); });
    }
    folder_ = std::move(folder);
    pending_ = std::move(snapshot);
    ++requested_;
    cv_.notify_all();
  }

  // Waits for every scheduled write; false when the newest one did not reach the disk.
  bool Flush() {
    std::unique_lock lock(mutex_);
    const uint64_t target = requested_;
    done_cv_.wait(lock, [&] { return written_ >= target || !thread_.joinable(); });
    return lastOk_;
  }

  void Stop() {
    Flush();
    std::thread t;
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
      t = std::move(thread_);
    }
    cv_.notify_all();
    if (t.joinable()) t.join();
  }

  // What the writer thread could not do, for the caller's thread to log.
  std::vector<std::string> TakeErrors() {
    std::lock_guard lock(mutex_);
    return std::exchange(errors_, {});
  }

 private:
  void Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
      cv_.wait(lock, [&] { return stop_ || pending_ != nullptr; });
      if (!pending_) return;
      auto snapshot = std::move(pending_);
      const uint64_t gen = requested_;
      const std::string folder = folder_;
      lock.unlock();
      std::vector<std::string> errors;
      const bool ok = WriteDurably(folder, BuildText(*snapshot), errors);
      snapshot.reset();
      lock.lock();
      lastOk_ = ok;
      errors_.insert(errors_.end(), std::make_move_iterator(errors.begin()),
                     std::make_move_iterator(errors.end()));
      written_ = gen;
      done_cv_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable cv_, done_cv_;
  std::thread thread_;
  std::string folder_;
  std::shared_ptr<const Map> pending_;
  std::vector<std::string> errors_;
  uint64_t requested_ = 0, written_ = 0;
  bool stop_ = false;
  bool lastOk_ = true;
};

struct Store {
  std::mutex mutex;
  Map map;
  std::string folder;
  Writer writer;
};

Store& S() {
  static Store store;
  return store;
}

void LogWriterErrors() {
  for (const std::string& e : S().writer.TakeErrors()) Debug::LogError(e);
}

}  // namespace

bool PlayerPrefs::Open(const std::string& folder) {
  Close();
  Store& s = S();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder, ec)) {
    Debug::LogError("prefs: cannot create the data folder " + folder);
    return false;
  }
  Device::SetDataFolder(folder);
  const std::filesystem::path dir(folder);
  std::optional<Map> loaded;
  bool mainExists = false, bakExists = false;
  if (auto text = SlurpFile(dir / kFile, mainExists)) loaded = ParseText(*text, kFile);
  if (!loaded) {
    if (mainExists) {
      Debug::LogError("prefs: prefs.json is damaged; kept as prefs.json.damaged");
      std::filesystem::rename(dir / kFile, dir / kDamaged, ec);
    }
    if (auto text = SlurpFile(dir / kBackup, bakExists)) loaded = ParseText(*text, kBackup);
    if (loaded)
      Debug::Log(mainExists ? "prefs: loaded the previous copy prefs.json.bak"
                            : "prefs: prefs.json missing; loaded prefs.json.bak");
    else if (bakExists)
      Debug::LogError("prefs: prefs.json.bak is damaged too; starting empty");
  }
  std::lock_guard lock(s.mutex);
  s.folder = folder;
  s.map = loaded ? std::move(*loaded) : Map{};
  return true;
}

std::string PlayerPrefs::Folder() {
  std::lock_guard lock(S().mutex);
  return S().folder;
}

namespace {

// One value per key: setting a key of another type replaces it.
template <class T>
void SetScalar(std::string_view key, T value) {
  std::lock_guard lock(S().mutex);
  auto it = S().map.find(key);
  if (it == S().map.end())
    S().map.emplace(std::string(key), value);
  else
    it->second = value;
}

template <class T>
T GetScalar(std::string_view key, T def) {
  std::lock_guard lock(S().mutex);
  auto it = S().map.find(key);
  if (it == S().map.end()) return def;
  const T* v = std::get_if<T>(&it->second);
  return v ? *v : def;
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { SetScalar(key, value); }
int PlayerPrefs::GetInt(std::string_view key, int def) { return GetScalar(key, def); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { SetScalar(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float def) { return GetScalar(key, def); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(S().mutex);
  auto it = S().map.find(key);
  if (it == S().map.end()) {
    S().map.emplace(std::string(key), std::string(value));
  } else if (auto* s = std::get_if<std::string>(&it->second)) {
    s->assign(value);  // reuse the buffer: the save record is rewritten often
  } else {
    it->second = std::string(value);
  }
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
  std::lock_guard lock(S().mutex);
  auto it = S().map.find(key);
  if (it == S().map.end()) return std::string(def);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(def);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  std::lock_guard lock(S().mutex);
  return S().map.find(key) != S().map.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  std::lock_guard lock(S().mutex);
  if (auto it = S().map.find(key); it != S().map.end()) S().map.erase(it);
}

void PlayerPrefs::DeleteAll() {
  std::lock_guard lock(S().mutex);
  S().map.clear();
}

std::vector<std::string> PlayerPrefs::Keys() {
  std::lock_guard lock(S().mutex);
  std::vector<std::string> keys;
  keys.reserve(S().map.size());
  for (const auto& [k, v] : S().map) keys.push_back(k);
  return keys;
}

void PlayerPrefs::Save() {
  std::shared_ptr<const Map> snapshot;
  std::string folder;
  {
    std::lock_guard lock(S().mutex);
    if (S().folder.empty()) return;  // not opened: the store lives in memory only
    snapshot = std::make_shared<const Map>(S().map);
    folder = S().folder;
  }
  S().writer.Schedule(std::move(folder), std::move(snapshot));
  LogWriterErrors();
}

bool PlayerPrefs::Flush() {
  const bool ok = S().writer.Flush();
  LogWriterErrors();
  return ok;
}

void PlayerPrefs::Close() {
  S().writer.Stop();
  LogWriterErrors();
  std::lock_guard lock(S().mutex);
  S().map.clear();
  S().folder.clear();
}

}  // namespace engine
