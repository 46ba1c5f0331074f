#pragma once

#include <optional>

#include "engine/Engine.h"

// The start-up of the analytics, document-database and push-messaging back-end: once the
// back-end's dependency check passes it holds the default application and the handle of the
// document database that the online player records use, and logs push tokens (never the token
// itself) and messages. Until then, and for the whole run when the check fails, `db` is empty
// and the records stay offline.
class StartCloudBase : public engine::Component {
 public:
  static inline std::optional<engine::BackendApp> app{};
  static inline std::optional<engine::DocumentDatabaseHandle> db{};

  void Start() override;

  static void ResetStatics() {
    app.reset();
    db.reset();
  }

 private:
  engine::Routine CheckDependencies();
};
