/*
 * Plays the battle's one-shot sounds and places its visual effects from template names. Sounds go
 * through one shared audio source and are skipped while the effects preference is set; visuals
 * ignore that preference. The Make_FX methods all end in Place, which returns null when nothing
 * could be made. Numbered effects first pass through At for a range check.
 */
#include "battle/IngameEffectManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// The returned pointer refers into the list itself, so it must be used before that list changes.
const std::string* At(const std::vector<std::string>& list, int i, std::string_view what) {
  if (i < 0 || i >= static_cast<int>(list.size())) {
    engine::Debug::Log("IngameEffectManager: " + std::string(what) + " " + std::to_string(i) +
                       " has no template, skipped");
    return nullptr;
  }
  return &list[i];
}

}  // namespace

// The preference is read on each call, so a changed setting applies from the next sound on.
bool IngameEffectManager::EffectsOff() { return engine::PlayerPrefs::GetInt(kPrefEffectOff, 0) != 0; }

void IngameEffectManager::Awake() {
  instance = this;
  // A source assigned beforehand is kept; otherwise the one on the same object is used.
  if (!Audio_This) Audio_This = gameObject()->GetComponent<engine::AudioSource>();
}

void IngameEffectManager::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void IngameEffectManager::PlayAudioEffect(int n) {
  if (EffectsOff()) return;
  if (n < 0 || n >= static_cast<int>(SFX_EF.size())) {
    engine::Debug::Log("IngameEffectManager: effect sound " + std::to_string(n) + " not set, skipped");
    return;
  }
  // A slot that is in range but holds no clip is passed over without a log.
  if (engine::AudioSource* src = Audio_This.get(); src && SFX_EF[n]) src->PlayOneShot(SFX_EF[n]);
}

void IngameEffectManager::PlayAudio_Slash(int n) {
  if (EffectsOff()) return;
  if (n < 0 || n >= static_cast<int>(SFX_SLASH.size())) {
    engine::Debug::Log("IngameEffectManager: slash sound " + std::to_string(n) + " not set, skipped");
    return;
  }
  if (engine::AudioSource* src = Audio_This.get(); src && SFX_SLASH[n]) src->PlayOneShot(SFX_SLASH[n]);
}

void IngameEffectManager::Play_Audio_Potion() { PlayAudioEffect(kSfxPotion); }

engine::GameObject* IngameEffectManager::Place(const std::string& templ, engine::Vector3 pos, engine::Quaternion rot,
                                               engine::GameObject* parent, std::string_view what) {
  // An empty name means the effect is not set and is skipped silently, while a name that cannot be
  // instantiated is logged.
  if (templ.empty()) return nullptr;
  engine::GameObject* go = engine::Instantiate(templ, parent);
  if (!go) {
    engine::Debug::Log("IngameEffectManager: " + std::string(what) + " template \"" + templ + "\" missing");
    return nullptr;
  }
  go->transform().SetPosition(pos);
  // Position and rotation are applied after the object has been made under its parent, replacing
  // whatever the template started with.
  go->transform().SetRotation(rot);
  return go;
}

engine::GameObject* IngameEffectManager::Make_FX_Ping(int n, engine::Vector3 pos) {
  const std::string* t = At(FX_PING, n, "ping");
  return t ? Place(*t, pos, transform().rotation(), nullptr, "ping") : nullptr;
}
engine::GameObject* IngameEffectManager::Make_FX_Potion(engine::Vector3 pos) {
  return Place(FX_POTION, pos, transform().rotation(), nullptr, "potion");
}
engine::GameObject* IngameEffectManager::Make_FX_Block(engine::Vector3 pos) {
  return Place(FX_HIT_BLOCK, pos, transform().rotation(), nullptr, "block");
}
engine::GameObject* IngameEffectManager::Make_FX_Miss(engine::Vector3 pos) {
  return Place(FX_HIT_MISS, pos, transform().rotation(), nullptr, "miss");
}
// Dash and jump take the caller's rotation and parent, whereas ping, potion, block and miss use
// this object's rotation and have no parent.
engine::GameObject* IngameEffectManager::Make_FX_Dash(engine::Vector3 pos, engine::Quaternion rot,
                                                      engine::GameObject* parent) {
  return Place(FX_DASH, pos, rot, parent, "dash");
}
engine::GameObject* IngameEffectManager::Make_FX_Jump(engine::Vector3 pos, engine::Quaternion rot,
                                                      engine::GameObject* parent) {
  return Place(FX_JUMP, pos, rot, parent, "jump");
}
engine::GameObject* IngameEffectManager::Make_FX_Condition_Hit(int slot, engine::Vector3 pos, engine::Quaternion rot) {
  const std::string* t = At(FX_HIT_CONDITION, slot, "condition effect");
  // Raises the effect by Pos_Up_Condition_Hit, so callers pass the unshifted position.
  return t ? Place(*t, pos + Pos_Up_Condition_Hit, rot, nullptr, "condition") : nullptr;
}
engine::GameObject* IngameEffectManager::Make_FX_Teleport(engine::Vector3 pos, engine::GameObject* parent) {
  return Place(FX_TELEPORT, pos, transform().rotation(), parent, "teleport");
}
