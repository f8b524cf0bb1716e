#pragma once
// Gives the label on its object a font, and a text typed into the scene, by the "Language"
// preference.
#include <string>

#include "engine/core/Component.h"

class Language_Set : public engine::Component {
 public:
  // Scene settings.
  bool JUSTFONT = false;  // set the font only
  std::string ENG, KOR, JAP, CHA, THI, IND, RUA, VIT, POR, GER;  // "Language" 0 to 9

  void Start() override;

  // Font_UI index for a language: the Latin face, or the shared face of the Han scripts.
  static int FontIndexOf(int language);
};
