// DataBaseScript: number, time and name texts and the shared colours.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/device/Culture.h"
#include "rules/DataBaseScript.h"
#include "engine/core/Numeric.h"

using numeric::Trunc;

namespace {

using I64 = std::int64_t;

// Pads 0 to 9 only: 7 gives "07", 42 stays "42". A negative value would get a zero before its
// sign, so callers pass 0 or more.
std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Digits of a non-negative whole number with the culture's group mark every three.
std::string GroupDigits(std::string_view digits, const std::string& group) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 * group.size());
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A mark goes in wherever the digits left are a multiple of three, and the i > 0 test stops
    // one from leading the text. "1234567" gets marks with 6 and 3 digits left, giving 1,234,567
    // when the mark is a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += group;
    out += digits[i];
  }
  return out;
}

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kCyan{0, 1, 1, 1};
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kMagenta{1, 0, 1, 1};
const engine::Color kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};

}  // namespace

// ---- numbers and time ----

std::string DataBaseScript::FormatNumberGold(double n) {
  if (n == 0) return "0";
  if (!std::isfinite(n)) {
    numeric::LogErrorOnce("number:nonfinite", "DataBaseScript: non-finite amount shown as 0");
    return "0";
  }
  // Whole number, halves away from zero; a non-zero amount that rounds to 0 shows nothing.
  const double whole = std::round(n);
  // 0.4 ends here as an empty text, while 0.5 rounds to 1 and is shown. An exact 0 has already
  // returned "0".
  if (whole == 0) return {};
  constexpr double kTop = 9.2e18;  // inside int64
  // Converting a double outside the int64 range is undefined, so the limit sits just under the
  // int64 maximum of about 9.22e18.
  if (std::fabs(whole) < kTop) return engine::Cultures::FormatGrouped(static_cast<I64>(whole));
  // Beyond it, the double's own decimal digits (it is a whole number there), grouped alike.
  char buf[400];
  // The largest double has 309 digits, so the buffer cannot overflow. The sign is left out because
  // GroupDigits counts characters: "-123" would come back with a mark after the minus.
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(whole), std::chars_format::fixed, 0);
  std::string out = whole < 0 ? "-" : "";
  out += GroupDigits(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)),
                     engine::Cultures::Current().group);
  return out;
}

std::string DataBaseScript::Get_String_Number_Gold(double n) const { return FormatNumberGold(n); }

std::string DataBaseScript::SecondToTime(int seconds) const {
  // Zero and below give a one-digit minute, unlike the padded form below, where 5 seconds reads
  // "00:05".
  if (seconds <= 0) return "0:00";
  // Whole hours are dropped: 3725 seconds leaves 125, shown as "02:05".
  const int inHour = seconds % 3600;
  return TwoDigits(inHour / 60) + ":" + TwoDigits(seconds % 60);
}

std::string DataBaseScript::View_Persent_Exp_String(float fraction) const {
  const float v = fraction * 100.0f;
  if (!std::isfinite(v)) {
    numeric::LogErrorOnce("exp:nonfinite", "DataBaseScript: non-finite experience share shown as 0");
    return "0";
  }
  // Whole percentages carry no decimals and no group marks: 0.5 gives "50". Floats of 8388608 and
  // up have no fraction and leave here too, so the text built below is short and fits its buffer.
  if (std::trunc(v) == v) return std::to_string(Trunc(v, "View_Persent_Exp_String"));

  const engine::Culture& culture = engine::Cultures::Current();
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<double>(v)),
                                 std::chars_format::fixed, 2);
  const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
  // to_chars writes '.' whatever the locale, and two decimals guarantee that it is there. The text
  // is split at it so the culture's own decimal mark can go in: 0.1234 gives 12 and 34.
  const std::size_t dot = text.find('.');
  std::string out = v < 0 ? "-" : "";
  out += GroupDigits(text.substr(0, dot), culture.group);
  out += culture.decimal;
  out += text.substr(dot + 1);
  return out;
}

// ---- names ----

std::string DataBaseScript::DataGet_Text_WeaponSkill(int effect) const {
  // Effect 0 takes the id after those of 1 to 3, so these four cannot share one offset.
  switch (effect) {
    case 0: return Text(43);
    case 1: return Text(40);
    case 2: return Text(41);
    case 3: return Text(42);
    default: break;
  }
  // Text ids run in two blocks: effects 4 to 11 use 44 to 51, and 12 to 51 use 210 to 249.
  if (effect >= 4 && effect <= 11) return Text(effect + 40);
  if (effect >= 12 && effect <= 51) return Text(effect + 198);
  return {};
}

std::string DataBaseScript::DataGet_Text_ArmorSkill(int effect) const {
  if (effect == 0) return Text(601);
  // Effects 1 to 35 use text ids 250 to 284, directly after the weapon block.
  if (effect >= 1 && effect <= 35) return Text(effect + 249);
  return {};
}

std::string DataBaseScript::DataGet_Armor_Name(int slot) const {
  // Indexed by slot and not in id order; the bounds check below must change with the table's
  // length.
  static constexpr std::array<int, 8> kNames = {165, 162, 166, 167, 92, 161, 168, 169};
  if (slot < 0 || slot > 7) return {};
  return Text(kNames[slot]);
}

std::string DataBaseScript::DataGet_Text_MapName(int map) const {
  if (map < 0 || map > 20) return {};
  return Text(300 + map);
}

std::string DataBaseScript::Get_String_Name_Difficult(int difficulty) const {
  static constexpr std::array<int, 5> kNames = {97, 98, 99, 123, 124};
  if (difficulty < 0 || difficulty > 4) return {};
  return Text(kNames[difficulty]);
}

std::string DataBaseScript::Get_String_Name_Dungeon(int mode, int stage, bool withStage) const {
  const std::string t = withStage ? " " + std::to_string(stage) : std::string();
  switch (mode) {
    case 0: {
      // Ten stages share a map: 1 to 10 give 0, 11 gives 1, 25 gives 2. Subtracting in 64 bits
      // keeps the lowest int from overflowing. Stages above 210 fall past the last map and get an
      // empty name.
      const int chapter = static_cast<int>((I64{stage} - 1) / 10);
      const std::string map = DataGet_Text_MapName(chapter);
      if (!withStage) return map;
      return Text(573) + t + " (" + map + ")";
    }
    case 1: return Text(332) + t;
    case 2: return Text(534) + t;
    case 3: return Text(998) + t;
    default: return {};
  }
}

std::string DataBaseScript::Get_String_Attack_Speed_Name(float interval) const {
  // Limits rise and the first match wins, so the order matters. Each limit is inclusive: 0.24f
  // takes the second label, and anything above 0.8f the last.
  if (interval <= 0.17f) return "[FF0078]" + Text(734) + "[-]";
  if (interval <= 0.24f) return "[0099FF]" + Text(733) + "[-]";
  if (interval <= 0.31f) return "[99ff00]" + Text(732) + "[-]";
  if (interval <= 0.8f) return "[FFFFFF]" + Text(731) + "[-]";
  return "[9F9F9F]" + Text(730) + "[-]";
}

int DataBaseScript::Get_Now_Book_Number_Weapon(const GameData& d) const {
  int n = 0;
  // Counts the set flags, wherever they stand, in the record passed in rather than the one from
  // Record().
  for (bool got : d.Book_Weapon) n += got ? 1 : 0;
  return n;
}

// ---- colours ----

engine::Color DataBaseScript::Get_Color_Star(int star) const {
  switch (star) {
    case 2: return kGreen;
    case 3: return kCyan;
    case 4: return kRed;
    case 5: return kMagenta;
    // Star 1 lands here along with any value outside 2 to 5.
    default: return kWhite;
  }
}

engine::Color DataBaseScript::Get_Color_Material(int materialId) const {
  // Three runs of five ids, 26 to 30, 71 to 75 and 91 to 95, step through stars 1 to 5, so 73 is
  // coloured as star 3. Id 32 stands apart with a fixed green.
  switch (materialId) {
    case 26: case 71: case 91: return Get_Color_Star(1);
    case 27: case 72: case 92: return Get_Color_Star(2);
    case 28: case 73: case 93: return Get_Color_Star(3);
    case 29: case 74: case 94: return Get_Color_Star(4);
    case 30: case 75: case 95: return Get_Color_Star(5);
    case 32: return kGreen;
    default: return kWhite;
  }
}

engine::Color DataBaseScript::Get_Color_Difficult(int difficulty) const {
  // The order differs from the star colours: 2 is red and 3 cyan here, so the two switches cannot
  // be merged.
  switch (difficulty) {
    case 0: return kGreen;
    case 1: return kYellow;
    case 2: return kRed;
    case 3: return kCyan;
    case 4: return kMagenta;
    default: return kWhite;
  }
}

// The float suffixes matter: whole-number division would turn both fractions into 0.
engine::Color DataBaseScript::Get_Color_Orange_New() const { return {199.0f / 255.0f, 119.0f / 255.0f, 0.0f, 1.0f}; }
