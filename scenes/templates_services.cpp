#include "scenes/templates_services.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"
#include "scenes/UiBuild.h"
#include "services/AdVideoOverlay.h"

namespace {

constexpr int kTextAdvert = 1960, kTextRewardAtEnd = 1961;
// Above every screen and popup: nothing under a playing video can be touched.
constexpr int kOverlayDepth = 900;

engine::GameObject* BuildAdVideoOverlay(engine::GameObject* parent) {
  using engine::Color;
  engine::GameObject* root = MakePanel(parent, service_templates::kAdVideoOverlay, kOverlayDepth, true);
  root->SetActive(false);
  MakeDimmer(root, 1)->color = Color{0.0f, 0.0f, 0.0f, 0.9f};
  // The "video": a dark frame in the middle of the screen.
  MakeSprite(root, "Video", kUiAtlas, "white", 720.0f, 405.0f, {0.0f, 20.0f}, palette::kPanel, 2);
  MakeLangLabel(root, "Label_Advert", kTextAdvert, 40.0f, {0.0f, 150.0f}, palette::kGold, 3);
  auto* overlay = root->AddComponent<AdVideoOverlay>();
  overlay->Label_Time = MakeLabel(root, "Label_Time", "", 96.0f, {0.0f, 20.0f}, Color::white, 3);
  FitLabel(MakeLangLabel(root, "Label_RewardAtEnd", kTextRewardAtEnd, 26.0f, {0.0f, -120.0f}, palette::kSoft, 3),
           680.0f);
  root->SetActive(true);
  return root;
}

}  // namespace

void RegisterServiceTemplates() {
  engine::RegisterTemplate(std::string(service_templates::kAdVideoOverlay), BuildAdVideoOverlay);
}
