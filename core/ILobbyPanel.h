#pragma once
// The lobby's player panel as the screens below the lobby reach it: its save-and-redraw step
// and the stat-point counter. The panel installs itself while the lobby lives; with none
// installed nothing answers (Installed() is false) and the caller saves and redraws itself.
#include "engine/core/Service.h"

class ILobbyPanel {
 public:
  virtual ~ILobbyPanel() = default;
  virtual void Savedata_Lobby() {}
  virtual void Minus_Sp(int) {}
  virtual void Set_Sp(int) {}

  static bool Installed() { return engine::Service<ILobbyPanel>::Installed(); }
  static ILobbyPanel& Get() { return engine::Service<ILobbyPanel>::Get(); }
};
