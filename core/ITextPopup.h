#pragma once
// What the feedback service needs of a coloured text popup; the popup's component (in a layer
// above) implements it, so the service can hand over the text without knowing the class.
#include <string>

#include "engine/core/Math.h"

class ITextPopup {
 public:
  virtual ~ITextPopup() = default;
  virtual void SetText_with_Color(const std::string& text, const engine::Color& colour) = 0;
};
