#pragma once

#include "engine/Engine.h"

// Signs the player in to the platform's game service and publishes the player id in
// GameManager::UserUniqueid, which the cloud backup needs. Sits in the main scene; it signs in
// by itself at the start only after an earlier sign-in succeeded ("ilkcloudbilgisi" 1).
class GPManager : public engine::Component {
 public:
  void Awake() override;
  void Start() override;

  // Publishes the id of a player already signed in; otherwise asks the service to sign in and
  // records the answer.
  static void LoginGameService();
  // Sets the service up and signs in, whatever the key says (the cloud buttons).
  static void Connectagain();

 private:
  static bool SignInAtStart();
};
