#pragma once
// What the draw and shop screens ask of the layers above them: the level the shop's red dots
// open at, the coupon request of the coupon page and the network time of the reward reset.
// Each default keeps the record right on its own; the higher layer's component installs its
// own through engine::Service<I> while it lives.
#include <string>

#include "engine/core/Service.h"

// The lobby side of the shop.
class IShopLobby {
 public:
  virtual ~IShopLobby() = default;
  // The player level from which the shop's red dots show.
  virtual int LV_4_SHOP() const { return 1; }

  static IShopLobby& Get() { return engine::Service<IShopLobby>::Get(); }
};

// The coupon request behind the coupon page's confirm button. Nothing installed: no
// coupon service in this build, logged, nothing granted.
class IShopCoupon {
 public:
  virtual ~IShopCoupon() = default;
  virtual void SendCoupon(const std::string& coupon);

  static IShopCoupon& Get() { return engine::Service<IShopCoupon>::Get(); }
};

// Network time for the reward reset's 7-day stamp. The service answers later, on the main
// thread, with Shop_Script::Apply_Reset_Stamp; nothing installed: the old stamp stays.
class IShopNetworkTime {
 public:
  virtual ~IShopNetworkTime() = default;
  virtual void Request_Reset_Stamp();

  static IShopNetworkTime& Get() { return engine::Service<IShopNetworkTime>::Get(); }
};
