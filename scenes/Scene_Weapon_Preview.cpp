/*
 * Puts a turning weapon model into a UI panel. The panel's sprite object carries the PreviewView,
 * set to the layer the models are built on, and the WeaponPreview, which gets the models, the
 * turning node and the view. The models stand outside the UI tree at a spot in the world, and eye
 * and target are worked out from that spot, so they follow when a caller chooses another.
 */
#include "scenes/Scene_Weapon_Preview.h"

#include "economy/WeaponPreview.h"
#include "engine/anim/Animator.h"
#include "engine/render/PreviewView.h"
#include "engine/ui/UISprite.h"
#include "scenes/UiBuild.h"
#include "scenes/templates_battle.h"

WeaponPreview* MakeWeaponPreview(engine::GameObject* parent, std::string_view name, float width, float height,
                                 engine::Vector2 pos, int depth, engine::Animator* cam, engine::Vector3 at) {
  engine::UISprite* back = MakeSprite(parent, name, kUiAtlas, "preview_back", width, height, pos,
                                      engine::Color::white, depth);
  engine::GameObject* panel = back->gameObject();
  auto* view = panel->AddComponent<engine::PreviewView>();
  view->layer = kWeaponPreviewLayer;
  view->fieldOfView = 30.0f;

  // Turn spins about the vertical; Stand tips the models (which point forward from the grip)
  // upright and lowers them so the longest blade stays in the picture.
  engine::GameObject* turn = engine::GameObject::Create(std::string(name) + "_Turn");
  turn->transform().SetPosition(at);
  engine::GameObject* stand = engine::GameObject::Create("Stand", turn);
  stand->transform().localRotation = engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f);
  stand->transform().localPosition = {0.0f, -0.1f, 0.0f};
  WeaponSet* look = battle_templates::BuildWeaponLook(stand, kWeaponPreviewLayer);

  auto* preview = panel->AddComponent<WeaponPreview>();
  preview->Look = look;
  preview->Turn = turn;
  preview->View = view;
  preview->CamAnimator = cam;
  // With the default spot the far eye is at (0, -49.3, -4.8), level with the target. The near eye
  // is 1.9 closer and 0.05 higher. A caller may still replace EyeNear afterwards, since the view
  // starts from EyeFar.
  preview->EyeFar = at + engine::Vector3{0.0f, 0.7f, -4.8f};
  preview->EyeNear = at + engine::Vector3{0.0f, 0.75f, -2.9f};
  view->eye = preview->EyeFar;
  view->target = at + engine::Vector3{0.0f, 0.7f, 0.0f};
  return preview;
}
