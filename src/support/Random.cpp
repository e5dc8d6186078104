#include "support/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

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

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Products below this in size are whole in a long and exact in a double after the cut.
constexpr double kPlainFloorLimit = 0x1.0p52;

}  // namespace

long RandomUpTo(RandomSource& source, long n) {
  // The argument is a 16-bit whole number; a larger one saturates rather than wrapping.
  const long n16 = std::clamp<long>(n, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
  const double x = source.Uniform() * static_cast<double>(n16);
  // Int(u * n + 1), with the 1 added after the floor: adding it before could round a value
  // just below n + 1 up to n + 1 for u just below 1. The game draws millions of these, so the
  // floor of an ordinary product is taken by the cast (which cuts toward zero) and a step down
  // for a negative fraction; only a source giving a value outside [0, 1) reaches the general
  // saturating path.
  if (x > -kPlainFloorLimit && x < kPlainFloorLimit) {
    const long cut = static_cast<long>(x);
    return (static_cast<double>(cut) > x ? cut - 1 : cut) + 1;
  }
  return SaturateTrunc<long>(std::floor(x)) + 1;
}

Generator::Generator(std::uint64_t seed) { Seed(seed); }

void Generator::Seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  for (auto& s : state_) s = SplitMix(x);
}

void Generator::SeedFromClock() {
  Seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double Generator::Uniform() {
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return static_cast<double>(result >> 11) * 0x1.0p-53;
}

void ScriptedRandom::Push(double uniform) {
  if (!(uniform >= 0.0 && uniform < 1.0)) Fault(fmt::format("scripted uniform value {} outside [0, 1)", uniform));
  queue_.push_back(uniform);
}

void ScriptedRandom::PushUpTo(long n, long k) {
  if (n < 1 || k < 1 || k > n) Fault(fmt::format("RandomUpTo({}) cannot return {}", n, k));
  Push((static_cast<double>(k) - 0.5) / static_cast<double>(n));
}

double ScriptedRandom::Uniform() {
  if (queue_.empty() && rest_) return rest_->Uniform();
  if (queue_.empty()) Fault(fmt::format("unexpected random draw (after {} scripted draws)", drawn_));
  const double u = queue_.front();
  queue_.pop_front();
  ++drawn_;
  return u;
}

}  // namespace tf
