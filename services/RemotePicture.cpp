/*
 * Downloads a picture, reads its kind and size from the header, decodes it and hands the outcome
 * to the caller. Fetch makes the HTTP request, then runs Check and the decoder on a worker, so
 * data of an unknown kind or size is turned away before any pixels are decoded. ShowPicture puts a
 * decoded picture on a panel.
 */
#include "services/RemotePicture.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/net/Http.h"
#include "engine/net/Worker.h"

namespace {

// These readers test no bounds, so the caller checks the size first. The cast keeps bytes from
// 0x80 up from turning negative.
unsigned Byte(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }
unsigned Be16(std::string_view b, std::size_t i) { return (Byte(b, i) << 8) | Byte(b, i + 1); }
unsigned Be32(std::string_view b, std::size_t i) { return (Be16(b, i) << 16) | Be16(b, i + 2); }

// The sides are compared while still unsigned, so a PNG side of 0x80000000 is refused before the
// cast to int. 4096 passes and 4097 does not.
PictureCheck Sized(unsigned w, unsigned h) {
  PictureCheck c;
  if (w == 0 || h == 0 || w > RemotePicture::kMaxSide || h > RemotePicture::kMaxSide) {
    c.error = "the picture is " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
    return c;
  }
  c.ok = true;
  c.width = static_cast<int>(w);
  c.height = static_cast<int>(h);
  return c;
}

}  // namespace

PictureCheck RemotePicture::Check(std::string_view b) {
  // The 24 bytes reach to the end of the height: signature at 0, IHDR at 12, big-endian sides at
  // 16 and 20.
  if (b.size() >= 24 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8) && b.substr(12, 4) == "IHDR")
    return Sized(Be32(b, 16), Be32(b, 20));
  // GIF stores its sides low byte first: 40 01 in hex reads as 0x40 | 0x01 << 8 = 320.
  if (b.size() >= 10 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a"))
    return Sized(Byte(b, 6) | (Byte(b, 7) << 8), Byte(b, 8) | (Byte(b, 9) << 8));
  if (b.size() >= 4 && Byte(b, 0) == 0xFF && Byte(b, 1) == 0xD8) {
    // Walk the segments to the first start-of-frame, which holds the size.
    std::size_t i = 2;
    // The furthest byte read below is i + 8, the low byte of the width.
    while (i + 9 < b.size()) {
      if (Byte(b, i) != 0xFF) break;
      const unsigned marker = Byte(b, i + 1);
      const unsigned length = Be16(b, i + 2);
      // C4, C8 and CC lie inside the range but do not start a frame.
      const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
      // A frame header holds the height before the width, hence the swapped offsets.
      if (frame) return Sized(Be16(b, i + 7), Be16(b, i + 5));
      if (length < 2) break;
      // The length counts its own two bytes but not the marker's, so a segment at 2 with length 16
      // leads to 20.
      i += 2 + length;
    }
    PictureCheck c;
    c.error = "a JPEG without a frame header";
    return c;
  }
  PictureCheck c;
  c.error = "not a PNG, JPEG or GIF picture";
  return c;
}

void RemotePicture::Fetch(const std::string& url, std::function<void(const PictureCheck&)> done) {
  engine::HttpOptions options;
  options.timeoutMs = kTimeoutMs;
  options.maxBodyBytes = kMaxBytes;
  // Shared, because both the HTTP callback and the worker's completion hold it.
  auto callback = std::make_shared<std::function<void(const PictureCheck&)>>(std::move(done));
  engine::Http::Get(url, options, [callback](const engine::HttpRequest& r) {
    if (!r.Ok()) {
      PictureCheck c;
      c.error = !r.Error().empty() ? r.Error() : "HTTP " + std::to_string(r.Status());
      (*callback)(c);
      return;
    }
    // Decoding is kept off the frame.
    auto bytes = std::make_shared<std::string>(r.Body());
    engine::Worker::Run(
        [bytes] {
          PictureCheck c = Check(*bytes);
          if (!c.ok) return c;
          std::string why;
          c.picture = engine::DecodePicture(*bytes, kMaxSide, &why);
          if (!c.picture) {
            c.ok = false;
            c.error = "the picture cannot be decoded: " + why;
          }
          return c;
        },
        [callback](const PictureCheck& c) { (*callback)(c); });
  });
}

void ShowPicture(engine::GameObject& panel, std::shared_ptr<const engine::Picture> picture) {
  if (!picture) return;
  engine::PictureView* view = panel.GetComponent<engine::PictureView>();
  // An existing view is reused, so a later picture replaces the earlier one.
  if (!view) view = panel.AddComponent<engine::PictureView>();
  view->SetPicture(std::move(picture));
}
