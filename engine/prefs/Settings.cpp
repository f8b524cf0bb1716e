/*
 * Loads settings.json into a map of texts and answers lookups from it, with overrides laid on top.
 * Open fills a local map through Load, then swaps it in together with the error text. The getters
 * look in the overrides first, then the file's values, then fall back to the caller's default. One
 * mutex guards all of this state. Reopening replaces the file's values but leaves overrides
 * standing.
 */
#include "engine/prefs/Settings.h"

#include <charconv>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/RegularFile.h"

namespace engine {
namespace {

struct SettingsState {
  std::mutex mutex;
  std::map<std::string, std::string, std::less<>> file;       // values as text
  std::map<std::string, std::string, std::less<>> overrides;
  std::string loadError;
};

// A flat object of a few dozen short values; anything near this is not a settings file.
constexpr std::size_t kMaxSettingsBytes = 1u << 20;

// Built on the first call, so it is ready even for code that runs during static initialisation.
SettingsState& S() {
  static SettingsState s;
  return s;
}

// Values may be secrets: log keys and file names only. Sets error when the file exists but
// cannot be used.
std::map<std::string, std::string, std::less<>> Load(const std::string& path, std::span<const std::string_view> textKeys,
                                                     std::string& error) {
  std::map<std::string, std::string, std::less<>> out;
  FileRead file = ReadRegularFile(path, kMaxSettingsBytes);
  if (file.status == FileRead::Status::Missing) return out;  // no file: every caller's default
  if (!file.ok()) {
    error = file.error;
    return out;
  }
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(file.text);
  } catch (const nlohmann::json::exception& e) {
    // The parser's message gives the line and column; the text it last read may be part of
    // a secret, so that part is left out.
    std::string what = e.what();
    if (const auto cut = what.find("; last read:"); cut != std::string::npos) what.resize(cut);
    error = path + " is not valid JSON: " + what;
    return out;
  }
  if (!doc.is_object()) {
    error = path + " is not a JSON object";
    return out;
  }
  // Checked before anything is copied, so one bad key leaves the whole map empty. A number fails
  // here too, though other keys may hold one; an absent key passes.
  for (const std::string_view key : textKeys) {
    const auto it = doc.find(key);
    if (it != doc.end() && !(it->is_string() && !it->get_ref<const std::string&>().empty())) {
      error = path + ": \"" + std::string(key) + "\" must be a text that is not empty";
      return out;
    }
  }
  for (const auto& [key, value] : doc.items()) {
    // Numbers are kept as their JSON text: 1.5 becomes "1.5". Other types are skipped without
    // setting error, so Open still succeeds.
    if (value.is_string())
      out[key] = value.get<std::string>();
    else if (value.is_number_integer() || value.is_number_float())
      out[key] = value.dump();
    else
      Debug::LogError("settings: \"" + key + "\" is neither a string nor a number; using its default");
  }
  return out;
}

// The caller must hold the mutex while it uses the result, which points into the map.
const std::string* Find(const SettingsState& s, std::string_view key) {
  if (auto it = s.overrides.find(key); it != s.overrides.end()) return &it->second;
  if (auto it = s.file.find(key); it != s.file.end()) return &it->second;
  return nullptr;
}

}  // namespace

bool Settings::Open(const std::string& folder, std::span<const std::string_view> textKeys) {
  std::string error;
  // Reading and parsing happen before the lock is taken, so getters never wait for the disk.
  auto loaded = Load(folder + "/" + kFileName, textKeys, error);
  if (!error.empty()) Debug::LogError("settings: " + error);
  std::lock_guard lock(S().mutex);
  S().file = std::move(loaded);
  S().loadError = std::move(error);
  return S().loadError.empty();
}

std::string Settings::LoadError() {
  std::lock_guard lock(S().mutex);
  return S().loadError;
}

std::string Settings::GetString(std::string_view key, std::string_view def) {
  std::lock_guard lock(S().mutex);
  const std::string* v = Find(S(), key);
  return v ? *v : std::string(def);
}

int Settings::GetInt(std::string_view key, int def) {
  std::lock_guard lock(S().mutex);
  const std::string* v = Find(S(), key);
  if (!v) return def;
  int out = 0;
  const char* end = v->data() + v->size();
  const auto [p, ec] = std::from_chars(v->data(), end, out);
  // The whole text must be used up: "12x" stops at the x, and "1.5" at the dot. Empty text, a
  // leading space or plus sign, and values beyond int set ec.
  if (ec != std::errc() || p != end) {
    Debug::LogError("settings: \"" + std::string(key) + "\" is not a whole number; using its default");
    return def;
  }
  return out;
}

void Settings::SetOverride(std::string_view key, std::string_view value) {
  std::lock_guard lock(S().mutex);
  // An empty value still overrides: GetString then returns "" instead of def.
  S().overrides[std::string(key)] = std::string(value);
}

void Settings::ClearOverrides() {
  std::lock_guard lock(S().mutex);
  S().overrides.clear();
}

void Settings::Close() {
  std::lock_guard lock(S().mutex);
  S().file.clear();
  S().overrides.clear();
  S().loadError.clear();
}

}  // namespace engine
