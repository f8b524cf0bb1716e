/*
 * Hands the Android game id to the second network on waking, unless already initialized.
 */
#include "services/AdsInitializer.h"

#include "services/VezarIre_2018.h"

void AdsInitializer::Awake() {
  _gameId = _androidGameId;
  VezarIre_2018* net = VezarIre_2018::instance.get();
  if (net && !net->IsInitialized() && VezarIre_2018::IsSupported()) net->Initialize(_gameId, _testMode);
}
