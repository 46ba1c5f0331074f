/*
 * Sums the bonuses of the furniture into the GameManager totals and opens the office page on a
 * tap. ToplamData clears the totals before adding, so the delayed first pass and later calls from
 * OfisEsya::EsyaUpgrade never count a piece twice. The tap path sets the camera and page flags
 * that OfisUi puts back when it closes.
 */
#include "core/OfisAlani.h"

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/OfisEsya.h"
#include "engine/ui/Camera.h"

using GM = GameManager;

void OfisAlani::Start() {
  StartCoroutine(FirstTotals());
}

engine::Routine OfisAlani::FirstTotals() {
  // A piece fills its bonus field in its own Start; summed before that, it would count as 0.
  co_await engine::WaitSeconds(1);
  ToplamData();
}

void OfisAlani::ToplamData() {
  GM::Ofis_Strbonus = GM::Ofis_Hpbonus = GM::Ofis_Stunbonus = 0;
  GM::Ofis_Combobonus = GM::Ofis_Regenbonus = GM::Ofis_Kazancbonus = 0;
  const engine::Object* pieces = esyalar.get();
  if (!pieces) return;
  for (int i = 0; i < pieces->childCount(); ++i) {
    const OfisEsya* p = pieces->GetChild(i)->GetComponent<OfisEsya>();
    if (!p) continue;
    GM::Ofis_Strbonus += p->Ofis_Strbonus;
    GM::Ofis_Hpbonus += p->Ofis_Hpbonus;
    GM::Ofis_Stunbonus += p->Ofis_Stunbonus;
    GM::Ofis_Combobonus += p->Ofis_Combobonus;
    GM::Ofis_Regenbonus += p->Ofis_Regenbonus;
    GM::Ofis_Kazancbonus += p->Ofis_Kazancbonus;
  }
}

void OfisAlani::OnMouseUpAsButton() {
  StartCoroutine(OpenAfterTap());
}

engine::Routine OfisAlani::OpenAfterTap() {
  co_await engine::WaitSeconds(0.01);
  if (!CameraHandler::TapAllowed()) co_return;
  engine::Object* first = gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : nullptr;
  // The focus point is the first child's first child; without one, the previous _OdakNoktasi stays
  // in force.
  if (first && first->childCount() > 0)
    CameraHandler::_OdakNoktasi = first->GetChild(0)->transform().position();
  GM::PageAcildi = true;
  if (_ofiscanvas) _ofiscanvas->SetActive(true);
  CameraHandler::BolgeTiklandi = true;
  if (_ofisustuhand) _ofisustuhand->SetActive(false);
  CameraHandler::lokasyonclicktimer = 0;
  if (const engine::Camera* camera = engine::Camera::main())
    CameraHandler::KayitliOrthoSize = camera->orthographicSize;
  CameraHandler::yirmibes = false;
}
