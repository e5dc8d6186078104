// The head of a box-score file: written at the end of a game, read back into the game's
// state by the lists of played games.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/completion/FinishedGame.h"
#include "game/engine/completion/GameCompletion.h"
#include "model/BoxRecords.h"
#include "support/Fault.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::FinishedGame;

struct BoxHead {
  FinishedGame g;
  World& w = *g.w;
  BoxHead() {
    w.completion.BoxFileName = "BOX12.BOX";
    Side& v = w.sides[1];
    v.SideCoachType = "C";
    w.sides[2].SideCoachType = "H";
    v.RushAttemptsToday = 31;
    v.TeamRushYards = 142;
    v.PassYardsToday = -4;
    v.PenaltyYardsToday = 300;
    w.game.QuarterPoints[2][4] = 10;
    w.game.TimeoutsLeft[1] = -1;
    w.game.GameInjuryNotes = "Visitor note";
    w.game.DriveCount = 12;
    w.game.DrivePlays = 7;
    w.game.DriveSeconds = 200;
    w.game.SecondHalfKickingSide = 2;
    w.game.SecondHalfChooser = 1;
    w.game.PlayoffGame = "N";
    w.play.Quarter = 4;
    w.play.YardsToGoal = -3;
    w.league.TeamMisc[7].PossessionSeconds[3] = 1805.5;
  }
  template <typename R>
  R Record(long n) const {
    return RecordFile(g.Path("BOX12.BOX"), 100, RecordFile::Mode::Read).Read<R>(n);
  }
};

// The score line names each team by the first three letters of its abbreviation, in capitals
// as the box file's code page writes them.
TEST(BoxHeader, TheScoreLineNamesTheTeamsInCapitals) {
  struct Case {
    const char* visitor;
    const char* home;
    const char* line;
  } cases[] = {
      {"Chi", "Det", "CHI 17 DET 24"},
      {"M\xFCnchen", "\xE9t\xE9", "M\xDCN 17 \xC9T\xC9 24"},  // Mün, été
      {"\xFF\x9Cs", "\xDF\xB5 ", "\x9F\x8CS 17 \xDF\xB5 24"},     // ÿœ, ß µ: no capital of their own
  };
  for (const Case& c : cases) {
    BoxHead b;
    b.w.sides[1].SideTeamHeader.Abbreviation = c.visitor;
    b.w.sides[2].SideTeamHeader.Abbreviation = c.home;
    WriteBoxHeader(b.w);
    EXPECT_EQ(b.Record<BoxGameRecord>(1).BoxScoreText.Get(), c.line) << c.visitor;
  }
}

TEST(BoxHeader, WritesTheFourRecordsAndClampsTheGlobals) {
  BoxHead b;
  WriteBoxHeader(b.w);
  const BoxGameRecord game = b.Record<BoxGameRecord>(1);
  EXPECT_EQ(game.BoxScoreText.Get(), "CHI 17 DET 24");
  const BoxTeamRecord visitor = b.Record<BoxTeamRecord>(2);
  EXPECT_EQ(visitor.BoxRushYards, 142);
  EXPECT_EQ(visitor.BoxPassYards, -4);
  EXPECT_EQ(visitor.BoxPenaltyYards, 255);
  EXPECT_EQ(visitor.BoxTimeoutsLeft, 0);
  EXPECT_EQ(visitor.BoxInjuryNotes.Get(), "Visitor note");
  EXPECT_EQ(b.Record<BoxTeamRecord>(3).BoxPossessionSeconds, 1806);  // half to even
  EXPECT_EQ(b.Record<BoxTeamRecord>(3).BoxQuarterPoints[4], 10);
  const BoxHeaderRecord head = b.Record<BoxHeaderRecord>(4);
  EXPECT_EQ(head.HeadYardsToGoal, 0);
  EXPECT_EQ(head.HeadOne, 1);
  EXPECT_EQ(head.HeadVisitorCoach.Get(), "C");
  // The clamps reach the game's own values.
  EXPECT_EQ(b.w.sides[1].PenaltyYardsToday, 255);
  EXPECT_EQ(b.w.play.YardsToGoal, 0);
  EXPECT_EQ(b.w.game.TimeoutsLeft[1], 0);
}

TEST(BoxHeader, ReadsTheTotalsBackIntoAFreshGame) {
  BoxHead b;
  WriteBoxHeader(b.w);
  FinishedGame fresh;
  World& r = *fresh.w;
  r.program.LeagueFolder = b.g.folder.Path();
  r.completion.BoxFileName = "BOX12.BOX";
  r.sides[1].SideTeamNumber = 0;
  LoadBoxScoreHeader(r);
  EXPECT_EQ(r.sides[1].SideTeamNumber, b.w.sides[1].SideTeamNumber);
  EXPECT_EQ(r.sides[1].RushAttemptsToday, 31);
  EXPECT_EQ(r.sides[1].TeamRushYards, 142);
  EXPECT_EQ(r.sides[1].PassYardsToday, -4);
  EXPECT_EQ(r.game.Score[2], 24);
  EXPECT_EQ(r.game.QuarterPoints[2][4], 10);
  EXPECT_EQ(r.game.DriveCount, 12);
  EXPECT_EQ(r.game.DrivePlays, 7);
  EXPECT_EQ(r.game.DriveSeconds, 200);
  EXPECT_EQ(r.play.Quarter, 4);
  EXPECT_EQ(r.sides[2].SideCoachType, "H");
  EXPECT_EQ(r.league.TeamMisc[7].PossessionSeconds[3], 1806);
  EXPECT_EQ(r.game.GameInjuryNotes, "Visitor note" + std::string(68, ' '));
}

TEST(BoxHeader, DamagedSituationValuesAreLeftOut) {
  BoxHead b;
  WriteBoxHeader(b.w);
  BoxHeaderRecord head = b.Record<BoxHeaderRecord>(4);
  head.HeadDrivePlays = 26;
  head.HeadDriveSeconds = 901;
  head.HeadDriveYards = 100;
  head.HeadSecondHalfChooser = 0;
  RecordFile(b.g.Path("BOX12.BOX"), 100, RecordFile::Mode::ReadWrite).Write(4, head);
  b.w.game.DriveSeconds = 333;
  b.w.game.DriveYards = 40;
  LoadBoxScoreHeader(b.w);
  EXPECT_EQ(b.w.game.DrivePlays, 0);
  EXPECT_EQ(b.w.game.DriveSeconds, 333);  // kept
  EXPECT_EQ(b.w.game.DriveYards, 0);
  EXPECT_EQ(b.w.game.SecondHalfChooser, 2);  // the second-half kicker
}

// A resumed game takes its situation and the defence's call back from the box (15 and 8
// characters: the longer phases and calls are kept cut); a field holding a NUL inside, which
// this program never writes, reads as none instead of stopping the resume.
TEST(BoxHeader, ResumedSituationAndCallReadBackOrAsNone) {
  struct Case {
    std::string_view field;
    std::string_view situation;
    std::string_view callField;
    std::string_view call;
  } cases[] = {
      {"PUNTRETURN-2", "PUNTRETURN-2", "PREVENT", "PREVENT"},
      {"EXTRAPOINTDEFEN", "EXTRAPOINTDEFEN", "TIME-DEF", "TIME-DEF"},
      {std::string_view("KICK\0OFF", 8), "", std::string_view("GOAL\0INE", 8), ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    BoxHead b;
    WriteBoxHeader(b.w);
    BoxGameRecord game = b.Record<BoxGameRecord>(1);
    game.BoxSituation = c.field;
    game.BoxDefenseCall = c.callField;
    RecordFile(b.g.Path("BOX12.BOX"), 100, RecordFile::Mode::ReadWrite).Write(1, game);
    b.w.game.ResumedGame = "Y";
    b.w.game.GameSituation = "OFFENSE";
    b.w.game.DefensiveCall = "BASIC";
    LoadBoxScoreHeader(b.w);
    EXPECT_EQ(b.w.game.GameSituation, c.situation) << c.field;
    EXPECT_EQ(b.w.game.DefensiveCall, c.call) << c.callField;
  }
}

// The last play's call comes back from its 8-character field the same way: the longer calls
// kept cut, a field with a NUL inside read as no call.
TEST(BoxHeader, ResumedOffenceCallReadsBackOrAsNone) {
  struct Case {
    std::string_view field;
    std::string_view call;
  } cases[] = {
      {"FAKEPASS", "FAKEPASS"},
      {"PUNTSIDE", "PUNTSIDE"},
      {std::string_view("DI\0VE", 5), ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    BoxHead b;
    WriteBoxHeader(b.w);
    BoxGameRecord game = b.Record<BoxGameRecord>(1);
    game.BoxOffenseCall = c.field;
    RecordFile(b.g.Path("BOX12.BOX"), 100, RecordFile::Mode::ReadWrite).Write(1, game);
    b.w.game.ResumedGame = "Y";
    b.w.play.OffensivePlayCall = "SWEEP";
    LoadBoxScoreHeader(b.w);
    EXPECT_EQ(b.w.play.OffensivePlayCall, c.call) << c.field;
  }
}

// A team byte past the league's teams is read without touching any team's records; the
// resume refuses such a file by its team numbers.
TEST(BoxHeader, TeamNumberPastTheLeaguesTeams) {
  BoxHead b;
  WriteBoxHeader(b.w);
  BoxTeamRecord home = b.Record<BoxTeamRecord>(3);
  home.BoxTeamNumber = 200;
  RecordFile(b.g.Path("BOX12.BOX"), 100, RecordFile::Mode::ReadWrite).Write(3, home);
  LoadBoxScoreHeader(b.w);
  EXPECT_EQ(b.w.sides[2].SideTeamNumber, 200);
  EXPECT_EQ(b.w.league.TeamMisc[7].PossessionSeconds[3], 1805.5);
}

TEST(BoxHeader, BoxFileNameMustBeBare) {
  for (const char* name : {"../BOX1.BOX", "sub/BOX1.BOX", ""}) {
    BoxHead b;
    b.w.completion.BoxFileName = name;
    EXPECT_THROW(WriteBoxHeader(b.w), IoError) << name;
    EXPECT_THROW(LoadBoxScoreHeader(b.w), IoError) << name;
  }
}

}  // namespace
}  // namespace tf
