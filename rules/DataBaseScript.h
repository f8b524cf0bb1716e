/*
 * Declares the rules object that screens ask for numbers, texts and colours, and the source
 * through which it finds the player's record. A plain query fetches the current record through
 * Record() and hands it to the overload that does the work, while table values come through
 * Tables(). The lobby screens start from InstanceOrDefault(), so they get an object to ask even
 * when none is awake. The adjustable limits sit in a base struct and are therefore ordinary
 * members of the rules object. Some queries draw random numbers, so const here does not promise
 * the same answer twice.
 */
#pragma once
// DataBaseScript: the rules object. Turns the save record and the data tables into every
// number the game shows and fights with: stats, draws and drops, stages, experience,
// prices, caps, quests and the shared display texts.
//
// Every query that reads the record comes in two forms: the plain one reads the live
// record (RecordSource, by default the save manager's), and one taking the record as its
// first parameter, which the plain one forwards to and which tests and tools call with a
// record of their own. Queries never cache and, except GetData_toPlus_Etc_Item, never
// write. Indices read from the record are checked: an index outside its array reads as
// 0 / false (logged once per site), so a damaged save never reads out of bounds.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "rules/DataTableManager.h"

// Where the plain queries read the record. Nothing installed (engine::Service): the save
// manager's record. A source that yields nullptr falls back to a blank record, logged once.
class IRecordSource {
 public:
  // Virtual so that a source deleted through an IRecordSource pointer also runs the destructor of
  // its own class.
  virtual ~IRecordSource() = default;
  // The pointer is not const because Record() in the rules object hands the record out as
  // writable, which the key-adding method relies on.
  virtual GameData* Record() { return nullptr; }
};

// A record held by the caller (the rules tool, tests), read while installed.
class FixedRecordSource final : public IRecordSource {
 public:
  // Keeps a reference and copies nothing, so the caller's record must outlive this source. Edits
  // the caller makes between two queries are seen by the second one.
  explicit FixedRecordSource(GameData& record) : record_(record) {}
  // Gives the address of the caller's own object, so it is never nullptr and the blank-record
  // fallback does not come into play. A write through the live record changes the caller's data
  // directly.
  GameData* Record() override { return &record_; }

 private:
  // A reference member cannot be pointed at another record later and leaves the class without
  // assignment; reading a different record takes a new source object.
  GameData& record_;
};

// The limits the scene may set on the rules object; the defaults are the constructor's.
struct DataBaseScriptLimits {
  // Each limit is a public int of its own on each rules object. A value set on one object does not
  // reach another, so when InstanceOrDefault() answers with its default object, the caller sees 50
  // here whatever a scene had set elsewhere.
  int Max_Level = 50;
  int Shield_UpgradeMaxLv = 0;
  int Helmet_UpgradeMaxLv = 0;
  int Wing_UpgradeMaxLv = 0;
  int Mine_UpgradeMaxLv = 0;
  int Speacial_UpgradeMaxLv = 0;
  int Potion_UpgradeMaxLv = 0;
  int MaxStage_Mission = 150;
  int MaxStage_BossRaid = 50;
  int MaxStage_M2_Golem = 50;
  int MaxStage_M3_DeathKnight = 50;
  int Max_Index_Weapon = 100;
  int Max_Index_Skin = 15;
  int Price_Potion = 0;
  int Skill_MaxLv = 0;
  int MAX_QUEST_GIFT_INDEX = 4;
};

// Both bases are public, so a caller reads a limit as db.Max_Level. The lobby screens hold the
// object as a const reference, so a query added for them has to be const to be callable.
class DataBaseScript : public engine::Component, public DataBaseScriptLimits {
 public:
  // The in-class initialisers of the limits do all the work: a new object starts with Max_Level 50
  // and MaxStage_Mission 150 without a scene or any set-up call.
  DataBaseScript() = default;

  // The last rules object to wake, or nullptr.
  static DataBaseScript* instance();
  void Awake() override;
  // instance(), or a rules object with the default limits when none is awake (logged once).
  static const DataBaseScript& InstanceOrDefault();

  // CheckArray_Weapon's answer when every bag slot holds a weapon.
  static constexpr int kNoWeaponSlot = -1;

  // The record of the installed IRecordSource, else the save manager's.
  static GameData& Record();
  // Whether the live events have double drops on (core/ILiveEvents.h); off by default.
  static bool DropEventOn();

  // The published tables, or an empty set (logged once) when none are loaded.
  static const DataTableManager& Tables();

  // ---- Stat model: item bundles ----
  std::vector<float> DataGet_Weapon(const GameData& d, int weaponId, int level) const;
  // The pattern of the pairs that follow: Record() is asked again on every call, so an installed
  // source takes effect at the next query. Code that needs several answers about one record can
  // take Record() once and pass it on, as UI_TOPFORM::SetUI does.
  std::vector<float> DataGet_Weapon(int weaponId, int level) const { return DataGet_Weapon(Record(), weaponId, level); }
  std::vector<float> DataGet_Weapon_Now(const GameData& d) const;
  std::vector<float> DataGet_Weapon_Now() const { return DataGet_Weapon_Now(Record()); }
  int Plus_Damage_Weapon_Lv(int damage, int level) const;
  // The caller supplies the level and no record is passed, so the method has no second form. The
  // same slot can be asked about at level 7 and level 8 to compare them without changing any save
  // data.
  std::vector<float> DataGet_Armor(int slot, int level) const;
  // A fixed 50 that does not follow Max_Level, although the default there is also 50: with
  // Max_Level set to 60 this still answers 50. Changing the armour cap means changing this line.
  int Get_Max_Level_Upgrade_Armors() const { return 50; }
  std::vector<float> DataGet_Armor_InforData(const GameData& d) const;
  std::vector<float> DataGet_Armor_InforData() const { return DataGet_Armor_InforData(Record()); }
  std::vector<int> DataGet_Skin_Ability(int index) const;
  // In the by_Level queries the level is an argument, so they can describe a level the player has
  // not reached. The record forms further down, such as DataGet_Shd_Ability, take only an index
  // beside the record.
  std::vector<int> DataGet_Shd_Ability_by_Level(int index, int level) const;
  std::vector<int> DataGet_Helmet_Ability_by_Level(int index, int level) const;
  std::vector<int> DataGet_Wing_Ability_by_Level(int index, int level) const;
  std::vector<int> DataGet_Shd_Ab_Plus_by_Level(int index, int level) const;
  std::vector<int> DataGet_Helmet_Ab_Plus_by_Level(int index, int level) const;
  std::vector<int> DataGet_Wing_Ab_Plus_by_Level(int index, int level) const;
  std::vector<int> DataGet_Shd_Ability(const GameData& d, int index) const;
  std::vector<int> DataGet_Shd_Ability(int index) const { return DataGet_Shd_Ability(Record(), index); }
  std::vector<int> DataGet_Helmet_Ability(const GameData& d, int index) const;
  std::vector<int> DataGet_Helmet_Ability(int index) const { return DataGet_Helmet_Ability(Record(), index); }
  std::vector<int> DataGet_Wing_Ability(const GameData& d, int index) const;
  std::vector<int> DataGet_Wing_Ability(int index) const { return DataGet_Wing_Ability(Record(), index); }
  // Takes no index, unlike the costume queries above: the record is its only input, so two records
  // have to be compared by two calls with the record form.
  std::vector<int> DataGet_Custume_All_Auto(const GameData& d) const;
  std::vector<int> DataGet_Custume_All_Auto() const { return DataGet_Custume_All_Auto(Record()); }

  // ---- Stat model: totals ----
  int Get_Normal_Player_Damage(const GameData& d) const;
  int Get_Normal_Player_Damage() const { return Get_Normal_Player_Damage(Record()); }
  int Get_Total_Passive_Effect_Skin_Damup(const GameData& d) const;
  int Get_Total_Passive_Effect_Skin_Damup() const { return Get_Total_Passive_Effect_Skin_Damup(Record()); }
  int GetData_Added_Dam_Charm(const GameData& d) const;
  int GetData_Added_Dam_Charm() const { return GetData_Added_Dam_Charm(Record()); }
  int Get_Total_Damup_Per(const GameData& d) const;
  int Get_Total_Damup_Per() const { return Get_Total_Damup_Per(Record()); }
  int Get_Total_Damup_Plus(const GameData& d) const;
  int Get_Total_Damup_Plus() const { return Get_Total_Damup_Plus(Record()); }
  int Get_Total_Damage_End(const GameData& d) const;
  // Inside the implementation, a total that builds on another query has to pass its own record on.
  // Calling a plain form there would mix the live record into an answer about a caller's record,
  // and the mistake would stay hidden as long as both are the same object.
  int Get_Total_Damage_End() const { return Get_Total_Damage_End(Record()); }
  float Get_Total_Default_Attack_Speed(const GameData& d) const;
  float Get_Total_Default_Attack_Speed() const { return Get_Total_Default_Attack_Speed(Record()); }
  float Get_Total_Cri_Per(const GameData& d) const;
  float Get_Total_Cri_Per() const { return Get_Total_Cri_Per(Record()); }
  float Get_Total_Cri_Dam(const GameData& d) const;
  float Get_Total_Cri_Dam() const { return Get_Total_Cri_Dam(Record()); }
  int Get_Total_Hp_Player_Lv(const GameData& d) const;
  int Get_Total_Hp_Player_Lv() const { return Get_Total_Hp_Player_Lv(Record()); }
  int GetData_Added_Hp_Charm(const GameData& d) const;
  int GetData_Added_Hp_Charm() const { return GetData_Added_Hp_Charm(Record()); }
  int Get_Total_Hpup_Per(const GameData& d) const;
  int Get_Total_Hpup_Per() const { return Get_Total_Hpup_Per(Record()); }
  int Get_Total_Hpup_Plus(const GameData& d) const;
  int Get_Total_Hpup_Plus() const { return Get_Total_Hpup_Plus(Record()); }
  int Get_Total_Hp_End(const GameData& d) const;
  int Get_Total_Hp_End() const { return Get_Total_Hp_End(Record()); }
  int GetData_Added_Def_Charm(const GameData& d) const;
  int GetData_Added_Def_Charm() const { return GetData_Added_Def_Charm(Record()); }
  int Get_Total_Defup(const GameData& d) const;
  int Get_Total_Defup() const { return Get_Total_Defup(Record()); }
  int Get_Total_Defup_Per(const GameData& d) const;
  int Get_Total_Defup_Per() const { return Get_Total_Defup_Per(Record()); }
  int Get_Total_Def_End(const GameData& d) const;
  int Get_Total_Def_End() const { return Get_Total_Def_End(Record()); }
  std::string Get_String_DamDown_Total(const GameData& d) const;
  // The answer is finished text for display. Arithmetic needs one of the numeric queries, since
  // reading a number back out of formatted text would depend on the format.
  std::string Get_String_DamDown_Total() const { return Get_String_DamDown_Total(Record()); }
  float Get_Total_Move_Speed_Per_up(const GameData& d) const;
  float Get_Total_Move_Speed_Per_up() const { return Get_Total_Move_Speed_Per_up(Record()); }
  float Get_Total_Move_Speed_End(const GameData& d) const;
  float Get_Total_Move_Speed_End() const { return Get_Total_Move_Speed_End(Record()); }
  float Get_Total_Skill_Charge_Float(const GameData& d) const;
  float Get_Total_Skill_Charge_Float() const { return Get_Total_Skill_Charge_Float(Record()); }
  float Get_Total_Magic_Chance_Per_up(const GameData& d) const;
  float Get_Total_Magic_Chance_Per_up() const { return Get_Total_Magic_Chance_Per_up(Record()); }
  int DataGet_Upgrade_Data(const GameData& d, int slot) const;
  int DataGet_Upgrade_Data(int slot) const { return DataGet_Upgrade_Data(Record(), slot); }
  float Get_Total_Gold_Get_Per_up(const GameData& d) const;
  float Get_Total_Gold_Get_Per_up() const { return Get_Total_Gold_Get_Per_up(Record()); }
  float Get_Total_Exp_Get_Per_up(const GameData& d) const;
  float Get_Total_Exp_Get_Per_up() const { return Get_Total_Exp_Get_Per_up(Record()); }
  // UI_TOPFORM asks for this on every frame, whether or not its potion group is shown, and prints
  // it after the slash as the potion maximum. Costly work added here is therefore paid once per
  // frame for each visible bar.
  int Get_Total_Potion_Max_End(const GameData& d) const;
  int Get_Total_Potion_Max_End() const { return Get_Total_Potion_Max_End(Record()); }
  int Get_Total_Potion_Ability_Persent_End(const GameData& d) const;
  int Get_Total_Potion_Ability_Persent_End() const { return Get_Total_Potion_Ability_Persent_End(Record()); }
  int Get_Total_Potion_Ability_Plus_End(const GameData& d) const;
  int Get_Total_Potion_Ability_Plus_End() const { return Get_Total_Potion_Ability_Plus_End(Record()); }
  float Get_Total_Miss_Persent_End(const GameData& d) const;
  float Get_Total_Miss_Persent_End() const { return Get_Total_Miss_Persent_End(Record()); }
  float Get_Total_Block_Persent_End(const GameData& d) const;
  float Get_Total_Block_Persent_End() const { return Get_Total_Block_Persent_End(Record()); }
  int Get_Total_Power(const GameData& d) const;
  int Get_Total_Power() const { return Get_Total_Power(Record()); }

  // ---- Stat model: the terms of the totals ----
  int GetData_Added_Dam_Plus_Abilityup(const GameData& d) const;
  // The terms are public like the totals, so a screen can show one contribution alone. Some terms
  // are int and others float; storing a float term in an int drops its fraction, so 2.5 becomes 2.
  int GetData_Added_Dam_Plus_Abilityup() const { return GetData_Added_Dam_Plus_Abilityup(Record()); }
  int GetData_Added_Dam_Per_Abilityup(const GameData& d) const;
  int GetData_Added_Dam_Per_Abilityup() const { return GetData_Added_Dam_Per_Abilityup(Record()); }
  int GetData_Status_Str_Damup(const GameData& d) const;
  int GetData_Status_Str_Damup() const { return GetData_Status_Str_Damup(Record()); }
  int GetData_Added_Hp_Plus_Abilityup(const GameData& d) const;
  int GetData_Added_Hp_Plus_Abilityup() const { return GetData_Added_Hp_Plus_Abilityup(Record()); }
  int GetData_Added_Hp_Per_Abilityup(const GameData& d) const;
  int GetData_Added_Hp_Per_Abilityup() const { return GetData_Added_Hp_Per_Abilityup(Record()); }
  int GetData_Status_Vit_Hp(const GameData& d) const;
  int GetData_Status_Vit_Hp() const { return GetData_Status_Vit_Hp(Record()); }
  float GetData_Added_Cri_Per_Abilityup(const GameData& d) const;
  float GetData_Added_Cri_Per_Abilityup() const { return GetData_Added_Cri_Per_Abilityup(Record()); }
  float GetData_Added_Cri_Dam_Abilityup(const GameData& d) const;
  float GetData_Added_Cri_Dam_Abilityup() const { return GetData_Added_Cri_Dam_Abilityup(Record()); }
  int GetData_Status_Dex_Movespeed(const GameData& d) const;
  int GetData_Status_Dex_Movespeed() const { return GetData_Status_Dex_Movespeed(Record()); }
  int GetData_Status_Int_SkillCharge(const GameData& d) const;
  int GetData_Status_Int_SkillCharge() const { return GetData_Status_Int_SkillCharge(Record()); }
  int GetData_Added_Potion_Ability_Plus_Abilityup(const GameData& d) const;
  int GetData_Added_Potion_Ability_Plus_Abilityup() const { return GetData_Added_Potion_Ability_Plus_Abilityup(Record()); }
  float Get_Defense_DamDown_Float(const GameData& d) const;
  float Get_Defense_DamDown_Float() const { return Get_Defense_DamDown_Float(Record()); }
  float Get_Total_Miss_Per_up(const GameData& d) const;
  float Get_Total_Miss_Per_up() const { return Get_Total_Miss_Per_up(Record()); }
  float Get_Total_Block_Per_up(const GameData& d) const;
  float Get_Total_Block_Per_up() const { return Get_Total_Block_Per_up(Record()); }

  // ---- Stat points ----
  int Get_Total_Sp(const GameData& d) const;
  int Get_Total_Sp() const { return Get_Total_Sp(Record()); }
  // The points are an argument and not read from a record, so a screen can show what 11 points
  // would give while the player still has 10.
  std::vector<int> GetData_Status_Data(int slot, int points) const;

  // ---- Fight formulas (Get_Damage_by_Defense draws one real) ----
  int Get_Damage_by_Defense(int damage, int defense) const;
  // Only computes an amount: both inputs are copies, so no health changes until the caller applies
  // the result. It makes no random draw, and the same effect and hp give the same amount again.
  int Get_Sp_Damage_Dot(int effect, int hp) const;
  int Get_Sp_Damage_Hit(int effect, int damage) const;
  float Get_Data_End_Persent_Up(float base, float percent, bool withBase) const;

  // ---- Draws, drops, stages, experience ----
  int WeaponDraw(int rarity) const;
  // A draw only picks; nothing is put into the bag, because queries leave the record alone. The
  // caller has to find a slot and store the result, and must keep the returned value, since a
  // second call is a new draw.
  int WeaponDraw_with_Type(int rarity, int kind) const;
  int Draw_With_Star(int star) const;
  int DrawNormal() const;
  int Check_Draw_Index_By_Type(int type) const;
  int Get_Rare_Weapon(int weaponId) const;
  // This form takes the event flag from the caller, so a tool can compare drops with and without
  // the event whatever the live state is. The fourth argument is a bool, and an int converts to it
  // silently: (1, 20, 2, 1) compiles and means the event is on.
  int Get_Drop_Weapon_By_Mode_Stage(int mode, int stage, int difficulty, bool dropEvent) const;
  int Get_Drop_Weapon_By_Mode_Stage(int mode, int stage, int difficulty) const {
    // The event state is looked up on each call, so the same stage can be treated differently
    // before and after an event starts.
    return Get_Drop_Weapon_By_Mode_Stage(mode, stage, difficulty, DropEventOn());
  }

  // First empty bag slot from 0 upward; kNoWeaponSlot when the bag is full.
  int CheckArray_Weapon(const GameData& d) const;
  // Compare the answer with kNoWeaponSlot before indexing, because -1 cast to size_t becomes the
  // largest possible index. With slots 0 and 1 filled and slot 2 empty the answer is 2. The slot
  // is not reserved: until the caller stores a weapon there, the next call returns 2 again.
  int CheckArray_Weapon() const { return CheckArray_Weapon(Record()); }
  int Check_Inven_Weapon_Now_Have(const GameData& d) const;
  int Check_Inven_Weapon_Now_Have() const { return Check_Inven_Weapon_Now_Have(Record()); }
  bool Check_Inven_Weapon_Draw(const GameData& d, int n) const;
  bool Check_Inven_Weapon_Draw(int n) const { return Check_Inven_Weapon_Draw(Record(), n); }
  bool Check_Inven_Possible(const GameData& d) const;
  bool Check_Inven_Possible() const { return Check_Inven_Possible(Record()); }
  // Answers true for every player and reads no record, so it needs no second form. Code in a
  // caller's false branch does not run while this line stands.
  bool Check_On_AutoSkill() const { return true; }

  float Get_Persent_Drop_by_Normal_Persent(const GameData& d, float p, bool dropEvent) const;
  float Get_Persent_Drop_by_Normal_Persent(float p) const {
    // C++ does not fix the order in which these arguments are evaluated, so neither Record() nor
    // DropEventOn() may depend on the other having run first.
    return Get_Persent_Drop_by_Normal_Persent(Record(), p, DropEventOn());
  }
  std::vector<float> Get_Drop_Material_By_Mode_Stage(int mode, int stage, int difficulty) const;

  // The difficulty is an argument here but not in the map queries below. Wave counts, enemy
  // indices, enemy numbers, bosses and fixed drops therefore depend on mode and stage, with the
  // wave where it is given, and come out the same for each difficulty.
  int Get_Map_Csv_Level(int mode, int stage, int difficulty) const;
  int Get_Map_Csv_Max_Wave(int mode, int stage) const;
  std::vector<int> Get_Map_Csv_Enemy_Index(int mode, int stage, int wave) const;
  int Get_Map_Csv_Enemy_Numbers(int mode, int stage, int wave) const;
  int Get_Map_Csv_Boss_Index(int mode, int stage, int wave) const;
  std::vector<int> Get_Map_Csv_Drop_Always_Materials(int mode, int stage) const;

  int Need_Exp(int level) const;
  int Get_Exp_by_PlayerLv(const GameData& d, int exp) const;
  int Get_Exp_by_PlayerLv(int exp) const { return Get_Exp_by_PlayerLv(Record(), exp); }
  std::string View_Persent_Exp_String(float fraction) const;

  // ---- Economy: ability upgrades ----
  float GetData_Upgrade_Gem(int slot, int level) const;
  std::vector<std::string> GetString_Upgrade_Gem_FB(int slot) const;
  int GetData_MaxLv_Upgrade_Gem(int slot) const;
  // The level is passed in, so the price of any step can be asked without a record. The caller has
  // to keep to one convention for whether it passes the level held now or the one being bought,
  // since the two differ by one.
  int GetData_Price_Upgrade_Gem(int slot, int level) const;
  bool Check_RedOn_Gold_Upgrade(const GameData& d) const;
  // The RedOn checks return a bool and store nothing. After a purchase or upgrade has changed the
  // record, a screen must ask again, or its mark keeps showing the earlier state.
  bool Check_RedOn_Gold_Upgrade() const { return Check_RedOn_Gold_Upgrade(Record()); }
  bool Check_RedOn_Charm_Upgrade(const GameData& d) const;
  bool Check_RedOn_Charm_Upgrade() const { return Check_RedOn_Charm_Upgrade(Record()); }
  bool Check_RedOn_m32_Upgrade(const GameData& d) const;
  bool Check_RedOn_m32_Upgrade() const { return Check_RedOn_m32_Upgrade(Record()); }
  bool Check_RedOn_Shop_Draw_Weapon_Rare(const GameData& d) const;
  bool Check_RedOn_Shop_Draw_Weapon_Rare() const { return Check_RedOn_Shop_Draw_Weapon_Rare(Record()); }

  // ---- Economy: level-goal packs ----
  int Get_GoalPack_Lv(int goal) const;
  // The goal levels need no record and so are the same for every player, while the two checks that
  // follow do take one. This query and Get_GoalPack_Lv have identical signatures, so the compiler
  // does not notice when the packs are mixed up.
  int Get_GoalPack2_Lv(int goal) const;
  bool Check_RedOn_Lvup_Pack_On(const GameData& d) const;
  bool Check_RedOn_Lvup_Pack_On() const { return Check_RedOn_Lvup_Pack_On(Record()); }
  bool Check_RedOn_Lvup_Pack2_On(const GameData& d) const;
  bool Check_RedOn_Lvup_Pack2_On() const { return Check_RedOn_Lvup_Pack2_On(Record()); }

  // ---- Economy: mine, special and potion upgrades ----
  int Get_Price_Upgrade_Mine(int level) const;
  int Get_Mine_Data_Spdup(const GameData& d) const;
  int Get_Mine_Data_Spdup() const { return Get_Mine_Data_Spdup(Record()); }
  int Get_Mine_Data_Maxup(const GameData& d) const;
  int Get_Mine_Data_Maxup() const { return Get_Mine_Data_Maxup(Record()); }
  // There is no level argument, so whatever the price depends on besides the slot has to come from
  // the record. Take the price once, before the upgrade is written, and charge that amount; a call
  // made after the write may already give the price of the next step.
  int DataGet_Upgrade_Price(const GameData& d, int slot) const;
  int DataGet_Upgrade_Price(int slot) const { return DataGet_Upgrade_Price(Record(), slot); }
  int DataGet_Upgrade_Price_Gem(const GameData& d, int slot) const;
  int DataGet_Upgrade_Price_Gem(int slot) const { return DataGet_Upgrade_Price_Gem(Record(), slot); }

  // ---- Economy: weapons (WeaponUpgrade_ and the great-upgrade rolls draw reals) ----
  int Get_Price_Weapon_Sell(int weaponId) const;
  int Get_Weapon_Max_Lv(int star) const;
  // Takes a weapon id where Get_Weapon_Max_Lv takes a star. Both are plain ints, so passing star 5
  // here compiles and asks about weapon 5.
  int Get_Weapon_Max_Lv_With_W_index(int weaponId) const;
  std::vector<int> GetData_Price_Weapon_Upgrade(int weaponId, int level) const;
  // Returns 1 whatever the weapon and level are; it reads neither argument and makes no draw.
  int WeaponUpgrade_(int weaponId, int level) const { return 1; }
  // Each call is a fresh roll, so store the result and use that for the display, the sound and the
  // record. Asking again for any of them could give a different outcome.
  bool Check_Persent_Weapon_Upgrade_Great() const;
  int Check_Plus_Numb_Upgrade_Weapon_Great() const;
  std::vector<int> Get_Advance_Weapon_Need(int star) const;
  std::vector<int> DataGet_Key_Break(int rarity, int level) const;
  std::string Get_String_Weapon_Name(int weaponId) const;
  std::string Get_Sprite_Name_Weapon(int weaponId) const;

  // ---- Economy: costumes ----
  int DataGet_Shd_Upgrade_Price(const GameData& d, int index) const;
  int DataGet_Shd_Upgrade_Price(int index) const { return DataGet_Shd_Upgrade_Price(Record(), index); }
  int DataGet_Helmet_Upgrade_Price(const GameData& d, int index) const;
  int DataGet_Helmet_Upgrade_Price(int index) const { return DataGet_Helmet_Upgrade_Price(Record(), index); }
  int DataGet_Wing_Upgrade_Price(const GameData& d, int index) const;
  int DataGet_Wing_Upgrade_Price(int index) const { return DataGet_Wing_Upgrade_Price(Record(), index); }
  // The purchase price has no record parameter and is the same for every player. The upgrade price
  // above does take the record, so it can change as the player's save changes.
  int DataGet_Shd_Price(int index) const;
  int DataGet_Helmet_Price(int index) const;
  int DataGet_Wing_Price(int index) const;
  int DataGet_SkinPrice(int index) const;
  int DataGet_Shd_Buy_Type(int index) const;
  int DataGet_Helmet_Buy_Type(int index) const;
  int DataGet_Wing_Buy_Type(int index) const;
  int DataGet_Skin_Buy_Type(int index) const;
  std::string DataGet_Shd_Name(int index) const;
  std::string DataGet_Helmet_Name(int index) const;
  std::string DataGet_Wing_Name(int index) const;
  std::string DataGet_Skin_Name(int index) const;

  // ---- Economy: skills ----
  int DataGet_Skill_Value(const GameData& d, int skill) const;
  int DataGet_Skill_Value(int skill) const { return DataGet_Skill_Value(Record(), skill); }
  int DataGet_Skill_UpgradePrice(const GameData& d, int skill) const;
  int DataGet_Skill_UpgradePrice(int skill) const { return DataGet_Skill_UpgradePrice(Record(), skill); }
  // This value and the two below are constants of the code and not table values, so new data
  // tables do not change them. They are defined inline in a header, and every source file that
  // includes it must be rebuilt after an edit.
  int DataGet_Ult_Coldtime() const { return 60; }
  float DataGet_Ult_Charge_Speed() const { return 1.0f; }
  float DataGet_Ult_Damage() const { return 20.0f; }
  int Data_Attack_Speed_Change(float interval) const;

  // ---- Economy: gold packs, crafting, keys ----
  std::vector<int> GetData_Goldpack(int pack) const;
  std::vector<int> GetData_Craft_Material(int target) const;
  std::vector<int> GetData_Craft_Etc_Item(int item) const;
  int GetData_Now_Etc_Item(const GameData& d, int item) const;
  int GetData_Now_Etc_Item(int item) const { return GetData_Now_Etc_Item(Record(), item); }
  // Adds n keys of the item to the record; the caller saves.
  void GetData_toPlus_Etc_Item(GameData& d, int item, int n) const;
  // Here the plain form changes the live record, which works in a const method because Record()
  // returns a writable reference. The change stays in memory until the caller saves. A caller
  // holding a const record cannot use either form, since the record parameter is a non-const
  // reference.
  void GetData_toPlus_Etc_Item(int item, int n) const { GetData_toPlus_Etc_Item(Record(), item, n); }
  // The answer is an index into the record's material array, not an amount. UI_TOPFORM asks for
  // stars 1 to 5 and passes each index to a checked read of that array.
  int Get_Chest_Index_by_Star(int star) const;

  // ---- Quests ----
  std::vector<int> Quest_Data(const GameData& d, int quest, int level) const;
  // Takes a level besides the live record, so a screen can look at a level other than the current
  // one. The daily and gift queries below take only the record and the number of the quest or
  // gift.
  std::vector<int> Quest_Data(int quest, int level) const { return Quest_Data(Record(), quest, level); }
  int Max_Quest_Level(const GameData& d, int quest) const;
  int Max_Quest_Level(int quest) const { return Max_Quest_Level(Record(), quest); }
  int Quest_Get_Gem(const GameData& d, int quest) const;
  int Quest_Get_Gem(int quest) const { return Quest_Get_Gem(Record(), quest); }
  std::string Quest_Text(int quest) const;
  std::vector<int> Quest_Data_Daily(const GameData& d, int quest) const;
  std::vector<int> Quest_Data_Daily(int quest) const { return Quest_Data_Daily(Record(), quest); }
  std::string Quest_Text_Daily(const GameData& d, int quest) const;
  std::string Quest_Text_Daily(int quest) const { return Quest_Text_Daily(Record(), quest); }
  int Quest_Get_Numb_Daily(const GameData& d, int quest) const;
  int Quest_Get_Numb_Daily(int quest) const { return Quest_Get_Numb_Daily(Record(), quest); }
  bool Quest_Bool_Daily(const GameData& d, int quest) const;
  bool Quest_Bool_Daily(int quest) const { return Quest_Bool_Daily(Record(), quest); }
  std::vector<int> Quest_Data_Gift(const GameData& d, int gift) const;
  std::vector<int> Quest_Data_Gift(int gift) const { return Quest_Data_Gift(Record(), gift); }
  bool Check_Quest_Can_Get_0_0_Sp_Gift(const GameData& d, int gift) const;
  bool Check_Quest_Can_Get_0_0_Sp_Gift(int gift) const { return Check_Quest_Can_Get_0_0_Sp_Gift(Record(), gift); }
  bool Check_Quest_Can_Get_Quest_Gift(const GameData& d) const;
  bool Check_Quest_Can_Get_Quest_Gift() const { return Check_Quest_Can_Get_Quest_Gift(Record()); }

  // ---- Number, time and name texts ----
  std::string Get_String_Number_Gold(double n) const;
  // Takes whole seconds. The ticket label drops the fraction before calling, so 59.9 seconds left
  // is shown as the text for 59.
  std::string SecondToTime(int seconds) const;
  std::string DataGet_Text_WeaponSkill(int effect) const;
  std::string DataGet_Text_ArmorSkill(int effect) const;
  std::string DataGet_Armor_Name(int slot) const;
  std::string DataGet_Text_MapName(int map) const;
  std::string Get_String_Name_Difficult(int difficulty) const;
  std::string Get_String_Name_Dungeon(int mode, int stage, bool withStage) const;
  std::string Get_String_Attack_Speed_Name(float interval) const;
  int Get_Now_Book_Number_Weapon(const GameData& d) const;
  int Get_Now_Book_Number_Weapon() const { return Get_Now_Book_Number_Weapon(Record()); }

  // ---- Colours ----
  engine::Color Get_Color_Star(int star) const;
  // Expects a material id, while Get_Color_Star expects a star and Get_Color_Difficult a
  // difficulty. All three are plain ints, so a mix-up compiles and shows up only as a wrong
  // colour.
  engine::Color Get_Color_Material(int materialId) const;
  engine::Color Get_Color_Difficult(int difficulty) const;
  engine::Color Get_Color_Orange_New() const;

  // Digit-grouped whole number in the current culture (the "{0:#,###}" pattern), shared
  // with Database_etc.
  static std::string FormatNumberGold(double n);
  // Text `id` of the language table; "" when there are no tables.
  static std::string Text(int id);

 private:
  // Table rows by id; a missing row reads as a zero row (logged once per table).
  static const RefWeapon& WeaponRow(int id);
  // Takes a row id, not a 0-based costume index, so an index has to go through RowIdOfIndex first:
  // index 0 becomes row 1 and index 14 becomes row 15. Because a missing row still yields a
  // reference, callers need no null test, unlike with StageRow, which can return nullptr.
  static const RefSkin& SkinRow(int id);
  static const RefShield& ShieldRow(int id);
  static const RefHelmet& HelmetRow(int id);
  static const RefWing& WingRow(int id);
  static const RefSkill& SkillRow(int id);
  // The stage row of a mode's table; nullptr for another mode (a missing stage: zero row).
  static const RefStage* StageRow(int mode, int stage);
  // The row id of a 0-based costume index (index + 1; 0, no row, at the top of the range).
  static int RowIdOfIndex(int index) { return index < 2147483647 ? index + 1 : 0; }

  // Helpers shared by the stat queries.
  int AbilityTerm(const GameData& d, int slot) const;
  // Gets the record from its caller, as AbilityTerm does, so that a query about a test's own
  // record does not pick up progress from the live one.
  int LevelQuestProgress(const GameData& d, int quest) const;
};
