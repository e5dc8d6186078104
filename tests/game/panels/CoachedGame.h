#pragma once
// A person coaching the visitors against the computer, as a script: the person's play calls
// (a play label and a row of its list, in turn), his defences (a call label, in turn), his
// kicks on fourth down (the field-goal list inside the 30, else the punt list; their first
// row), his special-teams buttons (the first one offered) and his answers to the game's
// dialogs. The game window's form model plays it alone (tests/game/panels/) and through the
// window's skin (tests/ui/game/), and the two must give the same game.

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "game/gamescreen/window/GameForm.h"
#include "model/EngineServices.h"
#include "model/World.h"

namespace tf::test {

// The person answers every question Yes and every notice OK.
class CoachAnswers final : public Prompter {
 public:
  int Ask(const std::string&, const std::string&, MsgButtons buttons, MsgIcon) override {
    return buttons == MsgButtons::Ok ? MsgOk : MsgYes;
  }
};

struct ScriptedCall {
  int Label;
  int Row;  // 0-based row of the play list
};
inline constexpr ScriptedCall kCoachCalls[] = {{11, 0}, {36, 2}, {7, 3}, {1, 1}, {18, 0}, {33, 4}, {3, 6}, {38, 5}};
inline constexpr int kCoachDefences[] = {0, 2, 1, 3, 0, 6, 4};

// A seeded game with the visitors coached by a person, no play clock, single clicks calling.
inline void PersonAgainstComputer(World& w) {
  w.sides[1].SideCoachType = "H";
  w.sides[2].SideCoachType = "C";
  w.game.ComputerBothDefenses = "N";
  w.game.ComputerBothOffenses = "N";
  w.program.BBsetup.PlayClockOn = 0;
  w.program.BBsetup.OffensePlayCallList = 0;
  w.program.BBsetup.OffensivePlaySelect = 0;
  w.program.BBsetup.DefensivePlayCallList = 0;
}

// The person's choices in the game's dialogs, as the skins' buttons make them.
struct DialogClicks {
  std::function<void(CoinTossForm&)> CoinToss = [](CoinTossForm& f) {
    if (f.RECEIVECommand.Visible) {
      f.RECEIVECommand_Click();
    } else if (f.ContinueCommand.Visible) {
      f.ContinueCommand_Click();
    }
  };
  std::function<void(SecondHalfForm&)> SecondHalf = [](SecondHalfForm& f) { f.RECEIVECommand_Click(); };
  std::function<void(RefereeForm&)> Referee = [](RefereeForm& f) { f.ACCEPT_Click(); };
  std::function<void(ReplayChallengeForm&)> Challenge = [](ReplayChallengeForm& f) { f.CancelCommand_Click(); };
  std::function<void(StarPlayerForm&)> StarPlayer = [](StarPlayerForm& f) { f.OkCommand_Click(); };
};

// The person's answers on the game window: the dialogs as DialogClicks, the poor-choice
// warning "Yes, Call This Play", the audible window's Continue, the timeout windows as a
// window without them answers (the options cancelled, the defence's question "No").
inline void AnswerAsAPerson(GameForm& form) {
  const DialogClicks clicks;
  form.Dialogs.Run.CoinToss = clicks.CoinToss;
  form.Dialogs.Run.SecondHalf = clicks.SecondHalf;
  form.Dialogs.Run.Referee = clicks.Referee;
  form.Dialogs.Run.Challenge = clicks.Challenge;
  form.Dialogs.Run.StarPlayer = clicks.StarPlayer;
  form.Offense.RunPoorPlayChoice = [](PoorPlayChoiceForm& warning) { warning.Answer = MsgYes; };
  form.RunAudible = [](AudibleForm& audible) { audible.AudibleContinueCommand_Click(); };
  form.RunTimeoutOptions = nullptr;
  form.RunDefenseTimeoutQuestion = nullptr;
}

// What the person does next, read from the window's panels.
struct CoachMove {
  enum Kind { None, Call, Defence, Punt, FieldGoal, KickRow, Special } What = None;
  int Label = 0;  // the play label or the defence's call label
  int Row = 0;    // the play list's row
  int Button = 0; // the special-teams button
};

class CoachScript {
 public:
  CoachMove Next(const GameForm& form, const World& w) {
    CoachMove m;
    const OffensivePanelForm& o = form.Offense;
    if (form.OffenseFrame.Visible) {
      // A kick list open: its first row (the deep punt, the field goal).
      if (o.PlayListBox.Visible && kicking_) {
        kicking_ = false;
        m.What = CoachMove::KickRow;
        return m;
      }
      if (w.play.Down == 4 && w.game.GameSituation == "OFFENSE" && !kicked_) {
        kicked_ = true;
        kicking_ = true;
        m.What = w.play.YardsToGoal <= 30 && o.FgCommand.Enabled ? CoachMove::FieldGoal : CoachMove::Punt;
        return m;
      }
      const ScriptedCall& c = kCoachCalls[Calls % std::size(kCoachCalls)];
      ++Calls;
      m.What = CoachMove::Call;
      m.Label = c.Label;
      m.Row = c.Row;
      return m;
    }
    kicked_ = false;
    kicking_ = false;
    if (form.DefenseFrame.Visible) {
      m.What = CoachMove::Defence;
      m.Label = kCoachDefences[Defences % std::size(kCoachDefences)];
      ++Defences;
      return m;
    }
    if (form.SpecialTeamsFrame.Visible) {
      for (int i = 1; i <= 7; ++i) {
        if (form.SpecialCommand[i].Visible && form.SpecialCommand[i].Caption == "Ready!") {
          m.What = CoachMove::Special;
          m.Button = i;
          return m;
        }
      }
      for (int i = 1; i <= 7; ++i) {
        if (form.SpecialCommand[i].Visible && !form.SpecialCommand[i].Caption.empty()) {
          m.What = CoachMove::Special;
          m.Button = i;
          return m;
        }
      }
    }
    return m;
  }
  int Calls = 0;
  int Defences = 0;

 private:
  bool kicked_ = false;
  bool kicking_ = false;
};

// The step of the game a move left: the phase and both calls.
inline std::string CallTrace(const World& w) {
  return w.game.GameSituation.Str() + " " + w.play.OffensivePlayCall.Str() + " " + w.game.DefensiveCall.Str();
}

// Plays the person's game through the form models alone, each move by the procedure its click
// runs; `trace` receives the step each move left. Ends at the game's end, when no panel waits,
// or (with `lastQuarter` above 0) once the game has left that quarter.
inline bool PastQuarter(const World& w, int lastQuarter) { return lastQuarter > 0 && w.play.Quarter > lastQuarter; }

// While `byComputer` answers true, the person's offence leaves its calls to the computer ("CPU").
inline void PlayCoachedGame(World& w, GameForm& form, std::vector<std::string>& trace, int lastQuarter = 0,
                            const std::function<bool()>& byComputer = {}) {
  CoachScript script;
  for (int step = 0; step < 5000 && w.game.GameSituation != "GAMEDONE" && !PastQuarter(w, lastQuarter); ++step) {
    if (byComputer && byComputer() && form.OffenseFrame.Visible && w.game.GameSituation == "OFFENSE") {
      form.Offense.OffenseComputerCommand_Click();
      trace.push_back(CallTrace(w));
      continue;
    }
    const CoachMove m = script.Next(form, w);
    switch (m.What) {
      case CoachMove::None:
        return;
      case CoachMove::Call:
        form.Offense.OffLabel_Click(m.Label);
        form.Offense.PlayList_Click(m.Row);
        break;
      case CoachMove::Punt:
        form.PuntCommand_Click();
        break;
      case CoachMove::FieldGoal:
        form.FgCommand_Click();
        break;
      case CoachMove::KickRow:
        form.Offense.PlayList_Click(0);
        break;
      case CoachMove::Defence:
        form.Defense.DefLabel_Click(m.Label);
        break;
      case CoachMove::Special:
        form.SpecialCommand_Click(m.Button);
        break;
    }
    trace.push_back(CallTrace(w));
  }
}

}  // namespace tf::test
