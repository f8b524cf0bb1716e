#include "core/DataManager.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "core/EffectManager.h"
#include "core/Notice_Popup.h"
#include "core/PlayerPrefsPro2.h"
#include "core/IGameServices.h"
#include "core/ILiveEvents.h"
#include "core/SceneNames.h"
#include "core/State_Main.h"
#include "rules/DataBaseScript.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Settings.h"

namespace {

constexpr float kEventResetPlaySeconds = 172800.0f;  // 48 hours in one run
constexpr float kCheckInGateSeconds = 100.0f;

// The save's notices have no language-table rows yet; they name the kept entry so that
// support and the save tool can find it.
constexpr const char* kNoticeEarlierCopy = "Your save could not be read%s, and the copy saved before it was loaded.";
constexpr const char* kNoticeNewGame = "Your save could not be read%s, and a new game was started.";
constexpr const char* kNoticeFileEarlierCopy = "Your save file could not be read%s, and the copy saved before it was loaded.";
constexpr const char* kNoticeFileNewGame = "Your save files could not be read%s, and a new game was started.";
constexpr const char* kNoticeFileUnfinished =
    "Your save files could not be read%s, and the last save, left unfinished, was loaded.";
// Their forms in the language table, for the player's language; "%s" there is the kept names.
constexpr int kTextNoticeEarlierCopy = 3001, kTextNoticeNewGame = 3002, kTextNoticeNotStored = 3003,
              kTextNoticeFileEarlierCopy = 3004, kTextNoticeFileNewGame = 3005, kTextNoticeFileUnfinished = 3006;
constexpr const char* kNoticeNotStored =
    "Your progress cannot be stored: the data folder cannot be written (read-only or full).";
const engine::Color kNoticeColour{1.0f, 0.85f, 0.4f, 1.0f};

std::string NoticeText(int id, const std::string& english) {
  std::string text = DataBaseScript::Text(id);
  return text.empty() ? english : text;
}

// kept: the names things were kept aside under, for the notice ("" when nothing was).
std::string Fill(const char* form, const std::vector<std::string>& kept) {
  std::string where;
  for (const std::string& name : kept) where += (where.empty() ? "" : ", ") + ("\"" + name + "\"");
  if (!where.empty()) where = ". It was kept aside as " + where;
  std::string text = form;
  text.replace(text.find("%s"), 2, where);
  return text;
}

// Texts shorter than this are no save record (a new game's is tens of kilobytes).
constexpr std::size_t kRecordTextMin = 64;

// The string values of one raw store entry that may be a record's text.
void LongStrings(const nlohmann::json& v, std::vector<std::string>& out) {
  if (v.is_string() && v.get_ref<const std::string&>().size() >= kRecordTextMin) out.push_back(v.get<std::string>());
  if (v.is_object() || v.is_array())
    for (const auto& item : v) LongStrings(item, out);
}

// An index past the end is skipped, since a loaded record may have shorter arrays.
template <class V>
void ZeroAt(V& values, std::size_t i) {
  if (i < values.size()) values[i] = {};
}

}  // namespace

std::string DataManager::SavePassphrase() {
  std::string passphrase = engine::Settings::GetString(kPassphraseSetting, kDefaultPassphrase);
  if (passphrase.empty()) {
    engine::Debug::LogError("The save passphrase setting is empty; the built-in one is used.");
    passphrase = kDefaultPassphrase;
  }
  return passphrase;
}

// Done in Awake so that the passphrase is in place before Start reads the record.
void DataManager::Awake() { PlayerPrefsPro2::Init(SavePassphrase()); }

void DataManager::Start() {
  // Whatever happens below, the record in memory is now the one to store: the stored one,
  // a new game, or (nothing stored, or unreadable and kept aside) the constructor's.
  recordReady_ = true;
  if (PlayerPrefsPro2::HasKey(kSaveKey)) {
    engine::Debug::Log("Data Load : 기존데이터");
    if (!ReadStoredRecord()) RecoverUnreadableRecord();
  } else if (RecordEntryDamaged()) {
    RecoverUnreadableRecord();
  } else if (engine::SceneManager::ActiveSceneName() == ThisScene) {
    NewGame();
  }
  // A readable record is in the store now (read, recovered or new): the previous copy may
  // move on with the next write.
  if (PlayerPrefsPro2::HasKey(kSaveKey) && PlayerPrefsPro2::GetClass<GameData>(kSaveKey).ok)
    engine::PlayerPrefs::ReleasePreviousCopy();
  NoteStoreFallback();
  if (State_Main* state = State_Main::instance.get()) state->ON_DataManager = true;
}

void DataManager::Update() {
  const float dt = engine::Time::deltaTime;
  gameData.Delay_Stream_7Day += dt;
  gameData.Delay_Stream_Mine += dt;
  // These three counters live in the record and carry over between runs once stored;
  // Play_Time_Stream is a plain member and starts again from 0.
  gameData.Infor_Play_Time += dt;
  Play_Time_Stream += dt;
  ShowNotices();
  if (TestMode) TestOverlay();
}

void DataManager::ShowNotices() {
  EffectManager* fx = EffectManager::instance.get();
  if (engine::PlayerPrefs::WriteFailing()) {
    // The notice stays until the player dismisses it; a scene change takes it with the
    // scene, so it is put up again in the next one until then.
    if (!storeNotice_ && !Notice_Popup::dismissed && fx) {
      storeNotice_ = fx->Make_Notice(NoticeText(kTextNoticeNotStored, kNoticeNotStored));
      if (!storeNotice_) fx->Make_Popup_Text(NoticeText(kTextNoticeNotStored, kNoticeNotStored), kNoticeColour);
    }
  } else {
    // Stored again: a later failure is told afresh.
    Notice_Popup::dismissed = false;
  }
  // The start-up scenes change within seconds; the lobby is where the player can read it.
  if (!pendingNotice_.empty() && fx && engine::SceneManager::ActiveSceneName() == scene_names::kLobby) {
    // The table's form names what was kept; without names the English form stands.
    std::string text = pendingNotice_;
    if (pendingNoticeId_ && !pendingNoticeKept_.empty()) {
      std::string names;
      for (const std::string& name : pendingNoticeKept_) names += (names.empty() ? "\"" : ", \"") + name + "\"";
      std::string form = NoticeText(pendingNoticeId_, "");
      if (const size_t at = form.find("%s"); at != std::string::npos) text = form.replace(at, 2, names);
    }
    fx->Make_Popup_Text(text, kNoticeColour);
    pendingNotice_.clear();
    pendingNoticeId_ = 0;
  }
}

// Start sets recordReady_ before this runs; otherwise SaveData_Pass would be refused and the new
// record would stay in memory only.
void DataManager::NewGame() {
  gameData = GameData();
  ApplyNewGameValues(gameData);
  gameData.playerName = GetDwinkel12UUID();
  CheckLanguage();
  SaveData_Pass();
  engine::Debug::Log("NotFound : gameData Key");
  engine::Debug::Log("Data Create : 데이터 생성");
  engine::PlayerPrefs::SetFloat("potion_float", 0.35f);
  // A second save is needed because "potion_float" is set after SaveData_Pass has already written
  // the store.
  engine::PlayerPrefs::Save();
}

bool DataManager::ReadStoredRecord() {
  ClassRead<GameData> read = PlayerPrefsPro2::GetClass<GameData>(kSaveKey);
  if (read.ok) {
    gameData = std::move(read.value);
    return true;
  }
  keptEntry_ = PlayerPrefsPro2::BackupEntry(kSaveKey);
  // The file holding it must not become the previous copy before a readable record is stored.
  engine::PlayerPrefs::KeepPreviousCopy();
  engine::Debug::LogError("The stored save record cannot be read: " + read.error +
                          (keptEntry_.empty() ? std::string("; nothing could be kept aside")
                                              : "; its text is kept as \"" + keptEntry_ + "\""));
  return false;
}

bool DataManager::RecordEntryDamaged() {
  // The record's entry is missing. That is a first start, unless the store shows damage: an
  // entry it could not read, fewer entries than it was written with, or a record under a
  // name that is not the record's (a changed byte of the entry's key).
  std::vector<std::string> texts;
  for (const std::string& raw : engine::PlayerPrefs::UnreadableEntries())
    LongStrings(nlohmann::json::parse(raw, nullptr, false), texts);
  const std::string own = HashedKeyName(kSaveKey);
  const std::string keptPrefix = std::string(kSaveKey) + "_broken_";
  for (const std::string& name : engine::PlayerPrefs::Keys()) {
    if (name == own || name.rfind(keptPrefix, 0) == 0) continue;
    const std::string text = engine::PlayerPrefs::GetString(name);
    if (text.size() >= kRecordTextMin && PlayerPrefsPro2::GetClass_String<GameData>(kSaveKey, text).ok) {
      texts.push_back(text);
      engine::PlayerPrefs::DeleteKey(name);  // kept aside below, under the record's kept names
    }
  }
  if (texts.empty() && !engine::PlayerPrefs::EntriesMissing()) return false;
  std::vector<std::string> kept;
  for (const std::string& text : texts) kept.push_back(PlayerPrefsPro2::KeepAside(kSaveKey, text));
  keptEntry_ = kept.empty() ? std::string() : kept.front();
  engine::PlayerPrefs::KeepPreviousCopy();
  engine::Debug::LogError("The store is damaged and holds no readable save record" +
                          (kept.empty() ? std::string("; nothing of it could be kept aside")
                                        : "; what may have been the record is kept as \"" + keptEntry_ + "\"") +
                          ". The previous copy is tried.");
  return true;
}

void DataManager::SetNotice(const char* form, int textId, std::vector<std::string> kept) {
  std::erase_if(kept, [](const std::string& k) { return k.empty(); });
  pendingNotice_ = Fill(form, kept);
  pendingNoticeId_ = textId;
  pendingNoticeKept_ = std::move(kept);
}

void DataManager::NoteStoreFallback() {
  // Damage to the store file itself (it did not parse): the player hears of it as of a
  // record that could not be read, unless that notice is already waiting.
  if (!pendingNotice_.empty()) return;
  const std::vector<std::string> aside = engine::PlayerPrefs::SetAsideFiles();
  switch (engine::PlayerPrefs::LoadedFrom()) {
    case engine::PlayerPrefs::Source::PreviousCopy:
      SetNotice(kNoticeFileEarlierCopy, kTextNoticeFileEarlierCopy, aside);
      break;
    case engine::PlayerPrefs::Source::Temporary:
      SetNotice(kNoticeFileUnfinished, kTextNoticeFileUnfinished, aside);
      break;
    case engine::PlayerPrefs::Source::Empty:
      if (!aside.empty()) SetNotice(kNoticeFileNewGame, kTextNoticeFileNewGame, aside);
      break;
    case engine::PlayerPrefs::Source::Main:
      break;
  }
}

void DataManager::RecoverUnreadableRecord() {
  if (std::optional<std::string> text = engine::PlayerPrefs::PreviousCopyString(HashedKeyName(kSaveKey))) {
    ClassRead<GameData> previous = PlayerPrefsPro2::GetClass_String<GameData>(kSaveKey, *text);
    if (previous.ok) {
      gameData = std::move(previous.value);
      engine::Debug::Log("The save record of the previous copy of the store (prefs.json.bak) reads; it is loaded.");
      SaveData_Pass();
      SetNotice(kNoticeEarlierCopy, kTextNoticeEarlierCopy, {keptEntry_});
      return;
    }
    const std::string kept = PlayerPrefsPro2::KeepAside(kSaveKey, *text);
    engine::Debug::LogError("The previous copy's save record cannot be read either: " + previous.error +
                            "; its text is kept as \"" + kept + "\"");
  }
  engine::Debug::LogError("No readable save record is left; a new game starts. The unreadable record stays kept aside.");
  NewGame();
  SetNotice(kNoticeNewGame, kTextNoticeNewGame, {keptEntry_});
}

bool DataManager::StoreRecord(std::string_view caller) {
  if (!recordReady_) {
    // Before the start step the record is the constructor's; storing it would replace the
    // player's stored progress.
    engine::Debug::LogError(std::string(caller) +
                            " refused: the save manager has not loaded the stored record yet.");
    return false;
  }
  if (!PlayerPrefsPro2::SetClass(kSaveKey, gameData)) return false;
  engine::PlayerPrefs::Save();
  return true;
}

void DataManager::SaveData() {
  // Before the record is ready the gathering is skipped as well, so neither "TIME_SAVE" nor the
  // user name changes; StoreRecord then logs the refusal.
  if (recordReady_) {
    State_Main* state = State_Main::instance.get();
    if (state && state->ON_DataStreamManager) {
      IDataStreamSave& stream = engine::Service<IDataStreamSave>::Get();
      // Must come before StoreRecord, or the stored record would carry the timers of an earlier
      // save.
      stream.Save_Data_Time();
      stream.Save_Time_Added();
    }
    Check_Social_ID();
  }
  StoreRecord("SaveData");
}

void DataManager::SaveData_Pass() { StoreRecord("SaveData_Pass"); }

void DataManager::SaveData_All() { StoreRecord("SaveData_All"); }

void DataManager::LoadData() {
  if (!PlayerPrefsPro2::HasKey(kSaveKey)) {
    engine::Debug::Log("NotFound : gameData Key");
    return;
  }
  // A failed read leaves the flag alone: a record that was already storable stays so, and one
  // never loaded stays blocked.
  if (ReadStoredRecord()) recordReady_ = true;
}

void DataManager::SaveData_Cloud(int index, IGameServices::SaveDone done) {
  engine::PlayerPrefs::SetInt("SAVE_INT", index);
  IGameServices& social = GameServices();
  // An upload that cannot start is dropped; the player who asked for it hears so.
  if (!social.IsLogined()) {
    if (index == 0 && done) done(false);
    return;
  }
  if (!social.Check_Bool_Opend()) {
    social.Check_Data_Opened();
    if (index == 0 && done) done(false);
    return;
  }
  const std::string text = PlayerPrefsPro2::GetStringData(kSaveKey, gameData);
  social.Save_Cloud(std::vector<std::uint8_t>(text.begin(), text.end()),
                    index == 0 ? IGameServices::Upload::Manual : IGameServices::Upload::Automatic, std::move(done));
}

void DataManager::SaveData_Cloud_Auto() { SaveData_Cloud(1); }

void DataManager::LoadData_Cloud(const std::string& text) {
  if (text.empty()) return;
  ClassRead<GameData> read = PlayerPrefsPro2::GetClass_String<GameData>(kSaveKey, text);
  if (!read.ok) {
    engine::Debug::LogError("The cloud save cannot be read (" + read.error +
                            "); the local record is kept.");
    return;
  }
  gameData = std::move(read.value);
  gameData.Delay_Stream_Cloud = 0;
  // The counters are raised on the restored record, so they continue from the cloud copy's values:
  // a copy holding 4 becomes 5, whatever the local record held.
  gameData.Cloud_Load_Today += 1;
  gameData.Infor_Cloud_Load_Total_Numb += 1;
  // Needed before SaveData below, which would otherwise be refused if the restore came before
  // Start.
  recordReady_ = true;
  State_Main* state = State_Main::instance.get();
  if (state && state->ON_DataStreamManager) engine::Service<IDataStreamSave>::Get().Save_Time_Added();
  Instance()->SaveData();
}

void DataManager::Check_Social_ID() {
  if (gameData.UserName && !gameData.UserName->empty()) return;
  std::string name = GameServices().CheckGPC_Name();
  if (name.empty()) return;
  gameData.UserName = std::move(name);
  gameData.Logined_Once = true;
}

std::string DataManager::ReadOrMakeUserID() {
  std::string id = engine::PlayerPrefs::GetString("USERID", "");
  if (id.empty()) {
    // A draw of 42 gives "42Player". Two devices can draw the same number, so the id is not
    // guaranteed unique.
    id = std::to_string(engine::Random::Range(0, 1000000)) + "Player";
    engine::PlayerPrefs::SetString("USERID", id);
    engine::PlayerPrefs::Save();
  }
  return id;
}

std::string DataManager::CheckID() {
  UserID = ReadOrMakeUserID();
  return UserID;
}

void DataManager::Get_Weapon_Book_On_Redon_by_Index(int weapon) {
  if (weapon < 0 || static_cast<std::size_t>(weapon) >= gameData.Book_Weapon.size()) {
    engine::Debug::LogError("Get_Weapon_Book_On_Redon_by_Index: no book entry for weapon " +
                            std::to_string(weapon));
    return;
  }
  // A weapon already in the book returns early, so "REDON_WP" keeps naming the latest new entry.
  // The record is not stored here; the caller has to save.
  if (gameData.Book_Weapon[weapon]) return;
  engine::PlayerPrefs::SetInt("REDON_WP", weapon);
  gameData.Book_Weapon[weapon] = true;
}

void DataManager::toplus_wp_chest(int star, int count) {
  // A negative index turns into a huge unsigned value, so the single size check below catches it
  // too.
  const std::size_t index =
      static_cast<std::size_t>(DataBaseScript::InstanceOrDefault().Get_Chest_Index_by_Star(star));
  if (index >= gameData.material.size()) {
    engine::Debug::LogError("toplus_wp_chest: the record has no chest slot " + std::to_string(index));
    return;
  }
  gameData.material[index] += count;
}

void DataManager::Reset_All_Daily_Quest() {
  for (std::size_t i = 0; i < gameData.Quest_Daily_End.size(); ++i) {
    gameData.Quest_Daily_End[i] = false;
    // Quest_Daily_End sets the number of passes; ZeroAt covers a value array that is shorter.
    ZeroAt(gameData.Quest_Daily_Value, i);
  }
  for (auto& n : gameData.Now_Use_Ticket_Daily) n = 0;
  for (auto& n : gameData.Now_Buyed_Ticket_Daily) n = 0;
  // Only these slots are cleared daily. Slots 4, 7 and 12, which the ticket rules read, keep their
  // value.
  for (std::size_t i : {5u, 6u, 10u, 11u}) ZeroAt(gameData.INAPP, i);
  Check_Delete_Event();
}

void DataManager::Check_Delete_Event() {
  if (Play_Time_Stream < kEventResetPlaySeconds) return;
  engine::PlayerPrefs::SetInt("EVENT1", 0);
  LiveEvents().ClearEventFlags();
}

bool DataManager::Check_Can_Get_7day() const {
  // False only when First_7Day is set and the delay is at most 100 seconds; exactly 100 still
  // refuses.
  return !(gameData.First_7Day && gameData.Delay_Stream_7Day <= kCheckInGateSeconds);
}

std::string DataManager::GetDwinkel12UUID() const {
  std::string id = engine::Device::UniqueIdentifier();
  // Keeps the last 12 characters, so "abcdef0123456789" becomes "EF0123456789" after the
  // upper-casing below. A shorter id is kept whole.
  if (id.size() > 12) id.erase(0, id.size() - 12);
  for (char& c : id)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return id;
}

void DataManager::CheckLanguage() {
  const std::string language = engine::Device::SystemLanguage();
  static constexpr std::pair<std::string_view, int> kLanguages[] = {
      {"English", 0},    {"Korean", 1},  {"Japanese", 2},   {"Chinese", 3},
      {"ChineseSimplified", 3}, {"ChineseTraditional", 4}, {"French", 5},
      {"Spanish", 6},    {"German", 7},  {"Portuguese", 8}, {"Russian", 9},
  };
  // A language missing from the table falls back to 0, the English entry.
  int value = 0;
  for (const auto& [name, n] : kLanguages)
    if (language == name) value = n;
  engine::PlayerPrefs::SetInt("Language", value);
  engine::Debug::Log(language);
}
