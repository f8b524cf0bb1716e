#pragma once
// AIState: the enemy brain's state. Patrol is never entered.

enum class AIState : int {
  Moving = 0,
  Pausing = 1,
  Idle = 2,
  Patrol = 3,
};
