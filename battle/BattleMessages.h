#pragma once
// Names of the messages the battle sends to receivers in the layers above it, declared once
// here for every sender.
#include <string_view>

namespace battle_messages {

// A star row (SetGradeStar) shows a grade of 1 to 5.
inline constexpr std::string_view kSetStar = "SetStar";

}  // namespace battle_messages
