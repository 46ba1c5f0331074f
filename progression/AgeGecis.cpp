#include "progression/AgeGecis.h"

#include <array>

#include "collection/item.h"
#include "collection/itemler.h"
#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/CalisanManager.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "services/TavkCloud.h"

using engine::SaveFile;
using GM = GameManager;
using namespace age_move;

namespace {

// The save file's contents by key, as the move found them.
using FileContents = std::map<std::string, engine::SaveValue, std::less<>>;
FileContents ReadAll() {
  FileContents all;
  for (auto& [key, value] : SaveFile().Snapshot())
    all.emplace(key, std::move(value));
  return all;
}

bool Written(const KeyRule& rule) {
  return rule.table != Table::F && rule.key != "BulundugumBolum";
}

}  // namespace

void AgeGecis::Start() {
  // The free employees belonged to the old shop.
  CalisanManager::MusaitCalisan.clear();
  StartCoroutine(GecisYap());
}

// The original deleted the save file and wrote a fresh one; here the new contents replace the
// old in one transaction, so a kill at any wait finds one whole age or the other.
engine::Routine AgeGecis::GecisYap() {
  TavkCloud::Pause pause;
  if (_text) _text->text = Lang::Get().loading();
  if (_oyunukapatma) _oyunukapatma->text = Lang::Get().oyunukapatma();
  adim = 1;
  co_await engine::WaitSeconds(0.5);
  Get();
  adim = 2;
  co_await engine::WaitSeconds(0.5);
  if (Set()) {
    TavkCloud::timer = 230;
    GM::agegectim = true;
  }
  adim = 3;
  co_await engine::WaitSeconds(1);
  adim = 4;
  engine::Scenes().LoadSceneAsync("Sahne");
}

void AgeGecis::Read(Group group) {
  const FileContents all = ReadAll();
  for (const KeyRule& rule : Rules()) {
    if (rule.group != group || !ReadsOld(rule)) continue;
    auto it = all.find(rule.key);
    if (it != all.end()) old.values.insert_or_assign(rule.key, it->second);
  }
  if (group != Group::Main) return;
  for (const auto& [key, value] : all)
    if (CarriedAlongside(key)) old.carried.emplace_back(key, value);
}

void AgeGecis::Get() {
  old = {};
  Read(Group::Main);
  PermanentCrystalPrice();
  GetOfisEsyaData();
  AgeGecisGetitBalikci();
}

void AgeGecis::PermanentCrystalPrice() {
  Read(Group::Permanent);
}

void AgeGecis::GetOfisEsyaData() {
  Read(Group::Office);
}

void AgeGecis::AgeGecisGetitBalikci() {
  Read(Group::Slots);
}

void AgeGecis::Write(Group group) {
  for (const KeyRule& rule : Rules()) {
    if (rule.group != group || !Written(rule)) continue;
    if (auto v = rule.value(old)) SaveFile().Put(rule.key, std::move(*v));
  }
}

void AgeGecis::AgeGecisSaveitBalikci() {
  Write(Group::Slots);
}

void AgeGecis::SetOfisEsyaData() {
  Write(Group::Office);
}

void AgeGecis::KiyafetleriKaydet() {
  for (const auto& piece : itemler::Tumitemler)
    if (item* p = piece.get()) p->AgeGecildi();
}

void AgeGecis::KartlariKaydet() {
  for (const auto& card : kartlar::Tumkartlar)
    if (kart* k = card.get()) k->AgeGecildi();
}

void AgeGecis::LoadingGibi() {
  GM::ToplamOrderSayisi = 0;
  for (float* bonus : {&GM::Ofis_Strbonus, &GM::Ofis_Hpbonus, &GM::Ofis_Stunbonus,
                       &GM::Ofis_Combobonus, &GM::Ofis_Regenbonus, &GM::Ofis_Kazancbonus})
    *bonus = 0;
  GM::SetCardMultipliersNeutral();
  GM::PromosyonluUrunNumarasi = -2;
}

bool AgeGecis::Set() {
  engine::SaveStore::Contents contents;
  for (const KeyRule& rule : Rules()) {
    if ((rule.group != Group::Main && rule.group != Group::Permanent) || !Written(rule)) continue;
    if (auto v = rule.value(old)) contents.emplace_back(rule.key, std::move(*v));
  }
  contents.insert(contents.end(), old.carried.begin(), old.carried.end());

  // The grants are in memory before the cards write "Rozetcoin" again; they are taken back if
  // the new contents cannot be written.
  const std::array<int, 4> before{GM::Chest_Normal, GM::Crystal, GM::Rozetcoin, GM::LootHakki};
  for (const KeyRule& rule : Rules())
    if (rule.table == Table::A && rule.key != "BulundugumBolum") rule.apply();

  const engine::SaveStore::Contents previous = SaveFile().Snapshot();
  bool replaced = false;
  const bool written = SaveFile().Batch([&] {
    replaced = SaveFile().ReplaceAll(contents);
    AgeGecisSaveitBalikci();
    KiyafetleriKaydet();
    KartlariKaydet();
    SetOfisEsyaData();
    SaveFile().Set("BulundugumBolum", GM::BulunduguBolum + 1);
  });
  if (!written || !replaced) {
    GM::Chest_Normal = before[0];
    GM::Crystal = before[1];
    GM::Rozetcoin = before[2];
    GM::LootHakki = before[3];
    // A file that cannot be written keeps its writes in memory: put the old age back there too.
    if (SaveFile().Snapshot() != previous) SaveFile().ReplaceAll(previous);
    engine::Log::Error("age move: the new age could not be saved; the player stays in this age");
    return false;
  }
  for (const KeyRule& rule : Rules())
    if (rule.table == Table::B && rule.apply) rule.apply();
  LoadingGibi();
  ++GM::BulunduguBolum;
  engine::Prefs().DeleteAll();
  ++moves;
  return true;
}
