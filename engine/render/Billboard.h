#pragma once
// Pictures in the world that always face the camera: floating damage numbers made of
// digit sprites, marks over heads. Either one sprite, or a row of sprites spelling `text`
// (sprite name = spritePrefix + each character), centred on the object's position.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Billboard : public Component {
 public:
  Billboard();
  ~Billboard() override;

  std::string sprite;        // one picture, used while text is empty
  std::string text;          // a row of pictures
  std::string spritePrefix;  // "dmg_" + '7' -> "dmg_7"
  float height = 0.5f;       // world units; widths follow each picture's shape
  float spacing = 0.0f;      // extra gap between pictures, in heights
  Color color = Color::white;
  bool visible = true;
  bool depthTest = true;  // false: drawn over the world (never hidden by fighters)

  bool isDrawn() const;
  // The sprite names to draw, left to right, appended to out.
  void Glyphs(std::vector<std::string>& out) const;

  static const std::vector<Billboard*>& All();
};

}  // namespace engine
