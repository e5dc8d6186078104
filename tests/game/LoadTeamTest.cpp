/*
 * Writes one team's records into a temporary league, loads the team into side 1 and checks the
 * repaired header, settings record and game plan. Most cases start from settled records, which a
 * load leaves as they are, and spoil one or two values, so that any difference comes from the rule
 * under test. Many defaults are guarded by a marker in the record: a case resets it to let the
 * step run, and the step sets it again. Other tests call single steps directly on a prepared
 * world, and some check which files a load may change and which fields of the side it keeps.
 */
#include "game/loading/LoadTeam.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "fixtures/LeagueWorld.h"
#include "game/loading/TeamLevelSteps.h"
#include "support/Markers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Any slot from 1 to 192 would do; one other than 1 keeps the team number apart from the side
// number, which is 1 in these tests.
constexpr int kLoadedTeam = 9;

// A header and settings record as a save leaves them: every one-time marker set, every value
// in range, so that a case changes only what it tests.
TeamRecord SettledHeader() {
  TeamRecord h{};
  h.City = "Boston";
  h.Nickname = "Minutemen";
  h.CoachName = "Pat Lane";
  h.TeamKind = "P";
  h.Abbreviation = "Bos";
  h.SeasonYear = 1999;
  h.Wins = 5;
  h.Losses = 3;
  h.ScheduleStrength = 5;
  h.TeamPenaltyFrequency = 3;
  // The old and the current park number agree, so copying one to the other would change nothing in
  // a settled team.
  h.OldParkNumber = 12;
  h.HomePark = 12;
  // Must stay below 2000, as the load clears a power total of 2000.
  h.SeasonPowerTotal = 400;
  h.RosterFormatMarker = 2004;
  h.ContactInfoMarker = 1;
  for (long k = 0; k < 10; ++k) {
    h.CheckFlags[k] = 1;
    h.CheckFlagsByTest[k] = 1;
  }
  return h;
}

// Each marker has its own "done" value, 99 for most but 1, 11, 22, 23 or 2000 for others, and the
// value here must be the one the load tests for. With a wrong one the step would run in each case
// and hide what that case checks.
TeamMiscRecord SettledMisc() {
  TeamMiscRecord m{};
  m.HomeForeColor = 255;
  m.HomeBackColor = 16777215;
  m.RoadForeColor = 16777215;
  m.RoadBackColor = 255;
  m.LogoFile = "Boston.jpg";
  m.LogoDefaultMarker = 99;
  m.ParkRenumberMarker = 99;
  m.ColorConversionDone = 1;
  // 16 games with 300 and 250 points lie within the limits. The points also serve as witnesses: a
  // case that spoils only the wins can see from them that the whole record was cleared.
  m.RealWins = 10;
  m.RealLosses = 6;
  m.RealPointsFor = 300;
  m.RealPointsAgainst = 250;
  m.TimeZoneMarker = 99;
  m.AlsoKnownAsMarker = 99;
  for (auto& aka : m.AlsoKnownAs) aka = "Bos";
  m.StreakMarker = 99;
  m.StreakCount = 3;
  m.CityNormalizedMarker = 11;
  m.HeaderParkMarker = 99;
  m.LeagueCaliberMarker = 99;
  m.AnthemMarker = 99;
  m.GeneralManagerMarker = 99;
  m.IdentityFixMarker = 22;
  m.FightSong = "Boston Fight";
  m.FightSongMarker = 23;
  // Equal to the header's season year, because the load copies that year here and would otherwise
  // change the record.
  m.SeasonYearCopy = 1999;
  m.TeamFileFormatMarker = 2000;
  return m;
}

class LoadTeamTest : public ::testing::Test {
 protected:
  // LoadTeam takes no team as an argument. It finds the number in scratch.TeamNumber and the side
  // in scratch.LoopSide, so these must be set before any load, along with the side's own team
  // number.
  LoadTeamTest() {
    w_->scratch.TeamNumber = kLoadedTeam;
    w_->scratch.LoopSide = 1;
    w_->sides[1].SideTeamNumber = kLoadedTeam;
    w_->program.ParkCount = 20;
    // The names are neutral on purpose: the park rules search the list by name, and a test that
    // wants a match renames single parks.
    for (int park = 1; park <= 20; ++park) w_->program.Parks[park].ParkName = "Park " + std::to_string(park);
  }

  // The team's header and settings record, and its roster file as the saver leaves a team of no
  // players (its 800 records, every slot empty).
  void WriteTeam(const TeamRecord& h, const TeamMiscRecord& m) {
    WriteTeamRecord(*w_, kLoadedTeam, h);
    WriteTeamMiscRecord(*w_, kLoadedTeam, m);
    const std::string roster = w_->program.LeagueFolder + RosterFileName(kLoadedTeam);
    // An existing roster file is left alone, so a test may write the team many times in one
    // folder. A new folder gets its own empty roster at the first call.
    if (!FileExists(roster)) ReplaceFile(roster, std::string(kRosterRecordLength * kRosterRecordCount, '\0'));
  }
  void Load() { LoadTeam(*w_); }
  // The three accessors return references into the world, not copies, and show the result of the
  // latest load.
  const TeamRecord& Header() const { return w_->sides[1].SideTeamHeader; }
  const TeamMiscRecord& Misc() const { return w_->league.TeamMisc[kLoadedTeam]; }
  const GamePlanRecord& Plan() const { return w_->league.GamePlans[kLoadedTeam]; }

  test::LeagueWorld w_;
};

// ---- Team-level repairs, one case per rule ----

struct TeamCase {
  const char* What;
  // Changes the settled records before they are written.
  void (*Arrange)(TeamRecord& h, TeamMiscRecord& m);
  // Sees the records as they stand in the world after the load, not as they are on file.
  void (*Verify)(const TeamRecord& h, const TeamMiscRecord& m);
};

// Limits are tested from both sides where the exact value matters, such as passing yards of 10001
// and 10000. The order of the cases carries no meaning, since each starts from new settled
// records.
const TeamCase kTeamCases[] = {
    {"an abbreviation holding a slash becomes the first three letters of the city",
     [](TeamRecord& h, TeamMiscRecord&) {
       h.City = "New York";
       h.Abbreviation = "N/Y";
     },
     [](const TeamRecord& h, const TeamMiscRecord&) { EXPECT_EQ(h.Abbreviation.Get(), "New"); }},
    {"an abbreviation holding '=' is replaced, its city's first letters trimmed",
     [](TeamRecord& h, TeamMiscRecord&) {
       // The first three letters are "LA " with a blank, so the trimmed result has only two.
       h.City = "LA Rams";
       h.Abbreviation = "L=A";
     },
     [](const TeamRecord& h, const TeamMiscRecord&) { EXPECT_EQ(h.Abbreviation.Get(), "LA"); }},
    {"passing yards above 10000 clear the passing and sack yards",
     [](TeamRecord& h, TeamMiscRecord&) {
       // 10001 is the first value over the limit. The sack yards are cleared with it even though
       // 50 is plausible on its own.
       h.PassYds = 10001;
       h.SackYdsLost = 50;
     },
     [](const TeamRecord& h, const TeamMiscRecord&) {
       EXPECT_EQ(h.PassYds, 0);
       EXPECT_EQ(h.SackYdsLost, 0);
     }},
    {"passing yards of 10000 stay",
     [](TeamRecord& h, TeamMiscRecord&) { h.PassYds = 10000; },
     [](const TeamRecord& h, const TeamMiscRecord&) { EXPECT_EQ(h.PassYds, 10000); }},
    {"a coach name with a backslash is blanked",
     [](TeamRecord& h, TeamMiscRecord&) { h.CoachName = "C:\\coach"; },
     [](const TeamRecord& h, const TeamMiscRecord&) { EXPECT_TRUE(h.CoachName.IsBlank()); }},
    {"a real-life record with 30 wins is cleared with its points",
     [](TeamRecord&, TeamMiscRecord& m) { m.RealWins = 30; },
     [](const TeamRecord&, const TeamMiscRecord& m) {
       EXPECT_EQ(m.RealWins + m.RealLosses + m.RealTies, 0);
       EXPECT_EQ(m.RealPointsFor, 0);
       EXPECT_EQ(m.RealPointsAgainst, 0);
     }},
    {"a real-life record of one game is cleared",
     [](TeamRecord&, TeamMiscRecord& m) {
       // One win and no loss make a single game. The settled 300 points must vanish with it.
       m.RealWins = 1;
       m.RealLosses = 0;
     },
     [](const TeamRecord&, const TeamMiscRecord& m) { EXPECT_EQ(m.RealPointsFor, 0); }},
    {"real-life points of 2000 clear the record",
     [](TeamRecord&, TeamMiscRecord& m) { m.RealPointsAgainst = 2000; },
     [](const TeamRecord&, const TeamMiscRecord& m) { EXPECT_EQ(m.RealWins, 0); }},
    {"alternative abbreviations and the streak are defaulted under their markers",
     [](TeamRecord&, TeamMiscRecord& m) {
       // Both markers go to 0 together, and each step must set its own again. The streak of 4
       // shows that defaulting resets the count and does not keep a value found there.
       m.AlsoKnownAsMarker = 0;
       m.StreakMarker = 0;
       m.StreakCount = 4;
     },
     [](const TeamRecord&, const TeamMiscRecord& m) {
       for (const auto& aka : m.AlsoKnownAs) EXPECT_EQ(aka.Get(), "Bos");
       EXPECT_EQ(m.StreakCount, 0);
       EXPECT_EQ(m.AlsoKnownAsMarker, 99);
       EXPECT_EQ(m.StreakMarker, 99);
     }},
    {"the settings record takes the header's season year and loses a third colour beyond white",
     [](TeamRecord&, TeamMiscRecord& m) {
       m.SeasonYearCopy = 1950;
       // White is 16777215, so this is the first number beyond the colour range.
       m.ThirdColor = 16777216;
     },
     [](const TeamRecord&, const TeamMiscRecord& m) {
       EXPECT_EQ(m.SeasonYearCopy, 1999);
       EXPECT_EQ(m.ThirdColor, 0);
     }},
    {"the touchdown music is defaulted once",
     [](TeamRecord&, TeamMiscRecord& m) { m.FightSongMarker = 0; },
     [](const TeamRecord&, const TeamMiscRecord& m) {
       EXPECT_EQ(m.FightSong.Get(), "Kvx Cheer 4");
       EXPECT_EQ(m.FightSongMarker, 23);
     }},
    {"a road colour above 20000000 makes the road pair white on black, the home pair stays",
     [](TeamRecord&, TeamMiscRecord& m) { m.RoadBackColor = 20000001; },
     [](const TeamRecord&, const TeamMiscRecord& m) {
       // Only the back colour was out of range, yet the fore colour is replaced too: the colours
       // are repaired as a pair so that they stay readable together.
       EXPECT_EQ(m.RoadForeColor, 16777215);
       EXPECT_EQ(m.RoadBackColor, 0);
       EXPECT_EQ(m.HomeForeColor, 255);
     }},
    {"a home colour above 20000000 makes the home pair white on black",
     [](TeamRecord&, TeamMiscRecord& m) { m.HomeForeColor = 30000000; },
     [](const TeamRecord&, const TeamMiscRecord& m) {
       EXPECT_EQ(m.HomeForeColor, 16777215);
       EXPECT_EQ(m.HomeBackColor, 0);
     }},
    {"conference results above 20 are cleared one by one",
     [](TeamRecord&, TeamMiscRecord& m) {
       // 21 is over the limit and 20 is not. Unlike the real-life record, one bad value here does
       // not clear the others.
       m.ConferenceWins = 21;
       m.ConferenceLosses = 20;
     },
     [](const TeamRecord&, const TeamMiscRecord& m) {
       EXPECT_EQ(m.ConferenceWins, 0);
       EXPECT_EQ(m.ConferenceLosses, 20);
     }},
    {"a logo that is no picture becomes the city's jpg",
     [](TeamRecord&, TeamMiscRecord& m) { m.LogoFile = "helmet.png"; },
     [](const TeamRecord&, const TeamMiscRecord& m) { EXPECT_EQ(m.LogoFile.Get(), "Boston.jpg"); }},
    {"a logo ending in jpeg, in any case, is kept",
     [](TeamRecord&, TeamMiscRecord& m) { m.LogoFile = "Crest.Jpeg"; },
     [](const TeamRecord&, const TeamMiscRecord& m) { EXPECT_EQ(m.LogoFile.Get(), "Crest.Jpeg"); }},
    {"a generic helmet logo is replaced once by the team's logo from the picture choice",
     [](TeamRecord& h, TeamMiscRecord& m) {
       h.City = "Denver";
       h.Abbreviation = "Den";
       // The helmet is a generic picture, and marker 0 allows the one-time choice of the team's
       // own logo.
       m.LogoFile = "KVXHELM5.WMF";
       m.LogoDefaultMarker = 0;
     },
     [](const TeamRecord&, const TeamMiscRecord& m) {
       EXPECT_EQ(m.LogoFile.Get(), "Denver1.jpg");
       EXPECT_EQ(m.LogoDefaultMarker, 99);
     }},
    {"a logo named after the city is kept by the file check but chosen once",
     [](TeamRecord& h, TeamMiscRecord& m) {
       h.City = "Denver";
       h.Abbreviation = "Den";
       // This name would pass the file check. It is replaced only because the marker is 0; the
       // next case has the same logo with the marker set and keeps it.
       m.LogoFile = "Denver.jpg";
       m.LogoDefaultMarker = 0;
     },
     [](const TeamRecord&, const TeamMiscRecord& m) { EXPECT_EQ(m.LogoFile.Get(), "Denver1.jpg"); }},
    {"once chosen, a logo named after the city stays",
     [](TeamRecord& h, TeamMiscRecord& m) {
       h.City = "Denver";
       h.Abbreviation = "Den";
       m.LogoFile = "Denver.jpg";
     },
     [](const TeamRecord&, const TeamMiscRecord& m) { EXPECT_EQ(m.LogoFile.Get(), "Denver.jpg"); }},
    {"a blank Chicago logo is chosen as the other Chicago team's, the abbreviation kept",
     [](TeamRecord& h, TeamMiscRecord& m) {
       h.City = "Chicago";
       // Already the abbreviation wanted for the city, so the case shows that choosing a logo does
       // not touch it.
       h.Abbreviation = "Chi";
       m.LogoFile = "";
       m.LogoDefaultMarker = 0;
     },
     [](const TeamRecord& h, const TeamMiscRecord& m) {
       EXPECT_EQ(m.LogoFile.Get(), "ChicagoC.jpg");
       EXPECT_EQ(h.Abbreviation.Get(), "Chi");
     }},
    {"the oldest generic helmet becomes the current one",
     [](TeamRecord&, TeamMiscRecord& m) { m.LogoFile = "kvxhelm3.wmf"; },
     [](const TeamRecord&, const TeamMiscRecord& m) { EXPECT_EQ(m.LogoFile.Get(), "KVXHELM5.WMF"); }},
    {"turnovers below the interceptions thrown take their value, for both teams",
     [](TeamRecord& h, TeamMiscRecord&) {
       // Interceptions are part of the turnovers, so 10 turnovers with 12 interceptions cannot be
       // right and become 12. The opponents' 3 against 9 become 9 in the same way.
       h.PassInt = 12;
       h.Turnovers = 10;
       h.OppPassInt = 9;
       h.OppTurnovers = 3;
     },
     [](const TeamRecord& h, const TeamMiscRecord&) {
       EXPECT_EQ(h.Turnovers, 12);
       EXPECT_EQ(h.OppTurnovers, 9);
     }},
    {"a season year before 1919 becomes 2006",
     [](TeamRecord& h, TeamMiscRecord&) { h.SeasonYear = 1918; },
     [](const TeamRecord& h, const TeamMiscRecord& m) {
       EXPECT_EQ(h.SeasonYear, 2006);
       EXPECT_EQ(m.SeasonYearCopy, 1918);  // the settings copy was taken before the repair
     }},
    {"a season power total of 2000 is cleared",
     [](TeamRecord& h, TeamMiscRecord&) { h.SeasonPowerTotal = 2000; },
     [](const TeamRecord& h, const TeamMiscRecord&) { EXPECT_EQ(h.SeasonPowerTotal, 0); }},
    {"wins, losses and ties adding up to 26 are all cleared, and the power total with them",
     [](TeamRecord& h, TeamMiscRecord&) {
       // 20 + 5 + 1 = 26 is one game too many. The power total of 400 is within its own limit and
       // goes only because the games do.
       h.Wins = 20;
       h.Losses = 5;
       h.Ties = 1;
     },
     [](const TeamRecord& h, const TeamMiscRecord&) {
       EXPECT_EQ(h.Wins + h.Losses + h.Ties, 0);
       EXPECT_EQ(h.SeasonPowerTotal, 0);
     }},
    {"wins, losses and ties adding up to 25 stay",
     [](TeamRecord& h, TeamMiscRecord&) {
       // The settled header has no ties, so the sum is exactly 25 and nothing is cleared.
       h.Wins = 20;
       h.Losses = 5;
     },
     [](const TeamRecord& h, const TeamMiscRecord&) {
       EXPECT_EQ(h.Wins, 20);
       EXPECT_EQ(h.SeasonPowerTotal, 400);
     }},
    {"the park number takes the old one-byte number once",
     [](TeamRecord& h, TeamMiscRecord& m) {
       // With the marker at 0 the old field wins over the current one: 7 replaces 15. Were the
       // step to run at a later load too, it would undo any park chosen since.
       m.HeaderParkMarker = 0;
       h.OldParkNumber = 7;
       h.HomePark = 15;
     },
     [](const TeamRecord& h, const TeamMiscRecord& m) {
       EXPECT_EQ(h.HomePark, 7);
       EXPECT_EQ(m.HeaderParkMarker, 99);
     }},
    {"renumbered stadiums are carried over once",
     [](TeamRecord& h, TeamMiscRecord& m) {
       m.ParkRenumberMarker = 0;
       // Number 117 becomes 11 under marker 0. The following case loads the same 117 with the
       // marker set and keeps it, so a park that rightly has this number is not moved.
       h.HomePark = 117;
     },
     [](const TeamRecord& h, const TeamMiscRecord& m) {
       EXPECT_EQ(h.HomePark, 11);
       EXPECT_EQ(m.ParkRenumberMarker, 99);
     }},
    {"a renumbered stadium is not renumbered again once the marker is set",
     [](TeamRecord& h, TeamMiscRecord&) { h.HomePark = 117; },
     [](const TeamRecord& h, const TeamMiscRecord&) { EXPECT_EQ(h.HomePark, 117); }},
    {"schedule strength 0 becomes 5 and penalty frequency 6 becomes 3",
     [](TeamRecord& h, TeamMiscRecord&) {
       h.ScheduleStrength = 0;
       h.TeamPenaltyFrequency = 6;
     },
     [](const TeamRecord& h, const TeamMiscRecord&) {
       EXPECT_EQ(h.ScheduleStrength, 5);
       EXPECT_EQ(h.TeamPenaltyFrequency, 3);
     }},
    {"the old colour numbers become the four colours and the generic helmet, once",
     [](TeamRecord& h, TeamMiscRecord& m) {
       // Each old number fills a home and a road colour: 3 gives 16776960 for both fore colours,
       // 12 gives 255 for both back colours. The settled colours and logo are overwritten, which
       // is why this may happen only once.
       m.ColorConversionDone = 0;
       h.LegacyForeColorNumber = 3;
       h.LegacyBackColorNumber = 12;
     },
     [](const TeamRecord&, const TeamMiscRecord& m) {
       EXPECT_EQ(m.HomeForeColor, 16776960);
       EXPECT_EQ(m.RoadForeColor, 16776960);
       EXPECT_EQ(m.HomeBackColor, 255);
       EXPECT_EQ(m.RoadBackColor, 255);
       EXPECT_EQ(m.LogoFile.Get(), "KVXHELM5.WMF");
       EXPECT_EQ(m.ColorConversionDone, 1);
     }},
    {"colour numbers above 15 give white and blue",
     [](TeamRecord& h, TeamMiscRecord& m) {
       m.ColorConversionDone = 0;
       // The old numbers run from 0 to 15, so 16 is the first without a colour of its own.
       h.LegacyForeColorNumber = 16;
       h.LegacyBackColorNumber = 200;
     },
     [](const TeamRecord&, const TeamMiscRecord& m) {
       EXPECT_EQ(m.HomeForeColor, 16777215);
       EXPECT_EQ(m.HomeBackColor, 255);
     }},
    {"red-zone trips above 200 clear the eight counter pairs",
     [](TeamRecord&, TeamMiscRecord& m) {
       // One counter out of range makes all of them doubtful. The 9 and 4 fumbles look plausible
       // and are cleared with it.
       m.RedZoneTouchdownsAllowed[2] = 201;
       m.FumblesLost[2] = 9;
       m.OppFumblesLost[2] = 4;
     },
     [](const TeamRecord&, const TeamMiscRecord& m) {
       EXPECT_EQ(m.RedZoneTouchdownsAllowed[2], 0);
       EXPECT_EQ(m.FumblesLost[2], 0);
       EXPECT_EQ(m.OppFumblesLost[2], 0);
     }},
    {"a team without games starts its red-zone counters from 0",
     [](TeamRecord& h, TeamMiscRecord& m) {
       // A team without a game cannot have had red-zone trips, so 12 is cleared here although up
       // to 200 is accepted for a team that has played.
       h.Wins = 0;
       h.Losses = 0;
       m.RedZoneTrips[2] = 12;
     },
     [](const TeamRecord&, const TeamMiscRecord& m) { EXPECT_EQ(m.RedZoneTrips[2], 0); }},
    {"plausible red-zone counters stay",
     [](TeamRecord&, TeamMiscRecord& m) { m.RedZoneTrips[2] = 200; },
     [](const TeamRecord&, const TeamMiscRecord& m) { EXPECT_EQ(m.RedZoneTrips[2], 200); }},
    {"a park number above 3000 becomes 1",
     [](TeamRecord& h, TeamMiscRecord&) { h.HomePark = 3001; },
     [](const TeamRecord& h, const TeamMiscRecord&) { EXPECT_EQ(h.HomePark, 1); }},
    {"the franchise abbreviation is set once",
     [](TeamRecord& h, TeamMiscRecord& m) {
       h.City = "Denver";
       // A user's own abbreviation gives way to the franchise's while the marker is 0. The next
       // case has the same text with the marker set, where it is kept.
       h.Abbreviation = "DNV";
       m.IdentityFixMarker = 0;
     },
     [](const TeamRecord& h, const TeamMiscRecord& m) {
       EXPECT_EQ(h.Abbreviation.Get(), "Den");
       EXPECT_EQ(m.IdentityFixMarker, 22);
     }},
    {"an abbreviation set before is kept",
     [](TeamRecord& h, TeamMiscRecord&) {
       h.City = "Denver";
       h.Abbreviation = "DNV";
     },
     [](const TeamRecord& h, const TeamMiscRecord&) { EXPECT_EQ(h.Abbreviation.Get(), "DNV"); }},
    {"the time zone is set once",
     [](TeamRecord& h, TeamMiscRecord& m) {
       h.City = "Denver";
       m.TimeZoneMarker = 0;
     },
     [](const TeamRecord&, const TeamMiscRecord& m) {
       EXPECT_EQ(m.TimeZone, 2);
       EXPECT_EQ(m.TimeZoneMarker, 99);
     }},
    {"the anthem is defaulted once: Toronto plays the other one",
     [](TeamRecord& h, TeamMiscRecord& m) {
       h.City = "Toronto";
       m.AnthemMarker = 0;
     },
     [](const TeamRecord&, const TeamMiscRecord& m) {
       EXPECT_EQ(m.Anthem, 1);
       EXPECT_EQ(m.AnthemMarker, 99);
     }},
    {"a city not in Canada gets anthem 0",
     [](TeamRecord&, TeamMiscRecord& m) {
       m.AnthemMarker = 0;
       // The value 3 shows that the step writes 0 for other cities and does not merely leave the
       // field alone.
       m.Anthem = 3;
     },
     [](const TeamRecord&, const TeamMiscRecord& m) { EXPECT_EQ(m.Anthem, 0); }},
};

// All cases run in one folder and one world. Header and settings records are written anew each
// time, so nothing a case changed reaches the next through them.
TEST_F(LoadTeamTest, RepairsAndDefaultsTheTeamRecords) {
  for (const TeamCase& c : kTeamCases) {
    SCOPED_TRACE(c.What);
    TeamRecord h = SettledHeader();
    TeamMiscRecord m = SettledMisc();
    c.Arrange(h, m);
    WriteTeam(h, m);
    w_->league.CityNames[kLoadedTeam] = h.City.Get();  // as the league's opening reads it
    Load();
    c.Verify(Header(), Misc());
  }
}

// Checks the starting point of the case table: if the load altered a settled record, the cases
// would be measuring that change as well. The comparison covers every byte, so fields without a
// case of their own are included.
TEST_F(LoadTeamTest, TheSettledRecordsComeBackAsTheyWere) {
  const TeamRecord h = SettledHeader();
  const TeamMiscRecord m = SettledMisc();
  WriteTeam(h, m);
  Load();
  EXPECT_EQ(std::memcmp(&Header(), &h, sizeof h), 0);
  EXPECT_EQ(std::memcmp(&Misc(), &m, sizeof m), 0);

}

TEST_F(LoadTeamTest, TheJacksonvilleStadiumGivesWayToTheLastAlltParkAndNewYorkToTheLastGiantsPark) {
  // Park 3 is the stadium to be replaced, and two parks carry the new name. The later one, 8, must
  // win over 5.
  w_->program.Parks[3].ParkName = "Stanford Stadium";
  w_->program.Parks[5].ParkName = "ALLTEL Field";
  w_->program.Parks[8].ParkName = "ALLTEL Stadium";
  w_->program.Parks[9].ParkName = "Giants Field";
  w_->program.Parks[10].ParkName = "Old Bowl";
  TeamRecord h = SettledHeader();
  h.City = "Jacksonville";
  h.HomePark = 3;
  WriteTeam(h, SettledMisc());
  Load();
  EXPECT_EQ(Header().HomePark, 8);

  h.City = "New York Giants";
  h.HomePark = 10;
  WriteTeam(h, SettledMisc());
  Load();
  // The load works with its own list of former stadiums, and "Old Bowl" is not in it, so park 10
  // stays.
  EXPECT_EQ(Header().HomePark, 10) << "no former stadium is listed";
  static constexpr std::string_view kFormer[] = {"Old Bowl"};
  // Called directly to supply a list that does contain the park. It works on the team the load has
  // just left in side 1, so it has to follow Load. Park 10 then gives way to the one Giants park,
  // 9.
  CheckHomePark(*w_, kFormer);
  EXPECT_EQ(Header().HomePark, 9);
}

// The list is in capitals and the logo in mixed case, so the names are compared without regard to
// case. The old logo is set after the load, and RepairLogo is then called with a list that holds
// it.
TEST_F(LoadTeamTest, AnOldLogoOfTheListGivesWayToTheCurrentPicture) {
  WriteTeam(SettledHeader(), SettledMisc());
  Load();
  w_->league.TeamMisc[kLoadedTeam].LogoFile = "OldHelmet.gif";
  static constexpr std::string_view kOld[] = {"OLDHELMET.GIF"};
  RepairLogo(*w_, kOld);
  EXPECT_EQ(Misc().LogoFile.Get(), "NewEngland2.jpg");
}

// The factors are built only when the rule is on and the player has no replayed games. In the
// other two cases those on file must arrive unchanged.
TEST_F(LoadTeamTest, AlternateRealityFactorsAreReadAndBuiltOnlyForPlayersWithoutReplayedGames) {
  struct Case {
    int Rule;
    int ReplayedGames;
    bool Built;
  };
  for (const Case c : {Case{0, 0, false}, Case{1, 4, false}, Case{1, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.Rule) + "/" + std::to_string(c.ReplayedGames));
    AlternateRealityRecord onFile{};
    // A recognisable number: if it is still there after the read, the record came from the file;
    // if not, it was built anew.
    onFile.AltGames = 250;
    AlternateFile(*w_, RecordFile::Mode::ReadWrite).Write(kLoadedTeam, 3, onFile);
    Side& side = w_->sides[1];
    side.Players[3].PlayerTeam = kLoadedTeam;
    side.StatLines[1][3].SeasonYearCode = 140;
    side.StatLines[1][3].Games = 16;
    side.StatLines[2][3].Games = c.ReplayedGames;
    // Entry 5 has no team number, so the step must skip it and leave its 7.
    side.AlternateRealityFactors[5].AltGames = 7;  // not a player of the team: left alone
    w_->league.LeagueRules.AlternateReality = c.Rule;
    ReadAlternateReality(*w_);
    // One comparison serves both outcomes: a value other than 250 is expected exactly when the
    // case says the factors are built.
    EXPECT_EQ(side.AlternateRealityFactors[3].AltGames != 250, c.Built);
    EXPECT_EQ(side.AlternateRealityFactors[5].AltGames, 7);
  }
}

// LoadLeague has not run, so the names in memory are empty while the file holds them. Writing the
// whole list from memory after the rename would blank Akron and Zanesville; only the team's own
// record may change.
TEST_F(LoadTeamTest, ACityNormalisedBeforeTheLeagueIsOpenedLeavesTheOtherSlotNamesOnFile) {
  Arr<std::string, 1, kTransferSlot> names;
  names[1] = "Akron";
  names[kLoadedTeam] = "N.Y. Giants";
  names[192] = "Zanesville";
  WriteAllCityNames(*w_, names);
  TeamRecord h = SettledHeader();
  h.City = "N.Y. Giants";
  TeamMiscRecord m = SettledMisc();
  // Lets the one-time renaming run, which turns "N.Y. Giants" into "New York (N)" in the header
  // and in CITY.
  m.CityNormalizedMarker = 0;
  WriteTeam(h, m);
  Load();
  EXPECT_EQ(Header().City.Get(), "New York (N)");
  EXPECT_EQ(ReadCityName(*w_, kLoadedTeam), "New York (N)");
  EXPECT_EQ(ReadCityName(*w_, 1), "Akron");
  EXPECT_EQ(ReadCityName(*w_, 192), "Zanesville");
}

struct CaliberCase {
  const char* Folder;
  const char* Kind;
  int SeasonYear;
  // The year LoadLeague would have set; these tests set it by hand because they load only the
  // team.
  int CommonYear;
  int Caliber;
};

// The caliber is 1 for a folder "Fb" plus year and letter within a range, where 1969 with a small
// "a" still counts and 1970 does not, or for a name ending in one of the league names. Even then
// the team must be a pro team, its season must suit the folder and the league must have a common
// year: 0 and -99 both give 0.
const CaliberCase kCaliberCases[] = {
    {"Fb1965A", "P", 1965, 1965, 1}, {"Fb1969a", "P", 1965, 1965, 1},  {"Fb1970A", "P", 1965, 1965, 0},
    {"Fb1985U", "P", 1984, 1984, 1}, {"Fb1986U", "P", 1984, 1984, 0},  {"MyWFL", "P", 1974, 1974, 1},
    {"OldUSFL", "P", 1984, 1984, 1}, {"TheAAFC", "P", 1947, 1947, 1},  {"Fb1965A", "C", 1965, 1965, 0},
    {"Fb1965A", "P", 1985, 1985, 0}, {"Fb1965A", "P", 1965, 0, 0},     {"Fb1965A", "P", 1965, -99, 0},
};

TEST_F(LoadTeamTest, LeagueCaliberIsSetByTheFolderNameAtTheFirstLoadOnly) {
  for (const CaliberCase& c : kCaliberCases) {
    SCOPED_TRACE(c.Folder + std::string(" ") + c.Kind + " " + std::to_string(c.SeasonYear));
    // The folder's name is the input here, so each case needs a folder of its own. WriteTeam then
    // puts a roster file into it.
    test::TempFolder root;
    w_->program.LeagueFolder = root.Sub(c.Folder);
    w_->league.LeagueCommonYear = c.CommonYear;
    TeamRecord h = SettledHeader();
    h.TeamKind = c.Kind;
    h.SeasonYear = c.SeasonYear;
    TeamMiscRecord m = SettledMisc();
    m.LeagueCaliberMarker = 0;
    // Neither 0 nor 1, so a result of 0 also proves that the load wrote the field.
    m.LeagueCaliber = 7;
    WriteTeam(h, m);
    Load();
    EXPECT_EQ(Misc().LeagueCaliber, c.Caliber);
    EXPECT_EQ(Misc().LeagueCaliberMarker, 99);

    m.LeagueCaliberMarker = 99;
    // The same folder gave some cases a 1 a moment ago. With the marker set, the 0 must stay, as
    // it may be the user's own setting.
    m.LeagueCaliber = 0;
    WriteTeam(h, m);
    Load();
    EXPECT_EQ(Misc().LeagueCaliber, 0) << "the marker keeps the caliber from being set again";
  }
}

TEST_F(LoadTeamTest, ResetGameTeamCountersClearsExactlyTheCurrentGameHalves) {
  TeamMiscRecord& m = w_->league.TeamMisc[kLoadedTeam];
  // Filling the record with a byte other than 0 makes each cleared byte visible, whatever field it
  // belongs to.
  std::memset(&m, 0x11, sizeof m);
  w_->scratch.StatLineMode = 1;
  ResetGameTeamCounters(*w_);
  // The step also switches the stat-line mode, here from 1 to 3, which the code after it relies on
  // finding.
  EXPECT_EQ(w_->scratch.StatLineMode, 3);

  // [first, last] byte offsets of the game values.
  const std::vector<std::pair<int, int>> cleared = {
      {69, 70},   {73, 74},   {89, 102},  {115, 126}, {139, 150}, {195, 195}, {197, 197}, {211, 222}, {235, 246},
      {287, 306}, {341, 342}, {345, 346}, {349, 350}, {381, 410}, {441, 470}, {475, 478}, {481, 482}, {485, 486},
      {489, 490}, {493, 494}, {497, 498}, {505, 506}, {509, 510}, {513, 514}, {517, 518}, {521, 522}, {577, 578},
      {581, 582}, {585, 586}, {589, 590}, {593, 594}, {597, 598}, {601, 602}, {605, 606}, {609, 610}, {613, 614},
      {616, 616}, {618, 618}, {620, 620}, {622, 622}, {624, 624}, {626, 626}, {628, 628}, {630, 630}, {639, 646},
      {655, 662}};
  std::set<int> expected;
  for (const auto& [first, last] : cleared) {
    // Both ends belong to the range: {69, 70} is one two-byte value and {195, 195} a single byte.
    // The offsets follow the record's layout, so moving a field means changing this list.
    for (int b = first; b <= last; ++b) expected.insert(b);
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(&m);
  std::set<int> zeroed;
  for (int b = 0; b < static_cast<int>(sizeof m); ++b) {
    // A byte has to be either 0 or still 0x11. Anything else would mean that the reset wrote a
    // value of its own.
    if (bytes[b] == 0) zeroed.insert(b);
    else EXPECT_EQ(bytes[b], 0x11) << "byte " << b;
  }
  // Comparing the sets catches both mistakes: a counter that was missed, and a season value
  // cleared along with the game values.
  EXPECT_EQ(zeroed, expected);
}

// The five team-season rates start from 0 at every load; a professional team's season key
// then finds its row. The other side's rates are never touched.
TEST_F(LoadTeamTest, AProfessionalTeamTakesItsSeasonRatesAtTheLoad) {
  using Rates = std::array<double, 5>;
  // Gathers the five rates in a fixed order, the same as in the Expected column, so that one
  // comparison covers them all.
  const auto ratesOf = [](const Side& s) { return Rates{s.rRush, s.rComp, s.rInt, s.rPassAve, s.rSack}; };
  const struct {
    const char* What;
    const char* Kind;
    const char* City;
    int Season;
    Rates Expected;
  } cases[] = {
      {"a pro team with a row", "P", "Pittsburgh", 1975, {4.2, 46.2, 6.8, 10, 0.11}},
      {"a college team never looks", "C", "Pittsburgh", 1975, {0, 0, 0, 0, 0}},
      {"a draft-league team never looks", "D", "Pittsburgh", 1975, {0, 0, 0, 0, 0}},
      {"a pro team without a row", "P", "Boston", 1999, {0, 0, 0, 0, 0}},
      {"the spelling must match exactly", "P", "New York(N)", 2006, {0, 0, 0, 0, 0}},
      {"the 2006 New York club as its files spell it", "P", "New York (N)", 2006, {4.1, 59.2, 3.1, 10.6, 0.07}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TeamRecord h = SettledHeader();
    h.TeamKind = c.Kind;
    h.City = c.City;
    h.SeasonYear = c.Season;
    WriteTeam(h, SettledMisc());
    // The name in memory has to agree with the header, as it would after the league's opening.
    w_->league.CityNames[kLoadedTeam] = c.City;
    for (int side = 1; side <= 2; ++side) {
      Side& s = w_->sides[side];
      // Side 1 starts from 9, so expected zeros show that the rates were reset and not just left
      // unset. Side 2 has a different value, 7, which must survive.
      s.rRush = s.rComp = s.rInt = s.rPassAve = s.rSack = side == 1 ? 9 : 7;
    }
    Load();
    EXPECT_EQ(ratesOf(w_->sides[1]), c.Expected);
    EXPECT_EQ(ratesOf(w_->sides[2]), (Rates{7, 7, 7, 7, 7}));
  }
}

// 192 is the last slot, so 0, 193 and -1 are all outside. The check has to come before the side is
// emptied: header, players and kicker stay as they were, and no file is created in the league
// folder.
TEST_F(LoadTeamTest, TeamNumbersOutsideTheLeagueLoadNothing) {
  for (int team : {0, 193, -1}) {
    SCOPED_TRACE(team);
    w_->scratch.TeamNumber = team;
    w_->sides[1].SideTeamHeader.City = "Kept";
    w_->sides[1].Players[4].PlayerTeam = 3;
    w_->sides[1].KickoffKicker = 4;
    Load();
    EXPECT_EQ(w_->sides[1].SideTeamHeader.City.Get(), "Kept");
    EXPECT_EQ(w_->sides[1].Players[4].PlayerTeam, 3);
    EXPECT_EQ(w_->sides[1].KickoffKicker, 4);
    EXPECT_TRUE(ListFolder(w_->program.LeagueFolder).empty());
  }
}

TEST_F(LoadTeamTest, TheSideIsEmptiedBeforeTheTeamIsRead) {
  WriteTeam(SettledHeader(), SettledMisc());
  Side& side = w_->sides[1];
  // One of the values that must survive. The team number is another, since emptying the side must
  // not lose track of which team it is for.
  side.SideCoachType = "C";
  // The team on file has no players, so whatever is still in entry 60 after the load can only be a
  // remainder of the previous team.
  side.Players[60].PlayerTeam = 4;
  side.Players[60].FullName = "Other,Player";
  side.StatLines[2][60].Games = 7;
  side.PlayerUsage[60].BioMarker = 123;
  side.PlayerNicknames[60] = "Old Timer";
  side.OffenseSlotByPlayer[3][60] = 6;
  side.Punter = 60;
  side.KickReturners[2] = 60;
  side.StCoveragePlayers[1] = 60;
  side.ExtraPointKicker = 60;
  side.PresetInactive[60] = 1;
  side.InjuredListText = "Player";
  w_->scratch.RawTeamLoad = "Y";  // the steps after the reads would fill the side again
  Load();
  EXPECT_EQ(side.Players[60].PlayerTeam, 0);
  EXPECT_TRUE(side.Players[60].FullName.IsBlank());
  EXPECT_EQ(side.StatLines[2][60].Games, 0);
  EXPECT_EQ(side.PlayerUsage[60].BioMarker, 0);
  EXPECT_EQ(side.PlayerNicknames[60], "");
  EXPECT_EQ(side.OffenseSlotByPlayer[3][60], 0);
  EXPECT_EQ(side.Punter, 0);
  EXPECT_EQ(side.KickReturners[2], 0);
  EXPECT_EQ(side.StCoveragePlayers[1], 0);
  EXPECT_EQ(side.PresetInactive[60], 0);
  EXPECT_EQ(side.InjuredListText, "");
  // This field is an exception to the emptying, unlike the punter and the returners beside it.
  EXPECT_EQ(side.ExtraPointKicker, 60) << "the extra-point kicker is kept";
  EXPECT_EQ(side.SideTeamNumber, kLoadedTeam);
  EXPECT_EQ(side.SideCoachType, "C");
}

// Repairs and defaults of a load stay in memory for a settled team; only the plan is written. The
// city renaming is not triggered here, as its marker is set.
TEST_F(LoadTeamTest, TheLoadWritesNoFileButTheGamePlan) {
  WriteTeam(SettledHeader(), SettledMisc());
  GamePlanRecord plan{};
  plan.TrickRunRescaleMarker = 199;  // no upgrade writes the plan on its own
  WriteGamePlan(*w_, kLoadedTeam, plan);
  const std::string folder = w_->program.LeagueFolder;
  // Takes the whole folder by name and content, so a file that was added or removed shows up as
  // well as a changed one.
  const auto contents = [&] {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const std::string& name : ListFolder(folder)) files[name] = ReadWholeFile(folder + name);
    return files;
  };
  auto before = contents();
  Load();
  auto after = contents();
  // Checked before the lookups below, which would otherwise add an empty entry for a missing plan.
  ASSERT_TRUE(after.count("FbGamePlan"));
  EXPECT_NE(after["FbGamePlan"], before["FbGamePlan"]) << "the plan's defaults are written";
  after.erase("FbGamePlan");
  before.erase("FbGamePlan");
  EXPECT_EQ(after, before);
}

// The raw load still reads the plan but returns before its later defaults. An unchanged file and a
// font marker of 0 show both halves of that.
TEST_F(LoadTeamTest, ARawLoadStopsBeforeTheGamePlanIsWritten) {
  WriteTeam(SettledHeader(), SettledMisc());
  GamePlanRecord plan{};
  plan.TrickRunRescaleMarker = 199;
  WriteGamePlan(*w_, kLoadedTeam, plan);
  const auto before = ReadWholeFile(w_->program.LeagueFolder + "FbGamePlan");
  w_->scratch.RawTeamLoad = "Y";
  Load();
  EXPECT_EQ(ReadWholeFile(w_->program.LeagueFolder + "FbGamePlan"), before);
  EXPECT_EQ(Plan().TeamFontMarker, 0) << "the plan's later defaults are not applied";
}

// No plan is written beforehand, so the load has to cope with a team that has none and give it the
// font and its marker.
TEST_F(LoadTeamTest, PlanDefaultsOfTheLoad) {
  WriteTeam(SettledHeader(), SettledMisc());
  Load();
  EXPECT_EQ(Plan().TeamFontName.Get(), "Arial");
  EXPECT_EQ(Plan().TeamFontMarker, 99);
}

struct UsageClassCase {
  const char* What;
  const char* Kind;
  int SeasonYear;
  int PlayoffLeague;
  // The marker as it stands before the call; it is set in memory, no file is involved.
  int MarkerOnFile;
  int Marker;
  // Whether the caller has to compute the role classes again.
  bool Redo;
};

// Pro teams end at 99 and college teams at 77, so a plan marked for one kind is redone when it is
// used for the other. For a recent season or a playoff league the marker becomes 99 without a
// redo, which also stops a later call from asking for one.
const UsageClassCase kUsageClassCases[] = {
    {"an old pro team's plan is marked 99 and its classes redone", "P", 2005, 0, 0, 99, true},
    {"an old pro team already marked keeps its classes", "P", 2005, 0, 99, 99, false},
    {"a recent pro team is taken as marked", "P", 2015, 0, 0, 99, false},
    {"a playoff league is taken as marked", "P", 2005, 1, 0, 99, false},
    {"a college team is marked 77 and redone, whatever its season", "C", 2015, 0, 99, 77, true},
    {"a college team already marked 77 is left", "C", 2005, 0, 77, 77, false},
};

// The step needs only the side's header, the league rules and the plan, so it is called without a
// load. All three are set in each pass, since the previous call has changed the marker.
TEST_F(LoadTeamTest, TheUsageClassMarkerOfThePlanSaysWhenRoleClassesAreRecomputed) {
  for (const UsageClassCase& c : kUsageClassCases) {
    SCOPED_TRACE(c.What);
    Side& side = w_->sides[1];
    side.SideTeamHeader.TeamKind = c.Kind;
    side.SideTeamHeader.SeasonYear = c.SeasonYear;
    w_->league.LeagueRules.IsPlayoffLeague = c.PlayoffLeague;
    w_->league.GamePlans[kLoadedTeam].PlayoffUsageMarker = c.MarkerOnFile;
    EXPECT_EQ(RedoUsageClassMarker(*w_), c.Redo);
    EXPECT_EQ(Plan().PlayoffUsageMarker, c.Marker);
  }
}

}  // namespace
}  // namespace tf
