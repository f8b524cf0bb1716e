#include "engine/prefs/PlayerPrefs.h"

#include <fcntl.h>
#include <sys/file.h>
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
#include "engine/core/RegularFile.h"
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
// Temporary files are made new under a unique name ("prefs.json.tmp-XXXXXX"), never through
// whatever already sits at a fixed name.
constexpr const char* kTempPrefix = "prefs.json.tmp-";
constexpr const char* kDamaged = "prefs.json.damaged";
constexpr const char* kBackupDamaged = "prefs.json.bak.damaged";
// Far beyond any store the game writes; a larger file is set aside, not read.
constexpr std::size_t kMaxStoreBytes = 32u << 20;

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

// The first free name of base, base-2, base-3, ...: a damaged copy never replaces another.
std::filesystem::path FreeName(const std::filesystem::path& dir, const std::string& base) {
  std::error_code ec;
  for (int n = 1;; ++n) {
    const std::filesystem::path p = dir / (n == 1 ? base : base + "-" + std::to_string(n));
    if (!std::filesystem::exists(std::filesystem::symlink_status(p, ec))) return p;
  }
}

// Moves a file that cannot be read out of the way under the first free damaged name.
void KeepAside(const std::filesystem::path& dir, const char* name, const std::string& base) {
  const std::filesystem::path to = FreeName(dir, base);
  std::error_code ec;
  std::filesystem::rename(dir / name, to, ec);
  if (ec)
    Debug::LogError(std::string("prefs: cannot set ") + name + " aside: " + ec.message());
  else
    Debug::LogError(std::string("prefs: ") + name + " is kept as " + to.filename().string());
}

// Reads one store file; nullopt when it is missing or unusable, with why set.
std::optional<Map> LoadFile(const std::filesystem::path& p, const char* name, bool& exists, std::string& why) {
  FileRead file = ReadRegularFile(p.string(), kMaxStoreBytes);
  exists = file.status != FileRead::Status::Missing;
  if (!file.ok()) {
    why = file.error;
    return std::nullopt;
  }
  std::optional<Map> map = ParseText(file.text, name);
  if (!map) why = std::string(name) + " is not a store document";
  return map;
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
  const std::string main = folder + "/" + kFile, bak = folder + "/" + kBackup;
  // mkostemp creates the file new (O_CREAT | O_EXCL): it never opens or follows something
  // already there.
  std::string tmp = folder + "/" + kTempPrefix + "XXXXXX";
  const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    errors.push_back("prefs: cannot create a temporary file in " + folder + ": " + ErrnoText());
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
    ::unlink(tmp.c_str());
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

  bool LastFailed() {
    std::lock_guard lock(mutex_);
    return !lastOk_;
  }

  // A new folder starts with a clean slate.
  void ResetStatus() {
    std::lock_guard lock(mutex_);
    lastOk_ = true;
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
  std::string folder;  // empty: nothing is written
  Writer writer;
  std::optional<Map> previous;  // prefs.json.bak as it was at open, when prefs.json loaded
  int lockFd = -1;
  PlayerPrefs::OpenStatus status = PlayerPrefs::OpenStatus::Ok;
};

Store& S() {
  static Store store;
  return store;
}

void LogWriterErrors() {
  for (const std::string& e : S().writer.TakeErrors()) Debug::LogError(e);
}

// One writing process per folder: an advisory lock held for as long as the store is open.
// Another process's lock is reported with its pid, read from the lock file.
bool TakeLock(const std::string& folder, int& fdOut) {
  const std::string path = folder + "/" + PlayerPrefs::kLockFile;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
  if (fd < 0) {
    // A folder we cannot even make a lock file in cannot take saves either; that shows on
    // the first write. Running without the lock is the lesser harm here.
    Debug::LogError("prefs: cannot make the lock file " + path + ": " + ErrnoText());
    return true;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    char pid[32] = {};
    const ssize_t n = ::pread(fd, pid, sizeof pid - 1, 0);
    std::string holder = n > 0 ? std::string(pid, static_cast<std::size_t>(n)) : "";
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    Debug::LogError("prefs: the data folder " + folder + " is in use by another process" +
                    (holder.empty() ? std::string() : " (pid " + holder + ")") +
                    "; only one may use it at a time");
    ::close(fd);
    return false;
  }
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
  fdOut = fd;
  return true;
}

void ReleaseLock() {
  if (S().lockFd >= 0) ::close(S().lockFd);  // closing drops the flock
  S().lockFd = -1;
}

// Temporary files left by a writer that was stopped mid-write; the lock says none is live.
void RemoveStaleTemps(const std::filesystem::path& dir) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kTempPrefix, 0) == 0 && entry.is_regular_file(ec) && !entry.is_symlink(ec))
      std::filesystem::remove(entry.path(), ec);
  }
}

}  // namespace

bool PlayerPrefs::Open(const std::string& folder, Access access) {
  Close();
  Store& s = S();
  s.status = OpenStatus::Ok;
  std::error_code ec;
  if (access == Access::Write) std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder, ec)) {
    Debug::LogError("prefs: cannot create the data folder " + folder);
    s.status = OpenStatus::FolderUnusable;
    return false;
  }
  const bool write = access == Access::Write;
  if (write) {
    int fd = -1;
    if (!TakeLock(folder, fd)) {
      s.status = OpenStatus::InUse;
      return false;
    }
    s.lockFd = fd;
  }
  Device::SetDataFolder(folder);
  const std::filesystem::path dir(folder);
  if (write) RemoveStaleTemps(dir);
  std::optional<Map> loaded;
  bool mainExists = false, bakExists = false;
  std::string why;
  loaded = LoadFile(dir / kFile, kFile, mainExists, why);
  const bool mainLoaded = loaded.has_value();
  if (!loaded) {
    if (mainExists) {
      Debug::LogError("prefs: prefs.json is damaged: " + why);
      if (write) KeepAside(dir, kFile, kDamaged);
    }
    loaded = LoadFile(dir / kBackup, kBackup, bakExists, why);
    if (loaded) {
      Debug::Log(mainExists ? "prefs: loaded the previous copy prefs.json.bak"
                            : "prefs: prefs.json missing; loaded prefs.json.bak");
    } else if (bakExists) {
      Debug::LogError("prefs: prefs.json.bak is damaged too (" + why + "); starting empty");
      // The next write would replace it; a damaged copy is kept, never removed.
      if (write) KeepAside(dir, kBackup, kBackupDamaged);
    }
  }
  std::optional<Map> previous;
  if (mainLoaded) {
    bool exists = false;
    std::string ignored;
    previous = LoadFile(dir / kBackup, kBackup, exists, ignored);
  }
  s.writer.ResetStatus();
  std::lock_guard lock(s.mutex);
  s.previous = std::move(previous);
  s.folder = write ? folder : std::string();
  s.map = loaded ? std::move(*loaded) : Map{};
  return true;
}

PlayerPrefs::OpenStatus PlayerPrefs::LastOpenStatus() { return S().status; }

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

std::optional<std::string> PlayerPrefs::PreviousCopyString(std::string_view key) {
  std::lock_guard lock(S().mutex);
  if (!S().previous) return std::nullopt;
  auto it = S().previous->find(key);
  if (it == S().previous->end()) return std::nullopt;
  const std::string* v = std::get_if<std::string>(&it->second);
  if (!v) return std::nullopt;
  return *v;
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

bool PlayerPrefs::WriteFailing() {
  LogWriterErrors();
  // A folder that could not be made keeps everything in memory: nothing is being stored.
  return S().status == OpenStatus::FolderUnusable || S().writer.LastFailed();
}

void PlayerPrefs::Close() {
  S().writer.Stop();
  LogWriterErrors();
  std::lock_guard lock(S().mutex);
  S().map.clear();
  S().previous.reset();
  S().folder.clear();
  ReleaseLock();
}

}  // namespace engine
