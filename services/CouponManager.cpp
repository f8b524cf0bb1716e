/*
 * Sends a coupon as one JSON POST and turns the reply into a grant or an error notice. SendCoupon
 * starts a Send routine, which raises the waiting overlay, builds the body, waits frame by frame
 * and passes the parsed reply to HandleResult; from there GiveReward or FailReward hands over to
 * Coupon_Korvalune. Awake has to run first, since the address, hash salt and timeout are read
 * there. The same object also fetches network time and passes its ticks to Shop_Script.
 */
#include "services/CouponManager.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/Main_Vip.h"
#include "economy/Shop_Script.h"
#include "engine/core/Debug.h"
#include "engine/crypto/Crypto.h"
#include "engine/net/Http.h"
#include "engine/prefs/Settings.h"
#include "services/Coupon_Korvalune.h"
#include "services/Time_Manager_Main.h"

void CouponManager::Awake() {
  instance = this;
  couponService_ = engine::Service<IShopCoupon>::Install(*this);
  timeService_ = engine::Service<IShopNetworkTime>::Install(*this);
  url = engine::Settings::GetString(kUrlSetting, "");
  secret = engine::Settings::GetString(kSecretSetting, "");
  timeoutMs = engine::Settings::GetInt(kTimeoutSetting, kDefaultTimeoutMs);
  if (timeoutMs <= 0) {
    engine::Debug::LogError("CouponManager: \"coupon_timeout_ms\" must be above 0; using 10000");
    timeoutMs = kDefaultTimeoutMs;
  }
  // appId keeps its default text when Main_Vip is absent or has an empty id.
  if (Main_Vip* vip = Main_Vip::instance.get(); vip && !vip->APPID.empty()) appId = vip->APPID;
}

// The parts are joined in this order with no separator, and the server must join them the same
// way: user "u1", coupon "AB", app "x" and salt "s" hash the text "u1ABxs".
std::string CouponManager::MakeHash(std::string_view userId, std::string_view coupon, std::string_view appId,
                                    std::string_view salt) {
  std::string text;
  text.reserve(userId.size() + coupon.size() + appId.size() + salt.size());
  text.append(userId).append(coupon).append(appId).append(salt);
  return engine::crypto::ToHex(engine::crypto::Sha256(text));
}

std::string CouponManager::MakeRequestJson(std::string_view userId, std::string_view coupon,
                                           std::string_view appId, std::string_view hash) {
  // ordered_json writes keys in the order they are added; the plain json type would sort them by
  // name.
  nlohmann::ordered_json j;
  j["userId"] = std::string(userId);
  j["coupon"] = std::string(coupon);
  j["appId"] = std::string(appId);
  j["hash"] = std::string(hash);
  // Bytes that are not UTF-8 go out replaced rather than stopping the request.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

CouponResponse CouponManager::ReadResponse(std::string_view body) {
  CouponResponse r;
  // Not throwing: invalid UTF-8 or any malformed text reads as no object.
  const nlohmann::json j = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
  if (!j.is_object()) return r;
  r.object = true;
  // A field that is missing or not a string stays "", so a numeric reward such as 5 without quotes
  // reads as no reward.
  if (auto it = j.find("result"); it != j.end() && it->is_string()) r.result = it->get<std::string>();
  if (auto it = j.find("reward"); it != j.end() && it->is_string()) r.reward = it->get<std::string>();
  return r;
}

std::optional<std::int32_t> CouponManager::ReadReward(std::string_view text) {
  std::int32_t v = 0;
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, v);
  // All three checks are needed: "12a" parses but stops before the end, "3000000000" is out of
  // range, and empty text has no digits. "-5" does pass, and CouponSucceed then grants nothing for
  // it.
  if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
  return v;
}

std::string CouponManager::ForLog(std::string_view text, std::size_t max) {
  const bool cut = text.size() > max;
  // Cutting by bytes can split a multi-byte character, so the text is sanitized after the cut, not
  // before.
  std::string out = engine::crypto::Utf8Sanitize(text.substr(0, max));
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  // The size given is that of the whole text: a 5000-byte reply cut at 1024 ends in "... (5000
  // bytes)".
  if (cut) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

void CouponManager::SendCoupon(const std::string& coupon) {
  SendCoupon(Singleton<DataManager>::Instance()->gameData.playerName.value_or(""), coupon);
}

void CouponManager::SendCoupon(const std::string& userId, const std::string& coupon) {
  // The counter gives each request its own routine name, SendCoupon_1, then SendCoupon_2.
  StartCoroutine("SendCoupon_" + std::to_string(++sent_), Send(userId, coupon));
}

// Both strings are taken by value because the routine outlives the call that started it;
// references could dangle after the first co_await.
engine::Routine CouponManager::Send(std::string userId, std::string coupon) {
  TLoadingStart();
  if (url.empty()) {
    // Not configured: the path of no network, at once.
    engine::Debug::Log("CouponManager: no \"coupon_url\" is set; the coupon is not sent");
    TLoadingEnd();
    engine::Debug::LogError("쿠폰 서버 오류: no endpoint configured");
    FailReward("server");
    co_return;
  }
  if (secret.empty()) engine::Debug::LogError("CouponManager: no \"coupon_secret\" is set; the server will refuse the hash");
  const std::string body = MakeRequestJson(userId, coupon, appId, MakeHash(userId, coupon, appId, secret));
  engine::HttpOptions options;
  options.timeoutMs = timeoutMs;
  options.maxBodyBytes = kMaxReplyBytes;
  options.followRedirects = false;  // a POST is never sent on
  engine::HttpRequest request = engine::Http::Post(url, body, "application/json", options);
  while (!request.IsDone()) co_await engine::NextFrame();
  // The overlay is lowered before the outcome is handled, so success and failure alike leave it
  // closed.
  TLoadingEnd();
  if (!request.Ok()) {
    // With no transport error text, the status stands in, for example "HTTP 500".
    const std::string why = !request.Error().empty() ? request.Error() : "HTTP " + std::to_string(request.Status());
    engine::Debug::LogError("쿠폰 서버 오류: " + ForLog(why));
    FailReward("server");
    co_return;
  }
  engine::Debug::Log("서버 응답: " + ForLog(request.Body()));
  HandleResult(ReadResponse(request.Body()));
}

// Result words are compared exactly, case included. A known failure word is passed on as the
// reason, a body that is not an object gives "fail", and any other word, or a missing result,
// gives "unknown".
void CouponManager::HandleResult(const CouponResponse& response) {
  struct Word {
    std::string_view result, log;
  };
  static constexpr Word kFailures[] = {
      {"already_used", "이미 사용한 쿠폰"}, {"sold_out", "쿠폰 수량 소진"},
      {"not_found", "쿠폰 없음"},           {"invalid_hash", "보안 오류 (해시 불일치)"},
      {"expired", "쿠폰 만료됨"},
  };
  if (!response.object) {
    engine::Debug::LogError("응답 파싱 실패");
    FailReward("fail");
    return;
  }
  if (response.result == "success") {
    engine::Debug::Log("쿠폰 성공! 보상: " + ForLog(response.reward, 64));
    GiveReward(response.reward);
    return;
  }
  for (const Word& w : kFailures) {
    if (response.result == w.result) {
      engine::Debug::Log(std::string(w.log));
      FailReward(std::string(w.result));
      return;
    }
  }
  engine::Debug::Log("알 수 없는 응답");
  FailReward("unknown");
}

void CouponManager::GiveReward(const std::string& reward) {
  engine::Debug::Log("보상 지급 처리: " + ForLog(reward, 64));
  const std::optional<std::int32_t> value = ReadReward(reward);
  if (!value) {
    // The server has used the coupon, but what it names cannot be granted: say so in the log.
    engine::Debug::LogError("CouponManager: the reward \"" + ForLog(reward, 64) + "\" is not a number; nothing is granted");
    return;
  }
  Coupon_Korvalune::CouponSucceed(*value);
}

void CouponManager::FailReward(const std::string& reason) { Coupon_Korvalune::CouponFailed(reason); }

void CouponManager::TLoadingStart() { Coupon_Korvalune::toLoading_Start(); }

void CouponManager::TLoadingEnd() { Coupon_Korvalune::toLoading_End(); }

void CouponManager::Request_Reset_Stamp() { StartCoroutine("StampWithNetworkTime", StampWithNetworkTime()); }

engine::Routine CouponManager::StampWithNetworkTime() {
  NetworkTimeRequest request = Time_Manager_Main::GetNetworkTime();
  while (!request.IsDone()) co_await engine::NextFrame();
  // A failure answers 1900, which the shop reads as no time and keeps the old stamp.
  Shop_Script::Apply_Reset_Stamp(request.Result().ticks);
}
