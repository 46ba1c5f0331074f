/*
 * Hands a customer's request to the pooled bubble, whose fields are written before it is activated
 * because TextTekli reads them in OnEnable.
 */
#include "core/TextSpawner.h"

#include "core/GameManager.h"
#include "core/TextTekli.h"
#include "core/insan.h"

void TextSpawner::Awake() {
  _pool = gameObject();
}

void TextSpawner::Update() {
  timer += engine::Time::deltaTime();
}

void TextSpawner::MesajVer(insan* _target, bool kizdim, int type) {
  if (GameManager::BulunduguBolum != 1 || timer <= 10.f) return;
  if (_target && !_target->konusuyorum && _pool && _pool->childCount() > 0) {
    engine::Object* bubble = _pool->GetChild(0);
    if (auto* text = bubble->GetComponent<TextTekli>()) {
      text->_target = _target;
      text->kizdim = kizdim;
      text->type = type;
      _target->konusuyorum = true;
      bubble->SetActive(true);
    }
  }
  // The wait restarts even if no bubble was shown, for instance over a customer already talking.
  timer = 0;
}
