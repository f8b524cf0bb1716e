#pragma once
// A table-text label with scene-set texts before and after the table text.
#include <string>

#include "engine/core/Component.h"

class Language_Set_Csv_Plus : public engine::Component {
 public:
  // Scene settings.
  int CSVNUM = 0;
  std::string PRI_STRING;
  std::string BACK_STRING;

  void Start() override;
};
