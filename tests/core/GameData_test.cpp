/*
 * Checks the save record against its own field list: the names and their order, the constructor's
 * values, equality, the padding of arrays and the values of a new game. The first two tests walk
 * the list, one through its table and one through the field macro, so a changed field shows up
 * there. The others start from a freshly built record, change a few members and compare, which
 * makes them rest on the constructor and on equality being right.
 */
#include "core/GameData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace {

template <typename T>
bool IsDefault(const T& v, std::size_t) {
  return v == T{};
}
// Chosen over the general template for vectors. The length must match exactly and each element
// must equal T{}; for an optional string that means absent, not merely empty.
template <typename T>
bool IsDefault(const std::vector<T>& v, std::size_t length) {
  if (v.size() != length) return false;
  for (const auto& e : v) {
    if (!(e == T{})) return false;
  }
  return true;
}

TEST(GameData, FieldListOrderAndShape) {
  const auto& names = GameData::FieldNames();
  ASSERT_EQ(names.size(), 211u);
  EXPECT_EQ(names.front(), "UserName");
  EXPECT_EQ(names[1], "playerName");
  EXPECT_EQ(names[106], "Equiped_1");  // row 107
  EXPECT_EQ(names[107], "Eq_1_Bool");
  EXPECT_EQ(names[160], "Equiped_10");
  EXPECT_EQ(names[165], "Eq_10_Book");  // row 166
  EXPECT_EQ(names.back(), "Logined_Once");
  // A set drops duplicates, so equal sizes prove that no name occurs twice.
  EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());

  std::size_t arrays = 0;
  // A length of 0 marks a single value, so only array fields are counted.
  for (const auto& f : GameData::Fields()) arrays += f.length > 0 ? 1 : 0;
  EXPECT_EQ(arrays, 130u);
}

TEST(GameData, ConstructorGivesZeroesAndLengths) {
  const GameData d;
// Equiped_Skin is left out because it starts at 1, not at zero; it has its own check below.
#define CHECK_DEFAULT(kind, name, length)     \
  if (std::string_view(#name) != "Equiped_Skin") { \
    EXPECT_TRUE(IsDefault(d.name, length)) << #name; \
  }
  KORV_GAMEDATA_FIELDS(CHECK_DEFAULT)
#undef CHECK_DEFAULT
  EXPECT_EQ(d.Equiped_Skin, 1);
  EXPECT_EQ(d.stageClear.size(), 1000u);
  EXPECT_EQ(d.Quest_LV_Quest_End_Level.size(), 500u);
  EXPECT_EQ(d.Get_Reward_7_Day.size(), 7u);
  EXPECT_EQ(d.STRING_IAP_BUYED.size(), 50u);
  EXPECT_FALSE(d.STRING_IAP_BUYED[49].has_value());
  EXPECT_FALSE(d.UserName.has_value());
}

TEST(GameData, EqualityComparesEveryFieldAndFloatBits) {
  const GameData base;
  EXPECT_EQ(base, GameData());

  struct Case {
    const char* what;
    void (*change)(GameData&);
  };
  const Case cases[] = {
      {"first field", [](GameData& d) { d.UserName = ""; }},
      {"last field", [](GameData& d) { d.Logined_Once = true; }},
      {"array element", [](GameData& d) { d.Eq_10_Book[199] = true; }},
      {"array length", [](GameData& d) { d.material.push_back(0); }},
      {"negative zero", [](GameData& d) { d.gold = -0.0; }},
      {"float element", [](GameData& d) { d.Stream_Time[3] = 1e-45f; }},
      {"string element", [](GameData& d) { d.STRING_IAP_BUYED[0] = "x"; }},
      {"long", [](GameData& d) { d.Saved_Time_Clock_Check = 1; }},
  };
  // One change per fresh record, so a failure names the field kind that equality overlooks.
  // Negative zero is the telling case: -0.0 == 0.0 holds for plain doubles, yet the records must
  // differ.
  for (const Case& c : cases) {
    GameData d;
    c.change(d);
    EXPECT_NE(d, base) << c.what;
  }

  // NaN never equals itself under ==, but here records holding NaN must match, even when the sign
  // bits differ as in gem.
  GameData a, b;
  a.gem = std::numeric_limits<double>::quiet_NaN();
  b.gem = -std::numeric_limits<double>::quiet_NaN();
  a.Ticket_Time[0] = b.Ticket_Time[0] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(a, b);
}

TEST(GameData, PaddingFillsShortArraysAndKeepsLongOnes) {
  GameData d;
  d.Achivement_Clear.assign(50, true);
  d.stageClear.assign(1200, 7);
  d.STRING_IAP_BUYED.assign(1, std::string("a"));
  d.PadArraysToConstructorLengths();

  ASSERT_EQ(d.Achivement_Clear.size(), 100u);
  EXPECT_TRUE(d.Achivement_Clear[49]);
  EXPECT_FALSE(d.Achivement_Clear[50]);
  EXPECT_EQ(d.stageClear.size(), 1200u);
  ASSERT_EQ(d.STRING_IAP_BUYED.size(), 50u);
  EXPECT_EQ(d.STRING_IAP_BUYED[0], "a");
  EXPECT_FALSE(d.STRING_IAP_BUYED[1].has_value());
}

TEST(GameData, NewGameValues) {
  GameData d;
  ApplyNewGameValues(d);

  EXPECT_EQ(d.playerLevel, 0);
  EXPECT_EQ(d.gold, 0.0);
  EXPECT_EQ(d.gem, 0.0);
  EXPECT_EQ(d.PotionHave, 2);
  EXPECT_EQ(d.ArmorLv, std::vector<std::int32_t>(10, 1));
  EXPECT_EQ(d.material, std::vector<std::int32_t>(100, 0));
  EXPECT_EQ(d.SkillEquip, (std::vector<std::int32_t>{1, 2, 3}));
  // The comparisons with i give the expected flag: pets 0 to 3 are owned, and only entry 0 of the
  // others.
  for (std::size_t i = 0; i < 200; ++i) {
    EXPECT_EQ(d.PetHave[i], i < 4) << i;
    EXPECT_EQ(d.SkinHave[i], i == 0) << i;
    EXPECT_EQ(d.HelmetHave[i], i == 0) << i;
    EXPECT_EQ(d.ShieldHave[i], i == 0) << i;
    EXPECT_EQ(d.WingHave[i], i == 0) << i;
  }
  for (std::size_t i = 0; i < 100; ++i) EXPECT_EQ(d.Ult_Bool[i], i < 2) << i;
  EXPECT_EQ(d.Equiped_Ult, 1);
  EXPECT_EQ(d.Equiped_Skin, 1);
  EXPECT_EQ(d.WeaponHave, std::vector<std::int32_t>(100, 0));

  // Nothing beyond those values moves.
  GameData expected;
  expected.ArmorLv.assign(10, 1);
  expected.PotionHave = 2;
  expected.SkinHave[0] = expected.HelmetHave[0] = expected.ShieldHave[0] = expected.WingHave[0] = true;
  for (int i = 0; i < 4; ++i) expected.PetHave[i] = true;
  expected.SkillEquip = {1, 2, 3};
  expected.Ult_Bool[0] = expected.Ult_Bool[1] = true;
  expected.Equiped_Ult = 1;
  EXPECT_EQ(d, expected);
}

}  // namespace
