/*
 * Reads the tutorial's JSON into a TutorialContent and checks that its targets exist.
 * LoadTutorialContent gathers errors as it goes and gives up the result at the end if it added
 * any, so one run can report several mistakes. CheckTutorialTargets is a separate step because it
 * needs the loaded pages. The name tables here are shared with the scene builder, as are
 * TutorialWorldTarget and TutorialPath, which keeps checking and building in agreement on how a
 * target is read.
 */
#include "scenes/TutorialContent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "scenes/PageContent.h"

namespace {

constexpr const char* kFile = "tutorial.json";
constexpr std::string_view kWorld = "world:";
constexpr std::string_view kCard = "{tutorialCard}";
// Must match the keys of the map in TutorialPlacer's constructor. A name added only here would
// pass the check and then resolve to null when the scene is built.
const std::vector<std::string> kWorldTargets = {"station0", "parking", "staff",
                                                "orders",   "office",  "rental"};

// A list of the wrong length is reported and none of it is copied, so `out` keeps its empty
// strings. Four lockers, for example, give "must list 5 items, not 4".
template <std::size_t N>
void ReadPaths(engine::ContentNode& node, const char* key, std::array<std::string, N>& out) {
  std::vector<std::string> paths = node.StringArray(key);
  if (paths.size() != N) {
    node.Error(key,
               "must list " + std::to_string(N) + " items, not " + std::to_string(paths.size()));
    return;
  }
  std::copy(paths.begin(), paths.end(), out.begin());
}

// The position found becomes an enumeration value by a plain cast in the loader, so the order of
// the names carries meaning.
template <std::size_t N>
std::optional<int> IndexOf(const std::array<const char*, N>& names, const std::string& name) {
  for (std::size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace

// A name inserted or moved without the same change in GuideKind shifts the kinds after it. Too few
// names still compile, but leave null pointers at the end, which IndexOf must not compare with a
// string.
const std::array<const char*, kGuideKindCount>& GuideKindNames() {
  static const std::array<const char*, kGuideKindCount> kNames = {
      "GuideWelcome_Done",
      "GuideBolgeSatinAlindi_Done",
      "GuideBolgeUstuneTiklandi_Done",
      "EvolveYapildi_Done",
      "UpgradePageClose_Done",
      "OtoparkAracYazisiGoster",
      "OtoparkAlaniniGosterveTiklat",
      "OtoParkAlaniTiklandi",
      "OtoparkGelistirildi",
      "OtoparkKapatildi",
      "AracTakipYazisiKapatildi",
      "OrderGosterYazisiKapatildi",
      "OrderAlaniTiklandi",
      "OrderKabulEdildi",
      "OrderKapatildi",
      "GuideKamyonDoluncuYazisiKapatildi",
      "GorevlerTiklandi",
      "GorevlerTamamlandi",
      "GorevKapatildi",
      "ilkPartGuideTamamlandi",
      "AracKiralamaOncesiYaziKapandi",
      "AracKiralamaSatinAlindi",
      "AracKiralamaSonrasiYaziKapandi",
      "KasiyerCalisanKapatildi",
      "ikinciGuideTamamlandi",
      "GorevAlaniYineAcildiBuyukGorev",
      "BuyukGorevlertamamlandi",
      "GorevAlaniYineKapandi",
      "ChestKartBtnTiklandi",
      "ChestKartAcildi",
      "ChestKartKapatildi",
      "KartlarAlaniAcildi",
      "BirinciKartTiklandi",
      "BirinciKartGelistirildi",
      "KartAlaniGeriGidildi",
      "KartAlaniKapatildi",
      "OperasyonAcildi",
      "KartPlusTiklandi",
      "KartSecildiKoyuldu",
      "KartSecimAlaniKapandi",
      "LootYapildi",
      "OperasyonGitTiklandi",
      "OperasyonTamamveSayfaKapatildi",
      "OperasyonSonrasiYaziKapandi",
      "ilkReklamtiklandi",
      "ilk2xreklamialindi",
  };
  return kNames;
}

// These are the keys under "hands" in the JSON, the names of the holder objects in the scene, and
// the order of the guide's hand slots. Renaming one means changing the content file as well.
const std::array<const char*, kGuideHandCount>& GuideHandNames() {
  static const std::array<const char*, kGuideHandCount> kNames = {
      "_GuideHandilkUrunSatinAlindi",
      "_GuideHandBolgeTiklat",
      "_GuideHandBolgeUpgradeveEvolve",
      "_GuideHandBolgePageKapat",
      "_GuideHandOtoparkTiklat",
      "_GuideHandOtoparkGelistir",
      "_GuideHandOtoparkKapat",
      "_GuideHandTekliflerAlanTiklat",
      "_GuideHandOrderKabulEt",
      "_GuideHandOrderKapat",
      "_GuideHandTopGorevler",
      "_GuideHandGorevTamamla",
      "_GuideHandGorevKapat",
      "_GuideHandKasiyerGoster",
      "_GuideHandGorevOdulleriAl",
      "_GuideHandKartChestUstu",
      "_GuideHandChestKartCloseBtn",
      "_GuideHandKartlarBottomBtn",
      "_GuideHandBirinciKartTiklat",
      "_GuideHandBirinciKartKur",
      "_GuideHandBirinciKartGeriGelistir",
      "_GuideHandBirinciKartAlaniKapat",
      "_GuideHandOperasyonTiklat",
      "_GuideHandOperasyonaKartPlusTikla",
      "_GuideHandOperasyonaKartSec",
      "_GuideHandOperasyonKartSecimAlaniKapat",
      "_GuideHandOperasyonLootTiklat",
      "_GuideHandOperasyonOperasyonaGit",
      "_ofisustuHand",
  };
  return kNames;
}

// The loader asks for each of these under "hud", and PlaceHud matches them to guide fields by the
// same spelling.
const std::vector<std::string>& TutorialHudNames() {
  static const std::vector<std::string> kNames = {
      "_domuzbtn",    "_gunlukhediyebtn", "_eventsbtn",    "_poligonBtn",     "_speedReklamiBtn",
      "_x2kazancbtn", "_bonusesicon",     "_Yenigorevbtn", "_vippackofferbtn"};
  return kNames;
}

// Cuts off the six characters of "world:", so "world:parking" gives "parking". A bare "world:"
// gives an empty name and not nullopt, and so still counts as a world target.
std::optional<std::string> TutorialWorldTarget(const std::string& target) {
  if (!target.starts_with(kWorld)) return std::nullopt;
  return target.substr(kWorld.size());
}

// Replaces the first marker only; a second one in the same path would stay as text. With card 3,
// "Row{tutorialCard}/Button" becomes "Row3/Button", and a path without the marker comes back
// unchanged.
std::string TutorialPath(std::string path, int card) {
  if (const auto at = path.find(kCard); at != std::string::npos)
    path.replace(at, kCard.size(), std::to_string(card));
  return path;
}

std::optional<TutorialContent> LoadTutorialContent(const std::filesystem::path& dir,
                                                   engine::ContentErrors& errors) {
  // The error list may already hold lines from elsewhere, so success is judged by growth: 3 lines
  // before and 5 after means this file failed, while 3 and 3 means it loaded.
  const std::size_t before = errors.lines().size();
  auto json = engine::LoadJsonFile(dir / kFile, kFile, errors);
  if (!json) return std::nullopt;
  engine::ContentNode root(*json, kFile, "", errors);
  TutorialContent out;

  engine::ContentNode speech = root.Child("speech");
  out.speechBox = speech.String("box");
  out.speechText = speech.String("text");
  ReadPaths(speech, "buttons", out.speechButtons);
  out.missionRewardButton = speech.Int("missionRewardButton");
  // PlaceRelays indexes speechButtons with this value without a test of its own, so 0 to 11 is the
  // range it can take.
  speech.Check(out.missionRewardButton >= 0 &&
                   out.missionRewardButton < static_cast<int>(TutorialContent::kSpeechButtons),
               "missionRewardButton", "must be the index of a continue button");
  speech.Finish();
  out.handTemplate = root.String("handTemplate");
  out.lockTemplate = root.String("lockTemplate");

  for (engine::ContentNode& relay : root.Array("relays")) {
    TutorialContent::Relay r;
    const std::string kind = relay.String("kind");
    const auto index = IndexOf(GuideKindNames(), kind);
    relay.Check(index.has_value(), "kind", "names no step kind \"" + kind + "\"");
    // An unknown kind leaves r.kind at its zero value. That relay cannot reach the scene, because
    // the error just recorded makes the whole load return nullopt.
    if (index) r.kind = static_cast<GuideKind>(*index);
    r.on = relay.String("on");
    r.hold = relay.Bool("hold", false);
    relay.Check(!r.hold || !TutorialWorldTarget(r.on), "hold", "must be on a button");
    relay.Finish();
    out.relays.push_back(std::move(r));
  }

  engine::ContentNode hands = root.Child("hands");
  for (std::size_t i = 0; i < kGuideHandCount; ++i) {
    // Each hand name must have its own list with at least one target. Later problems are still
    // reported, since an empty list does not stop the loop.
    out.hands[i] = hands.StringArray(GuideHandNames()[i]);
    hands.Check(!out.hands[i].empty(), GuideHandNames()[i], "must point at something");
  }
  hands.Finish();

  ReadPaths(root, "lockers", out.lockers);
  ReadPaths(root, "bottomButtons", out.bottomButtons);
  ReadPaths(root, "cameraRefs", out.cameraRefs);
  // Tests just the prefix. Whether the shop knows the name after "world:" is settled later, in
  // CheckTutorialTargets.
  for (const std::string& ref : out.cameraRefs)
    root.Check(TutorialWorldTarget(ref).has_value(), "cameraRefs",
               "\"" + ref + "\" must be a world target");

  engine::ContentNode hud = root.Child("hud");
  out.eventsButton = hud.String("eventsButton");
  for (const std::string& name : TutorialHudNames())
    out.hud.emplace_back(name, hud.String(name));
  hud.Finish();

  engine::ContentNode advert = root.Child("advertLesson");
  out.offerHand = advert.StringArray("offerHand");
  out.watchHand = advert.StringArray("watchHand");
  out.tip = advert.String("tip");
  out.tipText = advert.String("tipText");
  out.noAdsArea = advert.String("noAdsArea");
  out.noAdsButton = advert.String("noAdsButton");
  out.slider = advert.String("slider");
  advert.Finish();
  root.Finish();
  // The content is handed out whole or not at all, so callers need not deal with half-filled
  // fields.
  if (errors.lines().size() != before) return std::nullopt;
  return out;
}

void CheckTutorialTargets(const TutorialContent& t, const PageContent& pages,
                          engine::ContentErrors& errors) {
  // Accepts both sorts of target. World names are compared with kWorldTargets; page paths are
  // looked up with card number 0 in place of the marker, since the real card's copies are not in
  // the page files.
  auto check = [&](const std::string& target, const std::string& key) {
    if (const auto world = TutorialWorldTarget(target)) {
      if (std::find(kWorldTargets.begin(), kWorldTargets.end(), *world) == kWorldTargets.end())
        errors.Add(kFile, key, "names no object of the shop \"" + target + "\"");
      return;
    }
    if (!pages.FindElement(TutorialPath(target, 0)))
      errors.Add(kFile, key, "names no page element \"" + target + "\"");
  };
  // For places where the builder needs a page element, such as a button, a label or a template to
  // copy. A world target is refused here even if its name is known.
  auto element = [&](const std::string& path, const std::string& key) {
    if (TutorialWorldTarget(path))
      errors.Add(kFile, key, "must be a page element, not \"" + path + "\"");
    else
      check(path, key);
  };
  element(t.speechBox, "speech.box");
  element(t.speechText, "speech.text");
  for (std::size_t i = 0; i < t.speechButtons.size(); ++i)
    element(t.speechButtons[i], "speech.buttons[" + std::to_string(i) + "]");
  element(t.handTemplate, "handTemplate");
  element(t.lockTemplate, "lockTemplate");
  // The index goes into the key, so a bad third relay is reported as "relays[2].on".
  for (std::size_t i = 0; i < t.relays.size(); ++i)
    check(t.relays[i].on, "relays[" + std::to_string(i) + "].on");
  for (std::size_t i = 0; i < t.hands.size(); ++i)
    for (const std::string& target : t.hands[i])
      check(target, std::string("hands.") + GuideHandNames()[i]);
  for (std::size_t i = 0; i < t.lockers.size(); ++i)
    element(t.lockers[i], "lockers[" + std::to_string(i) + "]");
  for (std::size_t i = 0; i < t.bottomButtons.size(); ++i)
    element(t.bottomButtons[i], "bottomButtons[" + std::to_string(i) + "]");
  for (std::size_t i = 0; i < t.cameraRefs.size(); ++i)
    check(t.cameraRefs[i], "cameraRefs[" + std::to_string(i) + "]");
  element(t.eventsButton, "hud.eventsButton");
  for (const auto& [name, path] : t.hud)
    element(path, "hud." + name);
  for (const std::string& target : t.offerHand)
    check(target, "advertLesson.offerHand");
  for (const std::string& target : t.watchHand)
    check(target, "advertLesson.watchHand");
  // These five share one key, so the path quoted in the message is what tells them apart.
  for (const auto* p : {&t.tip, &t.tipText, &t.noAdsArea, &t.noAdsButton, &t.slider})
    element(*p, "advertLesson");
}
