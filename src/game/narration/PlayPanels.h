#pragma once
// The texts of the panels shown beside a play's narration: the teams and calls over the play,
// the defence's call, the one-line summary of both calls that the game film keeps with the
// play, the analysis grids, the stars and the home team's banner.

#include <string>
#include <vector>

#include "model/World.h"

namespace tf {

// The kind of the play being shown: 0 none, 1 run, 2 pass, 3 punt, 4 field goal, 5 kickoff,
// 6 extra-point kick, 7 bad snap (61 and 62 read as 1 and 2 by the panels).
int ShownPlayKind(const World& w);

// DefenseSummaryText for the play being shown.
void ShowDefenseSummary(World& w);
// CallSummaryText: the defence's call (or the kick) in one line.
void BuildCallSummary(World& w);
// AnalysisGrid and ImpactGrid for the play being shown. A pass's touchdown chance is lowered
// to its completion chance, and a bad snap's play becomes kind 7, for later showings too.
void FillPlayAnalysis(World& w);
// Empties the analysis grid before the play's values fill it.
void ResetPlayAnalysis(World& w);
// The analysis grid is not shown in alternate-reality leagues.
bool AnalysisGridShown(const World& w);

// What the labels over the play-by-play show for the play being shown: the offence's and the
// defence's nicknames, and the formations, the kick's calls or "Extra Point". Keeps the
// formation numbers with a flex formation mapped (OffenseFormationIndex, CurrentFormationIndex).
// A label's text and background colours (RGB).
struct LabelColors {
  long Fore = 0;
  long Back = 0;
  bool operator==(const LabelColors&) const = default;
};

struct PlayHeaderTexts {
  std::string OffenseTeam;
  std::string DefenseTeam;
  std::string OffenseCaption;
  std::string DefenseCaption;
  LabelColors OffenseTeamColors;
  LabelColors DefenseTeamColors;
  LabelColors OffenseCaptionColors;
  LabelColors DefenseCaptionColors;
};
PlayHeaderTexts PlayHeaders(World& w);

// The offensive or defensive star of the play being shown: his label, his photo file ("" when
// he has no usable one) and otherwise the stand-in picture for his part in the play.
struct StarPanel {
  std::string Label;
  LabelColors Colors;  // those of the team label over it
  std::string PhotoPath;
  std::string GenericImage;
};
StarPanel StarPanelOf(World& w, bool offence);

// The home team's banner for its big run or pass plays ("" none), in its colours.
std::string HomeBigPlayBanner(const World& w);
LabelColors HomeBannerColors(const World& w);
// The colours of the defence's call over the play-by-play: white on black when replaying or
// without team colours, else the offence's.
LabelColors DefenseSummaryColors(const World& w);
// The border of the play-by-play box with team colours on: the offence's border colour, its
// alternate back colour in place of white; -1 (no border) without team colours.
long PbpBorderColor(const World& w);
// Holds the game for the banner's moment on the scoreboard when there is one.
void ShowHomeBigPlayBanner(World& w);

// The colours of narration line `line` in the play-by-play box: with team colours on, by the
// line's team code (0 the side that had the ball when the play began, 1 the other side, 99
// white on black, 101 side 1, 102 side 2), side 1 in its alternate pair and side 2 in its own;
// without them the box's colours of the preferences.
LabelColors NarrationLineColors(const World& w, int line);
// The size of the play-by-play box's line font in a game window `formHeight` twips high: the
// preferences' size (6, 7.5, 9, 10.5 or 12 points; 9 for any other setting) scaled by the
// window's height against 11400 twips, times 0.95.
double PbpLineFontSize(const World& w, double formHeight);
// The box's own colours: black on white with team colours on, else the preferences' colours.
LabelColors PbpBoxColors(const World& w);
// The markers that stand beside line `line` of a live play shown in the play-by-play box, in
// this order: "X" (the flag), "?" (an audible), "Fd", "F" (a fumble), "TD".
std::vector<std::string> NarrationLineMarkers(const World& w, int line);

}  // namespace tf
