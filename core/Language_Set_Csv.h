#pragma once
// Gives the label on its object the font of the current language and a language-table text.
#include <string_view>

#include "engine/core/Component.h"

class Language_Set_Csv : public engine::Component {
 public:
  int CSVNUM = 0;  // language-table id; scene setting

  void Start() override;

  // What both table-text localisers do: font by language, then before + text + after.
  static void ShowTableText(engine::Component& self, int id, std::string_view before,
                            std::string_view after);
};
