#pragma once
// The templates the online services make: the overlay of a playing video ad.
#include <string_view>

namespace service_templates {
inline constexpr std::string_view kAdVideoOverlay = "AD_VIDEO_OVERLAY";
}  // namespace service_templates

void RegisterServiceTemplates();
