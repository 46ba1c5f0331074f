#pragma once

#include <string>

// Expects every button of the open page `page` (ids starting "page/"), except `except`, to lie
// on the screen, to be big enough for a finger and not to be covered by another of its buttons.
// Reads the interface as last laid out (engine::Ui::Refresh).
void ExpectButtonsForAFinger(const std::string& page, const std::string& except = "");
