#pragma once
// The scenes' one vocabulary for building UI: the "UI Root" every scene carries, popup roots
// and dimmers, and the few widget shapes the scene data places on the virtual screen (UI units,
// origin at the centre, y up).
//
// At a glance:
//   MakeUIRoot()                          the scene's "UI Root"
//   MakePanel / MakePopupRoot             a group that orders as one (active / inactive)
//   MakeSheet                             the framed sheet a panel's content sits on
//   MakeDimmer                            full-screen cover that swallows touches
//   MakeLabel / MakeTextLabel             literal text (fitted / fixed width)
//   MakeLangLabel (+ FitLabel)            language-table text that follows "Language"
//   MakeButton / MakeIconButton           a face or a picture that sends a message
//   MakeCaptionButton / MakeFittedButton  the same with a language caption (fitted to its face)
//   MakeSprite / MakeProgressBar / MakeUINode
//   palette::k*                           the colours, named by meaning
// A screen file keeps only shapes that no other screen draws; add shared ones here.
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

// The palette every screen draws with: name a colour by what it means, not by its value.
namespace palette {
inline constexpr engine::Color kGold{1.0f, 0.84f, 0.3f, 1.0f};         // gold amounts, prices, titles
inline constexpr engine::Color kGems{0.55f, 0.85f, 1.0f, 1.0f};        // gem amounts
inline constexpr engine::Color kPositive{0.6f, 1.0f, 0.4f, 1.0f};      // gains, "ready", "done"
inline constexpr engine::Color kNegative{1.0f, 0.4f, 0.35f, 1.0f};     // losses, "not enough"
inline constexpr engine::Color kSoft{0.78f, 0.82f, 0.9f, 1.0f};        // secondary text
inline constexpr engine::Color kDisabled{0.35f, 0.36f, 0.4f, 1.0f};    // locked or greyed faces
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};           // full-screen dimmer
inline constexpr engine::Color kBackdrop{0.08f, 0.09f, 0.13f, 0.85f};  // a panel's screen cover
inline constexpr engine::Color kPanel{0.14f, 0.16f, 0.22f, 0.95f};     // plain panel faces
inline constexpr engine::Color kSheet{1.0f, 1.0f, 1.0f, 1.0f};         // the framed sheet picture as drawn
inline constexpr engine::Color kCard{0.14f, 0.16f, 0.22f, 0.92f};      // cards and cells on a sheet
inline constexpr engine::Color kButtonFace{0.26f, 0.42f, 0.70f, 1.0f};
inline constexpr engine::Color kCaption{1.0f, 1.0f, 1.0f, 1.0f};  // reads on kButtonFace
}  // namespace palette

// Older names of palette colours, kept for the screens that use them.
inline constexpr engine::Color kDimColour = palette::kDim;
inline constexpr engine::Color kPanelColour = palette::kPanel;
inline constexpr engine::Color kButtonFace = palette::kButtonFace;
inline constexpr engine::Color kButtonCaption = palette::kCaption;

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

// A label whose text is language-table id textId, shown in the player's language and its
// font, and kept so when the "Language" preference changes (a Language_Set_Csv rides on it).
// width 0: as wide as the text (like MakeLabel); else a fixed width (like MakeTextLabel).
engine::UILabel* MakeLangLabel(engine::GameObject* parent, std::string_view name, int textId, float fontSize,
                               engine::Vector2 pos = {}, engine::Color colour = engine::Color::white, int depth = 0,
                               float width = 0.0f);

// Shrinks a label's font until its text fits width on one line (not below 12), then lets it
// wrap at that width. Returns the label.
engine::UILabel* FitLabel(engine::UILabel* label, float width);

// Fits a button's caption "Label" to its face at captionSize or smaller, two lines at most.
engine::UIButton* FitCaption(engine::UIButton* button, float captionSize);

// A panel: an object with its own UIPanel at depth, so its contents order and show as one.
// backdrop: a full-screen cover "Dim" in palette::kBackdrop that also keeps touches from the
// screen below. Active as made (MakePopupRoot is the inactive form for popups).
engine::GameObject* MakePanel(engine::GameObject* parent, std::string_view name, int depth, bool backdrop = false,
                              engine::Vector2 pos = {});

// The framed sheet a panel's content sits on: a sliced picture (by default "popup_large", drawn
// as it is) named name, below the contents placed at higher depths.
engine::UISprite* MakeSheet(engine::GameObject* parent, float width, float height, engine::Vector2 pos = {},
                            int depth = 1, std::string_view name = "Sheet", std::string sprite = "popup_large",
                            engine::Color colour = palette::kSheet);

// A bar: a background sprite on the named object (which holds the UIProgressBar) and a
// horizontally filled foreground "Foreground" over it.
engine::UIProgressBar* MakeProgressBar(engine::GameObject* parent, std::string_view name, float width,
                                       float height, engine::Vector2 pos = {}, int depth = 0);

// A button face whose click sends method (with arg, when given) to target; target null: a face
// with no handler (the caller wires onClickCallback or leaves it inert).
engine::UIButton* MakeButton(engine::GameObject* parent, std::string_view name, float width, float height,
                             engine::Vector2 pos, engine::GameObject* target, std::string method,
                             engine::MessageArg arg = {}, int depth = 0);

// A button drawn as picture sprite of the UI atlas (in its own colours) instead of a face.
engine::UIButton* MakeIconButton(engine::GameObject* parent, std::string_view name, std::string sprite, float width,
                                 float height, engine::Vector2 pos, engine::GameObject* target, std::string method,
                                 engine::MessageArg arg = {}, int depth = 0);

// The same with a caption "Label" from the language table, in the player's language.
engine::UIButton* MakeCaptionButton(engine::GameObject* parent, std::string_view name, int textId,
                                    float width, float height, engine::Vector2 pos,
                                    engine::GameObject* target, std::string method,
                                    engine::MessageArg arg = {}, int depth = 0);

// A captioned button whose caption fits its face: captionSize or smaller, two lines at most.
engine::UIButton* MakeFittedButton(engine::GameObject* parent, std::string_view name, int textId, float width,
                                   float height, engine::Vector2 pos, engine::GameObject* target, std::string method,
                                   engine::MessageArg arg = {}, int depth = 0, float captionSize = 22.0f);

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
