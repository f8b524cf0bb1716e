// Whole battles played headless by auto-play on the real game: a clear of stage 1 commits
// exactly the run's tally, a lost battle keeps the record, and one seed plays one battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScenarioSession.h"
#include "battle/Custume_Set_Player.h"
#include "battle/GameScript.h"
#include "battle/InGame_MapManager.h"
#include "battle/Set_Custume.h"
#include "battle/Skin_Set_Player.h"
#include "battle/Status.h"
#include "battle/WeaponSet.h"
#include "core/ResourseManager.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "core/DataManager.h"
#include "core/GameDataJson.h"
#include "core/SceneNames.h"
#include "economy/SetGradeStar.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"

namespace scenario {
namespace {

// Runs battles on a booted session and checks them from outside, through the live GameScript, the
// stored record and the event lines. EnterBattle sets the seed and the prefs and loads the battle,
// then PlayToEnd steps frames until the run reports its end. The stored-record tests take a
// snapshot before the fight and call LoadData after it, so they compare what was saved and not
// what memory holds. The replay tests delete the data folder and boot a second session, then
// compare event lines or frame hashes with the first.
class BattleRunTest : public SessionTest {
 protected:
  // From a new game in the lobby into a battle with auto-play on.
  void EnterBattle(int mode, int stage, int difficulty, std::string_view scene, int seed = 11) {
    // Fatal gtest assertions need a function returning void, and they leave only this helper; the
    // calling test carries on after it.
    ASSERT_TRUE(session->RunUntilScene(scene_names::kLobby, 30.0));
    // The script lines run in order, so the seed and the prefs are in place before the load that
    // leads to the battle.
    ASSERT_EQ(Run("seed " + std::to_string(seed) + "\npref AUTOPLAY 1\npref MODE " + std::to_string(mode) + "\npref STAGE " +
                  std::to_string(stage) + "\npref DIFFICULT " + std::to_string(difficulty) +
                  "\nload 8_Loading_togame\n"),
              0);
    ASSERT_TRUE(session->RunUntilScene(scene, 10.0));
    session->Step();
    ASSERT_NE(GameScript::instance.get(), nullptr);
  }

  // Frames until the run has ended (cleared and committed, or lost), at most maxSeconds.
  bool PlayToEnd(double maxSeconds) {
    // The deadline counts session time, not wall time, so a slow machine gets the same number of
    // frames. Session time stands still while the session is paused, so this needs a running one.
    const double until = session->Time() + maxSeconds;
    while (session->Time() < until) {
      session->Step();
      // Fetched again after each step, because a step can change the scene and take the run with
      // it.
      GameScript* run = GameScript::instance.get();
      if (!run) {
        // ADD_FAILURE records the failure without returning, which a function with a bool result
        // needs; a fatal assertion would not compile here.
        ADD_FAILURE() << "the run went away at " << session->Time() << " s in "
                      << engine::SceneManager::ActiveSceneName();
        return false;
      }
      // The flag is set for a win and for a loss alike, so callers look at GameState next to tell
      // which it was.
      if (run->gameend) return true;
    }
    // Running out of time records no failure here; the caller's ASSERT_TRUE on the result does
    // that.
    return false;
  }

  // The fighters' positions and health, folded into one number; fighters counts them.
  static std::uint64_t FighterHash(std::size_t* fighters = nullptr) {
    std::uint64_t h = 1469598103934665603ull;
    // Xor, then multiply, byte by byte as in FNV-1a, so the result depends on order: the same
    // fighters listed in another order give another number.
    auto mix = [&h](const void* p, std::size_t n) {
      const auto* b = static_cast<const unsigned char*>(p);
      for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    for (Status* s : engine::FindObjectsOfType<Status>()) {
      // Raw bytes of single fields go in, so a difference in the last bit of a float shows, while
      // padding and unrelated members stay out.
      const engine::Vector3 p = s->transform().position();
      mix(&p.x, sizeof p.x);
      mix(&p.y, sizeof p.y);
      mix(&p.z, sizeof p.z);
      mix(&s->health, sizeof s->health);
      // Adds to the caller's count and does not clear it, so the caller starts it at zero.
      if (fighters) ++*fighters;
    }
    return h;
  }
};

TEST_F(BattleRunTest, AutoPlayClearsStageOneAndTheRecordMatchesTheTally) {
  EnterBattle(0, 1, 0, scene_names::kBattleNormal[0]);
  // A copy, not a reference: LoadData later refills this same record, and a reference would
  // compare it with itself.
  const GameData before = DataManager::Instance()->gameData;
  // The slot is worked out from the record as it was before the battle; afterwards the new weapon
  // occupies it and the answer could differ.
  const int slot = DataBaseScript::InstanceOrDefault().CheckArray_Weapon(before);
  ASSERT_GE(slot, 0);
  ASSERT_TRUE(PlayToEnd(600.0)) << "no end in ten minutes of game time";
  GameScript* run = GameScript::instance.get();
  ASSERT_NE(run, nullptr);
  ASSERT_EQ(run->GameState, game_state::kClear) << "auto-play lost stage 1";
  ASSERT_TRUE(run->clearCommitted);

  // What the store holds now.
  DataManager::Instance()->LoadData();
  const GameData& d = DataManager::Instance()->gameData;
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  EXPECT_EQ(d.Maxstageclear, 1);
  EXPECT_EQ(d.gold, before.gold + run->GetGold);
  // Experience is not added raw: the rules first convert the run's amount, using the record from
  // before the battle.
  EXPECT_EQ(d.playerExp, before.playerExp + rules.Get_Exp_by_PlayerLv(before, run->GetExp));
  for (int i = 0; i < 100; ++i) EXPECT_EQ(d.material[i], before.material[i] + run->GETITEM_[i]) << "material " << i;
  EXPECT_EQ(d.Normal_Book, before.Normal_Book + run->GETITEM_2[0]);
  EXPECT_EQ(d.Rare_Book, before.Rare_Book + run->GETITEM_2[1]);
  // Fatal, because the weapon id is used below as an index into Book_Weapon and for the table
  // lookup.
  ASSERT_GE(run->GETITEM_WEAPON, 1);
  EXPECT_EQ(d.WeaponHave[slot], run->GETITEM_WEAPON);
  EXPECT_TRUE(d.Book_Weapon[run->GETITEM_WEAPON]);
  EXPECT_GT(run->KILL_MON_NORMAL + run->KILL_MON_BOSS, 0);
  EXPECT_EQ(d.Quest_Daily_Value[1], before.Quest_Daily_Value[1] + run->KILL_MON_NORMAL);
  EXPECT_EQ(d.Quest_Daily_Value[2], before.Quest_Daily_Value[2] + run->KILL_MON_BOSS);
  EXPECT_EQ(d.Quest_Daily_Value[3], before.Quest_Daily_Value[3] + 1);
  // Potions are compared as a stock, not a gain: the record ends up with the run's own count.
  EXPECT_EQ(d.PotionHave, run->Potion_Have);

  // The result's weapon cell shows the weapon's grade in its star row.
  engine::GameObject* stars = run->Star_Ob_Get_Wp.get();
  ASSERT_NE(stars, nullptr);
  SetGradeStar* row = stars->GetComponent<SetGradeStar>();
  ASSERT_NE(row, nullptr);
  const int rarity = DataBaseScript::Tables().Weapon(run->GETITEM_WEAPON).ITEM_RARITY;
  int full = 0;
  // Each comparison adds 0 or 1, and an unset star counts as not full.
  for (const auto& star : row->Sprite_Star) full += star && star->spriteName == SetGradeStar::kStarFull;
  // The row shows between one and five full stars: a rarity of 0 would expect 1, a rarity of 7
  // would expect 5.
  EXPECT_EQ(full, std::clamp(rarity, 1, 5));
}

TEST_F(BattleRunTest, AStrongFighterKeepsTheMaterialsItsKillsDropped) {
  EnterBattle(0, 15, 0, scene_names::kBattleNormal[1]);
  GameScript* run = GameScript::instance.get();
  Status* player = run->Player_Status.get();
  ASSERT_NE(player, nullptr);
  // Applied to the fighter already standing in the battle, so it has to follow EnterBattle.
  player->PlayerData_Setting(200000, 100000, 50000000, 0.0f, 0.0f);
  const GameData before = DataManager::Instance()->gameData;
  ASSERT_TRUE(PlayToEnd(900.0));
  run = GameScript::instance.get();
  ASSERT_EQ(run->GameState, game_state::kClear);
  const std::vector<std::string> lines = session->GameEventLines();
  // rfind with position 0 is a prefix test. One such line must stand for one piece of material:
  // with a fixed number of 3 and five pickup lines, the tally's slots have to add up to 8.
  const auto picked = std::count_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.rfind("pickup material ", 0) == 0; });
  EXPECT_GT(picked, 0) << "thrown materials reach the fighter";
  // Beyond the clear's fixed material, the tally holds what was picked up.
  InGame_MapManager* map = InGame_MapManager::instance.get();
  ASSERT_NE(map, nullptr);
  int dropped = 0;
  for (int i = 0; i < 100; ++i) dropped += run->GETITEM_[i];
  EXPECT_EQ(dropped, map->Get_Always_Material_Numb + picked);
  DataManager::Instance()->LoadData();
  const GameData& d = DataManager::Instance()->gameData;
  for (int i = 0; i < 100; ++i) EXPECT_EQ(d.material[i], before.material[i] + run->GETITEM_[i]) << "material " << i;
}

TEST_F(BattleRunTest, AfterPauseAndResumeTheHudButtonsShowAsBefore) {
  EnterBattle(0, 1, 0, scene_names::kBattleNormal[0]);
  session->Run(1.0);
  GameScript* run = GameScript::instance.get();
  // Colours are kept by value, sprites by pointer; the pointers hold because no scene is loaded
  // between here and the comparison.
  std::vector<std::pair<engine::UISprite*, engine::Color>> faces;
  for (engine::UIButton* b : run->UI_GAME->GetComponentsInChildren<engine::UIButton>()) {
    if (auto* s = b->gameObject()->GetComponent<engine::UISprite>()) faces.emplace_back(s, s->color);
  }
  // Keeps the comparison loop below from passing on an empty list.
  ASSERT_GE(faces.size(), 2u);
  engine::GameObject* pause = engine::Find("BTN_PAUSE");
  engine::Transform* resumeAt = run->UI_PAUSE->transform().Find("BTN_RESUME");
  engine::GameObject* resume = resumeAt ? resumeAt->gameObject() : nullptr;
  ASSERT_TRUE(pause && resume);
  // The path is quoted because object names such as "UI Root" contain a space.
  ASSERT_EQ(Run("click \"" + engine::UI::PathOf(pause) + "\"\n"), 0) << LastFailure();
  ASSERT_EQ(run->GameState, game_state::kPaused);
  ASSERT_EQ(Run("click \"" + engine::UI::PathOf(resume) + "\"\nwait 0.5\n"), 0) << LastFailure();
  ASSERT_EQ(run->GameState, game_state::kPlaying);
  for (const auto& [sprite, colour] : faces) {
    SCOPED_TRACE(sprite->gameObject()->name());
    EXPECT_EQ(sprite->color, colour);
  }
  // The loop only proves that nothing changed; a button that was dark before the pause too would
  // pass it, so white is checked outright.
  EXPECT_EQ(pause->GetComponent<engine::UISprite>()->color, engine::Color::white) << "lit, not dark";
  EXPECT_EQ(engine::Find("BTN_ATTACK")->GetComponent<engine::UISprite>()->color, engine::Color::white);
}

TEST_F(BattleRunTest, TheFighterWearsTheRecordsLookFromTheFirstFrame) {
  ASSERT_TRUE(session->RunUntilScene(scene_names::kLobby, 30.0));
  int weapon = 0;
  // Takes the first weapon of kind 2, whichever id that is; the animation set checked below is
  // therefore number 2.
  for (const auto& [id, w] : DataBaseScript::Tables().refWeapon) {
    if (w.ITME_TYPE == 2) {
      weapon = id;
      break;
    }
  }
  ASSERT_GT(weapon, 0);
  // A reference this time, so the edits reach the live record that SaveData then stores.
  GameData& d = DataManager::Instance()->gameData;
  d.Equiped_Character = 3;
  d.Equiped_Shield = 2;
  d.Equiped_Helmet = 1;
  d.Equiped_Wing = 3;
  d.WeaponHave[0] = weapon;
  DataManager::Instance()->SaveData();
  EnterBattle(0, 1, 0, scene_names::kBattleNormal[0]);

  const ResourseManager* res = ResourseManager::instance.get();
  ASSERT_NE(res, nullptr);
  Skin_Set_Player* skin = engine::FindObjectOfType<Skin_Set_Player>();
  ASSERT_NE(skin, nullptr);
  engine::MeshPart* body = skin->PlayerObRender[0]->Part("Body");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->material.color, res->PlayerSkin[3]) << "skin 3, not skin 0";
  // Were the two colours equal, the check above would pass with the wrong skin on.
  EXPECT_NE(res->PlayerSkin[3], res->PlayerSkin[0]);
  WeaponSet* set = engine::FindObjectOfType<WeaponSet>();
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->PlayerAnimator->controller(), res->PlayerAnimator_[2]) << "the weapon kind's animation set";
  EXPECT_TRUE(set->WeaponOb[static_cast<std::size_t>(weapon)]->activeSelf());
  Custume_Set_Player* costumes = engine::FindObjectOfType<Custume_Set_Player>();
  ASSERT_NE(costumes, nullptr);
  // In the order of the costume slots: shield, helmet, wing. The three numbers differ, so slots
  // mixed up with one another would fail.
  const int worn[3] = {2, 1, 3};
  for (int slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    Set_Custume* holder = costumes->Ob_SkinOb[slot]->GetComponent<Set_Custume>();
    ASSERT_NE(holder, nullptr);
    // Checks the inactive costumes as well, so a default one left on beside the worn one is
    // caught.
    for (int i = 0; i < static_cast<int>(holder->Ob_Custume.size()); ++i)
      EXPECT_EQ(holder->Ob_Custume[i]->activeSelf(), i == worn[slot]) << "costume " << i;
  }
}

TEST_F(BattleRunTest, ALostBattleLeavesTheRecordAsItWas) {
  EnterBattle(0, 150, 0, scene_names::kBattleNormal[14]);
  // The stored record as the battle finds it: the lobby may hold changes it never stored, and
  // its daily checks store theirs on their own time.
  DataManager::Instance()->LoadData();
  const std::string before = GameDataToJson(DataManager::Instance()->gameData);
  ASSERT_TRUE(PlayToEnd(600.0));
  GameScript* run = GameScript::instance.get();
  ASSERT_NE(run, nullptr);
  ASSERT_EQ(run->GameState, game_state::kOver) << "a new player should not clear stage 150";
  // Plays on past the defeat so that a commit arriving late would still be seen.
  session->Run(5.0);
  // The run tells of the death and the defeat, and of no commit.
  const std::vector<std::string> lines = session->GameEventLines();
  const auto has = [&](std::string_view t) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(t, 0) == 0; });
  };
  EXPECT_TRUE(has("player dies"));
  EXPECT_TRUE(has("defeat stage 150"));
  EXPECT_FALSE(has("commit "));
  DataManager::Instance()->LoadData();
  GameData was, now;
  ASSERT_TRUE(GameDataFromJson(before, was).ok);
  // Copied so that zeroing the clocks below leaves the live record alone.
  now = DataManager::Instance()->gameData;
  // Only the clocks move: play time and the countdown slots.
  for (GameData* g : {&was, &now}) {
    // Only the values are zeroed; the length stays, so a list that grew or shrank still fails.
    g->Stream_Time.assign(g->Stream_Time.size(), 0.0f);
    g->Ticket_Time.assign(g->Ticket_Time.size(), 0.0f);
    g->Infor_Play_Time = 0;
    g->Delay_Stream_7Day = 0;
    g->Delay_Stream_Mine = 0;
    g->Delay_Stream_Cloud = 0;
    g->RaidTime = 0;
    g->DefTime = 0;
    g->Saved_7_Day_Time_long = 0;
    g->Saved_Time_Offline = 0;
    g->Saved_Time_Clock_Check = 0;
  }
  const nlohmann::json a = nlohmann::json::parse(GameDataToJson(was));
  const nlohmann::json b = nlohmann::json::parse(GameDataToJson(now));
  // Going field by field names the one that moved. A field absent from the later record reads as
  // null and so differs from a stored value.
  for (auto it = a.begin(); it != a.end(); ++it)
    EXPECT_EQ(it.value(), b.value(it.key(), nlohmann::json())) << "field " << it.key() << " moved";
}

// The lines a headless stage 1 prints about its battle, with their game times.
std::vector<std::string> GameLines(const korv::GameSession& session) {
  std::vector<std::string> out;
  for (const korv::RunEvent& e : session.Events())
    if (e.kind == korv::RunEvent::Kind::Game) out.push_back(korv::FormatEvent(e));
  return out;
}

// Finds the first line at or after from that contains the text, anywhere in it, since a time comes
// before the message. Feeding one result in as the next from proves order.
std::size_t IndexOf(const std::vector<std::string>& lines, std::string_view text, std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) return i;
  return std::string::npos;
}

TEST_F(BattleRunTest, HeadlessStageOneTellsItsBattleTheSameWayForTheSameSeed) {
  // Kept as one string so the second session replays exactly the same commands.
  const std::string script =
      "seed 11\npref AUTOPLAY 1\npref MODE 0\npref STAGE 1\npref DIFFICULT 0\nload 8_Loading_togame\nwait 120\n";
  ASSERT_TRUE(session->RunUntilScene(scene_names::kLobby, 30.0));
  ASSERT_EQ(Run(script), 0);
  const std::vector<std::string> first = GameLines(*session);
  GameScript* run = GameScript::instance.get();
  ASSERT_NE(run, nullptr);
  ASSERT_TRUE(run->clearCommitted) << "stage 1 was not cleared in 120 s";

  // Every wave in order, a pickup, then the clear, the commit and the result's buttons.
  const int waves = DataBaseScript::InstanceOrDefault().Get_Map_Csv_Max_Wave(0, 1);
  ASSERT_GE(waves, 1);
  std::size_t at = 0;
  for (int w = 1; w <= waves; ++w) {
    // The search resumes at the previous wave's line, so wave 2 announced before wave 1 would not
    // be found.
    at = IndexOf(first, "game stage 1 wave " + std::to_string(w) + " of " + std::to_string(waves) + " starts: ", at);
    ASSERT_NE(at, std::string::npos) << "no start line of wave " << w;
  }
  EXPECT_NE(IndexOf(first, "game pickup "), std::string::npos) << "the weapon chest opens at every clear";
  const std::size_t clear = IndexOf(first, "game clear stage 1", at);
  ASSERT_NE(clear, std::string::npos);
  const std::size_t commit = IndexOf(first, "game commit gold ", clear);
  ASSERT_NE(commit, std::string::npos);
  // The trailing space ends the number: 12 must not match a line that says 120.
  EXPECT_NE(first[commit].find("gold " + std::to_string(run->GetGold) + " "), std::string::npos) << first[commit];
  EXPECT_NE(first[commit].find("weapon " + std::to_string(run->GETITEM_WEAPON) + " in slot"), std::string::npos)
      << first[commit];
  const std::size_t buttons = IndexOf(first, "game result buttons: ", commit);
  ASSERT_NE(buttons, std::string::npos);
  EXPECT_NE(first[buttons].find("UI Root/UI_CLEAR/BTN_LOBBY"), std::string::npos) << first[buttons];
  EXPECT_EQ(IndexOf(first, "game defeat"), std::string::npos);
  EXPECT_EQ(IndexOf(first, "game player dies"), std::string::npos);

  // A second session on a fresh folder, the same seed and clock: the same lines at the same times.
  session.reset();
  // The old session is destroyed first, so it can write nothing into the folder afterwards, and
  // the next boot finds no earlier record.
  std::filesystem::remove_all(dir);
  session = std::make_unique<korv::GameSession>(dir.string());
  session->Boot();
  ASSERT_TRUE(session->RunUntilScene(scene_names::kLobby, 30.0));
  ASSERT_EQ(Run(script), 0);
  EXPECT_EQ(GameLines(*session), first);
}

TEST_F(BattleRunTest, SameSeedSameBattle) {
  // Forty seconds of stage 3 on a fresh folder and the given seed, hashed frame by frame.
  auto play = [this](int seed, std::size_t& mostFighters) {
    std::vector<std::uint64_t> frames;
    session.reset();
    std::filesystem::remove_all(dir);
    session = std::make_unique<korv::GameSession>(dir.string());
    session->Boot();
    EnterBattle(0, 3, 0, scene_names::kBattleNormal[0], seed);
    // Sixty steps make one second of game time, so this is 2400 frames.
    for (int i = 0; i < 60 * 40; ++i) {
      session->Step();
      std::size_t fighters = 0;
      frames.push_back(FighterHash(&fighters));
      // Keeps the largest crowd seen in a single frame, carried across the calls to play.
      mostFighters = std::max(mostFighters, fighters);
    }
    return frames;
  };
  std::size_t most = 0;
  const std::vector<std::uint64_t> first = play(11, most);
  // The hash must see a fight, not an empty arena: the player and a wave at once.
  ASSERT_GE(most, 3u);
  const std::vector<std::uint64_t> second = play(11, most);
  ASSERT_EQ(first.size(), second.size());
  // Stops at the first differing frame, which tells when the two battles parted.
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
  // Another seed plays another battle, so the hash does tell battles apart.
  const std::vector<std::uint64_t> other = play(12, most);
  // Whole sequences are compared, so a single differing frame is enough.
  EXPECT_NE(first, other);
}

}  // namespace
}  // namespace scenario
