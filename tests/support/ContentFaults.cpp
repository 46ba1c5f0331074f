/*
 * Proves that a content loader rejects broken files, by damaging a good one in a single way at a
 * time.
 */
#include "tests/support/ContentFaults.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempDir.h"

nlohmann::json ShippedContentFile(const std::string& name) {
  std::ifstream in(engine::ContentDirectory() / name);
  return nlohmann::json::parse(in);
}

void ExpectEachFaultRefused(const nlohmann::json& base, const std::string& name,
                            const ContentLoad& load, std::span<const ContentFault> faults) {
  for (const ContentFault& fault : faults) {
    SCOPED_TRACE(fault.what);
    // A fresh copy keeps one fault from carrying over into the next.
    nlohmann::json file = base;
    fault.change(file);
    TempDir dir;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // load.
    std::ofstream(dir.path() / name) << file.dump(1);
    engine::ContentErrors errors;
    EXPECT_FALSE(load(dir.path(), errors));
    EXPECT_NE(errors.Report().find(fault.error), std::string::npos) << errors.Report();
  }
}
