#pragma once
// Pictures named by the remote sheet and the promotion list: fetched over http(s) only,
// capped in bytes, and checked (kind and size in pixels) on a background thread.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Picture.h"

namespace engine {
class GameObject;
}

struct PictureCheck {
  bool ok = false;
  int width = 0, height = 0;
  std::string error;  // why it is refused
  std::shared_ptr<const engine::Picture> picture;  // the decoded pixels, once fetched
};

// Puts a fetched picture over the sprite on `panel`.
void ShowPicture(engine::GameObject& panel, std::shared_ptr<const engine::Picture> picture);

class RemotePicture {
 public:
  static constexpr std::size_t kMaxBytes = 4u << 20;
  static constexpr int kMaxSide = 4096;
  static constexpr long kTimeoutMs = 8000;

  // A PNG, JPEG or GIF header with both sides 1 to kMaxSide.
  static PictureCheck Check(std::string_view bytes);
  // Fetches, checks and decodes (off the frame thread); done runs on the main thread with the
  // outcome; the caller drops it when it is gone.
  static void Fetch(const std::string& url, std::function<void(const PictureCheck&)> done);
};
