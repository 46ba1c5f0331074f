#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

// Keeps a long scrolling list cheap: every frame it switches on the entries that lie within the
// view's height and switches off the others.
class ContentOptimizer : public engine::Component {
 public:
  engine::Handle<engine::ScrollView> scrollRect;
  std::vector<engine::Handle<engine::Object>> items;
  engine::Handle<engine::RectTransform> contentRect;
  engine::Handle<engine::RectTransform> scrollRectRect;

  void Start() override;
  void Update() override;
};
