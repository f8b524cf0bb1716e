// The shop's and the draw screen's rewarded videos on the real game: each code pays its
// owner once, after the video has played, with the watched video counted.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ServicesSession.h"
#include "core/DB_Dungeon_Manager.h"
#include "core/IAds.h"
#include "economy/Shop_Items.h"
#include "economy/Shop_Script.h"
#include "economy/Weapon_Draw.h"
#include "rules/DataBaseScript.h"

namespace scenario {
namespace {

// Runs rewarded videos from the button's handler to the stored record, one table row per video
// code. Each row boots the session afresh, loads the shop scene and calls the handler, then reads
// the amount while the video plays, after it has ended, two seconds later and after a reload. The
// amount functions read the live record through Record(), so the same function serves on both
// sides of the reload.
class ShopVideosTest : public ServicesSession {};

// Counts occupied bag slots, not different weapons: two slots holding the same weapon count as 2,
// so ten draws raise it by 10.
int Weapons(const GameData& d) {
  int n = 0;
  for (int w : d.WeaponHave) n += w > 0;
  return n;
}

TEST_F(ShopVideosTest, EveryShopVideoCodePaysItsOwnerOnce) {
  struct Row {
    int code;
    std::function<void()> ask;          // the button's handler
    std::function<long long()> amount;  // what the grant changes
    long long paid;                     // by how much, once
  };
  const Row rows[] = {
      {RewardedAdType::Gem, [] { Shop_Script::instance->ViewViedeo_gem(); }, [] { return Record().gem; },
       0 /* set below */},
      {RewardedAdType::FreeDraw10, [] { Weapon_Draw::instance->tofree_wp_10_video(); },
       [] { return Weapons(Record()); }, 10},
      {RewardedAdType::Ticket, [] { Weapon_Draw::instance->ViewViedeo_ticket(); },
       [] { return DB_Dungeon_Manager::instance()->Get_Now_Ticket(Record(), 1); }, 1},
      {RewardedAdType::FreeKey, [] { Shop_Script::instance->ViewViedeo_free_key(); },
       [] { return Record().Gold_Key; }, 1},
      {RewardedAdType::Potion, [] { Shop_Items::instance->toads_potion(); }, [] { return Record().PotionHave; }, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("code " + std::to_string(r.code));
    // The video lasts 1000 ms, so the 0.5 s wait ends halfway through it and the further 1 s wait
    // ends after it.
    Boot(R"({"ads_video_ms": 1000})");
    ReachLobby();
    Record().PotionHave = 0;
    DataManager::Instance()->SaveData();
    ASSERT_EQ(Run("load 4_Shop\nwait 0.3\n"), 0);
    ASSERT_TRUE(Shop_Script::instance && Weapon_Draw::instance && Shop_Items::instance);
    // Rows with 0 take their amount from the loaded shop and the record, which exist only after
    // the boot. The potions were set to 0, so a fill to the cap pays the whole cap.
    long long paid = r.paid;
    if (r.code == RewardedAdType::Gem) paid = Shop_Script::instance->Get_Video_Gem;
    if (r.code == RewardedAdType::Potion) paid = DataBaseScript::InstanceOrDefault().Get_Total_Potion_Max_End(Record());
    ASSERT_GT(paid, 0);
    const long long before = r.amount();
    const int videos = Record().TOTAL_VIDEO_VIEW;
    r.ask();
    ASSERT_EQ(Run("wait 0.5\n"), 0);
    EXPECT_EQ(r.amount(), before) << "paid while the video plays";
    ASSERT_EQ(Run("wait 1\n"), 0);
    EXPECT_EQ(r.amount(), before + paid);
    EXPECT_EQ(Record().TOTAL_VIDEO_VIEW, videos + 1);
    ASSERT_EQ(Run("wait 2\n"), 0);
    EXPECT_EQ(r.amount(), before + paid) << "paid twice";
    DataManager::Instance()->LoadData();
    EXPECT_EQ(r.amount(), before + paid) << "the grant is stored";
    EXPECT_EQ(Record().TOTAL_VIDEO_VIEW, videos + 1);
  }
}

}  // namespace
}  // namespace scenario
