#pragma once

#include "engine/Engine.h"

class insan;

namespace engine {
class Image;
}

// The order balloon over a customer, showing the icon of the station it wants.
class insanUrunUi : public engine::Component {
 public:
  engine::Handle<engine::Image> _Urun1icon;
  engine::Handle<engine::Object> _Urun1Balon;
  engine::Handle<insan> _insan;

  void UrunBalon();
  // Hides the balloon once no product is still wanted.
  void UrunSayisiAyarla();
};
