#pragma once
// The program's one random source. Every random whole number comes from RandomUpTo and a
// few formulas take the uniform draw directly; both advance the same sequence, so the
// order of draws is behaviour and a seed gives one game.

#include <cstdint>
#include <deque>
#include <memory>

namespace tf {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // The next uniform value in [0, 1).
  virtual double Uniform() = 0;
};

// A whole number from 1 to n: Int(u * n + 1) of the next uniform value u. n is taken as a
// 16-bit whole number (a larger one saturates at its limit); 0 gives 1, a negative n a
// number from n + 1 to 1.
long RandomUpTo(RandomSource& source, long n);

// The seedable generator the program runs on (xoshiro256**, 53-bit uniform values).
class Generator final : public RandomSource {
 public:
  explicit Generator(std::uint64_t seed = 0x5eed5eedULL);
  void Seed(std::uint64_t seed);
  // Seeds from the clock, as the program does once at start-up.
  void SeedFromClock();
  double Uniform() override;

 private:
  std::uint64_t state_[4];
};

// A source that hands out values queued by a test, so formulas can be checked exactly.
// Drawing from an empty queue is a fault: the test did not expect that draw, unless the test
// named a source for the draws after its script (a neighbour's draws it does not pin).
class ScriptedRandom final : public RandomSource {
 public:
  void Push(double uniform);
  // Draws past the queue come from `rest` (not counted in Drawn).
  void ContinueWith(RandomSource* rest) { rest_ = rest; }
  // Queues the uniform value that makes RandomUpTo(n) return k.
  void PushUpTo(long n, long k);
  double Uniform() override;
  std::size_t Remaining() const { return queue_.size(); }
  long Drawn() const { return drawn_; }

 private:
  std::deque<double> queue_;
  long drawn_ = 0;
  RandomSource* rest_ = nullptr;
};

}  // namespace tf
