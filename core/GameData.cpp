/*
 * Expands the field list into the record's constructor, comparison, array padding and lookup
 * tables. Overloads chosen by field type separate scalars from arrays, which lets one macro body
 * serve both. New-game values are a separate step that expects an already constructed record, and
 * compile-time checks at the end tie the list to its declared counts.
 */
#include "core/GameData.h"

#include <bit>
#include <cmath>

namespace {

template <typename T>
void ResetField(T& field, std::size_t) {
  field = T{};
}
template <typename T>
void ResetField(std::vector<T>& field, std::size_t length) {
  field.assign(length, T{});
}

// Comparing bits makes 0.0 and -0.0 different, though the built-in == calls them equal.
bool SameValue(float a, float b) {
  return (std::isnan(a) && std::isnan(b)) || std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool SameValue(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
template <typename T>
bool SameValue(const T& a, const T& b) {
  return a == b;
}
template <typename T>
bool SameValue(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The cast yields a plain T even where std::vector<bool> returns a proxy, so the overload for
    // T is chosen.
    if (!SameValue(static_cast<T>(a[i]), static_cast<T>(b[i]))) return false;
  }
  return true;
}

template <typename T>
void PadTo(T&, std::size_t) {}
template <typename T>
void PadTo(std::vector<T>& v, std::size_t length) {
  if (v.size() < length) v.resize(length);
}

}  // namespace

GameData::GameData() {
// The members have no initialisers, so numeric ones are indeterminate until this expansion resets
// them.
#define KORV_GAMEDATA_INIT_(kind, name, length) ResetField(name, length);
  KORV_GAMEDATA_FIELDS(KORV_GAMEDATA_INIT_)
#undef KORV_GAMEDATA_INIT_
  Equiped_Skin = 1;
}

bool GameData::operator==(const GameData& other) const {
#define KORV_GAMEDATA_EQ_(kind, name, length) \
  if (!SameValue(name, other.name)) return false;
  KORV_GAMEDATA_FIELDS(KORV_GAMEDATA_EQ_)
#undef KORV_GAMEDATA_EQ_
  return true;
}

void GameData::PadArraysToConstructorLengths() {
#define KORV_GAMEDATA_PAD_(kind, name, length) PadTo(name, length);
  KORV_GAMEDATA_FIELDS(KORV_GAMEDATA_PAD_)
#undef KORV_GAMEDATA_PAD_
}

const std::vector<GameDataFieldInfo>& GameData::Fields() {
  static const std::vector<GameDataFieldInfo> fields = {
#define KORV_GAMEDATA_INFO_(kind, name, length) {#name, GameDataKind::kind, length},
      KORV_GAMEDATA_FIELDS(KORV_GAMEDATA_INFO_)
#undef KORV_GAMEDATA_INFO_
  };
  return fields;
}

const std::vector<std::string_view>& GameData::FieldNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    out.reserve(kFieldCount);
    for (const GameDataFieldInfo& f : Fields()) out.push_back(f.name);
    return out;
  }();
  return names;
}

// Indexed writes are unchecked: PetHave needs at least 4 elements and Ult_Bool 2. Fields not named
// here keep their values.
void ApplyNewGameValues(GameData& d) {
  for (std::int32_t& lv : d.ArmorLv) lv = 1;
  d.PotionHave = 2;
  d.material.assign(100, 0);
  d.SkinHave[0] = true;
  d.HelmetHave[0] = true;
  d.ShieldHave[0] = true;
  d.WingHave[0] = true;
  for (std::size_t i = 0; i < 4; ++i) d.PetHave[i] = true;
  d.SkillEquip = {1, 2, 3};
  d.Ult_Bool[0] = true;
  d.Ult_Bool[1] = true;
  d.Equiped_Ult = 1;
}

#define KORV_GAMEDATA_COUNT_(kind, name, length) +1
#define KORV_GAMEDATA_COUNT_ARRAYS_(kind, name, length) +(length > 0 ? 1 : 0)
// Each entry adds 1 to the leading 0, so a new entry fails to compile until kFieldCount is raised.
static_assert(0 KORV_GAMEDATA_FIELDS(KORV_GAMEDATA_COUNT_) == GameData::kFieldCount);
static_assert(0 KORV_GAMEDATA_FIELDS(KORV_GAMEDATA_COUNT_ARRAYS_) == GameData::kArrayFieldCount);
#undef KORV_GAMEDATA_COUNT_
#undef KORV_GAMEDATA_COUNT_ARRAYS_
