/*
 * Builds free agents as in-memory record blocks, lays them out as numbered records in two pool
 * files, and opens a fixture league for tests.
 */
#include "DraftTestKit.h"

#include "data/Setup.h"
#include "game/loading/LoadLeague.h"
#include "support/RecordIO.h"

namespace tf::test {

PlayerBlock MakeAgent(const std::string& name, const std::string& off, const std::string& def, const std::string& st,
                      int age, int season, int games) {
  PlayerBlock b;
  b.Player.PlayerTeam = 255;
  b.Player.LeagueCode = 1;
  b.Player.FullName.Set(name);
  // Keeps what precedes the first comma, "Passer" from "Passer,Quinn"; without a comma, find gives
  // npos and the whole name stays.
  b.Player.ShortName.Set(name.substr(0, name.find(',')));
  b.Player.Age = age;
  b.Player.OffPosition.Set(off);
  b.Player.DefPosition.Set(def);
  b.Player.StPosition.Set(st);
  b.Player.Salary = 500;
  // The season is stored as an offset from 1850: 2021 becomes 171.
  b.Line1.SeasonYearCode = season - 1850;
  b.Line1.Games = games;
  b.Ratings.Durability = 8;
  b.Ratings.SalaryMarker = 3;
  b.Ratings.UsageClass = 100;
  return b;
}

void WritePool(const World& w, const std::vector<PlayerBlock>& agents) {
  RecordImageBuilder pool(kRosterRecordLength);
  RecordImageBuilder usage(kRosterRecordLength);
  for (long n = 1; n <= static_cast<long>(agents.size()); ++n) {
    const PlayerBlock& b = agents[static_cast<std::size_t>(n - 1)];
    // Agent n fills seven consecutive records counted from 1, so agent 2 takes 8 to 14; usage has
    // one record per agent.
    pool.Put(7 * n - 6, b.Player);
    pool.Put(7 * n - 5, b.Line1);
    pool.Put(7 * n - 4, b.Line2);
    pool.Put(7 * n - 3, b.PassingSplits);
    pool.Put(7 * n - 2, b.RushReceiveSplits);
    pool.Put(7 * n - 1, b.Extra);
    pool.Put(7 * n, b.Ratings);
    usage.Put(n, b.Usage);
  }
  // An empty vector skips the loop, yet both files are still replaced.
  ReplaceFile(w.program.LeagueFolder + "AGENTS", pool.Bytes());
  ReplaceFile(w.program.LeagueFolder + "AGENTS-II", usage.Bytes());
}

// League is declared before W, so it exists when MakeWorld runs and is destroyed after the world.
OpenLeague::OpenLeague(LeagueOptions options) : League(std::move(options)), W(League.MakeWorld()) {
  LoadSetup(*W);
  LoadLeague(*W);
}

std::vector<std::string> OpenLeague::Shown() const {
  std::vector<std::string> texts;
  for (const auto& seen : W->services.HeadlessPrompter.Shown()) texts.push_back(seen.Text + " | " + seen.Title);
  return texts;
}

}  // namespace tf::test
