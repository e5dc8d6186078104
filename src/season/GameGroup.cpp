#include "season/GameGroup.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "data/Schedule.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/engine/completion/GameEndMemory.h"
#include "season/AutoplayQueue.h"

namespace tf {

long GameGroup::NextGame() const { return NextQueuedGame(w_); }

void GameGroup::Begin(long next) {
  const int week = next > 0 ? static_cast<int>(w_.league.Schedule[next].Week) : week_;
  if (journal_ && (games_ >= kGamesPerJournal || week != week_)) Commit();
  if (!journal_) {
    journal_ = std::make_unique<WriteJournal>(w_.program.LeagueFolder);
    games_ = 0;
    week_ = week;
  }
  if (next > 0) ++games_;
}

void GameGroup::Commit() {
  const std::unique_ptr<WriteJournal> journal = std::move(journal_);
  if (!journal) return;
  const ScheduleCompanionsCommit companions(w_);
  journal->Commit();
  companions.Committed(w_);
}

namespace {

// The window's tick at instant speed: the group, what its games change in memory as it stood
// before each, and the prompter and pacer that commit the group before they hand the person
// control (the narrator's voice waits only after the pacer's yield that precedes every text).
// Made with the window's own in place; puts them back when done.
class InstantTick final {
 public:
  explicit InstantTick(World& w) : w_(w), group_(w), prompt_(*this, *w.services.Prompt), pace_(*this, *w.services.Pace) {
    w_.services.Prompt = &prompt_;
    w_.services.Pace = &pace_;
  }
  ~InstantTick() {
    w_.services.Prompt = &prompt_.Base;
    w_.services.Pace = &pace_.Base;
  }
  InstantTick(const InstantTick&) = delete;
  InstantTick& operator=(const InstantTick&) = delete;

  // The step that starts game `next` joins the group.
  void Begin(long next) {
    const ScheduleGameRecord& game = w_.league.Schedule[next];
    kept_.push_back(std::make_unique<GameEndMemory>(w_, next, game.VisitorTeam, game.HomeTeam));
    group_.Begin(next);
  }
  bool Open() const { return group_.Open(); }
  long Games() const { return group_.Games(); }
  bool HandedOver() const { return handedOver_; }

  // Commits the group. When the commit fails, every game of it goes back in memory as well,
  // unqueued as before its run, and GameNotRecorded says what was lost and why.
  void Commit() {
    if (!group_.Open()) return;
    try {
      group_.Commit();
    } catch (const IoError& e) {
      for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) (*it)->PutBack(w_);
      for (const auto& kept : kept_) UnqueueUnrecordedGame(w_, kept->Game());
      const long games = static_cast<long>(kept_.size());
      kept_.clear();
      throw GameNotRecorded(GamesNotRecordedText(e.what(), games, LeagueFilesPutBack(w_)));
    }
    kept_.clear();
  }
  // A program fault: what the group holds stands as it would have alone (the failing game's
  // end dropped its own writes); a commit failing then leaves the league as before the group.
  void CommitAfterFault() {
    try {
      Commit();
    } catch (...) {
      group_.Drop();
    }
  }

 private:
  // The person gets control: the group's games are committed first, unless a game's end is
  // open inside the group (it then waits with the group as it would alone).
  void HandOver() {
    handedOver_ = true;
    if (group_.Innermost()) Commit();
  }

  class Prompt final : public Prompter {
   public:
    Prompt(InstantTick& tick, Prompter& base) : Base(base), tick_(tick) {}
    int Ask(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) override {
      tick_.HandOver();
      return Base.Ask(text, title, buttons, icon);
    }
    void Beep() override { Base.Beep(); }
    Prompter& Base;

   private:
    InstantTick& tick_;
  };
  class Pace final : public Pacer {
   public:
    Pace(InstantTick& tick, Pacer& base) : Base(base), tick_(tick) {}
    void Pause(int milliseconds) override {
      if (milliseconds > 0) tick_.HandOver();
      Base.Pause(milliseconds);
    }
    void Pump() override {
      tick_.HandOver();
      Base.Pump();
    }
    bool WaitUntil(const std::function<bool()>& done) override {
      if (done()) return true;
      tick_.HandOver();
      return Base.WaitUntil(done);
    }
    void PauseUnless(int milliseconds, const std::function<bool()>& over) override {
      if (milliseconds > 0 && !over()) tick_.HandOver();
      Base.PauseUnless(milliseconds, over);
    }
    int LoopDepth() const override { return Base.LoopDepth(); }
    Pacer& Base;

   private:
    InstantTick& tick_;
  };

  World& w_;
  GameGroup group_;
  std::vector<std::unique_ptr<GameEndMemory>> kept_;
  bool handedOver_ = false;
  Prompt prompt_;
  Pace pace_;
};

bool StartsInstantGame(const World& w, long game) {
  return game > 0 && PlaysAsInstantGame(w, w.league.Schedule[game]);
}

}  // namespace

void RunScheduledGamesTick(ScheduledGamesForm& form, World& w, const std::function<bool()>& more) {
  const CompletionState& c = w.completion;
  long next = NextQueuedGame(w);
  const bool starts = c.AutoplayPaused != 1 && c.AutoplayFinishing != 1 && c.AutoplayNextReady == "Y" &&
                      c.AutoplayExitRequested != 1 && c.AutoplayStopAfterGame != "Y";
  if (!starts || !StartsInstantGame(w, next)) {
    form.Timer1_Timer();
    return;
  }
  const int week = w.league.Schedule[next].Week;
  std::exception_ptr refused;
  {
    InstantTick tick(w);
    try {
      for (;;) {
        tick.Begin(next);
        form.Timer1_Timer();
        if (tick.HandedOver() || !tick.Open() || c.AutoplayNextReady != "Y" || !form.Visible) break;
        next = NextQueuedGame(w);
        if (!StartsInstantGame(w, next) || w.league.Schedule[next].Week != week || tick.Games() >= kGamesPerJournal ||
            !more())
          break;
      }
      tick.Commit();
    } catch (const IoError&) {
      refused = std::current_exception();
    } catch (...) {
      tick.CommitAfterFault();
      throw;
    }
  }
  if (!refused) return;
  // Told with the window's own prompter back in place.
  try {
    std::rethrow_exception(refused);
  } catch (const IoError& e) {
    form.RefuseLaunch(e);
  }
}

}  // namespace tf
