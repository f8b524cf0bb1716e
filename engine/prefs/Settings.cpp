#include "engine/prefs/Settings.h"

#include <charconv>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"

namespace engine {
namespace {

struct SettingsState {
  std::mutex mutex;
  std::map<std::string, std::string, std::less<>> file;       // values as text
  std::map<std::string, std::string, std::less<>> overrides;
};

SettingsState& S() {
  static SettingsState s;
  return s;
}

// Values may be secrets: log keys and file names only.
std::map<std::string, std::string, std::less<>> Load(const std::string& path) {
  std::map<std::string, std::string, std::less<>> out;
  std::ifstream in(path, std::ios::binary);
  if (!in) return out;  // no file: every caller's default
  std::ostringstream ss;
  ss << in.rdbuf();
  const auto doc = nlohmann::json::parse(ss.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Debug::LogError("settings: " + path + " is not a JSON object; using defaults");
    return out;
  }
  for (const auto& [key, value] : doc.items()) {
    if (value.is_string())
      out[key] = value.get<std::string>();
    else if (value.is_number_integer() || value.is_number_float())
      out[key] = value.dump();
    else
      Debug::LogError("settings: \"" + key + "\" is neither a string nor a number; using its default");
  }
  return out;
}

const std::string* Find(const SettingsState& s, std::string_view key) {
  if (auto it = s.overrides.find(key); it != s.overrides.end()) return &it->second;
  if (auto it = s.file.find(key); it != s.file.end()) return &it->second;
  return nullptr;
}

}  // namespace

void Settings::Open(const std::string& folder) {
  auto loaded = Load(folder + "/settings.json");
  std::lock_guard lock(S().mutex);
  S().file = std::move(loaded);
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
  if (ec != std::errc() || p != end) {
    Debug::LogError("settings: \"" + std::string(key) + "\" is not a whole number; using its default");
    return def;
  }
  return out;
}

void Settings::SetOverride(std::string_view key, std::string_view value) {
  std::lock_guard lock(S().mutex);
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
}

}  // namespace engine
