/*
 * Checks how EventTimers turns a downloaded schedule into running events, using a rig that hands
 * out prepared replies and lets the tests move the clock. A good reply sets the tuning and the end
 * dates, and a date that differs from the saved one resets the progress of its event. Each event
 * then runs a countdown that steps once a minute and raises or drops its flag and button. A failed
 * reply leaves the fallback tuning and touches no progress. Much of this state is static, so tests
 * set it before the rig is built, and several begin the rig by hand to fill the save first.
 */
#include "events/EventTimers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "events/ChallangeEventManager.h"
#include "events/ConquestEvent.h"
#include "events/MerdivenEventManager.h"
#include "events/PoliceEventManager.h"
#include "services/VornikCloud.h"
#include "tests/events/ScheduleRig.h"

namespace {

using GM = GameManager;
using ET = EventTimers;

bool Shown(const engine::Handle<engine::Object>& o) {
  return o && o->activeInHierarchy();
}

// The order conquest, radar, ladder, police, chest is shared by Countdowns, Flags, Buttons and
// kEndKeys. Results are matched by position, so an event added to one has to take the same place
// in the others.
std::array<std::string, 5> Countdowns() {
  return {ET::ConquestKalanZaman, ET::RadarKalanZaman, ET::MerdivenKalanZaman, ET::PolisKalanZaman,
          ET::ChestEventKalanZaman};
}

std::array<bool, 5> Flags() {
  return {GM::ConquestEventAktif, GM::RadarEventAktif, GM::MerdivenEventAktif, GM::PoliceEventAktif,
          GM::ChestEventAktif};
}

std::array<engine::Handle<engine::Object>, 5> Buttons(EventTimers& t) {
  return {t.conquestbtn, t.radarbtn, t.merdivenbtn, t.polisbtn, t.chesteventbtn};
}

// The statics and keys an event's reset puts back to 0; Fill gives each some progress first.
struct Progress {
  // The two lists are not paired: the conquest event has 3 statics but 14 keys, so each list is
  // filled and checked on its own.
  std::vector<int*> statics;
  std::vector<std::string> keys;

  // 7 is neither the 0 a reset writes nor the -1 that AllAre reads for a missing key, so the three
  // outcomes stay apart.
  void Fill(engine::SaveStore& save) const {
    for (int* s : statics)
      *s = 7;
    for (const std::string& key : keys)
      save.Set(key, 7);
  }
  // "" when every value is `value`, else the first that is not.
  std::string AllAre(engine::SaveStore& save, int value) const {
    // Statics have no name here, so a mismatch is reported by its position: "static #1" in the
    // conquest list is ConquestMedal.
    for (std::size_t i = 0; i < statics.size(); ++i) {
      if (*statics[i] != value) return "static #" + std::to_string(i);
    }
    for (const std::string& key : keys) {
      if (save.Load<int>(key, -1) != value) return "key " + key;
    }
    return "";
  }
};

Progress ConquestProgress() {
  return {{&ConquestEvent::ConquestKazanilanSavas, &ConquestEvent::ConquestMedal,
           &ConquestEvent::TamamlananConquest},
          {"ConquestKazanilanSavas", "ConquestMedal", "TamamlananConquest", "_chest1kacadetkaldi",
           "_chest2kacadetkaldi", "_chest3kacadetkaldi", "_chest4kacadetkaldi",
           "_ekipman1kacadetkaldi", "_ekipman2kacadetkaldi", "_kristalkacadetkaldi",
           "_mcoinkacadetkaldi", "_kazikacadetkaldi", "_rozetkacadetkaldi", "samurayalindi"}};
}

Progress RadarProgress() {
  Progress p;
  p.statics = {&ChallangeEventManager::Event_Materyali,
               &ChallangeEventManager::Event_ListOdulKacta};
  p.keys = {"ChallangeEventEvent_Materyali", "ChallangeEventTamamlanan"};
  // The counters come from the manager's own table, so a task added there is checked here without
  // a change to this list.
  for (const auto& c : ChallangeEventManager::TaskCounters()) {
    p.statics.push_back(c.value);
    p.keys.emplace_back(c.key);
  }
  for (int i = 0; i <= 10; ++i)
    p.keys.push_back("ChallangeEventToplanmaSayisiKim" + std::to_string(i));
  return p;
}

// The keys are taken letter for letter, "MedivenEventExpSayisi" included. One that the reset did
// not write would keep its 7 and fail the check.
Progress LadderProgress() {
  return {{&MerdivenEventManager::MerdivenMateryali, &MerdivenEventManager::MerdivenSeviyesi,
           &MerdivenEventManager::upgsayisi, &MerdivenEventManager::OdulKacaKadarToplandi,
           &MerdivenEventManager::MerdivenEventTamamlandi},
          {"MerdivenMateryali", "MerdivenSeviyesi", "MedivenEventExpSayisi", "MerdivenEventKacta",
           "MerdivenEventTamamlandi"}};
}

Progress PoliceProgress() {
  return {{&PoliceEventManager::PoliceMateryali, &PoliceEventManager::PoliceSeviyesi,
           &PoliceEventManager::upgsayisi, &PoliceEventManager::OdulKacaKadarToplandi,
           &PoliceEventManager::PoliceEventTamamlandi},
          {"PoliceMateryali", "PoliceSeviyesi", "PoliceEventExpSayisi", "PoliceEventKacta",
           "PoliceEventTamamlandi"}};
}

using EventTimersTest = ::testing::Test;

const std::array<const char*, 5> kEndKeys = {"conquesteventtimesaved", "radareventtimesaved",
                                             "merdiveneventtimesaved", "Policeeventtimesaved",
                                             "Chesteventtimesaved"};

TEST_F(EventTimersTest, TheFallbackTuningIsInForceBeforeTheFirstReply) {
  // The age is set first because building the rig also begins the timers, and the cost factor
  // takes its age term then: 0.002 at age 3, against 0.001 at age 1 in later tests.
  GM::BulunduguBolum = 3;
  ScheduleRig rig;
  EXPECT_EQ(GM::EklentiKazancDegisken, 1.07f);
  EXPECT_EQ(GM::EklentiHarcamaDegisken, 1.1085f + 0.002f) << "the age term of age 3";
  EXPECT_EQ(GM::AdKazancDegisken, 1.f);
  EXPECT_EQ(GM::PoligonAcik, 0);
}

TEST_F(EventTimersTest, AScheduleSetsTheSwitchesAndTheTuning) {
  GM::BulunduguBolum = 3;
  ScheduleRig rig;
  rig.Settle();
  ASSERT_EQ(rig.web().sent.size(), 1u);
  EXPECT_EQ(rig.web().sent[0].url, "https://schedule.example/events/harnvelevents.txt");
  EXPECT_EQ(rig.web().sent[0].method, engine::WebRequest::Method::Get);
  EventTimers& t = rig.timers();
  EXPECT_TRUE(t.DataCekildi);
  EXPECT_EQ(t.ConquestBitisTarihi, "10.01.2027 12:00:00");
  EXPECT_EQ(t.RadarBitisTarihi, "11.01.2027 13:30:00");
  EXPECT_EQ(t.MerdivenBitisTarihi, "12.01.2027 14:45:10");
  EXPECT_EQ(t.PolisBitisTarihi, "13.01.2027 23:59:59");
  EXPECT_EQ(t.ChestEventBitisTarihi, "14.01.2027 00:00:00");
  EXPECT_TRUE(GM::PvPEnabled);
  EXPECT_EQ(GM::EklentiKazancDegisken, 1.09f);
  EXPECT_EQ(GM::EklentiHarcamaDegisken, 1.12f + 0.002f);
  EXPECT_EQ(GM::AdKazancDegisken, 2.5f);
  EXPECT_EQ(GM::PoligonAcik, 1);
  // These are zero-based positions in the schedule, where the end dates sit at 1, 3, 5, 9 and 11.
  // Position 7 holds the PvP switch, 13 the income factor and 19 the range switch, as later tests
  // use them.
  const std::array<std::size_t, 5> endLines = {1, 3, 5, 9, 11};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(rig.save().Load<std::string>(kEndKeys[i]), ScheduleLines{}[endLines[i]])
        << kEndKeys[i];
  }

  // timeCek sends nothing once a schedule is in, while ExtraTimeCek asks again regardless, so the
  // request count stays at 1 and then goes to 2.
  rig.timers().timeCek();
  rig.Settle();
  EXPECT_EQ(rig.web().sent.size(), 1u) << "no second fetch once one has succeeded";
  rig.timers().ExtraTimeCek();
  rig.Settle();
  EXPECT_EQ(rig.web().sent.size(), 2u);
}

TEST_F(EventTimersTest, TheEventButtonsCarryTheirNames) {
  ScheduleRig rig;
  rig.Frame();
  std::vector<std::string> names;
  for (const auto& label : rig.timers()._eventtext)
    names.push_back(label->text);
  EXPECT_EQ(names,
            (std::vector<std::string>{"Conquest", "Radar", "Captain", "Chief Officer", "Chest"}));
}

// A failed fetch, or a reply that is not a schedule, falls back and changes nothing else: the
// switch, the flags and every event's progress stay as they were.
TEST_F(EventTimersTest, AFailedFetchFallsBackAndResetsNothing) {
  engine::WebResponse refused;
  refused.error = "Could not resolve host";
  engine::WebResponse notFound = ScheduleRig::Ok("no such file");
  notFound.status = 404;
  struct Case {
    const char* what;
    engine::WebResponse reply;
    std::string host = "https://schedule.example";
  };
  const std::vector<Case> cases = {
      {"no connection", refused},
      {"a server error", notFound},
      {"an empty reply", ScheduleRig::Ok("")},
      {"a captive-portal page",
       ScheduleRig::Ok("<html><head><title>Hotel Wi-Fi</title></head>\n<body>Please log in "
                       "to continue\n</body></html>\n")},
      {"a truncated file", ScheduleRig::Ok(ScheduleText({}).substr(0, 150))},
      {"no host configured", ScheduleRig::Ok(ScheduleText({})), ""},
  };
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  for (const Case& c : cases) {
    // Each case starts from reset GameManager statics. PvP and the radar flag are then set to true
    // by hand, so that a fallback that cleared them would show.
    GM::ResetStatics();
    GM::BulunduguBolum = 1;
    GM::PvPEnabled = true;
    GM::RadarEventAktif = true;
    // The timers are not begun here because the progress has to be in the save before they start:
    // Fill writes it, then Begin lets the fetch go out.
    ScheduleRig rig({.host = c.host, .begin = false});
    rig.reply = c.reply;
    for (const Progress& p : {ConquestProgress(), RadarProgress(), LadderProgress()})
      p.Fill(rig.save());
    rig.Begin();
    rig.timers().poligonbtn->SetActive(true);
    rig.Settle();
    EventTimers& t = rig.timers();
    EXPECT_FALSE(t.DataCekildi) << c.what;
    for (const std::string& text : Countdowns())
      EXPECT_EQ(text, "Connection error") << c.what;
    EXPECT_EQ(GM::EklentiKazancDegisken, 1.07f) << c.what;
    EXPECT_EQ(GM::EklentiHarcamaDegisken, 1.1085f + 0.001f) << c.what;
    EXPECT_EQ(GM::AdKazancDegisken, 1.f) << c.what;
    EXPECT_EQ(GM::PoligonAcik, 0) << c.what;
    EXPECT_FALSE(Shown(t.poligonbtn)) << c.what;
    EXPECT_TRUE(GM::PvPEnabled) << c.what;
    EXPECT_TRUE(GM::RadarEventAktif) << c.what;
    EXPECT_EQ(t.ConquestBitisTarihi, "") << c.what;
    for (const char* key : kEndKeys)
      EXPECT_EQ(rig.save().Load<std::string>(key), "0") << c.what << ": " << key;
    for (const Progress& p : {ConquestProgress(), RadarProgress(), LadderProgress()})
      EXPECT_EQ(p.AllAre(rig.save(), 7), "") << c.what;
    EXPECT_EQ(rig.world().routines().count(), 0u) << c.what << ": no countdown runs";
  }
  engine::Log::SetSink({});
}

TEST_F(EventTimersTest, AFailedFetchIsTriedAgainWhenAsked) {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  ScheduleRig rig({.begin = false});
  rig.reply.status = 503;
  rig.Begin();
  rig.Settle();
  EXPECT_FALSE(rig.timers().DataCekildi);
  rig.reply = ScheduleRig::Ok(ScheduleText({}));
  rig.timers().timeCek();
  rig.Settle();
  EXPECT_TRUE(rig.timers().DataCekildi);
  EXPECT_EQ(GM::EklentiKazancDegisken, 1.09f);
  engine::Log::SetSink({});
}

// Inside a schedule a bad line spoils only its own value: the other events run and the other
// tuning values apply, and files saved with CR-LF line ends read as the LF ones do.
TEST_F(EventTimersTest, ABadLineOfTheScheduleSpoilsOnlyItsOwnValue) {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  GM::GuideDone = true;
  GM::BulunduguBolum = 1;
  // A finished tutorial and more than 5 play periods are both needed for a flag to rise; without
  // them the ladder's lowered flag would say nothing about its bad date.
  VornikCloud::OynadigiTumZamanSaniyesi = 6;
  ScheduleRig rig({.begin = false});
  ScheduleLines lines;
  // January has no day 32, so the date at position 5 cannot be used. Its text is saved all the
  // same, but the ladder gets no countdown and its flag stays down while the other four run.
  lines[5] = "32.01.2027 12:00:00";
  lines[13] = "1000";
  rig.reply = ScheduleRig::Ok(WithCarriageReturns(ScheduleText(lines)));
  rig.Begin();
  rig.Settle();
  EXPECT_TRUE(rig.timers().DataCekildi);
  EXPECT_EQ(Flags(), (std::array<bool, 5>{true, true, false, true, true}));
  EXPECT_EQ(ET::MerdivenKalanZaman, "") << "the ladder's countdown never ran";
  EXPECT_NE(ET::ConquestKalanZaman, "");
  EXPECT_EQ(rig.save().Load<std::string>("merdiveneventtimesaved"), "32.01.2027 12:00:00");
  EXPECT_TRUE(GM::PvPEnabled) << "\"1\" before a carriage return";
  EXPECT_EQ(GM::EklentiKazancDegisken, 1.07f) << "an income base of 1000 keeps the fallback";
  EXPECT_EQ(GM::EklentiHarcamaDegisken, 1.12f + 0.001f);
  EXPECT_EQ(GM::AdKazancDegisken, 2.5f);
  EXPECT_EQ(GM::PoligonAcik, 1);
  engine::Log::SetSink({});
}

TEST_F(EventTimersTest, PvpOnceOnStaysOn) {
  ScheduleRig rig;
  rig.Settle();
  EXPECT_TRUE(GM::PvPEnabled);
  ScheduleLines off;
  // The second schedule carries 0 where the first had 1. The switch works one way: a 1 turns PvP
  // on and a 0 leaves it as it was, which the next test shows from the off side.
  off[7] = "0";
  rig.reply = ScheduleRig::Ok(ScheduleText(off));
  rig.timers().ExtraTimeCek();
  rig.Settle();
  EXPECT_TRUE(rig.timers().DataCekildi);
  EXPECT_TRUE(GM::PvPEnabled) << "nothing switches PvP off";
}

TEST_F(EventTimersTest, PvpStaysOffUnlessTheLineIsOne) {
  ScheduleRig rig({.begin = false});
  ScheduleLines off;
  off[7] = "0";
  rig.reply = ScheduleRig::Ok(ScheduleText(off));
  rig.Begin();
  rig.Settle();
  EXPECT_TRUE(rig.timers().DataCekildi);
  EXPECT_FALSE(GM::PvPEnabled);
}

// The range button comes 2 s after the schedule, once the range is on and the play counter is
// above 5.
TEST_F(EventTimersTest, TheRangeButtonShowsAfterFivePlayPeriods) {
  struct Case {
    std::int64_t counter;
    const char* range;
    bool shown;
  };
  // 5 is not above 5 and 6 is, so the first two rows mark the edge. The last two show that a
  // sufficient counter does not help when the range line is 0 or 2.
  for (Case c :
       {Case{5, "1", false}, Case{6, "1", true}, Case{6, "0", false}, Case{40, "2", false}}) {
    VornikCloud::OynadigiTumZamanSaniyesi = c.counter;
    ScheduleRig rig({.begin = false});
    ScheduleLines lines;
    lines[19] = c.range;
    rig.reply = ScheduleRig::Ok(ScheduleText(lines));
    rig.Begin();
    // The button is forced on so that the arrival of the schedule has something to hide. The
    // checks at 1.9 s and 2.1 s then bracket the 2 s delay.
    rig.timers().poligonbtn->SetActive(true);
    rig.Settle();
    EXPECT_FALSE(Shown(rig.timers().poligonbtn)) << "hidden when the schedule arrives";
    rig.Advance(1.9);
    EXPECT_FALSE(Shown(rig.timers().poligonbtn)) << "not before 2 s";
    rig.Advance(0.2);
    EXPECT_EQ(Shown(rig.timers().poligonbtn), c.shown)
        << "counter " << c.counter << ", range " << c.range;
  }
}

TEST_F(EventTimersTest, TheFirstScheduleAfterInstallationResetsTheFourEvents) {
  // With no end date saved, each date in the reply counts as new, so the four events lose their
  // progress. The chest event gets its date saved too, but its 4 chests are not progress and stay.
  ScheduleRig rig({.begin = false});
  const std::vector<Progress> progress = {ConquestProgress(), RadarProgress(), LadderProgress(),
                                          PoliceProgress()};
  for (const Progress& p : progress)
    p.Fill(rig.save());
  rig.save().Set("ConquestPaketTime", "2027-01-01T00:00:00.0000000Z");
  rig.save().Set("EventChest", 4);
  rig.Begin();
  rig.Settle();
  for (std::size_t i = 0; i < progress.size(); ++i)
    EXPECT_EQ(progress[i].AllAre(rig.save(), 0), "") << "event " << i;
  EXPECT_EQ(rig.save().Load<std::string>("ConquestPaketTime"), "2027-01-01T00:00:00.0000000Z")
      << "the conquest pack is not touched";
  EXPECT_EQ(rig.save().Load<int>("EventChest"), 4) << "the chest event keeps its stock";
  EXPECT_EQ(rig.save().Load<std::string>("Chesteventtimesaved"), "14.01.2027 00:00:00");
}

TEST_F(EventTimersTest, AChangedEndDateResetsOnlyItsEvent) {
  ScheduleRig rig({.begin = false});
  const ScheduleLines lines;
  // The conquest, ladder and police dates are saved exactly as the reply will bring them, while
  // the radar and chest dates are earlier ones. What decides a reset is the difference from the
  // saved text.
  rig.save().Set("conquesteventtimesaved", lines.lines[1]);
  rig.save().Set("radareventtimesaved", "04.01.2027 13:30:00");
  rig.save().Set("merdiveneventtimesaved", lines.lines[5]);
  rig.save().Set("Policeeventtimesaved", lines.lines[9]);
  rig.save().Set("Chesteventtimesaved", "01.01.2027 00:00:00");
  const std::vector<Progress> kept = {ConquestProgress(), LadderProgress(), PoliceProgress()};
  for (const Progress& p : kept)
    p.Fill(rig.save());
  RadarProgress().Fill(rig.save());
  rig.Begin();
  rig.Settle();
  EXPECT_EQ(RadarProgress().AllAre(rig.save(), 0), "");
  for (std::size_t i = 0; i < kept.size(); ++i)
    EXPECT_EQ(kept[i].AllAre(rig.save(), 7), "") << "kept event " << i;
  EXPECT_EQ(rig.save().Load<std::string>("radareventtimesaved"), "11.01.2027 13:30:00");
  EXPECT_EQ(rig.save().Load<std::string>("Chesteventtimesaved"), "14.01.2027 00:00:00");

  // The same schedule again resets nothing.
  RadarProgress().Fill(rig.save());
  // The first reply saved the new date, so the repeat finds it equal and the refilled 7s stay. If
  // the date were not saved, each fetch would wipe the event's progress.
  rig.timers().ExtraTimeCek();
  rig.Settle();
  EXPECT_EQ(RadarProgress().AllAre(rig.save(), 7), "");
}

class CountdownRunTest : public EventTimersTest {
 protected:
  void SetUp() override {
    EventTimersTest::SetUp();
    GM::GuideDone = true;
    VornikCloud::OynadigiTumZamanSaniyesi = 6;
  }
};

TEST_F(CountdownRunTest, ALiveEventRaisesItsFlagAndButtonAndCountsDown) {
  ScheduleRig rig;
  rig.Settle();
  EventTimers& t = rig.timers();
  EXPECT_EQ(Flags(), (std::array<bool, 5>{true, true, true, true, true}));
  for (const auto& button : Buttons(t))
    EXPECT_TRUE(Shown(button));
  // The first step ran with the reply, two frames after the start.
  EXPECT_EQ(ET::ConquestKalanZaman, "<sprite=4> 4 Day 23h 59m");
  // The rig's clock starts at noon on 5 January 2027, and the text is cut down to whole minutes.
  // The conquest end is 5 days off, less two frames, hence 4 Day 23h 59m. Police ends at 23:59:59
  // and the chest event at midnight, one second apart, and both read 11h 59m.
  EXPECT_EQ(ET::RadarKalanZaman, "<sprite=4> 6 Day 1h 29m");
  EXPECT_EQ(ET::MerdivenKalanZaman, "<sprite=4> 7 Day 2h 45m");
  EXPECT_EQ(ET::PolisKalanZaman, "<sprite=4> 8 Day 11h 59m");
  EXPECT_EQ(ET::ChestEventKalanZaman, "<sprite=4> 8 Day 11h 59m");
  EXPECT_EQ(t._conquestTimerbtnustu->text, ET::ConquestKalanZaman);
  EXPECT_EQ(t._chestEventTimerbtnustu->text, ET::ChestEventKalanZaman);

  rig.Advance(59.9);
  EXPECT_EQ(ET::ConquestKalanZaman, "<sprite=4> 4 Day 23h 59m") << "one step a minute";
  rig.Advance(0.2);
  EXPECT_EQ(ET::ConquestKalanZaman, "<sprite=4> 4 Day 23h 58m");
  EXPECT_EQ(t._conquestTimerbtnustu->text, "<sprite=4> 4 Day 23h 58m");
}

TEST_F(CountdownRunTest, BeforeTheTutorialEndsOrSixPlayPeriodsTheEventStaysHidden) {
  for (int which = 0; which < 2; ++which) {
    GM::ResetStatics();
    GM::GuideDone = which != 0;
    // Each round lacks one condition: round 0 has 6 periods but no finished tutorial, round 1 has
    // the tutorial but just 5 periods.
    VornikCloud::OynadigiTumZamanSaniyesi = which == 0 ? 6 : 5;
    ScheduleRig rig;
    rig.Settle();
    EXPECT_EQ(Flags(), (std::array<bool, 5>{})) << which;
    for (const auto& button : Buttons(rig.timers()))
      EXPECT_FALSE(Shown(button)) << which;
    EXPECT_EQ(ET::ConquestKalanZaman, "<sprite=4> 4 Day 23h 59m") << "the countdown still runs";
  }
}

TEST_F(CountdownRunTest, AnEndedEventGoesOffAndCountsToItsNextStart) {
  ScheduleRig rig;
  rig.Settle();
  EventTimers& t = rig.timers();
  const std::string label = t._conquestTimerbtnustu->text;
  // Past the conquest end by 2 days: the next step turns it off.
  rig.clock().Set(engine::DateTime::FromCivil(2027, 1, 12, 12, 0, 0));
  rig.Advance(60);
  EXPECT_FALSE(GM::ConquestEventAktif);
  EXPECT_FALSE(Shown(t.conquestbtn));
  // The next start is five days after the end: 10 January 12:00 gives 15 January 12:00. The step
  // comes within a minute after 12 January 12:00, which leaves just under 3 days.
  EXPECT_EQ(ET::ConquestKalanZaman, "<sprite=4> 2 Day 23h 59m");
  EXPECT_EQ(t._conquestTimerbtnustu->text, label) << "the button's label keeps its last text";
  EXPECT_TRUE(GM::PoliceEventAktif) << "the police event has not ended";

  // With about an hour left before 15 January 12:00 the text no longer counts, and on 1 March,
  // long past that start, it is still the same.
  rig.clock().Set(engine::DateTime::FromCivil(2027, 1, 15, 11, 0, 0));
  rig.Advance(60);
  EXPECT_EQ(ET::ConquestKalanZaman, "Starts soon!");
  rig.clock().Set(engine::DateTime::FromCivil(2027, 3, 1));
  rig.Advance(60);
  EXPECT_EQ(ET::ConquestKalanZaman, "Starts soon!") << "until a new schedule arrives";
  EXPECT_EQ(Flags(), (std::array<bool, 5>{})) << "every event has ended";
}

TEST_F(CountdownRunTest, EachNewScheduleLeavesOneCountdownPerEvent) {
  ScheduleRig rig;
  rig.Settle();
  rig.Advance(2.5);  // past the range check
  EXPECT_EQ(rig.world().routines().count(), 5u);
  ScheduleLines moved;
  moved[1] = "20.01.2027 12:00:00";
  rig.reply = ScheduleRig::Ok(ScheduleText(moved));
  // Two fetches are under way together, and each reply starts its own countdowns. The older ones
  // have to be stopped, or the count would grow past 5.
  rig.timers().ExtraTimeCek();
  rig.timers().ExtraTimeCek();
  rig.Settle();
  rig.Advance(2.5);
  EXPECT_EQ(rig.world().routines().count(), 5u);
  // The new end is ten days later, so 4 days turn into 14; the few seconds spent so far do not use
  // up another minute.
  EXPECT_EQ(ET::ConquestKalanZaman, "<sprite=4> 14 Day 23h 59m");
  rig.Advance(60);
  EXPECT_EQ(ET::ConquestKalanZaman, "<sprite=4> 14 Day 23h 58m");
}

}  // namespace
