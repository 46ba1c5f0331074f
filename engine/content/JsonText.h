#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// How deeply JSON read from outside the program may nest: far more than any of our files or
// any server reply needs, and far less than would exhaust the stack of the code that walks it.
inline constexpr int kMostJsonDepth = 100;

// JSON text from outside the program (settings, content, language tables, server replies),
// checked before it is parsed: nesting beyond `mostDepth` and a key given twice in one object
// are refused like a syntax error. nullopt and the reason, with its line, in `problem`.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string* problem,
                                            int mostDepth = kMostJsonDepth);

}  // namespace engine
