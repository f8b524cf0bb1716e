#pragma once
// The small culture table behind player-facing number text. Invariant forms never use it.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct Culture {
  std::string name;
  std::string group;
  std::string decimal;
};

class Cultures {
 public:
  static const Culture& Current();                // default: group ",", decimal "."
  static void SetCurrent(std::string_view name);  // "" default; "RU": group U+00A0, decimal ","
  static std::string FormatGrouped(int64_t v);    // groups of three digits, "-" sign
  static std::string FormatFixed(double v, int decimals);
};

}  // namespace engine
