#pragma once
// Label_Message: the text of a toast or a coloured text popup; receives "SetLabelMessage".
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

class Label_Message : public engine::Component {
 public:
  engine::Ref<engine::UILabel> Label_This;

  void SetLabelMessage(const std::string& text);
  void SetText_with_Color(const std::string& text, const engine::Color& colour);
  // The colour of the next text, {r, g, b, a} in millionths.
  void SetLabelColor(const std::vector<int>& rgba);

  const engine::MessageTable& Messages() const override;
};
