#include "lobby/Label_Message.h"

#include "core/EffectManager.h"

void Label_Message::SetLabelMessage(const std::string& text) {
  if (engine::UILabel* l = Label_This.get()) l->SetText(text);
}

void Label_Message::SetText_with_Color(const std::string& text, const engine::Color& colour) {
  engine::UILabel* l = Label_This.get();
  if (!l) return;
  l->SetText(text);
  l->color = colour;
}

const engine::MessageTable& Label_Message::Messages() const {
  static const engine::MessageTable t{{EffectManager::kSetLabelMessage, &Label_Message::SetLabelMessage}};
  return t;
}
