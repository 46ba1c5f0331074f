#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "operations/WebPlayerRecord.h"

// The web prototype's receiver: when its object starts it fetches the list of player records
// from the script's address (the setting webproto.host) and logs every field of every record.
// A failed request, or a reply that is not a whole list of records, changes nothing.
class DataReceiver : public engine::Component {
 public:
  using PlayerData = webproto::PlayerData;

  std::string phpURL;
  std::vector<PlayerData> playerDataList;
  // Fetches answered, whole or not (tests wait for it).
  int answers = 0;

  void Awake() override;
  void Start() override;

 private:
  engine::Routine Fetch();
};
