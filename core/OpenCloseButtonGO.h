#pragma once

#include "engine/Engine.h"

// A button that shows its object when hidden and hides it when shown.
class OpenCloseButtonGO : public engine::Component {
 public:
  engine::Handle<engine::Object> _page;

  void OpenClose() {
    if (_page) _page->SetActive(!_page->activeInHierarchy());
  }
};
