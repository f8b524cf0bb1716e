// DataBaseScript: publication, where the record and the tables come from, and row lookups.
#include <limits>
#include <string>

#include "core/DataManager.h"
#include "core/ILiveEvents.h"
#include "engine/core/Object.h"
#include "rules/DataBaseScript.h"
#include "engine/core/Numeric.h"

namespace {

// Set by Awake, so the object that woke last replaces an earlier one. Callers of instance() must
// be ready for null.
engine::Ref<DataBaseScript> g_instance;

// Rows are keyed index + 1; an index at the top of the int range has no row.
template <class Row>
const Row& FindRow(const std::map<int, Row>& table, int id, const char* tableName) {
  // One blank per Row type, kept for the whole run, so the returned reference stays valid after
  // the call. A caller cannot tell it from a real row holding the same values.
  static const Row kEmpty{};
  auto it = table.find(id);
  if (it != table.end()) return it->second;
  numeric::LogErrorOnce(std::string("row:") + tableName + ":" + std::to_string(id),
                        std::string("DataBaseScript: ") + tableName + " has no row " +
                            std::to_string(id));
  return kEmpty;
}

}  // namespace

DataBaseScript* DataBaseScript::instance() { return g_instance.get(); }

void DataBaseScript::Awake() { g_instance = this; }

const DataBaseScript& DataBaseScript::InstanceOrDefault() {
  if (const DataBaseScript* live = instance()) return *live;
  numeric::LogErrorOnce("rules:none", "DataBaseScript: no rules object awake; using the default limits");
  // Kept for the whole run and never published, so it cannot shadow a scene's own.
  static const DataBaseScript* fallback = new DataBaseScript;
  return *fallback;
}

// An installed source decides alone: if it returns null, DataManager is not asked. The blank also
// serves when there is neither a source nor a DataManager. It is one static object, so whatever is
// written to it is seen by later callers that receive it.
GameData& DataBaseScript::Record() {
  GameData* d = nullptr;
  if (engine::Service<IRecordSource>::Installed()) {
    d = engine::Service<IRecordSource>::Get().Record();
  } else if (DataManager* dm = Singleton<DataManager>::Instance()) {
    d = &dm->gameData;
  }
  if (d) return *d;
  // Only reached when a custom source has no record: queries still answer, from blanks.
  static GameData blank;
  numeric::LogErrorOnce("record:none", "DataBaseScript: no save record; reading a blank one");
  return blank;
}

bool DataBaseScript::DropEventOn() { return LiveEvents().DropEventOn(); }

const DataTableManager& DataBaseScript::Tables() {
  if (const DataTableManager* t = DataTableManager::Instance()) return *t;
  // Awake is not run on this one, so it does not become DataTableManager::Instance(). Its maps
  // stay empty, which sends every row lookup to FindRow's blank.
  static const DataTableManager empty;
  numeric::LogErrorOnce("tables:none", "DataBaseScript: no data tables loaded");
  return empty;
}

// Returns a copy, so the text outlives the manager. Testing Instance() first avoids a second
// message about a missing text when the tables themselves are absent.
std::string DataBaseScript::Text(int id) {
  if (!DataTableManager::Instance()) {
    numeric::LogErrorOnce("tables:none", "DataBaseScript: no data tables loaded");
    return {};
  }
  return DataTableManager::Instance()->GetLanguageData(id);
}

// The id is used as the map key unchanged; callers holding a zero-based index add the 1
// themselves.
const RefWeapon& DataBaseScript::WeaponRow(int id) { return FindRow(Tables().refWeapon, id, "refWeapon"); }
const RefSkin& DataBaseScript::SkinRow(int id) { return FindRow(Tables().refSkin, id, "refSkin"); }
const RefShield& DataBaseScript::ShieldRow(int id) { return FindRow(Tables().refShield, id, "refShield"); }
const RefHelmet& DataBaseScript::HelmetRow(int id) { return FindRow(Tables().refHelmet, id, "refHelmet"); }
const RefWing& DataBaseScript::WingRow(int id) { return FindRow(Tables().refWing, id, "refWing"); }
const RefSkill& DataBaseScript::SkillRow(int id) { return FindRow(Tables().refSkill, id, "refSkill"); }

// Null means an unknown mode only; a missing stage still gives a non-null blank row. Mode 2 with
// stage 5 looks up key 5 in refStage_M2, while mode 4 returns null.
const RefStage* DataBaseScript::StageRow(int mode, int stage) {
  const DataTableManager& t = Tables();
  switch (mode) {
    case 0: return &FindRow(t.refStage, stage, "refStage");
    case 1: return &FindRow(t.refStage_M1, stage, "refStage_M1");
    case 2: return &FindRow(t.refStage_M2, stage, "refStage_M2");
    case 3: return &FindRow(t.refStage_M3, stage, "refStage_M3");
    default: return nullptr;
  }
}
