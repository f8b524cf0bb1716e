#pragma once
// Switches the number and date texts to the Russian forms when the scene asks for it.
#include <string>

#include "engine/core/Component.h"

class Korvalune_Culture : public engine::Component {
 public:
  bool Bool_Ru = false;  // scene setting

  void Start() override;

  // The English name of the process's current culture.
  static std::string CurrentCultureEnglishName();
};
