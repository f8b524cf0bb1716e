#pragma once
// whileAtk: how the player moves while attacking. The attack component always dashes
// forward (MeleeFwd).

enum class whileAtk : int {
  MeleeFwd = 0,
  Immobile = 1,
  WalkFree = 2,
};
