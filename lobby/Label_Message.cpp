/*
 * Writes text and colour into one label, either by direct call or through the two messages in the
 * table at the end, whose names come from EffectManager. With no label set, a call changes
 * nothing.
 */
#include "lobby/Label_Message.h"

#include "core/EffectManager.h"
#include "engine/core/Debug.h"

void Label_Message::SetLabelMessage(const std::string& text) {
  if (engine::UILabel* l = Label_This.get()) l->SetText(text);
}

void Label_Message::SetText_with_Color(const std::string& text, const engine::Color& colour) {
  engine::UILabel* l = Label_This.get();
  if (!l) return;
  l->SetText(text);
  l->color = colour;
}

void Label_Message::SetLabelColor(const std::vector<int>& rgba) {
  engine::UILabel* l = Label_This.get();
  if (!l) return;
  if (rgba.size() != 4) {
    engine::Debug::LogError("Label_Message: a colour needs four values");
    return;
  }
  // The ints are scaled down to the label's float colour: 500000 becomes 0.5.
  l->color = {rgba[0] / 1e6f, rgba[1] / 1e6f, rgba[2] / 1e6f, rgba[3] / 1e6f};
}

const engine::MessageTable& Label_Message::Messages() const {
  static const engine::MessageTable t{{EffectManager::kSetLabelMessage, &Label_Message::SetLabelMessage},
                                      {EffectManager::kSetLabelColor, &Label_Message::SetLabelColor}};
  return t;
}
