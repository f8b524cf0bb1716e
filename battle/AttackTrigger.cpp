/*
 * Turns requests to attack, cast, roll and jump into animations, timed hit boxes, effects and
 * movement of the player's object. TriggerAttack and TriggerSkill pass the gates (Blocked,
 * nextFire, isCasting) and start routines that wait, place a hit box and then give control back.
 * The dash and roll routines move nothing themselves: they set meleefwd and Rolling, which Update
 * turns into movement frame by frame. The combo step c lives on between presses, so each accepted
 * attack continues where the last one stopped. Awake has to run first, as it finds the status,
 * controller and animator the rest relies on.
 */
#include "battle/AttackTrigger.h"

#include <algorithm>
#include <utility>

#include "battle/BulletStatus.h"
#include "battle/GameScript.h"
#include "battle/InGame_ItemManager.h"
#include "battle/IngameEffectManager.h"
#include "battle/Status.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// Entry i of a template list; outside it: logged, "".
std::string Pick(const std::vector<std::string>& list, int i, std::string_view what) {
  // The size is cast to int so that -1 compares as negative and is refused. Callers treat the
  // empty result as nothing to do: PlaceHitBox returns, and PlayerData_Setting_Trigger keeps the
  // template it had.
  if (i >= 0 && i < static_cast<int>(list.size())) return list[i];
  engine::Debug::LogError("AttackTrigger: " + std::string(what) + " index " + std::to_string(i) +
                          " outside its " + std::to_string(list.size()) + " templates; skipped");
  return {};
}

float Now() { return static_cast<float>(engine::Time::time); }

}  // namespace

// The table is built on the first call and shared by all instances, so it may hold only member
// pointers and no state of one object.
const engine::MessageTable& AttackTrigger::Messages() const {
  static const engine::MessageTable t{
      {kMsgTriggerAttack, &AttackTrigger::TriggerAttack},
      {"TriggerSkill", &AttackTrigger::TriggerSkill},
  };
  return t;
}

void AttackTrigger::Awake() {
  engine::GameObject* go = gameObject();
  go->SetTag(BulletStatus::kTagPlayer);
  stat = go->GetComponent<Status>();
  controller = go->GetComponent<engine::CharacterController>();
  // A motor assigned beforehand is kept; the lookup only fills an empty reference.
  if (!Player_Motor) Player_Motor = go->GetComponent<engine::CharacterMotor>();
  if (Status* s = stat.get()) {
    mainModel_Animator = s->mainModel_Animator;
    Audio_Source = s->Audio_Source;
  }
  // Cameras already present go first. Done after the Instantiate below, this loop could also find
  // and destroy the new camera.
  for (engine::GameObject* cam : engine::FindGameObjectsWithTag(kTagMainCamera)) engine::Destroy(cam);
  if (!MaincamPrefab.empty()) {
    if (engine::GameObject* cam = engine::Instantiate(MaincamPrefab)) {
      cam->transform().SetPosition(transform().position());
      Maincam = cam;
    }
  }
  if (sound.hurtVoice)
    if (Status* s = stat.get()) s->hurtVoice = sound.hurtVoice;
}

// Without a Status the attack value is 0, so a hit box is still placed but is given no attack
// strength.
int AttackTrigger::CurrentAtk() const {
  const Status* s = stat.get();
  return s ? s->atk : 0;
}

// Gates new attacks and skills as well as Update's movement. atkDelay covers the pause after the
// last combo step, and a time scale of 0 is a paused game.
bool AttackTrigger::Blocked() const {
  if (atkDelay || engine::Time::timeScale == 0.0f) return true;
  const Status* s = stat.get();
  return s && s->freeze;
}

// A preference that was never stored reads as 0, which means effects are on.
bool AttackTrigger::EffectsOn() const { return engine::PlayerPrefs::GetInt(kPrefEffectOff, 0) == 0; }

void AttackTrigger::SetControl(bool on) {
  if (engine::CharacterMotor* m = Player_Motor.get()) m->canControl = on;
}

// Knock-back comes before the dash: while the status flinches, meleefwd is ignored. A dash stops
// at a wall, whereas a roll skips that test and uses its own speed.
void AttackTrigger::Update() {
  if (Blocked()) return;
  engine::CharacterController* cc = controller.get();
  if (!cc) return;
  const Status* s = stat.get();
  const float dt = engine::Time::deltaTime;
  if (s && s->flinch)
    cc->Move(s->knock * (kKnockSpeed * dt));
  else if (meleefwd && (Rolling || !WallAhead()))
    cc->Move(transform().forward() * ((Rolling ? kRollSpeed : kDashSpeed) * dt));
}

// Casts from half a unit above the object's position, leaving out triggers and the object itself.
// Only a hit with a wall tag counts, so an enemy in front does not hold the dash back.
bool AttackTrigger::WallAhead() const {
  constexpr float kRoom = 1.2f;  // a step's dash and then some
  engine::RaycastHit hit;
  const engine::Vector3 from = transform().position() + engine::Vector3::up * 0.5f;
  if (!engine::Physics::Raycast(from, transform().forward(), hit, kRoom, engine::Physics::DefaultRaycastLayers,
                                engine::QueryTriggerInteraction::Ignore, gameObject()))
    return false;
  return hit.collider->CompareTag(BulletStatus::kTagWall) || hit.collider->CompareTag(BulletStatus::kTagWallRange);
}

void AttackTrigger::PlayerData_Setting_Trigger(float as, float ms, int slash, int melee) {
  if (!PLAYER_) return;
  attackSpeed = as;
  speed = ms;
  if (IngameEffectManager* fx = IngameEffectManager::instance.get()) {
    std::string t = Pick(fx->EF_SLASH, slash, "slash effect");
    // A bad index leaves the earlier template in use: with 5 templates, index 5 is logged and
    // Slash_Prefab stays as it was.
    if (!t.empty()) Slash_Prefab = std::move(t);
  }
  if (InGame_ItemManager* items = InGame_ItemManager::instance.get()) {
    std::string t = Pick(items->Melee_Attack, melee, "melee hit box");
    if (!t.empty()) attackPrefab = std::move(t);
  }
}

void AttackTrigger::TriggerAttack() {
  if (Blocked()) return;
  if (!(Now() > nextFire) || isCasting) return;
  // A press that comes more than kComboReset after the attack became available again starts the
  // combo from its first step.
  if (Now() > nextFire + kComboReset) c = 0;
  if (attackCombo.empty()) return;
  // Counts an accepted press; the routine needs it above 0 to strike and takes it back once the
  // hit box is placed.
  conCombo += 1;
  StartCoroutine(kRoutineAttackCombo, Wait_AttackCombo());
}

// Without a mount point the box appears at the player's own position. The attack value is read at
// this moment, so a change during the wind-up counts.
void AttackTrigger::PlaceHitBox(const std::string& templ, engine::GameObject* at) {
  if (templ.empty()) return;
  engine::GameObject* box = engine::Instantiate(templ);
  if (!box) return;
  const engine::Transform& where = at ? at->transform() : transform();
  box->transform().SetPosition(where.position());
  box->transform().SetRotation(where.rotation());
  if (auto* bs = box->GetComponent<BulletStatus>())
    bs->Setting_Damage(CurrentAtk(), std::string(BulletStatus::kTagPlayer), gameObject());
}

engine::Routine AttackTrigger::Wait_AttackCombo() {
  if (c < 0 || c >= static_cast<int>(attackCombo.size())) c = 0;
  if (autoLockTarget.enable) LockOnEnemy();
  // Held to the end of the routine, so further attacks and skills are turned down meanwhile. Any
  // new early exit must also clear it and give control back, or the player stays locked.
  isCasting = true;
  SetControl(false);
  StartCoroutine(kRoutineMeleeDash, Wait_MeleeDash());
  // The combo may have more steps than the three voices: in a fourth step c is 3 and no voice
  // plays.
  if (c < static_cast<int>(sound.attackComboVoice.size()) && sound.attackComboVoice[c] && EffectsOn())
    if (engine::AudioSource* a = Audio_Source.get()) a->PlayOneShot(sound.attackComboVoice[c]);

  // Becomes the clip count less 0.5, so 1 gives 0.5 seconds and 0 gives 0. It is spent only after
  // the last combo step.
  float endPause = 0.0f;
  if (conCombo > 0) {
    if (useMecanim) {
      if (engine::Animator* anim = mainModel_Animator.get()) {
        if (anim->HasParameter("jump")) anim->SetBool("jump", false);
        anim->Play(attackCombo[c].name);
        // The clip count can be 0 (a state without a clip): the pause never goes negative.
        endPause = std::max(0.0f, static_cast<float>(anim->GetClipCount(0)) - 0.5f);
      }
    }
    co_await engine::WaitForSeconds(atkDelay1);

    // From here c counts the steps done. With three steps it goes 0, 1, 2, and the third strike
    // makes it 3, which takes the else branch below and wraps to 0.
    c += 1;
    const float factor = stat ? stat->Speed_Attack : 1.0f;
    // Speed_Attack multiplies the interval, so a smaller value attacks faster: 0.5 seconds with a
    // factor of 0.8 gives 0.4.
    nextFire = Now() + attackSpeed * factor;
    if (PLAYER_) StartCoroutine(kRoutineCustomTrail, Wait_CustomTrail());
    engine::GameObject* at = attackPoint.get();
    if (!Slash_Prefab.empty()) {
      if (engine::GameObject* slash = engine::Instantiate(Slash_Prefab)) {
        const engine::Transform& where = at ? at->transform() : transform();
        slash->transform().SetPosition(where.position());
        slash->transform().SetRotation(where.rotation());
      }
    }
    PlaceHitBox(attackPrefab, at);
    conCombo -= 1;
    if (PLAYER_)
      if (GameScript* run = GameScript::instance.get()) run->AttackedPlayer();

    if (c < static_cast<int>(attackCombo.size())) {
      const float f = stat ? stat->Speed_Attack : 1.0f;
      co_await engine::WaitForSeconds(attackSpeed * f);
    } else {
      c = 0;
      atkDelay = true;
      co_await engine::WaitForSeconds(endPause);
      atkDelay = false;
    }
  }
  isCasting = false;
  SetControl(true);
}

// Opens a dash of 0.2 seconds. Rolling is cleared so that Update uses the dash speed and heeds
// walls.
engine::Routine AttackTrigger::Wait_MeleeDash() {
  meleefwd = true;
  Rolling = false;
  co_await engine::WaitForSeconds(0.2f);
  meleefwd = false;
  Rolling = false;
}

engine::Routine AttackTrigger::Wait_CustomTrail() {
  // Kept as a Ref and resolved again after the wait, because the trail object may be destroyed in
  // between and a plain pointer would then dangle.
  engine::Ref<engine::GameObject> trail = trailob;
  if (engine::GameObject* t = trail.get()) {
    t->SetActive(true);
    t->SendMessage(kMsgActivate);
  }
  co_await engine::WaitForSeconds(0.2f);
  if (engine::GameObject* t = trail.get()) t->SendMessage(kMsgDeactivate);
}

void AttackTrigger::TriggerSkill(int slot) {
  if (slot < 0 || slot >= static_cast<int>(skill.size())) {
    engine::Debug::LogError("AttackTrigger: skill slot " + std::to_string(slot) + " does not exist");
    return;
  }
  if (Blocked()) return;
  if (!(Now() > nextFire) || isCasting) return;
  const SkilAtk& s = skill[slot];
  // An empty slot leaves before anything is changed, so it costs no cooldown.
  if (s.skillPrefab.empty()) return;
  if (autoLockTarget.enable) LockOnEnemy();
  if (sound.magicCastVoice && EffectsOn())
    if (engine::AudioSource* a = Audio_Source.get()) a->PlayOneShot(sound.magicCastVoice);
  isCasting = true;
  SetControl(false);
  float windUp = 0.0f;
  if (useMecanim) {
    if (engine::Animator* anim = mainModel_Animator.get()) {
      anim->Play(s.skillAnimation.name);
      windUp = std::max(0.0f, static_cast<float>(anim->GetClipCount(0)) - 0.3f);
    }
  }
  // Counts from the press, while isCasting lasts for the wind-up and the delay together. With 0.7
  // and 1.0 seconds, nextFire passes after 1.0 but the next action has to wait until about 1.7.
  nextFire = Now() + skillDelay;
  StartCoroutine(kRoutineSkill, Wait_Skill(s.skillPrefab, windUp));
}

// Takes the template name by value, so the routine owns its copy across the waits even if the
// skill list changes.
engine::Routine AttackTrigger::Wait_Skill(std::string prefab, float windUp) {
  co_await engine::WaitForSeconds(windUp);
  PlaceHitBox(prefab, attackPoint.get());
  co_await engine::WaitForSeconds(skillDelay);
  isCasting = false;
  SetControl(true);
}

void AttackTrigger::RollingDash() { StartCoroutine(kRoutineRollingDash, Wait_RollingDash()); }

engine::Routine AttackTrigger::Wait_RollingDash() {
  if (engine::Animator* anim = mainModel_Animator.get()) anim->SetBool("roll", true);
  // Both flags are needed: Update moves only while meleefwd is set, and Rolling then selects the
  // speed and skips the wall test.
  meleefwd = true;
  Rolling = true;
  if (IngameEffectManager* fx = IngameEffectManager::instance.get())
    fx->Make_FX_Dash(transform().position(), transform().rotation(), gameObject());
  co_await engine::WaitForSeconds(0.3f);
  meleefwd = false;
  Rolling = false;
  if (engine::Animator* anim = mainModel_Animator.get()) anim->SetBool("roll", false);
}

void AttackTrigger::toJump() {
  if (engine::CharacterMotor* m = Player_Motor.get(); m && m->CanJump()) m->Jump();
  if (IngameEffectManager* fx = IngameEffectManager::instance.get())
    fx->Make_FX_Jump(transform().position(), transform().rotation(), gameObject());
}

void AttackTrigger::Skill_custom() {
  if (engine::Animator* anim = mainModel_Animator.get()) anim->SetTrigger("Skill_Custom");
}

void AttackTrigger::FX_POTION() {
  engine::GameObject* at = Pos_Player_Body.get();
  if (IngameEffectManager* fx = IngameEffectManager::instance.get())
    fx->Make_FX_Potion(at ? at->transform().position() : transform().position());
}

void AttackTrigger::FX_PING_SKILL(int n) {
  engine::GameObject* at = Pos_Ping.get();
  if (IngameEffectManager* fx = IngameEffectManager::instance.get())
    fx->Make_FX_Ping(n, at ? at->transform().position() : transform().position());
}

// Places the box at once, with no cooldown or Blocked check. A bad index is logged by Pick and
// places nothing.
void AttackTrigger::MAKE_ATTACK_SKILL(int index) {
  InGame_ItemManager* items = InGame_ItemManager::instance.get();
  if (!items) return;
  PlaceHitBox(Pick(items->SkillObject_Attacked, index, "attack-side skill"), Pos_Skill.get());
}

void AttackTrigger::MAKE_HITTED_SKILL(int index) {
  InGame_ItemManager* items = InGame_ItemManager::instance.get();
  if (!items) return;
  PlaceHitBox(Pick(items->SkillObject_Hitted, index, "hit-side skill"), Pos_Player_Body.get());
}

void AttackTrigger::LockOnEnemy() {
  autoLockTarget.lockTarget.reset();
  const engine::Vector3 me = transform().position();
  // The search sphere lies ahead of the player: with a range of 4 and a radius of 3 it covers 1 to
  // 7 units straight ahead.
  const engine::Vector3 centre = me + transform().forward() * autoLockTarget.lockOnRange;
  engine::GameObject* best = nullptr;
  float bestSq = 0.0f;
  for (engine::Collider* col : engine::Physics::OverlapSphere(centre, autoLockTarget.radius)) {
    if (!col || !col->CompareTag(BulletStatus::kTagEnemy)) continue;
    engine::GameObject* go = col->gameObject();
    // Measured from the player, not from the sphere's centre. Squares keep the order without a
    // root: distances 3 and 4 compare as 9 and 16.
    const float sq = (go->transform().position() - me).sqrMagnitude();
    // bestSq starts at 0, so the test for no best yet is what admits the first enemy. On a tie the
    // earlier one stays.
    if (!best || sq < bestSq) {
      best = go;
      bestSq = sq;
    }
  }
  if (!best) return;
  autoLockTarget.target = best;
  autoLockTarget.lockTarget = best;
  const engine::Vector3 t = best->transform().position();
  // Turns only about the vertical axis, since the aim point has the player's own height. A target
  // within 0.0001 units horizontally gives no direction to face, so the rotation is left alone.
  if (engine::Vector3(t.x - me.x, 0.0f, t.z - me.z).sqrMagnitude() > 1e-8f)
    transform().LookAt(engine::Vector3(t.x, me.y, t.z));
}
