#pragma once
// The headless run of the game: a script, or the start-up chain to the lobby and a few
// seconds there; one line per event on out.
#include <cstdio>

#include "app/common/Options.h"

namespace korv {

int RunHeadless(const RunOptions& options, std::FILE* out);

}  // namespace korv
