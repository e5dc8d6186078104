// The texts of the panels beside a play's narration: the teams and calls over it, the
// analysis grids, the stars and their pictures, the home team's banner. They only read the
// play; no draw is made.

#include "game/narration/PlayPanels.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "data/PictureChoice.h"
#include "game/narration/NarrationCommon.h"
#include "support/Paths.h"

namespace tf {

namespace {

// While a past play is reviewed, the state in w.play need not belong to the play on show, so the
// panels hold back what they would read from it.
bool Reviewing(const World& w) { return w.narration.ReviewingPastPlay == "Y"; }

// "TIGHT" becomes "Tight". An empty text is returned at once, with nothing to split.
std::string FirstCapital(const std::string& s) { return s.empty() ? s : UCase(s.substr(0, 1)) + LCase(s.substr(1)); }

// A flex formation (1 or 2) shows as the formation the side's game plan puts there.
int FlexMapped(const World& w, int side, int formation, bool offence) {
  // Formations other than 1 and 2 pass through unchanged, as does everything for an invalid side.
  // A plan entry of 0 means no choice was made, and the flex formation keeps its own number.
  if (!narr::ValidSide(side) || (formation != 1 && formation != 2)) return formation;
  const GamePlanRecord& plan = w.league.GamePlans[w.sides[side].SideTeamNumber];
  const int mapped = offence ? plan.OffFormationBase[formation] : plan.DefFormationBase[formation];
  return mapped != 0 ? mapped : formation;
}

// The mapped formation is also stored in CurrentFormationIndex, which is why this takes a World it
// can change. A number outside 1 to 16 has no name and gives an empty text.
std::string DefenseFormationName(World& w) {
  PlayState& p = w.play;
  p.CurrentFormationIndex = FlexMapped(w, p.DefenseSide, p.DefensiveFormation, false);
  const int f = p.CurrentFormationIndex;
  return f >= 1 && f <= 16 ? w.program.Formations.DefenseFormationNames[f] : std::string();
}

std::string OffenceSurname(const World& w, int player) { return narr::Surname(w, w.play.OffenseSide, player); }

// The keyed runner as his player record spells him (10 characters).
std::string RecordSurname(const World& w, int player) {
  // Both numbers are checked before the player arrays are indexed, so an unknown runner gives an
  // empty name.
  const int side = w.play.OffenseSide;
  if (!narr::ValidSide(side) || !narr::ValidPlayer(player)) return {};
  return w.sides[side].Players[player].ShortName.GetRightTrimmed();
}

// Two doubled receivers read " Dbl-Smith/Jones". Empty entries are skipped wherever they stand
// among the five, and with none filled the label is left out too.
std::string DoublesList(const World& w) {
  std::string names;
  for (int k = 1; k <= 5; ++k) {
    const int player = w.play.DoubleCoveredReceivers[k];
    if (player == 0) continue;
    if (!names.empty()) names += "/";
    names += RTrim(OffenceSurname(w, player));
  }
  return names.empty() ? names : " Dbl-" + names;
}

// The depth is that of the slot the targeted receiver lines up in. Slot 0, for a man in no known
// slot, gives an empty text.
std::string TargetDepth(const World& w) {
  const int slot = w.play.BallCarrierSlot;
  return slot >= 1 && slot <= 11 ? w.play.SlotCoverageDepth[slot] : std::string();
}

// A basic call with two blitzers, a keyed runner and tight coverage reads like "4-3 'BASIC' Bz2
// Key-Smith t-" followed by the coverage type in small letters. The key and the doubles appear
// only for the calls that use them.
std::string DefenceCallWords(World& w) {
  const PlayState& p = w.play;
  const LongCode& call = w.game.DefensiveCall;
  std::string text = DefenseFormationName(w) + " '" + call.Str() + "'";
  if (p.BlitzerCount > 0) text += " Bz" + narr::Num(p.BlitzerCount);
  if (call == "BASIC") {
    if (p.KeyedRunner != 0) text += " Key-" + RecordSurname(w, p.KeyedRunner);
    text += DoublesList(w);
  } else if (call == "RUN") {
    if (p.KeyedRunner != 0) text += "-" + RecordSurname(w, p.KeyedRunner);
  } else if (call == "PASS") {
    text += DoublesList(w);
  }
  const std::string depth = TargetDepth(w);
  // With no known depth three blanks take the place of the mark, the same width as " t-", so the
  // coverage type still stands apart from the call.
  text += depth == "TIGHT" ? " t-" : depth == "SHORT" ? " s-" : depth == "DEEP" ? " d-" : depth == "LOOSE" ? " l-" : "   ";
  return text + LCase(p.CoverageType.Text());
}

}  // namespace

// The panels branch on this number: 1 and 61 are runs, 2 and 62 passes, 3 a punt, 4 a field goal,
// 5 a kickoff and 6 an extra point. A result of 0 means that no valid play is shown.
int ShownPlayKind(const World& w) {
  const long shown = w.narration.ShownPlayNumber;
  if (shown < 1 || shown > kMaxPlayNumber) return 0;
  int kind = w.game.PlayCategories[static_cast<int>(shown)];
  // Only the latest play can be compared with the call in w.play. A punt or a kick that turned
  // into a run is then still shown as the kick it was meant to be.
  if (shown == w.game.PlayCount) {
    const LongCode& call = w.play.OffensivePlayCall;
    if (call == "FUMBLEPUNT" || call == "FUMBLEPUNT-RUN") kind = 3;
    if (call == "BADSNAP-HOLDERRUN" || call == "BADSNAP-KICKERRUN") kind = 4;
  }
  return kind;
}

void ShowDefenseSummary(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  KickState& k = w.kick;
  const int kind = ShownPlayKind(w);
  // A review stops here, before the formation index or the fake-kick flag is touched.
  if (Reviewing(w)) {
    n.DefenseSummaryText = " Replay..";
    return;
  }
  std::string text;
  if (kind == 3) {
    text = " Punt";
  } else if (kind == 4) {
    text = " Field Goal";
  } else if (kind == 5) {
    text = " Kick Off";
  } else {
    text = " " + DefenseFormationName(w);
    if (!narr::IsOneOf(p.OffensivePlayCall, "NO-PLAY", "QBKNEEL", "SPIKE")) {
      const LongCode& call = w.game.DefensiveCall;
      // These three calls are shown as BASIC. The key and the doubled receivers are still spelled
      // out further along the line.
      const bool basic = call == "KEY" || call == "DOUBLE" || call == "TIME-DEFENSE";
      text += "  '" + (basic ? std::string("BASIC") : call.Str()) + "' ";
      const int slot = p.BallCarrierSlot;
      // Only depth words longer than four letters are added, so "TIGHT" shows as "Tight" while
      // "DEEP" adds nothing.
      if (slot >= 1 && slot <= 6 && p.SlotCoverageDepth[slot].size() > 4) text += FirstCapital(p.SlotCoverageDepth[slot]);
      if (p.CoverageDepth == "CUSTOM") text += "/C";
      text += "-" + UCase(p.CoverageType.Text().substr(0, 1));
      if (p.CoverSpread == "IN") text += "/In";
      if (p.CoverSpread == "OUT") text += "/Out";
      if (p.KeyedRunner != 0) text += " Key:" + OffenceSurname(w, p.KeyedRunner);
      for (int e = 1; e <= 5; ++e)
        if (p.DoubleCoveredReceivers[e] != 0) text += " Dbl:" + OffenceSurname(w, p.DoubleCoveredReceivers[e]);
      if (p.BlitzerCount == 1) text += " 1 Blitzer";
      if (p.BlitzerCount > 1) text += " " + Str(p.BlitzerCount) + " Blitzers";
    }
  }
  // This replaces the whole text built above, as a try after a touchdown can carry the kind of an
  // ordinary run or pass.
  if (kind == 6 || k.TryForTwo == "TRYTWO") text = " Extra Point Attempt";
  // A fake is possible only on a kick from scrimmage, so the flag is dropped on ordinary plays, on
  // kickoffs and when no play is shown. It must be cleared before the next line reads it.
  if (kind <= 2 || kind == 5) k.WatchFake = "N";
  if (k.WatchFake == "Y") text = " Watch-Fake";
  n.DefenseSummaryText = text;
}

// For kinds without words of their own this repeats DefenseSummaryText, so ShowDefenseSummary has
// to run first for the same play.
void BuildCallSummary(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const int kind = ShownPlayKind(w);
  std::string text;
  if (kind == 3) {
    text = "Punt: " + LCase(w.kick.PuntReturnCall.Text());
  } else if (kind == 4) {
    text = "Field Goal Attempt";
  } else if (kind == 5) {
    // A kickoff keeps its call in the offensive play call, while a punt is described by the return
    // call.
    text = "Kickoff: " + LCase(p.OffensivePlayCall.Text());
  } else if (kind == 1 || kind == 2 || kind == 61 || kind == 62) {
    text = DefenceCallWords(w);
  } else {
    text = n.DefenseSummaryText;
  }
  if (p.CoverSpread == "IN" || p.CoverSpread == "OUT") text += "-" + LCase(p.CoverSpread.Text());
  if (p.LinePlay == "OUTSIDE") text += " line-out";
  if (p.LinePlay == "INSIDE") text += " line-I";
  if (p.LinePlay == "LEFT") text += " line-L";
  if (p.LinePlay == "RIGHT") text += " line-R";
  if (p.DefensiveStyle == "AGGRESSIVE" || p.DefensiveStyle == "CONSERVATIVE") text += " " + LCase(p.DefensiveStyle.Text());
  // An extra point replaces everything, including the spread, line and style words just added, so
  // this test has to stay last.
  if (w.game.GameSituation == "EXTRAPOINT") text = "Extra Point";
  n.CallSummaryText = text;
}

namespace {

// Padding goes in front and the last characters are kept: "9.8" in a width of 5 becomes "  9.8",
// and a longer text loses its beginning.
std::string RightAligned(const std::string& text, std::size_t width) {
  const std::string padded = std::string(width, ' ') + text;
  return padded.substr(padded.size() - width);
}

void SetRow(World& w, int row, const std::string& label, const std::string& value) {
  w.narration.AnalysisGrid[row][1] = label;
  w.narration.AnalysisGrid[row][2] = value;
}

std::string Cell(double v, const char* pattern) { return RightAligned(Format(v, pattern), 5); }
// An exact zero is shown as the given text, such as "<0.1", so that a tiny chance does not read as
// impossible.
std::string ZeroOr(double v, const char* pattern, const char* zero) { return RightAligned(v == 0 ? zero : Format(v, pattern), 5); }

// The plus sign appears only above the given limit. With a limit of 0.04 a change of 0.03, which
// prints as 0.0, does not come out as "+0.0".
void SetImpactRow(World& w, int row, const std::string& label, double v, double plusAbove) {
  w.narration.ImpactGrid[row][1] = label;
  w.narration.ImpactGrid[row][2] = RightAligned((v > plusAbove ? "+" : "") + Format(v, "#0.0"), 5);
}

void ClearGrid(Arr<Arr<std::string, 1, 2>, 0, 10>& grid) {
  for (int row = 0; row <= 10; ++row) grid[row][1].clear(), grid[row][2].clear();
}

}  // namespace

// Both grids are rebuilt from the percentages stored under the play's number, so an older play can
// be shown as well as the latest. The bad-snap row and the final clearing depend on the current
// play's state.
void FillPlayAnalysis(World& w) {
  NarrationState& n = w.narration;
  GameState& g = w.game;
  const long shown = n.ShownPlayNumber;
  // The grids are emptied first because each kind of play fills a different number of rows, and
  // those of the previous play would show through. With no valid play they simply stay empty.
  ClearGrid(n.AnalysisGrid);
  ClearGrid(n.ImpactGrid);
  n.ImpactShown = 0;
  if (shown < 1 || shown > kMaxPlayNumber) return;
  const int i = static_cast<int>(shown);
  const int kind = ShownPlayKind(w);
  const bool run = kind == 1 || kind == 61;
  const bool pass = kind == 2 || kind == 62;
  if (run) {
    SetRow(w, 0, "   Avg", Cell(g.PlayRunAverage[i], "#0.0"));
    SetRow(w, 1, " Gain%", Cell(g.PlayRunGainPct[i], "##0.0"));
    SetRow(w, 2, "   FD%", Cell(g.PlayRunFirstDownPct[i], "##0.0"));
    SetRow(w, 3, "   Td%", ZeroOr(g.PlayRunTdPct[i], "##0.0", "<0.1"));
    SetRow(w, 4, "  Fmb%", Cell(g.PlayFumblePct[i], "#0.0"));
  } else if (pass) {
    // Every passing touchdown is also a completion, so its chance is held to the completion
    // chance. The corrected value is written back to the play's record, not just shown.
    if (g.PlayPassTdPct[i] > g.PlayPassCompPct[i]) g.PlayPassTdPct[i] = g.PlayPassCompPct[i];
    const double attempt = g.PlayPassAttemptPct[i];
    // From 100 upwards the cell shows "100%" in place of a number with a decimal.
    SetRow(w, 0, " Attempt", Int(attempt) >= 100 ? RightAligned("100%", 5) : Cell(attempt, "#0.0"));
    SetRow(w, 1, "    Comp", Cell(g.PlayPassCompPct[i], "#0.0"));
    SetRow(w, 2, "     Int", ZeroOr(g.PlayInterceptPct[i], "#0.0", "<.1"));
    SetRow(w, 3, "      Td", ZeroOr(g.PlayPassTdPct[i], "#0.0", "<0.1"));
    SetRow(w, 4, "   Route", Cell(g.PlayRouteValue[i], "#0.0"));
    SetRow(w, 5, "     Avg", Cell(g.RouteAverageGain[i], "#0.0"));
    SetRow(w, 6, "    Fmb%", Cell(g.PlayFumblePct[i], "##.0"));
    SetRow(w, 7, "    Sack", Cell(g.PlaySackPct[i], "#0.0"));
    SetRow(w, 8, "  QB Run", Cell(g.PlayQbRunPct[i], "#0.0"));
    SetRow(w, 9, "   Dump", Cell(g.PlayDumpOffPct[i], "##.0"));
  } else if (kind == 3) {
    // In this situation the fumble and return rows keep their labels but show no value.
    const bool returning = g.GameSituation == "PUNTRETURN-2";
    SetRow(w, 0, "  Punt", Cell(g.PlayExpectedPuntDistance[i], "#0.0"));
    SetRow(w, 1, "  Fmb%", returning ? std::string() : Cell(g.PlayFumblePct[i], "##.0"));
    SetRow(w, 2, "  Ret", returning ? std::string() : Cell(g.PlayExpectedPuntReturn[i], "##.0"));
    SetRow(w, 3, "Block", Cell(g.PlayPuntBlockPct[i], "##.0"));
  } else if (kind == 4) {
    SetRow(w, 0, "  FG%", Format(g.PlayFieldGoalChance[i], "###.0"));
  } else if (kind == 5) {
    SetRow(w, 0, "  Kick", Format(g.PlayExpectedKickDistance[i], "#0.0"));
    SetRow(w, 1, "  Fmb%", Cell(g.PlayFumblePct[i], "##.0"));
    SetRow(w, 2, "  Ret", Format(g.PlayExpectedReturn[i], "#0.0"));
  } else if (kind == 6) {
    // The odds are stored as a fraction, so 0.95 is shown as 95.0.
    SetRow(w, 0, "  XP%", Format(100 * g.PlayExtraPointOdds[i], "#0.0"));
  }
  if (run) {
    SetImpactRow(w, 0, "   Avg", g.PlayRunAvgDelta[i], 0);
    SetImpactRow(w, 1, " Gain%", g.PlayRunGainPctDelta[i], 0);
    SetImpactRow(w, 2, "   FD%", g.PlayRunFirstDownPctDelta[i], 0);
    SetImpactRow(w, 3, "   Td%", g.PlayRunTdPctDelta[i], 0.04);
    n.ImpactShown = 1;
  } else if (pass) {
    SetImpactRow(w, 0, "    Comp", g.CompletionPctShift[i], 0);
    SetImpactRow(w, 1, "     Int", g.PlayPassIntPctDelta[i], 0);
    SetImpactRow(w, 2, "      Td", g.PlayPassTdDelta[i], 0);
    SetImpactRow(w, 3, "     Avg", g.PlayPassAvgDelta[i], 0);
    SetImpactRow(w, 4, "    Sack", g.SackPctShift[i], 0);
    n.ImpactShown = 1;
  }
  const bool reviewing = Reviewing(w);
  const int odds = w.kick.BadSnapOdds;
  // The odds are stored as one in so many: 50 gives 100 / 50, shown as 2.0. A run has row 5 free
  // for it, while on a pass it takes the place of the Dump row.
  if (!reviewing && odds > 0 && (run || pass)) SetRow(w, run ? 5 : 9, "Bad Snap", Cell(100.0 / odds, "##0.0"));
  SetRow(w, 10, " Result", RightAligned(g.PlayResultText[i], 4));
  const PlayState& p = w.play;
  const bool timeCall = p.OffensivePlayCall == "TIME-OFFENSE" || p.OffensivePlayCall == "NO-PLAY" || g.DefensiveCall == "TIME-DEFENSE";
  const bool badSnap = p.OffensivePlayCall == "BADSNAP";
  // The stored kind becomes 7, so from the next call on ShownPlayKind no longer reports this play
  // as a run or a pass. The kind read at the top of this method stays as it was.
  if (!reviewing && badSnap) g.PlayCategories[i] = 7;
  // Plays stopped before or at the snap have no analysis worth showing. This has to come after all
  // the rows are set, and it leaves the impact grid as it is.
  if ((!reviewing && (timeCall || badSnap)) || w.penalty.PenaltyPhase == "OFFPRE" || w.penalty.PenaltyPhase == "DEFPRE") ClearGrid(n.AnalysisGrid);
}


namespace {

// As with the defence, the mapped number is stored on the play, here in OffenseFormationIndex, and
// only 1 to 16 have a name.
std::string OffenseFormationName(World& w) {
  PlayState& p = w.play;
  p.OffenseFormationIndex = FlexMapped(w, p.OffenseSide, p.OffensiveFormation, true);
  const int f = p.OffenseFormationIndex;
  return f >= 1 && f <= 16 ? w.program.Formations.OffenseFormationNames[f] : std::string();
}

// A side's four team colours: its own fore and back colours, then the alternate pair.
struct TeamColors {
  long Fore = 0;
  long Back = 0;
  long AltFore = 0;
  long AltBack = 0;
};

// The team record of the side's team (none for a side without a team).
const TeamMiscRecord* MiscOf(const World& w, int side) {
  // The side is checked before it indexes the sides, and the team before it indexes the records.
  // Callers have to expect a null pointer.
  if (!narr::ValidSide(side)) return nullptr;
  const int team = w.sides[side].SideTeamNumber;
  if (team < 1 || team > kTransferSlot) return nullptr;
  return &w.league.TeamMisc[team];
}

TeamColors ColorsOf(const World& w, int side) {
  const TeamMiscRecord* m = MiscOf(w, side);
  // A side without a team gets four zeros, which is black on black.
  if (m == nullptr) return {};
  return {m->HomeForeColor, m->HomeBackColor, m->RoadForeColor, m->RoadBackColor};
}

// The team labels read the alternate back colour on the alternate fore colour.
LabelColors TeamLabelColors(const World& w, int side) {
  // The first of the two label colours is the text colour and the second the background, so the
  // team labels are the captions with the pair turned round.
  const TeamColors c = ColorsOf(w, side);
  return {c.AltBack, c.AltFore};
}

// The captions read the alternate fore colour on the alternate back colour.
LabelColors CaptionColors(const World& w, int side) {
  const TeamColors c = ColorsOf(w, side);
  return {c.AltFore, c.AltBack};
}

// A result of 0 means no play is shown, and callers test for it before they read the per-play
// arrays.
int ShownIndex(const World& w) {
  const long shown = w.narration.ShownPlayNumber;
  return shown >= 1 && shown <= kMaxPlayNumber ? static_cast<int>(shown) : 0;
}

// The side that had the ball in the shown play (1 when not recorded).
int ShownOffenceSide(const World& w) {
  const int i = ShownIndex(w);
  const int side = i == 0 ? 0 : w.game.PbpLineSide[i];
  return side == 1 || side == 2 ? side : 1;
}

// " First Last" and, after four blanks, the note.
std::string StarLabel(const World& w, int side, int player, const std::string& note) {
  std::string text = " " + narr::FirstName(w, side, player) + " " + narr::Surname(w, side, player);
  if (!note.empty()) text += "    " + note;
  return text;
}

// The star's own photo when he has a usable one: a bare name of the photo folder (a name
// that climbs out of it is never read), not marked as a stand-in by an underscore before its
// extension, of a picture type, and a file of more than 100 bytes.
std::string StarPhoto(const World& w, int side, int player) {
  const std::string name = narr::ExtrasOf(w, side, player).PhotoFile.GetRightTrimmed();
  const std::size_t dot = name.rfind('.');
  // An underscore just before the last dot rules the picture out: "smith_.jpg" is refused, while
  // "smith_j.jpg" goes on to the next test.
  if (name.empty() || (dot != std::string::npos && dot > 0 && name[dot - 1] == '_')) return {};
  // The last four characters are compared in capitals, so ".jpeg" is recognised by "JPEG" without
  // its dot.
  const std::string tail = UpperAscii(name.size() >= 4 ? name.substr(name.size() - 4) : name);
  if (tail != ".BMP" && tail != ".JPG" && tail != "JPEG" && tail != ".GIF") return {};
  const std::optional<std::string> path = BareNameInside(w.program.PlayerPhotoFolder, name);
  if (!path) return {};
  // The file on disk may be spelled with other capitals than the record. If no such spelling is
  // found, the plain path is tried.
  const std::string found = ResolveNoCase(*path);
  std::error_code error;
  // Passing an error code keeps a missing file from throwing. The error then counts as having no
  // photo, and the caller falls back on a generic picture.
  const auto size = std::filesystem::file_size(found.empty() ? *path : found, error);
  if (error || size <= 100) return {};
  return found.empty() ? *path : found;
}

// Nobody (no star recorded) reads as the generic group.
std::string ImageGroupOf(World& w, int side, int player) {
  if (!narr::ValidSide(side) || !narr::ValidPlayer(player)) return "GENERIC";
  // GetPlayerImageGroup takes its player from the shared scratch fields and leaves its answer in
  // the display state. The former side and index are put back afterwards, so a loop elsewhere that
  // uses them is not disturbed.
  const int loopSide = w.scratch.LoopSide;
  const int index = w.scratch.PlayerIndex;
  w.scratch.LoopSide = side;
  w.scratch.PlayerIndex = player;
  GetPlayerImageGroup(w);
  w.scratch.LoopSide = loopSide;
  w.scratch.PlayerIndex = index;
  return w.display.PlayerImageGroup;
}

// The generic picture standing in for a star without a photo, by the kind of play.
std::string GenericStarImage(World& w, bool offence, int kind, int side, int player) {
  const bool run = kind == 1 || kind == 61;
  // A scramble counts as a pass even when its kind is a run. For the offence the pass test comes
  // first, so its star gets the receiver picture.
  const bool pass = kind == 2 || kind == 62 || w.play.OffensivePlayCall == "SCRAMBLE";
  if (offence) {
    if (pass) return "WrImage";
    if (run) {
      const std::string group = ImageGroupOf(w, side, player);
      return group == "QB" || group == "QB-RUN" ? "RunningQbImage" : group == "OL" ? "OLImage" : "RbImage";
    }
    if (kind == 3) return "PunterImage";
    if (kind == 4 || kind == 6) return "KickerImage";
    if (kind == 5) return "RbImage";
    return {};
  }
  if (run || pass) {
    const std::string group = ImageGroupOf(w, side, player);
    return group == "DL" ? "DlImage" : group == "LB" ? "LbImage" : group == "DB" ? "DbImage" : "GenericImage";
  }
  // On a punt the defence's star gets the runner picture and the offence's the punter. A kickoff
  // is the other way round: the offence has the runner and the defence the kicker.
  if (kind == 3) return "RbImage";
  if (kind == 4 || kind == 5 || kind == 6) return "KickerImage";
  return {};
}

}  // namespace

// Only the analysis grid is emptied. The impact grid and its ImpactShown flag stay as
// FillPlayAnalysis left them.
void ResetPlayAnalysis(World& w) { ClearGrid(w.narration.AnalysisGrid); }

bool AnalysisGridShown(const World& w) { return w.league.LeagueRules.AlternateReality == 0; }

// Team names and label colours come from the sides recorded for the current play, while the
// caption colours normally follow the side stored with the shown play. An extra point uses the
// current sides for both.
PlayHeaderTexts PlayHeaders(World& w) {
  PlayHeaderTexts h;
  const int i = ShownIndex(w);
  h.OffenseTeam = narr::Nickname(w, w.play.PlayStartOffense);
  h.DefenseTeam = narr::Nickname(w, w.narration.PbpColorSide);
  h.OffenseTeamColors = TeamLabelColors(w, w.play.PlayStartOffense);
  h.DefenseTeamColors = TeamLabelColors(w, w.narration.PbpColorSide);
  const int kind = ShownPlayKind(w);
  const int offence = ShownOffenceSide(w);
  h.OffenseCaptionColors = CaptionColors(w, kind == 6 ? w.play.PlayStartOffense : offence);
  h.DefenseCaptionColors = CaptionColors(w, kind == 6 ? w.narration.PbpColorSide : offence == 1 ? 2 : 1);
  // An extra point sets no defence caption. Punts and field goals use the call texts stored with
  // the play, and the remaining kinds name the two formations, which also updates the formation
  // numbers on the play.
  if (kind == 6) {
    h.OffenseCaption = "Extra Point";
  } else if ((kind == 3 || kind == 4) && i != 0) {
    h.OffenseCaption = w.game.PlayOffenseCallText[i];
    h.DefenseCaption = w.game.PlayDefenseCallText[i];
  } else {
    h.OffenseCaption = OffenseFormationName(w);
    h.DefenseCaption = DefenseFormationName(w);
  }
  return h;
}

// The stars are looked up under the shown play's number, on the side that had the ball then or on
// the other one. Without a shown play the player is 0 and the note empty.
StarPanel StarPanelOf(World& w, bool offence) {
  const GameState& g = w.game;
  const int i = ShownIndex(w);
  const int offenceSide = ShownOffenceSide(w);
  const int side = offence ? offenceSide : (offenceSide == 1 ? 2 : 1);
  int player = 0;
  std::string note;
  if (i != 0) {
    player = offence ? g.PlayOffenseStarPlayer[i] : g.PlayDefenseStarPlayer[i];
    note = offence ? g.PlayOffenseStarNote[i] : g.PlayDefenseStarNote[i];
  }
  StarPanel star;
  star.Label = StarLabel(w, side, player, note);
  star.Colors = TeamLabelColors(w, offence ? w.play.PlayStartOffense : w.narration.PbpColorSide);
  star.PhotoPath = StarPhoto(w, side, player);
  // The generic picture is chosen only when there is no usable photo, so at most one of PhotoPath
  // and GenericImage is filled.
  if (star.PhotoPath.empty()) star.GenericImage = GenericStarImage(w, offence, ShownPlayKind(w), side, player);
  return star;
}

// Side 2 is the home team, and only its successes give a text: a touchdown, a first down or a ball
// taken away. An empty result means no banner.
std::string HomeBigPlayBanner(const World& w) {
  const PlayState& p = w.play;
  if (p.PlayCategory >= 3) return {};
  const std::string nickname = narr::Nickname(w, 2);
  const bool td = p.TouchdownFlag == "Y";
  const bool pick = p.PassResultCode == "I";
  const bool lost = p.FumbleFlag == "D";
  if (p.OffenseSide == 2) {
    // The touchdown is tested before the first down, since a scoring play may also have gained the
    // distance. An interception or a lost fumble rules out both.
    if (td && !pick && !lost) return "Touchdown " + nickname + "!";
    if (!pick && !lost && p.YardsGained > p.YardsToGo) return "First Down " + nickname + "!";
  } else if (p.DefenseSide == 2) {
    // A takeaway that is run back for a touchdown gets no banner here, because both tests require
    // that nobody scored.
    if (p.PlayCategory == 2 && pick && !td) return "Interception - " + nickname + " Ball!";
    if (lost && !td) return "Fumble - " + nickname + " Ball!";
  }
  return {};
}

LabelColors HomeBannerColors(const World& w) {
  const TeamColors c = ColorsOf(w, 2);
  return {c.Fore, c.Back};
}

LabelColors DefenseSummaryColors(const World& w) {
  constexpr LabelColors kWhiteOnBlack{0xFFFFFF, 0};
  // White on black is used during a review or when team colours are turned off.
  if (Reviewing(w) || w.program.BBsetup.TeamColorPbp == 0) return kWhiteOnBlack;
  const TeamColors c = ColorsOf(w, w.play.OffenseSide);
  return w.play.OffenseSide == 1 ? LabelColors{c.AltBack, c.AltFore} : LabelColors{c.AltFore, c.AltBack};
}

long PbpBorderColor(const World& w) {
  constexpr long kWhite = 0xFFFFFF;
  const TeamMiscRecord* m = MiscOf(w, w.play.OffenseSide);
  // The result -1 says that there is no team colour for the border, and callers must not take it
  // for a colour.
  if (w.program.BBsetup.TeamColorPbp != 1 || m == nullptr) return -1;
  // A third colour outside 0 to 0xFFFFFF becomes black. A white one is replaced by the road back
  // colour on the next line.
  const long border = m->ThirdColor > kWhite || m->ThirdColor < 0 ? 0 : static_cast<long>(m->ThirdColor);
  return border == kWhite ? static_cast<long>(m->RoadBackColor) : border;
}

LabelColors NarrationLineColors(const World& w, int line) {
  const SetupRecord& s = w.program.BBsetup;
  if (s.TeamColorPbp != 1) return {s.PbpForeColor, s.PbpBackColor};
  // Each line carries a code for its colours: 99 is white on black, 101 and 102 name side 1 or 2
  // directly, 1 means the side in PbpColorSide, and the rest take the side that began the play
  // with the ball. A line outside the range counts as code 0.
  const int code = line >= 1 && line <= kNarrationLines ? w.narration.PlayTextLineTeam[line] : 0;
  if (code == 99) return {0xFFFFFF, 0};
  const int side = code == 101 ? 1 : code == 102 ? 2 : code == 1 ? w.narration.PbpColorSide : w.play.PlayStartOffense;
  const TeamColors c = ColorsOf(w, side);
  return side == 1 ? LabelColors{c.AltFore, c.AltBack} : LabelColors{c.Fore, c.Back};
}

double PbpLineFontSize(const World& w, double formHeight) {
  static constexpr double kSizes[] = {6, 7.5, 9, 10.5, 12};
  const int size = w.program.BBsetup.PbpFontSize;
  // Settings 0 to 4 pick a size from the table and larger ones fall back on 9. With setting 2 and
  // a form height of 11400 the result is 1 * 0.95 * 9, or 8.55.
  const double base = size <= 4 ? kSizes[size] : 9;
  return formHeight / 11400 * 0.95 * base;
}

LabelColors PbpBoxColors(const World& w) {
  const SetupRecord& s = w.program.BBsetup;
  if (s.TeamColorPbp != 0) return {0, 0xFFFFFF};  // black on white
  return {s.PbpForeColor, s.PbpBackColor};
}

std::vector<std::string> NarrationLineMarkers(const World& w, int line) {
  const NarrationState& n = w.narration;
  if (w.program.BBsetup.PbpLocation == 1 || Reviewing(w) || line < 1) return {};
  std::vector<std::string> markers;
  // Each event remembers the line it was told on, and 0 means it did not happen. Several events
  // may share a line, and their markers then come in the order of this list.
  const std::pair<int, const char*> kMarkers[] = {{n.FlagLabelLine, "X"},      {n.AudibleLabelLine, "?"},
                                                  {n.FirstDownLabelLine, "Fd"}, {n.FumbleLabelLine, "F"},
                                                  {n.TouchdownLabelLine, "TD"}};
  for (const auto& [at, caption] : kMarkers)
    if (at > 0 && at == line) markers.emplace_back(caption);
  return markers;
}

void ShowHomeBigPlayBanner(World& w) {
  if (HomeBigPlayBanner(w).size() <= 2) return;
  // The screen shows the banner for the moment's length, then hides it.
  w.screen.HomeBannerShown = 1;
  // The scoreboard is drawn while the flag is set, and Pump runs before the pause. After the pause
  // the flag is cleared and the board drawn again, as the banner would otherwise stay on the
  // screen.
  w.services.View->DisplayScoreboard(w);
  w.services.Pace->Pump();
  w.services.Pace->Pause(1500);
  w.screen.HomeBannerShown = 0;
  w.services.View->DisplayScoreboard(w);
}

}  // namespace tf
