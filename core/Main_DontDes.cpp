/*
 * Start exempts its game object from destruction when scenes change.
 */
#include "core/Main_DontDes.h"

#include "engine/core/GameObject.h"

void Main_DontDes::Start() { engine::DontDestroyOnLoad(gameObject()); }
