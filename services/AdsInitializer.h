#pragma once
// AdsInitializer: starts the second ad network with its game id when it wakes.
#include <string>

#include "engine/core/Component.h"

class AdsInitializer : public engine::Component {
 public:
  // Scene values.
  std::string _androidGameId;
  std::string _iOSGameId;
  bool _testMode = true;
  std::string _gameId;

  void Awake() override;
};
