/*
 * Copies the build and device texts of Main_Vip into the labels once, at start; later changes
 * there are not followed.
 */
#include "lobby/Label_Version.h"

#include <string>

#include "engine/core/Debug.h"

#include "core/Main_Vip.h"

void Label_Version::Start() {
  // These stay empty when there is no Main_Vip, so the version label then reads just "v" and the
  // others are blank.
  std::string version, bundle, ornix, platform, package;
  engine::Ref<Main_Vip> vip = Main_Vip::instance;
  if (Main_Vip* v = vip.get()) {
    version = v->Version_by_Device;
    bundle = v->Bundle_Version_by_Device;
    ornix = v->Ornix_Version_by_Device;
    platform = v->PlatForm_by_Device;
    package = v->PackageName_by_Device;
  } else {
    engine::Debug::LogError("Label_Version: no build facts; labels left empty");
  }
  engine::SetText(Label_This_Version, "v" + version);
  engine::SetText(Label_Bundle_Version, bundle);
  engine::SetText(Label_Ornix_Version, ornix);
  engine::SetText(Label_Platform_Name, platform);
  engine::SetText(Label_Package_Name, package);
}
