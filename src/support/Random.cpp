/*
 * Seeds the generator behind the game's draws and plays back scripted draws for tests. Each
 * scripted push becomes one queue entry holding a uniform value, and a later draw takes the front
 * entry, checks it against the request and turns it into the result. Entries are therefore
 * consumed strictly in push order.
 */
#include "support/Random.h"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "support/Fault.h"
#include "support/Fields.h"

namespace tf {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

double RandomSource::OtherUniform() { return DrawUniform(); }

long RandomSource::OtherUpTo(long n) { return DrawUpTo(n); }

long random_detail::UpToSaturating(double x) { return SaturateTrunc<long>(std::floor(x)) + 1; }

// SplitMix advances x at each call and maps distinct inputs to distinct outputs, so the four words
// differ and no seed, even 0, gives the refused all-zero state.
void Generator::Seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  for (auto& s : state_) s = SplitMix(x);
}

bool Generator::SetState(const State& state) {
  if (state[0] == 0 && state[1] == 0 && state[2] == 0 && state[3] == 0) return false;
  for (int i = 0; i < 4; ++i) state_[i] = state[i];
  return true;
}

void Generator::SeedFromClock() {
  Seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void ScriptedRandom::Queue(Entry e) {
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(e.uniform >= 0.0 && e.uniform < 1.0)) Fault(fmt::format("scripted uniform value {} outside [0, 1)", e.uniform));
  queue_.push_back(e);
}

void ScriptedRandom::Push(double uniform) { Queue({Kind::Uniform, 0, uniform}); }

void ScriptedRandom::PushUpTo(long n, long k) {
  if (n < 1 || k < 1 || k > n) Fault(fmt::format("RandomUpTo({}) cannot return {}", n, k));
  // Aims at the middle of k's interval, away from rounding at its edges: n = 6, k = 3 gives 2.5 /
  // 6, which scales back to 2.5 and yields 3.
  PushUpToAt(n, (static_cast<double>(k) - 0.5) / static_cast<double>(n));
}

void ScriptedRandom::PushUpToAt(long n, double uniform) { Queue({Kind::UpTo, n, uniform}); }

void ScriptedRandom::PushUnpinned(double uniform, long count) {
  for (long i = 0; i < count; ++i) Queue({Kind::Unpinned, 0, uniform});
}

double ScriptedRandom::Next(Kind kind, long range) {
  const auto name = [](Kind k, long n) {
    return k == Kind::UpTo ? fmt::format("RandomUpTo({})", n) : std::string("a uniform draw");
  };
  if (queue_.empty()) Fault(fmt::format("unexpected random draw: {} after {} scripted draws", name(kind, range), drawn_));
  // Copied, since pop_front destroys the entry before its value is returned.
  const Entry e = queue_.front();
  if (e.kind != Kind::Unpinned && (e.kind != kind || e.range != range)) {
    Fault(fmt::format("scripted draw {} expects {}, the code made {}", drawn_ + 1, name(e.kind, e.range), name(kind, range)));
  }
  queue_.pop_front();
  ++drawn_;
  return e.uniform;
}

double ScriptedRandom::DrawUniform() {
  if (queue_.empty() && rest_) return rest_->Uniform();
  return Next(Kind::Uniform, 0);
}

long ScriptedRandom::DrawUpTo(long n) {
  // Passes n on rather than a uniform value, so a scripted rest_ can check the range itself.
  if (queue_.empty() && rest_) return rest_->UpTo(n);
  return UpToFromUniform(Next(Kind::UpTo, n), n);
}

}  // namespace tf
