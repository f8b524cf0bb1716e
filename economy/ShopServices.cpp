/*
 * Default shop services: draws are counted in the record passed in, while coupon and reset
 * requests just write a log line.
 */
#include "economy/ShopServices.h"

#include "core/GameData.h"
#include "engine/core/Debug.h"
#include "engine/core/Numeric.h"

void IShopLobby::TRK_DRAW_EQUIPMENT(GameData& d, int count) {
  // An array too short to hold index 3 is left as it is.
  if (numeric::InRange(d.Fast_Quest_Now_Value, 3, "Fast_Quest_Now_Value"))
    d.Fast_Quest_Now_Value[3] += count;
}

void IShopCoupon::SendCoupon(const std::string&) {
  engine::Debug::Log("Coupon: no coupon service in this build; nothing sent");
}

void IShopNetworkTime::Request_Reset_Stamp() {
  engine::Debug::Log("Reward reset: no network time service; the 7-day stamp is kept");
}
