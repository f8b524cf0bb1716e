#pragma once
// CouponManager: sends a typed coupon to the redemption endpoint (one JSON POST with a salted
// hash) and hands the reply's result to the coupon grant. It lives for the run, so a reply
// that comes after the shop has closed is still granted; it is the shop's coupon service and
// the network time of the shop's reward reset.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "core/IShopServices.h"
#include "engine/core/Routine.h"
#include "engine/core/Service.h"

// The reply: "result" and "reward" as the server sent them ("" when absent).
struct CouponResponse {
  bool object = false;  // the body was a JSON object
  std::string result;
  std::string reward;
};

class CouponManager : public Singleton<CouponManager>, public IShopCoupon, public IShopNetworkTime {
 public:
  static constexpr std::string_view kUrlSetting = "coupon_url";
  static constexpr std::string_view kSecretSetting = "coupon_secret";
  static constexpr std::string_view kTimeoutSetting = "coupon_timeout_ms";
  static constexpr int kDefaultTimeoutMs = 10000;
  static constexpr std::size_t kMaxReplyBytes = 64 * 1024;
  static constexpr std::size_t kMaxLoggedReply = 1024;

  // Settings, read when it wakes.
  std::string url;
  std::string secret;  // the hash salt; never logged
  std::string appId = "APPID AUTO";
  int timeoutMs = kDefaultTimeoutMs;

  void Awake() override;

  // Starts one request; each confirm sends its own.
  void SendCoupon(const std::string& userId, const std::string& coupon);
  // The shop's coupon page: the code as typed, for the player of the record.
  void SendCoupon(const std::string& coupon) override;
  // Asks network time for the reward reset's 7-day stamp; the shop keeps the old one on failure.
  void Request_Reset_Stamp() override;
  void UseCoupon(const std::string& userId, const std::string& coupon) { SendCoupon(userId, coupon); }

  void HandleResult(const CouponResponse& response);
  void GiveReward(const std::string& reward);
  void FailReward(const std::string& reason);
  void TLoadingStart();
  void TLoadingEnd();


  // Lower-case hex SHA-256 of userId + coupon + appId + salt.
  static std::string MakeHash(std::string_view userId, std::string_view coupon, std::string_view appId,
                              std::string_view salt);
  // {"userId":..,"coupon":..,"appId":..,"hash":..} in that order.
  static std::string MakeRequestJson(std::string_view userId, std::string_view coupon, std::string_view appId,
                                     std::string_view hash);
  static CouponResponse ReadResponse(std::string_view body);
  // A whole decimal int32 ("+" and spaces refused); none otherwise.
  static std::optional<std::int32_t> ReadReward(std::string_view text);
  // At most max bytes, control characters and invalid UTF-8 replaced, for the log.
  static std::string ForLog(std::string_view text, std::size_t max = kMaxLoggedReply);

 private:
  engine::Routine Send(std::string userId, std::string coupon);
  engine::Routine StampWithNetworkTime();
  int sent_ = 0;
  engine::Service<IShopCoupon>::Installation couponService_;
  engine::Service<IShopNetworkTime>::Installation timeService_;
};
