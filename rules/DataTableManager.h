#pragma once
// Owns the 14 data tables, loaded once at start and read-only afterwards, and serves the
// text lookups in the language chosen by the "Language" preference. Placed in a scene it
// loads the tables when it starts; a free-standing one is filled with LoadAll or the texts.
//
// Table files in the data folder (one per table text):
//   csv            -> Weapon.csv     -> refWeapon
//   csv_Language   -> Language.csv   -> refLanguage
//   csv_Name       -> Name.csv       -> refName
//   csv_Skin       -> Skin.csv       -> refSkin
//   csv_Shield     -> Shield.csv     -> refShield
//   csv_Helmet     -> Helmet.csv     -> refHelmet
//   csv_Wing       -> Wing.csv       -> refWing
//   csv_Craft      -> Craft.csv      -> refCraft
//   csv_Skill      -> Skill.csv      -> refSkill
//   csv_Fastquest  -> Fastquest.csv  -> refFastquest
//   csv_Stage      -> Stage.csv      -> refStage
//   csv_Stage_M1   -> Stage_M1.csv   -> refStage_M1   (boss raid)
//   csv_Stage_M2   -> Stage_M2.csv   -> refStage_M2   (golem)
//   csv_Stage_M3   -> Stage_M3.csv   -> refStage_M3   (death knight)
// data/README.md lists the id ranges the tables use.
#include <array>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "rules/RefCraft.h"
#include "rules/RefFastquest.h"
#include "rules/RefHelmet.h"
#include "rules/RefLanguage.h"
#include "rules/RefName.h"
#include "rules/RefShield.h"
#include "rules/RefSkill.h"
#include "rules/RefSkin.h"
#include "rules/RefStage.h"
#include "rules/RefStage_M1.h"
#include "rules/RefStage_M2.h"
#include "rules/RefStage_M3.h"
#include "rules/RefTableFile.h"
#include "rules/RefWeapon.h"
#include "rules/RefWing.h"

class DataTableManager : public engine::Component {
 public:
  DataTableManager() = default;
  ~DataTableManager() override;
  DataTableManager(const DataTableManager&) = delete;
  DataTableManager& operator=(const DataTableManager&) = delete;

  // The published manager (the last one to wake), or nullptr.
  static DataTableManager* Instance();

  // Publishes this manager as Instance().
  void Awake() override;
  // Loads the tables from TablesFolder (DefaultFolder() when empty) and marks them ready in
  // the run state.
  void Start() override;

  // Scene setting: where the table files are; "" for the shipped ones.
  std::string TablesFolder;

  // Reads the 14 files of `folder` into the table texts, then runs Initialize. A missing file
  // is logged and leaves its table empty; returns false when any file could not be read.
  bool LoadAll(const std::string& folder);

  // Parses the 14 table texts into the dictionaries (in the fixed loading order).
  void Initialize();

  // Where the shipped tables are: $KORV_TABLES, else next to the executable (build tree or
  // installed share/korvalune/data), else the source tree's data folder.
  static std::string DefaultFolder();

  // The language of the "Language" preference, 0 English to 9 Russian; a stored value outside
  // that reads as English (logged once), so the player can still find the language buttons.
  static int LanguageIndex();

  // Text `id` in the language of the "Language" preference; "" for an id with no row (logged).
  // The reference stays valid while the manager lives (the tables never change after loading).
  const std::string& GetLanguageData(int id) const;
  const std::string& GetNameData(int id) const;

  // {ITEM_DAMAGE + level * ITEM_DAMAGE * 0.1 * ITEM_RARITY, ITEM_ATSPEED}.
  std::array<float, 2> GetWeaponData(int level, int id) const;

  // Row `id`, or a static all-zero row when the table has none (logged).
  const RefWeapon& Weapon(int id) const;
  const RefSkin& Skin(int id) const;
  const RefShield& Shield(int id) const;
  const RefHelmet& Helmet(int id) const;
  const RefWing& Wing(int id) const;
  const RefCraft& Craft(int id) const;
  const RefSkill& Skill(int id) const;
  const RefFastquest& Fastquest(int id) const;
  const RefStage& Stage(int id) const;
  const RefStage_M1& Stage_M1(int id) const;
  const RefStage_M2& Stage_M2(int id) const;
  const RefStage_M3& Stage_M3(int id) const;
  const RefLanguage& Language(int id) const;
  const RefName& Name(int id) const;

  // Row handlers, one per table (bound as AddDictionary by Initialize).
  void AddDictionaryRefWeapon(const RefTableRow& row);
  void AddDictionaryRefSkin(const RefTableRow& row);
  void AddDictionaryRefShied(const RefTableRow& row);
  void AddDictionaryRefHelmet(const RefTableRow& row);
  void AddDictionaryRefWing(const RefTableRow& row);
  void AddDictionaryRefCraft(const RefTableRow& row);
  void AddDictionaryRefLanguage(const RefTableRow& row);
  void AddDictionaryRefName(const RefTableRow& row);
  void AddDictionaryRefSkill(const RefTableRow& row);
  void AddDictionaryRefFastquest(const RefTableRow& row);
  void AddDictionaryRefStage(const RefTableRow& row);
  void AddDictionaryRefStage_M1(const RefTableRow& row);
  void AddDictionaryRefStage_M2(const RefTableRow& row);
  void AddDictionaryRefStage_M3(const RefTableRow& row);

  // The table texts (set from the files by LoadAll, or directly).
  std::string csv;
  std::string csv_Language;
  std::string csv_Name;
  std::string csv_Stage;
  std::string csv_Stage_M1;
  std::string csv_Stage_M2;
  std::string csv_Stage_M3;
  std::string csv_Skin;
  std::string csv_Shield;
  std::string csv_Helmet;
  std::string csv_Wing;
  std::string csv_Craft;
  std::string csv_Skill;
  std::string csv_Fastquest;

  std::map<int, RefStage> refStage;
  std::map<int, RefStage_M1> refStage_M1;
  std::map<int, RefStage_M2> refStage_M2;
  std::map<int, RefStage_M3> refStage_M3;
  std::map<int, RefWeapon> refWeapon;
  std::map<int, RefLanguage> refLanguage;
  std::map<int, RefName> refName;
  std::map<int, RefSkin> refSkin;
  std::map<int, RefShield> refShield;
  std::map<int, RefHelmet> refHelmet;
  std::map<int, RefWing> refWing;
  std::map<int, RefCraft> refCraft;
  std::map<int, RefSkill> refSkill;
  std::map<int, RefFastquest> refFastquest;

  // The file name each table text is read from, in loading order.
  static constexpr std::array<const char*, 14> kFileNames = {
      "Weapon.csv", "Language.csv", "Name.csv", "Skin.csv", "Shield.csv",
      "Helmet.csv", "Wing.csv", "Craft.csv", "Skill.csv", "Fastquest.csv",
      "Stage.csv", "Stage_M1.csv", "Stage_M2.csv", "Stage_M3.csv"};
  // Every sprite and sound name the game uses (engine::AssetNames), beside the tables.
  static constexpr const char* kSpriteListFile = "sprites.csv";
};
