#pragma once
// The values of Lobby_Script::Lobby_State: which main panel or overlay the lobby shows.
// Any component may write the state; the lobby redraws from it every frame.
namespace lobby_state {

inline constexpr int kNormal = 0;    // UI_NORMAL
inline constexpr int kOption = 1;    // UI_OPTION
inline constexpr int kGpc = 2;       // UI_GPC, game services
inline constexpr int kReview = 3;    // UI_REVIEW
inline constexpr int kExit = 4;      // UI_EXIT
inline constexpr int kLoading = 5;   // UI_Loading, a cloud call runs
inline constexpr int kSave = 6;      // UI_R_SAVE
inline constexpr int kLoad = 7;      // UI_R_LOAD
inline constexpr int kPopup = 8;     // nothing: a level-up or tutorial popup is open
inline constexpr int kDay7 = 9;      // UI_DAY7
inline constexpr int kCoupon = 10;   // UI_10_COUPON
inline constexpr int kCount = 11;

}  // namespace lobby_state
