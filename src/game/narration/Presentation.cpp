// One resolved play made visible and audible: the block sounds after the snap count, the
// play's history, its result text, the possession exchange at the end of a half, the lines
// revealed with their sounds, the crowd's reaction to big plays and the flag call-out. With
// the display off the screen work is skipped, but the history, the result text, the exchange
// and every draw are still made, so a game plays out the same with or without a window.

#include <algorithm>
#include <utility>
#include <vector>

#include "game/narration/NarrationInternal.h"
#include "game/narration/PlayPanels.h"
#include "model/GamePresenter.h"

namespace tf {

namespace {

using namespace narr;

// The cover's captions while the result is held back and while the lines come.
constexpr const char* kViewingPlayCaption = " Viewing play.. ";
constexpr const char* kViewingPlayLinesCaption = " Viewing Play.. ";

bool Reviewing(const World& w) { return w.narration.ReviewingPastPlay == "Y"; }
bool InternetGame(const World& w) { return w.net.InternetHostSide + w.net.InternetClientSide > 0; }
bool InternetHost(const World& w) { return w.net.InternetHosting == "Y"; }
bool InternetClient(const World& w) { return w.net.InternetClientConnected == "Y"; }
bool HumanSide(const World& w) { return w.sides[1].SideCoachType == "H" || w.sides[2].SideCoachType == "H"; }

// Every line after the snap count that has no sound gets a block sound.
void AddBlockSounds(World& w) {
  NarrationState& n = w.narration;
  n.PbpLineCount = std::min(n.PbpLineCount, kNarrationLines);
  int snap = 0;
  for (int line = 1; line <= n.PbpLineCount; ++line)
    if (LineSound(w, line) == 11) snap = line;
  if (snap == 0) return;
  for (int line = snap + 1; line <= n.PbpLineCount; ++line)
    if (LineSound(w, line) == 0 && LineCrowd(w, line) == 0) SetLineSound(w, line, static_cast<int>(Draw(w, 2)) + 1);
}

void RecordHistory(World& w) {
  NarrationState& n = w.narration;
  GameState& g = w.game;
  if (!Reviewing(w)) {
    // The client keeps the count the host sends with the play.
    if (n.PbpFirstNewLine == 1 && !InternetClient(w)) g.PlayCount = std::min(g.PlayCount + 1, kMaxPlayCount);
    if (g.PlayCount >= 1)
      for (int line = std::max(n.PbpFirstNewLine, 1); line <= std::min(n.PbpLineCount, 30); ++line) {
        // Built in place: one copy of the line into its history entry.
        const std::string_view text = RTrimView(LineView(w, line));
        std::string& kept = n.PlayTextHistory[g.PlayCount][line];
        kept.reserve(text.size() + 1);
        kept.assign(1, ' ');
        kept.append(text);
      }
  }
  n.ShownPlayNumber = Reviewing(w) ? n.ReviewPlayNumber : g.PlayCount;
  if (!Reviewing(w)) n.ReviewPlayNumber = g.PlayCount;
}

void RepairFlagLine(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  if (w.penalty.FlagPickedUp != 1 && w.penalty.PenaltyPhase == "N") n.FlagLabelLine = 0;
  if (w.kick.KickResult == "BK" && p.TouchdownFlag == "Y") n.FlagLabelLine = 0;
  if (p.PlayCategory > 2 && p.FumbleFlag != "N") n.FlagLabelLine = 0;
  if (p.PassResultCode == "I") n.FlagLabelLine = std::min(n.FlagLabelLine, 4);
  if (p.PassResultCode == "I" && p.FumbleFlag != "N") n.FlagLabelLine = 0;
}

void SetResultText(World& w) {
  const PlayState& p = w.play;
  const KickState& k = w.kick;
  GameState& g = w.game;
  if (g.PlayCount < 1) return;
  const int kind = g.PlayCategories[g.PlayCount];
  std::string text;
  if (kind == 1 || kind == 61 || kind == 5) {
    text = Num(p.YardsGained);
  } else if (kind == 2 || kind == 62) {
    const ShortCode& r = p.PassResultCode;
    text = r == "I" ? " Int" : r == "X" ? " Inc" : r == "K" ? Num(p.YardsGained) + " Sack" : Num(p.YardsGained);
  } else if (kind == 3) {
    text = k.KickResult == "TB" ? " Tb" : k.KickResult == "OB" ? " Ob" : k.KickResult == "BK" ? " Bk" : Num(k.KickReturnYards);
  } else if (kind == 4) {
    text = k.FieldGoalResult.Text();
  } else if (kind == 6) {
    text = k.TryForTwo.Text();
  }
  g.PlayResultText[g.PlayCount] = text;
}

void PlayLineSounds(World& w, int line) {
  NarrationState& n = w.narration;
  if (line < 1 || line > kNarrationLines) return;
  if (n.PbpSoundCode[line] != 0) {
    if (n.PbpSoundCode[line] > 250) n.PbpSoundCode[line] = 0;
    if (n.PbpCrowdLevel[line] < 0 || n.PbpCrowdLevel[line] > 1) n.PbpCrowdLevel[line] = 0;
    n.SoundCode = n.PbpSoundCode[line];
    n.SoundLevel = n.PbpCrowdLevel[line];
    PlaySoundEffect(w);
  }
  if (n.PbpCrowdCode[line] != 0) {
    if (n.PbpCrowdCode[line] > 250) n.PbpCrowdCode[line] = 0;
    if (n.PbpCrowdLevel[line] < 0 || n.PbpCrowdLevel[line] > 1) n.PbpCrowdLevel[line] = 0;
    n.SoundCode = n.PbpCrowdCode[line];
    n.SoundLevel = n.PbpCrowdLevel[line];
    PlaySoundEffect(w);
  }
}

// The play is animated: the chalkboard is on and, in an internet game, the rules allow it.
bool ChalkboardAllowed(const World& w) {
  return w.program.BBsetup.ChalkboardOn == 1 && (!InternetGame(w) || w.league.LeagueRules.AllowChalkboard != 0);
}

bool ChalkboardShowsLines(const World& w) { return w.program.BBsetup.FieldLayout == 0 && ChalkboardAllowed(w); }

// The panels of the next play start from this play's defensive call.
void KeepDefenceCallForNextPlay(World& w) {
  PlayState& p = w.play;
  p.PreviousDefensiveCall = w.game.DefensiveCall;
  p.PreviousCoverageType = p.CoverageType;
  p.PreviousCoverageDepth = p.CoverageDepth;
  p.PreviousLinePlay = p.LinePlay;
}

// Pause settings out of their range fall back to their defaults.
void RepairPauseSettings(World& w) {
  SetupRecord& s = w.program.BBsetup;
  if (s.PbpPauseLength > 50) s.PbpPauseLength = 5;
  if (s.PauseBetweenPlays > 10) s.PauseBetweenPlays = 3;
}

// The pause that paces the game from one play to the next; the spectator's pause button stays
// usable during it and lengthens it by half a second.
void PauseBetweenPlays(World& w) {
  const bool spectator = w.game.SpectatorMode == "Y";
  if (!spectator) w.services.View->SetGameWindowEnabled(w, false);
  else w.services.View->SetSpectatorPauseEnabled(w, true);
  const double seconds = w.program.BBsetup.PauseBetweenPlays / 5.0 + (spectator ? 0.5 : 0.0);
  w.services.Pace->Pause(CInt(seconds * 500));
  w.services.Pace->Pump();
}

void RevealLines(World& w, bool afterPuntQuestion) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const int last = std::min(n.PbpLineCount, kNarrationLines + 1);
  const bool timeCall = p.OffensivePlayCall == "TIME-OFFENSE" || p.OffensivePlayCall == "NO-PLAY" || w.game.DefensiveCall == "TIME-DEFENSE";
  for (n.PbpLineCursor = n.PbpFirstNewLine; n.PbpLineCursor <= last; ++n.PbpLineCursor) {
    if (!Reviewing(w) && w.program.BBsetup.GameActionSound == 1) PlayLineSounds(w, n.PbpLineCursor);
    // The animation reveals a play's lines; a play with nothing to animate was not animated.
    const bool reveal = !ChalkboardShowsLines(w) || Reviewing(w) || timeCall || n.PbpLineCount <= 2 || p.BreakInPlay == 1;
    if (reveal && !afterPuntQuestion) ShowNextPbpLine(w);
  }
}

void PlayCrowdSound(World& w, int code, double level) {
  NarrationState& n = w.narration;
  n.PbpLineCount = std::min(n.PbpLineCount, kNarrationLines + 1);
  n.SoundCode = code;
  n.SoundLevel = level;
  PlaySoundEffect(w);
}

// The home crowd cheers its side's big plays and boos the visitors'; true when it cheered.
bool ReactToBigPlays(World& w) {
  const PlayState& p = w.play;
  const KickState& k = w.kick;
  const SetupRecord& s = w.program.BBsetup;
  const int kind = p.PlayCategory;
  const long g = p.YardsGained;
  const bool td = p.TouchdownFlag == "Y";
  const bool lost = p.FumbleFlag == "D";
  const bool pick = p.PassResultCode == "I";
  const bool sack = p.PassResultCode == "K";
  bool cheer = false;
  bool boo = false;
  if (kind == 1 || kind == 2 || kind == 61 || kind == 62) {
    if (HomeOffense(w)) {
      const bool big = g > Draw(w, 10) + 10;
      cheer = (td && !lost && !pick) || (big && !lost && !pick) || (g > p.YardsToGo && p.FumbleFlag == "N");
      if (p.Down <= 3) {
        const bool bigLoss = g <= -Draw(w, 7);
        boo = pick || lost || sack || bigLoss;
      }
    } else if (HomeDefense(w)) {
      const bool loss = g <= -Draw(w, 3);
      cheer = pick || lost || sack || loss;
      boo = td && g > 10 && !lost && !pick;
    }
  } else if (kind == 3) {
    if (HomeDefense(w)) {
      cheer = k.KickResult == "BK" || k.KickReturnYards > 30 || (td && p.FumbleFlag != "O");
    } else if (HomeOffense(w)) {
      const bool far = k.KickReturnYards > Draw(w, 15) + 15;
      boo = (k.KickResult == "BK" && !td) || far;
    }
  } else if (kind == 4) {
    cheer = HomeOffense(w) && k.FieldGoalResult == "G";
    boo = HomeDefense(w) && k.FieldGoalResult == "G";
  }
  if (cheer && s.GameActionSound == 1 && s.GameActionVolume != 0) PlayCrowdSound(w, g > 50 && td ? 61 : 60, 0);
  if (boo && s.GameActionSound == 1) PlayCrowdSound(w, 90, 0.2 + 0.3 * Uniform(w));
  return cheer;
}

bool FightSongDue(const World& w, bool homeCheered) {
  const SetupRecord& s = w.program.BBsetup;
  return homeCheered && w.play.TouchdownFlag == "Y" && s.FightSongVolume != 0 && s.TouchdownFightSongs != 0;
}

// The narrator reads the play's summary, with time for it (and for a flag or a challenge) of
// at most two seconds. After a home touchdown that the crowd cheered, with the fight song on,
// the summary cuts off whatever is still being said.
void SpeakSynopsis(World& w, bool homeCheered) {
  const SetupRecord& s = w.program.BBsetup;
  const PlayState& p = w.play;
  const std::string summary = Trim(p.PlaySummaryText);
  if (summary.size() <= 3 || s.NarratorSynopsis == 0 || s.NarratorVolume == 0) return;
  if (InternetGame(w) && w.league.LeagueRules.AllowNarratorSynopsis == 0) return;
  w.narration.SpeechFlags = FightSongDue(w, homeCheered) ? 2 : 1;
  std::string text = summary;
  SpeakText(w, text);
  double wait = static_cast<double>(summary.size()) * 0.07;
  if (w.narration.FlagLabelLine > 0 || w.penalty.PenaltyFlag == "Y") wait += 2;
  if (!w.game.ChallengeablePlayKind.empty()) wait += 0.5;
  w.services.Pace->Pause(CInt(std::min(wait, 2.0) * 1000));
  w.services.Pace->Pump();
}

std::string SideCityName(const World& w, int side) { return Trim(w.sides[side].SideTeamHeader.City.Get()); }

void Announce(World& w, const std::string& text) {
  w.narration.SpeechFlags = 2;
  std::string spoken = Trim(text);
  SpeakText(w, spoken);
}

// A drive starts where it starts; the second period's late drives are those begun in its
// last three minutes.
bool DriveStartDue(const World& w) {
  const PlayState& p = w.play;
  const GameState& g = w.game;
  if (p.YardsToGoal <= 0 || g.GameSituation != "DEFENSE" || p.YardsToGo != 10 || g.DrivePlays != 0) return false;
  if (w.narration.DriveStartAnnounced[p.OffenseSide] == 0) return true;
  const long behind = g.Score[p.DefenseSide] - g.Score[p.OffenseSide];
  if (p.Quarter == 4) return g.QuarterSecondsLeft < 301 && behind >= 1 && behind <= 7;
  return p.Quarter == 2 && g.QuarterSecondsLeft < 180;
}

// The narrator's word on the situation before the lines: a drive's start, the opening
// kickoff, a punt or a field-goal try.
void AnnounceSituation(World& w) {
  NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const GameState& g = w.game;
  const int offence = p.OffenseSide;
  const int defence = p.DefenseSide;
  if (!ValidSide(offence) || !ValidSide(defence)) return;
  const std::string city = SideCityName(w, offence);
  if (DriveStartDue(w)) {
    n.DriveStartAnnounced[offence] = 1;
    const long r = Draw(w, 10);
    std::string phrase = r <= 2   ? " starts first and ten from the "
                         : r <= 4 ? " starts from the "
                         : r <= 6 ? " will start from the "
                                  : " will start first and ten from the ";
    if ((p.Quarter == 2 || p.Quarter == 4) && Draw(w, 3) == 1) phrase = Draw(w, 10) <= 3 ? " takes over at the " : " will start from the ";
    const long spot = p.YardsToGoal > 50 ? 100 - p.YardsToGoal : p.YardsToGoal;
    Announce(w, city + phrase + Str(spot));
  }
  if (p.PlayCategory == 5 && p.Quarter == 1 && g.QuarterSecondsLeft > 850 && n.KickoffAnnounced == 0) {
    n.KickoffAnnounced = 1;
    const std::string kicker = Surname(w, defence, w.sides[defence].KickoffKicker);
    Announce(w, kicker + (Draw(w, 10) <= 3 ? " to kick off for " : " will kick off for ") + SideCityName(w, defence));
  }
  if (StartsWith(g.GameSituation, "PUNT") && n.PuntAnnounced == 0) {
    n.PuntAnnounced = 1;
    const long r = Draw(w, 10);
    const char* phrase = r <= 3 ? " back to punt for " : r <= 5 ? " will punt it away for " : r <= 7 ? " will punt for " : " in to punt for ";
    Announce(w, Surname(w, offence, w.sides[offence].Punter) + phrase + city);
  }
  if (StartsWith(g.GameSituation, "FIELD")) {
    const LeagueRulesRecord& rules = w.league.LeagueRules;
    long distance = p.YardsToGoal + 17;
    if (rules.GoalpostLocation.Get() == "GOALLINE") distance -= 10;
    if (rules.SeasonYear > 2007) distance += 1;
    const long r = Draw(w, 10);
    const char* phrase = r <= 2 ? " to attempt a " : r <= 4 ? " will attempt a " : " will try a ";
    Announce(w, Surname(w, offence, w.sides[offence].FieldGoalKicker) + phrase + Num(distance) + " yard field goal for " + city);
  }
}

bool AnnouncementsOn(const World& w) {
  const SetupRecord& s = w.program.BBsetup;
  const bool humanSide = w.sides[1].SideCoachType != "C" || w.sides[2].SideCoachType != "C";
  return StartsWith(w.game.ZoomTarget, "N") && (!InternetGame(w) || w.league.LeagueRules.AllowNarratorFullPbp != 0) && humanSide &&
         s.PrePlayComments != 0 && !Reviewing(w) && DisplayOn(w) && (s.FieldLayout == 1 || s.PreSnapComments == 0) && s.NarratorFullPbp == 0;
}

// The text GetRightTrimmed gives (leading blanks kept, trailing blanks and zero bytes dropped),
// as a view into the record: from the field's first byte to the end of its trimmed text.
template <std::size_t N>
std::string_view RightTrimmedView(const Text<N>& field) {
  const std::string_view trimmed = field.View();
  if (trimmed.empty()) return trimmed;  // empty, but pointing into the field (never null)
  std::size_t lead = 0;
  while (field.At(lead) == ' ' || field.At(lead) == '\0') ++lead;
  return std::string_view(trimmed.data() - lead, lead + trimmed.size());
}

// The play's entry in the game film: the header was written when the play was logged; here
// go its lines, kind, formations and the calls of its summary row.
void FillFilmEntry(World& w) {
  GameState& g = w.game;
  const NarrationState& n = w.narration;
  const PlayState& p = w.play;
  if (g.FilmRecordCount < 1 || g.FilmRecordCount > kPlayLogRecords) return;
  PlayLogRecord& log = g.PlayLog[g.FilmRecordCount];
  log.LogLineCount = n.PbpLineCount;
  log.VisitorName = TrimView(w.sides[1].SideTeamHeader.City.View());
  log.HomeName = TrimView(w.sides[2].SideTeamHeader.City.View());
  for (int line = 1; line <= 20; ++line) log.LogLines[line] = LineView(w, line);
  log.LogLines[20] = n.CallSummaryText;
  log.LogPlayCategory = ShownPlayKind(w);
  log.LogOffenseFormation = p.OffensiveFormation;
  log.LogDefenseFormation = p.DefensiveFormation;
  const int row = std::clamp(g.SummaryLineCount, 1, kSummaryLines);
  const PlaySummaryRecord& summary = g.PlaySummaryLines[row];
  // The summary row's texts are read where they lie, each copied once into the film entry.
  const std::string_view offenceCode = RightTrimmedView(summary.OffenseFormationCode);
  log.LogOffenseCode = offenceCode == "---" ? "" : offenceCode;
  log.LogOffenseCallText = RightTrimmedView(summary.OffenseCallCaption);
  const std::string_view defenceCode = RightTrimmedView(summary.DefenseFormationCode);
  log.LogDefenseCode = StartsWith(defenceCode, "---") ? "" : defenceCode;
  std::string_view defenceCall = RightTrimmedView(summary.DefenseCallCaption);
  std::string other;
  if (StartsWith(defenceCall, "---")) {
    // The row of the film's count, not the summary's: a row past the list reads as empty.
    const bool inList = g.FilmRecordCount <= kSummaryLines;
    if (inList) other = g.PlaySummaryLines[g.FilmRecordCount].DefenseCallCaption.Raw();
    defenceCall = other;
    if (defenceCall.size() > 18) defenceCall.remove_prefix(defenceCall.size() - 18);
  }
  log.LogDefenseCallText = defenceCall;
  log.LogOffenseSide = p.SnapOffenseSide;
  if (!StartsWith(g.GameSituation, "KICK") && !StartsWith(g.GameSituation, "PUNT") && !StartsWith(g.GameSituation, "EXTR")) {
    log.LogDown = p.Down;
    log.LogYardsToGo = p.YardsToGo;
  }
}

// The host hands the play to the client and waits until the client has it. Over no
// connection the peer sends nothing and the wait returns at once.
void SendPlayToClient(World& w) {
  NarrationState& n = w.narration;
  n.DefenseSummaryText = " Please wait..";
  if (n.PbpFirstNewLine == 1) w.services.View->ClearNarrationLines(w);
  w.services.Peer->SendPlayByPlay(w);
  w.services.View->SetGameWindowEnabled(w, false);
  w.net.ClientReceivedPbp = 0;
  w.net.ClientViewedPbp = 0;
  w.services.Pace->WaitUntil([&w] { return w.net.ClientReceivedPbp == 1; });
}

void WaitForClientViewed(World& w) {
  w.services.Pace->WaitUntil([&w] { return w.net.ClientViewedPbp == 1; });
}

// After the play host and client meet again: the client reports it has seen the play, the
// host waits for that report.
void ShakeHandsAfterPlay(World& w) {
  NarrationState& n = w.narration;
  if (InternetClient(w)) {
    w.services.View->SetGameWindowEnabled(w, false);
    w.services.Peer->SendMessage(w, "CLIENT-VIEWED-PBP", "");
    n.PbpHurtSide.Clear();
    n.PbpHurtSlot.Clear();
    n.PbpInjurySide.Clear();
    n.PbpInjurySlot.Clear();
  } else if (InternetHost(w)) {
    w.services.View->SetGameWindowEnabled(w, false);
    WaitForClientViewed(w);
    w.services.View->SetGameWindowEnabled(w, true);
  }
  // The play has been shown: the spectator's panel is usable again, under the normal pointer.
  w.services.View->SetSpectatorPauseEnabled(w, true);
  w.services.View->ShowHourglass(w, false);
}

// The return of a kick as the narrator says it: " , return of 12", " , return of minus 3".
std::string ReturnComment(long yards) {
  if (yards > 0) return " , return of " + Num(yards);
  if (yards < 0) return " , return of minus " + Num(-yards);
  return " , no return";
}

// What the narrator says once the animation of the play is over, in the order said, each
// with its flags. `flagDraw` is the draw that names a flag shown in the video (made by the
// caller, 0 when no flag was shown): it is the comments' only draw.
std::vector<std::pair<std::string, int>> CommentsAfterVideo(const World& w, long flagDraw) {
  const NarrationState& n = w.narration;
  const PlayState& p = w.play;
  const KickState& k = w.kick;
  const int kind = p.PlayCategory;
  const bool td = p.TouchdownFlag == "Y";
  const bool clean = p.FumbleFlag == "N";
  const bool scrimmage = kind == 1 || kind == 2;
  std::vector<std::pair<std::string, int>> said;
  auto say = [&said](const std::string& text, int flags) { said.emplace_back(text, flags); };
  auto sayLong = [&said](const std::string& text, int flags) {
    if (text.size() > 3) said.emplace_back(text, flags);
  };
  if (kind == 5 && !td && clean) {
    std::string text = p.YardsGained > 0 ? " , return of " + Num(p.YardsGained) : std::string();
    if (k.KickoffTouchback == "Y") text = "touch back";
    sayLong(text, 1);
  }
  if (kind == 3 && k.KickResult != "BK" && k.KickResult != "F" && !td && clean) {
    std::string text = " punt of " + Num(k.PuntYards) + " yards";
    if (k.KickResult == "RET") text += ReturnComment(k.KickReturnYards);
    if (k.KickResult == "TB") text = "touchback";
    sayLong(text, 1);
  }
  if (kind == 6) say(n.SpeechParts[10], 1);
  if (kind == 4 && (k.FieldGoalResult == "G" || k.FieldGoalResult == "M")) {
    std::string text = n.SpeechParts[11];
    if (text.size() <= 3) text = Phrase(w, k.FieldGoalResult == "G" ? 143 : 180);
    say(text, 1);
  }
  const bool noTurnover = scrimmage && !td && clean && p.PassResultCode != "I";
  if (noTurnover && p.PassResultCode != "K") {
    const long g = p.YardsGained;
    say(g == 0 ? std::string("no gain") : g < 0 ? "loss of " + Num(-g) : "gain of " + Num(g), 1);
  }
  if (kind == 2 && p.PassResultCode == "X") say("incomplete", 2);
  if (td) say(StartsWith(w.game.GameSituation, "EXTRAPOINT") ? "they convert the two" : "touchdown", 2);
  if (noTurnover && p.YardsGained > p.YardsToGo) say("first down", 2);
  if (w.screen.VideoFlagShown > 0) say(flagDraw == 1 ? "flag on the field" : "penalty", 2);
  sayLong(n.SpeechParts[16], 2);
  return said;
}

void SpeakCommentsAfterVideo(World& w) {
  const SetupRecord& s = w.program.BBsetup;
  const LongCode& situation = w.game.GameSituation;
  if (s.ChalkboardOn != 1 || s.CommentsDuringVideo != 1 || s.NarratorSynopsis != 0) return;
  if (situation == "KICKRETURN-2" || situation == "PUNTRETURN-2") return;
  // The moment after the video is for a viewer: a game played without its display (an instant
  // computer game) has none to wait for, and half a second a play would make it anything but
  // instant. The comments' draw is still made, so it stays in the game's stream.
  if (DisplayOn(w)) {
    for (int i = 0; i < 10; ++i) {
      w.services.Pace->Pause(50);
      w.services.Pace->Pump();
    }
  }
  // An out that says nothing, in a game without its display, is handed nothing: nobody reads
  // the comments, and the flag's draw, their only one, is made all the same.
  const long flagDraw = w.screen.VideoFlagShown > 0 ? Draw(w, 10) : 0;
  if (!w.services.Speech->Speaks() && !DisplayOn(w)) return;
  for (auto& [text, flags] : CommentsAfterVideo(w, flagDraw)) {
    w.narration.SpeechFlags = flags;
    SpeakText(w, text);
  }
}

// A hidden game played from the Scheduled Games window: its plays' lines go to the window's
// Live page once its panel is set up for the game or the page is shown.
void FeedScheduledGames(World& w) {
  const WindowFlags& sked = w.windows;
  const bool computers = w.sides[1].SideCoachType == "C" && w.sides[2].SideCoachType == "C";
  if (!sked.AutoplaySkedShown || !computers || w.screen.GameWindowShown != 0) return;
  if (w.completion.NowPlayingPanelReady != 1 && sked.AutoplaySkedLeaderTab != WindowFlags::kAutoplaySkedLivePage) return;
  w.services.View->FeedNowPlaying(w);
}

bool PuntQuestionAsked(const World& w) {
  if (!StartsWith(w.game.GameSituation, "PUNT")) return false;
  for (int line = 1; line <= std::min(w.narration.PbpLineCount, kNarrationLines); ++line)
    if (LineView(w, line) == "return, fair catch or let roll?") return true;
  return false;
}

}  // namespace

void ShowPlayByPlay(World& w) {
  NarrationState& n = w.narration;
  PlayState& p = w.play;
  GameState& g = w.game;
  const bool reviewing = Reviewing(w);
  n.PlayShowBusy = 1;
  // A live play ends the last one's replay, animated or not (a past play's review keeps it).
  if (!reviewing) w.screen.ReplayFrameCount = 0;
  n.DefenseSummaryText.clear();
  n.CallSummaryText.clear();
  if (AnnouncementsOn(w)) AnnounceSituation(w);
  FeedScheduledGames(w);
  if (!reviewing && Trim(p.ScoreSummaryText).size() > 3) {
    if (!StartsWith(p.ScoreSummaryText, ",")) p.ScoreSummaryText = ", " + p.ScoreSummaryText;
    p.PlaySummaryText = p.PlaySummaryText + " " + p.ScoreSummaryText;
  }
  if (n.SnapLineIndex == 0 || n.SnapLineIndex > n.PbpLineCount) n.SnapLineIndex = n.PbpLineCount;
  // A live play is shown under the hourglass, the spectator's "Pause" taken away until the
  // pause after it; a game played without its display shows nothing.
  if (!reviewing && DisplayOn(w)) {
    w.services.View->SetSpectatorPauseEnabled(w, false);
    w.services.View->ShowHourglass(w, true);
  }
  if (!reviewing) AddBlockSounds(w);
  if (!reviewing && InternetHost(w)) SendPlayToClient(w);
  RepairFlagLine(w);
  n.PbpColorSide = 1;
  if (p.PlayStartOffense == 0 || p.PlayStartOffense > 2) p.PlayStartOffense = 1;
  if (p.PlayStartOffense == 1) n.PbpColorSide = 2;
  if (DisplayOn(w)) ResetPlayAnalysis(w);
  RecordHistory(w);
  if (reviewing) {
    const int side = n.ShownPlayNumber >= 1 && n.ShownPlayNumber <= kMaxPlayNumber ? g.PbpLineSide[static_cast<int>(n.ShownPlayNumber)] : 1;
    p.PlayStartOffense = side == 1 || side == 2 ? side : 1;
    n.PbpColorSide = p.PlayStartOffense == 1 ? 2 : 1;
  }
  // A play's first showing starts the panel's stack empty: the lines of a longer earlier play
  // stood under the new play's. A later showing keeps the lines but not their markers.
  if (DisplayOn(w) && n.PbpFirstNewLine == 1) w.services.View->ClearNarrationLines(w);
  else if (DisplayOn(w)) w.services.View->HideNarrationMarkers(w);
  if (!reviewing) KeepDefenceCallForNextPlay(w);
  if (DisplayOn(w)) ShowDefenseSummary(w);
  RepairPauseSettings(w);
  if (DisplayOn(w) && !reviewing) {
    BuildCallSummary(w);
    if (!ChalkboardAllowed(w)) w.services.View->DisplayScoreboard(w);
  }
  if (!reviewing && !InternetClient(w)) FillFilmEntry(w);
  n.PlayShowBusy = 0;
  const bool puntQuestion = PuntQuestionAsked(w);
  // The play-calling area is covered while a live play is shown on the game window (in an
  // internet game the cover is the wait for the opponent's, which the session puts up and takes
  // down).
  const bool cover = DisplayOn(w) && !reviewing && w.screen.GameWindowShown == 1 && !InternetGame(w);
  if (DisplayOn(w)) {
    if (!reviewing) {
      if (cover) w.services.View->ShowCoverPanel(w, kViewingPlayCaption);
      const bool scrimmage = p.PlayCategory == 1 || p.PlayCategory == 2;
      w.services.Pace->Pause(1000 * (scrimmage ? w.program.BBsetup.ResultPauseScrimmage : w.program.BBsetup.ResultPauseSpecialTeams));
    }
    if (cover) w.services.View->ShowCoverPanel(w, kViewingPlayLinesCaption);
    if (puntQuestion)
      for (n.PbpLineCursor = 1; n.PbpLineCursor <= n.PbpLineCount; ++n.PbpLineCursor) ShowNextPbpLine(w);
    if (!reviewing && w.program.BBsetup.ChalkboardOn == 1 && p.BreakInPlay == 0) PresenterOf(w).AnimatePlay(w);
    // With the lines shown over the play calls, the cover names the calls of the play.
    if (cover && w.program.BBsetup.PbpLocation != 0) w.services.View->ShowCoverPanel(w, " " + n.CallSummaryText + " ");
    // A human coach gets the line pause once more before the lines come, unless a peer waits.
    if (!reviewing && HumanSide(w) && !InternetHost(w) && !InternetClient(w))
      w.services.Pace->Pause(40 * w.program.BBsetup.PbpPauseLength);
  }
  if (!reviewing) SetResultText(w);
  // The half's last play hands the ball over; showing a past play again must not do it twice.
  if (!reviewing && (p.Quarter == 2 || p.Quarter == 4) && g.QuarterSecondsLeft < 1) std::swap(p.OffenseSide, p.DefenseSide);
  RevealLines(w, puntQuestion);
  const bool homeCheered = !reviewing && ReactToBigPlays(w);
  if (!reviewing && g.PlayCount >= 1) {
    const int line = std::min(n.PbpLineCount + 2, 24);
    n.PlayTextHistory[g.PlayCount][line].assign(RTrimView(LineView(w, line)));
  }
  if (DisplayOn(w)) {
    FillPlayAnalysis(w);
    if (w.program.BBsetup.HomeTeamBigPlays != 0) ShowHomeBigPlayBanner(w);
  }
  if (!reviewing) SpeakSynopsis(w, homeCheered);
  if (!reviewing && FightSongDue(w, homeCheered)) PlayTouchdownSong(w);
  if (!reviewing && n.FlagLabelLine > 0 && w.program.BBsetup.NarratorFullPbp != 0) CallOutPenaltyFlag(w);
  if (!reviewing && g.ZoomTarget == "N" && DisplayOn(w)) PauseBetweenPlays(w);
  if (!reviewing && InternetHost(w)) WaitForClientViewed(w);
  if (DisplayOn(w)) w.services.View->SetGameWindowEnabled(w, reviewing || !InternetClient(w));
  n.PbpCrowdLevel.Clear();
  n.PbpCrowdCode.Clear();
  n.PbpSoundCode.Clear();
  // A human coach gets a moment to take in a touchdown before the next call.
  if (!reviewing && p.TouchdownFlag == "Y" && !InternetGame(w) && HumanSide(w) && DisplayOn(w)) {
    w.services.Pace->Pause(500);
    w.services.Pace->Pump();
  }
  if (cover) w.services.View->HideCoverPanel(w);
  n.ReviewingPastPlay = "N";
  n.FlagLabelLine = 0;
  n.PlayShowBusy = 0;
  ShakeHandsAfterPlay(w);
  SpeakCommentsAfterVideo(w);
}

void CallOutPenaltyFlag(World& w) {
  const SetupRecord& s = w.program.BBsetup;
  if (s.NarratorFullPbp == 0 || s.NarratorVolume == 0) return;
  if (InternetGame(w) && w.league.LeagueRules.AllowNarratorFullPbp == 0) return;
  const long d = Draw(w, 10);
  std::string text = d <= 2 ? "flag on the play" : d <= 4 ? "flag on the field" : d == 5 ? "penalty flag" : "penalty on the play";
  w.narration.SpeechFlags = 2;
  SpeakText(w, text);
}

// A developer's check of a play's lines; the application ends when the answer is No.
void DebugPlayLines(World& w) {
  std::string text;
  for (int line = 1; line <= std::min(w.narration.PbpLineCount, kNarrationLines); ++line) text += LineText(w, line) + "\r";
  const std::string title = w.play.OffensivePlayCall.Str() + " " + OffName(w, w.play.BallCarrier);
  w.scratch.MsgAnswer = w.services.Prompt->Ask(text, title, MsgButtons::YesNo, MsgIcon::None);
}

void ShowNextPbpLine(World& w) {
  NarrationState& n = w.narration;
  const int slot = std::clamp(n.PbpLineCursor, 1, kNarrationLines);
  if (!DisplayOn(w)) return;
  w.services.View->ShowNarrationLine(w, slot);
  const SetupRecord& s = w.program.BBsetup;
  const bool fullNarrator = s.NarratorFullPbp != 0 && (!InternetGame(w) || w.league.LeagueRules.AllowNarratorFullPbp != 0);
  const bool pauseLayout = s.FieldLayout == 1 || !ChalkboardShowsLines(w);
  if (!Reviewing(w)) w.services.View->ShowHourglass(w, true);
  if (!Reviewing(w) && pauseLayout && !fullNarrator) {
    const bool soundAllowed = !InternetGame(w) || w.league.LeagueRules.AllowSoundEffects != 0;
    const double extra = s.GameActionSound == 1 && soundAllowed && s.ChalkboardOn != 1 ? 0.1 : 0;
    // The window waits with the hourglass through the line's pause; the presentation gives it
    // back once the play has been shown.
    w.services.View->SetGameWindowEnabled(w, false);
    w.services.Pace->Pause(CInt((s.PbpPauseLength / 14.0 + extra) * 1000));
    w.services.Pace->Pump();
  }
  // The full-play narrator reads the line (with the chalkboard on the horizontal field the
  // animation's own speech reads the lines instead); his speech paces the lines then.
  const bool narratorReads = s.ChalkboardOn != 1 || s.FieldLayout == 1;
  if (fullNarrator && s.NarratorVolume != 0 && narratorReads && n.PbpLineCursor >= n.PbpFirstNewLine) {
    std::string text = Trim(LineView(w, slot));
    if (text != "..") {
      w.services.Pace->Pump();
      n.SpeechFlags = s.ChalkboardOn == 1 && s.FieldLayout == 0 ? 1 : 2;
      SpeakText(w, text);
    }
  }
  // The line's hurt player on the field; a past play shown again has no players of its own there.
  if (w.program.BBsetup.ShowInjuredLeaving != 0 && !Reviewing(w)) w.services.View->MarkHurtPlayers(w, slot);
}

}  // namespace tf
