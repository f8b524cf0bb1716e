#pragma once
// Leak checking under the sanitizers stays about our own code: the desktop's libraries
// (D-Bus, the GL driver) keep a few blocks for the life of the process.
namespace frontend {

// Before SDL_Quit: keeps the GL driver loaded so its blocks can be told apart from ours
// (an unloaded library leaves frames no suppression can name). Does nothing without the
// address sanitizer.
void KeepDriversLoaded();

}  // namespace frontend
