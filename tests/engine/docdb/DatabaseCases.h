#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/docdb/DocumentDatabase.h"

// A document database under test, as the shared cases use it.
class DatabaseRig {
 public:
  virtual ~DatabaseRig() = default;
  // A client acting as `playerId`: a new connection for each call where the database has them.
  virtual engine::DocumentDatabase& Client(const std::string& playerId) = 0;
  // Lets answers arrive, as a frame of the game does.
  virtual void Pump() = 0;
};

// The semantics both implementations keep, one case per behaviour, run against the in-memory
// fake and against the emulator.
struct DatabaseCase {
  std::string name;
  std::function<void(DatabaseRig&)> run;
};
const std::vector<DatabaseCase>& SharedDatabaseCases();

inline std::string Show(const engine::DbStatus& s) {
  return engine::DbCodeName(s.code) + ": " + s.message;
}

// Waits for a task, pumping the rig, for 20 s of real time at most.
template <class T>
T Await(DatabaseRig& rig, const engine::Task<T>& task) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!task.done() && std::chrono::steady_clock::now() < until)
    rig.Pump();
  if (!task.done()) {
    ADD_FAILURE() << "the database did not answer within 20 s";
    return T{};
  }
  return task.result();
}

// Shown in place of the case's bytes when a case fails.
inline void PrintTo(const DatabaseCase& c, std::ostream* out) {
  *out << c.name;
}

inline std::string CaseName(const ::testing::TestParamInfo<DatabaseCase>& info) {
  return info.param.name;
}
