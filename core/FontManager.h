#pragma once
// Holds the label fonts, one per language, for the label localisers.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class FontManager : public engine::Component {
 public:
  static inline engine::Ref<FontManager> Instance;

  // Font names indexed by the "Language" preference (0 to 9); scene setting.
  std::vector<std::string> Font_UI;

  void Awake() override;

  // Font_UI[index] of the live holder, or null (logged) when there is none.
  static const std::string* FontAt(int index);
};
