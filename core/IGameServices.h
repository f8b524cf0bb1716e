#pragma once
// The game services as every layer sees them: sign-in, leaderboards, achievements and the
// cloud saved game. services/ installs the real face of them; the stand-in installed by
// default is signed out: reports are dropped, the screens ask the player to sign in, and a
// cloud read or write answers at once that it could not.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Service.h"

class IGameServices {
 public:
  // Whether the player asked for an upload or the game made it after a change.
  enum class Upload { Manual, Automatic };
  using SaveDone = std::function<void(bool ok)>;
  using LoadDone = std::function<void(bool ok, std::string text)>;

  virtual ~IGameServices() = default;

  // Sign-in.
  virtual bool IsLogined() const { return false; }
  // Starts a sign-in when not signed in; the stand-in tells the player to sign in.
  virtual void Login_Go();
  // The signed-in player's display name, "" when there is none.
  virtual std::string CheckGPC_Name() const { return ""; }

  // Leaderboards (by slot) and achievements (slots 1 to 13).
  virtual void RankEnd(int slot, std::int64_t score) {}
  virtual void AchieveEnd(int slot) {}
  virtual void ShowRanks() { Login_Go(); }
  virtual void ShowAchieves() { Login_Go(); }
  // The player's own rank on the power leaderboard, once asked for and known.
  virtual void Get_Score_Player_by_Server() {}
  virtual bool Bool_Get_Score_Rank() const { return false; }
  virtual std::string Get_String_Rank_Score() const { return ""; }

  // The cloud saved game.
  virtual bool Check_Bool_Opend() const { return false; }
  virtual void Check_Data_Opened() {}
  virtual void OpenSavedGame_Auto() {}
  virtual void Check_Opened_And_OpenSave() {
    if (!Check_Bool_Opend()) OpenSavedGame_Auto();
  }
  // Writes the enciphered save text; done (when given) hears the outcome once.
  virtual void Save_Cloud(std::vector<std::uint8_t> bytes, Upload kind, SaveDone done = {}) {
    if (done) done(false);
  }
  // Reads the cloud copy; done hears the outcome and the text once.
  virtual void Load_Cloud(LoadDone done) {
    if (done) done(false, "");
  }
  // "[yyyy-MM-dd HH:mm:ss]" of the saved game's last known change, "" before one is known.
  virtual std::string Get_String_Saved_Time() const { return ""; }
};

// The game services in use: the installed ones, else the signed-out stand-in.
inline IGameServices& GameServices() { return engine::Service<IGameServices>::Get(); }
