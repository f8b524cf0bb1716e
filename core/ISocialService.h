#pragma once
// The game-services side the save manager talks to: sign-in state, the display name and
// the cloud saved game. The stand-in installed by default is signed out.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Service.h"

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

template <>
struct engine::NullService<ISocialService> {
  using type = SignedOutSocialService;
};

// The service in use: the one installed with engine::Service<ISocialService>::Install,
// else the signed-out stand-in.
inline ISocialService& SocialService() { return engine::Service<ISocialService>::Get(); }
