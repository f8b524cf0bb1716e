#pragma once
// The headless script: one command a line, run against a GameSession.
//
//   load SCENE            wait SECONDS          pref KEY VALUE (int, float, "text" or word)
//   seed N                now 2026-12-27T10:00:00
//   pause                 resume                quit
//   expect scene NAME     expect log TEXT       dump save
//
// The UI, through the same input the window feeds (each leaves the input at rest):
//   click PATH            the widget at PATH clicked at its centre, then one frame; fails
//                         when nothing visible is there or something else would take it
//   touch X Y             a tap: down for a frame, then up for a frame
//   touch down X Y, touch move X Y, touch up X Y      a drag, one frame each
//   hold NAME SECONDS     the on-screen button NAME held that long, released for a frame
//   back                  the back key down for a frame, then up for a frame
//   dump ui               one line per visible widget: "path [types] (x,y wxh) text"
//   expect ui PATH        a visible widget at PATH
//   expect text PATH TEXT the label at PATH reads TEXT (with or without its colour markup;
//                         quote a text with spaces: expect text UI Root/Title "A B")
// X Y are UI units of the 1280 x 720 virtual screen as dump ui prints them: origin at the
// centre, x right, y up (-640..640, -360..360). PATH may be quoted.
//
// Blank lines and lines starting with '#' are skipped. A failed expectation or a bad line
// ends the run with exit code 1.
#include <string>
#include <string_view>

#include "app/common/GameSession.h"

namespace korv {

struct ScriptResult {
  int exitCode = 0;
  bool quit = false;  // the script asked to quit
};

ScriptResult RunScript(GameSession& session, std::string_view text);

}  // namespace korv
