// GameScript: the calls into the player rig's attack component, the battle music and the
// camera.
#include "battle/AttackTrigger.h"
#include "battle/Cam_Player.h"
#include "battle/GameScript.h"
#include "battle/InGameBgm.h"

// Copies the current speeds and indices to the rig; with no attack component linked the call does
// nothing and is not retried.
void GameScript::HandTriggerSnapshot() {
  if (AttackTrigger* t = Player_AttackTrigger.get()) {
    t->PlayerData_Setting_Trigger(AT_SPEED, MOVE_SPEED, Index_Slash, Index_Melee_Attack);
  }
}

// The ping goes out before the skill is made. Its code tells the cases apart: 1 here, 2 in
// FireHittedProc, 0 and 3 for the casts in Game_Script.
void GameScript::FireAttackProc(int number) {
  if (AttackTrigger* t = Player_AttackTrigger.get()) {
    t->FX_PING_SKILL(1);
    t->MAKE_ATTACK_SKILL(number);
  }
}

void GameScript::FireHittedProc(int number) {
  if (AttackTrigger* t = Player_AttackTrigger.get()) {
    t->FX_PING_SKILL(2);
    t->MAKE_HITTED_SKILL(number);
  }
}

void GameScript::StopBattleMusic() {
  if (InGameBgm* m = InGameBgm::instance.get()) m->OFFBGM();
}

void GameScript::ApplyCamView() {
  if (Cam_Player* c = Cam_Player::instance.get()) c->SetCam_View();
}
