#include "core/IShopServices.h"

#include "engine/core/Debug.h"

void IShopCoupon::SendCoupon(const std::string&) {
  engine::Debug::Log("Coupon: no coupon service in this build; nothing sent");
}

void IShopNetworkTime::Request_Reset_Stamp() {
  engine::Debug::Log("Reward reset: no network time service; the 7-day stamp is kept");
}
