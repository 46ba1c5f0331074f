#pragma once

#include "core/GameManager.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/ui/Camera.h"

// The shop camera. Its statics are the click guard that every tap on the world and every page
// opening consults (no drag in progress, no page open, more than 0.2 s since the last page close
// or area click) and the requests pages and clickable areas make of the camera.
class CameraHandler : public engine::Component {
 public:
  // A drag or pinch is in progress; taps on the world are ignored while it is set.
  static inline bool flag = false;
  // Seconds since the last page close or area click; taps on the world count only above 0.2.
  static inline float lokasyonclicktimer = 0;
  // An area was clicked: the camera flies to _OdakNoktasi and zooms in.
  static inline bool BolgeTiklandi = false;
  static inline engine::Vec3 _OdakNoktasi{};
  // The zoom to return to.
  static inline float KayitliOrthoSize = 37;
  // A zoom-back after a page close is running.
  static inline bool yirmibes = false;
  // Tutorial mode: no drag or pinch; the camera is driven to _GuidePos.
  static inline bool OzgurceGezemez = false;
  static inline engine::Vec3 _GuidePos{};
  // Seconds since the process started.
  static inline float movetimer = 0;

  // The click guard every clickable object of the world asks before it reacts to a tap.
  static bool TapAllowed() {
    return !GameManager::PageAcildi && !flag && lokasyonclicktimer > 0.2f;
  }

  engine::Handle<engine::Camera> _camera;
  engine::Handle<engine::Object> _OperasyonCameraPos;
  engine::Vec3 _MainCameraPos{};
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;

  // To the operation area's pose at zoom 14, remembering where the shop view was.
  void GoOperationPos() {
    engine::Camera* cam = _camera.get();
    if (!cam) return;
    _MainCameraPos = cam->transform().position();
    if (_OperasyonCameraPos)
      cam->transform().set_position(_OperasyonCameraPos->transform().position());
    cam->orthographicSize = 14;
  }
  // Back to the remembered shop view and zoom.
  void MainAreaReturn() {
    engine::Camera* cam = _camera.get();
    if (!cam) return;
    cam->transform().set_position(_MainCameraPos);
    cam->orthographicSize = KayitliOrthoSize;
  }

  static void ResetStatics() {
    flag = false;
    lokasyonclicktimer = 0;
    BolgeTiklandi = false;
    _OdakNoktasi = {};
    KayitliOrthoSize = 37;
    yirmibes = false;
    OzgurceGezemez = false;
    _GuidePos = {};
    movetimer = 0;
  }
};
