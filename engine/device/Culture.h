#pragma once
// The small culture table behind player-facing number text. Invariant forms never use it.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/device/Clock.h"

namespace engine {

struct Culture {
  std::string name;
  std::string group;
  std::string decimal;
  // The general date and time form: dd, d, MM, M, yyyy, HH, H, mm, ss; other characters
  // are written as they stand.
  std::string generalDate;
};

class Cultures {
 public:
  static const Culture& Current();                // default: group ",", decimal "."
  static void SetCurrent(std::string_view name);  // "" default; "RU": group U+00A0, decimal ","
  static std::string FormatGrouped(int64_t v);    // groups of three digits, "-" sign
  static std::string FormatFixed(double v, int decimals);
  // Default "MM/dd/yyyy HH:mm:ss"; "RU" "dd.MM.yyyy H:mm:ss".
  static std::string FormatGeneralDate(DateTime t);
};

}  // namespace engine
