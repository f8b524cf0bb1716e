#pragma once
// Small builders for the scenes' UI: the "UI Root" every scene carries and the few widget
// shapes the scene data places on its 1280 x 720 virtual screen (UI units, origin at the
// centre, y up).
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Message.h"

namespace engine {
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

// "UI Root": the virtual screen and the camera that turns touches into widget events.
engine::GameObject* MakeUIRoot();

// An empty object at a position below parent.
engine::GameObject* MakeUINode(engine::GameObject* parent, std::string_view name,
                               engine::Vector2 pos = {});

engine::UISprite* MakeSprite(engine::GameObject* parent, std::string_view name, std::string atlas,
                             std::string sprite, float width, float height, engine::Vector2 pos = {},
                             engine::Color colour = engine::Color::white, int depth = 0);

// A centred single-line label.
engine::UILabel* MakeLabel(engine::GameObject* parent, std::string_view name, std::string_view text,
                           float fontSize, engine::Vector2 pos = {},
                           engine::Color colour = engine::Color::white, int depth = 0);

// A bar: a background sprite on the named object (which holds the UIProgressBar) and a
// horizontally filled foreground "Foreground" over it.
engine::UIProgressBar* MakeProgressBar(engine::GameObject* parent, std::string_view name, float width,
                                       float height, engine::Vector2 pos = {}, int depth = 0);

// A sprite button whose click sends method (with arg, when given) to target.
engine::UIButton* MakeButton(engine::GameObject* parent, std::string_view name, float width, float height,
                             engine::Vector2 pos, engine::GameObject* target, std::string method,
                             engine::MessageArg arg = {}, int depth = 0);
