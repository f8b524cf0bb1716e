#pragma once
// Where the game's shipped data (tables, sprite list, pictures) is read from.
#include <string>

namespace engine {

// KORV_TABLES when set; else the first of <bin>/../../../data (a build tree) and
// <bin>/../share/korvalune/data (an install) that holds the tables; else the source tree's data/.
std::string FindDataFolder();

}  // namespace engine
