/*
 * Copies once, at Start, so a later change to the master's damage does not reach the child.
 */
#include "battle/BulletChildGetDamage.h"

void BulletChildGetDamage::Start() {
  BulletStatus* m = master.get();
  BulletStatus* ch = child_this.get();
  if (!m || !ch) return;
  ch->totalDamage = m->totalDamage;
  ch->shooterTag = m->shooterTag;
  ch->shooter = m->shooter;
}
