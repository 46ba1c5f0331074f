#pragma once

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "operations/WebPlayerRecord.h"

// The web prototype's list: one text row per record under `contentPanel`, made by `rowTemplate`
// (a label row by default). Names come from the script and are shown as plain text.
class OperasyonLeaderboardUI : public engine::Component {
 public:
  std::function<engine::Label*(engine::Object* parent)> rowTemplate;
  engine::Handle<engine::Object> contentPanel;

  // Every row goes; then one row per record, in list order.
  void PopulateLeaderboard(const std::vector<webproto::PlayerData>& list);
};
