// The ten-minute ticker window: which snapshots it lists, the entry's text, the label's
// spacing by league type, the separators, and when the game window's menu may open it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/LeagueWorld.h"
#include "game/engine/flow/GameFlow.h"
#include "game/flow/FlowWorld.h"
#include "support/RecordIO.h"
#include "game/gamescreen/window/GameForm.h"
#include "game/gamescreen/window/TickerWindow.h"
#include "model/World.h"

namespace tf {
namespace {

struct Snap {
  int Week = 3;
  int Quarter = 2;
  int Segment = 2;
  const char* Clock = "7:30";
  int Visitor = 3;
  int Home = 4;
  int VisitorScore = 24;
  int HomeScore = 7;
  int Won[2] = {10, 9};
  int Lost[2] = {5, 6};
  int Tied[2] = {0, 1};
};

TickerRecord Record(const Snap& s) {
  TickerRecord r{};
  r.TickerWeek = s.Week;
  r.TickerQuarter = s.Quarter;
  r.TickerPoint = s.Segment;
  r.TickerPointCopy = s.Segment;
  r.TickerClock = s.Clock;
  r.TickerVisitorTeam = s.Visitor;
  r.TickerHomeTeam = s.Home;
  r.TickerScores[1] = s.VisitorScore;
  r.TickerScores[2] = s.HomeScore;
  for (int side = 1; side <= 2; ++side) {
    r.TickerWins[side] = s.Won[side - 1];
    r.TickerLosses[side] = s.Lost[side - 1];
    r.TickerTies[side] = s.Tied[side - 1];
  }
  return r;
}

// The game being played: Metro (1) at Harbor (2), schedule game 5 of week 3, second quarter
// with 7:30 left (the middle third).
std::unique_ptr<World> TickerWorld(const std::vector<Snap>& snaps) {
  auto w = test::MakeGameWorld();
  w->scratch.SkedGameIndex = 5;
  w->league.Schedule[5].Week = 3;
  w->play.Quarter = 2;
  w->game.QuarterSecondsLeft = 450;
  const char* cities[] = {"Stone Ridge", "Port Haven", "Cold Lake", "Iron Bay", "Elm Falls", "Red Mesa",
                          "Gull Point", "Ash Hollow", "Oak Vale", "Pine Bluff", "Sand Cove", "Fox Glen",
                          "Bear Run", "Owl Creek", "Lark Hill", "Wolf Den", "Crow Gap", "Hawk Ridge",
                          "Elk Park", "Swan Lake"};
  for (int team = 3; team <= 22; ++team) w->league.CityNames[team] = std::string(cities[team - 3]) + "   ";
  for (const Snap& s : snaps) w->game.TickerRecords.push_back(Record(s));
  w->game.TickerRecordCount = static_cast<long>(snaps.size());
  return w;
}

std::vector<std::string> Shown(World& w) {
  TickerWindowForm form(w);
  form.Form_Load();
  form.Form_Activate();
  return form.TickerList.Items;
}

// One entry: city and record, two blanks before the score, the home line, four blanks and
// the quarter with the clock; the shared ticker texts keep the last entry's parts.
TEST(TickerWindow, EntryOfAnotherGameAtTheSamePoint) {
  auto w = TickerWorld({Snap{}});
  TickerWindowForm form(*w);
  form.Form_Load();
  form.Form_Activate();
  const std::string entry = "Stone Ridge(10-5)  24 Port Haven(9-6-1)  7    2nd 7:30";
  EXPECT_EQ(form.TickerList.Items, std::vector<std::string>{" " + entry});
  EXPECT_EQ(form.TickerLabel.Caption, entry + "\r\r");
  EXPECT_EQ(w->screen.TickerLines[1], "Stone Ridge(10-5)  24");
  EXPECT_EQ(w->screen.TickerLines[2], "Port Haven(9-6-1)  7");
  EXPECT_EQ(w->screen.TickerTimeText, "2nd 7:30");
  EXPECT_EQ(w->game.TickerSegment, 2);
  EXPECT_EQ(form.Caption, "Ten Minute Ticker");
  EXPECT_EQ(form.BackColor, Rgb(0, 64, 0));
}

// Only snapshots of this week, quarter and third of the quarter, of games without either club
// now playing, past the quarter's first snap, each club once, first in file order.
TEST(TickerWindow, SnapshotsItSkips) {
  struct Case {
    const char* Name;
    Snap Other;
    bool Listed;
  };
  // Each other game is Iron Bay (6) at Elm Falls (7) unless the case says otherwise.
  Snap otherWeek, otherQuarter, otherSegment, visitorPlaying, homePlaying, quarterStart, shownClub, noRecord;
  for (Snap* o : {&otherWeek, &otherQuarter, &otherSegment, &visitorPlaying, &homePlaying, &quarterStart}) {
    o->Visitor = 6;
    o->Home = 7;
  }
  otherWeek.Week = 4;
  otherQuarter.Quarter = 1;
  otherSegment.Segment = 1;
  visitorPlaying.Visitor = 1;
  homePlaying.Home = 2;
  quarterStart.Clock = "15:00";
  shownClub.Visitor = 6;
  shownClub.Home = 4;  // Port Haven is in the first entry
  noRecord.Visitor = 7;
  noRecord.Home = 8;
  noRecord.Won[0] = noRecord.Lost[0] = noRecord.Tied[1] = noRecord.Won[1] = noRecord.Lost[1] = 0;
  const Case cases[] = {
      {"OtherWeek", otherWeek, false},          {"OtherQuarter", otherQuarter, false},
      {"OtherSegment", otherSegment, false},    {"VisitorNowPlaying", visitorPlaying, false},
      {"HomeNowPlaying", homePlaying, false},   {"QuarterStart", quarterStart, false},
      {"ClubAlreadyShown", shownClub, false},   {"NoGamesYet", noRecord, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto w = TickerWorld({Snap{}, c.Other});
    const std::vector<std::string> items = Shown(*w);
    ASSERT_EQ(items.size(), c.Listed ? 2u : 1u);
    if (c.Listed) {
      EXPECT_EQ(items[1], " Elm Falls  24 Red Mesa  7    2nd 7:30");
    }
  }
}

// Ten games: ten entries with a separator of 199 blanks after the fifth and the tenth; a
// college league's label has no empty line between entries.
TEST(TickerWindow, SeparatorsAndCollegeSpacing) {
  std::vector<Snap> snaps;
  for (int g = 0; g < 10; ++g) {
    Snap s;
    s.Visitor = 3 + 2 * g;
    s.Home = 4 + 2 * g;
    snaps.push_back(s);
  }
  for (const char* type : {"P", "C"}) {
    SCOPED_TRACE(type);
    auto w = TickerWorld(snaps);
    w->league.LeagueRules.LeagueType = type;
    TickerWindowForm form(*w);
    form.Form_Load();
    form.Form_Activate();
    ASSERT_EQ(form.TickerList.Items.size(), 12u);
    for (std::size_t i : {5u, 11u}) EXPECT_EQ(form.TickerList.Items[i], std::string(199, ' ')) << i;
    EXPECT_EQ(form.TickerList.Items[6], " Sand Cove(10-5)  24 Fox Glen(9-6-1)  7    2nd 7:30");
    const std::string& label = form.TickerLabel.Caption;
    const std::string gap = std::string(type) == "C" ? "\r" : "\r\r";
    EXPECT_EQ(label.substr(0, label.find("Cold Lake")), "Stone Ridge(10-5)  24 Port Haven(9-6-1)  7    2nd 7:30" + gap);
    EXPECT_EQ(static_cast<long>(std::count(label.begin(), label.end(), '\r')), std::string(type) == "C" ? 10 : 20);
  }
}

// The quarter label and the third of the quarter, taken from the seconds left; outside the
// quarter's 0..999 seconds the third stays as it was.
TEST(TickerWindow, QuarterLabelAndThird) {
  struct Case {
    int Quarter;
    long SecondsLeft;
    int SegmentBefore;
    int Segment;
    const char* Clock;
    const char* Time;
  };
  const Case cases[] = {{1, 999, 3, 1, "10:00", "1st 10:00"}, {3, 600, 3, 1, "9:12", "3rd 9:12"},
                        {4, 599, 1, 2, "5:00", "4th 5:00"},   {4, 0, 1, 3, "0:00", "4th 0:00"},
                        {5, 299, 1, 3, "4:10", "OT 4:10"},    {2, 1000, 2, 2, "7:30", "2nd 7:30"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Time);
    Snap s;
    s.Quarter = c.Quarter;
    s.Segment = c.Segment;
    s.Clock = c.Clock;
    auto w = TickerWorld({s});
    w->play.Quarter = c.Quarter;
    w->game.QuarterSecondsLeft = c.SecondsLeft;
    w->game.TickerSegment = c.SegmentBefore;
    Shown(*w);
    EXPECT_EQ(w->game.TickerSegment, c.Segment);
    EXPECT_EQ(w->screen.TickerTimeText, c.Time);
  }
}

// "Refresh" fills again from the snapshots in memory; "Hide" closes the window.
TEST(TickerWindow, RefreshAndHide) {
  auto w = TickerWorld({Snap{}});
  TickerWindowForm form(*w);
  form.Form_Load();
  form.Form_Activate();
  Snap later;
  later.Visitor = 5;
  later.Home = 6;
  w->game.TickerRecords.push_back(Record(later));
  w->game.TickerRecordCount = 2;
  EXPECT_EQ(form.TickerList.Items.size(), 1u);
  form.RefreshCommand_Click();
  EXPECT_EQ(form.TickerList.Items.size(), 2u);
  form.HideCommand_Click();
  EXPECT_FALSE(form.Visible);
}

// The window's opener loads the week's snapshots from the league's TICKER file, whatever the
// game's own ticker writer left in memory (only its newest snapshot): the other game of the
// week shows. With no other game of the week played, or no file at all, the window opens with
// an empty list and label.
TEST(TickerWindow, OpensOnTheLeaguesSnapshots) {
  struct Case {
    const char* Name;
    std::vector<Snap> File;  // none: no TICKER file
    std::vector<std::string> Items;
    long Count;  // as the game's ticker board reads the file: one more, a blank record past its end
  };
  Snap own;  // the game being played, Metro (1) at Harbor (2)
  own.Visitor = 1;
  own.Home = 2;
  Snap other;  // Cold Lake (5) at Iron Bay (6)
  other.Visitor = 5;
  other.Home = 6;
  const Case cases[] = {
      {"OtherGamePlayed", {own, other}, {" Cold Lake(10-5)  24 Iron Bay(9-6-1)  7    2nd 7:30"}, 3},
      {"NoOtherGame", {own}, {}, 2},
      {"NoFile", {}, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    test::LeagueWorld league;
    World& w = *league;
    std::filesystem::create_directories(w.program.LeagueFolder);
    w.scratch.SkedGameIndex = 5;
    w.league.Schedule[5].Week = 3;
    w.play.Quarter = 2;
    w.game.QuarterSecondsLeft = 450;
    w.sides[1].SideTeamNumber = 1;
    w.sides[2].SideTeamNumber = 2;
    w.league.CityNames[5] = "Cold Lake";
    w.league.CityNames[6] = "Iron Bay";
    if (!c.File.empty()) {
      RecordFile file(w.program.LeagueFolder + "TICKER", sizeof(TickerRecord), RecordFile::Mode::ReadWrite);
      long n = 0;
      for (const Snap& snap : c.File) file.Write(++n, Record(snap));
    }
    // What the game's own ticker writer leaves: its newest snapshot, the count of the last load.
    w.game.TickerRecords = {Record(own)};
    w.game.TickerRecordCount = 7;
    LoadTickerSnapshots(w);
    EXPECT_EQ(w.game.TickerRecordCount, c.Count);
    EXPECT_EQ(w.game.TickerRecords.size(), static_cast<std::size_t>(c.Count));
    TickerWindowForm form(w);
    form.Form_Load();
    form.Form_Activate();
    EXPECT_EQ(form.TickerList.Items, c.Items);
    EXPECT_EQ(form.TickerLabel.Caption, c.Items.empty() ? "" : c.Items[0].substr(1) + "\r\r");
  }
}

// The game window's "Ten Minute Ticker" opens the window in a scheduled game of a league with
// the ticker when no internet game is on, and beeps otherwise.
TEST(TickerWindow, GameMenuOpensItOnlyWhereAllowed) {
  struct Case {
    const char* Name;
    const char* Rule;
    const char* Scheduled;
    const char* Hosting;
    const char* Client;
    bool Opens;
  };
  const Case cases[] = {{"Allowed", "Y", "Y", "N", "N", true},      {"NoTickerRule", "N", "Y", "N", "N", false},
                        {"Unscheduled", "Y", "N", "N", "N", false}, {"Hosting", "Y", "Y", "Y", "N", false},
                        {"Client", "Y", "Y", "N", "Y", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto w = TickerWorld({});
    w->league.LeagueRules.TenMinuteTicker = c.Rule;
    w->game.ScheduledGame = c.Scheduled;
    w->net.InternetHosting = c.Hosting;
    w->net.InternetClientConnected = c.Client;
    int opened = 0;
    w->services.Windows.Register(FormId::FBTicker2011, [&opened](World&) { ++opened; });
    GameForm form(*w);
    const int beeps = w->services.Prompt->Beeps;
    EXPECT_TRUE(form.MenuCommand("TenMinuteTickerMenu"));
    EXPECT_EQ(opened, c.Opens ? 1 : 0);
    EXPECT_EQ(w->services.Prompt->Beeps - beeps, c.Opens ? 0 : 1);
    EXPECT_EQ(TickerWindowAllowed(*w), c.Opens);
  }
}

}  // namespace
}  // namespace tf
