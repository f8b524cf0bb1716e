#pragma once
// IngameEffectManager: the battle's one-shot effect sounds and the effect templates
// (ping, potion, block, miss, dash, jump, condition hit, teleport) the fight asks for.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class IngameEffectManager : public engine::Component {
 public:
  static inline engine::Ref<IngameEffectManager> instance;
  static constexpr std::string_view kPrefEffectOff = "effectoff";
  static constexpr int kSfxPotion = 7;
  static constexpr int kSfxPickup = 6;

  engine::Ref<engine::AudioSource> Audio_This;
  std::vector<engine::AudioClip> SFX_EF;
  std::vector<engine::AudioClip> SFX_SLASH;
  // Template names.
  std::vector<std::string> OB_EF, FX_GET;
  std::vector<std::string> EF_SLASH;  // by weapon effect kind
  std::vector<std::string> FX_PING;   // 0 skill, 1 attack-side proc, 2 hit-side proc, 3 ultimate
  std::string FX_POTION, FX_DASH, FX_JUMP;
  std::vector<std::string> FX_HIT_EFFECT_TYPE;  // by weapon effect kind
  std::vector<std::string> FX_HIT_CONDITION;    // by condition slot
  std::string FX_HIT_BLOCK, FX_HIT_MISS, FX_TELEPORT;
  engine::Vector3 Pos_Up_Condition_Hit{0.0f, 1.0f, 0.0f};

  void Awake() override;
  void OnDestroy() override;

  void PlayAudioEffect(int n);
  void PlayAudio_Slash(int n);
  void Play_Audio_Potion();
  engine::GameObject* Make_FX_Ping(int n, engine::Vector3 pos);
  engine::GameObject* Make_FX_Potion(engine::Vector3 pos);
  engine::GameObject* Make_FX_Block(engine::Vector3 pos);
  engine::GameObject* Make_FX_Miss(engine::Vector3 pos);
  engine::GameObject* Make_FX_Dash(engine::Vector3 pos, engine::Quaternion rot, engine::GameObject* parent);
  engine::GameObject* Make_FX_Jump(engine::Vector3 pos, engine::Quaternion rot, engine::GameObject* parent);
  engine::GameObject* Make_FX_Condition_Hit(int slot, engine::Vector3 pos, engine::Quaternion rot);
  engine::GameObject* Make_FX_Teleport(engine::Vector3 pos, engine::GameObject* parent);

  // Whether the preference silences effect sounds.
  static bool EffectsOff();

 private:
  engine::GameObject* Place(const std::string& templ, engine::Vector3 pos, engine::Quaternion rot,
                            engine::GameObject* parent, std::string_view what);
};
