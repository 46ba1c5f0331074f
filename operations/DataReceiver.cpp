/*
 * Makes one web request when the object starts and keeps the parsed list only if the whole
 * exchange succeeds. Awake settles the address, Start decides whether to fetch at all, and Fetch
 * runs as a coroutine that suspends until the answer arrives.
 */
#include "operations/DataReceiver.h"

void DataReceiver::Awake() {
  // An address already set on the object wins over the setting.
  if (phpURL.empty()) phpURL = engine::Setting("webproto.host");
}

void DataReceiver::Start() {
  if (phpURL.empty()) {
    engine::Log::Info("web prototype: no webproto.host setting; nothing fetched");
    return;
  }
  StartCoroutine(Fetch());
}

engine::Routine DataReceiver::Fetch() {
  engine::WebRequest request = engine::WebRequest::Get(phpURL);
  // The size limit has to be set before the request is sent.
  request.maxBodyBytes = webproto::kMostReplyBytes;
  const engine::WebResponse r = co_await engine::Web().Send(request);
  ++answers;
  // Only statuses 200 to 299 go on to the parser; a 304 or 404 is logged as an error.
  if (r.transportFailed() || r.status < 200 || r.status >= 300) {
    engine::Log::Debug("Error getting data: " +
                       (r.transportFailed() ? r.error : "HTTP " + std::to_string(r.status)));
    co_return;
  }
  std::string problem;
  auto list = webproto::ReadList(r.text(), &problem);
  if (!list) {
    engine::Log::Debug("Error getting data: " + problem);
    co_return;
  }
  // Replaced only after the parse has succeeded, so earlier records survive a bad reply.
  playerDataList = std::move(*list);
  for (const PlayerData& p : playerDataList) {
    engine::Log::Debug("Symbol: " + p.Symbol);
    engine::Log::Debug("Name: " + p.Name);
    engine::Log::Debug("Reputation: " + std::to_string(p.Reputation));
    engine::Log::Debug("Commanders: " + p.Commanders);
    engine::Log::Debug("Weapon_1_Data: " + p.Weapon_1_Data);
    engine::Log::Debug("Weapon_2_Data: " + p.Weapon_2_Data);
    engine::Log::Debug("Weapon_3_Data: " + p.Weapon_3_Data);
    engine::Log::Debug("Weapon_4_Data: " + p.Weapon_4_Data);
    engine::Log::Debug("Level: " + std::to_string(p.Level));
  }
}
