/*
 * Answers questions about the machine, opens links and carries the request to quit. A query
 * returns the override set by a test or runner if there is one, and otherwise reads the system or
 * the locale variables. Overrides, the cached id and the link settings share one mutex-guarded
 * state, while the quit flag is a separate atomic. The device id comes from a machine id file when
 * one is readable, else from a file in the data folder, so SetDataFolder should come before the
 * first UniqueIdentifier if a generated id is to last.
 */
#include "engine/device/Device.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include "engine/core/Debug.h"
#include "engine/core/RegularFile.h"
#include "engine/crypto/Crypto.h"

extern char** environ;

namespace engine {
namespace {

struct DeviceState {
  std::mutex mutex;
  // An unset optional means "ask the system"; an override set to an empty string still counts as
  // an override.
  std::optional<std::string> id, language, model, country, version;
  // The id ResolveId gave, kept until SetDataFolder names a different folder.
  std::string cachedId;
  std::string dataFolder;
  bool headless = false;
  std::function<void(const std::string&)> opener;
};

// Built on first use, so a call from another file's static initialiser finds it ready.
DeviceState& S() {
  static DeviceState s;
  return s;
}

// Kept out of DeviceState because a signal handler must not wait for its mutex.
std::atomic<bool> gQuit{false};

// Drops white space at both ends, including the '\r' of a CRLF line; a blank string comes back
// empty. The unsigned char casts matter, since isspace is undefined for negative values.
std::string Trim(std::string s) {
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  while (!s.empty() && !notSpace(static_cast<unsigned char>(s.back()))) s.pop_back();
  size_t i = 0;
  while (i < s.size() && !notSpace(static_cast<unsigned char>(s[i]))) ++i;
  return s.substr(i);
}

// Only a regular file of a few kilobytes is read: a FIFO or a huge file in its place neither
// hangs nor floods the start.
std::string ReadFirstLine(const std::string& path, FileRead* read = nullptr) {
  FileRead file = ReadRegularFile(path, 4096);
  // Without a newline, find gives npos and the whole text is the line. A failed read gives an
  // empty line too, so a caller that must tell the cases apart passes read.
  std::string line = file.ok() ? file.text.substr(0, file.text.find('\n')) : std::string();
  if (read) *read = std::move(file);
  return Trim(line);
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The first variable that is set and not empty wins, so LC_ALL overrides the others.
std::string EnvLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    if (v && *v) return v;
  }
  return "";
}

std::string GenerateId() {
  std::random_device rd;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id(32, '0');
  // Four 32-bit draws fill the 32 digits, eight from each, lowest four bits first: 0x1234abcd is
  // written as dcba4321.
  for (size_t i = 0; i < id.size(); i += 8) {
    uint32_t r = rd();
    for (size_t k = 0; k < 8; ++k, r >>= 4) id[i + k] = kHex[r & 15];
  }
  return id;
}

// What GenerateId makes: 32 lower-case hex digits.
bool IsDeviceId(std::string_view id) {
  if (id.size() != 32) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Runs with the state mutex held by UniqueIdentifier. Nothing called from here may lock it again,
// as std::mutex is not recursive; FolderIdentifier keeps to this by not touching S().
std::string ResolveId(const std::string& folder) {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    const std::string machine = ReadFirstLine(path);
    // The machine id is meant to stay private to the system, and ours ends up in saves and
    // uploads: use a one-way id of our own derived from it, stable for this machine.
    if (!machine.empty()) {
      const auto mac = crypto::HmacSha256(machine, "korvalune device id");
      // Half of the 32-byte MAC gives 32 hex digits, the same form as a generated id.
      return crypto::ToHex(std::span(mac).first(16));
    }
  }
  if (folder.empty()) return GenerateId();  // no folder yet: this run only
  return Device::FolderIdentifier(folder);
}

bool IsWebUrl(const std::string& url) {
  const std::string l = Lower(url.substr(0, 8));
  const size_t prefix = l.rfind("https://", 0) == 0 ? 8 : (l.rfind("http://", 0) == 0 ? 7 : 0);
  if (prefix == 0 || url.size() == prefix) return false;
  // Spaces, control characters and DEL are refused; UTF-8 bytes above 0x7F pass because c is
  // unsigned.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  return true;
}

void LaunchBrowser(const std::string& url) {
  // argv needs writable char pointers, hence the local string copies. The URL is one argument of
  // its own, so no shell ever parses it.
  std::string arg0 = "xdg-open", arg1 = url;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, not -1 with errno.
  const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Debug::LogError("device: cannot start xdg-open");
    return;
  }
  // Reap it off the frame thread so no zombie stays behind.
  std::thread([pid] {
    int status = 0;
    // A wait interrupted by a signal is tried again. The thread holds only its own copy of pid, so
    // it can outlive this call.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

std::string Device::UniqueIdentifier() {
  // The lock is held through ResolveId, file access included, so two threads asking at once cannot
  // each generate an id.
  std::lock_guard lock(S().mutex);
  if (S().id) return *S().id;
  if (!S().cachedId.empty()) return S().cachedId;
  S().cachedId = ResolveId(S().dataFolder);
  return S().cachedId;
}

std::string Device::SystemLanguage() {
  {
    // The inner block ends the lock before the locale is read; only the override needs it.
    std::lock_guard lock(S().mutex);
    if (S().language) return *S().language;
  }
  return LanguageFromLocale(EnvLocale());
}

std::string Device::Model() {
  {
    std::lock_guard lock(S().mutex);
    if (S().model) return *S().model;
  }
  std::string m = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
  // A missing, unreadable or blank product name gives "Desktop".
  return m.empty() ? "Desktop" : m;
}

std::string Device::CountryCode() {
  {
    std::lock_guard lock(S().mutex);
    if (S().country) return *S().country;
  }
  return CountryFromLocale(EnvLocale());
}

std::string Device::Version() {
  std::lock_guard lock(S().mutex);
  return S().version ? *S().version : "1.0.0";
}

std::string Device::OperatingSystem() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__EMSCRIPTEN__)
  return "WebGL";
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
  return "iOS";
#else
  return "Mac";
#endif
#elif defined(_WIN32)
  return "Windows";
#else
  return "Unknown";
#endif
}

std::string Device::KernelText() {
  utsname u{};
  if (uname(&u) != 0) return "Unknown";
  return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

// The text is taken as given, with no check of its form. The cached id stays beneath and shows
// again after ResetOverrides.
void Device::SetUniqueIdentifier(std::string id) {
  std::lock_guard lock(S().mutex);
  S().id = std::move(id);
}
void Device::SetSystemLanguage(std::string language) {
  std::lock_guard lock(S().mutex);
  S().language = std::move(language);
}
void Device::SetModel(std::string model) {
  std::lock_guard lock(S().mutex);
  S().model = std::move(model);
}
void Device::SetCountryCode(std::string code) {
  std::lock_guard lock(S().mutex);
  S().country = std::move(code);
}
void Device::SetVersion(std::string version) {
  std::lock_guard lock(S().mutex);
  S().version = std::move(version);
}

// Clears the overrides and the link opener only; the headless flag, the data folder and the cached
// id stay.
void Device::ResetOverrides() {
  std::lock_guard lock(S().mutex);
  S().id.reset();
  S().language.reset();
  S().model.reset();
  S().country.reset();
  S().version.reset();
  S().opener = nullptr;
}

void Device::SetDataFolder(std::string folder) {
  std::lock_guard lock(S().mutex);
  // Naming the same folder again keeps the id. A new folder drops it, so an id made while no
  // folder was known gives way to the one stored there.
  if (folder != S().dataFolder) S().cachedId.clear();
  S().dataFolder = std::move(folder);
}

std::string Device::LanguageFromLocale(std::string_view locale) {
  // "ll_CC.codeset@modifier"
  const std::string_view base = locale.substr(0, locale.find_first_of(".@"));
  // Either separator works: "pt_BR.UTF-8" is cut to "pt_BR", then split into "pt" and "br", and
  // gives Portuguese.
  const size_t sep = base.find_first_of("_-");
  const std::string lang = Lower(base.substr(0, sep));
  // Without the npos test, sep + 1 would wrap to 0 and "fr" would get itself as region.
  const std::string region = sep == std::string_view::npos ? "" : Lower(base.substr(sep + 1));
  struct Name {
    const char* code;
    const char* name;
  };
  static constexpr Name kNames[] = {
      {"en", "English"},    {"ko", "Korean"},      {"ja", "Japanese"},   {"fr", "French"},
      {"es", "Spanish"},    {"de", "German"},      {"pt", "Portuguese"}, {"ru", "Russian"},
      {"it", "Italian"},    {"nl", "Dutch"},       {"pl", "Polish"},     {"tr", "Turkish"},
      {"ar", "Arabic"},     {"th", "Thai"},        {"vi", "Vietnamese"}, {"id", "Indonesian"},
      {"sv", "Swedish"},    {"da", "Danish"},      {"fi", "Finnish"},    {"nb", "Norwegian"},
      {"no", "Norwegian"},  {"cs", "Czech"},       {"el", "Greek"},      {"he", "Hebrew"},
      {"hu", "Hungarian"},  {"ro", "Romanian"},    {"uk", "Ukrainian"},  {"bg", "Bulgarian"},
      {"ca", "Catalan"},    {"sk", "Slovak"},      {"lt", "Lithuanian"}, {"lv", "Latvian"},
      {"et", "Estonian"},   {"sl", "Slovenian"},   {"is", "Icelandic"},  {"be", "Belarusian"},
      {"af", "Afrikaans"},  {"eu", "Basque"},      {"fo", "Faroese"},    {"hr", "SerboCroatian"},
      {"sr", "SerboCroatian"},
  };
  // Chinese stays out of the table because its name depends on the region: "zh_TW" is traditional,
  // plain "zh" simplified.
  if (lang == "zh") {
    if (region == "tw" || region == "hk" || region == "mo" || region == "hant") return "ChineseTraditional";
    return "ChineseSimplified";
  }
  for (const auto& n : kNames)
    if (lang == n.code) return n.name;
  // Unlisted codes end here, as do "C", "POSIX" and an empty locale.
  return "English";
}

std::string Device::CountryFromLocale(std::string_view locale) {
  const std::string_view base = locale.substr(0, locale.find_first_of(".@"));
  // Only '_' splits here, unlike in LanguageFromLocale: "ko_KR.UTF-8" gives KR, "ko-KR" gives
  // nothing.
  const size_t sep = base.find('_');
  if (sep == std::string_view::npos) return "";
  const std::string_view region = base.substr(sep + 1);
  // Exactly two letters are accepted, so a numeric region as in "es_419" gives an empty code.
  if (region.size() != 2 || !std::isalpha(static_cast<unsigned char>(region[0])) ||
      !std::isalpha(static_cast<unsigned char>(region[1])))
    return "";
  std::string out(region);
  for (auto& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

void Device::OpenUrl(const std::string& url) {
  if (!IsWebUrl(url)) {
    Debug::LogError("device: refused to open a link that is not http(s)");
    return;
  }
  // Copied under the lock and called after it, so an opener may itself call Device without
  // deadlocking.
  std::function<void(const std::string&)> opener;
  bool headless = false;
  {
    std::lock_guard lock(S().mutex);
    opener = S().opener;
    headless = S().headless;
  }
  // A set opener wins even when headless.
  if (opener) {
    opener(url);
  } else if (headless) {
    Debug::Log("device: open link (headless) " + url);
  } else {
    Debug::Log("device: open link " + url);
    LaunchBrowser(url);
  }
}

void Device::SetHeadless(bool headless) {
  std::lock_guard lock(S().mutex);
  S().headless = headless;
}

bool Device::IsHeadless() {
  std::lock_guard lock(S().mutex);
  return S().headless;
}

void Device::SetUrlOpener(std::function<void(const std::string&)> opener) {
  std::lock_guard lock(S().mutex);
  S().opener = std::move(opener);
}

std::string Device::FolderIdentifier(const std::string& folder) {
  const std::string path = folder + "/device-id";
  FileRead read;
  // read keeps the file's status, which separates a missing file from a damaged one or one that
  // must not be replaced.
  std::string id = ReadFirstLine(path, &read);
  if (IsDeviceId(id)) return id;
  if (read.status == FileRead::Status::NotRegular || read.status == FileRead::Status::TooLarge ||
      read.status == FileRead::Status::Denied) {
    // Something else stands there; it is left alone and this run's id is not kept.
    Debug::LogError("device: " + read.error + "; a device id for this run only is used");
    return GenerateId();
  }
  // A missing file is the normal first run and is not logged here; a readable file without a valid
  // id, even an empty one, is.
  if (!id.empty() || read.ok()) Debug::LogError("device: the stored device id in " + path + " is damaged; a new one is made");
  id = GenerateId();
  // Made new or replacing a regular file; never opened through a link or a FIFO.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  const std::string line = id + "\n";
  // A short write counts as failure. The id is still returned, but a later call may not find it in
  // the file.
  const bool ok = fd >= 0 && ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  if (fd >= 0) ::close(fd);
  if (!ok) Debug::LogError("device: cannot store the generated device id in " + path);
  return id;
}

void Device::Quit() { gQuit = true; }

namespace {
// Only the lock-free flag is touched: safe in a signal handler.
extern "C" void QuitOnSignal(int) { gQuit = true; }
}  // namespace

void Device::QuitOnTerminate() {
  struct sigaction action {};
  action.sa_handler = QuitOnSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART lets system calls that support it resume after the signal instead of failing with
  // EINTR.
  action.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
}
// The request stays set until ClearQuitRequest, so polling does not consume it.
bool Device::QuitRequested() { return gQuit; }
void Device::ClearQuitRequest() { gQuit = false; }

}  // namespace engine
