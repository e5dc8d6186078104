#pragma once
// A fixture league with the team reports window's form model on it, opened from the main
// window's "Team Statistics" (any team) or from the roster window (locked to one team).

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/Schedule.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"
#include "teamreports/TeamReports.h"

namespace tf::test {

// Counts the reports shown and keeps the work file's text as each was shown: the window's
// activation after a report writes its page into the same file.
class CapturingReports final : public ReportDisplay {
 public:
  void StatReportXXX(World& w) override {
    ++Shown;
    LastKind = w.report.ReportKind;
    const std::vector<std::uint8_t> bytes = ReadWholeFile(JoinPath(w.program.LeagueFolder, kReportWorkFileName));
    Text.assign(bytes.begin(), bytes.end());
  }
  int Shown = 0;
  std::string LastKind;
  std::string Text;
};

class TeamReportsWorld {
 public:
  explicit TeamReportsWorld(LeagueOptions options = {.Teams = 4, .PlayersPerTeam = 45})
      : league_(std::move(options)), w_(league_.MakeWorld()) {
    w_->services.Prompt = &Prompter;
    w_->services.Reports = reports_.get();
    LoadSetup(*w_);
    LoadLeague(*w_);
    Form = std::make_unique<TeamReportsForm>(*w_);
  }
  World& operator*() const { return *w_; }
  World* operator->() const { return w_.get(); }
  const LeagueFixture& League() const { return league_; }
  CapturingReports& Reports() const { return *reports_; }

  // Rewrites a team's files after a change (its header, settings, players).
  void Edit(int team, const std::function<void(FixtureTeam&)>& edit) {
    FixtureTeam t = league_.Team(team);
    if (edited_.count(team) != 0) t = edited_.at(team);
    edit(t);
    edited_[team] = t;
    WriteTeamFiles(*w_, t);
    LoadLeague(*w_);
  }

  // The main window's "Team Statistics": any team, the window's load and activation.
  void OpenFromMainWindow(int team = 0) {
    World& w = *w_;
    LoadSchedule(w);
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = team;
    w.game.CallingContext = "TEAMREPORT";
    if (!loaded_) Form->Form_Load(), loaded_ = true;
    Form->Form_Activate();
  }

  // The report work file's text.
  // The text of the last report shown.
  std::string ReportText() const { return reports_->Text; }

  ScriptedPrompter Prompter;

 private:
  std::unique_ptr<CapturingReports> reports_ = std::make_unique<CapturingReports>();
  LeagueFixture league_;
  std::unique_ptr<World> w_;
  std::map<int, FixtureTeam> edited_;
  bool loaded_ = false;

 public:
  std::unique_ptr<TeamReportsForm> Form;
};

}  // namespace tf::test
