/*
 * Turns CSV texts into maps keyed by id and answers row and text lookups from them. Start calls
 * LoadAll, which reads the files into the text members and then runs Initialize; that passes each
 * non-empty text to the CSV reader, whose row callback reaches AddRow through one handler per
 * table. Lookups before that find empty maps. Row accessors go through RowOf, while the two text
 * getters pick a language column with ColumnOf. Awake publishes the manager through a plain
 * pointer, which the destructor withdraws.
 */
#include "rules/DataTableManager.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/State_Main.h"
#include "engine/core/AssetNames.h"
#include "engine/core/Debug.h"
#include "engine/core/Numeric.h"
#include "engine/device/DataFolder.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// Does not own the manager, so it has to be cleared before the object goes away.
DataTableManager* g_instance = nullptr;

// Read at every lookup so a language change shows on the next redraw.
int LanguagePreference() { return DataTableManager::LanguageIndex(); }

// The text getters return references, so their empty result must be an object that outlives the
// call.
const std::string kNoText;

// Shared by RefLanguage and RefName rows, which need the same column members. Language 2, for
// example, selects row.JP. Another language needs a case here and a higher upper bound in
// LanguageIndex and in both text getters.
template <class Text>
const std::string& ColumnOf(const Text& row, int language) {
  switch (language) {
    case 0: return row.EN;
    case 1: return row.KO;
    case 2: return row.JP;
    case 3: return row.CN;
    case 4: return row.CN2;
    case 5: return row.FR;
    case 6: return row.SP;
    case 7: return row.GE;
    case 8: return row.PO;
    case 9: return row.RU;
    default: return kNoText;
  }
}

// Row selects both the parser and the map. A row that ParseRow rejects adds nothing, and loading
// goes on with the next one.
template <class Row>
void AddRow(std::map<int, Row>& table, const RefTableRow& row) {
  int id = 0;
  Row parsed;
  if (!RefTableFile::ParseRow(row, id, parsed)) return;
  // The first row of an id wins so a duplicate pasted lower down cannot silently replace it.
  auto [it, added] = table.try_emplace(id, std::move(parsed));
  if (!added) {
    engine::Debug::LogError(std::string(row.source) + ":" + std::to_string(row.line) +
                            ": repeated id " + std::to_string(id) + "; skipped");
  }
}

// Returns a reference into the map, or to a blank kept per Row type, so callers can read fields
// without a null check.
template <class Row>
const Row& RowOf(const std::map<int, Row>& table, int id, const char* tableName) {
  static const Row kEmpty{};
  auto it = table.find(id);
  if (it != table.end()) return it->second;
  engine::Debug::LogError(std::string(tableName) + ": no row " + std::to_string(id));
  return kEmpty;
}

}  // namespace

// Withdraws only itself. If A wakes and then B, destroying A must leave B published.
DataTableManager::~DataTableManager() {
  if (g_instance == this) g_instance = nullptr;
}

// The stored preference is not corrected: a stored 12 gives 0 on each call. The log key contains
// the value, so another bad number gets its own report.
int DataTableManager::LanguageIndex() {
  const int language = engine::PlayerPrefs::GetInt("Language", 0);
  if (language >= 0 && language <= 9) return language;
  numeric::LogErrorOnce("language:" + std::to_string(language),
                        "DataTableManager: no language " + std::to_string(language) + "; English is shown");
  return 0;
}

// Stops handing out the manager as soon as it is marked destroyed, even if its destructor has not
// run yet.
DataTableManager* DataTableManager::Instance() {
  return g_instance && !g_instance->IsDestroyed() ? g_instance : nullptr;
}

void DataTableManager::Awake() { g_instance = this; }

// The ready flag is set last, so code waiting for it does not meet half-filled maps. LoadAll's
// result is not used: the flag is set even when some files could not be read.
void DataTableManager::Start() {
  const std::string folder = TablesFolder.empty() ? DefaultFolder() : TablesFolder;
  LoadAll(folder);
  // The sprite and sound list lives with the tables; names missing from it are logged when used.
  engine::AssetNames::LoadFile((std::filesystem::path(folder) / kSpriteListFile).string());
  // Missing files were logged and read as empty tables; the lookups stay safe either way.
  if (State_Main* state = State_Main::instance.get())
    state->ON_DataTableManager = true;
  else
    engine::Debug::LogError("DataTableManager: no run state to mark the tables ready");
}

// A failed file does not end the loop, so one call logs every unreadable table and still loads the
// others.
bool DataTableManager::LoadAll(const std::string& folder) {
  std::string* texts[] = {&csv,        &csv_Language, &csv_Name,      &csv_Skin,
                          &csv_Shield, &csv_Helmet,   &csv_Wing,      &csv_Craft,
                          &csv_Skill,  &csv_Fastquest, &csv_Stage,    &csv_Stage_M1,
                          &csv_Stage_M2, &csv_Stage_M3};
  // Compares the counts only. The order of texts must also follow kFileNames: index 3 reads
  // Skin.csv into csv_Skin, and swapping two entries would put one table's text into another's
  // member.
  static_assert(std::size(texts) == kFileNames.size());
  bool all = true;
  const std::filesystem::path dir(folder);
  for (std::size_t i = 0; i < kFileNames.size(); ++i) {
    const std::string path = (dir / kFileNames[i]).string();
    // Drops the text of an earlier load, so that a file which has since vanished does not bring
    // its old rows back.
    texts[i]->clear();
    std::string why;
    if (!RefTableFile::ReadFile(path, *texts[i], &why)) {
      engine::Debug::LogError("table file missing or unreadable: " + why);
      all = false;
    }
  }
  Initialize();
  return all;
}

// Can be run again after the texts change, but clearing the maps invalidates every row or text
// reference handed out before.
void DataTableManager::Initialize() {
  // Holds a reference to the manager's own text, not a copy, so an entry is good only while that
  // member exists.
  struct Load {
    const std::string& text;
    const char* name;
    void (DataTableManager::*handler)(const RefTableRow&);
    std::string header;  // the columns the rows are read as
  };
  using F = RefTableFile;
  // The four parts of an entry must belong to the same table: the handler decides which map is
  // filled, and the header must come from that map's row type.
  const Load loads[] = {
      {csv, "Weapon.csv", &DataTableManager::AddDictionaryRefWeapon, F::HeaderLine<RefWeapon>()},
      {csv_Language, "Language.csv", &DataTableManager::AddDictionaryRefLanguage, F::HeaderLine<RefLanguage>()},
      {csv_Name, "Name.csv", &DataTableManager::AddDictionaryRefName, F::HeaderLine<RefName>()},
      {csv_Skin, "Skin.csv", &DataTableManager::AddDictionaryRefSkin, F::HeaderLine<RefSkin>()},
      {csv_Shield, "Shield.csv", &DataTableManager::AddDictionaryRefShied, F::HeaderLine<RefShield>()},
      {csv_Helmet, "Helmet.csv", &DataTableManager::AddDictionaryRefHelmet, F::HeaderLine<RefHelmet>()},
      {csv_Wing, "Wing.csv", &DataTableManager::AddDictionaryRefWing, F::HeaderLine<RefWing>()},
      {csv_Craft, "Craft.csv", &DataTableManager::AddDictionaryRefCraft, F::HeaderLine<RefCraft>()},
      {csv_Skill, "Skill.csv", &DataTableManager::AddDictionaryRefSkill, F::HeaderLine<RefSkill>()},
      {csv_Fastquest, "Fastquest.csv", &DataTableManager::AddDictionaryRefFastquest, F::HeaderLine<RefFastquest>()},
      {csv_Stage, "Stage.csv", &DataTableManager::AddDictionaryRefStage, F::HeaderLine<RefStage>()},
      {csv_Stage_M1, "Stage_M1.csv", &DataTableManager::AddDictionaryRefStage_M1, F::HeaderLine<RefStage_M1>()},
      {csv_Stage_M2, "Stage_M2.csv", &DataTableManager::AddDictionaryRefStage_M2, F::HeaderLine<RefStage_M2>()},
      {csv_Stage_M3, "Stage_M3.csv", &DataTableManager::AddDictionaryRefStage_M3, F::HeaderLine<RefStage_M3>()},
  };
  // Needed because AddRow keeps the row already present. Without clearing, a second run would
  // report the old ids as repeated and keep the old values.
  refStage.clear(); refStage_M1.clear(); refStage_M2.clear(); refStage_M3.clear();
  refWeapon.clear(); refLanguage.clear(); refName.clear(); refSkin.clear(); refShield.clear();
  refHelmet.clear(); refWing.clear(); refCraft.clear(); refSkill.clear(); refFastquest.clear();
  for (const Load& load : loads) {
    // An empty text is a table that was never set or could not be read (already logged).
    if (load.text.empty()) continue;
    // The lambda ties the member pointer to this manager: a row of Skin.csv goes to
    // AddDictionaryRefSkin and from there into refSkin.
    MADUtils::CSVLoad(load.text,
                      [this, handler = load.handler](const RefTableRow& row) {
                        (this->*handler)(row);
                      },
                      load.name, load.header);
  }
  engine::Debug::Log("csv...LOAD done");
}

std::string DataTableManager::DefaultFolder() { return engine::FindDataFolder(); }

// Only an absent row is logged. An empty cell in the chosen column comes back as it is, with no
// fallback to the EN column.
const std::string& DataTableManager::GetLanguageData(int id) const {
  const int language = LanguagePreference();
  if (language < 0 || language > 9) return kNoText;
  auto it = refLanguage.find(id);
  if (it == refLanguage.end()) {
    engine::Debug::LogError("Language.csv: no text " + std::to_string(id));
    return kNoText;
  }
  return ColumnOf(it->second, language);
}

// Works like GetLanguageData but on refName, so the same id can give a different text in each.
const std::string& DataTableManager::GetNameData(int id) const {
  const int language = LanguagePreference();
  if (language < 0 || language > 9) return kNoText;
  auto it = refName.find(id);
  if (it == refName.end()) {
    engine::Debug::LogError("Name.csv: no name " + std::to_string(id));
    return kNoText;
  }
  return ColumnOf(it->second, language);
}

// Growth is linear in level. Damage 50, rarity 2 and level 3 give 50 + 3 * 50 * 0.1 * 2 = 80; at
// level 0 or rarity 0 the damage stays 50. The second element does not depend on level.
std::array<float, 2> DataTableManager::GetWeaponData(int level, int id) const {
  const RefWeapon& w = Weapon(id);
  const float damage = static_cast<float>(w.ITEM_DAMAGE);
  return {damage + static_cast<float>(level) * damage * 0.1f * static_cast<float>(w.ITEM_RARITY),
          w.ITEM_ATSPEED};
}

// The accessors differ only in the map and in the file name shown when a row is missing.
const RefWeapon& DataTableManager::Weapon(int id) const { return RowOf(refWeapon, id, "Weapon.csv"); }
const RefSkin& DataTableManager::Skin(int id) const { return RowOf(refSkin, id, "Skin.csv"); }
const RefShield& DataTableManager::Shield(int id) const { return RowOf(refShield, id, "Shield.csv"); }
const RefHelmet& DataTableManager::Helmet(int id) const { return RowOf(refHelmet, id, "Helmet.csv"); }
const RefWing& DataTableManager::Wing(int id) const { return RowOf(refWing, id, "Wing.csv"); }
const RefCraft& DataTableManager::Craft(int id) const { return RowOf(refCraft, id, "Craft.csv"); }
const RefSkill& DataTableManager::Skill(int id) const { return RowOf(refSkill, id, "Skill.csv"); }
const RefFastquest& DataTableManager::Fastquest(int id) const {
  return RowOf(refFastquest, id, "Fastquest.csv");
}
const RefStage& DataTableManager::Stage(int id) const { return RowOf(refStage, id, "Stage.csv"); }
const RefStage_M1& DataTableManager::Stage_M1(int id) const {
  return RowOf(refStage_M1, id, "Stage_M1.csv");
}
const RefStage_M2& DataTableManager::Stage_M2(int id) const {
  return RowOf(refStage_M2, id, "Stage_M2.csv");
}
const RefStage_M3& DataTableManager::Stage_M3(int id) const {
  return RowOf(refStage_M3, id, "Stage_M3.csv");
}
const RefLanguage& DataTableManager::Language(int id) const {
  return RowOf(refLanguage, id, "Language.csv");
}
const RefName& DataTableManager::Name(int id) const { return RowOf(refName, id, "Name.csv"); }

// These handlers share one signature so that Initialize can keep them in a single array, although
// each map has its own row type.
void DataTableManager::AddDictionaryRefWeapon(const RefTableRow& row) { AddRow(refWeapon, row); }
void DataTableManager::AddDictionaryRefSkin(const RefTableRow& row) { AddRow(refSkin, row); }
// Initialize and the header use this exact spelling, so a rename has to cover all three places.
void DataTableManager::AddDictionaryRefShied(const RefTableRow& row) { AddRow(refShield, row); }
void DataTableManager::AddDictionaryRefHelmet(const RefTableRow& row) { AddRow(refHelmet, row); }
void DataTableManager::AddDictionaryRefWing(const RefTableRow& row) { AddRow(refWing, row); }
void DataTableManager::AddDictionaryRefCraft(const RefTableRow& row) { AddRow(refCraft, row); }
void DataTableManager::AddDictionaryRefLanguage(const RefTableRow& row) { AddRow(refLanguage, row); }
void DataTableManager::AddDictionaryRefName(const RefTableRow& row) { AddRow(refName, row); }
void DataTableManager::AddDictionaryRefSkill(const RefTableRow& row) { AddRow(refSkill, row); }
void DataTableManager::AddDictionaryRefFastquest(const RefTableRow& row) {
  AddRow(refFastquest, row);
}
// The four stage tables fill separate maps, so the same stage id can appear in each without
// counting as repeated.
void DataTableManager::AddDictionaryRefStage(const RefTableRow& row) { AddRow(refStage, row); }
void DataTableManager::AddDictionaryRefStage_M1(const RefTableRow& row) {
  AddRow(refStage_M1, row);
}
void DataTableManager::AddDictionaryRefStage_M2(const RefTableRow& row) {
  AddRow(refStage_M2, row);
}
void DataTableManager::AddDictionaryRefStage_M3(const RefTableRow& row) {
  AddRow(refStage_M3, row);
}
