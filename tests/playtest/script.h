#pragma once
// Reads playtest script lines and plays them through the harness. One command a line, '#' starts
// a comment:
//   tap NAME               taps the named object where the player would see it
//   drag X0 Y0 X1 Y1       drags across the screen, in pixels
//   back                   the back key
//   wait SECONDS           lets game time pass
//   until NAME             waits until the named object can be tapped
//   shot FILE              writes the screen as PNG
//   state                  prints one line of JSON of what the player sees
//   level N                opens level N (-1: survival) straight away; a shortcut for as long as
//                          the menu cannot start a level itself
//   unlock                 the progress of a player far into the campaign: every tower, support
//                          and trap may be built (before level, which reads it)
//   diamonds N             a player who has dug up diamonds before and holds N of them: the
//                          item bar is open (before level)
//   mined N                the level in play counts N diamonds dug up: the end windows show
//                          their diamonds badge
//   dug map|relic          the level in play counts its map, or every piece of its relic, dug up
//   treasury GOLD CRYSTAL  the level in play holds this much gold and crystal: a shaft can be
//                          built up with every kind before its waves come
//   crowd CODE N SECONDS LANES  N enemies of the code ("Ogre3") out of the portal, one every so
//                          many seconds on the lanes ("LCR"), on top of the level's own waves

#include <istream>
#include <string>

namespace playtest {

class Harness;

/// Runs every line; stops at the first that fails, printing why. Returns true when all passed.
bool RunScript(Harness& harness, std::istream& lines, const std::string& sourceName);

}  // namespace playtest
