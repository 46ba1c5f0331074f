#pragma once

#include <cstdint>

#include "engine/Engine.h"

class BalikTut;
class ExtraCashSupport;
class OfflineEarnings;
class OperationPvp;
class OrderTekli;
class OrderUi;
class PoligonOdulBolgesi;
class PromosyonUi;
class PvpOdulAcilimi;
class Reklamlar;
class X2Kazanc;

// The single entry of every rewarded advert of the main scene and the dispatcher of its reward:
// a request names a reward kind (1 to 19); the reward is granted at once when adverts are
// removed ("NoAds") or an advert coupon is spent, else when the advert service reports the video
// watched to its end. Each request has its own token: its answer pays that request's kind once,
// a late or repeated answer pays nothing, and a kind whose object is gone gets nothing. A new
// request while a video plays is refused. Kinds whose page is not in the game pay nothing.
class RewardAdsManager : public engine::Component {
 public:
  // The kind of the advert in progress.
  static inline int RewardNum = 0;
  // Rewards granted since the process started (the headless summary reports them).
  static inline int rewardsGranted = 0;

  // The reward of the current request was granted.
  bool odulverildi = false;
  // The objects whose handlers grant the kinds.
  engine::Handle<Reklamlar> _reklamlarsag;   // kinds 1, 8, 9, 10
  engine::Handle<BalikTut> _operasyon;       // kind 11
  engine::Handle<X2Kazanc> _2xkazanc;        // kind 2
  engine::Handle<OfflineEarnings> _offline;  // kind 4
  engine::Handle<OrderUi> _order;            // kind 6
  // The order cards that ask for kinds 7 and 14 put themselves here first.
  engine::Handle<OrderTekli> _ordertekli2x;     // kind 7
  engine::Handle<OrderTekli> _ReklamliOrder;    // kind 14
  engine::Handle<PoligonOdulBolgesi> _poligon;  // kinds 17, 18
  engine::Handle<PromosyonUi> _promosyonui;     // kind 5
  engine::Handle<ExtraCashSupport> _extracash;  // kind 19
  engine::Handle<PvpOdulAcilimi> _pvpOdul;      // kind 15
  engine::Handle<OperationPvp> _pvp;            // kind 16

  void ShowRewardBasedVideo(int num);
  // The advert service's answer to request `token`.
  void CompleteMethod(std::uint64_t token, bool completed);
  // Grants the current request's kind, once.
  void Oduller();

  // A video is showing: requests are refused until it answers.
  bool playing() const { return playing_; }
  // Some page of the game grants this kind.
  static bool Pays(int kind);

  static void ResetStatics() {
    RewardNum = 0;
    rewardsGranted = 0;
  }

 private:
  std::uint64_t token_ = 0;  // the request in progress
  int kind_ = 0;             // its kind
  bool playing_ = false;
};
