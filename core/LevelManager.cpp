/*
 * Hands the zone's tuning to the game state and then arranges the scene in two steps. The values
 * and the parking places are set at once; areas, camera effect, rater and camera limits follow
 * after half a second.
 */
#include "core/LevelManager.h"

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/ParkyeriController.h"
#include "core/StationFormulas.h"
#include "services/RateEnabler.h"

void LevelManager::Start() {
  StartCoroutine(ZoneStart());
}

engine::Routine LevelManager::ZoneStart() {
  GameManager::MaxSatisSayisi = MaxSatisSayisi;
  GameManager::MilestoneEsya.clear();
  GameManager::MilestoneEsya = EsyaAcilim_Milestone;
  // The parent must be set before ParkYeriAc is called. Without a game manager or its controller,
  // parking is skipped and the rest still runs.
  if (auto* parking = _GM ? _GM->GetComponent<ParkyeriController>() : nullptr) {
    parking->ParkYerleriParent = _Parkyerleri;
    parking->ParkYeriAc();
  }
  GameManager::EklentiCooldownDegisken = EklentiCooldownDegisken;
  GameManager::StageKac = StageKacaBagli;
  GameManager::Bolumismi = Bolumismi;
  GameManager::MaksimumUpgradeSayisi = station_formulas::kHighestLevel;

  co_await engine::WaitSeconds(0.5);

  // Both children are fetched by index below, so fewer than two skips the placing.
  if (sahnealan && sahnealan->childCount() >= 2) {
    auto place = [](engine::Object* area, const engine::Handle<engine::Object>& target) {
      // A missing target leaves its area where it is.
      if (!area || !target) return;
      area->transform().set_position(target->transform().position());
      area->transform().set_rotation(target->transform().rotation());
    };
    place(sahnealan->GetChild(0), _orderBolgesi);
    place(sahnealan->GetChild(1), _ofisBolgesi);
  }
  if (varsaEgerCameraEffecti && _cameraGO) varsaEgerCameraEffecti->SetParent(_cameraGO.get());
  if (_rateEnabler) _rateEnabler->OpenRater();
  if (_cameraHandler) {
    _cameraHandler->minX = CameraminX;
    _cameraHandler->maxX = CameramaxX;
    _cameraHandler->minZ = CameraminZ;
    _cameraHandler->maxZ = CameramaxZ;
  }
}
