#pragma once
// The save manager: owns the save record for the whole run, loads it or makes a new game
// when it starts, counts play time, stores it on request and moves it to and from the cloud.
#include <functional>
#include <string>
#include <vector>
#include <string_view>

#include "core/GameData.h"
#include "core/Singleton.h"
#include "core/IGameServices.h"
#include "engine/core/Service.h"

// What the save manager asks of the countdown component when it stores the record; the
// countdown component installs itself (engine::Service) while it lives. Nothing installed:
// no countdowns to store.
class IDataStreamSave {
 public:
  virtual ~IDataStreamSave() = default;
  virtual void Save_Data_Time() {}   // copies the live countdowns into the record
  virtual void Save_Time_Added() {}  // writes "TIME_SAVE"
};

class DataManager : public Singleton<DataManager> {
 public:
  using GameData = ::GameData;

  static constexpr std::string_view kSaveKey = "gameData";
  static constexpr std::string_view kPassphraseSetting = "save_passphrase";
  static constexpr std::string_view kDefaultPassphrase = "QUENDRAVIM";
  // Settings that must be text when present (engine::Settings::Open's textKeys).
  static constexpr std::string_view kTextSettings[] = {kPassphraseSetting};

  // Scene settings.
  std::string ThisScene;
  bool TestMode = false;

  float Play_Time_Stream = 0.0f;
  std::string UserID;
  GameData gameData;

  void Awake() override;
  void Start() override;
  void Update() override;
  // Developer buttons (TESTALL, deletall), shown while TestMode is set.
  void TestOverlay();

  void SaveData();
  void SaveData_Pass();
  void SaveData_All();
  void LoadData();
  // Uploads the stored record text: index 0 is the player's own upload, 1 an automatic one
  // ("SAVE_INT"). done hears the outcome of a manual upload once, failure when it could not start.
  void SaveData_Cloud(int index, IGameServices::SaveDone done = {});
  void SaveData_Cloud_Auto();
  void LoadData_Cloud(const std::string& text);
  void Check_Social_ID();
  std::string CheckID();
  void Get_Weapon_Book_On_Redon_by_Index(int weapon);
  void toplus_wp_chest(int star, int count);
  void Reset_All_Daily_Quest();
  void Check_Delete_Event();
  bool Check_Can_Get_7day() const;
  std::string GetDwinkel12UUID() const;
  void CheckLanguage();

  // True once the stored record has been taken in (start, or a successful load or
  // cloud restore); until then a store would put the constructor's record over it.
  bool RecordReady() const { return recordReady_; }

  // The passphrase the record is enciphered under: the setting, else the built-in one.
  static std::string SavePassphrase();

  // The "USERID" preference, made once as "<0..999999>Player".
  static std::string ReadOrMakeUserID();

 private:
  void NewGame();
  // Reads the stored record into gameData; on an unreadable entry keeps it aside and
  // leaves gameData as it was. Returns whether a record was taken in.
  bool ReadStoredRecord();
  // After an unreadable record at start: the previous copy of the store, else a new game;
  // the player is told either way.
  void RecoverUnreadableRecord();
  // No record entry: whether the store shows it was damaged rather than never written (the
  // traces are kept aside).
  bool RecordEntryDamaged();
  // A store file that did not parse, so an earlier copy (or nothing) was loaded: the notice.
  void NoteStoreFallback();
  bool StoreRecord(std::string_view caller);
  // Popups the player must see: a save that could not be read (shown on reaching the
  // lobby), and progress that cannot be stored (at once, and again in each new scene while
  // the failure lasts).
  void ShowNotices();

  bool recordReady_ = false;
  std::string keptEntry_;  // where the unreadable record went, for the notice
  std::string pendingNotice_;  // in English; shown from the language table when it has the form
  int pendingNoticeId_ = 0;      // the notice's language-table form ("%s": the kept names)
  std::vector<std::string> pendingNoticeKept_;
  void SetNotice(const char* form, int textId, std::vector<std::string> kept);
  engine::Ref<engine::GameObject> storeNotice_;  // the cannot-be-stored notice while it is up
};
