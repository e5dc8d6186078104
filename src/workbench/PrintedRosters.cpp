/*
 * Walks the team slots, loads each named one into side 1 and adds its own players to a single
 * report. After the last team the text is saved in the league folder and the same lines go to the
 * report viewer. Side 1 and the scratch team fields are overwritten on the way.
 */
#include "workbench/PrintedRosters.h"

#include "data/Folders.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadTeam.h"
#include "support/Numbers.h"
#include "support/TextLines.h"

namespace tf {

void PrintRosterLine(ReportWriter& report, const std::string& city, const PlayerRecord& player,
                     const PlayerUsageRecord& usage) {
  // Padded to two characters, so 9 and 11 inches leave the weight in the same column.
  const std::string inches = PadRight(Trim(Str(usage.HeightInches)), 2);
  report.Print({city, Tab{20}, player.FullName.Raw(), player.OffPosition.Raw(), player.DefPosition.Raw(),
                Right("   Age:" + Str(player.Age), 7), "    ", Str(usage.HeightFeet), "-", inches, " ",
                Str(usage.Weight), "  ", usage.College.Raw()});
}

void PrintRostersWithCollege(World& w) {
  ReportWriter report;
  for (int team = 1; team <= kMaxTeams; ++team) {
    const std::string city = Trim(w.league.CityNames[team]);
    if (city.empty()) continue;
    // LoadTeam takes no side or team argument, so both are set in the world before the call.
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = team;
    w.sides[1].SideTeamNumber = team;
    LoadTeam(w);
    const Side& side = w.sides[1];
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
      if (side.Players[slot].PlayerTeam == team)
        PrintRosterLine(report, w.league.CityNames[team], side.Players[slot], side.PlayerUsage[slot]);
    report.EndLine();
    report.Print({std::string(79, '-')});
    report.EndLine();
  }
  const std::string path = InLeagueFolder(w, kReportWorkFileName);
  report.SaveTo(path);
  w.report.WorkFilePath = path;
  w.report.ReportLines = TextLines(report.Text());
  w.report.ReportKind = "DATA";
  w.services.Reports->StatReportXXX(w);
}

}  // namespace tf
