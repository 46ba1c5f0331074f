#include "core/AracKiralama.h"

#include "core/Eklenti.h"

void AracKiralama::Awake() {
  engine::Object* station = gameObject()->parent();
  _bagliEklendi = station ? station->GetComponent<Eklenti>() : nullptr;
}
