#pragma once
// Pictures named by the remote sheet and the promotion list: fetched over http(s) only,
// capped in bytes, and checked (kind and size in pixels) on a background thread.
#include <functional>
#include <string>
#include <string_view>

struct PictureCheck {
  bool ok = false;
  int width = 0, height = 0;
  std::string error;  // why it is refused
};

class RemotePicture {
 public:
  static constexpr std::size_t kMaxBytes = 4u << 20;
  static constexpr int kMaxSide = 4096;
  static constexpr long kTimeoutMs = 8000;

  // A PNG, JPEG or GIF header with both sides 1 to kMaxSide.
  static PictureCheck Check(std::string_view bytes);
  // done runs on the main thread with the outcome; the caller drops it when it is gone.
  static void Fetch(const std::string& url, std::function<void(const PictureCheck&)> done);
};
