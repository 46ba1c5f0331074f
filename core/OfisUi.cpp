/*
 * Fills the office page from the selected OfisEsya and passes the player's buy or upgrade on to
 * it. Enabling the page selects piece 0; OpenFurniture stores the selection, and Getdata redraws
 * the details and, through UpgradeTexts, the rows. Upgrade lets the piece change itself and then
 * calls Getdata again, so the page keeps no copy of level or price. CloseMe starts a short delay,
 * after which Closing releases the page flags and hides the page.
 */
#include "core/OfisUi.h"

#include <string>

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/OfficeFormulas.h"
#include "core/OfisEsya.h"
#include "core/PageReferences.h"
#include "core/SoundManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"

namespace off = office_formulas;
using GM = GameManager;

namespace {

// Seconds between the close tap and the page going away.
constexpr double kCloseDelay = 0.1;
// The rows of the pieces not selected.
constexpr engine::Color kOtherRow{109 / 255.f, 84 / 255.f, 164 / 255.f, 1};

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

void Paint(engine::Image* image, const engine::ImageDef& picture) {
  if (!image) return;
  image->sprite = picture.sprite;
  image->color = picture.color;
}

// Picture `index` of the piece, held to its pictures.
const engine::ImageDef* Picture(const OfisEsya& p, int index) {
  // A piece without pictures gives null, and the callers then leave the old image as it is.
  if (p._objimages.empty()) return nullptr;
  const int last = static_cast<int>(p._objimages.size()) - 1;
  // The index is held to the levels first and to the pictures second: index 4 with maxLevel 3 and
  // two pictures becomes 3, then 1.
  return &p._objimages[static_cast<std::size_t>(off::Stage(off::Stage(index, p.maxLevel), last))];
}

}  // namespace

OfisEsya* OfisUi::Piece(int i) const {
  const engine::Object* pieces = OfisMalzemeleriParent.get();
  // An index outside the furniture gives null, which callers treat as no piece.
  if (!pieces || i < 0 || i >= pieces->childCount()) return nullptr;
  return pieces->GetChild(i)->GetComponent<OfisEsya>();
}

void OfisUi::Start() {
  const Lang& lang = Lang::Get();
  engine::SetText(_title, lang.ofistitle());
  engine::SetText(_subtitle, lang.ofissubtitle());
}

void OfisUi::OnEnable() {
  // The page opens on the first piece each time, whatever was selected before; this also plays the
  // click sound.
  OpenFurniture(0);
}

void OfisUi::OpenFurniture(int kim) {
  _secilenEsya = Piece(kim);
  Getdata();
  if (engine::Object* rows = _Content.get()) {
    for (int i = 0; i < rows->childCount(); ++i) {
      if (auto* image = rows->GetChild(i)->GetComponent<engine::Image>())
        image->color = i == kim ? engine::Color::White() : kOtherRow;
    }
  }
  SoundManager::Sfx(SoundManager::_click);
}

void OfisUi::Getdata() {
  const OfisEsya* p = _secilenEsya.get();
  // Without a selected piece the texts and rows keep what they showed last.
  if (!p) return;
  engine::SetText(_titleFurniture, p->_esyaisim);
  engine::SetText(_subtitleFurniture, p->_esyaaciklama);
  // A piece not yet bought reads 0% here, since its bonus field is filled only after the buy.
  engine::SetText(_artisFurniture, engine::FormatGeneral(p->KindBonus()) + "%");
  iconopen(p->ozelliknum);
  engine::SetText(_kacartacak, "+" + std::to_string(p->artanyuzde) + "%");
  if (_sliderFurniture) {
    // The maximum is set before the value, so the level is placed on this piece's range and not on
    // that of the piece shown before.
    _sliderFurniture->set_maxValue(static_cast<float>(p->maxLevel));
    _sliderFurniture->set_value(static_cast<float>(p->Levelesya));
  }
  engine::SetText(_fiyatFurniture, "<sprite=1>" + std::to_string(p->CrystalFiyat()));
  UpgradeTexts();
  const Lang& lang = Lang::Get();
  engine::SetText(_upgradeFurniture, p->esyaacik ? lang.upgradetitle() : lang.satinal());
  // An unbought piece previews picture 0, the one the buy gives; at level 1 the preview is picture
  // 2. At the top level it stays on the last one.
  if (const engine::ImageDef* next = Picture(*p, p->esyaacik ? p->Levelesya + 1 : 0))
    Paint(_iconFurnitureFuture.get(), *next);
  Show(_btnupg, !p->AtMax());
}

void OfisUi::UpgradeTexts() {
  engine::Object* rows = _Content.get();
  if (!rows) return;
  for (int i = 0; i < rows->childCount(); ++i) {
    const OfisEsya* p = Piece(i);
    engine::Object* row = rows->GetChild(i);
    // Children 0 to 2 are read below, so a row with fewer is skipped, as is a row that has no
    // piece.
    if (!p || row->childCount() < 3) continue;
    engine::Object* badge = row->GetChild(1);
    if (badge->childCount() > 0) {
      if (auto* level = badge->GetChild(0)->GetComponent<engine::Label>())
        level->text = std::to_string(p->Levelesya);
    }
    badge->SetActive(p->esyaacik);
    // The mark needs both enough crystals and a level left, so a change in crystals shows only
    // after the next redraw.
    row->GetChild(2)->SetActive(GM::Crystal >= p->CrystalFiyat() && !p->AtMax());
    if (const engine::ImageDef* picture = Picture(*p, p->Levelesya))
      Paint(row->GetChild(0)->GetComponent<engine::Image>(), *picture);
  }
}

void OfisUi::iconopen(int kac) {
  // A number that matches no icon hides them all.
  for (std::size_t i = 0; i < _icons.size(); ++i)
    Show(_icons[i], static_cast<int>(i) == kac);
}

void OfisUi::Upgrade() {
  OfisEsya* p = _secilenEsya.get();
  if (!p) return;
  // EsyaUpgrade would return silently when crystals are short; testing here first lets the page
  // open the pop-up instead.
  if (GM::Crystal < p->CrystalFiyat()) {
    if (_pageref) _pageref->KaynakAc();
    SoundManager::Sfx(SoundManager::_click);
    return;
  }
  p->EsyaUpgrade();
  // The step changed level, price and crystals, which can alter the marks of other rows too.
  Getdata();
  if (_particlebtn) {
    _particlebtn->gameObject()->SetActive(true);
    _particlebtn->Play();
  }
  SoundManager::Sfx(SoundManager::_crystal);
}

void OfisUi::CloseMe() {
  CameraHandler::lokasyonclicktimer = 0;
  CameraHandler::yirmibes = true;
  SoundManager::Sfx(SoundManager::_close);
  StartCoroutine(Closing());
}

engine::Routine OfisUi::Closing() {
  co_await engine::WaitSeconds(kCloseDelay);
  // Until the delay is over the page still counts as open, because both flags are cleared only
  // here.
  CameraHandler::BolgeTiklandi = false;
  GM::PageAcildi = false;
  gameObject()->SetActive(false);
}
