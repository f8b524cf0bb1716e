#pragma once
// Atk_Type: the kind of a hit box, set on its template.

enum class Atk_Type : int {
  Player_Melee = 0,
  Player_Magic = 1,
  Enemy_Melee = 2,
  Enemy_Magic = 3,
  Parents_Attack = 4,
};
