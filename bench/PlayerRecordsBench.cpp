// The player records against the local document-database emulator with the repository's rules:
// one publication (a field update of the own record), the nearby-opponents query (a range filter
// with a two-key order, limit 6) and the leaderboard query (one order, limit 10), over 30
// published records. Each call is timed from its start to its answer; medians over repetitions.
// Without the emulator package the benchmarks say so and are skipped.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/docdb/RestDocumentDatabase.h"
#include "engine/net/CurlWebClient.h"
#include "operations/PvpRecords.h"
#include "tests/support/FirestoreEmulator.h"

namespace {

// The emulator, the web client and a database handle acting as benchPlayer0, shared by the
// benchmarks here. If the emulator is not running, the handle stays null, so Ready must succeed
// before it is used. It is declared last and therefore destroyed before the client and the
// emulator it talks to.
struct Records {
  std::unique_ptr<FirestoreEmulator> emulator;
  engine::CurlWebClient web;
  // The process id gives each running process its own project name, keeping its records apart from
  // those of another run.
  std::string project = "bench-" + std::to_string(getpid());
  std::unique_ptr<engine::RestDocumentDatabase> own;

  Records()
      : emulator(std::make_unique<FirestoreEmulator>(std::string(BRELLIK_SOURCE_DIR) +
                                                     "/deploy/docdb/players.rules")) {
    if (!emulator->running()) return;
    for (int i = 0; i < 30; ++i) {
      const std::string id = "benchPlayer" + std::to_string(i);
      // Each record is created through a handle carrying the same id as the document, so every
      // player writes its own record.
      engine::RestDocumentDatabase db(web, emulator->Host(), project, id);
      Wait(db.Create({pvp::kCollection, id}, pvp::NewDocumentFields(Record(i))));
    }
    own = std::make_unique<engine::RestDocumentDatabase>(web, emulator->Host(), project,
                                                         "benchPlayer0");
  }
  // Levels cycle through 1 to 20 while reputation climbs by 100: record 0 has level 1 and
  // reputation 0, record 19 level 20 and 1900, record 20 level 1 again and 2000. As created, no
  // two records tie on reputation.
  static pvp::OwnRecord Record(int i) {
    pvp::OwnRecord r;
    r.name = "Bench " + std::to_string(i);
    r.level = 1 + i % 20;
    r.reputation = 100 * i;
    r.cards = {0, 1, 2, 3};
    return r;
  }
  // Drives the web client on the calling thread until the task is done. An answer that arrives
  // during the sleep is noticed only at the next poll, so a measured time can include 200
  // microseconds or somewhat more of waiting.
  template <class T>
  T Wait(const engine::Task<T>& task) {
    while (!task.done()) {
      web.Poll();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return task.result();
  }
};

// Built at the first call and kept for the process, so the emulator starts and the 30 records are
// written once. The benchmarks reach it through Ready, ahead of their timed loops.
Records& Shared() {
  static Records records;
  return records;
}

bool Ready(benchmark::State& state) {
  if (Shared().emulator->running()) return true;
  state.SkipWithError(Shared().emulator->error().c_str());
  return false;
}

void BM_PublishOwnRecord(benchmark::State& state) {
  if (!Ready(state)) return;
  Records& r = Shared();
  int reputation = 0;
  for (auto _ : state) {
    pvp::OwnRecord own = Records::Record(0);
    // A new value in each iteration makes every update change the stored record instead of
    // repeating it.
    own.reputation = ++reputation;
    const engine::Fields fields = pvp::PublishedFields(own);
    const auto reply =
        r.Wait(r.own->Update({pvp::kCollection, "benchPlayer0"}, fields, pvp::FieldNames(fields)));
    if (!reply.status.ok()) state.SkipWithError(reply.status.message.c_str());
  }
}
// Wall time is reported because Wait mostly sleeps, which CPU time would hardly show.
BENCHMARK(BM_PublishOwnRecord)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

void Query(benchmark::State& state, const engine::Query& q) {
  if (!Ready(state)) return;
  Records& r = Shared();
  for (auto _ : state) {
    const auto reply = r.Wait(r.own->RunQuery(q));
    if (!reply.status.ok()) state.SkipWithError(reply.status.message.c_str());
    benchmark::DoNotOptimize(reply.documents.size());
  }
}

void BM_OpponentQuery(benchmark::State& state) {
  engine::Query q;
  q.collection = pvp::kCollection;
  // The created levels stop at 20, so all 30 records pass this filter and the limit of 6 does the
  // cutting.
  q.filters = {{"level", engine::Query::Op::Less, std::int64_t{27}}};
  q.orderBy = {{"level", true}, {"totalstun", false}};
  q.limit = 6;
  Query(state, q);
}
BENCHMARK(BM_OpponentQuery)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

void BM_LeaderboardQuery(benchmark::State& state) {
  engine::Query q;
  q.collection = pvp::kCollection;
  q.orderBy = {{"reputation", true}};
  q.limit = 10;
  Query(state, q);
}
BENCHMARK(BM_LeaderboardQuery)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

}  // namespace
