#pragma once
// Database_etc: formats the have / need labels (craft counts, potions) with their colours.
#include <string>

#include "engine/core/Component.h"

class Database_etc : public engine::Component {
 public:
  // Published when it starts, so it is usable only after its start step.
  static Database_etc* instance();
  void Start() override;

  // "[99ff00]have[-] / need" when reached, red when short or when have is below 1.
  std::string Get_String_Txt_Now_Need_Full_Craft(double have, double need, bool spaced) const;
  // As the craft label, but a short count of at least 1 shows in blue.
  std::string Get_String_Txt_Now_Need_Full_Potion(double have, double need, bool spaced) const;
};
