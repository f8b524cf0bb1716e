#pragma once
// The game-services side the save manager talks to: sign-in state, the display name and
// the cloud saved game. The stand-in installed by default is signed out.
#include <cstdint>
#include <string>
#include <vector>

class ISocialService {
 public:
  virtual ~ISocialService() = default;

  virtual bool IsLogined() const = 0;
  // The signed-in player's display name, "" when there is none.
  virtual std::string CheckGPC_Name() const = 0;

  // Cloud saved game: whether it is open, a request to open it, and an upload.
  virtual bool Check_Bool_Opend() const = 0;
  virtual void Check_Data_Opened() = 0;
  virtual void Save_Cloud(std::vector<std::uint8_t> bytes) = 0;
};

// Never signed in: nothing is named, opened or uploaded.
class SignedOutSocialService final : public ISocialService {
 public:
  bool IsLogined() const override { return false; }
  std::string CheckGPC_Name() const override { return ""; }
  bool Check_Bool_Opend() const override { return false; }
  void Check_Data_Opened() override {}
  void Save_Cloud(std::vector<std::uint8_t>) override {}
};

// The service in use; the signed-out stand-in until a real one is installed.
inline ISocialService*& SocialServiceSlot() {
  static SignedOutSocialService signedOut;
  static ISocialService* current = &signedOut;
  return current;
}
inline ISocialService& SocialService() { return *SocialServiceSlot(); }
// Installs a service (null puts the signed-out stand-in back). The caller keeps it alive.
inline void SetSocialService(ISocialService* service) {
  static SignedOutSocialService signedOut;
  SocialServiceSlot() = service ? service : static_cast<ISocialService*>(&signedOut);
}
