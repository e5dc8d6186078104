// The card of a fixture player of each position group, page by page, kept as golden text: the
// header's captions, the ratings panel, the statistics grids with the game highs, the ratings
// page (usage, era, ratings by position, estimates), the play results and the coach page's
// lists. The fixture players have played a replayed season and are in a game.

#include <gtest/gtest.h>

#include "fixtures/Golden.h"
#include "playercard/CardWorld.h"

namespace tf::test {
namespace {

std::string Captions(const PlayerCardForm& card) {
  std::string out = "Caption: " + card.Caption + "\n";
  const std::pair<const char*, const Control*> labels[] = {
      {"NAMELABEL", &card.NAMELABEL},       {"CITYLabel", &card.CITYLabel},         {"YearLabel", &card.YearLabel},
      {"OriginalTeamLabel", &card.OriginalTeamLabel}, {"SpecialLabel", &card.SpecialLabel},
      {"ContractLabel", &card.ContractLabel}, {"OriginalDraftLabel", &card.OriginalDraftLabel},
      {"PlayerNicknameLabel", &card.PlayerNicknameLabel}, {"CollegeLabel", &card.CollegeLabel},
      {"InjuryLabel", &card.InjuryLabel},   {"AGELabel", &card.AGELabel},           {"HeightWeightLabel", &card.HeightWeightLabel},
      {"SALARYLabel", &card.SALARYLabel},   {"UsageRemovalLabel", &card.UsageRemovalLabel},
      {"LastGameMessageLabel", &card.LastGameMessageLabel}, {"InternetCommand", &card.InternetCommand},
      {"PlayerImage", &card.PlayerImage}};
  for (const auto& [name, c] : labels)
    if (c->Visible) out += std::string(name) + ": [" + c->Caption + "]\n";
  out += "Stand-in: " + card.PlayerImageStandIn + "\n";
  return out;
}

std::string Grid(const char* name, const GridControl& g) { return std::string("-- ") + name + "\n" + CardGridText(g); }

// Gives a player a replayed season of his real-life line's share and a game in progress.
void PlaySeason(Side& s, int slot) {
  // Index 1 is the real-life line that is read, index 2 the replayed season written from it and
  // index 3 the game in progress. Both names are references, so writes to replay go straight into
  // the side's records.
  StatLine& replay = s.StatLines[2][slot];
  const StatLine& real = s.StatLines[1][slot];
  // The whole-line copy below overwrites the season code too, so the replay's own year is saved
  // first and put back afterwards.
  const std::uint8_t year = replay.SeasonYearCode;
  replay = real;
  replay.SeasonYearCode = year;
  // The lambda is generic because it takes whichever field type it is handed. Fields not passed to
  // it, such as ReceivingLong, keep the full real-life value from the copy.
  const auto quarter = [](auto& field) { field = field.Get() / 4; };
  quarter(replay.Games), quarter(replay.RushAttempts), quarter(replay.RushYards), quarter(replay.RushTouchdowns);
  quarter(replay.Receptions), quarter(replay.Targets), quarter(replay.ReceivingYards), quarter(replay.Drops);
  quarter(replay.PassAttempts), quarter(replay.Completions), quarter(replay.PassingYards);
  quarter(replay.PassingTouchdowns), quarter(replay.InterceptionsThrown), quarter(replay.TimesSacked);
  quarter(replay.Tackles), quarter(replay.Sacks), quarter(replay.Interceptions), quarter(replay.PassesDefensed);
  quarter(replay.KickReturns), quarter(replay.KickReturnYardage), quarter(replay.PuntReturns);
  quarter(replay.PuntReturnYards), quarter(replay.Punts), quarter(replay.PuntYardage);
  quarter(replay.FieldGoalsAttempted), quarter(replay.FieldGoalsMade), quarter(replay.ExtraPointsAttempted);
  quarter(replay.ExtraPointsMade), quarter(replay.Fumbles), quarter(replay.NonPositiveRuns);
  // Copied after the quartering, so the game line holds the same reduced figures as the replayed
  // season and differs only in Games, which is set to 1.
  s.StatLines[3][slot] = replay;
  s.StatLines[3][slot].Games = 1;
  PlayerRatingsRecord& r = s.PlayerRatings[slot];
  // Counts come from the full real-life line, not the quartered one. The added 100 keeps the snaps
  // above zero for a player without touches: 30 rushes, 49 receptions and no passes give 179.
  r.OffensiveSnaps[2] = static_cast<std::int16_t>(real.RushAttempts + real.Receptions + real.PassAttempts + 100);
  r.DefensiveSnaps[2] = static_cast<std::int16_t>(real.Tackles * 3);
  r.OffensiveStarts[2] = 2;
  r.Blitzes[2] = real.Sacks;
  r.CoverageTargets[2] = real.PassesDefensed;
  r.CoverageCompletions[2] = real.PassesDefensed / 2;
  r.Kickoffs[2] = real.FieldGoalsAttempted;
  r.KickoffYardage[2] = static_cast<std::int16_t>(real.FieldGoalsAttempted * 25);
  // Distances are totals built from the quartered counts at 38 yards an attempt and 36 a make, so
  // 8 attempts with 6 made give 304 and 216.
  r.FieldGoalAttemptDistance[2] = static_cast<std::int16_t>(replay.FieldGoalsAttempted * 38);
  r.FieldGoalMadeDistance[2] = static_cast<std::int16_t>(replay.FieldGoalsMade * 36);
  // The whole replay total goes into a single split: rushing at index 1, receiving at 2 and
  // passing at 3. This has to follow the quartering, or the splits would no longer add up to the
  // replay line.
  RushReceiveSplitsRecord& splits = s.RushReceiveSplits[2][slot];
  splits.SplitRushAttempts[1] = replay.RushAttempts;
  splits.SplitRushYards[1] = replay.RushYards;
  // Gains are the runs that are not counted as non-positive: 40 attempts with 8 of those leave 32.
  splits.SplitRushGains[1] = replay.RushAttempts - replay.NonPositiveRuns;
  splits.SplitReceptions[2] = replay.Receptions;
  splits.SplitTargets[2] = static_cast<std::uint8_t>(replay.Targets);
  splits.SplitReceivingYards[2] = replay.ReceivingYards;
  PassingSplitsRecord& passing = s.PassingSplits[2][slot];
  passing.SplitPassAttempts[3] = replay.PassAttempts;
  passing.SplitCompletions[3] = replay.Completions;
  passing.SplitPassingYards[3] = replay.PassingYards;
  passing.SplitPassingTouchdowns[3] = replay.PassingTouchdowns;
  passing.SplitInterceptionsThrown[3] = replay.InterceptionsThrown;
  // Set for every position, passer or not, since the penalty fields sit in the passing record.
  passing.Penalties = 1;
  passing.PenaltyYardage = 10;
}

TEST(CardTables, APlayerOfEachPositionGroup) {
  const std::pair<const char*, int> groups[] = {{"QB", kQB},    {"RB", kRB},     {"WR", kWR},       {"TE", kTE},
                                                {"G", kGuard},  {"DE", kDE},     {"LB", kLB},       {"CB", kCB},
                                                {"S", kSafety}, {"K", kKicker},  {"P", kPunter},    {"KR", kReturner}};
  for (const auto& [group, slot] : groups) {
    SCOPED_TRACE(group);
    // A new world for each group keeps the season written for one player out of the next player's
    // golden text.
    CardWorld world;
    World& w = *world;
    // The season, the game flag and the game highs are all in place before ShowPage, because the
    // card's text is read straight after it.
    PlaySeason(world.SideOf(), slot);
    w.game.GameInProgress = "Y";
    w.league.PlayerGameHighs[1][slot].LastGameOpponent = 2;
    w.league.PlayerGameHighs[1][slot].LastGameValue[1] = 9;
    w.league.PlayerGameHighs[1][slot].LastGameValue[2] = 41;
    w.league.PlayerGameHighs[1][slot].LastGameValue[20] = 4;
    // Index 2 gets a best value of 112, above its last-game value of 41, so the two can be told
    // apart in the text. Indexes 1 and 20 get only a last-game value here.
    w.league.PlayerGameHighs[1][slot].BestGameValue[2] = 112;
    PlayerCardForm& card = *world.Card;
    std::string text;
    world.ShowPage(slot, kPageStatistics);
    text += Captions(card);
    text += Grid("RatingsGrid", card.RatingsGrid);
    // Grid 12 is left out here and written after the click to the ratings page; grid 11 is not
    // written at all.
    for (int g = 0; g <= 13; ++g)
      if (g != 11 && g != 12) text += Grid(("STATgrid(" + std::to_string(g) + ")").c_str(), card.STATgrid[static_cast<std::size_t>(g)]);
    // The remaining pages are reached by tab clicks on the same card, and each page's controls are
    // read after its own click. Moving a read means keeping it behind that click.
    card.STATtab_Click(kPageRatings);
    text += Grid("STATgrid(12)", card.STATgrid[12]);
    text += Grid("EraRatingsGrid", card.EraRatingsGrid);
    text += Grid("OutOfPositionOffenseGrid", card.OutOfPositionOffenseGrid);
    text += Grid("OutOfPositionDefenseGrid", card.OutOfPositionDefenseGrid);
    for (int k = 0; k < 3; ++k) text += Grid(("PlayResultGrid(" + std::to_string(k) + ")").c_str(), card.PlayResultGrid[static_cast<std::size_t>(k)]);
    text += "RunningPlayLabel: [" + card.RunningPlayLabel.Caption + "]\nReceivingPlayLabel: [" + card.ReceivingPlayLabel.Caption + "]\n";
    card.STATtab_Click(kPagePlayResults);
    // These grids are read from index 1 to 3, unlike the play result grids above, which start at
    // 0.
    for (int k = 1; k <= 3; ++k) text += Grid(("AnalGrid(" + std::to_string(k) + ")").c_str(), card.AnalGrid[static_cast<std::size_t>(k)]);
    card.STATtab_Click(kPageCoach);
    text += "-- coach\n";
    // Hidden labels are skipped without a placeholder and no index is written, so the text records
    // the order of the visible entries, not their positions in the array.
    for (const Control& c : card.OPlatLabel)
      if (c.Visible) text += "lineup: " + c.Caption + "\n";
    for (const Control& c : card.DPlatLabel)
      if (c.Visible) text += "lineup: " + c.Caption + "\n";
    for (const Control& c : card.DepthOffLabel)
      if (c.Visible) text += "depth: " + c.Caption + "\n";
    for (const Control& c : card.DepthDefLabel)
      if (c.Visible) text += "depth: " + c.Caption + "\n";
    // All pages of one player are compared as one text, in a file named after the group, such as
    // playercard/QB.txt. Renaming a group or reordering the blocks above therefore affects the
    // stored files.
    ExpectGolden(std::string("playercard/") + group + ".txt", text);
  }
}

}  // namespace
}  // namespace tf::test
