/*
 * Start calls LoadAd on the live VezarIre_2018, or does nothing when there is none.
 */
#include "services/ReQuest_Datas_Main.h"

#include "services/VezarIre_2018.h"

void ReQuest_Datas_Main::Start() {
  if (VezarIre_2018* net = VezarIre_2018::instance.get()) net->LoadAd();
}
