#pragma once
// AIState_Player: the auto-play's follow state (only Idle is ever set).
enum class AIState_Player { Moving = 0, Idle = 1, Attack = 2 };
