/*
 * Posts the player record to a configured address as two form fields. Awake loads the settings, so
 * it must run before SendData, which checks them and starts the Send coroutine.
 */
#include "operations/OperationSQL.h"

void OperationSQL::Awake() {
  phpURL = engine::Setting("webproto.host");
  privateKey = engine::Setting("webproto.privateKey");
}

void OperationSQL::SendData() {
  if (phpURL.empty() || privateKey.empty()) {
    engine::Log::Info(
        "web prototype: no webproto.host or webproto.privateKey setting; nothing sent");
    return;
  }
  StartCoroutine(Send());
}

engine::Routine OperationSQL::Send() {
  std::vector<engine::FormField> fields;
  fields.push_back({"private_key", privateKey});
  fields.push_back({"player_data", webproto::ToJson(playerData)});
  engine::WebRequest request = engine::WebRequest::PostForm(phpURL, std::move(fields));
  const engine::WebResponse r = co_await engine::Web().Send(std::move(request));
  // Success needs both a completed transfer and a 2xx status.
  if (!r.transportFailed() && r.status >= 200 && r.status < 300) {
    engine::Log::Debug("Data sent successfully");
    // At most 1024 bytes of the reply reach the log.
    engine::Log::Debug(r.text().substr(0, 1024));
  } else {
    engine::Log::Debug("Error sending data: " +
                       (r.transportFailed() ? r.error : "HTTP " + std::to_string(r.status)));
  }
}
