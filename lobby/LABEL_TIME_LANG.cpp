/*
 * Writes the label once at start, so the time shown does not advance afterwards.
 */
#include "lobby/LABEL_TIME_LANG.h"

#include "engine/device/Clock.h"
#include "engine/device/Culture.h"
#include "engine/device/Device.h"

void LABEL_TIME_LANG::Start() {
  if (engine::UILabel* l = LABEL_DATA.get())
    l->SetText(engine::Cultures::FormatGeneralDate(engine::Clock::Now()) + " - " + engine::Device::SystemLanguage());
}
