// The team and star labels, the captions over the play, the stars' pictures and the home
// team's banner of a shown play.

#include <gtest/gtest.h>

#include <fstream>

#include "NarrationTestKit.h"
#include "fixtures/TempFolder.h"
#include "game/narration/PlayPanels.h"

namespace tf {
namespace {

// Play 4 shown: Metro ("Comets", side 1) had the ball against Harbor ("Sharks", side 2).
std::unique_ptr<World> PanelWorld() {
  auto w = test::MakeNarrationWorld();
  w->sides[1].SideTeamHeader.Nickname = "Comets";
  w->sides[2].SideTeamHeader.Nickname = "Sharks";
  // The per-play arrays are indexed by play number, so every test that fills slot [4] relies on
  // these two fields staying at 4. Change one and the slots the tests write no longer belong to
  // the shown play.
  w->game.PlayCount = 4;
  w->narration.ShownPlayNumber = 4;
  w->game.PbpLineSide[4] = 1;
  w->play.PlayStartOffense = 1;
  // The colour side is kept opposite to PlayStartOffense: 2 here because side 1 started with the
  // ball. NarrationLineColours changes both together for the same reason.
  w->narration.PbpColorSide = 2;
  // Side numbers and team numbers are equal here, so side 1 takes its colours from TeamMisc[1] and
  // side 2 from TeamMisc[2].
  w->sides[1].SideTeamNumber = 1;
  w->sides[2].SideTeamNumber = 2;
  TeamMiscRecord& metro = w->league.TeamMisc[1];
  // All eight colours differ, so a failed comparison shows which field was read. Metro's sit in
  // the high byte and Harbor's in the low one, and the digit names the field: 1 home fore, 2 home
  // back, 3 road fore, 4 road back. For example, 0x440000 is Metro's RoadBackColor.
  metro.HomeForeColor = 0x110000;
  metro.HomeBackColor = 0x220000;
  metro.RoadForeColor = 0x330000;
  metro.RoadBackColor = 0x440000;
  TeamMiscRecord& harbor = w->league.TeamMisc[2];
  harbor.HomeForeColor = 0x11;
  harbor.HomeBackColor = 0x22;
  harbor.RoadForeColor = 0x33;
  harbor.RoadBackColor = 0x44;
  return w;
}

// Metro's and Harbor's alternate pairs, as the team labels and as the captions read them.
const LabelColors kMetroLabel{0x440000, 0x330000};
// A pair holds the text colour first and the background second. A team label therefore swaps the
// road pair, with RoadBackColor as text on RoadForeColor, while a caption keeps the road pair in
// its own order.
const LabelColors kHarborLabel{0x44, 0x33};
const LabelColors kMetroCaption{0x330000, 0x440000};
const LabelColors kHarborCaption{0x33, 0x44};

TEST(PlayPanels, HeadersByKind) {
  struct Case {
    const char* What;
    int Kind;
    int Formation;
    const char* Offense;
    const char* Defense;
  };
  // Kinds 1 and 2 take both captions from the formation names, 3 and 4 from the call texts of the
  // shown play, and 6 has a fixed offence caption and an empty defence one. The team names and all
  // four colour pairs stay the same whatever the kind.
  const std::vector<Case> cases = {
      {"a run shows both formations", 1, 5, "I-Form", "4-3 Normal"},
      {"a flex formation shows the game plan's", 2, 1, "Shotgun", "4-3 Normal"},
      {"a punt shows the calls", 3, 5, "Punt Safe", "Return Left"},
      {"a field goal shows the calls", 4, 5, "Punt Safe", "Return Left"},
      {"an extra point", 6, 5, "Extra Point", ""},
  };
  for (const Case& c : cases) {
    auto w = PanelWorld();
    FormationTables& f = w->program.Formations;
    f.OffenseFormationNames[5] = "I-Form";
    f.OffenseFormationNames[9] = "Shotgun";
    f.DefenseFormationNames[3] = "4-3 Normal";
    // Offensive formation 1 is given no name above. It is resolved through the offence's game plan
    // instead: entry 1 of OffFormationBase holds 9, and name 9 is "Shotgun". Formation 5 is looked
    // up directly and gives "I-Form".
    w->league.GamePlans[1].OffFormationBase[1] = 9;
    w->play.OffensiveFormation = c.Formation;
    w->play.DefensiveFormation = 3;
    w->game.PlayCategories[4] = c.Kind;
    // The call texts are filled in for every kind, so the run and pass cases also prove that these
    // texts do not replace the formation names.
    w->game.PlayOffenseCallText[4] = "Punt Safe";
    w->game.PlayDefenseCallText[4] = "Return Left";
    const PlayHeaderTexts h = PlayHeaders(*w);
    EXPECT_EQ(h.OffenseCaption, c.Offense) << c.What;
    EXPECT_EQ(h.DefenseCaption, c.Defense) << c.What;
    EXPECT_EQ(h.OffenseTeam, "Comets") << c.What;
    EXPECT_EQ(h.DefenseTeam, "Sharks") << c.What;
    EXPECT_EQ(h.OffenseTeamColors, kMetroLabel) << c.What;
    EXPECT_EQ(h.DefenseTeamColors, kHarborLabel) << c.What;
    EXPECT_EQ(h.OffenseCaptionColors, kMetroCaption) << c.What;
    EXPECT_EQ(h.DefenseCaptionColors, kHarborCaption) << c.What;
  }
}

// A replayed play of Harbor's: its captions take the colours of the side that had the ball,
// an extra point's those of the team labels' sides.
TEST(PlayPanels, CaptionColoursFollowTheSideWithTheBall) {
  for (const int kind : {1, 6}) {
    auto w = PanelWorld();
    // Only the side recorded for play 4 changes; PlayStartOffense stays 1. A run (kind 1) then
    // swaps the two caption pairs, while an extra point (kind 6) ignores the recorded side and
    // keeps Metro's pair on the offence.
    w->game.PbpLineSide[4] = 2;
    w->game.PlayCategories[4] = kind;
    const PlayHeaderTexts h = PlayHeaders(*w);
    EXPECT_EQ(h.OffenseCaptionColors, kind == 6 ? kMetroCaption : kHarborCaption) << kind;
    EXPECT_EQ(h.DefenseCaptionColors, kind == 6 ? kHarborCaption : kMetroCaption) << kind;
  }
}

TEST(PlayPanels, DefenceSummaryColours) {
  struct Case {
    const char* What;
    int TeamColours;
    const char* Reviewing;
    int Offence;
    LabelColors Colors;
  };
  // White on black is the fallback, both with team colours off and during a replay. Otherwise the
  // colours are those of the side on offence, and the order depends on the side: Metro's road pair
  // comes swapped, as on its team label, and Harbor's comes unswapped, as in its caption.
  const std::vector<Case> cases = {
      {"without team colours", 0, "N", 1, {0xFFFFFF, 0}},
      {"a replay", 1, "Y", 1, {0xFFFFFF, 0}},
      {"the visitors on offence", 1, "N", 1, {0x440000, 0x330000}},
      {"the home side on offence", 1, "N", 2, {0x33, 0x44}},
  };
  for (const Case& c : cases) {
    auto w = PanelWorld();
    w->program.BBsetup.TeamColorPbp = c.TeamColours;
    w->narration.ReviewingPastPlay = c.Reviewing;
    // The summary follows OffenseSide. In the last case it is 2 while PlayStartOffense is still 1
    // from PanelWorld, and Harbor's colours are expected.
    w->play.OffenseSide = c.Offence;
    EXPECT_EQ(DefenseSummaryColors(*w), c.Colors) << c.What;
  }
}

// A line's colours in the play-by-play box: with team colours by its team code (Metro, side 1,
// in its alternate pair; Harbor, side 2, in its own), else the box's colours of the preferences.
TEST(PlayPanels, NarrationLineColours) {
  struct Case {
    const char* What;
    int TeamColours;
    int Code;
    int PlayStartOffense;
    LabelColors Colors;
  };
  // Codes 0 and 1 are relative to the side that had the ball, so their colours change with
  // PlayStartOffense. Codes 101 and 102 name a side outright: 101 gives Metro's pair even when
  // side 2 started with the ball. The first case carries code 101 as well, to show that a code
  // counts for nothing while team colours are off.
  const std::vector<Case> cases = {
      {"without team colours", 0, 101, 1, {0x123456, 0x654321}},
      {"the side that had the ball (the visitors)", 1, 0, 1, {0x330000, 0x440000}},
      {"the side that had the ball (the home side)", 1, 0, 2, {0x11, 0x22}},
      {"the other side", 1, 1, 1, {0x11, 0x22}},
      {"neutral", 1, 99, 1, {0xFFFFFF, 0}},
      {"side 1", 1, 101, 2, {0x330000, 0x440000}},
      {"side 2", 1, 102, 1, {0x11, 0x22}},
  };
  for (const Case& c : cases) {
    auto w = PanelWorld();
    w->program.BBsetup.TeamColorPbp = c.TeamColours;
    w->program.BBsetup.PbpForeColor = 0x123456;
    w->program.BBsetup.PbpBackColor = 0x654321;
    w->play.PlayStartOffense = c.PlayStartOffense;
    w->narration.PbpColorSide = c.PlayStartOffense == 1 ? 2 : 1;
    w->narration.PlayTextLineTeam[3] = c.Code;
    EXPECT_EQ(NarrationLineColors(*w, 3), c.Colors) << c.What;
  }
}

// The markers beside a line of a live play shown in the box, in their order.
TEST(PlayPanels, NarrationLineMarkers) {
  auto w = PanelWorld();
  NarrationState& n = w->narration;
  n.FlagLabelLine = 2;
  n.AudibleLabelLine = 2;
  n.FirstDownLabelLine = 3;
  n.FumbleLabelLine = 3;
  n.TouchdownLabelLine = 3;
  EXPECT_EQ(NarrationLineMarkers(*w, 1), std::vector<std::string>{});
  EXPECT_EQ(NarrationLineMarkers(*w, 2), (std::vector<std::string>{"X", "?"}));
  EXPECT_EQ(NarrationLineMarkers(*w, 3), (std::vector<std::string>{"Fd", "F", "TD"}));
  n.ReviewingPastPlay = "Y";
  EXPECT_EQ(NarrationLineMarkers(*w, 2), std::vector<std::string>{});
  // The review is switched off again so that the box's location alone accounts for the empty list
  // below.
  n.ReviewingPastPlay = "N";
  w->program.BBsetup.PbpLocation = 1;  // the lines shown over the play calls only
  EXPECT_EQ(NarrationLineMarkers(*w, 2), std::vector<std::string>{});
}

// The box's line font by the preferences' size, scaled by the window's height (11400 twips
// high gives 0.95 of the size), and the box's own colours.
TEST(PlayPanels, PlayByPlayBoxFontAndColours) {
  struct Case {
    int Size;
    double FormHeight;
    double Points;
  };
  // The scale is the height divided by 12000, and sizes 0 to 4 stand for 6, 7.5, 9, 10.5 and 12
  // points. Size 1 at 11400 gives 7.5 × 0.95 = 7.125, and size 2 at 22800 gives 9 × 1.9 = 17.1.
  // Size 7, outside that range, gives the same 8.55 as size 2.
  const std::vector<Case> cases = {
      {0, 11400, 5.7}, {1, 11400, 7.125}, {2, 11400, 8.55}, {3, 11400, 9.975},
      {4, 11400, 11.4}, {7, 11400, 8.55}, {2, 22800, 17.1},
  };
  auto w = PanelWorld();
  for (const Case& c : cases) {
    w->program.BBsetup.PbpFontSize = static_cast<std::uint8_t>(c.Size);
    // The scaled sizes are floating-point products, so they are compared within a tolerance rather
    // than for equality.
    EXPECT_NEAR(PbpLineFontSize(*w, c.FormHeight), c.Points, 1e-9) << c.Size << " " << c.FormHeight;
  }
  w->program.BBsetup.PbpForeColor = 0x123456;
  w->program.BBsetup.PbpBackColor = 0x654321;
  w->program.BBsetup.TeamColorPbp = 1;
  // With team colours on, the box itself turns black on white and the two preference colours set
  // above are ignored.
  EXPECT_EQ(PbpBoxColors(*w), (LabelColors{0, 0xFFFFFF}));
  w->program.BBsetup.TeamColorPbp = 0;
  EXPECT_EQ(PbpBoxColors(*w), (LabelColors{0x123456, 0x654321}));
}

TEST(PlayPanels, StarLabelsAndPhotos) {
  test::TempFolder folder;
  const std::string photos = folder.Sub("photos");
  // Binary mode keeps the byte count exact, which matters because the size limit is tested to the
  // byte. The temporary stream closes at the end of the statement, so each file is complete before
  // a panel looks for it.
  auto write = [&](const std::string& name, std::size_t bytes) { std::ofstream(photos + name, std::ios::binary) << std::string(bytes, 'x'); };
  write("brown.jpg", 101);
  write("small.jpg", 100);
  // This file and card.png are well over the size limit, so their refusal can only come from the
  // name or the type.
  write("Green_.jpg", 500);
  write("card.png", 500);
  struct Case {
    const char* What;
    const char* Photo;
    const char* Path;  // "" none
  };
  // A name that differs in case must come back spelled as the file on disk. The climbing name
  // leads to brown.jpg, which is accepted under its plain name, so it is the path that gets it
  // refused.
  const std::vector<Case> cases = {
      {"a photo of 101 bytes", "brown.jpg", "brown.jpg"},
      {"the name in another case", "BROWN.JPG", "brown.jpg"},
      {"100 bytes is too small", "small.jpg", ""},
      {"an underscore before the extension marks a stand-in", "Green_.jpg", ""},
      {"not a picture type", "card.png", ""},
      {"a name climbing out of the folder", "../photos/brown.jpg", ""},
      {"a missing file", "gone.jpg", ""},
  };
  for (const Case& c : cases) {
    auto w = PanelWorld();
    w->program.PlayerPhotoFolder = photos;
    w->game.PlayCategories[4] = 3;
    w->game.PlayOffenseStarPlayer[4] = 2;
    w->game.PlayDefenseStarPlayer[4] = 7;
    w->game.PlayOffenseStarNote[4] = "48 yard punt";
    w->sides[1].PlayerFirstName[2] = "Sam";
    w->sides[1].PlayerLastName[2] = "Brown";
    w->sides[2].PlayerFirstName[7] = "Al";
    w->sides[2].PlayerLastName[7] = "Law";
    w->sides[1].PlayerExtras[2].PhotoFile = c.Photo;
    const StarPanel offence = StarPanelOf(*w, true);
    const StarPanel defence = StarPanelOf(*w, false);
    // A label is a blank, the first and last name, then four blanks and the note. Player 7 has no
    // note, so that label ends right after the name.
    EXPECT_EQ(offence.Label, " Sam Brown    48 yard punt") << c.What;
    EXPECT_EQ(defence.Label, " Al Law") << c.What;
    EXPECT_EQ(offence.Colors, kMetroLabel) << c.What;
    EXPECT_EQ(defence.Colors, kHarborLabel) << c.What;
    EXPECT_EQ(offence.PhotoPath, *c.Path ? photos + c.Path : std::string()) << c.What;
    // A panel has either a photo path or a generic picture, never both: finding a photo leaves the
    // generic name empty.
    EXPECT_EQ(offence.GenericImage, *c.Path ? "" : "PunterImage") << c.What;
    EXPECT_EQ(defence.PhotoPath, "") << c.What;
    EXPECT_EQ(defence.GenericImage, "RbImage") << c.What;  // a punt's defensive star is its returner
  }
}

TEST(PlayPanels, GenericPicturesOfKicks) {
  struct Case {
    int Kind;
    const char* Offence;
    const char* Defence;
  };
  for (const Case& c : std::vector<Case>{{2, "WrImage", ""}, {4, "KickerImage", "KickerImage"}, {5, "RbImage", "KickerImage"}, {6, "KickerImage", "KickerImage"}}) {
    auto w = PanelWorld();
    w->game.PlayCategories[4] = c.Kind;
    EXPECT_EQ(StarPanelOf(*w, true).GenericImage, c.Offence) << c.Kind;
    // An empty defence entry means the picture is not checked for that kind, not that it is
    // expected to be empty.
    if (*c.Defence) {
      EXPECT_EQ(StarPanelOf(*w, false).GenericImage, c.Defence) << c.Kind;
    }
  }
}

TEST(PlayPanels, HomeBigPlayBanner) {
  struct Case {
    const char* What;
    int Offence;
    int Category;
    const char* Result;
    const char* Fumble;
    const char* Touchdown;
    long Gain;
    const char* Banner;
  };
  const std::vector<Case> cases = {
      {"a home touchdown", 2, 1, "", "N", "Y", 5, "Touchdown Sharks!"},
      {"a home first down", 2, 2, "C", "N", "N", 12, "First Down Sharks!"},
      {"a home gain short of the sticks", 2, 1, "", "N", "N", 10, ""},
      {"a home touchdown lost on a fumble", 2, 1, "", "D", "Y", 5, ""},
      {"a pick by the home defence", 1, 2, "I", "N", "N", 0, "Interception - Sharks Ball!"},
      {"a pick returned for a touchdown", 1, 2, "I", "N", "Y", 0, ""},
      {"a fumble recovered by the home defence", 1, 1, "", "D", "N", 3, "Fumble - Sharks Ball!"},
      {"the visitors' touchdown", 1, 1, "", "N", "Y", 30, ""},
      {"no banner for kicks", 2, 3, "", "N", "Y", 30, ""},
  };
  for (const Case& c : cases) {
    auto w = PanelWorld();
    test::RecordingPacer pace;
    w->services.Pace = &pace;
    w->play.OffenseSide = c.Offence;
    // Turns one side into the other: 3 - 1 = 2 and 3 - 2 = 1. The home team is side 2, so an
    // Offence of 1 puts it on defence.
    w->play.DefenseSide = 3 - c.Offence;
    w->play.PlayCategory = c.Category;
    w->play.PassResultCode = c.Result;
    // "D" marks a fumble the defence recovered. It cancels the banner for a home offence, even
    // with the touchdown flag set, and earns one for a home defence.
    w->play.FumbleFlag = c.Fumble;
    w->play.TouchdownFlag = c.Touchdown;
    w->play.YardsGained = c.Gain;
    w->play.YardsToGo = 10;
    EXPECT_EQ(HomeBigPlayBanner(*w), c.Banner) << c.What;
    // The banner colours are the home team's own home pair in every case, including those where no
    // banner is shown.
    EXPECT_EQ(HomeBannerColors(*w), (LabelColors{0x11, 0x22})) << c.What;
    ShowHomeBigPlayBanner(*w);
    // Showing a banner holds the game for 1500 ms; an empty banner must not cost any wait. The
    // recording pacer adds up the requested time.
    EXPECT_EQ(pace.Waited, *c.Banner ? 1500 : 0) << c.What;
  }
}

TEST(PlayPanels, TheAnalysisGridIsHiddenInAlternateRealityLeagues) {
  for (const int alternate : {0, 1}) {
    auto w = PanelWorld();
    w->league.LeagueRules.AlternateReality = alternate;
    // Old text is planted so that the reset has something to clear. The reset empties the cell in
    // both kinds of league; only whether the grid is shown depends on the rule.
    w->narration.AnalysisGrid[0][1] = "   Avg";
    ResetPlayAnalysis(*w);
    EXPECT_EQ(AnalysisGridShown(*w), alternate == 0);
    EXPECT_EQ(w->narration.AnalysisGrid[0][1], "");
  }
}

}  // namespace
}  // namespace tf
