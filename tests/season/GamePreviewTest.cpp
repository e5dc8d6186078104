// The game preview on a game of the fixture league readied for its first snap: the blocking
// and defender ratings by their rules, the labels, the weather line, the grids' cells from the
// season line the game kind picks, the pictures' size limits, the player clicks, and the
// working values the game goes on with left as they were.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>
#include <string>

#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "season/GamePreview.h"
#include "support/Numbers.h"

namespace tf {
namespace {

TEST(PreviewRatings, LinemanBlockingCell) {
  struct Case {
    int Run, Pass;
    bool Fits, Centre;
    const char* Cell;
  };
  const Case cases[] = {
      {8, 8, false, true, "5*"},    // 8 x 0.9 = 7.2, Int(0.75 x 7.2 + 0.5) = 5 each, 10 halved
      {8, 8, false, false, "6*"},   // Int(0.75 x 8 + 0.5) = 6 each
      {8, 8, true, true, "8"},      // a centre in position keeps his ratings
      {10, 11, true, false, "10+"}, // a sum of 21
      {10, 10, true, false, "10"},  // 20 is still a number
      {7, 8, true, false, "7.5"},   // an odd sum shows the half
      {0, 1, true, false, "0.5"},
      {0, 0, true, false, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Run << "/" << c.Pass << " fits " << c.Fits << " centre " << c.Centre);
    EXPECT_EQ(PreviewBlockingCell(c.Run, c.Pass, c.Fits, c.Centre), c.Cell);
  }
}

TEST(PreviewRatings, DefenderCell) {
  struct Case {
    const char* Name;
    PreviewDefender D;
    const char* Cell;
  };
  auto d = [](int run, int cover, int rush, const char* pos, const char* label, int slot, bool fits) {
    PreviewDefender x;
    x.RunDefense = run;
    x.PassDefense = cover;
    x.PassRush = rush;
    x.Position = pos;
    x.SlotLabel = label;
    x.Slot = slot;
    x.Linemen = 4;
    x.Linebackers = 3;
    x.Fits = fits;
    return x;
  };
  const Case cases[] = {
      // Int(3 + 0.85 x 5 + 0.5) = 7; the rush (0.45 x 4 = 1.8) stays under the coverage.
      {"in position", d(5, 3, 4, "DE", "DE", 1, true), "7"},
      // The rush counts when 0.45 x K is above C: Int(4.5 + 1.7 + 0.5) = 6.
      {"pass rusher", d(2, 1, 10, "DE", "DE", 2, true), "6"},
      {"above ten", d(8, 6, 2, "CB", "CB", 9, true), "10+"},
      // Int(0 + 8.5 + 0.5) = 9, raised to the run defense 10.
      {"raised to run defense", d(10, 0, 0, "DT", "DT", 2, true), "10"},
      // A lineman in the secondary: D 8 -> 6 -> 4.5 -> 2 (capped), K 8 -> 6 -> 2, C 4 -> 3.
      {"lineman in the secondary", d(8, 4, 8, "DL", "CB", 9, false), "5*"},
      // A lineman at linebacker: D 8 -> 6 -> 4.5, K 8 -> 6; C 4 -> 3: Int(3 + 0.85 x 5 + 0.5) = 7.
      {"lineman at linebacker", d(8, 4, 8, "DT", "LB", 6, false), "7*"},
      // A back in a DE slot: C 8 -> 6 -> 0 (the slot), D 8 -> 6; Int(0.9 + 5.1 + 0.5) = 6.
      {"back at end", d(8, 8, 2, "CB", "DE", 1, false), "6*"},
      // A back among the linebackers: C 8 -> 6 -> 4.5 -> 5, D 4 -> 3: Int(5 + 2.55 + 0.5) = 8.
      {"back at linebacker", d(4, 8, 0, "S", "LB", 5, false), "8*"},
      // A back in his own area out of position loses only the first quarter: C 8 -> 6, D 4 -> 3,
      // Int(6 + 2.55 + 0.5) = 9.
      {"back deep", d(4, 8, 0, "S", "CB", 9, false), "9*"},
      // A linebacker in the secondary: D 8 -> 6 -> 3 (capped), K 8 -> 6 -> 3, C 8 -> 6 -> 4.5 -> 5.
      {"linebacker deep", d(8, 8, 8, "OLB", "S", 10, false), "8*"},
      // A linebacker on the line in a DT slot: C 4 -> 0, D 8 -> 6 -> 4.5 -> 5; 0.45 x 6 = 2.7.
      {"linebacker on the line", d(8, 4, 6, "LB", "DT", 2, false), "7*"},
      // Any other position loses only the first quarter: D 8 -> 6, C 4 -> 3.
      {"other position", d(8, 4, 0, "K", "LB", 6, false), "8*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(PreviewDefenderCell(c.D), c.Cell);
  }
}

// A game of teams 1 and 2 readied for its first snap, as the controller shows the preview.
class Preview : public ::testing::Test {
 protected:
  Preview() : game_(league_, {.Visitor = 1, .Home = 2, .Seed = 3, .GameKind = "E"}) { game_.Prepare(3); }
  World& W() { return game_.World(); }
  Side& S(int side) { return W().sides[side]; }
  int OffenseFormation(int side) { return W().league.GamePlans[S(side).SideTeamNumber].BaseOffenseFormation.Get(); }
  int DefenseFormation(int side) { return W().league.GamePlans[S(side).SideTeamNumber].BaseDefenseFormation.Get(); }
  GamePreviewForm Open() {
    GamePreviewForm form(W());
    form.Form_Load();
    form.Form_Activate();
    return form;
  }
  void WriteFile(const std::string& path, std::size_t bytes) {
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
  }

  test::LeagueFixture league_;
  test::HeadlessGame game_;
};

TEST_F(Preview, CaptionStadiumCoachesAndRecords) {
  World& w = W();
  S(1).SideTeamHeader.City = "Aldwick";
  S(2).SideTeamHeader.City = "Brenmoor";
  S(1).SideTeamHeader.CoachName = "  Ona Vell ";
  w.game.GameParkNumber = 2;
  w.program.Parks[2].ParkName = "Harrow Field";
  struct Case {
    int Won, Lost, Tied;
    const char* Label;
  };
  const Case cases[] = {
      {0, 0, 0, "Aldwick "},           // no games: only the city and one blank
      {10, 5, 0, "Aldwick  10-5"},     // two blanks before the record
      {10, 5, 1, "Aldwick  10-5-1"},   // ties only when there are some
      {0, 0, 1, "Aldwick  0-0-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    S(1).SideTeamHeader.Wins = c.Won;
    S(1).SideTeamHeader.Losses = c.Lost;
    S(1).SideTeamHeader.Ties = c.Tied;
    const GamePreviewForm form = Open();
    EXPECT_EQ(form.TeamLabel[1].Caption, c.Label);
    EXPECT_EQ(form.Caption, "Aldwick @ Brenmoor Preview");
    EXPECT_EQ(form.StadiumLabel.Caption, "  Harrow Field  ");
    EXPECT_EQ(form.CoachLabel[1].Caption, "Ona Vell");
    const TeamMiscRecord& misc = w.league.TeamMisc[S(1).SideTeamNumber];
    EXPECT_EQ(form.TeamLabel[1].ForeColor, misc.HomeForeColor.Get());
    EXPECT_EQ(form.TeamLabel[1].BackColor, misc.HomeBackColor.Get());
    EXPECT_EQ(form.OffenseGrid[1].BackColorFixed, misc.HomeBackColor.Get());
    EXPECT_EQ(form.OffenseGrid[1].ForeColorFixed, misc.HomeForeColor.Get());
    EXPECT_EQ(form.DefenseGrid[1].BackColorBkg, misc.HomeBackColor.Get());
  }
}

TEST_F(Preview, WeatherLine) {
  struct Case {
    const char* Sky;
    const char* Wind;
    const char* Line;
    const char* SkyAfter;
    const char* WindAfter;
  };
  const Case cases[] = {
      {"NONE", "10-20", " 72\xB0 Clear Wind: 10-20 mph ", "NONE", "10-20"},
      {"none", "Calm", " 72\xB0 Clear   No Wind ", "none", "Calm"},
      {"Rain", "None", " 72\xB0 Rain   No Wind ", "Rain", "None"},
      {"Snow", "", " 72\xB0 Snow   No Wind ", "Snow", ""},
      // A dome clears both for the rest of the game.
      {"Dome", " Dome ", " 72\xB0    No Wind ", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Line);
    W().play.GameTemperature = 72;
    W().game.GamePrecipitation = c.Sky;
    W().game.GameWindText = c.Wind;
    const GamePreviewForm form = Open();
    EXPECT_EQ(form.WeatherLabel.Caption, c.Line);
    EXPECT_EQ(W().game.GamePrecipitation, c.SkyAfter);
    EXPECT_EQ(W().game.GameWindText, c.WindAfter);
  }
}

TEST_F(Preview, WeatherPictureHiddenOnlyInAClosedStadiumDuringTheGame) {
  struct Case {
    const char* InProgress;
    int Surface;
    bool Visible;
  };
  const Case cases[] = {{"Y", 1, false}, {"Y", 2, true}, {"N", 1, true}};
  for (const Case& c : cases) {
    W().game.GameInProgress = c.InProgress;
    W().game.GamePark.ParkSurface = c.Surface;
    W().game.WeatherIconIndex = 8;
    const GamePreviewForm form = Open();
    EXPECT_EQ(form.WeatherImage.Visible, c.Visible) << c.InProgress << c.Surface;
    EXPECT_EQ(form.WeatherImage.Caption, "Snow");
  }
}

// The grids read the real-life line in exhibitions and for teams without games, the replayed
// season's line in a league game of a team that has played.
TEST_F(Preview, GridsShowTheLineTheGameKindPicks) {
  World& w = W();
  const int of = OffenseFormation(1);
  const int df = DefenseFormation(1);
  FormationTables& f = w.program.Formations;
  f.OffenseSlotPositions[of][1] = "RB";
  f.OffenseSlotPositions[of][2] = "WR";
  Side& s = S(1);
  const int back = s.OffenseLineups[of][1];
  const int end = s.OffenseLineups[of][2];
  const int defender = s.DefenseLineups[df][5];
  ASSERT_GT(back, 0);
  ASSERT_GT(end, 0);
  ASSERT_GT(defender, 0);
  for (int line = 1; line <= 2; ++line) {
    StatLine& b = s.StatLines[line][back];
    b = {};
    b.RushAttempts = line == 1 ? 200 : 20;
    b.RushYards = line == 1 ? 901 : 75;
    b.RushTouchdowns = line == 1 ? 7 : 0;
    b.Receptions = 30;
    StatLine& e = s.StatLines[line][end];
    e = {};
    e.Receptions = line == 1 ? 64 : 0;
    e.ReceivingYards = line == 1 ? 1000 : 0;
    e.RushAttempts = 5;
    StatLine& d = s.StatLines[line][defender];
    d = {};
    d.Interceptions = line == 1 ? 3 : 0;
    d.Sacks = line == 1 ? 2 : 4;
  }
  struct Case {
    const char* Kind;
    int Won;
    const char* Back;
    const char* End;
    const char* Note;
  };
  const Case cases[] = {
      {"E", 3, "200-901  4.5  7 Td", "64-1000  15.6", " Int-3   Sk-2"},
      {"L", 0, "200-901  4.5  7 Td", "64-1000  15.6", " Int-3   Sk-2"},
      {"L", 3, "20-75  3.8", "", " Sk-4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Kind) + std::to_string(c.Won));
    w.game.GameKind = c.Kind;
    s.SideTeamHeader.Wins = c.Won;
    s.SideTeamHeader.Losses = 0;
    s.SideTeamHeader.Ties = 0;
    const GamePreviewForm form = Open();
    const GridControl& off = form.OffenseGrid[1];
    EXPECT_EQ(off.TextMatrix(0, 1), "Offense");
    EXPECT_EQ(off.TextMatrix(1, 0), "RB");
    EXPECT_EQ(off.TextMatrix(1, 1), s.PlayerDisplayName[back]);
    EXPECT_EQ(off.TextMatrix(1, 2), c.Back);
    EXPECT_EQ(off.TextMatrix(2, 2), c.End);
    const GridControl& def = form.DefenseGrid[1];
    EXPECT_EQ(def.TextMatrix(0, 1), "Defense");
    EXPECT_EQ(def.TextMatrix(5, 1), s.PlayerDisplayName[defender]);
    EXPECT_EQ(def.TextMatrix(5, 3), c.Note);
  }
}

TEST_F(Preview, GridShapeAndTheQuarterback) {
  World& w = W();
  Side& s = S(2);
  const int of = OffenseFormation(2);
  const int qb = s.OffenseLineups[of][6];
  ASSERT_GT(qb, 0);
  s.PlayerFirstName[qb] = "Tamsin";
  s.PlayerLastName[qb] = "Oakes";
  StatLine& line = s.StatLines[1][qb];
  line.PassAttempts = 100;
  line.Completions = 60;
  line.PassingYards = 800;
  line.PassingTouchdowns = 6;
  line.InterceptionsThrown = 3;
  const GamePreviewForm form = Open();
  EXPECT_EQ(form.QBLabel[2].Caption, "Tamsin Oakes");
  const GridControl& off = form.OffenseGrid[2];
  const GridControl& def = form.DefenseGrid[2];
  ASSERT_EQ(off.Rows(), 12);
  ASSERT_EQ(off.Cols(), 4);
  const double offShares[] = {0.11, 0.36, 0.51, 0.01};
  const double defShares[] = {0.15, 0.33, 0.12, 0.40};
  for (int c = 0; c < 4; ++c) {
    EXPECT_DOUBLE_EQ(off.ColWidths[static_cast<std::size_t>(c)], offShares[c] * off.Width);
    EXPECT_DOUBLE_EQ(def.ColWidths[static_cast<std::size_t>(c)], defShares[c] * def.Width);
  }
  // The quarterback's cell is his passer rating with one decimal: (1.5 + 1.25 + 1.2 + 1.625)
  // / 6 x 100 = 92.9 for 60 of 100 for 800 yards, 6 touchdowns and 3 interceptions.
  EXPECT_EQ(off.TextMatrix(6, 2), "92.9");
  // The home quarterback's picture keeps the photo's shape and stands at the right edge.
  EXPECT_DOUBLE_EQ(form.QbImage[1].Width, form.QbImage[1].Height / w.league.PhotoHeightFactor);
  EXPECT_DOUBLE_EQ(form.QbImage[2].Width, form.QbImage[1].Width);
  EXPECT_DOUBLE_EQ(form.QbImage[2].Left + form.QbImage[2].Width, form.TeamLabel[2].Left + form.TeamLabel[2].Width);
  EXPECT_EQ(w.game.PreGameShown, 1);
}

TEST_F(Preview, OffensiveLineCellsAskTheSlotFit) {
  World& w = W();
  Side& s = S(1);
  const int of = OffenseFormation(1);
  const int centreSlot = 9;
  w.program.Formations.OffenseSlotPositions[of][centreSlot] = "C";
  const int centre = s.OffenseLineups[of][centreSlot];
  ASSERT_GT(centre, 0);
  s.PlayerExtras[centre].RunBlock = 8;
  s.PlayerExtras[centre].PassBlock = 8;
  struct Case {
    const char* Position;
    const char* Cell;
  };
  const Case cases[] = {{"C", "8"}, {"WR", "5*"}};
  for (const Case& c : cases) {
    s.Players[centre].OffPosition = c.Position;
    const GamePreviewForm form = Open();
    EXPECT_EQ(form.OffenseGrid[1].TextMatrix(centreSlot, 2), c.Cell) << c.Position;
  }
}

TEST_F(Preview, LogoAndPhotoNeedTheirLengths) {
  World& w = W();
  const std::string folder = league_.Root() + "/pictures/";
  std::filesystem::create_directories(folder);
  w.program.TeamLogoFolder = folder;
  w.program.PlayerPhotoFolder = folder;
  Side& s = S(1);
  const int qb = s.OffenseLineups[OffenseFormation(1)][6];
  ASSERT_GT(qb, 0);
  w.league.TeamMisc[s.SideTeamNumber].LogoFile = "logo.jpg";
  s.PlayerExtras[qb].PhotoFile = "qb.Jpeg";
  struct Case {
    std::size_t Logo, Photo;
    bool LogoShown, PhotoShown;
  };
  const Case cases[] = {{49, 50, false, false}, {50, 51, true, true}};
  for (const Case& c : cases) {
    WriteFile(folder + "logo.jpg", c.Logo);
    WriteFile(folder + "qb.Jpeg", c.Photo);
    w.program.CurrentFolder = w.program.LeagueFolder;
    const GamePreviewForm form = Open();
    // Looking for the pictures takes the current folder back to the program's.
    EXPECT_EQ(w.program.CurrentFolder, w.program.ProgramFolder) << c.Logo;
    EXPECT_EQ(form.OpenTeamImage[1].Visible, c.LogoShown) << c.Logo;
    EXPECT_EQ(form.OpenTeamImage[1].Picture, c.LogoShown ? folder + "logo.jpg" : "");
    EXPECT_DOUBLE_EQ(form.OpenTeamImage[1].Width, form.OpenTeamImage[1].Height);
    EXPECT_TRUE(form.QbImage[1].Visible);
    EXPECT_EQ(form.QbImage[1].Picture, c.PhotoShown ? folder + "qb.Jpeg" : "") << c.Photo;
  }
  // Without a photo to look for, the logo's probe alone takes the folder back.
  s.PlayerExtras[qb].PhotoFile = "";
  S(2).PlayerExtras[S(2).OffenseLineups[OffenseFormation(2)][6]].PhotoFile = "";
  w.program.CurrentFolder = w.program.LeagueFolder;
  (void)Open();
  EXPECT_EQ(w.program.CurrentFolder, w.program.ProgramFolder);
  // A missing picture is never created by the probe; a name with a folder in it is refused.
  w.league.TeamMisc[s.SideTeamNumber].LogoFile = "missing.jpg";
  (void)Open();
  EXPECT_FALSE(std::filesystem::exists(folder + "missing.jpg"));
  w.league.TeamMisc[s.SideTeamNumber].LogoFile = "../pictures/logo.jpg";
  EXPECT_FALSE(Open().OpenTeamImage[1].Visible);
}

TEST_F(Preview, PlayerClicksOpenTheCardOfTheSlotsPlayer) {
  World& w = W();
  int opened = 0;
  int openedPlayer = 0;
  int openedSide = 0;
  w.services.Windows.Register(FormId::PLAYERFORM, [&](World& world) {
    ++opened;
    openedPlayer = world.scratch.PlayerIndex;
    openedSide = world.scratch.LoopSide;
  });
  GamePreviewForm form = Open();
  form.OffenseGrid_Click(2, 0);
  form.DefenseGrid_Click(1, 0);
  EXPECT_EQ(opened, 0);
  form.OffenseGrid_Click(2, 6);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(openedPlayer, S(2).OffenseLineups[OffenseFormation(2)][6]);
  EXPECT_EQ(openedSide, 2);
  EXPECT_EQ(w.windows.SelectedPlayer, openedPlayer);
  EXPECT_EQ(w.scratch.TeamNumber, S(2).SideTeamNumber);
  form.DefenseGrid_Click(1, 11);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(openedPlayer, S(1).DefenseLineups[DefenseFormation(1)][11]);
  EXPECT_EQ(openedSide, 1);
  form.HideOpeningScreen_Click();
  EXPECT_FALSE(form.Visible);
}

// The preview's slot checks and passer ratings leave the game's working values as they were.
TEST_F(Preview, FillingLeavesTheGamesWorkingValues) {
  World& w = W();
  w.scratch.LoopSide = 2;
  w.scratch.PlayerIndex = 17;
  w.scratch.TeamNumber = 4;
  w.scratch.SlotFits = "Y";
  w.scratch.CalcValue = 1.25;
  w.play.OffenseFormationIndex = 7;
  (void)Open();
  EXPECT_EQ(w.scratch.LoopSide, 2);
  EXPECT_EQ(w.scratch.PlayerIndex, 17);
  EXPECT_EQ(w.scratch.TeamNumber, 4);
  EXPECT_EQ(w.scratch.SlotFits, "Y");
  EXPECT_DOUBLE_EQ(w.scratch.CalcValue, 1.25);
  EXPECT_EQ(w.play.OffenseFormationIndex, 7);
}

TEST_F(Preview, PregameMusicPlaysOnTheCrowdPlayer) {
  World& w = W();
  struct Recorder final : SoundOut {
    void Play(SoundPlayer player, const std::string& path) override {
      Played.push_back(path);
      Player = player;
    }
    void SetVolume(SoundPlayer, int volume) override { Volume = volume; }
    void Stop(SoundPlayer) override {}
    std::string StatusText(SoundPlayer) override { return {}; }
    std::vector<std::string> Played;
    SoundPlayer Player = SoundPlayer::Action;
    int Volume = -1;
  } sound;
  w.services.Sound = &sound;
  w.program.SoundsFolder = "/sounds/";
  struct Case {
    int On;
    const char* File;
    const char* Played;
  };
  const Case cases[] = {{1, " Cheer.mp3 ", "/sounds/Cheer.mp3"}, {1, "march.WAV", "/sounds/march.WAV"},
                        {1, "anthem.mid", ""}, {0, "Cheer.mp3", ""}};
  for (const Case& c : cases) {
    sound.Played.clear();
    w.program.BBsetup.PregameMusic = c.On;
    w.program.BBsetup.PregameMusicFile = c.File;
    (void)Open();
    if (*c.Played == '\0') {
      EXPECT_TRUE(sound.Played.empty()) << c.File;
    } else {
      ASSERT_EQ(sound.Played.size(), 1u) << c.File;
      EXPECT_EQ(sound.Played[0], c.Played);
      EXPECT_EQ(sound.Player, SoundPlayer::Crowd);
      EXPECT_EQ(sound.Volume, 100);
    }
  }
}

}  // namespace
}  // namespace tf
