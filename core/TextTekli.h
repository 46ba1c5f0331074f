#pragma once

#include <array>

#include "core/Lang.h"
#include "engine/Engine.h"

class insan;

namespace engine {
class Label;
}

// The speech bubble: a face and one of the six texts of its type, over its customer for 5 s.
class TextTekli : public engine::Component {
 public:
  using Texts = std::array<LangText, 6>;
  // The texts of each bubble type, in type order.
  static const Texts kasiyerSonrasi, teslimatSonrasi, calisanBeklerken, kasiyerAlaniGirince,
      parkyeriSonrasi, kiralamaSonrasi, kiralamaBeklerken, Gezerken;

  engine::Handle<insan> _target;
  float timer = 0;
  bool kizdim = false;
  engine::Handle<engine::Object> _happy;
  engine::Handle<engine::Object> _sad;
  int random = 0;
  engine::Handle<engine::Label> _text;
  int type = 0;

  void TextYazdir(int _type);

  void OnEnable() override;
  void Update() override;
};
