#include "engine/prefs/PlayerPrefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
  // "count" lets a reader see that whole entries went missing from an otherwise valid file.
  const std::size_t count = entries.size();
  nlohmann::json doc = {{"version", 1}, {"count", count}, {"entries", std::move(entries)}};
  return doc.dump(1);
}

std::optional<std::string> ReadText(const nlohmann::json& e, const char* plain, const char* b64Name) {
  if (auto it = e.find(plain); it != e.end() && it->is_string()) return it->get<std::string>();
  if (auto it = e.find(b64Name); it != e.end() && it->is_string())
    return crypto::Base64Decode(it->get_ref<const std::string&>());
  return std::nullopt;
}

// What a file that parses still got wrong: entries that could not be read (their raw JSON
// text, kept so a caller can set their contents aside), and entries missing from the count
// written with the file.
struct Damage {
  std::vector<std::string> unreadable;
  long long missing = 0;
  bool any() const { return !unreadable.empty() || missing > 0; }
};

// Parses a whole file; nullopt when it is not a store document. Bad single entries are
// skipped and listed in damage.
std::optional<Map> ParseText(const std::string& text, const std::string& name, Damage* damage = nullptr) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  const auto entries = doc.find("entries");
  if (entries == doc.end() || !entries->is_array()) return std::nullopt;
  Map map;
  int skipped = 0;
  Damage found;
  // One entry's value; nullopt when the entry cannot be read.
  const auto readValue = [](const nlohmann::json& e) -> std::optional<Value> {
    if (auto it = e.find("int"); it != e.end() && it->is_number_integer()) {
      // An unsigned above INT64_MAX would wrap when read signed.
      const bool fits = it->is_number_unsigned() ? it->get<uint64_t>() <= INT32_MAX
                                                 : it->get<int64_t>() >= INT32_MIN &&
                                                       it->get<int64_t>() <= INT32_MAX;
      if (!fits) return std::nullopt;
      return static_cast<int>(it->get<int64_t>());
    }
    if (auto f = e.find("float"); f != e.end() && (f->is_number() || f->is_string())) {
      if (f->is_number()) {
        const double d = f->get<double>();
        if (!(std::fabs(d) <= FLT_MAX)) return std::nullopt;  // no float holds it
        return static_cast<float>(d);
      }
      const auto& s = f->get_ref<const std::string&>();
      if (s == "nan") return std::nanf("");
      if (s == "inf") return INFINITY;
      if (s == "-inf") return -INFINITY;
      return std::nullopt;
    }
    if (auto s = ReadText(e, "string", "string_b64")) return std::move(*s);
    return std::nullopt;
  };
  for (const auto& e : *entries) {
    std::optional<std::string> key;
    std::optional<Value> value;
    if (e.is_object() && (key = ReadText(e, "key", "key_b64"))) value = readValue(e);
    if (!value) {
      ++skipped;
      found.unreadable.push_back(e.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
      continue;
    }
    map[std::move(*key)] = std::move(*value);
  }
  if (skipped > 0)
    Debug::LogError("prefs: skipped " + std::to_string(skipped) + " unreadable entries in " + name);
  // Files written before the count was kept have none; they are taken as they are.
  if (const auto count = doc.find("count"); count != doc.end() && count->is_number_unsigned()) {
    const auto written = count->get<uint64_t>();
    if (written > entries->size()) {
      found.missing = static_cast<long long>(std::min<uint64_t>(written - entries->size(), 1u << 30));
      Debug::LogError("prefs: " + name + " holds " + std::to_string(entries->size()) + " entries of the " +
                      std::to_string(written) + " written");
    }
  }
  if (damage) *damage = std::move(found);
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

// Moves a file that cannot be read out of the way under the first free damaged name, which
// it returns ("" when it could not be moved).
std::string KeepAside(const std::filesystem::path& dir, const std::string& name, const std::string& base) {
  const std::filesystem::path to = FreeName(dir, base);
  std::error_code ec;
  std::filesystem::rename(dir / name, to, ec);
  if (ec) {
    Debug::LogError("prefs: cannot set " + name + " aside: " + ec.message());
    return "";
  }
  Debug::LogError("prefs: " + name + " is kept as " + to.filename().string());
  return to.filename().string();
}

// One store file as read at open.
struct Loaded {
  std::optional<Map> map;
  FileRead::Status status = FileRead::Status::Missing;
  std::string why;
  Damage damage;
  bool exists() const { return status != FileRead::Status::Missing; }
  bool denied() const { return status == FileRead::Status::Denied; }
};

Loaded LoadFile(const std::filesystem::path& p, const std::string& name) {
  Loaded l;
  FileRead file = ReadRegularFile(p.string(), kMaxStoreBytes);
  l.status = file.status;
  if (!file.ok()) {
    l.why = file.error;
    return l;
  }
  l.map = ParseText(file.text, name, &l.damage);
  if (!l.map) l.why = name + " is not a store document";
  return l;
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

// Temp file, fsync, then the previous copy and the new file each put in place by one rename,
// then fsync the folder. At every moment a complete readable version is on disk: prefs.json,
// or (before the first write after it went missing) prefs.json.bak, which is only ever
// replaced, never removed first. keepPrevious: prefs.json is known to be damaged, so it must
// not become the previous copy; keepDamaged: the first such write keeps it under a damaged
// name as well.
// Failures go to errors: this runs on the writer thread, which must not call the log.
bool WriteDurably(const std::string& folder, const std::string& text, bool keepPrevious, bool keepDamaged,
                  std::vector<std::string>& errors) {
  if (text.size() > kMaxStoreBytes) {
    // The next start would refuse to read it: the version on disk stays.
    errors.push_back("prefs: the store would take " + std::to_string(text.size()) + " bytes, more than the " +
                     std::to_string(kMaxStoreBytes) + " it may be read back with; it is not written");
    return false;
  }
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
  struct stat st {};
  const bool mainThere = ::lstat(main.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  if (mainThere && keepPrevious) {
    if (!keepDamaged) {
      // prefs.json is an earlier write of this session; the damaged file is already kept.
    } else if (const std::string kept = FreeName(folder, kDamaged).string(); ::link(main.c_str(), kept.c_str()) != 0) {
      errors.push_back("prefs: cannot keep the damaged prefs.json aside: " + ErrnoText());
      ::unlink(tmp.c_str());
      return false;
    }
  } else if (mainThere) {
    // The previous copy becomes a second name of the current file, put over the old .bak in
    // one rename; where hard links are not available the file itself is moved over it.
    const std::string link = folder + "/" + kTempPrefix + "bak";
    ::unlink(link.c_str());
    const bool linked = ::link(main.c_str(), link.c_str()) == 0;
    if (linked ? ::rename(link.c_str(), bak.c_str()) != 0 : ::rename(main.c_str(), bak.c_str()) != 0) {
      errors.push_back("prefs: cannot keep the previous copy: " + ErrnoText());
      if (linked) ::unlink(link.c_str());
      ::unlink(tmp.c_str());
      return false;
    }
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

  // A new folder starts with a clean slate. stale: files an earlier writer left, removed
  // once a newer version is on disk (until then each may be the newest whole one).
  void ResetStatus(std::vector<std::string> stale = {}) {
    std::lock_guard lock(mutex_);
    lastOk_ = true;
    keepPrevious_ = false;
    keptDamaged_ = false;
    releaseAt_ = 0;
    stale_ = std::move(stale);
  }

  // While held, writes leave prefs.json.bak as it is; the first keeps prefs.json aside. A
  // release takes effect once the writes scheduled before it are on disk: they hold the
  // good contents that must not become the previous copy's replacement before they are in.
  void HoldPrevious(bool on) {
    std::lock_guard lock(mutex_);
    if (on) {
      keepPrevious_ = true;
      releaseAt_ = 0;
    } else if (written_ >= requested_) {
      keepPrevious_ = false;
    } else {
      releaseAt_ = requested_;
    }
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
      const bool keepPrevious = keepPrevious_;
      const bool keepDamaged = keepPrevious && !keptDamaged_;
      lock.unlock();
      std::vector<std::string> errors;
      const bool ok = WriteDurably(folder, BuildText(*snapshot), keepPrevious, keepDamaged, errors);
      snapshot.reset();
      lock.lock();
      if (ok) {
        if (keepDamaged) keptDamaged_ = true;
        if (releaseAt_ != 0 && gen >= releaseAt_) keepPrevious_ = false, releaseAt_ = 0;
        for (const std::string& path : std::exchange(stale_, {})) ::unlink(path.c_str());
      }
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
  std::vector<std::string> stale_;
  uint64_t requested_ = 0, written_ = 0, releaseAt_ = 0;
  bool stop_ = false;
  bool lastOk_ = true;
  bool keepPrevious_ = false;
  bool keptDamaged_ = false;
};

struct Store {
  std::mutex mutex;
  Map map;
  std::string folder;  // empty: nothing is written
  Writer writer;
  std::optional<Map> previous;  // prefs.json.bak as it was at open, when prefs.json loaded
  int lockFd = -1;
  PlayerPrefs::OpenStatus status = PlayerPrefs::OpenStatus::Ok;
  std::string openError;
  PlayerPrefs::Source source = PlayerPrefs::Source::Empty;
  std::vector<std::string> setAside;
  Damage damage;
};

Store& S() {
  static Store store;
  return store;
}

void LogWriterErrors() {
  for (const std::string& e : S().writer.TakeErrors()) Debug::LogError(e);
}

// One writing process per folder: an advisory lock held for as long as the store is open.
// Another process's lock is reported with its pid, read from the lock file. A lock file that
// cannot be used (a folder, a link, another user's file) is refused: running unlocked would
// let two writers overwrite each other.
PlayerPrefs::OpenStatus TakeLock(const std::string& folder, int& fdOut, std::string& error) {
  const std::string path = folder + "/" + PlayerPrefs::kLockFile;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
    const std::string why = fd < 0 ? (errno == ELOOP ? std::string("it is a link") : ErrnoText())
                            : !S_ISREG(st.st_mode) ? std::string("it is not a regular file")
                                                   : std::string("it belongs to another user");
    if (fd >= 0) ::close(fd);
    error = "the lock file " + path + " cannot be used (" + why + "); remove it so that the game can make its own";
    return PlayerPrefs::OpenStatus::LockUnusable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    char pid[32] = {};
    const ssize_t n = ::pread(fd, pid, sizeof pid - 1, 0);
    std::string holder = n > 0 ? std::string(pid, static_cast<std::size_t>(n)) : "";
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    error = "the data folder " + folder + " is in use by another process" +
            (holder.empty() ? std::string() : " (pid " + holder + ")") + "; only one may use it at a time";
    ::close(fd);
    return PlayerPrefs::OpenStatus::InUse;
  }
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
  fdOut = fd;
  return PlayerPrefs::OpenStatus::Ok;
}

void ReleaseLock() {
  if (S().lockFd >= 0) ::close(S().lockFd);  // closing drops the flock
  S().lockFd = -1;
}

// Temporary files an earlier writer left (stopped before its rename), newest first.
std::vector<std::filesystem::path> LeftTemps(const std::filesystem::path& dir) {
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kTempPrefix, 0) == 0 && entry.is_regular_file(ec) && !entry.is_symlink(ec))
      found.emplace_back(entry.last_write_time(ec), entry.path());
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::filesystem::path> out;
  for (auto& [time, path] : found) out.push_back(std::move(path));
  return out;
}

bool Refuse(Store& s, PlayerPrefs::OpenStatus status, std::string error) {
  Debug::LogError("prefs: " + error);
  s.status = status;
  s.openError = std::move(error);
  ReleaseLock();
  return false;
}

}  // namespace

bool PlayerPrefs::Open(const std::string& folder, Access access) {
  Close();
  Store& s = S();
  s.status = OpenStatus::Ok;
  s.openError.clear();
  s.setAside.clear();
  s.damage = {};
  s.source = Source::Empty;
  std::error_code ec;
  if (access == Access::Write) std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder, ec))
    return Refuse(s, OpenStatus::FolderUnusable, "cannot create the data folder " + folder);
  const bool write = access == Access::Write;
  if (write) {
    int fd = -1;
    std::string error;
    const OpenStatus locked = TakeLock(folder, fd, error);
    if (locked != OpenStatus::Ok) return Refuse(s, locked, error);
    s.lockFd = fd;
  }
  Device::SetDataFolder(folder);
  const std::filesystem::path dir(folder);
  Loaded main = LoadFile(dir / kFile, kFile);
  Loaded bak = LoadFile(dir / kBackup, kBackup);
  // A file we may not read is not damaged: moving it or starting without it would lose it.
  for (const Loaded* l : {&main, &bak})
    if (l->denied())
      return Refuse(s, OpenStatus::CannotRead,
                    "cannot read the store: " + l->why + "; nothing is moved. Mend the permissions of the data folder's files");
  const std::vector<std::filesystem::path> temps = LeftTemps(dir);
  std::vector<std::string> stale;
  for (const auto& t : temps) stale.push_back(t.string());

  std::optional<Map> loaded;
  std::optional<Map> previous;
  if (main.map) {
    loaded = std::move(main.map);
    s.source = Source::Main;
    s.damage = std::move(main.damage);
    if (bak.map) {
      previous = std::move(bak.map);
    } else if (bak.exists()) {
      // The next write would replace it; a damaged copy is kept, never removed. Something
      // that is no file at all (a folder) stays where it is and fails the writes instead.
      if (write) Debug::LogError("prefs: prefs.json.bak is damaged (" + bak.why + ")");
      if (write && bak.status != FileRead::Status::NotRegular)
        s.setAside.push_back(KeepAside(dir, kBackup, kBackupDamaged));
    }
  } else {
    if (main.exists()) {
      Debug::LogError("prefs: prefs.json is damaged: " + main.why);
      if (write) s.setAside.push_back(KeepAside(dir, kFile, kDamaged));
    }
    if (bak.map) {
      loaded = std::move(bak.map);
      s.source = Source::PreviousCopy;
      s.damage = std::move(bak.damage);
      Debug::Log(main.exists() ? "prefs: loaded the previous copy prefs.json.bak"
                               : "prefs: prefs.json missing; loaded prefs.json.bak");
    } else {
      if (bak.exists()) {
        Debug::LogError("prefs: prefs.json.bak is damaged too (" + bak.why + ")");
        if (write) s.setAside.push_back(KeepAside(dir, kBackup, kBackupDamaged));
      }
      // A write stopped before its rename left a whole version behind: the newest that reads.
      for (const auto& t : temps) {
        Loaded l = LoadFile(t, t.filename().string());
        if (!l.map) continue;
        loaded = std::move(l.map);
        s.damage = std::move(l.damage);
        s.source = Source::Temporary;
        Debug::LogError("prefs: no store file reads; loaded the unfinished write " + t.filename().string());
        break;
      }
      if (!loaded && (main.exists() || bak.exists())) Debug::LogError("prefs: no copy of the store reads; starting empty");
    }
  }
  std::erase(s.setAside, std::string());
  s.writer.ResetStatus(write ? std::move(stale) : std::vector<std::string>{});
  // A file that parsed with damage is no previous copy to keep: hold the one there is until
  // the owner of the damaged entries has stored good ones (ReleasePreviousCopy).
  if (write && s.source == Source::Main && s.damage.any()) s.writer.HoldPrevious(true);
  std::lock_guard lock(s.mutex);
  s.previous = std::move(previous);
  s.folder = write ? folder : std::string();
  s.map = loaded ? std::move(*loaded) : Map{};
  return true;
}

PlayerPrefs::OpenStatus PlayerPrefs::LastOpenStatus() { return S().status; }
std::string PlayerPrefs::LastOpenError() { return S().openError; }
PlayerPrefs::Source PlayerPrefs::LoadedFrom() { return S().source; }
std::vector<std::string> PlayerPrefs::SetAsideFiles() { return S().setAside; }
std::vector<std::string> PlayerPrefs::UnreadableEntries() { return S().damage.unreadable; }
bool PlayerPrefs::EntriesMissing() { return S().damage.missing > 0; }
void PlayerPrefs::KeepPreviousCopy() { S().writer.HoldPrevious(true); }
void PlayerPrefs::ReleasePreviousCopy() { S().writer.HoldPrevious(false); }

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
