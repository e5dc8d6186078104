#include "season/SeasonAutoplay.h"

#include <exception>
#include <memory>
#include <string>

#include "data/Schedule.h"
#include "season/AutoplayQueue.h"
#include "season/GameGroup.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

class Fnv {
 public:
  void Add(const std::string& text) {
    for (unsigned char c : text) AddByte(c);
    AddByte(0);
  }
  void Add(long value) {
    for (int i = 0; i < 8; ++i) AddByte(static_cast<unsigned char>((static_cast<unsigned long>(value) >> (8 * i)) & 0xFF));
  }
  std::uint64_t Value() const { return hash_; }

 private:
  void AddByte(unsigned char b) { hash_ = (hash_ ^ b) * 1099511628211ULL; }
  std::uint64_t hash_ = 14695981039346656037ULL;
};

}  // namespace

SeasonRunResult AutoplayQueuedSeason(ScheduledGamesForm& form, World& w) {
  SeasonRunResult result;
  League& l = w.league;
  for (long g = 1; g <= l.SkedGameCount; ++g) {
    if (l.Schedule[g].Status.Get() != "U") continue;
    l.Schedule[g].Status = "N";
    ++result.GamesQueued;
  }
  GameGroup group(w);
  form.RefusedGame = nullptr;
  group.Run([&] { form.PlayGamesSelected(); });
  // Each tick starts one game; a run never needs more ticks than games plus the last one.
  for (long tick = 0; tick <= l.SkedGameCount && w.completion.AutoplayNextReady == "Y"; ++tick)
    group.Run([&] { form.Timer1_Timer(); });
  // A game whose end could not be written, or that a damaged file refused, stopped the
  // window's run; the games before it are committed, and the run's caller learns why.
  group.Commit();
  if (form.RefusedGame) std::rethrow_exception(form.RefusedGame);
  for (long g = 1; g <= l.SkedGameCount; ++g) {
    const ScheduleGameRecord& game = l.Schedule[g];
    if (game.Status.Get() != "P") continue;
    ++result.GamesPlayed;
    const std::string score = game.ScoreText.Get();
    const auto dash = score.find('-');
    if (dash != std::string::npos)
      result.Points += static_cast<long>(Val(score.substr(0, dash))) + static_cast<long>(Val(score.substr(dash + 1)));
  }
  return result;
}

std::uint64_t ScheduleResultsDigest(const World& w) {
  Fnv h;
  const League& l = w.league;
  for (long g = 1; g <= l.SkedGameCount; ++g) {
    const ScheduleGameRecord& game = l.Schedule[g];
    h.Add(game.Status.Get());
    h.Add(game.ScoreText.Get());
    for (int side = 1; side <= 2; ++side) {
      h.Add(long{game.WinsAfter[side]});
      h.Add(long{game.LossesAfter[side]});
      h.Add(long{game.TiesAfter[side]});
    }
  }
  return h.Value();
}

}  // namespace tf
