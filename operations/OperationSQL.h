#pragma once

#include <string>

#include "engine/Engine.h"
#include "operations/WebPlayerRecord.h"

// The web prototype's sender: posts the player's record (as JSON, field "player_data") with the
// script's key (field "private_key") to the script's address. The address and the key are the
// deployment's settings webproto.host and webproto.privateKey; without either nothing is sent.
// No page calls it.
class OperationSQL : public engine::Component {
 public:
  using PlayerData = webproto::PlayerData;

  std::string phpURL;
  std::string privateKey;
  PlayerData playerData;

  void SendData();

  void Awake() override;

 private:
  engine::Routine Send();
};
