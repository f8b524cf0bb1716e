/*
 * Passes requests to a LocalGameServices package and handles its answers in callbacks, with Update
 * pumping the package. The saved game has an order: sign in, open it, then write or read it
 * through selectedSavedGame. A save or load that finds no open game starts an open and fails at
 * once; it is not repeated when the open succeeds. Callbacks hold a Ref to this component, so an
 * answer that comes after its end is ignored and the requester's completion is not called.
 */
#include "services/GPC_SaveLoad.h"

#include <cstdio>
#include <utility>

#include "core/DebugManager.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "lobby/Lobby_Script.h"
#include "services/SocialManager.h"

namespace {

// Developer lines also go to the DebugManager while one exists.
void DevLog(const std::string& line) {
  engine::Debug::Log(line);
  if (DebugManager* d = DebugManager::instance.get()) d->GetData(line);
}

}  // namespace

void GPC_SaveLoad::Awake() {
  instance = this;
  Bool_Loaded_Time = false;
  // A package set before Awake is kept.
  if (!package_)
    package_ = std::make_unique<LocalGameServices>(LocalGameServices::FromSettings(engine::PlayerPrefs::Folder()));
}

void GPC_SaveLoad::Update() {
  if (package_) package_->Pump();
}

void GPC_SaveLoad::OnDestroy() {
  package_.reset();
  if (instance.get() == this) instance = nullptr;
}

void GPC_SaveLoad::SetPackage(std::unique_ptr<LocalGameServices> package) {
  package_ = std::move(package);
  // The opened game belonged to the replaced package. opening_ has to be cleared too: the dropped
  // package no longer answers, and a leftover true would block each later open.
  selectedSavedGame.reset();
  opening_ = false;
}

void GPC_SaveLoad::Init() {
  // Does nothing once signed in, so callers may call it freely.
  if (!package_ || package_->IsInitialized()) return;
  engine::Ref<GPC_SaveLoad> self(this);
  package_->Init([self](bool ok) {
    if (!ok || !self) return;
    // The lobby's sign-in buttons follow at once rather than at its next start.
    if (Lobby_Script* lobby = Lobby_Script::instance.get()) lobby->SetUI_Login_Btns();
  });
}

// The common guard of the calls below; it is also false before Awake has made a package and after
// OnDestroy.
bool GPC_SaveLoad::IsLogined() const { return package_ && package_->IsInitialized(); }

std::string GPC_SaveLoad::Get_User_Name() const { return IsLogined() ? package_->UserName() : ""; }

void GPC_SaveLoad::ReportScore(const std::string& id, std::int64_t score) {
  if (IsLogined()) package_->ReportScore(id, score);
}

void GPC_SaveLoad::UnlockAchievement(const std::string& id) {
  if (IsLogined()) package_->UnlockAchievement(id);
}

void GPC_SaveLoad::ShowLeaderboardUI() {
  // Without a sign-in this press only starts one; the leaderboard does not open by itself
  // afterwards.
  if (!IsLogined()) return Init();
  package_->ShowLeaderboards();
}

void GPC_SaveLoad::ShowAchievementUI() {
  if (!IsLogined()) return Init();
  package_->ShowAchievements();
}

void GPC_SaveLoad::ShowSelectedLeaderboardUI(const std::string& id) {
  if (IsLogined()) package_->ShowLeaderboard(id);
}

void GPC_SaveLoad::SignOut() {
  if (IsLogined()) package_->SignOut();
  // Forgets the game even if nobody was signed in, so the next save or load has to open one again.
  selectedSavedGame.reset();
}

void GPC_SaveLoad::Get_Score_Player(const std::string& id) {
  if (!IsLogined()) return;
  engine::Ref<GPC_SaveLoad> self(this);
  package_->LoadLocalUserScore(id, [self](std::string board, std::optional<int> rank) {
    if (GPC_SaveLoad* me = self.get()) me->OnLocalUserScoreLoaded(board, rank);
  });
}

void GPC_SaveLoad::OnLocalUserScoreLoaded(const std::string&, std::optional<int> rank) {
  // No rank means no entry to report, and SocialManager keeps what it has.
  if (!rank) return;
  if (SocialManager* social = SocialManager::instance.get()) social->Get_OnLocalUserScoreLoaded(*rank);
}

// ---- the saved game ----

void GPC_SaveLoad::Check_Data_Opened() {
  // Needs a sign-in and acts only when no game has been selected at all. Check_Opened_And_OpenSave
  // differs: it does not ask for a sign-in, and it also opens again when a selected game is no
  // longer open.
  if (IsLogined() && !selectedSavedGame) OpenSavedGame_Auto();
}

void GPC_SaveLoad::OpenSavedGame_Auto() {
  if (!package_ || opening_) return;  // one open at a time; its answer serves every asker
  // Set before the call: if Open answered at once, setting it afterwards would undo the callback's
  // reset and block further opens.
  opening_ = true;
  engine::Ref<GPC_SaveLoad> self(this);
  package_->Open(String_Name, [self](LocalGameServices::SavedGame game, std::string error) {
    if (GPC_SaveLoad* me = self.get()) me->OpenSavedGameCallback(game, error);
  });
}

void GPC_SaveLoad::OpenSavedGameCallback(const LocalGameServices::SavedGame& game, const std::string& error) {
  // Reset on failure as well as success, so a failed open can be tried again.
  opening_ = false;
  if (!error.empty()) {
    DevLog("Open saved game failed with error: " + error);
    return;
  }
  DevLog("Saved game opened successfully!");
  selectedSavedGame = game;
  KnowTime(game);
}

// Having a selected game is not enough; its own open flag must be set too.
bool GPC_SaveLoad::Check_Bool_Opend() const { return selectedSavedGame && selectedSavedGame->open; }

void GPC_SaveLoad::Check_Opened_And_OpenSave() {
  if (!Check_Bool_Opend()) OpenSavedGame_Auto();
}

void GPC_SaveLoad::KnowTime(const LocalGameServices::SavedGame& game) {
  Loaded_Time = game.modified;
  Bool_Loaded_Time = true;
}

void GPC_SaveLoad::Save_Cloud(std::vector<std::uint8_t> bytes, IGameServices::Upload kind,
                              IGameServices::SaveDone done) {
  // This test comes first because the write below dereferences selectedSavedGame.
  if (!Check_Bool_Opend() || !package_) {
    engine::Debug::Log("save - not opend");
    OpenSavedGame_Auto();
    // This upload is lost; the player who asked for it hears so.
    SAVE_FAIL(kind, done);
    return;
  }
  engine::Debug::Log("save - is opend");
  engine::Ref<GPC_SaveLoad> self(this);
  // The kind and completion travel with the write, so overlapping uploads each answer their own
  // requester.
  package_->Write(*selectedSavedGame, std::move(bytes),
                  [self, kind, done = std::move(done)](LocalGameServices::SavedGame game, std::string error) {
                    if (GPC_SaveLoad* me = self.get()) me->OnSavedGameUpdated(game, error, kind, done);
                  });
}

void GPC_SaveLoad::OnSavedGameUpdated(const LocalGameServices::SavedGame& game, const std::string& error,
                                      IGameServices::Upload kind, const IGameServices::SaveDone& done) {
  if (!error.empty()) {
    DevLog("Save game data failed with error: " + error);
    SAVE_FAIL(kind, done);
    return;
  }
  // Only a successful write moves the displayed time; a failure leaves the last known one.
  KnowTime(game);
  DevLog("The data of saved game '" + game.name + "' was updated successfully.");
  SAVE_SUCCESS(kind, done);
}

// Only an upload the player asked for is answered on screen; automatic ones end silently.
void GPC_SaveLoad::SAVE_SUCCESS(IGameServices::Upload kind, const IGameServices::SaveDone& done) {
  if (kind == IGameServices::Upload::Manual && done) done(true);
}

void GPC_SaveLoad::SAVE_FAIL(IGameServices::Upload kind, const IGameServices::SaveDone& done) {
  if (kind == IGameServices::Upload::Manual && done) done(false);
}

void GPC_SaveLoad::Load_Cloud(IGameServices::LoadDone done) {
  // As with saving, the open started here serves a later request; this one is answered with false
  // at once.
  if (!Check_Bool_Opend() || !package_) {
    OpenSavedGame_Auto();
    if (done) done(false, "");
    return;
  }
  engine::Ref<GPC_SaveLoad> self(this);
  package_->Read(*selectedSavedGame, [self, done = std::move(done)](LocalGameServices::SavedGame game,
                                                                    std::vector<std::uint8_t> bytes,
                                                                    std::string error) mutable {
    if (GPC_SaveLoad* me = self.get()) me->OnSavedGameRead(game, std::move(bytes), error, done);
  });
}

void GPC_SaveLoad::OnSavedGameRead(const LocalGameServices::SavedGame& game, std::vector<std::uint8_t> bytes,
                                   const std::string& error, const IGameServices::LoadDone& done) {
  // The size limit applies even when the package reports no error, and oversized data is dropped
  // before it reaches the caller.
  if (!error.empty() || bytes.size() > LocalGameServices::kMaxSavedGameBytes) {
    DevLog("Read saved game failed with error: " +
           (error.empty() ? std::string("the saved game is over 8 MiB") : error));
    if (done) done(false, "");  // LOAD_FAIL
    return;
  }
  KnowTime(game);
  // An empty saved game also arrives here, as true with "". Callers must judge by the flag, since
  // a failure passes "" too. The string holds the raw bytes, zeros included.
  if (done) done(true, std::string(bytes.begin(), bytes.end()));  // LOAD_SUCCESS
}

std::string GPC_SaveLoad::Get_String_Saved_Time() const {
  if (!Bool_Loaded_Time) return "";
  const engine::DateTime t = Loaded_Time;
  // A four-digit year gives 21 characters plus the terminator, well within 40; snprintf would cut
  // longer text rather than overrun.
  char buf[40];
  std::snprintf(buf, sizeof buf, "[%04d-%02d-%02d %02d:%02d:%02d]", engine::Year(t), engine::Month(t), engine::Day(t),
                engine::Hour(t), engine::Minute(t), engine::Second(t));
  return buf;
}
