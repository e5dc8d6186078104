// The lists of the offensive panel's play-list box: the list of a play label (one row per
// skill player with the engine's estimate of the play for him) and the list of a player (the
// plays open to him with their estimates). The estimates are the engine's run and pass
// formulas in estimate mode; the rows leave the last row's play in the shared play fields.

#include <algorithm>

#include "game/gamescreen/panels/PanelSupport.h"
#include "game/engine/kicks/SpecialTeams.h"
#include "game/engine/pass/PassFormulas.h"
#include "game/engine/rules/GameRules.h"
#include "game/engine/run/RunFormulas.h"
#include "game/gamescreen/panels/OffensivePanel.h"
#include "game/gamescreen/window/HoverBox.h"
#include "game/gamescreen/window/SkillPictures.h"
#include "data/PictureChoice.h"
#include "game/rosters/Lineups.h"
#include "model/World.h"
#include "support/Numbers.h"

namespace tf {
namespace {

// Indexed by label number, with the caption, play code, direction and route in that order.
// Direction S means the strong side and W the other one, which FillPlayRow turns into L or R.
// Labels 57, 62 and 63 have no code because it depends on the row's player. Rows 65 to 70 are
// blank so that 71 and 72 keep their numbers.
constexpr PlayLabelCall kLabels[73] = {
    {"", "", "", ""},
    {"Inside Run", "INSIDE RUN", "", ""},
    {"Outside Run", "OUTSIDE RUN", "", ""},
    {"Run Left", "RUN LEFT", "L", ""},
    {"Run Right", "RUN RIGHT", "R", ""},
    {"End Around", "ENDAROUND", "", ""},
    {"Screen", "SCREEN", "", ""},
    {"Short Pass", "SHORT", "", ""},
    {"Med Pass", "MEDIUM", "", ""},
    {"Long Pass", "LONG", "", ""},
    {"Bomb", "BOMB", "", ""},
    {"Dive", "DIVE", "", ""},
    {"Trap-L", "TRAP", "L", ""},
    {"Sneak", "QBSNEAK", "", ""},
    {"Draw", "DRAW", "", ""},
    {"Trap-R", "TRAP", "R", ""},
    {"Over Top", "OVERTOP", "", ""},
    {"Pitch-L", "PITCH", "L", ""},
    {"Sweep-L", "SWEEP", "L", ""},
    {"Off Tkle-L", "OFFTACKLE", "L", ""},
    {"Stretch", "STRETCH", "S", ""},
    {"Quick", "QUICK", "W", ""},
    {"Bootleg", "BOOTLEG", "", ""},
    {"End Around", "ENDAROUND", "", ""},
    {"Jet Sweep", "JETSWEEP", "", ""},
    {"Reverse", "REVERSE", "", ""},
    {"Pitch-R", "PITCH", "R", ""},
    {"Sweep-R", "SWEEP", "R", ""},
    {"Off Tkle-R", "OFFTACKLE", "R", ""},
    {"S-Out", "SHORT", "", "OUT"},
    {"S-Quick", "SHORT", "", "QUICK"},
    {"S-Flat", "SHORT", "", "FLAT"},
    {"S-Hitch", "SHORT", "", "HITCH"},
    {"S-Slant", "SHORT", "", "SLANT"},
    {"S-Cross", "SHORT", "", "CROSS"},
    {"Fade", "MEDIUM", "", "FADE"},
    {"M-Out", "MEDIUM", "", "OUT"},
    {"M-Fly", "MEDIUM", "", "FLY"},
    {"M-Hitch", "MEDIUM", "", "HITCH"},
    {"M-Slant", "MEDIUM", "", "SLANT"},
    {"M-Cross", "MEDIUM", "", "CROSS"},
    {"L-Slugo", "LONG", "", "SLUGO"},
    {"L-Out", "LONG", "", "OUT"},
    {"L-Fly", "LONG", "", "FLY"},
    {"L-Hitch", "LONG", "", "HITCH"},
    {"L-Slant", "LONG", "", "SLANT"},
    {"L-Cross", "LONG", "", "CROSS"},
    {"Flea", "FLEAFLKR", "", ""},
    {"B-Post", "BOMB", "", "POST"},
    {"B-Fly", "BOMB", "", "FLY"},
    {"Delayed Draw", "DELAYDRAW", "", ""},
    {"Fake Reverse", "FAKEREVERSE", "", ""},
    {"Hail Mary", "HAILMARY", "", ""},
    {"Statue", "STATUE", "", ""},
    {"Shovel", "SHORT", "", "SHOVEL"},
    {"Hook + Ladder", "MEDIUM", "", "LADDER"},
    {"Reverse Flea", "REVERSEFLEAFLKR", "", ""},
    {"Trick Pass", "", "", ""},
    {"Run/Pass-L", "SHORT", "L", "OUT"},
    {"Run/Pass-R", "SHORT", "R", "OUT"},
    {"Read Option-L", "SWEEP", "L", ""},
    {"Read Option-R", "SWEEP", "R", ""},
    {"Triple Opt-L", "", "L", ""},
    {"Triple Opt-R", "", "R", ""},
    {"Double Rev", "DOUBLEREV", "", ""},
    {"", "", "", ""},
    {"", "", "", ""},
    {"", "", "", ""},
    {"", "", "", ""},
    {"", "", "", ""},
    {"", "", "", ""},
    {"Isolate Man", "ISOLATE", "", ""},
    {"Zone Seam", "SEAM", "", ""},
};

// The list title of a label's caption: the short forms written out.
std::string ListTitle(const std::string& caption, bool specialsHidden) {
  // Whole captions go first: L-Slugo would otherwise fall to the lead rule and become Long-Slugo.
  // FillPlayRow compares the title in capitals, so Medium Pass must keep exactly this wording for
  // its branch to be found.
  static const std::pair<const char*, const char*> kWhole[] = {
      {"Flea", "Flea Flicker"},         {"Over Top", "Over The Top"},       {"Med Pass", "Medium Pass"},
      {"Dbl Rev", "Double Reverse"},     {"Quick", "Quick Pitch"},           {"Off Tkle-L", "Off Tackle-Left"},
      {"Off Tkle-R", "Off Tackle-Right"}, {"L-Slugo", "Long-Slant+Go"},      {"Fade", "Corner Fade"}};
  std::string t = caption;
  for (const auto& [from, to] : kWhole) {
    if (t == from) t = to;
  }
  static const std::pair<const char*, const char*> kLead[] = {{"S-", "Short-"}, {"M-", "Medium-"}, {"L-", "Long-"},
                                                              {"B-", "Bomb-"}};
  // Only the start of the text counts, so S-Out becomes Short-Out while Screen, which has no dash
  // there, is left alone. One lead is replaced at most.
  for (const auto& [from, to] : kLead) {
    if (t.rfind(from, 0) == 0) {
      t = to + t.substr(2);
      break;
    }
  }
  // With the specials picture hidden, Trap-L becomes Trap-Left. While it shows, an ending such as
  // the one in Read Option-L stays short.
  if (specialsHidden && t.size() >= 2) {
    if (t.ends_with("-L")) t = t.substr(0, t.size() - 2) + "-Left";
    else if (t.ends_with("-R")) t = t.substr(0, t.size() - 2) + "-Right";
  }
  return t;
}

std::string RightIn(const std::string& s, long n) { return RightAlign(s, n); }

}  // namespace

// Both sides' lineup strengths and the pre-play match-ups, as the estimates read them.
void OffensivePanelForm::RefreshMatchups() {
  World& w = w_;
  // LoopSide is shared scratch state, and ShowPlayerPlayList has it set to the offense when it
  // calls here, so the value is put back after the loop. Both sides' strengths are computed before
  // the match-ups.
  const int loop = w.scratch.LoopSide;
  for (int side = 1; side <= 2; ++side) {
    w.scratch.LoopSide = side;
    ComputeLineupStrengths(w);
  }
  w.scratch.LoopSide = loop;
  ComputePrePlayMatchups(w);
}

// Reads the category from the shared play call and writes only the route. For a call outside the
// four categories, such as SCREEN, nothing is drawn and the route stays as it was.
void DrawCategoryRoute(World& w, bool flatAllowed, const char* bombOnOne) {
  PlayState& p = w.play;
  const LongCode c = p.OffensivePlayCall;
  if (c == "SHORT") {
    const long d = Draw(w, 10);
    // Draws 1 and 2 give OUT, 3 and 4 SLANT, 5 FLAT, 6 and 7 HITCH, and the rest CROSS. A flat
    // that is not allowed turns into OUT without a second draw.
    p.PassRoute = d <= 2 ? "OUT" : d <= 4 ? "SLANT" : d == 5 ? "FLAT" : d <= 7 ? "HITCH" : "CROSS";
    if (d == 5 && !flatAllowed) p.PassRoute = "OUT";
  } else if (c == "MEDIUM") {
    const long d = Draw(w, 10);
    p.PassRoute = d == 1 ? "OUT" : d == 2 ? "FLY" : d <= 4 ? "SLANT" : (d == 6 || d == 7) ? "HITCH" : "CROSS";
    // Both draws are made wherever the ball is. A fade needs the first to exceed the yards to the
    // goal and the second to be 1. At 5 yards, 6 to 15 pass the first test; from 15 yards or more
    // none can.
    const long deep = Draw(w, 15);
    const long fade = Draw(w, 5);
    if (p.YardsToGoal < deep && fade == 1) p.PassRoute = "FADE";
  } else if (c == "LONG") {
    const long d = Draw(w, 10);
    // Draws 2, 9 and 10 match no named case and fall through to CROSS.
    p.PassRoute = d == 1 ? "OUT" : (d == 3 || d == 4) ? "SLANT" : (d == 5 || d == 6) ? "HITCH" : (d == 7 || d == 8) ? "FLY" : "CROSS";
  } else if (c == "BOMB") {
    const std::string one = bombOnOne;
    p.PassRoute = Draw(w, 2) == 1 ? one : (one == "FLY" ? "POST" : "FLY");
  }
}

// A number outside 1 to 72 gets a blank entry instead of a read past the table. Either result is
// static, so a caller may hold the reference.
const PlayLabelCall& PlayLabelTable(int label) {
  static const PlayLabelCall none{"", "", "", ""};
  return label >= 1 && label <= 72 ? kLabels[label] : none;
}

// Decides which estimator, header and options a label's list gets. Among the specials, 52 and 54
// to 59 are left out and are estimated as passes.
bool RunFamilyLabel(int label) {
  return (label >= 1 && label <= 5) || (label >= 11 && label <= 28) || label == 50 || label == 51 || label == 53 ||
         (label >= 60 && label <= 64);
}

int OffensivePanelForm::PlayerInSlot(int slot) const {
  const PlayState& p = w_.play;
  return OffensePlayerIn(w_, p.OffenseSide, p.OffensiveFormation, slot);
}

std::string OffensivePanelForm::SlotPosition(int slot) const {
  const PlayState& p = w_.play;
  std::string pos = OffenseSlotPos(w_, MappedOffenseFormation(w_, p.OffenseSide), slot).Str();
  // A slot open to either a tight end or a wide receiver takes the player's own position, and
  // anyone who is not a TE counts as WR.
  if (pos == "T/W") pos = OffPositionOf(w_.sides[p.OffenseSide], PlayerInSlot(slot)) == "TE" ? "TE" : "WR";
  return pos;
}

// Needs BallCarrier, the call and the direction set beforehand. The result is read from
// RunEstimateText. A carrier with no attempts goes in with an average of 0, and the cast keeps
// fractions, so 7 yards on 2 runs is 3.5.
void OffensivePanelForm::EstimateRun() {
  PlayState& p = w_.play;
  const StatLine& real = LineOf(w_.sides[p.OffenseSide], 1, p.BallCarrier);
  const double average = real.RushAttempts != 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0;
  p.EstimatingPlay = 1;
  ComputeRunYardage(w_, average, real.RushLong);
}

// The figures handed over are those of QuarterbackIndex, not of the receiver, so that index must
// be right before the call. The result is read from PassEstimateLine.
void OffensivePanelForm::EstimatePass() {
  PlayState& p = w_.play;
  const StatLine& passer = LineOf(w_.sides[p.OffenseSide], 1, p.QuarterbackIndex);
  double attempts = passer.PassAttempts, completions = passer.Completions, interceptions = passer.InterceptionsThrown,
         runs = passer.RushAttempts, sacks = passer.TimesSacked;
  p.EstimatingPlay = 1;
  ComputePassResult(w_, attempts, completions, interceptions, runs, sacks, p.OffensivePlayCall);
}

std::string OffensivePanelForm::RowText(int row, const std::string& figures) const {
  // The name is set to ten characters so that the figures start at the same column in each row:
  // one digit, a space, the name and another space come before them.
  const std::string name = LeftAlign(SurnameOf(w_.sides[w_.play.OffenseSide], PlayerInSlot(row)), 10);
  return std::to_string(row) + " " + name + " " + figures;
}

// Sets the shared play fields for one row, runs the estimate and appends the row with its help
// text. The title is tested before the label number. What a branch sets before its estimate shapes
// the figures; what it sets afterwards only stays behind in the play fields.
void OffensivePanelForm::FillPlayRow(int row, const std::string& title) {
  World& w = w_;
  PlayState& p = w.play;
  const int label = LastPlayerLabelIndex;
  const bool run = RunFamilyLabel(label);
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const bool noAnalysis = rules.PrePlayAnalysis == 0 || rules.HideRealStats != 0;
  p.BallCarrier = PlayerInSlot(row);
  p.BallCarrierSlot = row;
  // Set again for each row, because the trick pass branch makes the row's own player the passer.
  p.QuarterbackIndex = PlayerInSlot(6);
  p.EstimatingPlay = 1;
  // The number of rows already listed, which is also the index under which this row's estimate
  // line is looked up at the end.
  w.screen.PlayListRowCount = row - 1;
  PlayListHeader.Left = -75 * formWidth_;
  PlayListHeader.Caption = noAnalysis ? std::string()
                                      : Space(14) + (run ? "Gain  1st   Avg    Td" : "Comp   Rte   Avg  Int    Td ");
  // Options 2, 5 and 16 go with passes and option 4 with runs, except for labels 5, 23, 24 and 25.
  OffOption[2].Visible = !run;
  OffOption[5].Visible = !run;
  OffOption[16].Visible = !run;
  OffOption[4].Visible = run && label != 5 && label != 23 && label != 24 && label != 25;

  const std::string t = UCase(title);
  std::string figures;
  auto estimate = [&] {
    if (run) {
      EstimateRun();
      figures = p.RunEstimateText;
    } else {
      EstimatePass();
      figures = p.PassEstimateLine;
    }
  };
  const ShortCode strong = p.StrongSide;
  if (t == "INSIDE RUN" || t == "RUN LEFT" || t == "RUN RIGHT" || t == "OUTSIDE RUN") {
    p.OffensivePlayCall = t;
    p.PlayDirection.clear();
    p.PassRoute.clear();
    // The estimate is made for the general call, before a particular play is drawn. The figures
    // therefore describe the category, while the play fields end up with a specific play.
    estimate();
    if (t == "INSIDE RUN") {
      const long d = Draw(w, 100);
      // Draws up to 25 give DIVE, 26 to 56 TRAP and the rest OFFTACKLE.
      p.OffensivePlayCall = d <= 25 ? "DIVE" : d <= 56 ? "TRAP" : "OFFTACKLE";
      if (p.OffensivePlayCall != "DIVE") {
        p.PlayDirection = Draw(w, 2) == 1 ? "L" : "R";
        // The second draw replaces the side with the strong one half of the time. With L strong, L
        // comes out in three of the four pairs of draws.
        if (Draw(w, 2) == 1) p.PlayDirection = strong;
      }
    } else if (t == "RUN LEFT" || t == "RUN RIGHT") {
      p.PlayDirection = t == "RUN LEFT" ? "L" : "R";
      p.OffensivePlayCall = Draw(w, 100) <= 44 ? "PITCH" : "SWEEP";
    }
  } else if (t == "SCREEN" || t == "SHORT PASS" || t == "MEDIUM PASS" || t == "LONG PASS" || t == "BOMB") {
    // The title chose this branch, but the code comes from the label: SHORT PASS is stored as
    // SHORT, which is the form DrawCategoryRoute tests for.
    p.OffensivePlayCall = PlayLabelTable(label).Code;
    p.PassRoute.clear();
    estimate();
    // Drawn after the estimate, so the figures belong to a pass with no route. The flat needs at
    // least 10 yards to the goal and a season from 1933 on. A screen keeps its empty route.
    DrawCategoryRoute(w, p.YardsToGoal >= 10 && rules.SeasonYear >= 1933, "FLY");
  } else if (label == 57) {
    // The man of this row throws, so EstimatePass reads his passing line. His position picks the
    // code, and special formation 7 then overrides it for rows 1 and 6.
    p.QuarterbackIndex = p.BallCarrier;
    const std::string pos = SlotPosition(row);
    p.OffensivePlayCall = pos == "RB" ? "RBPASS" : pos == "WR" ? "WRPASS" : pos == "TE" ? "TEPASS" : pos == "QB" ? "PASSTOQB" : "";
    if (p.SpecialFormation == 7 && row == 1) p.OffensivePlayCall = "PASSTOQB";
    if (p.SpecialFormation == 7 && row == 6) p.OffensivePlayCall = "RBPASS";
    p.PassRoute.clear();
    estimate();
  } else if (label == 62 || label == 63) {
    // The flag is up only while the estimate runs, so the next row and later plays do not inherit
    // it. Row 1 is the pitch, row 2 the dive, which has no direction, and the other rows the
    // sweep.
    p.TripleOption = 1;
    p.PlayDirection = label == 63 ? "R" : "L";
    p.OffensivePlayCall = row == 1 ? "PITCH" : row == 2 ? "DIVE" : "SWEEP";
    if (row == 2) p.PlayDirection.clear();
    estimate();
    p.TripleOption = 0;
  } else if (label == 60 || label == 61) {
    p.ReadOption = 1;
    p.PlayDirection = label == 61 ? "R" : "L";
    p.OffensivePlayCall = "SWEEP";
    estimate();
    p.ReadOption = 0;
  } else if (label == 58 || label == 59) {
    // These two fields may already hold a choice, so they are saved and put back instead of being
    // cleared like the option flags above.
    const ShortCode rollout = p.QbRollout;
    const int option = p.RunPassOption;
    p.QbRollout = "Y";
    p.RunPassOption = 1;
    p.OffensivePlayCall = "SHORT";
    p.PassRoute = "OUT";
    p.PlayDirection = label == 59 ? "R" : "L";
    estimate();
    p.QbRollout = rollout;
    p.RunPassOption = option;
  } else {
    const PlayLabelCall& call = PlayLabelTable(label);
    p.OffensivePlayCall = call.Code;
    const std::string dir = call.Direction;
    // For W, a strong side of L gives R, and any other value gives L.
    p.PlayDirection = dir == "S" ? strong : dir == "W" ? ShortCode(strong == "L" ? "R" : "L") : ShortCode(dir);
    p.PassRoute = call.Route;
    estimate();
  }

  // Without analysis the row shows the player's real totals in place of the estimate. Figures that
  // begin with a dash are kept as they stand. When real statistics are hidden as well, the
  // replacement is cleared again.
  if (noAnalysis && !figures.starts_with("-")) {
    const StatLine& real = LineOf(w.sides[p.OffenseSide], 1, p.BallCarrier);
    if (run) {
      const double ave = real.RushAttempts != 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0;
      figures = "Ave " + RightIn(Format(ave, "#0.0"), 4) + "  Lg" + RightIn(TrimStr(real.RushLong), 3) + "  Fmb" +
                RightIn(TrimStr(real.Fumbles), 3);
    } else {
      const int rating = IsRosterIndex(p.BallCarrier) ? w.sides[p.OffenseSide].ReceivingRacRating[p.BallCarrier] : 0;
      const double avg = real.Receptions != 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 0;
      // A rating above 10 is written as 10+, which still fits the three characters of its column.
      figures = "Rec " + LeftAlign(rating > 10 ? "10+" : std::to_string(rating), 3) + " Avg " +
                RightIn(Format(avg, "#0.0"), 4) + "  Lg" + RightIn(TrimStr(real.ReceivingLong), 3);
    }
    if (rules.HideRealStats != 0) figures.clear();
  }
  std::string text = RowText(row, figures);
  // The sixth row of a Hail Mary carries the prompt in place of a player.
  if (p.OffensivePlayCall == "HAILMARY" && row == 6) text = "< Click Any Receiver To Call Play >";
  PlayList.Items.push_back(text);
  const auto& lines = w.screen.PlayListEstimateLines;
  const std::size_t index = static_cast<std::size_t>(row - 1);
  // Run rows, and rows with no estimate line, get an empty help text, so the help list keeps one
  // entry per item.
  PlayListRowHelp.push_back(!run && index < lines.size() ? lines[index] : std::string());
}

// Sets the heights from the top down and must run before the box is placed, since
// PlaceLabelListBox uses the box's height and the bottom label's top.
void OffensivePanelForm::SizeLabelListBox() {
  Control& box = PlayListBox;
  PlayListHeader.Alignment = TextAlign::Left;
  PlayCallOpImage.Visible = false;
  XPlayBoxCommand.Left = box.Width - 1.3 * XPlayBoxCommand.Width;
  XPlayBoxCommand.Top = 0;
  PlayListLabel.Width = box.Width;
  PlayListLabel.Height = 1.75 * PlayListHeader.Height;
  PlayListLabel.Left = 0;
  PlayListLabel.Top = 0;
  ExpandedLabel.Left = 0;
  ExpandedLabel.Top = 0;
  PlayListHeader.Width = box.Width + 500;
  PlayListHeader.Top = PlayListLabel.Top + 1.1 * PlayListLabel.Height;
  PlayList.Height = 0.36 * OffenseFrame.Height;
  PlayList.Top = PlayListHeader.Bottom();
  box.Height = PlayHelpLabel.Height + PlayList.Height + PlayListLabel.Height + PlayListHeader.Height +
               PlayListBottomLabel.Height - 25 + 1.5 * OffOption[2].Height;
  // The cap comes before the bottom label is placed, so the label sits at the foot of the box as
  // it really is.
  if (box.Height > OffLabelPicture.Height) box.Height = OffLabelPicture.Height;
  PlayListBottomLabel.Top = box.Height - PlayListBottomLabel.Height + 10;
  PlayHelpLabel.Top = PlayList.Bottom() + 20 * formWidth_;
}

// Kick lists show none of the four pass and run options. Field goals get a left-aligned header, a
// shorter list and a list top measured from the title; the other kicks hang the list from the
// header, which itself hangs from the photo.
void OffensivePanelForm::PlaceKickListBox(bool fieldGoal) {
  Control& box = PlayListBox;
  const double header = PlayListHeader.Height;
  for (int option : {2, 5, 16, 4}) OffOption[option].Visible = false;
  XPlayBoxCommand.Left = box.Width - 1.3 * XPlayBoxCommand.Width;
  XPlayBoxCommand.Top = 0;
  ExpandedLabel.Caption.clear();
  if (!fieldGoal) ExpandedLabel.Visible = false;
  NoAnalysisPicture.Visible = false;
  PlayCallOpImage.Height = 2.7 * header;
  PlayCallOpImage.Width = PlayCallOpImage.Height / 1.1;
  PlayCallOpImage.Left = 0.2 * header;
  PlayCallOpImage.Top = 0.2 * header;
  PlayListHeader.Alignment = fieldGoal ? TextAlign::Left : TextAlign::Center;
  PlayListHeader.Left = -75 * formWidth_;
  PlayListHeader.Top = PlayCallOpImage.Bottom() - 0.8 * header;
  PlayListHeader.Width = box.Width + 500;
  PlayListLabel.Height = 1.75 * header;
  PlayListLabel.Width = box.Width;
  PlayListLabel.Left = 0;
  PlayListLabel.Top = 0;
  PlayList.Top = fieldGoal ? PlayListLabel.Height + header - 20 : PlayListHeader.Bottom();
  PlayList.Height = (fieldGoal ? 0.35 : 0.4) * OffenseFrame.Height;
  box.Height = PlayHelpLabel.Height + PlayList.Height + PlayListLabel.Height + header + PlayListBottomLabel.Height - 25;
  PlayListBottomLabel.Top = box.Height - PlayListBottomLabel.Height + (fieldGoal ? 10 : 20 * formHeight_);
  // The label was placed against the taller box, so for a field goal its foot ends 20 twips below
  // the box's edge: 10 from its own offset and 10 from this cut.
  box.Height -= 10;
  PlayHelpLabel.Caption.clear();
  PlayHelpLabel.Visible = false;
  PlayHelpLabel.Top = PlayListBottomLabel.Top - PlayHelpLabel.Height;
  box.Left = PuntCommand.Left + PuntCommand.Width;
  // Uses the final height, so the box's foot stands 10 twips above the frame's.
  box.Top = OffenseFrame.Height - box.Height - 10;
}

void OffensivePanelForm::PlacePlayerListBox() {
  Control& box = PlayListBox;
  const Control& team = OffPlayCallTeamLabel;
  const double header = PlayListHeader.Height;
  // The same corner the layout gives the play-label picture, 50 scaled twips right of the title,
  // so the player's list covers the picture. The height below never exceeds the picture's.
  box.Left = team.Left + team.Width + 50 * formWidth_;
  box.Top = team.Top;
  box.Height = std::min(OffenseFrame.Height - team.Top - OffenseInfoBar.Height - 5 * formWidth_, OffLabelPicture.Height);
  XPlayBoxCommand.Left = box.Width - 1.3 * XPlayBoxCommand.Width;
  XPlayBoxCommand.Top = 0;
  PlayCallOpImage.Height = 3.2 * header;
  // The factor is height over width, so dividing by it keeps the photo's shape. The expand label
  // is placed afterwards because it stands at the photo's right edge.
  PlayCallOpImage.Width = PlayCallOpImage.Height / w_.league.PhotoHeightFactor;
  PlayCallOpImage.Left = 0.05 * header;
  PlayCallOpImage.Top = 0.05 * header;
  ExpandedLabel.Left = PlayCallOpImage.Right() + 10;
  ExpandedLabel.Top = 0;
  PlayListHeader.Alignment = TextAlign::Left;
  PlayListHeader.Left = -75 * formWidth_;
  PlayListHeader.Width = box.Width + 500;
  PlayListHeader.Top = PlayCallOpImage.Bottom() - 0.95 * header;
  PlayList.Top = PlayListHeader.Bottom();
  PlayListLabel.Height = 1.75 * header;
  PlayListLabel.Width = box.Width;
  PlayListLabel.Left = 0;
  PlayListLabel.Top = 0;
}

void OffensivePanelForm::LoadListPhoto(int side, int player, const std::string& stock) {
  Control& image = PlayCallOpImage;
  image.Picture = PlayerPhotoPath(w_, side, player);
  image.Caption.clear();
  // With no photo, the caption names a picture instead: the caller's stock one if given, else the
  // generic one for the group that GetPlayerImageGroup leaves in the display state. That call gets
  // no player, and ShowPlayerPlayList sets the scratch player and side before coming here.
  if (image.Picture.empty()) {
    if (stock.empty()) {
      GetPlayerImageGroup(w_);
      image.Caption = GenericPictureFor(w_.display.PlayerImageGroup);
    } else {
      image.Caption = stock;
    }
  }
  image.Visible = true;
}

void OffensivePanelForm::PlaceLabelListBox(int label) {
  Control& box = PlayListBox;
  const Control& picture = OffLabelPicture;
  const Control& chosen = OffLabel[label];
  // Centred on the picture and just under the chosen label, whose top is measured inside the
  // picture. A box that would pass the frame's foot is lifted until the two feet meet.
  box.Left = picture.Left + picture.Width / 2 - box.Width / 2;
  box.Top = picture.Top + 1.07 * chosen.Top + chosen.Height;
  if (box.Bottom() > OffenseFrame.Height) box.Top = OffenseFrame.Height - box.Height;
  LayBoxOptions(false);
}

void OffensivePanelForm::LayBoxOptions(bool wholeGap) {
  // The box's four options share its width in equal gaps, just above the bottom label.
  const double width = 0.24 * PlayListBox.Width;
  // A box 4600 wide gives options of 1104 and gaps of 184 / 5 = 36.8, or 37 when whole gaps are
  // asked for. The bottom label must be in place, as the options stand on it.
  double gap = (PlayListBox.Width - 4 * width) / 5;
  if (wholeGap) gap = Round(gap);
  double left = gap;
  for (int option : {2, 5, 16, 4}) {
    Control& o = OffOption[option];
    o.Width = width;
    o.Left = left;
    o.Top = PlayListBottomLabel.Top - 1.15 * o.Height;
    left += width + gap;
  }
}

// Sizes and places the box, refreshes the match-ups once, then fills six rows in order. Row 6 is
// filled last, so its player and play are what the shared play fields hold afterwards.
void OffensivePanelForm::ShowPlayLabelList() {
  World& w = w_;
  PlayState& p = w.play;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  w.screen.PlayListEstimate = 1;
  w.screen.PlayListEstimateLines.clear();
  PlayHelpLabel.Caption.clear();
  SizeLabelListBox();
  // A ticked slow box wins over a ticked hurry box. The tempo is set before the rows are
  // estimated.
  p.OffenseTempo = SlowTicked ? 3 : HurryTicked ? 1 : 0;
  OffOption[12].Caption = p.StrongSide != "L" ? "Strong-R" : "Strong-L";
  PlayListBottomLabel.Caption = SideCity(w, p.OffenseSide);
  const int label = LastPlayerLabelIndex;
  // The text on the label wins, and the table serves only a label whose caption is empty.
  const std::string caption = OffLabel[label].Caption.empty() ? PlayLabelTable(label).Caption : OffLabel[label].Caption;
  const std::string title = ListTitle(caption, !OffenseSpecialsPicture.Visible);
  static const char* const kGeneric[] = {"Inside Run", "Run Left", "Run Right", "Outside Run", "Short Pass",
                                         "Med Pass",   "Long Pass", "Zone Seam", "Isolate Man"};
  ExpandedLabel.Caption = "?";
  for (const char* g : kGeneric) {
    if (caption == g) ExpandedLabel.Caption.clear();
  }
  NoAnalysisPicture.Visible = false;
  PlaceLabelListBox(label);
  PlayListLabel.Caption = title;
  PlayList.Items.clear();
  PlayList.ListIndex = -1;
  PlayListRowHelp.clear();
  RefreshMatchups();
  for (int row = 1; row <= 6; ++row) FillPlayRow(row, title);
  // This tests the call left by the sixth row. A Hail Mary gets no computer row.
  if (p.OffensivePlayCall != "HAILMARY") {
    PlayList.Items.push_back("7 COMPUTER");
    PlayListRowHelp.emplace_back();
  }
  PlayListBox.Visible = true;
  static const char* const kNoDiagram[] = {"INSIDE RUN", "RUN LEFT", "RUN RIGHT", "OUTSIDE RUN", "SCREEN PASS",
                                           "SHORT PASS", "MEDIUM PASS", "LONG PASS", "BOMB"};
  ExpandedLabel.Visible = true;
  for (const char* t : kNoDiagram) {
    if (UCase(Trim(title)) == t) ExpandedLabel.Visible = false;
  }
  // The box shows one help line, that of the fourth row. Run rows have none, so the text is only
  // blanks and the label stays hidden, as it also does in an alternate reality.
  const std::string help = " " + (PlayListRowHelp.size() >= 4 ? PlayListRowHelp[3] : std::string()) + " ";
  PlayHelpLabel.Caption = help;
  PlayHelpLabel.Visible = help.size() >= 3 && rules.AlternateReality == 0 && Trim(help).size() + 2 >= 3;
  if (Trim(help).empty()) PlayHelpLabel.Visible = false;
  Notify();
}

// The player's own list: the plays open to him with their estimates.
void OffensivePanelForm::FillFigurePanel(const std::string& position, int player, int line) {
  const Side& side = w_.sides[w_.play.OffenseSide];
  // The clamp keeps a team number outside the table from reading past it; such a number gets the
  // colours of the first or last record.
  const TeamMiscRecord& misc = w_.league.TeamMisc[std::clamp(side.SideTeamNumber, 1, static_cast<int>(kTransferSlot))];
  NoAnalysisPicture.BackColor = misc.HomeBackColor.Get();
  NoAnalysisPicture.ForeColor = misc.HomeForeColor.Get();
  NoAnalysisImage.Height = NoAnalysisImage.Width / 1.1;
  // Copies the photo already chosen for the box, so LoadListPhoto has to run first. The number
  // label below swaps the team's two colours so that it stands out from the panel.
  NoAnalysisImage.Picture = PlayCallOpImage.Picture;
  NoAnalysisImage.Caption = PlayCallOpImage.Caption;
  NoAnalysisLabel.BackColor = misc.HomeForeColor.Get();
  NoAnalysisLabel.ForeColor = misc.HomeBackColor.Get();
  const int number = IsRosterIndex(player) ? side.Players[player].UniformNumber.Get() : 0;
  NoAnalysisLabel.Caption = number != 0 ? std::to_string(number) : std::string();
  // Each figure in four characters: a longer one loses its leading digits.
  auto four = [](const std::string& figure) {
    const std::string padded = "    " + figure;
    return padded.substr(padded.size() - 4);
  };
  auto count = [&](double v) { return four(TrimStr(static_cast<long>(v))); };
  auto average = [&](double part, double whole) { return four(Format(whole != 0 ? part / whole : 0.0, "#0.0")); };
  const StatLine& s = LineOf(side, line, player);
  // One blank line heads the figures. A position other than QB, RB, WR or TE gets nothing more.
  NoAnalysisLines = {""};
  if (position == "QB") {
    NoAnalysisLines.insert(NoAnalysisLines.end(), {"  Passing", "  Att " + count(s.PassAttempts), " Comp " + count(s.Completions),
                                                   "  Yds " + count(s.PassingYards), "  Td  " + count(s.PassingTouchdowns)});
  } else if (position == "RB" || position == "WR" || position == "TE") {
    NoAnalysisLines.insert(NoAnalysisLines.end(),
                           {"     Rush   Rec", " Att " + count(s.RushAttempts) + "  " + count(s.Receptions),
                            " Yds " + count(s.RushYards) + "  " + count(s.ReceivingYards),
                            " Avg " + average(s.RushYards, s.RushAttempts) + "  " + average(s.ReceivingYards, s.Receptions),
                            "  Lg " + count(s.RushLong) + "  " + count(s.ReceivingLong),
                            "  Td " + count(s.RushTouchdowns) + "  " + count(s.ReceivingTouchdowns)});
  }
}

// Shows the player and his real figures first, then works out the position whose plays he gets,
// and last adds one row per play. The rows share the play fields, so each entry sets its own call
// before its estimate.
void OffensivePanelForm::ShowPlayerPlayList() {
  World& w = w_;
  PlayState& p = w.play;
  const LeagueRulesRecord& rules = w.league.LeagueRules;
  const Side& side = w.sides[p.OffenseSide];
  w.screen.PlayListEstimate = 1;
  w.screen.PlayListEstimateLines.clear();
  PlayListBox.Visible = true;
  PlacePlayerListBox();
  PlayCallOpImage.Visible = false;
  ExpandedLabel.Visible = false;
  // A selection outside 1 to 6 reads the nearest slot.
  const int slot = std::clamp(SelectedPlayerSlot, 1, 6);
  p.BallCarrier = PlayerInSlot(slot);
  w.scratch.PlayerIndex = p.BallCarrier;
  w.scratch.LoopSide = p.OffenseSide;
  LoadListPhoto(p.OffenseSide, p.BallCarrier, "");
  const StatLine& real = LineOf(side, 1, p.BallCarrier);
  std::string pos = SlotPosition(slot);
  auto ratio = [](double a, double b) { return b != 0 ? a / b : 0.0; };
  if (pos == "RB") {
    PlayListBottomLabel.Caption = "Rushing: " + TrimStr(real.RushAttempts) + "/" + TrimStr(real.RushYards) + Space(4) +
                                  Format(ratio(real.RushYards, real.RushAttempts), "#0.0") + "  Long " +
                                  TrimStr(real.RushLong) + "    Td " + TrimStr(real.RushTouchdowns);
  } else if (pos == "WR" || pos == "TE") {
    PlayListBottomLabel.Caption = "Receiving: " + TrimStr(real.Receptions) + "/" + TrimStr(real.ReceivingYards) +
                                  Space(4) + Format(ratio(real.ReceivingYards, real.Receptions), "#0.0") + "  Long " +
                                  TrimStr(real.ReceivingLong) + "    Td " + TrimStr(real.ReceivingTouchdowns);
  } else if (pos == "QB") {
    // Rates are per hundred attempts: 20 completions in 30 show as 66.7%. With no attempts the
    // ratio is 0.
    PlayListBottomLabel.Caption =
        "Passing: " + Format(100 * ratio(real.Completions, real.PassAttempts), "##0.0") + "%" + "  Avg " +
        Format(ratio(real.PassingYards, real.Completions), "#0.0") + "  Int " +
        Format(100 * ratio(real.InterceptionsThrown, real.PassAttempts), "##0.0") + "  Td " +
        Format(100 * ratio(real.PassingTouchdowns, real.PassAttempts), "##0.0");
  } else {
    PlayListBottomLabel.Caption = SideCity(w, p.OffenseSide);
  }
  // The clamp only keeps the array read in range when the slot holds nobody. The caption built
  // from it is then replaced by the position alone.
  PlayListLabel.Caption = " " + Trim(side.PlayerFirstName[std::clamp(p.BallCarrier, 1, kPlayersPerTeam)]) + " " +
                          SurnameOf(side, p.BallCarrier) + " " + pos;
  if (!IsRosterIndex(p.BallCarrier)) PlayListLabel.Caption = "  " + pos;
  PlayHelpLabel.Caption.clear();
  ExpandedLabel.Visible = true;
  PaintPlayerLabels(SelectedPlayerSlot);
  const int expanded = w.program.BBsetup.ExpandedPlayCalling;
  ExpandedLabel.Caption = expanded == 1 ? "-" : "+";
  PlayList.Height = (expanded == 1 ? 0.65 : 0.45) * OffenseFrame.Height;
  // The bottom label moves first, because LayBoxOptions stands the options on it and the fumble
  // line later stands on the options.
  PlayListBottomLabel.Top = PlayListBox.Height - PlayListBottomLabel.Height + 10;
  PlayHelpLabel.Top = PlayListBottomLabel.Top - PlayHelpLabel.Height;
  for (int option : {2, 5, 16, 4}) OffOption[option].Visible = true;
  LayBoxOptions(true);
  const bool noAnalysis = rules.PrePlayAnalysis == 0 || rules.HideRealStats != 0;
  NoAnalysisPicture.Visible = noAnalysis;
  if (noAnalysis) {
    // The mode chooses which stat line the figure panel reads: 2 when real statistics are hidden,
    // else 1.
    w.scratch.StatLineMode = rules.HideRealStats != 0 ? 2 : 1;
    FillFigurePanel(pos, p.BallCarrier, w.scratch.StatLineMode);
  }

  PlayList.Items.clear();
  PlayList.ListIndex = -1;
  PlayListRowHelp.clear();
  const double average = ratio(real.RushYards, real.RushAttempts);
  p.BallCarrierSlot = SelectedPlayerSlot;
  p.QuarterbackIndex = PlayerInSlot(6);
  p.EstimatingPlay = 1;
  // The list's position: a back split wide runs as a receiver; special formations swap roles.
  for (int k = 1; k <= 3; ++k) {
    // Only the choice of plays changes. The captions above were built earlier and keep the
    // position of the slot.
    if (pos == "RB" && p.RbWideFlags[k] == 1 && p.RbWidePlayers[k] == p.BallCarrier) pos = "WR";
  }
  // In special formation 6 the first slot after the backs gets the quarterback's plays, so with
  // two backs that is slot 3.
  const int backs = RunningBacks(w, MappedOffenseFormation(w, p.OffenseSide));
  if (p.SpecialFormation == 5 || p.SpecialFormation == 7) {
    if (slot == 1) pos = "QB";
    if (slot == 6) pos = "RB";
  } else if (p.SpecialFormation == 6) {
    if (slot == backs + 1) pos = "QB";
    if (slot == 6) pos = "WR";
  }
  const bool receiver = pos == "WR" || pos == "TE";
  PlayListHeader.Caption = noAnalysis ? std::string()
                                      : Space(12) + (receiver ? "Comp   Rte   Avg  Int    Td  " : "Gain  1st   Avg   Td ");
  // Priming: one short pass to the flat, dropped, and the match-ups again.
  p.OffensivePlayCall = "SHORT";
  p.PassRoute = "FLAT";
  EstimatePass();
  RefreshMatchups();
  p.EstimatingPlay = 1;

  // Adds an empty help text with each item so that the two lists stay the same length.
  auto add = [&](const std::string& entry, const std::string& figures) {
    PlayList.Items.push_back(entry + figures);
    PlayListRowHelp.emplace_back();
  };
  // Estimates one run for the selected player and leaves its call and direction in the play
  // fields. The average and longest run are read once, outside, and shared by the entries.
  auto runEntry = [&](const char* entry, const char* call, const char* dir) {
    p.OffensivePlayCall = call;
    p.PlayDirection = dir;
    p.EstimatingPlay = 1;
    ComputeRunYardage(w, average, real.RushLong);
    add(entry, p.RunEstimateText);
  };
  auto passEntry = [&](const char* entry, const char* call, const char* route, bool backFigures) {
    p.OffensivePlayCall = call;
    p.PassRoute = route;
    // Rows listed so far, the same count FillPlayRow gives before an estimate.
    w.screen.PlayListRowCount = static_cast<int>(PlayList.Items.size());
    EstimatePass();
    std::string figures = p.PassEstimateLine;
    // A back's list is headed with the run columns, so his passes spell out completion and average
    // in the row instead of using the receiver's line.
    if (backFigures) {
      figures = noAnalysis ? std::string()
                           : "  Comp " + Format(p.PassCompletionPct, "#0.0") + "  Avg " + Format(p.ExpectedPassGain, "#0.0");
    }
    add(entry, figures);
  };
  const int ytg = p.YardsToGoal;
  if (receiver) {
    if (expanded == 0) {
      passEntry("Screen     ", "SCREEN", "", false);
      passEntry("Short      ", "SHORT", "", false);
      passEntry("Medium     ", "MEDIUM", "", false);
      // A long pass needs at least 10 yards to the goal and a bomb at least 20; the expanded list
      // keeps the same limits.
      if (ytg > 9) passEntry("Long       ", "LONG", "", false);
      if (ytg > 19) passEntry("Bomb       ", "BOMB", "", false);
    } else {
      passEntry("Sho-Cross  ", "SHORT", "CROSS", false);
      passEntry("Sho-Slant  ", "SHORT", "SLANT", false);
      passEntry("Sho-Hitch  ", "SHORT", "HITCH", false);
      passEntry("Sho-Out    ", "SHORT", "OUT", false);
      passEntry("Med-Cross  ", "MEDIUM", "CROSS", false);
      passEntry("Med-Slant  ", "MEDIUM", "SLANT", false);
      passEntry("Med-Hitch  ", "MEDIUM", "HITCH", false);
      passEntry("Med-Out    ", "MEDIUM", "OUT", false);
      passEntry("Med-Fly    ", "MEDIUM", "FLY", false);
      if (ytg > 9) {
        passEntry("Long-Slant ", "LONG", "SLANT", false);
        passEntry("Long-Hitch ", "LONG", "HITCH", false);
        passEntry("Long-Fly   ", "LONG", "FLY", false);
      }
      if (ytg > 19) {
        passEntry("Bomb-Post  ", "BOMB", "POST", false);
        passEntry("Bomb-Fly   ", "BOMB", "FLY", false);
      }
    }
  } else if (pos == "QB") {
    runEntry("Draw       ", "DRAW", "");
    runEntry("Dive       ", "DIVE", "");
    if (p.SpecialFormation == 7) {
      runEntry("Trap-L     ", "TRAP", "L");
      runEntry("Trap-R     ", "TRAP", "R");
      runEntry("Off Tkle-L ", "OFFTACKLE", "L");
      runEntry("Off Tkle-R ", "OFFTACKLE", "R");
    }
    if (expanded == 1) {
      runEntry("Sweep-L    ", "SWEEP", "L");
      runEntry("Sweep-R    ", "SWEEP", "R");
    }
    // Not offered in a formation without a running back.
    if (backs >= 1) runEntry("Bootleg    ", "BOOTLEG", "");
    runEntry("Sneak      ", "QBSNEAK", "");
    if (rules.AllowQbKneels != 0 && ytg < 99) runEntry("Kneel      ", "QBKNEEL", "");
    // Offered only while the clock is running and before fourth down. It has no estimate, so it
    // does not touch the play fields.
    if (rules.AllowQbSpikes != 0 && w.game.ClockStopped != "Y" && p.Down < 4) add("Spike Ball", "");
    // Listed from 80 yards or more from the goal, which is inside the offense's own 20.
    if (ytg > 79) {
      p.OffensivePlayCall = "TAKESAFETY";
      p.PlayDirection.clear();
      ComputeRunYardage(w, average, real.RushLong);
      add("Take Safety", noAnalysis ? "" : "       Safety");
    }
    // A player who has never punted starts from 30 yards. The row shows one decimal, while the
    // shared punt distance drops the fraction, so 42.7 is stored as 42.
    double punting = real.Punts != 0 ? static_cast<double>(real.PuntYardage) / real.Punts : 30;
    p.OffensivePlayCall = "PUNTQUICK";
    ComputePuntDistance(w, punting);
    w.kick.PuntYards = static_cast<int>(punting);
    add("Quick Kick         ", noAnalysis ? "" : Format(punting, "#0.0"));
    p.OffensivePlayCall = "DELAY";
    add("Take Delay", "");
  } else {
    if (expanded == 0) {
      runEntry("Draw       ", "DRAW", "");
      runEntry("Dive       ", "DIVE", "");
      runEntry("Trap       ", "TRAP", "");
      runEntry("Off Tkle   ", "OFFTACKLE", "");
      runEntry("Sweep      ", "SWEEP", "");
      runEntry("Pitch      ", "PITCH", "");
      // Screens appear for seasons after 1932. In the expanded list the short pass to the flat
      // depends on the same year.
      if (rules.SeasonYear > 1932) passEntry("Screen     ", "SCREEN", "", true);
      passEntry("Short      ", "SHORT", "", true);
    } else {
      runEntry("Draw       ", "DRAW", "");
      runEntry("Dive       ", "DIVE", "");
      runEntry("Trap-L     ", "TRAP", "L");
      runEntry("Trap-R     ", "TRAP", "R");
      runEntry("Off Tkle-L ", "OFFTACKLE", "L");
      runEntry("Off Tkle-R ", "OFFTACKLE", "R");
      runEntry("Sweep-L    ", "SWEEP", "L");
      runEntry("Sweep-R    ", "SWEEP", "R");
      runEntry("Pitch-L    ", "PITCH", "L");
      runEntry("Pitch-R    ", "PITCH", "R");
      if (rules.SeasonYear > 1932) {
        passEntry("Screen     ", "SCREEN", "", true);
        passEntry("Short      ", "SHORT", "FLAT", true);
      }
    }
  }
  // The fumble line: the check run for its chance, its verdict dropped.
  double fumbles = real.Fumbles, rushes = real.RushAttempts, receptions = real.Receptions,
         puntReturns = real.PuntReturns, kickReturns = real.KickReturns, sacked = real.TimesSacked;
  CheckForFumble(w, fumbles, rushes, receptions, puntReturns, kickReturns, sacked);
  // Clears any fumble the check has declared, so that opening a list cannot leave one standing for
  // the real play. Only the percentage is used.
  p.FumbleFlag = "N";
  PlayHelpLabel.Caption = " Fumble " + Format(p.FumbleChancePct, "##0.0") + "% ";
  PlayHelpLabel.Left = (PlayListBox.Width - PlayHelpLabel.Width) / 2;
  // Uses the final top of the options' row, so it replaces the provisional place given before the
  // options were laid.
  PlayHelpLabel.Top = OffOption[2].Top - 1.1 * PlayHelpLabel.Height;
  PlayHelpLabel.Visible = rules.AlternateReality == 0;
  p.EstimatingPlay = 1;
  Notify();
}

}  // namespace tf
