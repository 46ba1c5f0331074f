#pragma once

#include <array>
#include <vector>

#include "engine/Engine.h"

namespace engine {
class Label;
class Slider;
class ParticleSystem;
}  // namespace engine
class GorevTekli;
class OpenPageButton;
class PageReferences;

// The mission board: up to four open missions of the authored table, each paying money scaled to
// the economy, and a big reward (a card chest, then 8 crystals, in turn) for every four collected.
class GorevlerUi : public engine::Component {
 public:
  enum TuruNedir {
    SatisYap = 0,
    UpgradeYap,
    OtoparkKur,
    KristalTopla,
    TeklifTamamla,
    KasiyerGelistir,
    CalisanAl,
    PromosyonYap,
    KutuAc,
    KaziYap,
    OperasyonGit,
  };
  static constexpr int kKindCount = 11;
  static constexpr int kRowCount = 4;
  struct GorevKur {
    int turu = 0;
    int hedef = 0;
    // The station (kind 1) or cash desk (kind 5) the mission names; -1 when not needed.
    int deger = -1;
  };

  std::vector<GorevKur> Gorevler;
  std::vector<int> listint;
  int odulupgkacta = 0;
  int milestone = 0;
  int SiradakiMilestone = 4;
  bool ready = false;

  engine::Handle<engine::Object> _Gorevler;
  engine::Handle<engine::Slider> _totalslider;
  engine::Handle<engine::Label> _kacakac;
  engine::Handle<engine::Object> _btnReward;
  engine::Handle<engine::ParticleSystem> _particle;
  engine::Handle<engine::Object> _goreviconshine;
  engine::Handle<engine::Label> _tumgorevlertamamlanditext, _gorevtitle, _gorevsubtitle;
  engine::Handle<OpenPageButton> _parkalaniclick, _calisanKasiyeralanclick;
  engine::Handle<PageReferences> _pageRef;

  // The head-up display's missions button: opens the board without asking the page flag.
  void GorevAc();
  void CloseMe();
  void BuyukOdulAl();
  // Lights the missions badge when a shown mission is complete.
  void CheckDataofQuestsForShine();
  void BirGorevTamamlandi(int Num);
  void GorevDiz();
  void DataUpdate();
  // The row objects under _Gorevler, in sibling order.
  GorevTekli* Row(int index) const;

  // Adds i to the crystals-collected counter "ToplananKristalSayisi" that kind 3 counts; every
  // crystal grant but the daily and online gifts goes through here.
  static void Crystaltoplandi(int i);
  // The board of the running scene lights its badge, if there is one.
  static void RefreshShine();

  void Start() override;
  void OnEnable() override;

 private:
  engine::Routine Kapaniyor();
};
