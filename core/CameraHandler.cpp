/*
 * Moves the shop camera and sets its zoom each frame, with shared flags choosing who is in
 * control. The operation area overrides everything else; otherwise the camera flies to a tapped
 * area, follows the guide, zooms back out, or obeys one finger for dragging and two for zooming.
 * KayitliOrthoSize holds the zoom to come back to and _MainCameraPos the position, so both must be
 * right before a mode that leaves the normal view.
 */
#include "core/CameraHandler.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/PageReferences.h"
#include "engine/input/Input.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vec3;

// The clamps leave two outcomes: above 27 the first formula is below 0.73 and becomes 0.9, while
// at 27 or less the second is at least 1.185 and becomes 1.
float CameraRenderScale(float zoom, bool focusedOrPageOpen) {
  if (focusedOrPageOpen) return 1;
  if (zoom > 27) return engine::Clamp(1 - 0.01f * zoom, 0.9f, 1);
  return engine::Clamp((46 - zoom) * 0.015f + 0.9f, 0.9f, 1);
}

void CameraHandler::ResetStatics() {
  flag = false;
  BolgeTiklandi = false;
  lokasyonclicktimer = 0;
  _OdakNoktasi = {};
  KayitliOrthoSize = 37;
  yirmibes = false;
  OzgurceGezemez = false;
  _GuidePos = {};
  movetimer = 0;
}

void CameraHandler::Start() {
  KayitliOrthoSize = 37;
  isZooming = false;
  OzgurceGezemez = false;
  BolgeTiklandi = false;
  if (gameObject()->childCount() > 0) {
    engine::Object* child = gameObject()->GetChild(0);
    _camera = child->GetComponent<engine::Camera>();
    // The camera moves on its own; the handler's object stays where the scene put it.
    child->SetParent(nullptr);
  }
  if (!_camera) engine::Log::Error(DebugName() + ": child 0 carries no camera");
}

// Covers a fraction of the remaining way per call, so the flight slows near its target; callers
// cap the fraction at 1 so it cannot overshoot.
void CameraHandler::FlyTo(Vec3 target, float fraction) {
  engine::Transform& t = _camera->transform();
  hedefnokta = target;
  lerpValue = fraction;
  if (t.position() != target) t.set_position(Vec3::Lerp(t.position(), target, fraction));
}

void CameraHandler::Update() {
  engine::Camera* cam = _camera.get();
  if (!cam) return;
  engine::Transform& t = cam->transform();
  const float dt = engine::Time::deltaTime();
  float& zoom = cam->orthographicSize;

  engine::Screen::set_renderScale(
      CameraRenderScale(zoom, BolgeTiklandi || GameManager::PageAcildi));

  if (PageReferences::OperasyonBolgesindeyim) {
    const engine::Object* pose = PageReferences::OperasyonBolgesindeSavastayim
                                     ? _OperasyonSavastayimCameraPos.get()
                                     : _OperasyonCameraPos.get();
    if (pose) {
      t.set_position(
          Vec3::Lerp(t.position(), pose->transform().position(), std::min(1.f, 10 * dt)));
    }
    // Leaving here also halts the timers, dragging and pinching while in the operation area.
    return;
  }

  if (BolgeTiklandi && !yirmibes) {
    FlyTo({_OdakNoktasi.x - oynattest.x, kHeight, _OdakNoktasi.z - oynattest.y},
          std::min(1.f, 5.55f * dt));
    if (zoom != kFocusZoom) {
      // Zooms in by 2.2 a frame. The step that falls below the focus zoom pins it there and stores
      // the camera's position of that moment, to which the zoom-out returns.
      zoom -= 2.2f;
      if (zoom < kFocusZoom) {
        _MainCameraPos = t.position();
        zoom = kFocusZoom;
      }
    }
  }

  if (OzgurceGezemez && !GameManager::PageAcildi && !BolgeTiklandi) {
    FlyTo({_GuidePos.x - oynattest.x, kHeight, _GuidePos.z - oynattest.y},
          std::min(1.f, 5.55f * dt));
    if (zoom != KayitliOrthoSize) {
      zoom -= 2;
      // Also lifts a zoom that was already below the saved one, in a single step.
      if (zoom < KayitliOrthoSize) zoom = KayitliOrthoSize;
    }
  }

  if (yirmibes) {
    // At 90 units a second, going from 10 to 37 takes 0.3 seconds; the flag then clears itself.
    zoom += 90 * dt;
    if (!OzgurceGezemez) {
      Vec3 home{engine::Clamp(_MainCameraPos.x, minX, maxX), kHeight,
                engine::Clamp(_MainCameraPos.z, minZ, maxZ)};
      t.set_position(Vec3::Lerp(t.position(), home, std::min(1.f, 5 * dt)));
    }
    if (zoom >= KayitliOrthoSize) yirmibes = false;
  }

  lokasyonclicktimer += dt;
  movetimer += dt;
  flagtimer += dt;

  if (!OzgurceGezemez) Drag();

  if (flagtimer > 0.4f) flag = false;
  zoom = engine::Clamp(zoom, kMinZoom, kMaxZoom);
  // With no finger down, the next touch has to set a new drag anchor.
  if (Input::touchCount() == 0) yeralindi = false;

  // Taps are ignored while the scene settles.
  timertozoomout += dt;
  if (timertozoomout < 0.6f) flag = true;

  if (GameManager::PageAcildi || BolgeTiklandi) return;
  // Holds until all fingers are lifted, so the finger left after a pinch does not drag the view.
  if (Input::touchCount() == 0) isZooming = false;
  Pinch();
}

// An orthographic camera's rays are parallel, so the distance between two ray origins measures the
// finger's way in world units.
Vec3 CameraHandler::WorldPointUnder(engine::Vec2 screenPoint) const {
  return _camera->ScreenPointToRay(screenPoint).origin;
}

void CameraHandler::Drag() {
  if (GameManager::PageAcildi || movetimer <= 0.2f || PageReferences::OperasyonBolgesindeyim ||
      yirmibes || Input::touchCount() != 1)
    return;
  const engine::Touch& touch = Input::GetTouch(0);
  engine::Transform& t = _camera->transform();
  const float dt = engine::Time::deltaTime();

  if (!isZooming) {
    if (touch.phase == TouchPhase::Began) flag = false;
    if (touch.phase == TouchPhase::Moved) {
      direction = touchStart - WorldPointUnder(touch.position);
      // The camera's height is fixed, so the vertical part of the drag is turned into ground
      // movement along both axes: (1, 2, 0) becomes (3, 0, 2).
      newdirection = {direction.x + direction.y, 0, direction.z + direction.y};
      const Vec3 before = t.position();
      Vec3 wanted{engine::Clamp(before.x + newdirection.x * dt * speed2, minX, maxX), kHeight,
                  engine::Clamp(before.z + newdirection.z * dt * speed2, minZ, maxZ)};
      t.set_position(Vec3::Lerp(before, wanted, engine::Clamp01(speed2)));
      flagtimer = 0;
      // Movement faster than 1.5 units a second marks the touch as a drag; the test on dt prevents
      // a division by zero.
      if (dt > 0 && Vec3::Distance(before, t.position()) / dt > 1.5f) flag = true;
    }
  }
  if (!yeralindi) {
    flag = false;
    touchStart = WorldPointUnder(touch.position);
    yeralindi = true;
  }
}

void CameraHandler::Pinch() {
  if (Input::touchCount() != 2) return;
  yeralindi = false;
  const engine::Touch& a = Input::GetTouch(0);
  const engine::Touch& b = Input::GetTouch(1);
  if (a.phase != TouchPhase::Moved && b.phase != TouchPhase::Moved) return;
  flag = true;
  flagtimer = 0;
  isZooming = true;
  lokasyonclicktimer = 0;

  auto distance = [](engine::Vec2 p, engine::Vec2 q) { return std::hypot(p.x - q.x, p.y - q.y); };
  const float now = distance(a.position, b.position);
  // Taking off each finger's last movement gives the earlier gap. Fingers going from 200 to 220
  // apart lower the wanted zoom by 20 times zoomSpeed, which enlarges the view.
  const float before = distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  float& zoom = _camera->orthographicSize;
  const float wanted = engine::Clamp(zoom - (now - before) * zoomSpeed, minOrthoSize, maxOrthoSize);
  zoom = engine::Lerp(zoom, wanted, std::min(1.f, 5 * engine::Time::deltaTime()));
  // Saved so that later returns come back to the player's own zoom.
  KayitliOrthoSize = zoom;
}

void CameraHandler::GoOperationPos() {
  if (!_camera) return;
  _MainCameraPos = _camera->transform().position();
  if (_OperasyonCameraPos)
    _camera->transform().set_position(_OperasyonCameraPos->transform().position());
  _camera->orthographicSize = kOperationZoom;
}

// Undoes GoOperationPos, which stores the position but not the zoom, as KayitliOrthoSize already
// holds that.
void CameraHandler::MainAreaReturn() {
  if (!_camera) return;
  _camera->transform().set_position(_MainCameraPos);
  _camera->orthographicSize = KayitliOrthoSize;
}
