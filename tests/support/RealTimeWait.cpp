/*
 * Steps the game while waiting for something outside it, with the limit measured on a steady clock
 * that changes to the system time do not move. The condition is tested before the limit, so one
 * that already holds returns without running a frame.
 */
#include "tests/support/RealTimeWait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

bool RunUntilAnswered(TestGame& game, const std::function<bool()>& done, const std::string& what,
                      double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) {
      ADD_FAILURE() << "no answer after " << seconds << " s of real time waiting for: " << what;
      return false;
    }
    game.Advance(TestGame::kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
