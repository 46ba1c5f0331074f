#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Collider.h"

class Tezgah;
class UpgradeUi;

namespace engine {
class Animator;
}

// One product station: a weapon line or a vehicle-rental station. It is built once with money,
// then raised in level (its income) and speed level (its preparation time), and at milestone
// levels evolved, which doubles its income and may open further counters (its children from 1
// on). Its number is its sibling index, and every save key of the station carries it.
class Eklenti : public engine::Component, public engine::WorldPointerHandler {
 public:
  double SatinAlmaFiyati = 0;
  double BaslangicCooldownFiyati = 0;
  double BaslangicKazandirdigiPara = 0;
  std::vector<std::string> kutular;  // the boxes an employee may carry, one drawn per sale
  std::string _langname;
  std::string icon;  // the station's icon; its name is the station's name key
  int upgradeSayisi = 0;
  engine::Handle<UpgradeUi> _upgradeui;
  int milestone = 0;
  int EklentiNumarasi = 0;
  int AcilanTezgahLog = 0;
  engine::Handle<engine::Object> _infoicon;
  engine::Handle<engine::Object> _infoBuyObj;
  engine::Handle<engine::Object> _alinmadanonce;
  engine::Handle<engine::Object> _alindiktansonra;
  std::vector<engine::Handle<engine::Object>> BeklemeAlanlari;
  bool Kurulu = false;
  int SiradakiMileStone = 10;
  int CooldownUpgradeSayisi = 0;
  float timer = 0;
  engine::Handle<engine::Animator> _anim;
  int x2carpan = 1;
  float MinimumCooldown = 1;
  bool Kiralama = false;
  engine::Handle<engine::Object> _kiralamaysaOffice;
  bool tiklanmayiKitle = false;
  float BaslangicCooldown = 0;
  // Levels bought since the station's keys were last written.
  bool levelsUnsaved = false;

  // The value of one sale (`elinde`: what an employee hands over) or the value shown on pages.
  double KazandirdigiPara(bool elinde);
  double Fiyat() const;
  double FiyatCooldown() const;
  // Preparation time in seconds, less `ozelbolen` percent; `manager` changes nothing.
  float Cooldown(bool manager, float ozelbolen) const;
  float BaslangicCooldownAyarla() const;
  int guncelMilestone(int slider) const;
  // A promotion runs and this is the promoted station.
  bool Promoted() const;

  void BuyThisEklenti();
  void UpgradeEklenti();
  void UpgradeCooldown();
  void MilestoneEvolve();
  void MileStoneAtla();
  // Saves the levels with the money that paid for them.
  void Saveit();
  // Writes the four level keys (inside the caller's transaction).
  void WriteLevels();

  void TezgahAyarla();
  void TezgahKapat();
  void OpenOthers();
  Tezgah* HazirlanmaNoktasi() const;

  engine::Routine DisardanAc();
  void DisardanAciyorum();

  void Start() override;
  void Update() override;
  void OnMouseUp() override;

 private:
  engine::Routine Baslangic();
  engine::Routine Tiklandi();
  void Register();
  void ShowBuilt();
  void OpenPage();
  std::string Key(const char* stem) const { return stem + std::to_string(EklentiNumarasi); }
};
