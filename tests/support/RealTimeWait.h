#pragma once

#include <functional>
#include <string>

#include "tests/support/TestGame.h"

// Runs the game's frames a millisecond apart in real time until `done` holds: for waits on a real
// peer (a local server), whose answers come in real time rather than game time. Fails the test
// with `what` after `seconds` of real time.
bool RunUntilAnswered(TestGame& game, const std::function<bool()>& done, const std::string& what,
                      double seconds = 15);
