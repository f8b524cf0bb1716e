#pragma once
// Pictures that arrive while the game runs (the splashes' downloads): decoded to RGBA pixels,
// and shown in a panel by a PictureView.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // width x height x 4, top row first
};

// Decodes a PNG, a JPEG or a GIF's first frame. nullptr, with `error` set, for anything else
// or a side outside 1..maxSide (read from the header before any pixel is decoded). Any thread.
std::shared_ptr<const Picture> DecodePicture(std::string_view bytes, int maxSide, std::string* error = nullptr);

// Shows a picture in the rectangle of the UI sprite on the same object, drawn right after
// that sprite, fitted inside it with its own proportions. Without a picture, only the sprite.
class PictureView : public Component {
 public:
  PictureView();
  ~PictureView() override;

  void SetPicture(std::shared_ptr<const Picture> picture);
  const std::shared_ptr<const Picture>& picture() const { return picture_; }
  // Goes up with every new picture, so a drawer knows when to upload again.
  std::uint64_t version() const { return version_; }

  static const std::vector<PictureView*>& All();

 private:
  std::shared_ptr<const Picture> picture_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
