#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/ContentReader.h"

// A faulty edit of a content file and a part of the error its load must report.
struct ContentFault {
  const char* what;
  std::function<void(nlohmann::json&)> change;
  const char* error;
};

// Loads the content folder `dir` (and checks what it loaded), reporting into `errors`; true when
// it gave content.
using ContentLoad =
    std::function<bool(const std::filesystem::path& dir, engine::ContentErrors& errors)>;

// The shipped content file `name` (of content/), parsed.
nlohmann::json ShippedContentFile(const std::string& name);

// For each fault: `base` with the fault's change, written as `name` into a fresh folder, must
// fail `load` with a report that holds the fault's error.
void ExpectEachFaultRefused(const nlohmann::json& base, const std::string& name,
                            const ContentLoad& load, std::span<const ContentFault> faults);
