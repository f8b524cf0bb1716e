/*
 * Builds coloured have / need label texts for crafting and potions. Both methods choose a colour
 * tag and pass it to one shared helper; callers reach them through the instance that Start
 * publishes.
 */
#include "rules/Database_etc.h"

#include "engine/core/Object.h"
#include "rules/DataBaseScript.h"

namespace {

engine::Ref<Database_etc> g_instance;

std::string NowNeed(const char* colour, double have, double need, bool spaced) {
  const char* gap = spaced ? " " : "";
  return std::string(colour) + DataBaseScript::FormatNumberGold(have) + "[-]" + gap + "/" + gap +
         DataBaseScript::FormatNumberGold(need);
}

}  // namespace

Database_etc* Database_etc::instance() { return g_instance.get(); }

void Database_etc::Start() { g_instance = this; }

std::string Database_etc::Get_String_Txt_Now_Need_Full_Craft(double have, double need, bool spaced) const {
  const char* colour = (have >= 1 && have >= need) ? "[99ff00]" : "[FF0000]";
  return NowNeed(colour, have, need, spaced);
}

std::string Database_etc::Get_String_Txt_Now_Need_Full_Potion(double have, double need, bool spaced) const {
  const char* colour = "[FF0000]";
  // With need 5, have 0 stays red, 3 turns blue and 5 turns green.
  if (have >= 1) colour = have >= need ? "[99ff00]" : "[00D1FF]";
  return NowNeed(colour, have, need, spaced);
}
