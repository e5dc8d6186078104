// The call described four ways before the snap: the play-analysis captions, the two
// captions of the play's summary line, the scouting entries of the game's call logs and
// the call tallies of both teams' settings records.

#include "game/engine/scrimmage/ScrimmageCommon.h"
#include "game/engine/scrimmage/ScrimmageSteps.h"
#include "support/Numbers.h"
#include "support/TextAppend.h"

namespace tf::scrimmage {

namespace {

// The analysis captions separate their lines with a bare carriage return.
constexpr char kLineBreak = '\r';

// The break goes in front of the line, so a caption does not end in an empty line and the next
// piece can still be added to the last one.
void AppendLine(std::string& text, std::string_view line) { AppendPieces(text, kLineBreak, line); }

// The code with its first letter kept and the rest in lower case ("SWEEP" gives "Sweep").
void AppendKept(std::string& text, std::string_view code) {
  text += code.substr(0, 1);
  // The length test protects the substr(1), which would throw on an empty code.
  if (code.size() > 1) text += LCase(code.substr(1));
}

template <std::size_t N>
void AppendTo(Text<N>& field, const std::string& tag) {
  // The field is trimmed on the right first, so the tag sits directly behind the text and not
  // after its padding.
  field = field.GetRightTrimmed() + tag;
}

std::string OffenceName(const World& w, int slot) {
  return Trim(Surname(w, w.play.OffenseSide, slot));
}

// Counts flags above zero, so the result runs from 0 to 4 whatever values the flags hold.
int ExtraBlockers(const World& w) {
  int n = 0;
  for (int k = 1; k <= 4; ++k)
    if (w.play.ExtraBlockerFlags[k] > 0) ++n;
  return n;
}

bool AnyOption(const PlayState& p) { return p.ReadOption == 1 || p.TripleOption == 1 || p.RunPassOption == 1; }

// The depth played on the ball carrier's slot, not the depth of the whole coverage. A slot outside
// 1 to 11 gives an empty text, which the callers treat as no known depth.
std::string TargetCoverDepth(const World& w) {
  const int slot = w.play.BallCarrierSlot;
  return slot >= 1 && slot <= 11 ? w.play.SlotCoverageDepth[slot] : std::string();
}

// Keeps a formation number outside 1 to 16 from indexing the names; the caption then starts with
// an empty name.
std::string_view FormationName(const Arr<std::string, 1, 16>& names, int formation) {
  return formation >= 1 && formation <= 16 ? std::string_view(names[formation]) : std::string_view();
}

// ---- play-analysis captions --------------------------------------------------------------

void AppendCallCaption(std::string& text, std::string_view code) {
  static const std::pair<const char*, const char*> kCaptions[] = {
      {"HAILMARY", "Hail Mary"},      {"OFFTACKLE", "Off Tackle"},     {"OVERTOP", "Over The Top"},
      {"DELAYDRAW", "Delayed Draw"},  {"DOUBLEREV", "Double Reverse"}, {"ENDAROUND", "End Around"},
      {"JETSWEEP", "Jet Sweep"},      {"QBKNEEL", "Qb Kneel"},         {"QBSNEAK", "QB Sneak"},
      {"FAKERUN", "Fake"},            {"FAKERUN-HOLDER", "Fake"},      {"FAKERUN-KICKER", "Fake"},
      {"STATUE", "Statue Of Liberty"}, {"RBPASS", "Trick Pass"},       {"WRPASS", "Trick Pass"},
      {"QBPASS", "Trick Pass"},
  };
  // Codes in the table need two words or a wording of their own. Every other code goes through
  // AppendKept, so a new single-word call needs no entry.
  if (const char* caption = Lookup(kCaptions, code, static_cast<const char*>(nullptr))) text += caption;
  else AppendKept(text, code);
}

// The offence's analysis, written into the play's kept caption `text`.
void WriteOffenceAnalysis(const World& w, std::string& text) {
  const PlayState& p = w.play;
  // The caption shows the call as saved at the snap, while the SPIKE and DELAY tests read the
  // current call, which may have changed since.
  const LongCode& called = p.CalledPlayCode;
  // assign replaces the kept text, so writing the same play twice does not pile captions up.
  text.assign(FormationName(w.program.Formations.OffenseFormationNames, p.OffenseFormationIndex));
  const bool run = p.PlayCategory == 1;
  const bool pass = p.PlayCategory == 2;
  const bool secondary = pass && called == "SECONDARY";
  if (secondary) AppendLine(text, "-Secondary");
  if (p.OffensivePlayCall == "SPIKE") {
    AppendLine(text, "Spike");
  } else {
    // The call's line: its caption, the run's direction, the pass's route and its marks.
    text += kLineBreak;
    AppendCallCaption(text, called.Text());
    // These runs are shown without a side. The rest add it behind a slash, as in "Sweep/L".
    if (run && !IsOneOf(called, "DRAW", "DIVE", "OVERTOP", "DELAYDRAW", "REVERSE", "DOUBLEREV", "ENDAROUND", "JETSWEEP",
                        "QBKNEEL", "BOOTLEG", "QBSNEAK", "FAKERUN", "FAKERUN-HOLDER", "FAKERUN-KICKER", "STATUE"))
      AppendPieces(text, '/', p.PlayDirection.Text());
    if (pass) {
      // A secondary pass and the calls listed here are shown without a route. The marks after it
      // apply to them all the same, so a screen can read "Screen/Combo".
      if (!secondary && !IsOneOf(called, "SEAM", "ISOLATE", "SPIKE", "FAKEPASS", "SCREEN", "HAILMARY", "RBPASS", "WRPASS",
                                 "FLEAFLKR", "FAKEPASS-HOLDER", "TEPASS", "PASSTOQB", "DOUBLEPASS", "REVERSEFLEAFLKR")) {
        text += '/';
        // A route of one or two characters is not spelled out, though the slash before it stays.
        if (p.PassRoute.size() > 2) text += Capitalized(p.PassRoute.Text());
      }
      if (p.ComboPassOn == 1) text += "/Combo";
      if (p.RoutePlusFlag == 1) text += '+';
    }
    AppendPieces(text, kLineBreak, TrimView(FirstNameView(w, p.OffenseSide, p.BallCarrier)), ' ',
                 TrimView(SurnameView(w, p.OffenseSide, p.BallCarrier)));
  }
  if (p.OffensivePlayCall == "DELAY") AppendLine(text, "Delay Of Game");
  // Kicks and other categories end here, since the marks below belong to runs and passes.
  if (!run && !pass) return;
  if (pass && p.PlayActionFlag == "Y") AppendLine(text, "Play Action");
  if (pass && p.QbRollout == "Y") AppendLine(text, "Rollout");
  if (pass && p.QbMustPass == "Y") AppendLine(text, "QB Must Pass");
  if (p.ShotgunFlag == "Y") AppendLine(text, "Shotgun");
  if (p.PistolFlag == 1) AppendLine(text, "Pistol");
  if (run && p.RunCounterFlag == "Y") AppendLine(text, "Counter");
  if (pass && ExtraBlockers(w) > 0) AppendPieces(text, kLineBreak, "PassBlock ", ExtraBlockers(w));
  if (AnyOption(p)) AppendLine(text, "Option");
}

// Under CUSTOM coverage a pass reports the depth on its target. An empty result tells
// WriteDefenceAnalysis to leave the line out, which happens when the target's depth is something
// other than NORMAL, TIGHT or LOOSE. A run against CUSTOM, or a target covered NORMAL, falls
// through to "Normal".
std::string DepthLine(const World& w) {
  const PlayState& p = w.play;
  const ShortCode& depth = p.CoverageDepth;
  if (depth == "CUSTOM" && p.PlayCategory == 2 && TargetCoverDepth(w) != "NORMAL") {
    if (TargetCoverDepth(w) == "TIGHT") return "Tight";
    if (TargetCoverDepth(w) == "LOOSE") return "Loose";
    return {};
  }
  if (IsOneOf(depth, "TIGHT", "SHORT", "DEEP", "LOOSE")) return Capitalized(depth.Text());
  return "Normal";
}

// The defence's analysis, written into the play's kept caption `text`.
void WriteDefenceAnalysis(const World& w, std::string& text) {
  const PlayState& p = w.play;
  const int offence = p.OffenseSide;
  const LongCode& call = w.game.DefensiveCall;
  text.assign(FormationName(w.program.Formations.DefenseFormationNames, p.CurrentFormationIndex));
  text += kLineBreak;
  // KEY and DOUBLE appear as "Basic" because the keyed runner and the doubled receivers get lines
  // of their own further down.
  if (IsOneOf(call, "KEY", "DOUBLE")) text += "Basic";
  else AppendKept(text, call.Text());
  if (p.DefensiveStyle == "AGGRESSIVE") AppendLine(text, "Aggressive");
  if (p.DefensiveStyle == "CONSERVATIVE") AppendLine(text, "Conservative");
  const std::string depth = DepthLine(w);
  if (!depth.empty()) AppendLine(text, depth);
  // The text ends in "Man" or "Zone" here, so the spread and the shown tightness follow it
  // with no blank to trim.
  AppendPieces(text, '/', p.CoverageDepth == "CUSTOM" ? "C-" : "", p.CoverageType == "MAN" ? "Man" : "Zone");
  // Indexed by CoverageTightness. Entry 0 is a placeholder: the value 0 takes the branch that
  // shows the spread instead, so a line shows a spread or a shown tightness but not both.
  static const char* const kShown[] = {"", "/Show Tight", "/Show Normal", "/Show Loose"};
  if (p.CoverageTightness == 0) {
    if (p.CoverSpread == "IN") text += "/In";
    if (p.CoverSpread == "OUT") text += "/Out";
  } else if (p.CoverageTightness >= 1 && p.CoverageTightness <= 3) {
    text += kShown[p.CoverageTightness];
  }
  const ShortCode line = p.LinePlay;
  // The empty test must come first, as front() on an empty text is undefined. A line play whose
  // code starts with N, such as NORMAL, gets no line.
  if (!line.empty() && line.Text().front() != 'N') AppendPieces(text, kLineBreak, "Defensive Line/", LCase(line.Text()));
  if (p.BlitzerCount > 0) AppendPieces(text, kLineBreak, p.BlitzerCount, " Blitzer(s)", p.BlitzOption == 1 ? "/delay" : "");
  // A shown blitz is listed just when nobody actually blitzes; with blitzers the count line above
  // takes its place.
  if (p.BlitzerCount == 0 && p.BlitzOption == 2) AppendLine(text, "Show Blitz");
  if (p.KeyedRunner > 0) AppendPieces(text, kLineBreak, "Key:", RTrimView(SurnameView(w, offence, p.KeyedRunner)));
  for (int k = 1; k <= 5; ++k)
    if (p.DoubleCoveredReceivers[k] != 0)
      AppendPieces(text, kLineBreak, "Dbl: ", TrimView(SurnameView(w, offence, p.DoubleCoveredReceivers[k])));
  const int defence = p.DefenseSide;
  // The side is checked before it indexes the spies, and 0 stands for no spy.
  const int spy = IsGameSide(defence) ? p.QbSpyPlayer[defence] : 0;
  if (spy != 0) AppendPieces(text, kLineBreak, "Spy-", SurnameView(w, defence, spy));
  if (w.kick.WatchFake == "Y") AppendLine(text, "Watch-Fake");
}

// ---- summary captions ----------------------------------------------------------------------

std::string PassCaption(const World& w) {
  const PlayState& p = w.play;
  static const std::pair<const char*, const char*> kCaptions[] = {
      {"SPIKE", "Spike"},           {"FAKEPASS", "Fake-Pass"},     {"PASSTOQB", "PassToQb"},
      {"REVERSEFLEAFLKR", "RevFlicker"}, {"SCREEN", "Screen"},     {"DOUBLEPASS", "DoublePass"},
      {"RBPASS", "RbPass"},         {"WRPASS", "WrPass"},          {"TEPASS", "TePass"},
      {"FLEAFLKR", "Flicker"},      {"HAILMARY", "Hail Mary"},     {"FAKEPASS-HOLDER", "Fake FG"},
      {"FAKERUN-KICKER", "Fake FG"}, {"FAKERUN-HOLDER", "Fake FG"}, {"SEAM", "Seam"},
      {"ISOLATE", "Isolate"},
  };
  const LongCode& called = p.CalledPlayCode;
  // Calls in the table are complete without a route, so they return before the route is worked
  // out.
  if (const char* caption = Lookup(kCaptions, called.Text(), static_cast<const char*>(nullptr))) return caption;
  // A route outside the list becomes empty, and the caption then ends at its dash, as in "S-".
  const std::string route =
      IsOneOf(p.PassRoute, "LADDER", "HITCH", "FLY", "POST", "FLAT", "OUT", "QUICK", "SLANT", "CROSS", "SEAM", "ISOLATE", "FADE")
          ? Capitalized(p.PassRoute.Text())
          : std::string();
  if (called == "SHORT") return "S-" + route;
  if (called == "MEDIUM") {
    // RollLadder has replaced the route with LADDER by now. The saved one is shown instead, so a
    // converted hitch still reads "M-Hitch".
    if (p.LadderConverted == 1 && IsOneOf(p.LadderOriginalRoute, "HITCH", "OUT"))
      return "M-" + Capitalized(p.LadderOriginalRoute.Text());
    return "M-" + route;
  }
  if (called == "LONG") return "L-" + route;
  if (called == "BOMB") return "B-" + route;
  // Any other call is reduced to its first letter, with the route in lower case: SECONDARY with
  // SLANT gives "S-slant".
  return UCase(Left(p.OffensivePlayCall.Text(), 1)) + "-" + LCase(p.PassRoute.Text());
}

void WritePassCaption(World& w, PlaySummaryRecord& entry) {
  const LongCode& call = w.play.OffensivePlayCall;
  entry.OffenseCallCaption = PassCaption(w);
  // The base caption comes from the saved call and this suffix from the current one, so a tipped
  // short slant reads "S-Slant/tip".
  if (IsOneOf(call, "DEFLECTL", "DEFLECTQB")) AppendTo(entry.OffenseCallCaption, "/tip");
  if (call == "SCRAMBLE-PITCH") AppendTo(entry.OffenseCallCaption, "/pitch");
  if (w.play.ComboPassOn == 1) AppendTo(entry.OffenseCallCaption, "/combo");
  if (w.play.RoutePlusFlag == 1) AppendTo(entry.OffenseCallCaption, "+");
}

void WriteRunCaption(World& w, PlaySummaryRecord& entry) {
  const PlayState& p = w.play;
  const LongCode& called = p.CalledPlayCode;
  static const std::pair<const char*, const char*> kCaptions[] = {
      {"BADSNAP-HOLDERRUN", "FG Bad Snap"}, {"BADSNAP-KICKERRUN", "FG Bad Snap"}, {"FAKEREVERSE", "FakeReverse"},
      {"DIVE", "Dive"},         {"STATUE", "Statue"},       {"TRAP", "Trap"},
      {"SWEEP", "Sweep"},       {"STRETCH", "Stretch"},     {"PITCH", "Pitch"},
      {"QUICK", "Quick"},       {"OFFTACKLE", "Off Tackle"}, {"BOOTLEG", "Bootleg"},
      {"DRAW", "Draw"},         {"REVERSE", "Reverse"},     {"ENDAROUND", "End Around"},
      {"JETSWEEP", "Jet Sweep"}, {"QBKNEEL", "QbKneel"},    {"OVERTOP", "Overtop"},
      {"QBSNEAK", "QbSneak"},   {"DELAYDRAW", "Delay Draw"},
  };
  static const std::pair<const char*, const char*> kPunts[] = {
      {"PUNTDEEP", "Pt-deep"}, {"PUNTSIDELINE", "Pt-side"}, {"PUNTPOOCH", "Pt-pooch"}, {"PUNTQUICK", "Pt-quick"}};
  // A starting value in lower case, kept when neither table below knows the saved call.
  entry.OffenseCallCaption = LCase(p.OffensivePlayCall.Text());
  // Punt fakes are captioned by the kind of punt called. Their formation codes are blanked, and
  // the early return skips the run captions and the direction.
  if (IsOneOf(called, "FUMBLEPUNT", "FUMBLEPUNT-RUN")) {
    if (const char* caption = Lookup(kPunts, w.kick.PuntKindCalled, static_cast<const char*>(nullptr)))
      entry.OffenseCallCaption = caption;
    entry.OffenseFormationCode = "  ";
    entry.DefenseFormationCode = "  ";
    return;
  }
  if (const char* caption = Lookup(kCaptions, called.Text(), static_cast<const char*>(nullptr)))
    entry.OffenseCallCaption = caption;
  // Tests the current call, not the saved one, and adds the side to the caption: a sweep to the
  // left becomes "Sweep-L".
  if (IsOneOf(p.OffensivePlayCall, "STRETCH", "TRAP", "OFFTACKLE", "SWEEP", "PITCH", "QUICK"))
    AppendTo(entry.OffenseCallCaption, "-" + p.PlayDirection.Str());
}

// Besides building the text it stores the number of doubled receivers in the play state, which is
// why the world is not const here.
std::string DefenceCaption(World& w) {
  PlayState& p = w.play;
  const int offence = p.OffenseSide;
  const LongCode& call = w.game.DefensiveCall;
  std::string names;
  int doubled = 0;
  for (int k = 1; k <= 5; ++k) {
    // Zero marks an unused entry, and used ones may stand anywhere among the five, so the loop
    // skips gaps and does not stop at the first.
    if (p.DoubleCoveredReceivers[k] == 0) continue;
    names += OffenceName(w, p.DoubleCoveredReceivers[k]) + "/";
    ++doubled;
  }
  // Drops the slash left behind the last name; the test is needed because pop_back on an empty
  // string is undefined.
  if (!names.empty()) names.pop_back();
  p.DoubledReceiverCount = doubled;
  // The prefix is left out under PASS, whose caption puts its own "Pass-" before the names.
  const std::string d = (doubled > 0 && call != "PASS" ? "Dbl-" : "") + names;
  const std::string keyed = p.KeyedRunner > 0 ? OffenceName(w, p.KeyedRunner) : std::string();
  // Doubled receivers take precedence over a key when both are set, and "Basic" is left for
  // neither.
  if (call == "BASIC") return doubled > 0 ? d : p.KeyedRunner > 0 ? "Key-" + keyed : "Basic";
  if (call == "PREVENT") return "Prevent";
  if (call == "GOALLINE") return "Goalline";
  if (call == "PASS") return doubled > 0 ? "Pass-" + d : "Pass";
  if (call == "RUN") {
    // The roster test comes before the player lookup, so a key that is no roster slot still gives
    // plain "Run".
    if (p.KeyedRunner <= 0 || !IsRosterSlot(p.KeyedRunner)) return "Run";
    return "Run-" + w.sides[offence].Players[p.KeyedRunner].ShortName.Get();
  }
  // One doubled receiver is named; with more the caption gives their number, so three read
  // "Dbl-3".
  if (call == "DOUBLE") return doubled == 1 ? d : doubled > 1 ? "Dbl-" + TrimStr(doubled) : "Basic";
  if (call == "KEY") return p.KeyedRunner > 0 ? "Key-" + keyed : "Basic";
  return {};
}

// The base caption is written first and the tags are added in a fixed order: blitzers, spy, line,
// style. A run defence with two blitzers and an aggressive style reads "Run/Bz2/A".
void WriteDefenceCaption(World& w, PlaySummaryRecord& entry) {
  const PlayState& p = w.play;
  entry.DefenseCallCaption = DefenceCaption(w);
  if (p.BlitzerCount > 0) AppendTo(entry.DefenseCallCaption, "/Bz" + TrimStr(p.BlitzerCount));
  const int defence = p.DefenseSide;
  const int spy = IsGameSide(defence) ? p.QbSpyPlayer[defence] : 0;
  if (spy != 0 && IsRosterSlot(spy)) AppendTo(entry.DefenseCallCaption, "/Spy-" + w.sides[defence].PlayerDisplayName[spy]);
  // The side or lane of the line is cut to one small letter, so LEFT gives "/Ll" and INSIDE gives
  // "/Li".
  if (IsOneOf(p.LinePlay, "LEFT", "RIGHT", "INSIDE", "OUTSIDE"))
    AppendTo(entry.DefenseCallCaption, "/L" + LCase(Left(p.LinePlay.Text(), 1)));
  if (p.DefensiveStyle != "NORMAL" && !p.DefensiveStyle.empty())
    AppendTo(entry.DefenseCallCaption, "/" + Left(p.DefensiveStyle.Text(), 1));
  // Replaces the whole caption, tags included. On a punt fake the return call replaces it once
  // more if the table knows it, so these two steps must follow the tags.
  if (w.kick.WatchFake == "Y") entry.DefenseCallCaption = "Watch-Fake";
  if (IsOneOf(p.CalledPlayCode, "FUMBLEPUNT", "FUMBLEPUNT-RUN")) {
    static const std::pair<const char*, const char*> kReturns[] = {
        {"RETURN", "Return"}, {"LETROLL", "LetRoll"}, {"BLOCK", "Block"}};
    if (const char* caption = Lookup(kReturns, w.kick.PuntReturnCall.Text(), static_cast<const char*>(nullptr)))
      entry.DefenseCallCaption = caption;
  }
}

void WriteOffenceTags(const World& w, PlaySummaryRecord& entry) {
  const PlayState& p = w.play;
  // The saved category is used here, so a pass that turned into a run after the snap keeps its
  // pass tags.
  const bool run = p.CalledPlayCategory == 1;
  const bool pass = p.CalledPlayCategory == 2;
  // The order of the rows is the order of the tags in the caption. Several can apply at once: an
  // audible from the shotgun adds "/A/SG".
  const std::pair<bool, std::string> tags[] = {
      {p.AudibleTriggered == 1, "/A"},
      {AnyOption(p), "/Opt"},
      {p.ShotgunFlag == "Y", "/SG"},
      {p.PistolFlag == 1, "/PI"},
      {run && p.PlayActionFlag == "Y", "/PA"},
      {run && p.QbRollout == "Y", "/RO"},
      {pass && p.NdPassOption == "Y", "/ND"},
      {pass && p.QbMustPass == "Y", "/MP"},
      {p.HeadOutOfBounds == "Y", "/HO"},
      {p.StayIn == 1, "/SI"},
      {p.PlaySafe == 1, "/Safe"},
      {pass && ExtraBlockers(w) > 0, "/BK" + TrimStr(ExtraBlockers(w))},
      {p.RbWideFlags[1] == 1 || p.RbWideFlags[2] == 1 || p.RbWideFlags[3] == 1, "/RBw"},
  };
  for (const auto& [applies, tag] : tags)
    if (applies) AppendTo(entry.OffenseCallCaption, tag);
}

// ---- scouting entries ----------------------------------------------------------------------

int ToGoBucket(int toGo) {
  // Buckets for the scouting log: up to 1 yard, 2 to 4, 5 to 8, 9 to 11, and 12 or more.
  // GridBucket below draws its last limit at 13, so the two must not be swapped.
  if (toGo <= 1) return 1;
  if (toGo <= 4) return 2;
  if (toGo <= 8) return 3;
  if (toGo <= 11) return 4;
  return 5;
}

int FieldZoneOf(int yardsToGoal) {
  // Zone 1 starts at 30 yards from the goal, zone 2 covers 10 to 29, and zone 3 is everything
  // closer.
  if (yardsToGoal > 29) return 1;
  return yardsToGoal >= 10 ? 2 : 3;
}

int PlayKindCode(const LongCode& called, bool run) {
  static const std::pair<const char*, int> kCodes[] = {
      {"DRAW", 1},     {"DELAYEDDRAW", 1},  {"DELAYDRAW", 1},   {"DIVE", 2},           {"TRAP", 3},
      {"OFFTACKLE", 4}, {"SWEEP", 5},       {"PITCH", 6},       {"QUICK", 6},          {"ENDAROUND", 7},
      {"REVERSE", 7},  {"BOOTLEG", 7},      {"DOUBLEREV", 7},   {"FAKEREVERSE", 7},    {"JETSWEEP", 7},
      {"SCREEN", 21},  {"SHORT", 22},       {"MEDIUM", 23},     {"LONG", 24},          {"BOMB", 25},
      {"HAILMARY", 26}, {"FLEAFLKR", 26},   {"SHOVEL", 26},     {"REVERSEFLEAFLKR", 26}, {"DEFLECTL", 26},
      {"DEFLECTQB", 26},
  };
  // Unlisted calls get 9 for a run and 29 otherwise, which keeps them within the number range of
  // their own kind.
  return Lookup(kCodes, called.Text(), run ? 9 : 29);
}

int RouteCode(const ShortCode& route) {
  static const std::pair<const char*, int> kCodes[] = {{"HITCH", 1}, {"SLANT", 2}, {"OUT", 3},    {"CROSS", 4},
                                                       {"FLAT", 5},  {"STRAIGHT", 6}, {"FLY", 7}};
  // Routes outside the table, POST for one, share code 9.
  return Lookup(kCodes, route.Text(), 9);
}

int DirectionCode(const ShortCode& direction) { return direction == "L" ? 1 : direction == "R" ? 2 : 0; }

// Expects the depth and the coverage type joined into one word, such as "SHORTZONE". Pairs missing
// from the table, and a type with no depth before it, give 1.
int CoverageCode(const std::string& coverage) {
  static const std::pair<const char*, int> kCodes[] = {
      {"SHORTZONE", 2}, {"DEEPZONE", 3}, {"NORMALMAN", 4}, {"TIGHTMAN", 5}, {"LOOSEMAN", 6}};
  return Lookup(kCodes, coverage, 1);
}

void FillSituation(const World& w, ScoutingEntry& e, int formation) {
  e.Down = w.play.Down;
  e.ToGoBucket = ToGoBucket(w.play.YardsToGo);
  e.FieldZone = FieldZoneOf(w.play.YardsToGoal);
  e.EntryFormation = formation;
}

// ---- call tallies --------------------------------------------------------------------------

void Count(I16& tally) { tally = tally + 1; }

// Distance groups of the call grids: up to 1 yard, 2 to 4, 5 to 8, 9 to 13, and 14 or more.
int GridBucket(int toGo) {
  if (toGo <= 1) return 1;
  if (toGo <= 4) return 2;
  if (toGo <= 8) return 3;
  if (toGo <= 13) return 4;
  return 5;
}

int RunKind(const LongCode& call) {
  static const std::pair<const char*, int> kKinds[] = {{"DIVE", 1},      {"DRAW", 2},  {"TRAP", 3},
                                                       {"OFFTACKLE", 4}, {"SWEEP", 5}, {"PITCH", 6}, {"QUICK", 6}};
  return Lookup(kKinds, call.Text(), 7);
}

// The result is the place in the list counted from 1, so the order of the list fixes which tally
// is raised; 6 collects every other call.
int PassDepthKind(const LongCode& call) {
  static const LongCode kDepths[] = {"SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB"};
  for (int k = 0; k < 5; ++k)
    if (call == kDepths[k]) return k + 1;
  return 6;
}

int PassRouteKind(const ShortCode& route) {
  if (IsOneOf(route, "CROSS", "POST")) return 1;
  if (IsOneOf(route, "OUT", "FLAT")) return 2;
  if (route == "SLANT") return 3;
  if (route == "HITCH") return 4;
  if (IsOneOf(route, "STRAIGHT", "FLY")) return 5;
  return 6;
}

void CountOffenceCall(const World& w, TeamMiscRecord& m, int line) {
  const PlayState& p = w.play;
  const LongCode& call = p.OffensivePlayCall;
  const int down = std::min(p.Down, 3);
  // Five distance groups of three downs give cells 1 to 15. Second down and 7 falls in group 3, so
  // the cell is (3 - 1) * 3 + 2 = 8. Fourth down is counted with third, and a down below 1 with
  // first.
  const int cell = (GridBucket(p.YardsToGo) - 1) * 3 + std::max(down, 1);
  if (p.PlayCategory == 1) {
    Count(m.TeamRunCalls[line]);
    Count(m.TeamRunKindCalls[line][RunKind(call)]);
    // Only runs that go to a side are split by direction, and a direction other than L or R adds
    // to neither count.
    if (IsOneOf(call, "TRAP", "SWEEP", "PITCH", "OFFTACKLE", "STRETCH", "FAKEREVERSE", "QUICK")) {
      if (p.PlayDirection == "L") Count(m.RunsLeftRight[line][1]);
      if (p.PlayDirection == "R") Count(m.RunsLeftRight[line][2]);
    }
    Count(m.CounterGridA[line][cell]);
  } else if (p.PlayCategory == 2) {
    Count(m.TeamPassCalls[line]);
    Count(m.TeamPassKindCalls[line][PassDepthKind(call)]);
    Count(m.TeamPassRouteCalls[line][PassRouteKind(p.PassRoute)]);
    Count(m.CounterGridB[line][cell]);
  }
}

void CountDefenceCall(const World& w, TeamMiscRecord& m, int line) {
  const PlayState& p = w.play;
  const LongCode& call = w.game.DefensiveCall;
  // The line and style tallies are independent of the call, so one play can raise several of them.
  // The call itself raises exactly one, with KEY, DOUBLE and anything unlisted going to basic.
  if (p.LinePlay != "NORMAL") Count(m.DefenseCallsByKind[line][1]);
  if (p.DefensiveStyle == "AGGRESSIVE") Count(m.DefenseCallsByKind[line][2]);
  if (p.DefensiveStyle == "CONSERVATIVE") Count(m.DefenseCallsByKind[line][3]);
  if (call == "RUN") Count(m.RunDefenseCalls[line]);
  else if (call == "PASS") Count(m.PassDefenseCalls[line]);
  else if (call == "PREVENT") Count(m.PreventDefenseCalls[line]);
  else if (call == "GOALLINE") Count(m.GoalLineDefenseCalls[line]);
  else Count(m.BasicDefenseCalls[line]);
  // The first index tells the tallies apart: 1 man, 2 any other coverage type, and 3 to 5 the
  // depth on the target from close to deep. An empty depth raises none of those last three.
  Count(m.CounterPairs[p.CoverageType == "MAN" ? 1 : 2][line]);
  const std::string depth = TargetCoverDepth(w);
  if (OneOf(depth, {"SHORT", "TIGHT"})) Count(m.CounterPairs[3][line]);
  if (depth == "NORMAL") Count(m.CounterPairs[4][line]);
  if (OneOf(depth, {"DEEP", "LOOSE"})) Count(m.CounterPairs[5][line]);
  if (p.BlitzerCount > 0) {
    // Blitzes are split by pass, run and the rest, so those from prevent or goal-line calls land
    // in the basic tally.
    if (call == "PASS") Count(m.PassBlitzCalls[line]);
    else if (call == "RUN") Count(m.RunBlitzCalls[line]);
    else Count(m.BasicBlitzCalls[line]);
  }
}

}  // namespace

void WritePlayAnalysisCaptions(World& w) {
  // One play number indexes the category and both texts, which keeps the three entries together.
  const int play = PlayNumber(w);
  w.game.PlayCategories[play] = w.play.PlayCategory;
  WriteOffenceAnalysis(w, w.game.PlayOffenseCallText[play]);
  WriteDefenceAnalysis(w, w.game.PlayDefenseCallText[play]);
}

void WriteSummaryCaptions(World& w) {
  PlaySummaryRecord* entry = CurrentSummaryEntry(w);
  // Without a summary entry for this play there is nothing to write into, so all captions are
  // skipped.
  if (entry == nullptr) return;
  // The offence's caption must exist before WriteOffenceTags appends to it. For categories other
  // than run and pass the entry keeps the offence caption it already had.
  if (w.play.CalledPlayCategory == 2) WritePassCaption(w, *entry);
  else if (w.play.CalledPlayCategory == 1) WriteRunCaption(w, *entry);
  WriteDefenceCaption(w, *entry);
  WriteOffenceTags(w, *entry);
}

void WriteScoutingEntries(World& w) {
  const PlayState& p = w.play;
  // Categories above 2 are not scouted, and both sides must be valid because they index the logs
  // below.
  if (p.PlayCategory > 2 || !IsGameSide(p.OffenseSide) || !IsGameSide(p.DefenseSide)) return;
  GameState& g = w.game;
  const int blowout = g.BlowoutFlag == "Y" ? 1 : 0;
  const bool run = p.CalledPlayCategory == 1;

  const int plays = ++g.OffensivePlayCount[p.OffenseSide];
  // The counter goes on rising when the log is full, while the index stops at the last entry. From
  // then on each new play overwrites that entry and the total stays true.
  ScoutingEntry& o = g.OffensivePlayLog[p.OffenseSide][std::min(plays, kGameCallEntries)];
  FillSituation(w, o, p.OffenseFormationIndex);
  o.CallCodes[4] = PlayKindCode(p.CalledPlayCode, run);
  // Runs store 0 here, which RouteCode does not return, so a run cannot be mistaken for a pass
  // with an unlisted route.
  o.CallCodes[5] = run ? 0 : RouteCode(p.PassRoute);
  o.CallCodes[6] = run && IsOneOf(p.CalledPlayCode, "SWEEP", "PITCH", "TRAP", "OFFTACKLE", "QUICK", "STRETCH")
                       ? DirectionCode(p.PlayDirection)
                       : 0;
  o.CallCodes[7] = blowout;

  const int calls = ++g.GameDefenseCallCount[p.DefenseSide];
  ScoutingEntry& d = g.GameDefenseCalls[p.DefenseSide][std::min(calls, kGameCallEntries)];
  FillSituation(w, d, p.CurrentFormationIndex);
  const LongCode& call = g.DefensiveCall;
  // KEY, DOUBLE and BASIC all become 1; the key or double itself is recorded in code 7.
  d.CallCodes[4] = call == "RUN" ? 2 : call == "PASS" ? 3 : call == "PREVENT" ? 4 : call == "GOALLINE" ? 5 : 1;
  // A target slot outside 1 to 11 leaves just the coverage type, and CoverageCode turns that into
  // 1.
  d.CallCodes[5] = CoverageCode(TargetCoverDepth(w) + p.CoverageType.Str());
  d.CallCodes[6] = p.BlitzerCount;
  bool doubled = false;
  for (int k = 1; k <= 5; ++k) doubled = doubled || p.DoubleCoveredReceivers[k] != 0;
  // Doubling outranks a key, so a defence that does both is logged as 2.
  d.CallCodes[7] = doubled ? 2 : p.KeyedRunner > 0 ? 1 : 0;
  d.CallCodes[8] = p.DefensiveStyle == "AGGRESSIVE" ? 1 : p.DefensiveStyle == "CONSERVATIVE" ? 2 : 0;
  d.CallCodes[9] = blowout;
}

void CountCallTallies(World& w) {
  // Either record may be null, so each is tested before counting and one side's tallies still work
  // without the other's.
  TeamMiscRecord* offence = TeamTallies(w, w.play.OffenseSide);
  TeamMiscRecord* defence = TeamTallies(w, w.play.DefenseSide);
  for (int line : {2, 3}) {
    if (defence) CountDefenceCall(w, *defence, line);
    if (offence) CountOffenceCall(w, *offence, line);
  }
}

}  // namespace tf::scrimmage
