/*
 * Copies the build texts held by Main_Vip into the labels once, at Start, and still draws them
 * when Main_Vip is absent.
 */
#include "lobby/Label_Version.h"

#include <string>

#include "engine/core/Debug.h"

#include "core/Main_Vip.h"

namespace {
void Set(const engine::Ref<engine::UILabel>& label, const std::string& text) {
  if (engine::UILabel* l = label.get()) l->SetText(text);
}
}  // namespace

void Label_Version::Start() {
  std::string version, bundle, ornix, platform, package;
  engine::Ref<Main_Vip> vip = Main_Vip::instance;
  if (Main_Vip* v = vip.get()) {
    version = v->Version_by_Device;
    bundle = v->Bundle_Version_by_Device;
    ornix = v->Ornix_Version_by_Device;
    platform = v->PlatForm_by_Device;
    package = v->PackageName_by_Device;
  } else {
    // All five strings stay empty on this path, so the first label reads just v and the others are
    // cleared.
    engine::Debug::LogError("Label_Version: no build facts; labels left empty");
  }
  Set(Label_This_Version, "v" + version);
  Set(Label_Bundle_Version, bundle);
  Set(Label_Ornix_Version, ornix);
  Set(Label_Platform_Name, platform);
  Set(Label_Package_Name, package);
}
