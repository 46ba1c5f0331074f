/*
 * Start launches one Pose routine, which waits a random time, stops the animator by setting its
 * speed to 0 and then picks the visible extras. ShowOnly does the picking for hats, carried
 * objects and weapons alike, by activating one child and deactivating its siblings.
 */
#include "services/developer/fotoicinSC.h"

#include "core/insan.h"

namespace {

// Shows child `index` of `parent` (when it has one) and hides its siblings among `count`.
void ShowOnly(const engine::Handle<engine::Object>& parent, int index, int count) {
  // An index past the last child changes nothing, so a parent with too few children keeps what it
  // shows.
  if (!parent || index >= parent->childCount()) return;
  for (int i = 0; i < count && i < parent->childCount(); ++i)
    parent->GetChild(i)->SetActive(i == index);
}

}  // namespace

void fotoicinSC::Start() {
  if (auto* own = GetComponent<engine::Animator>()) _anim = own;
  StartCoroutine(Pose());
}

std::string fotoicinSC::Controller() const {
  return _anim ? _anim->controllerName : std::string();
}

engine::Routine fotoicinSC::Pose() {
  const double wait = Controller() == "fotobak" ? engine::Random::Range(0.f, 6.f)
                                                : engine::Random::Range(0.13f, 0.8f);
  co_await engine::WaitSeconds(wait);
  if (_anim) _anim->speed = 0;
  if (gameObject()->name() != "calisan") {
    if (dusman) {
      ShowOnly(sapkalar, 0, sapkalar ? sapkalar->childCount() : 0);
    } else {
      SapkaAyarla();
    }
    if (Controller() == "fototasi") ShowOnly(_tasidigi, engine::Random::Range(0, 2), 2);
    if (insan* customer = GetComponent<insan>()) {
      // Steps are a seventh of the texture across and a quarter down: draws of 3 and 2 give about
      // (0.43, 0.5).
      customer->skinOffset = {static_cast<float>(engine::Random::Range(1, 8)) * 0.1428571f,
                              static_cast<float>(engine::Random::Range(1, 5)) * 0.25f};
    }
  }
  // Outside the name test above, so a "calisan" object gets a weapon too.
  if (Controller() == "fotosilah") ShowOnly(_silah, engine::Random::Range(0, 7), 7);
}

void fotoicinSC::SapkaAyarla() {
  if (!sapkalar || sapkalar->childCount() < 2) return;
  ShowOnly(sapkalar, engine::Random::Range(1, sapkalar->childCount()), sapkalar->childCount());
}
