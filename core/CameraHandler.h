#pragma once

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/ui/Camera.h"

// The shop camera: one orthographic camera seen from above that the player drags with one finger
// and zooms with two; it flies to a clicked area and zooms back when its page closes, follows the
// tutorial's target, and holds fixed poses in the operation area. Its statics are the click guard
// that every tap on the world and every page opening consults (no drag in progress, no area just
// clicked, more than 0.2 s since the last page close or area click) and carry the camera requests
// of pages, clickable objects and the tutorial.
class CameraHandler : public engine::Component {
 public:
  // Every move puts the camera at this height.
  static constexpr float kHeight = 110;
  static constexpr float kFocusZoom = 24;
  static constexpr float kOperationZoom = 14;
  static constexpr float kMinZoom = 18, kMaxZoom = 46;

  static inline bool flag = false;
  static inline bool BolgeTiklandi = false;
  static inline float lokasyonclicktimer = 0;
  static inline engine::Vec3 _OdakNoktasi{};
  static inline float KayitliOrthoSize = 37;
  static inline bool yirmibes = false;
  static inline bool OzgurceGezemez = false;
  static inline engine::Vec3 _GuidePos{};
  static inline float movetimer = 0;

  // The click guard every clickable object of the world asks before it reacts to a tap.
  static bool TapAllowed() {
    return !GameManager::PageAcildi && !flag && lokasyonclicktimer > 0.2f;
  }

  // The camera of child 0, taken (and detached) when the scene starts.
  engine::Handle<engine::Camera> _camera;
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  // Subtracted from a focus point's x and z (as x, y) to get the camera position that shows it.
  engine::Vec2 oynattest{};
  engine::Handle<engine::Object> _OperasyonCameraPos;
  engine::Handle<engine::Object> _OperasyonSavastayimCameraPos;
  engine::Vec3 _MainCameraPos{};
  float speed2 = 2;
  float zoomSpeed = 0.1f;
  float minOrthoSize = 18;
  float maxOrthoSize = 46;

  engine::Vec3 touchStart{};
  engine::Vec3 direction{};
  engine::Vec3 newdirection{};
  bool yeralindi = false;
  bool isZooming = false;
  float flagtimer = 0;
  float timertozoomout = 0;
  engine::Vec3 hedefnokta{};
  float lerpValue = 0;

  void Start() override;
  void Update() override;

  // Entering the operation area: remember the shop position, take the area's pose at zoom 14.
  void GoOperationPos();
  // Leaving it: back to the remembered shop position and zoom.
  void MainAreaReturn();

  static void ResetStatics();

 private:
  void FlyTo(engine::Vec3 target, float fraction);
  void Drag();
  void Pinch();
  engine::Vec3 WorldPointUnder(engine::Vec2 screenPoint) const;
};

// The drawing's render scale at a zoom: full while an area is focused or a page is open, and
// lowered for the wide views that draw the most.
float CameraRenderScale(float zoom, bool focusedOrPageOpen);
