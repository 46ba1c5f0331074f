#pragma once

// What game code uses of the engine, in one include: the running world, scenes, save file,
// clock, randomness, frame time, web requests, deployment settings and platform services.

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/random/Random.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/text/NumberText.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"

namespace engine {

inline World& TheWorld() {
  return Runtime::Current().world();
}
inline SceneManager& Scenes() {
  return Runtime::Current().scenes();
}
inline SaveStore& SaveFile() {
  return Runtime::Current().saveFile();
}
inline Preferences& Prefs() {
  return Runtime::Current().preferences();
}
inline WebClient& Web() {
  return Runtime::Current().web();
}
// A deployment setting ("cloud.host"); empty when not configured.
inline std::string Setting(std::string_view key) {
  return Runtime::Current().settings().Get(key);
}

inline Object* NewObject(std::string name, Object* parent = nullptr) {
  return TheWorld().CreateObject(std::move(name), parent);
}
inline Object* Find(std::string_view name) {
  return TheWorld().Find(name);
}
inline void Destroy(Object* o) {
  TheWorld().Destroy(o);
}
inline void Destroy(Component* c) {
  TheWorld().Destroy(c);
}
inline void DontDestroyOnLoad(Object* o) {
  TheWorld().DontDestroyOnLoad(o);
}

}  // namespace engine
