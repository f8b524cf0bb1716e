// Quest definitions and the shared display helpers: number, time and name texts, colours,
// and the have / need labels of Database_etc.
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "rules/Database_etc.h"
#include "tests/rules/DataBaseScript_fixture.h"

namespace {

// Sets fields of the record `d`, queries `db` and compares the answers, for quest tables, gifts
// and display texts. Text helpers are seen through the fixture's language rows, where id 493 reads
// "T493", or "R493" once the "Language" preference is 9, and a removed row reads as an empty
// string. Quest queries return integer lists that start with the need and the count reached so
// far. Language and culture are switched through static calls, so a line's place before or after a
// switch decides what it must return.
class RulesQuest : public RulesTest {};

// The two UTF-8 bytes of U+00A0, the no-break space that groups digits in the Russian culture. It
// stays apart from the digits because a \x escape swallows the hex digits behind it: "\xA0234"
// would be read as one oversized character.
const std::string kNbsp = "\xC2\xA0";

TEST_F(RulesQuest, LevelQuestGoals) {
  using V = std::vector<int>;
  // Order of the values: need, count, gems, open flag, level cap, tab, then zeros. The flag is 1
  // while the count is below the need.
  EXPECT_EQ(db.Quest_Data(3, 0), (V{1200, 0, 3, 1, 100000, 1, 0, 0, 0, 0}));
  // The need grows with the level passed in: quest 0 asks for 10 * (level + 1), so 300 at level 29
  // and 30 at level 2 in the table below.
  EXPECT_EQ(db.Quest_Data(0, 29)[0], 300);
  // An index past either end of the quest list gives need 0 and cap 20 rather than an error.
  EXPECT_EQ(db.Quest_Data(10, 0), (V{0, 0, 0, 0, 20, 0, 0, 0, 0, 0}));
  EXPECT_EQ(db.Quest_Data(-1, 0), (V{0, 0, 0, 0, 20, 0, 0, 0, 0, 0}));
  const struct {
    int quest, needAt2, cap, tab;
  } cases[] = {{0, 30, 30, 0},      {1, 3, 100, 0},      {2, 3, 100, 0},    {3, 8400, 100000, 1},
               {4, 450, 100000, 0}, {5, 700, 100000, 1}, {6, 700, 100000, 1}, {7, 3, 10, 1},
               {8, 140, 100000, 1}, {9, 3, 100, 0}};
  for (const auto& c : cases) {
    const V q = db.Quest_Data(c.quest, 2);
    EXPECT_EQ(q[0], c.needAt2) << c.quest;
    EXPECT_EQ(q[2], 3) << c.quest;
    EXPECT_EQ(q[4], c.cap) << c.quest;
    EXPECT_EQ(q[5], c.tab) << c.quest;
    EXPECT_EQ(db.Max_Quest_Level(c.quest), c.cap) << c.quest;
  }

  d.stageClear[2] = 7;  // the best golem stage
  EXPECT_EQ(db.Quest_Data(2, 2)[1], 7);
  // Count 7 meets the need of 3 at level 2, so the flag drops to 0; at level 9 the same count no
  // longer suffices and the flag is 1 again.
  EXPECT_EQ(db.Quest_Data(2, 2)[3], 0);  // reached
  EXPECT_EQ(db.Quest_Data(2, 9)[3], 1);
  // Each counter gets a different value, so a quest that reads the wrong field returns a wrong
  // number below.
  d.Maxstageclear = 25;
  d.stageClear[3] = 4;
  d.TOTAL_VIDEO_VIEW = 11;
  EXPECT_EQ(db.Quest_Data(0, 0)[1], 25);
  EXPECT_EQ(db.Quest_Data(9, 0)[1], 4);
  EXPECT_EQ(db.Quest_Data(8, 0)[1], 11);
  EXPECT_EQ(db.Quest_Get_Gem(4), 3);
  EXPECT_EQ(db.Quest_Get_Gem(12), 0);
}

TEST_F(RulesQuest, LevelQuestTexts) {
  const char* texts[] = {"T493(T212)", "T493(T303)", "T493(T288)", "T60",  "T493(T113)",
                         "T492",       "T116",       "T232",       "T23",  "T493(T1019)"};
  for (int q = 0; q < 10; ++q) EXPECT_EQ(db.Quest_Text(q), texts[q]) << q;
  EXPECT_EQ(db.Quest_Text(10), "");
  EXPECT_EQ(db.Quest_Text(-1), "");
  engine::PlayerPrefs::SetInt("Language", 9);
  EXPECT_EQ(db.Quest_Text(4), "R493(R113)");
}

TEST_F(RulesQuest, DailyQuests) {
  using V = std::vector<int>;
  // One short of the need of 1000, then raised to exactly 1000: a quest counts as reached at
  // equality.
  d.Quest_Daily_Value[1] = 999;
  d.Quest_Daily_Value[5] = 30;
  d.INAPP[8] = 1;
  EXPECT_EQ(db.Quest_Data_Daily(1), (V{1000, 999, 25, 1, 492}));
  EXPECT_FALSE(db.Quest_Bool_Daily(1));
  d.Quest_Daily_Value[1] = 1000;
  EXPECT_TRUE(db.Quest_Bool_Daily(1));
  EXPECT_EQ(db.Quest_Data_Daily(2), (V{50, 0, 100, 1, 492}));
  // A count above the need is passed on uncapped: 30 of 25.
  EXPECT_EQ(db.Quest_Data_Daily(5), (V{25, 30, 25, 0, 353}));
  EXPECT_EQ(db.Quest_Data_Daily(7), (V{1, 0, 100, 1, 11}));
  // Quests 7, 8 and 9 take their count from INAPP flags 4, 8 and 9, not from Quest_Daily_Value.
  EXPECT_EQ(db.Quest_Data_Daily(8), (V{1, 1, 100, 0, 11}));
  EXPECT_EQ(db.Quest_Data_Daily(0), (V{0, 0, 0, 0, 15}));
  // Need, gems and title of every daily quest, each counter at need - 1.
  const struct {
    int quest, need, gems, title;
  } daily[] = {{1, 1000, 25, 492}, {2, 50, 100, 492}, {3, 50, 25, 493}, {4, 5, 25, 493}, {5, 25, 25, 353},
               {6, 20, 25, 806},   {7, 1, 100, 11},   {8, 1, 100, 11},  {9, 1, 100, 11}};
  // A second record for the overloads that take one explicitly; the values already set in `d` must
  // not show through.
  GameData counted;
  for (const auto& q : daily) {
    // Quests 7 to 9 need 1, so their untouched flag of 0 is already need - 1.
    if (q.quest <= 6) counted.Quest_Daily_Value[q.quest] = q.need - 1;
    EXPECT_EQ(db.Quest_Data_Daily(counted, q.quest), (V{q.need, q.need - 1, q.gems, 1, q.title})) << q.quest;
    EXPECT_EQ(db.Quest_Get_Numb_Daily(counted, q.quest), q.gems) << q.quest;
    EXPECT_FALSE(db.Quest_Bool_Daily(counted, q.quest)) << q.quest;
  }
  counted.INAPP[4] = counted.INAPP[9] = 1;  // the daily gifts of packs 4 and 9
  EXPECT_TRUE(db.Quest_Bool_Daily(counted, 7));
  // Still false although d.INAPP[8] is 1, which proves that the overload reads the record it was
  // given.
  EXPECT_FALSE(db.Quest_Bool_Daily(counted, 8));
  EXPECT_TRUE(db.Quest_Bool_Daily(counted, 9));
  EXPECT_EQ(db.Quest_Data_Daily(10), (V{0, 0, 0, 0, 15}));
  EXPECT_EQ(db.Quest_Get_Numb_Daily(2), 100);

  const std::pair<int, const char*> texts[] = {{1, "T492"},          {2, "T492 (T330)"}, {3, "T493 (T63)"},
                                               {4, "T493 (T332)"},   {5, "T353 (T4)"},   {6, "T806"},
                                               {7, "T11 (T322)"},    {8, "T11 (T325)"},  {9, "T11 (T326)"},
                                               {0, "T15"}};
  for (auto [q, text] : texts) EXPECT_EQ(db.Quest_Text_Daily(q), text) << q;
  tables.refLanguage.erase(806);  // a missing title shows as nothing
  EXPECT_EQ(db.Quest_Text_Daily(6), "");
}

TEST_F(RulesQuest, QuestGifts) {
  using V = std::vector<int>;
  // The first value is the need and the second the count, here 1 of 1, so gift 1 can be taken
  // without a purchase. Gift 3 stands at 0 of 1 and gift 4 at 0 of 2; their count follows
  // INAPP_BUY.
  EXPECT_EQ(db.Quest_Data_Gift(1), (V{1, 1, 99, 0, 200, 0, 0}));
  EXPECT_EQ(db.Quest_Data_Gift(3), (V{1, 0, 99, 74, 100, 0, 0}));
  EXPECT_EQ(db.Quest_Data_Gift(2), (V{1, 1, 99, 0, 200, 0, 0}));
  EXPECT_EQ(db.Quest_Data_Gift(4), (V{2, 0, 99, 75, 25, 0, 0}));
  EXPECT_EQ(db.Quest_Data_Gift(5), V(7, 0));
  EXPECT_EQ(db.Quest_Data_Gift(0), V(7, 0));
  EXPECT_TRUE(db.Check_Quest_Can_Get_0_0_Sp_Gift(1));
  EXPECT_FALSE(db.Check_Quest_Can_Get_0_0_Sp_Gift(3));
  d.INAPP_BUY = 1;
  EXPECT_TRUE(db.Check_Quest_Can_Get_0_0_Sp_Gift(3));
  EXPECT_FALSE(db.Check_Quest_Can_Get_0_0_Sp_Gift(4));

  EXPECT_TRUE(db.Check_Quest_Can_Get_Quest_Gift());
  // With gifts 1 to 3 claimed, gift 4 is left, and it needs two purchases where the record has
  // one. The overall check therefore turns false until INAPP_BUY reaches 2.
  d.Quest_Gift[1] = d.Quest_Gift[2] = d.Quest_Gift[3] = true;
  EXPECT_FALSE(db.Check_Quest_Can_Get_Quest_Gift());
  d.INAPP_BUY = 2;
  EXPECT_TRUE(db.Check_Quest_Can_Get_Quest_Gift());
  // Gift 4 stays unclaimed and affordable, so the false answer below can come only from the search
  // limit set to 0.
  d.Quest_Gift[4] = false;
  db.MAX_QUEST_GIFT_INDEX = 0;
  EXPECT_FALSE(db.Check_Quest_Can_Get_Quest_Gift());

  engine::LogCapture cap;
  d.Quest_Gift.clear();  // a record stored without the flags counts every gift as claimed
  EXPECT_FALSE(db.Check_Quest_Can_Get_0_0_Sp_Gift(1));
  EXPECT_TRUE(cap.ContainsError("Quest_Gift"));
}

TEST_F(RulesQuest, NumberTextsInTheDefaultCultureAndInRussian) {
  // Halves round away from zero: 999.5 gives 1,000 and -1234.5 gives -1,235. A fraction that
  // rounds to zero gives an empty text, while an exact 0 gives "0".
  const std::pair<double, const char*> cases[] = {
      {0, "0"},          {1234567, "1,234,567"}, {0.3, ""},       {-0.3, ""},     {999, "999"},
      {999.5, "1,000"},  {1000, "1,000"},        {-1234.5, "-1,235"}, {12.4, "12"}, {1e15, "1,000,000,000,000,000"},
  };
  for (auto [n, text] : cases) EXPECT_EQ(db.Get_String_Number_Gold(n), text) << n;
  // The culture is shared state, so it is set back to the default before the remaining checks of
  // this test.
  engine::Cultures::SetCurrent("RU");
  EXPECT_EQ(db.Get_String_Number_Gold(1234567), "1" + kNbsp + "234" + kNbsp + "567");
  EXPECT_EQ(db.Get_String_Number_Gold(0), "0");
  EXPECT_EQ(db.Get_String_Number_Gold(512), "512");
  engine::Cultures::SetCurrent("");

  engine::LogCapture cap;
  EXPECT_EQ(db.Get_String_Number_Gold(std::numeric_limits<double>::quiet_NaN()), "0");
  EXPECT_TRUE(cap.ContainsError("non-finite"));
}

TEST_F(RulesQuest, CountdownTexts) {
  // Minutes and seconds, with whole hours dropped: 754 = 12 * 60 + 34 gives 12:34, and 3661 gives
  // 01:01. Zero and negative input share the short form 0:00.
  const std::pair<int, const char*> cases[] = {{0, "0:00"},     {-5, "0:00"},    {59, "00:59"}, {754, "12:34"},
                                               {3600, "00:00"}, {3661, "01:01"}, {600, "10:00"}, {5, "00:05"}};
  for (auto [s, text] : cases) EXPECT_EQ(db.SecondToTime(s), text) << s;
}

TEST_F(RulesQuest, EffectArmourMapAndDifficultyNames) {
  // Ids 51 and 52 straddle the end of the list. An id outside it gives an empty text on both
  // sides.
  const std::pair<int, const char*> weaponSkills[] = {{0, "T43"}, {1, "T40"}, {3, "T42"}, {4, "T44"},
                                                      {11, "T51"}, {12, "T210"}, {51, "T249"}, {52, ""}, {-1, ""}};
  for (auto [e, text] : weaponSkills) EXPECT_EQ(db.DataGet_Text_WeaponSkill(e), text) << e;
  const std::pair<int, const char*> armourSkills[] = {{0, "T601"}, {1, "T250"}, {35, "T284"}, {36, ""}, {-1, ""}};
  for (auto [e, text] : armourSkills) EXPECT_EQ(db.DataGet_Text_ArmorSkill(e), text) << e;
  const char* armour[] = {"T165", "T162", "T166", "T167", "T92", "T161", "T168", "T169"};
  for (int s = 0; s < 8; ++s) EXPECT_EQ(db.DataGet_Armor_Name(s), armour[s]);
  EXPECT_EQ(db.DataGet_Armor_Name(8), "");
  EXPECT_EQ(db.DataGet_Text_MapName(0), "T300");
  EXPECT_EQ(db.DataGet_Text_MapName(20), "T320");
  EXPECT_EQ(db.DataGet_Text_MapName(21), "");
  const char* diff[] = {"T97", "T98", "T99", "T123", "T124"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(db.Get_String_Name_Difficult(i), diff[i]);
  EXPECT_EQ(db.Get_String_Name_Difficult(5), "");

  // The id is still valid here but its language row is gone; the result is the same empty text as
  // for an unknown id.
  tables.refLanguage.erase(601);
  EXPECT_EQ(db.DataGet_Text_ArmorSkill(0), "");
}

TEST_F(RulesQuest, DungeonNames) {
  // Arguments are mode, stage and whether to show the stage number. Mode 0 also picks a map name
  // from the stage: 0 lands on T300, 15 on T301 and 21 on text 302. Without the number, mode 0
  // shows that map name alone.
  EXPECT_EQ(db.Get_String_Name_Dungeon(0, 15, true), "T573 15 (T301)");
  EXPECT_EQ(db.Get_String_Name_Dungeon(0, 15, false), "T301");
  EXPECT_EQ(db.Get_String_Name_Dungeon(0, 0, false), "T300");
  EXPECT_EQ(db.Get_String_Name_Dungeon(1, 3, true), "T332 3");
  EXPECT_EQ(db.Get_String_Name_Dungeon(2, 7, false), "T534");
  EXPECT_EQ(db.Get_String_Name_Dungeon(3, 50, true), "T998 50");
  EXPECT_EQ(db.Get_String_Name_Dungeon(4, 1, true), "");
  engine::PlayerPrefs::SetInt("Language", 9);
  EXPECT_EQ(db.Get_String_Name_Dungeon(0, 21, true), "R573 21 (R302)");
}

TEST_F(RulesQuest, AttackSpeedLabels) {
  // The upper end of a band belongs to it: 0.17 is still T734 and 0.171 is T733. As floats, 0.17f
  // and 0.8f lie slightly above the doubles 0.17 and 0.8, so a limit compared as a double would
  // push them into the next band.
  const std::pair<float, const char*> cases[] = {
      {0.1f, "[FF0078]T734[-]"},  {0.17f, "[FF0078]T734[-]"}, {0.171f, "[0099FF]T733[-]"},
      {0.24f, "[0099FF]T733[-]"}, {0.3f, "[99ff00]T732[-]"},  {0.8f, "[FFFFFF]T731[-]"},
      {0.81f, "[9F9F9F]T730[-]"}, {2.0f, "[9F9F9F]T730[-]"},
  };
  for (auto [s, text] : cases) EXPECT_EQ(db.Get_String_Attack_Speed_Name(s), text) << s;
  engine::PlayerPrefs::SetInt("Language", 9);
  EXPECT_EQ(db.Get_String_Attack_Speed_Name(0.5f), "[FFFFFF]R731[-]");
}

TEST_F(RulesQuest, BookCountAndColours) {
  EXPECT_EQ(db.Get_Now_Book_Number_Weapon(), 0);
  d.Book_Weapon[1] = d.Book_Weapon[7] = d.Book_Weapon[199] = true;
  EXPECT_EQ(db.Get_Now_Book_Number_Weapon(), 3);

  const engine::Color white{1, 1, 1, 1}, green{0, 1, 0, 1}, cyan{0, 1, 1, 1}, red{1, 0, 0, 1},
      magenta{1, 0, 1, 1}, yellow{1, 235 / 255.0f, 4 / 255.0f, 1};
  // Star counts 0 and 6 lie outside the coloured range 2 to 5 and fall back to white, as does 1.
  const engine::Color stars[] = {white, white, green, cyan, red, magenta, white};
  for (int s = 0; s <= 6; ++s) EXPECT_EQ(db.Get_Color_Star(s), stars[s]) << s;
  // Material 0 checks the white fallback.
  const std::pair<int, engine::Color> materials[] = {{26, white}, {72, green}, {93, cyan}, {29, red},
                                                     {95, magenta}, {32, green}, {76, white}, {0, white}};
  for (auto [id, c] : materials) EXPECT_EQ(db.Get_Color_Material(id), c) << id;
  const engine::Color difficulties[] = {green, yellow, red, cyan, magenta, white};
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(db.Get_Color_Difficult(i), difficulties[i]) << i;
  EXPECT_EQ(db.Get_Color_Orange_New(), (engine::Color{199 / 255.0f, 119 / 255.0f, 0, 1}));
}

TEST_F(RulesQuest, HaveNeedLabels) {
  Database_etc etc;
  etc.Start();
  EXPECT_EQ(Database_etc::instance(), &etc);
  // A have of 0 is red even when nothing is needed, so 0 of 0 does not count as fulfilled. The
  // last argument puts spaces around the slash.
  EXPECT_EQ(etc.Get_String_Txt_Now_Need_Full_Craft(0, 0, true), "[FF0000]0[-] / 0");
  EXPECT_EQ(etc.Get_String_Txt_Now_Need_Full_Craft(1500, 1000, true), "[99ff00]1,500[-] / 1,000");
  EXPECT_EQ(etc.Get_String_Txt_Now_Need_Full_Craft(5, 10, false), "[FF0000]5[-]/10");
  // The potion label has a third colour for a partly filled stock: 0 is red, 5 of 10 is blue and
  // 17 of 17 is green. The craft label above shows 5 of 10 in red.
  EXPECT_EQ(etc.Get_String_Txt_Now_Need_Full_Potion(5, 10, true), "[00D1FF]5[-] / 10");
  EXPECT_EQ(etc.Get_String_Txt_Now_Need_Full_Potion(0, 10, true), "[FF0000]0[-] / 10");
  EXPECT_EQ(etc.Get_String_Txt_Now_Need_Full_Potion(17, 17, false), "[99ff00]17[-]/17");
  // Digit grouping follows the culture on both sides of the slash, while the colour tags stay
  // unchanged.
  engine::Cultures::SetCurrent("RU");
  EXPECT_EQ(etc.Get_String_Txt_Now_Need_Full_Craft(2000, 1000, true), "[99ff00]2" + kNbsp + "000[-] / 1" + kNbsp + "000");
}

}  // namespace
