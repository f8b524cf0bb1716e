// Checks on the shipped tables in data/: the ids and shapes the game relies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Debug.h"
#include "rules/DataTableManager.h"

namespace fs = std::filesystem;

namespace {

// Holds the shipped CSV tables to the shapes the game code expects, working on them in two forms.
// The text checks read each file raw for parse faults, line endings and header lines. The content
// checks read parsed rows through Tables(), and some compare tables with each other, such as
// recipes with the items they make and name ids with the name table. Range checks that guard an
// array index or a map lookup are ASSERTs, which leave the function; the others are EXPECTs, so
// one run can report several bad rows.
const fs::path kData = fs::path(KORV_SOURCE_DIR) / "data";

// Loaded once: the tables are read-only.
const DataTableManager& Tables() {
  // The initialiser runs on the first call only, and the manager is never deleted, so references
  // into its maps stay valid until the process ends. The fault test below builds its own managers
  // instead, because a load that already happened would log nothing into its capture.
  static DataTableManager* m = [] {
    auto* t = new DataTableManager();
    t->LoadAll(kData.string());
    return t;
  }();
  return *m;
}

// Files that must be present. A name outside this set is skipped by the per-file fault check and
// may be absent in the line-ending check.
const std::set<std::string> kGenerated = {
    "Weapon.csv", "Skin.csv",      "Shield.csv", "Helmet.csv",   "Wing.csv",
    "Craft.csv",  "Skill.csv",     "Fastquest.csv", "Stage.csv", "Stage_M1.csv",
    "Stage_M2.csv", "Stage_M3.csv"};

// Works in two passes: each generated file is parsed alone, so that a fault is traced to its name,
// then a full LoadAll runs with the errors filtered by file name.
TEST(DataCheck, TableFilesLoadWithoutAnyLoggedFault) {
  for (const char* name : DataTableManager::kFileNames) {
    if (!kGenerated.count(name)) continue;
    SCOPED_TRACE(name);
    // A new capture for each file keeps one file's errors from being counted against the next.
    engine::LogCapture cap;
    DataTableManager m;
    ASSERT_TRUE(RefTableFile::ReadFile((kData / name).string(), m.csv));
    int rows = 0;
    MADUtils::CSVLoad(m.csv, [&](const RefTableRow&) { ++rows; }, name);
    EXPECT_GT(rows, 0);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty error list.
    EXPECT_TRUE(cap.Errors().empty()) << cap.Errors().front();
  }
  // The capture has to exist before LoadAll runs, or the load errors would be missed.
  engine::LogCapture cap;
  DataTableManager m;
  m.LoadAll(kData.string());
  for (const std::string& e : cap.Errors()) {
    // Only the hand-written language and name tables may still be missing or incomplete.
    EXPECT_TRUE(e.find("Language.csv") != std::string::npos ||
                e.find("Name.csv") != std::string::npos)
        << e;
  }
}

TEST(DataCheck, FilesUseLfOnlyAndEndRightAfterTheLastRow) {
  for (const char* name : DataTableManager::kFileNames) {
    std::string text;
    if (!RefTableFile::ReadFile((kData / name).string(), text)) {
      EXPECT_FALSE(kGenerated.count(name)) << name << " is missing";
      // Reached only when the file cannot be read; the expectation above has already failed if it
      // was a generated one.
      continue;
    }
    SCOPED_TRACE(name);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // back() below needs a non-empty string, so this check is fatal. It ends the whole test, and
    // the files after this one are then not checked.
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.back(), '\n');
    // Together with the check on the last character, this rules out blank rows: none between two
    // rows and none after the last.
    EXPECT_EQ(text.find("\n\n"), std::string::npos);
  }
}

TEST(DataCheck, HeadersNameTheColumnsInFileOrder) {
  // The loader reads by position; a header that disagrees means a shifted column.
  auto header = [](const char* name) {
    std::string text;
    RefTableFile::ReadFile((kData / name).string(), text);
    // With no newline in the file, find returns npos and substr gives the whole text, so a file
    // holding only a header still compares correctly.
    return text.substr(0, text.find('\n'));
  };
  EXPECT_EQ(header("Weapon.csv"), RefTableFile::HeaderLine<RefWeapon>());
  EXPECT_EQ(header("Skin.csv"), RefTableFile::HeaderLine<RefSkin>());
  EXPECT_EQ(header("Shield.csv"), RefTableFile::HeaderLine<RefShield>());
  EXPECT_EQ(header("Helmet.csv"), RefTableFile::HeaderLine<RefHelmet>());
  EXPECT_EQ(header("Wing.csv"), RefTableFile::HeaderLine<RefWing>());
  EXPECT_EQ(header("Craft.csv"), RefTableFile::HeaderLine<RefCraft>());
  EXPECT_EQ(header("Skill.csv"), RefTableFile::HeaderLine<RefSkill>());
  EXPECT_EQ(header("Fastquest.csv"), RefTableFile::HeaderLine<RefFastquest>());
  for (const char* s : {"Stage.csv", "Stage_M1.csv", "Stage_M2.csv", "Stage_M3.csv"})
    EXPECT_EQ(header(s), RefTableFile::HeaderLine<RefStage>()) << s;
}

TEST(DataCheck, WeaponsCoverEveryIdRarityAndKind) {
  const auto& w = Tables().refWeapon;
  for (int id = 0; id <= 100; ++id) ASSERT_TRUE(w.count(id)) << id;
  // With ids 0 to 100 all found above, a size of 101 proves there is no further id.
  EXPECT_EQ(w.size(), 101u);
  // Row 0 is the empty hand a new game fights with until its first clear: it must hurt.
  EXPECT_GT(w.at(0).ITEM_DAMAGE, 0);
  // Compares damage divided by the attack interval, not damage per hit: 100 damage at an interval
  // of 0.5 counts as 200. The empty hand must stay below weapon 1 on that scale.
  EXPECT_LT(w.at(0).ITEM_DAMAGE / w.at(0).ITEM_ATSPEED, w.at(1).ITEM_DAMAGE / w.at(1).ITEM_ATSPEED);
  // The draw rules fall back on these ids for rarities 1 to 5.
  EXPECT_EQ(w.at(1).ITEM_RARITY, 1);
  EXPECT_EQ(w.at(2).ITEM_RARITY, 2);
  EXPECT_EQ(w.at(16).ITEM_RARITY, 3);
  EXPECT_EQ(w.at(26).ITEM_RARITY, 4);
  EXPECT_EQ(w.at(50).ITEM_RARITY, 5);

  std::set<int> kinds;
  std::set<std::pair<int, int>> pairs;
  // Indexed by rarity, with slot 0 unused. The minimums start at 2^30 so that the first weapon of
  // a rarity replaces them, and the maximums start at 0.
  int minDamage[7] = {0, 1 << 30, 1 << 30, 1 << 30, 1 << 30, 1 << 30, 1 << 30};
  int maxDamage[7] = {};
  for (int id = 1; id <= 100; ++id) {
    const RefWeapon& r = w.at(id);
    SCOPED_TRACE(id);
    // These two checks are fatal because the rarity indexes the seven-element arrays below.
    ASSERT_GE(r.ITEM_RARITY, 1);
    ASSERT_LE(r.ITEM_RARITY, 6);  // 6: the advanced form of a five-star weapon
    EXPECT_GT(r.ITEM_DAMAGE, 0);
    EXPECT_GT(r.ITEM_ATSPEED, 0.1f);
    EXPECT_LE(r.ITEM_EF_TYPE, 11);
    EXPECT_EQ(r.ITEM_NAME_INT, id);
    kinds.insert(r.ITEM_W_TYPE);
    // Records which rarity and kind occur together. The loop after this one then demands every
    // kind seen anywhere at all six rarities, so adding a new kind at one rarity means adding it
    // at the other five too.
    pairs.insert({r.ITEM_RARITY, r.ITEM_W_TYPE});
    // Compare per-second damage so slow heavy kinds do not blur the rarity steps.
    const int perSecond = static_cast<int>(r.ITEM_DAMAGE / r.ITEM_ATSPEED);
    minDamage[r.ITEM_RARITY] = std::min(minDamage[r.ITEM_RARITY], perSecond);
    maxDamage[r.ITEM_RARITY] = std::max(maxDamage[r.ITEM_RARITY], perSecond);
  }
  for (int rarity = 1; rarity <= 6; ++rarity)
    for (int kind : kinds) EXPECT_TRUE(pairs.count({rarity, kind})) << rarity << "/" << kind;
  // The damage bands may not touch: the weakest weapon of a rarity must beat the strongest of the
  // rarity below. Values were cut to whole numbers, so 200.9 against 200.1 becomes 200 against 200
  // and fails. A rarity without weapons would pass here, but the pair check above reports it.
  for (int rarity = 2; rarity <= 6; ++rarity)
    EXPECT_GT(minDamage[rarity], maxDamage[rarity - 1]) << "rarity " << rarity;
}

TEST(DataCheck, CostumesHaveEveryPanelCellAndAFreeStarter) {
  const auto& t = Tables();
  for (int id = 1; id <= 15; ++id) EXPECT_TRUE(t.refSkin.count(id)) << "skin " << id;
  for (int id = 1; id <= 20; ++id) {
    EXPECT_TRUE(t.refShield.count(id)) << "shield " << id;
    EXPECT_TRUE(t.refHelmet.count(id)) << "helmet " << id;
    EXPECT_TRUE(t.refWing.count(id)) << "wing " << id;
  }
  // Id 1 is the starter in each of the four tables, so its price has to stay 0.
  EXPECT_EQ(t.Skin(1).SKIN_PRICE, 0);
  EXPECT_EQ(t.Shield(1).SHIELD_PRICE, 0);
  EXPECT_EQ(t.Helmet(1).SHIELD_PRICE, 0);
  EXPECT_EQ(t.Wing(1).WING_PRICE, 0);
  for (const auto& [id, r] : t.refShield) {
    EXPECT_GT(r.SHIELD_RARE, 0) << id;  // base of the upgrade price
    EXPECT_LT(r.SHIELD_DEF, 85) << id;
  }
  for (const auto& [id, r] : t.refWing) EXPECT_GT(r.WING_RARE, 0) << id;
}

TEST(DataCheck, EveryCraftedItemHasOneRecipeOfThreeDistinctMaterials) {
  const auto& t = Tables();
  std::set<std::pair<int, int>> made;
  for (const auto& [key, r] : t.refCraft) {
    SCOPED_TRACE(key);
    // The key packs two numbers, the tab in the hundreds and the slot in the rest: 203 is tab 2,
    // slot 3, a helmet recipe. Slots start at 1, so 200 is refused.
    const int tab = key / 100;
    const int slot = key % 100;
    ASSERT_GE(tab, 0);
    ASSERT_LE(tab, 3);
    EXPECT_GE(slot, 1);
    // All three pairs are compared, since materials 5, 7, 5 differ from neighbour to neighbour and
    // still repeat one.
    EXPECT_TRUE(r.C_M1 != r.C_M2 && r.C_M2 != r.C_M3 && r.C_M1 != r.C_M3);
    for (int m : {r.C_M1, r.C_M2, r.C_M3}) {
      EXPECT_GE(m, 1);
      EXPECT_LT(m, 100);
    }
    for (int n : {r.C_M1_N, r.C_M2_N, r.C_M3_N}) EXPECT_GT(n, 0);
    // insert reports false when this tab and item are already present. The same item number under
    // another tab is a different item and is allowed.
    EXPECT_TRUE(made.insert({tab, r.C_GETITEMNUM}).second) << "two recipes for one item";
    int buyType = -1;
    // Each case asserts that the item exists before reading its buy type, so a recipe pointing at
    // a missing row fails here rather than in the lookup.
    switch (tab) {
      case 0: ASSERT_TRUE(t.refSkin.count(r.C_GETITEMNUM)); buyType = t.Skin(r.C_GETITEMNUM).SKIN_BUYTYPE; break;
      case 1: ASSERT_TRUE(t.refShield.count(r.C_GETITEMNUM)); buyType = t.Shield(r.C_GETITEMNUM).SHIELD_BUYTYPE; break;
      case 2: ASSERT_TRUE(t.refHelmet.count(r.C_GETITEMNUM)); buyType = t.Helmet(r.C_GETITEMNUM).SHIELD_BUYTYPE; break;
      case 3: ASSERT_TRUE(t.refWing.count(r.C_GETITEMNUM)); buyType = t.Wing(r.C_GETITEMNUM).WING_BUYTYPE; break;
    }
    EXPECT_GT(buyType, 0) << "a recipe for an item that is sold";
  }
  EXPECT_TRUE(t.refCraft.count(1)) << "the craft screen opens on skin recipe 1";
  // Every item that is not sold can be crafted.
  auto crafted = [&](int tab, int id) { return made.count({tab, id}) == 1; };
  for (const auto& [id, r] : t.refSkin) {
    // Skins need a recipe for any buy type but 0, while the three tables below ask for one only
    // above 0. A negative skin type cannot pass at all, because the recipe it needs would fail the
    // buyType check above.
    if (r.SKIN_BUYTYPE != 0) {
      EXPECT_TRUE(crafted(0, id)) << "skin " << id;
    }
  }
  for (const auto& [id, r] : t.refShield) {
    if (r.SHIELD_BUYTYPE > 0) {
      EXPECT_TRUE(crafted(1, id)) << "shield " << id;
    }
  }
  for (const auto& [id, r] : t.refHelmet) {
    if (r.SHIELD_BUYTYPE > 0) {
      EXPECT_TRUE(crafted(2, id)) << "helmet " << id;
    }
  }
  for (const auto& [id, r] : t.refWing) {
    if (r.WING_BUYTYPE > 0) {
      EXPECT_TRUE(crafted(3, id)) << "wing " << id;
    }
  }
}

TEST(DataCheck, SkillsCoverTheNumbersRecordsStartWith) {
  const auto& s = Tables().refSkill;
  for (int n = 0; n <= 4; ++n) {
    // Fatal, because at() on the next line would throw for a missing skill.
    ASSERT_TRUE(s.count(n)) << n;
    EXPECT_EQ(s.at(n).SKILL_PRICE_BUY, 0) << n;
  }
  for (const auto& [n, r] : s) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(r.SKILL_TYPE == 0 || r.SKILL_TYPE == 1);
    EXPECT_GT(r.SKILL_COLDTIME, 0.0f);
    EXPECT_GE(r.SKILL_F_COLDTIME, 0.0f);
    EXPECT_GT(r.SKILL_VALUE, 0);
    EXPECT_GT(r.SKILL_PRICE_UPGRADE, 0);
  }
}

TEST(DataCheck, NinetyNineChainedQuestsOfKindsTheTrackerMeasures) {
  const auto& q = Tables().refFastquest;
  // The exact size together with the lookups for steps 1 to 99 means the chain has no hole and no
  // extra step.
  EXPECT_EQ(q.size(), 99u);
  for (int step = 1; step <= 99; ++step) {
    ASSERT_TRUE(q.count(step)) << step;
    const RefFastquest& r = q.at(step);
    SCOPED_TRACE(step);
    // Types 1 to 4 and 6 accept any second type, type 5 accepts 0 or 1, and type 7 only 0. So 5/1
    // passes and 7/1 fails.
    const bool known = (r.Q_QUEST_TYPE_1 >= 1 && r.Q_QUEST_TYPE_1 <= 4) ||
                       (r.Q_QUEST_TYPE_1 == 5 && (r.Q_QUEST_TYPE_2 == 0 || r.Q_QUEST_TYPE_2 == 1)) ||
                       r.Q_QUEST_TYPE_1 == 6 || (r.Q_QUEST_TYPE_1 == 7 && r.Q_QUEST_TYPE_2 == 0);
    EXPECT_TRUE(known) << r.Q_QUEST_TYPE_1 << "/" << r.Q_QUEST_TYPE_2;
    EXPECT_GT(r.Q_QUEST_VALUE, 0);
    // The ceilings of 150 and 50 are the same numbers as the stage counts required in the stage
    // test below, so they should change together.
    if (r.Q_QUEST_TYPE_1 == 5) { EXPECT_LE(r.Q_QUEST_VALUE, r.Q_QUEST_TYPE_2 == 0 ? 150 : 50); }
    if (r.Q_QUEST_TYPE_1 == 6) { EXPECT_LE(r.Q_QUEST_VALUE, 50); }
    EXPECT_EQ(r.Q_REWARD_TYPE_1, 2);  // the claim pays gems only
    EXPECT_GT(r.Q_REWARD_VALUE, 0);
  }
}

// Serves all four stage tables, provided a Row can bind to const RefStage&. A failed ASSERT
// returns from this helper only, so the caller still goes on to the next table.
template <class Row>
void CheckStages(const std::map<int, Row>& table, int count, const char* what) {
  EXPECT_EQ(table.size(), static_cast<std::size_t>(count)) << what;
  int lastLevel = 0;
  for (int s = 1; s <= count; ++s) {
    SCOPED_TRACE(std::string(what) + " " + std::to_string(s));
    auto it = table.find(s);
    ASSERT_NE(it, table.end());
    const RefStage& r = it->second;
    // lastLevel starts at 0 and the comparison is strict, so stage 1 needs at least level 1 and
    // two stages can never share a level.
    EXPECT_GT(r.STAGE_LV, lastLevel) << "levels rise";
    lastLevel = r.STAGE_LV;
    ASSERT_GE(r.STAGE_WAVE, 1);
    ASSERT_LE(r.STAGE_WAVE, 5);
    // Turns the separately named columns into a grid that loops can walk: row w is wave w + 1,
    // columns 0 to 6 are the normal slots and column 7 is the boss. So waves[1][7] points at
    // STAGE_W2_BOSS.
    const int* waves[5][8] = {
        {&r.STAGE_W1_M1, &r.STAGE_W1_M2, &r.STAGE_W1_M3, &r.STAGE_W1_M4, &r.STAGE_W1_M5, &r.STAGE_W1_M6, &r.STAGE_W1_M7, &r.STAGE_W1_BOSS},
        {&r.STAGE_W2_M1, &r.STAGE_W2_M2, &r.STAGE_W2_M3, &r.STAGE_W2_M4, &r.STAGE_W2_M5, &r.STAGE_W2_M6, &r.STAGE_W2_M7, &r.STAGE_W2_BOSS},
        {&r.STAGE_W3_M1, &r.STAGE_W3_M2, &r.STAGE_W3_M3, &r.STAGE_W3_M4, &r.STAGE_W3_M5, &r.STAGE_W3_M6, &r.STAGE_W3_M7, &r.STAGE_W3_BOSS},
        {&r.STAGE_W4_M1, &r.STAGE_W4_M2, &r.STAGE_W4_M3, &r.STAGE_W4_M4, &r.STAGE_W4_M5, &r.STAGE_W4_M6, &r.STAGE_W4_M7, &r.STAGE_W4_BOSS},
        {&r.STAGE_W5_M1, &r.STAGE_W5_M2, &r.STAGE_W5_M3, &r.STAGE_W5_M4, &r.STAGE_W5_M5, &r.STAGE_W5_M6, &r.STAGE_W5_M7, &r.STAGE_W5_BOSS}};
    for (int w = 0; w < 5; ++w) {
      int filled = 0;
      bool gap = false;
      for (int slot = 0; slot < 7; ++slot) {
        const int kind = *waves[w][slot];
        EXPECT_GE(kind, 0);
        EXPECT_LE(kind, 8) << "normal enemy kinds are 1..8";
        // Enemies must fill the slots from the left. Kinds 3, 0, 2 followed by zeros report a gap
        // before slot 3, while 3, 2 followed by zeros is fine.
        if (kind > 0) {
          if (gap) ADD_FAILURE() << "wave " << w + 1 << " has a gap before slot " << slot + 1;
          ++filled;
        } else {
          gap = true;
        }
      }
      const int boss = *waves[w][7];
      EXPECT_GE(boss, 0);
      EXPECT_LE(boss, 7) << "boss kinds are 1..7";
      // With STAGE_WAVE at 3, waves 1 to 3 each need an enemy, and a boss alone is enough. Waves 4
      // and 5 must be zero throughout, boss included.
      if (w < r.STAGE_WAVE) {
        EXPECT_GT(filled + (boss > 0 ? 1 : 0), 0) << "wave " << w + 1 << " has no enemy";
      } else {
        EXPECT_EQ(filled + boss, 0) << "wave " << w + 1 << " is past the last wave";
      }
    }
    // The same range of 1 to 99 that the recipe check demands of its materials.
    EXPECT_GT(r.STAGE_GET_MATERIAL_INDEX, 0);
    EXPECT_LT(r.STAGE_GET_MATERIAL_INDEX, 100);
    EXPECT_GT(r.STAGE_GET_MATERIAL_NUMB, 0);
  }
}

TEST(DataCheck, StagesHaveOneToFiveWavesOfEnemiesWithTemplates) {
  const auto& t = Tables();
  CheckStages(t.refStage, 150, "normal");
  CheckStages(t.refStage_M1, 50, "boss raid");
  CheckStages(t.refStage_M2, 50, "golem");
  CheckStages(t.refStage_M3, 50, "death knight");
}

// Fails until Name.csv holds every name the tables point at.
TEST(DataCheck, EveryNameIdOfTheTablesHasATextInAllTenLanguages) {
  const auto& t = Tables();
  // A set, because several rows may share one name id and each id should be reported once.
  std::set<int> ids;
  for (const auto& [id, r] : t.refWeapon) ids.insert(r.ITEM_NAME_INT);
  for (const auto& [id, r] : t.refSkin) ids.insert(r.NAME_INT);
  for (const auto& [id, r] : t.refShield) ids.insert(r.NAME_INT);
  for (const auto& [id, r] : t.refHelmet) ids.insert(r.NAME_INT);
  for (const auto& [id, r] : t.refWing) ids.insert(r.NAME_INT);
  for (const auto& [id, r] : t.refSkill) ids.insert(r.NAME_INT);
  for (const auto& [id, r] : t.refCraft) ids.insert(r.NAME_INT);
  ASSERT_FALSE(t.refName.empty()) << "data/Name.csv is missing or empty";
  for (int id : ids) {
    auto it = t.refName.find(id);
    // The row itself is required even for id 0; only its texts are excused below. Going on after a
    // failure lets one run list every missing id.
    if (it == t.refName.end()) {
      ADD_FAILURE() << "name id " << id << " has no row in Name.csv";
      continue;
    }
    if (id == 0) continue;  // the empty weapon slot shows no name
    const RefName& n = it->second;
    for (const std::string* text : {&n.EN, &n.KO, &n.JP, &n.CN, &n.CN2, &n.FR, &n.SP, &n.GE,
                                    &n.PO, &n.RU})
      EXPECT_FALSE(text->empty()) << "name id " << id << " lacks a language";
  }
}

}  // namespace
