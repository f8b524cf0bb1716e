// The weapon-only preview holder: "SetWeaponSet" shows exactly the model of that id (and its
// glow), only on the preview layer; the camera's "View" brings the eye in and back out.
#include <gtest/gtest.h>

#include <string>

#include "economy/WeaponPreview.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PreviewView.h"
#include "rules/DataBaseScript.h"
#include "scenes/Scene_Weapon_Preview.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;

class WeaponPreviewTest : public korvtest::GameFixture {
 protected:
  // The ids whose model is shown now.
  static std::vector<int> Shown(const WeaponPreview& p) {
    std::vector<int> ids;
    const WeaponSet* look = p.Look.get();
    for (std::size_t i = 0; look && i < look->WeaponOb.size(); ++i) {
      const GameObject* go = look->WeaponOb[i].get();
      if (go && go->activeSelf()) ids.push_back(static_cast<int>(i));
    }
    return ids;
  }
};

TEST_F(WeaponPreviewTest, MessageShowsThatWeaponOnlyOnThePreviewLayer) {
  GameObject* ui = MakeUiRoot();
  WeaponPreview* p = MakeWeaponPreview(ui, "ObejctWeapon", 300.0f, 200.0f, {}, 3);
  GameObject* panel = engine::Find("UI Root/ObejctWeapon");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shown(*p).empty()) << "nothing is taken from the bag at start";

  for (int id : {26, 50, 1, 0}) {
    EXPECT_TRUE(panel->SendMessage(WeaponPreview::kMsgSetWeaponSet, id, engine::SendOptions::RequireReceiver));
    Step();
    EXPECT_EQ(Shown(*p), std::vector<int>{id}) << id;
    EXPECT_EQ(p->Weapon(), id);
  }
  // A rarity-5 weapon glows; its glow is on the preview layer too, as is every model.
  panel->SendMessage(WeaponPreview::kMsgSetWeaponSet, 50);
  const RefWeapon& row = DataBaseScript::Tables().Weapon(50);
  const GameObject* glow = p->Look.get()->FX_WAEPON.at(row.ITEM_GLOW_TYPE).get();
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->activeSelf());
  for (const engine::MeshRenderer* r : engine::MeshRenderer::All()) EXPECT_EQ(r->layer, kWeaponPreviewLayer);
  EXPECT_EQ(panel->GetComponent<engine::PreviewView>()->layer, kWeaponPreviewLayer);

  // An id the table does not hold shows nothing and is logged, not a crash.
  panel->SendMessage(WeaponPreview::kMsgSetWeaponSet, 5000);
  EXPECT_TRUE(Shown(*p).empty());
}

TEST_F(WeaponPreviewTest, ViewBringsTheEyeCloseAndBack) {
  GameObject* ui = MakeUiRoot();
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorParameter viewParam;
  viewParam.name = "View";
  controller->parameters.push_back(viewParam);
  engine::AnimatorState idle;
  idle.name = "Idle";
  controller->states.push_back(idle);
  auto* cam = GameObject::Create("W_Cam")->AddComponent<engine::Animator>(controller);
  WeaponPreview* p = MakeWeaponPreview(ui, "ObejctWeapon", 300.0f, 200.0f, {}, 3, cam);
  const engine::PreviewView* view = p->View.get();
  const float far = view->eye.z;

  cam->SetBool("View", true);
  Step(60);
  EXPECT_FLOAT_EQ(p->Zoom(), 1.0f);
  EXPECT_FLOAT_EQ(view->eye.z, p->EyeNear.z);
  EXPECT_GT(view->eye.z, far) << "closer to the model than at rest";
  cam->SetBool("View", false);
  Step(60);
  EXPECT_FLOAT_EQ(view->eye.z, far);
}

}  // namespace
