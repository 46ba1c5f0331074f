#pragma once

#include "engine/Engine.h"

class Eklenti;

// The station page, shared by every station: a station binds itself as the page's subject
// before it opens the page.
class UpgradeUi : public engine::Component {
 public:
  engine::Handle<Eklenti> _bagli;
};
