#pragma once
// Deployment settings (endpoints, ids, passphrases): "<folder>/settings.json", a flat JSON
// object of string or number values. A missing key or file gives the caller's default.
#include <string>
#include <string_view>

namespace engine {

class Settings {
 public:
  static void Open(const std::string& folder);
  static std::string GetString(std::string_view key, std::string_view def);
  static int GetInt(std::string_view key, int def);
  static void SetOverride(std::string_view key, std::string_view value);  // tests
  static void ClearOverrides();
  static void Close();  // forgets the file and the overrides
};

}  // namespace engine
