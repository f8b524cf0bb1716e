#pragma once
// The scenes' one vocabulary for building UI: the "UI Root" every scene carries, popup roots
// and dimmers, and the few widget shapes the scene data places on the virtual screen (UI units,
// origin at the centre, y up).
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Message.h"
#include "engine/ui/UIRoot.h"

namespace engine {
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

// The virtual screen every layout is written against.
inline constexpr float kScreenWidth = static_cast<float>(engine::UIRoot::kVirtualWidth);
inline constexpr float kScreenHeight = static_cast<float>(engine::UIRoot::kVirtualHeight);

// The atlas of the UI pictures (data/sprites.csv lists every name).
inline constexpr const char* kUiAtlas = "UI";

// Shared colours: buttons keep a caption colour that reads on their face.
inline constexpr engine::Color kDimColour{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr engine::Color kPanelColour{0.12f, 0.12f, 0.16f, 0.95f};
inline constexpr engine::Color kButtonFace{0.26f, 0.42f, 0.70f, 1.0f};
inline constexpr engine::Color kButtonCaption{1.0f, 1.0f, 1.0f, 1.0f};

// Language-table ids of the common button captions.
inline constexpr int kTextOk = 1330;
inline constexpr int kTextShop = 1302;
inline constexpr int kTextClose = 1332;

// "UI Root": the virtual screen and the camera that turns touches into widget events.
engine::GameObject* MakeUIRoot();

// An empty object at a position below parent.
engine::GameObject* MakeUINode(engine::GameObject* parent, std::string_view name,
                               engine::Vector2 pos = {});

engine::UISprite* MakeSprite(engine::GameObject* parent, std::string_view name, std::string atlas,
                             std::string sprite, float width, float height, engine::Vector2 pos = {},
                             engine::Color colour = engine::Color::white, int depth = 0);

// A centred single-line label as wide as its text.
engine::UILabel* MakeLabel(engine::GameObject* parent, std::string_view name, std::string_view text,
                           float fontSize, engine::Vector2 pos = {},
                           engine::Color colour = engine::Color::white, int depth = 0);

// A centred label of a fixed width, for texts set later (popup receivers).
engine::UILabel* MakeTextLabel(engine::GameObject* parent, std::string_view name, std::string_view text,
                               float fontSize, float width, engine::Vector2 pos = {},
                               engine::Color colour = engine::Color::white, int depth = 0);

// A bar: a background sprite on the named object (which holds the UIProgressBar) and a
// horizontally filled foreground "Foreground" over it.
engine::UIProgressBar* MakeProgressBar(engine::GameObject* parent, std::string_view name, float width,
                                       float height, engine::Vector2 pos = {}, int depth = 0);

// A button face whose click sends method (with arg, when given) to target.
engine::UIButton* MakeButton(engine::GameObject* parent, std::string_view name, float width, float height,
                             engine::Vector2 pos, engine::GameObject* target, std::string method,
                             engine::MessageArg arg = {}, int depth = 0);

// The same with a caption "Label" from the language table, in the player's language.
engine::UIButton* MakeCaptionButton(engine::GameObject* parent, std::string_view name, int textId,
                                    float width, float height, engine::Vector2 pos,
                                    engine::GameObject* target, std::string method,
                                    engine::MessageArg arg = {}, int depth = 0);

// A popup's root: its own panel, so the whole popup orders and fades as one. It is made
// inactive; show it once built (SetActive(true)) so its components wake with their parts wired.
engine::GameObject* MakePopupRoot(engine::GameObject* parent, std::string_view name, int depth,
                                  engine::Vector2 pos = {});

// A full-screen dimmer "Dim" that also keeps touches from the screen below.
engine::UISprite* MakeDimmer(engine::GameObject* parent, int depth = 0);

// WCAG contrast ratio of two opaque colours (1 = none, 21 = black on white).
float ContrastRatio(const engine::Color& a, const engine::Color& b);
// A caption is readable on its button at this ratio or above.
inline constexpr float kMinCaptionContrast = 4.5f;
