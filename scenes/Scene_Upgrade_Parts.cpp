/*
 * Builds the pieces that several screens put together: the frame, price lines, markers for a
 * finished upgrade, and the upgrade effects. A screen calls Frame first, adds its own parts and
 * scripts to the inactive root it gets back, and activates that root last. The other helpers each
 * hang new nodes or components on an object the caller passes in and return the part the caller
 * needs to keep. The effect player works through a template name, which has to be registered with
 * its builder.
 */
#include "scenes/Scene_Upgrade_Parts.h"

#include "core/Language_Set_Csv.h"
#include "core/SceneNames.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/Button_ToScene.h"
#include "lobby/ToBackBtn.h"
#include "lobby/UIEF_Lobby_Script.h"
#include "lobby/UI_MOVE.h"
#include "scenes/LobbyServices.h"
#include "scenes/Scene_Lobby_Parts.h"
#include "scenes/UiBuild.h"

namespace upgrade_scene {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

engine::GameObject* Frame(std::string_view name, int titleText, engine::GameObject*& ui) {
  ui = MakeUIRoot();
  MakeSprite(ui, "BACKGROUND", kUiAtlas, "white", kScreenWidth, kScreenHeight, {}, lobby_scene::kBackdrop, -10);
  GameObject* root = MakeUINode(ui, name);
  root->SetActive(false);
  // Has no target or method, since Button_ToScene on the same object does the scene change. The
  // back key is handled apart from it, by ToBackBtn on root; both name the lobby and should be
  // changed together.
  GameObject* back = MakeFittedButton(root, "BTN_BACK", kTextBack, 150.0f, 56.0f, {-555.0f, 262.0f}, nullptr, "", {}, 3)->gameObject();
  back->AddComponent<Button_ToScene>()->NEXTSCENE = scene_names::kLobby;
  root->AddComponent<ToBackBtn>()->BackScene = scene_names::kLobby;
  FitLabel(MakeLangLabel(root, "Label_Title", titleText, 34.0f, {-240.0f, 262.0f}, palette::kGold, 3, 420.0f), 420.0f);
  PlaceTopBar(ui);
  return root;
}

// The icon's place follows from the width: at pos.x 0 and width 110 it is centred at -55 - 4 =
// -59, while the label is centred at 12.
engine::UILabel* PriceLine(GameObject* parent, std::string_view icon, Vector2 pos, float width) {
  MakeSprite(parent, "Icon_Price", kUiAtlas, std::string(icon), 30.0f, 30.0f, {pos.x - width * 0.5f - 4.0f, pos.y},
             Color::white, 6);
  return MakeTextLabel(parent, "Label_Price", "0", 22.0f, width, {pos.x + 12.0f, pos.y}, Color::white, 6);
}

GameObject* MaxMarker(GameObject* parent, std::string_view name, float w, float h, Vector2 pos) {
  engine::UISprite* max = MakeSprite(parent, name, kUiAtlas, "btn_base", w, h, pos, palette::kDisabled, 5);
  FitLabel(MakeLangLabel(max->gameObject(), "Label", 1520, 22.0f, {}, Color::white, 3, w), w);
  return max->gameObject();
}

namespace {

// Each call makes a fresh sprite that is already set to be destroyed after 0.6 seconds, so nobody
// should hold on to the returned object.
GameObject* MakeBurst(GameObject* parent) {
  engine::UISprite* s = MakeSprite(parent, "FX_UPGRADE", kUiAtlas, "fx_upgrade", 120.0f, 120.0f, {}, palette::kGold, 20);
  engine::Destroy(s->gameObject(), 0.6f);
  return s->gameObject();
}

}  // namespace

UIEF_Lobby_Script* Effects(GameObject* parent) {
  engine::RegisterTemplate(kUpgradeFx, MakeBurst);
  auto* fx = MakeUINode(parent, "UIEF_Lobby_Script")->AddComponent<UIEF_Lobby_Script>();
  // Index 1 is the one the upgrade rows play.
  fx->FX_NGUI_2D_UPGRADE = {kUpgradeFx, kUpgradeFx};
  return fx;
}

// The same clip goes to the player and to UI_MOVE, so the clip the mover asks for is one the
// player has. Playing on enable is turned off, because the pulse belongs to a level-up and not to
// the row appearing.
UI_MOVE* Pulse(GameObject* row) {
  auto* player = row->AddComponent<engine::Animation>();
  engine::AnimationClip clip{"Row_Pulse", 0.3f, false};
  player->AddClip(clip);
  auto* move = row->AddComponent<UI_MOVE>();
  move->Animation_Move = clip;
  move->Bool_Active_OnEnable = false;
  return move;
}

}  // namespace upgrade_scene
