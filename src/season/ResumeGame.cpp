// Resuming a saved game, in the order of its steps: the file's checks, the game's globals, the
// box score read over the reloaded teams, the situation rows and the film, the team counters,
// the injuries, the lineups and the game window.

#include "season/ResumeGame.h"

#include <algorithm>
#include <optional>

#include "data/Folders.h"
#include "data/Playoffs.h"
#include "data/Rules.h"
#include "data/Schedule.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/completion/RecordedGames.h"
#include "game/engine/flow/GameFlow.h"
#include "game/engine/flow/SituationSaves.h"
#include "game/gamescreen/films/GameFilms.h"
#include "game/loading/LoadTeam.h"
#include "game/rosters/Lineups.h"
#include "reference/UsageLevels.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr int kStartingQbChartGames = 20;
constexpr int kChartFormations = 12;       // the formations the player's extra record holds
constexpr int kChartQuarterbackSlot = 6;

std::string Ha2Of(const std::string& halName) {
  return Left(halName, static_cast<long>(halName.size()) - 3) + "HA2";
}

bool LeagueTeam(int team) { return team >= 1 && team <= kMaxTeams; }

// The snapshot taken before the last play: the situation saves name it for its game, with
// " Previous Play" after the game's name, so a test of the name's first letters alone never
// finds one the program wrote; a name that begins with the words counts as well.
bool PreviousPlaySnapshot(const std::string& name) {
  const std::string upper = UpperAscii(name);
  const std::string stem = upper.ends_with(".HAL") ? upper.substr(0, upper.size() - 4) : upper;
  return Left(upper, 8) == "PREVIOUS" || stem.ends_with(" PREVIOUS PLAY");
}

// The saved game must be a plain file of the league folder long enough to hold a game, its film
// no longer than the play log, and its two teams ones the league can have: anything else is
// refused before the game is prepared. The saved game's key (its teams) when it is readable.
std::optional<GameRecordKey> ReadableSavedGame(World& w, const std::string& name) {
  const auto corrupt = [&]() -> std::optional<GameRecordKey> {
    w.services.Prompt->Tell("The game file " + name + " is corrupt!", "", MsgIcon::None);
    return std::nullopt;
  };
  if (!IsBareName(name) || name.size() < 4) return corrupt();
  if (FileLengthOrZero(InLeagueFolder(w, name)) <= 54999) return corrupt();
  if (FilmRecordCountOf(FileLengthOrZero(InLeagueFolder(w, Ha2Of(name)))) > kPlayLogRecords) return corrupt();
  const std::optional<GameRecordKey> key = SavedGameKey(w, name);
  if (!key || !LeagueTeam(key->Visitor) || !LeagueTeam(key->Home)) return corrupt();
  return key;
}

bool SplitPosition(const std::string& position) {
  static const char* const kPositions[] = {"QB", "RB", "WR", "TE", "RB-WR", "TE-WR", "QB-RB", "QB-WR", "HB"};
  for (const char* p : kPositions)
    if (position == p) return true;
  return false;
}

// The players' game counters from their current-game lines, and the game so far added to the
// replayed season's splits.
void RestorePlayerCounters(World& w) {
  for (int side = 1; side <= 2; ++side) {
    Side& s = w.sides[side];
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      const ExtraStatRecord& e = s.ExtraStatLines[3][slot];
      PlayerRatingsRecord& r = s.PlayerRatings[slot];
      r.FieldGoalAttemptDistance[3] = e.GameFieldGoalAttemptDistance.Get();
      r.FieldGoalMadeDistance[3] = e.GameFieldGoalMadeDistance.Get();
      r.Kickoffs[3] = e.GameKickoffs.Get();
      r.KickoffTouchbacks[3] = e.GameKickoffTouchbacks.Get();
      r.KickoffYardage[3] = e.GameKickoffYardage.Get();
      r.KickoffsReturned[3] = e.GameKickoffsReturned.Get();
      r.KickoffReturnYardsAllowed[3] = e.GameKickoffReturnYardsAllowed.Get();
      r.OffensiveSnaps[3] = e.GameOffensivePlays.Get();
      r.DefensiveSnaps[3] = e.GameDefensivePlays.Get();
      r.TeamOffensivePlays[3] = e.GameTeamOffensivePlays.Get();
      r.TeamDefensivePlays[3] = e.GameTeamDefensivePlays.Get();
      r.OffensiveStarts[3] = e.GameOffensiveStart.Get();
      r.DefensiveStarts[3] = e.GameDefensiveStart.Get();
      r.Blitzes[3] = e.GameBlitzes.Get();
      r.CoverageTargets[3] = e.GameCoverageTargets.Get();
      r.CoverageCompletions[3] = e.GameCoverageCompletions.Get();
      r.MissedTackles[3] = e.GameMissedTackles.Get();

      PassingSplitsRecord& season = s.PassingSplits[2][slot];
      const PassingSplitsRecord& today = s.PassingSplits[3][slot];
      AddCounter(season.BadRuns, today.BadRuns);
      AddCounter(season.BigHoles, today.BigHoles);
      AddCounter(season.SacksAllowed, today.SacksAllowed);
      AddCounter(season.Penalties, today.Penalties);
      AddCounter(season.PenaltyYardage, today.PenaltyYardage);
      AddCounter(season.KicksBlocked, today.KicksBlocked);
      if (!SplitPosition(RTrim(s.Players[slot].OffPosition.Get()))) continue;
      AddCounter(season.SplitPassAttempts, today.SplitPassAttempts);
      AddCounter(season.SplitCompletions, today.SplitCompletions);
      AddCounter(season.SplitPassingYards, today.SplitPassingYards);
      AddCounter(season.SplitInterceptionsThrown, today.SplitInterceptionsThrown);
      AddCounter(season.SplitPassingTouchdowns, today.SplitPassingTouchdowns);
      AddCounter(season.SplitTimesSacked, today.SplitTimesSacked);
      RushReceiveSplitsRecord& seasonRuns = s.RushReceiveSplits[2][slot];
      const RushReceiveSplitsRecord& todayRuns = s.RushReceiveSplits[3][slot];
      AddCounter(seasonRuns.SplitReceptions, todayRuns.SplitReceptions);
      AddCounter(seasonRuns.SplitTargets, todayRuns.SplitTargets);
      AddCounter(seasonRuns.SplitReceivingYards, todayRuns.SplitReceivingYards);
      AddCounter(seasonRuns.SplitReceivingTouchdowns, todayRuns.SplitReceivingTouchdowns);
      AddCounter(seasonRuns.SplitRushAttempts, todayRuns.SplitRushAttempts);
      AddCounter(seasonRuns.SplitRushYards, todayRuns.SplitRushYards);
      AddCounter(seasonRuns.SplitRushTouchdowns, todayRuns.SplitRushTouchdowns);
      AddCounter(seasonRuns.SplitRushGains, todayRuns.SplitRushGains);  // a byte: at most 255
    }
  }
}

void BlankGameEndEntries(World& w) {
  GameState& g = w.game;
  const int count = std::clamp(g.SummaryLineCount, 0, kSummaryLines);
  for (int n = 1; n <= count; ++n) {
    PlaySummaryRecord& e = g.PlaySummaryLines[n];
    const std::string first = Left(e.EntryDownDistance.GetRightTrimmed(), 3);
    if (first != "END" && first != "GAM") continue;
    e.EntryDownDistance = "";
    e.EntrySpot = "";
    e.EntryClock = "";
  }
}

void PrepareSavedGameTeams(World& w, const GameRecordKey& saved) {
  for (int side = 1; side <= 2; ++side) {
    const int team = side == 1 ? saved.Visitor : saved.Home;
    w.sides[side].SideTeamNumber = team;
    w.scratch.LoopSide = side;
    w.scratch.TeamNumber = team;
    LoadTeam(w);
  }
}

void FindPlayoffBracket(World& w) {
  LoadPlayoffs(w);
  const int game = w.game.PlayoffGameNumber;
  w.league.PlayoffBracketIndex = 1;
  if (game < 0 || game > 15) return;
  for (int b = 1; b <= kPlayoffBrackets; ++b) {
    const PlayoffBracketRecord& r = w.league.PlayoffBrackets[b];
    if (r.GameVisitor[game] == w.sides[1].SideTeamNumber && r.GameHome[game] == w.sides[2].SideTeamNumber)
      w.league.PlayoffBracketIndex = b;
  }
}

void BindToSchedule(World& w) {
  GameState& g = w.game;
  if (!g.GameKind.empty() || w.scratch.SkedGameIndex != 0) return;
  LoadSchedule(w);
  for (long n = std::min(w.league.SkedGameCount, League::MaxScheduleGames); n >= 1; --n) {
    const ScheduleGameRecord& r = w.league.Schedule[n];
    if (r.Status.Get() != "U" || r.VisitorTeam != w.sides[1].SideTeamNumber || r.HomeTeam != w.sides[2].SideTeamNumber)
      continue;
    w.scratch.SkedGameIndex = n;
    g.ScheduledGame = "Y";
    g.GameKind = "L";
  }
}

void RestoreInjuries(World& w) {
  for (int side = 1; side <= 2; ++side) {
    Side& s = w.sides[side];
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      const ExtraStatRecord& today = s.ExtraStatLines[3][slot];
      w.play.PlaysOut[side][slot] = today.GamePlaysOut;
      s.Players[slot].InjuryGames = today.GameInjuryGames;
      s.Players[slot].InjuryStatus = today.GameInjuryStatus;
      s.StatLines[3][slot].InjuryMark = s.Players[slot].InjuryGames;
      s.PlayerRatings[slot].InjuryReportLetter = s.StatLines[3][slot].GameInjuryKind.GetRightTrimmed();
    }
  }
}

void RebuildInjuryTexts(World& w) {
  std::string notes;
  for (int side = 1; side <= 2; ++side) {
    const Side& s = w.sides[side];
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      const int mark = s.StatLines[3][slot].InjuryMark;
      if (mark == 0) continue;
      if (!notes.empty()) notes += ", ";
      notes += RTrim(s.Players[slot].ShortName.Get()) + "(" + RTrim(s.SideTeamHeader.Abbreviation.Get()) + "-" +
               TrimStr(mark - 1) + ")";
    }
  }
  w.game.GameInjuryNotes = notes;
  for (int side = 1; side <= 2; ++side) {
    Side& s = w.sides[side];
    std::string list;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      const PlayerRecord& p = s.Players[slot];
      if (p.InjuryGames <= 0 || p.PlayerTeam != s.SideTeamNumber) continue;
      if (!list.empty()) list += ", ";
      list += Trim(s.PlayerLastName[slot]);
    }
    s.InjuredListText = list;
  }
}

}  // namespace

// The chart's starter of this game (game g = the games played so far + 1, up to the chart's
// 20) takes the quarterback's place of every formation, when he can play: not inactive, not
// sitting out plays, not hurt in this game.
void ApplyStartingQbChart(World& w) {
  for (int side = 1; side <= 2; ++side) {
    Side& s = w.sides[side];
    const GamePlanRecord& plan = w.league.GamePlans[s.SideTeamNumber];
    if (plan.StartingQbsSet != 1) continue;
    const TeamRecord& h = s.SideTeamHeader;
    const int game = h.Wins + h.Losses + h.Ties + 1;
    if (game > kStartingQbChartGames) continue;
    const int qb = plan.StartingQbChart[game];
    if (qb < 1 || qb > kPlayersPerTeam) continue;
    if (s.Players[qb].InjuryStatus != 0 || w.play.PlaysOut[side][qb] != 0 ||
        s.ExtraStatLines[3][qb].GameInjuryGames != 0) {
      continue;
    }
    for (int f = 1; f <= kChartFormations; ++f) {
      s.PlayerExtras[qb].OffenseSlots[f] = kChartQuarterbackSlot;
      s.OffenseSlotByPlayer[f][qb] = kChartQuarterbackSlot;
      s.OffenseLineups[f][kChartQuarterbackSlot] = qb;
    }
  }
}

std::string ResumedSituation(const std::string& saved) {
  // The defence's timeout question is "DEFENSE-TIME-OPTION", kept as its first 15 characters
  // in the box; a game saved there would otherwise stand in a phase no box serves.
  if (saved == "OFFENSE-AUDIBLE" || saved == "DEFENSE" || saved == "PUNTRETURN" || saved == "DEFENSE-TIMEOUT-OPTION" ||
      saved == "DEFENSE-TIMEOUT-OP" || saved == "DEFENSE-TIME-OPTION" || saved == "DEFENSE-TIME-OP")
    return "OFFENSE";
  if (saved == "EXTRAPOINTOFFENSE" || saved == "EXTRAPOINTOFFEN" || saved == "EXTRAPOINTDEFENSE" ||
      saved == "EXTRAPOINTDEFEN")
    return "EXTRAPOINT";
  if (saved == "KICKRETURN") return "KICKOFF";
  return saved;
}

ResumeOutcome ResumeSavedGame(World& w, const std::function<void()>& chooseSavedGame) {
  GameState& g = w.game;
  CompletionState& c = w.completion;
  // 1. The choice.
  g.GameWindowClosed = 0;
  g.DualMonitorShown = 0;
  c.BoxFileName.clear();
  chooseSavedGame();
  const std::string name = c.BoxFileName;
  if (name.empty()) return ResumeOutcome::NotChosen;
  // 2. The file's checks.
  w.windows.NewsNeedsRefresh = "Y";
  const std::optional<GameRecordKey> saved = ReadableSavedGame(w, name);
  if (!saved) return ResumeOutcome::Refused;
  // 3. The game's globals, a fresh game and the league's schedule and rules.
  g.PlayoffGame = "N";
  g.GameStarted = "Y";
  g.ComputerBothDefenses = "N";
  g.ComputerBothOffenses = "N";
  g.ScheduledGame = "N";
  g.CallingContext = "GAME";
  g.ResumedGame = "Y";
  // The game is prepared on the saved game's two teams, loaded as every launcher loads its
  // teams before it prepares a game: the preparation reads the sides (their teams' game plans
  // and counters, the players' real-life lines behind the game's figures), and what it makes of
  // them stays with the game. A run that has played no game yet has no team on the sides, one
  // that has played a game that game's teams.
  PrepareSavedGameTeams(w, *saved);
  PrepareGame(w);
  LoadSchedule(w);
  LoadRules(w);
  w.play.PlaysOut = {};
  // 4-12. The box score, the teams loaded again under it, the situation rows and the film.
  const auto refused = [&] {
    g.GameStarted = "N";
    g.GameInProgress = "N";
    g.ResumedGame = "N";
    return ResumeOutcome::Refused;
  };
  if (!ResumeSituation(w, name)) return refused();
  BlankGameEndEntries(w);
  for (int side = 1; side <= 2; ++side) w.sides[side].OffensiveSnapCount = w.league.TeamMisc[w.sides[side].SideTeamNumber].DisplayOption;
  if (g.PlayoffGame == "Y") FindPlayoffBracket(w);
  BindToSchedule(w);
  const long sked = w.scratch.SkedGameIndex;
  if (g.ScheduledGame == "Y" && sked >= 1 && sked <= std::min(w.league.SkedGameCount, League::MaxScheduleGames))
    NoteScheduledLaunch(w, sked, w.league.Schedule[sked].VisitorCoach.Get(), w.league.Schedule[sked].HomeCoach.Get());
  // 13. The team counters: the game so far counts in the season.
  for (int side = 1; side <= 2; ++side) AddGameTeamCountersToSeason(w.league.TeamMisc[w.sides[side].SideTeamNumber], 1);
  // 14. The players' game counters and splits.
  RestorePlayerCounters(w);
  // 15. Injuries as the game left them.
  RestoreInjuries(w);
  // 16. Lineups and usage.
  g.GameInProgress = "Y";
  for (int side = 1; side <= 2; ++side) {
    w.scratch.LoopSide = side;
    LoadSideLineups(w);
    AutofillAllLineups(w);
  }
  for (int side = 1; side <= 2; ++side) {
    w.scratch.LoopSide = side;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      w.scratch.PlayerIndex = slot;
      ComputeUsageLevels(w);
    }
  }
  // 17. The game goes on.
  w.scratch.LoopSide = 1;
  w.screen.LineupPlatoon = "O";
  g.CallingContext = "GAME";
  g.GameSetupDone = 1;
  g.GameStarted = "Y";
  g.GameOverFlag = "N";
  g.GameDoneProcessed = "N";
  const long park = std::max(g.GameParkNumber, 1L);
  g.GamePark = park <= kMaxParks ? w.program.Parks[park] : ParkRecord{};
  g.SkipGameDisplay = "N";
  g.ZoomTarget = "N";
  ResetPlayState(w);
  // 18-19. The situation, and the mark of a game taken up from its previous play.
  g.GameSituation = ResumedSituation(g.GameSituation.Str());
  if (PreviousPlaySnapshot(name) && g.SummaryLineCount < kSummaryLines) {
    PlaySummaryRecord& e = g.PlaySummaryLines[++g.SummaryLineCount];
    const Text<6> score = e.EntryScore;
    e = PlaySummaryRecord{};
    e.EntryText = "Game Resumed-Prev Play";
    e.EntryScore = score;
  }
  // 20-22. Injury texts and the receivers' cover classes.
  c.AutoplayNextReady = "N";
  g.AutoStepFired = "N";
  RebuildInjuryTexts(w);
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) w.play.CoverageGrades[side][slot] = -1;
  // 23. A hosting computer calls its internet opponent, then sends the game's weather.
  if (w.net.InternetHosting == "Y") {
    w.services.Windows.Open(w, FormId::FBINTERNETCALL);
    w.services.Peer->SendWeather(w);
  }
  // 24. The rules once more before the window.
  LoadRules(w);
  g.GameWindowClosed = 0;
  // 26. The starting-quarterback chart names this game's quarterback.
  ApplyStartingQbChart(w);
  // The game between plays as it was left, where the save kept it: the lineups of the moment
  // replace the ones just filled, and the game's running tables come back.
  ReadSituationContinuation(w, name);
  // 27. The game window goes on with the restored game.
  w.services.View->ShowWindow(w, EngineWindow::GameScreen);
  return ResumeOutcome::Resumed;
}

}  // namespace tf
