#pragma once

#include <string>
#include <vector>

#include "engine/backend/sdl2/SdlRenderer.h"

// Expects every button of the open page `page` (ids starting "page/"), except `except`, to lie
// on the screen, to be big enough for a finger and not to be covered by another of its buttons.
// Reads the interface as last laid out (engine::Ui::Refresh).
void ExpectButtonsForAFinger(const std::string& page, const std::string& except = "");

// The labels of a drawn frame (SdlRenderer::drawnLabels) whose text, as the window laid it out,
// reaches more than a pixel outside the label's box: too wide for it or on more lines than it
// holds.
std::vector<engine::DrawnLabel> OverflowingLabels(const std::vector<engine::DrawnLabel>& drawn);
// "id: "text" needs W x H pixels in a box of W x H".
std::string Describe(const engine::DrawnLabel& label);
