#pragma once
// What the lobby asks of the game services beyond the save manager's view of them: sign-in,
// the service screens, the cloud saved game, scores and the saved-time text. The stand-in
// installed by default is signed out: sign-in answers at once that it cannot, and a cloud
// read answers at once that there is nothing to read, so no busy overlay waits on it.
#include <string>

#include "core/ISocialService.h"
#include "engine/core/Service.h"

class Lobby_Script;

class ILobbySocial {
 public:
  virtual ~ILobbySocial() = default;

  virtual bool IsLogined() const { return SocialService().IsLogined(); }
  virtual std::string CheckGPC_Name() const { return SocialService().CheckGPC_Name(); }
  // Starts sign-in when not signed in. The stand-in tells the player to sign in.
  virtual void Login_Go();
  virtual void ShowRanks() { Login_Go(); }
  virtual void ShowAchieves() { Login_Go(); }

  virtual bool Check_Bool_Opend() const { return SocialService().Check_Bool_Opend(); }
  virtual void Check_Data_Opened() { SocialService().Check_Data_Opened(); }
  virtual void OpenSavedGame_Auto() {}
  virtual void Check_Opened_And_OpenSave() {
    if (!Check_Bool_Opend()) OpenSavedGame_Auto();
  }
  // Reads the cloud copy; the answer comes back as lobby.loadend / loadend_error. The
  // stand-in has nothing to read.
  virtual void Load_Cloud(Lobby_Script& lobby);

  virtual void RankEnd(int board, int score) {}
  // Marks an achievement reached; the stand-in has no achievements to mark.
  virtual void AchieveEnd(int achievement) {}
  virtual void Get_Score_Player_by_Server() {}
  virtual bool Bool_Get_Score_Rank() const { return false; }
  virtual std::string Get_String_Rank_Score() const { return ""; }
  virtual std::string Get_String_Saved_Time() const { return ""; }

  static ILobbySocial& Get() { return engine::Service<ILobbySocial>::Get(); }
};
