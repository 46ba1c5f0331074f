/*
 * Runs one speech bubble from activation to hiding. Whoever shows it sets _target, kizdim and type
 * first, since OnEnable picks the face and text from them straight away. Update then follows the
 * customer and switches the bubble and its faces off when the time is up.
 */
#include "core/TextTekli.h"

#include "core/insan.h"
#include "engine/ui/Label.h"

namespace {

// The six texts that start at _textKonusma(6·type + 1).
constexpr TextTekli::Texts Six(int type) {
  // The cast relies on the LangText entries being consecutive: type 2 with k = 3 is 15 past the
  // first, which is _textKonusma16.
  TextTekli::Texts t{};
  for (int k = 0; k < 6; ++k)
    t[static_cast<std::size_t>(k)] =
        static_cast<LangText>(static_cast<int>(LangText::_textKonusma1) + 6 * type + k);
  return t;
}

constexpr float kShownSeconds = 5.f;

void HideAll(const engine::Handle<engine::Object>& group) {
  if (!group) return;
  for (int i = 0; i < group->childCount(); ++i)
    group->GetChild(i)->SetActive(false);
}

}  // namespace

// Eight types of six texts need 48 entries, so the last lies 47 after the first.
static_assert(static_cast<int>(LangText::_textKonusma48) -
                  static_cast<int>(LangText::_textKonusma1) ==
              47);

const TextTekli::Texts TextTekli::kasiyerSonrasi = Six(0);
const TextTekli::Texts TextTekli::teslimatSonrasi = Six(1);
const TextTekli::Texts TextTekli::calisanBeklerken = Six(2);
const TextTekli::Texts TextTekli::kasiyerAlaniGirince = Six(3);
const TextTekli::Texts TextTekli::parkyeriSonrasi = Six(4);
const TextTekli::Texts TextTekli::kiralamaSonrasi = Six(5);
const TextTekli::Texts TextTekli::kiralamaBeklerken = Six(6);
const TextTekli::Texts TextTekli::Gezerken = Six(7);

void TextTekli::TextYazdir(int _type) {
  static const Texts* const kByType[] = {&kasiyerSonrasi,      &teslimatSonrasi, &calisanBeklerken,
                                         &kasiyerAlaniGirince, &parkyeriSonrasi, &kiralamaSonrasi,
                                         &kiralamaBeklerken,   &Gezerken};
  // The type indexes the table below, so a value outside it is logged and the old text stays.
  if (_type < 0 || _type > 7) {
    engine::Log::Error("no speech bubble of type " + std::to_string(_type));
    return;
  }
  const Texts& texts = *kByType[_type];
  const LangText chosen = texts[static_cast<std::size_t>(engine::Random::Range(0, 6))];
  if (_text) _text->text = Lang::Get().Text(chosen);
}

void TextTekli::OnEnable() {
  const int faces = _happy ? _happy->childCount() : 0;
  random = engine::Random::Range(0, faces);
  const engine::Handle<engine::Object>& group = kizdim ? _sad : _happy;
  // The face number is drawn from the happy group's count even for an angry bubble, so it is
  // checked against the group really used.
  if (group && random < group->childCount()) group->GetChild(random)->SetActive(true);
  TextYazdir(type);
}

void TextTekli::Update() {
  if (_target) transform().set_position(_target->transform().position());
  timer += engine::Time::deltaTime();
  if (timer > kShownSeconds) {
    // OnEnable does not touch the timer; clearing it here gives the next showing its full time.
    // The faces are hidden too, or the next one would appear beside the old.
    timer = 0;
    gameObject()->SetActive(false);
    HideAll(_happy);
    HideAll(_sad);
  }
}
