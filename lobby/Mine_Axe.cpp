#include "lobby/Mine_Axe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"

void Mine_Axe::OnTriggerEnter(engine::Collider&) {
  // Beside the axe, so an effect on a screen stays under its UI root and shows.
  engine::Transform* parent = transform().parent();
  if (!FX_HIT.empty())
    if (engine::GameObject* fx = engine::Instantiate(FX_HIT, parent ? parent->gameObject() : nullptr)) {
      fx->transform().SetPosition(transform().position());
      fx->transform().SetRotation(transform().rotation());
    }
  if (engine::PlayerPrefs::GetInt("effectoff", 0) != 0 || !SFX_HIT) return;
  engine::AudioSource* source = gameObject()->GetComponent<engine::AudioSource>();
  if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
  source->PlayOneShot(SFX_HIT);
}
