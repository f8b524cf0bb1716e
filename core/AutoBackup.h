#pragma once
// Kept for the scene data; the desktop has no cloud-backup flag to set.
#include "engine/core/Component.h"

class AutoBackup : public engine::Component {
 public:
  void Start() override;
  void SetiCloudNoBackupFlag();
};
