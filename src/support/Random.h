#pragma once
// The program's one random source. Every random whole number comes from RandomUpTo and a
// few formulas take the uniform draw directly; both advance the same sequence, so the
// order of draws is behaviour and a seed gives one game.

#include <array>
#include <cstdint>
#include <deque>
#include <limits>
#include <string>

namespace tf {

class Generator;

// The whole number RandomUpTo(n) makes of the uniform value u: Int(u * n + 1). n is taken as
// a 16-bit whole number (a larger one saturates at its limit); 0 gives 1, a negative n a
// number from n + 1 to 1.
long UpToFromUniform(double u, long n);

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // The next uniform value in [0, 1).
  inline double Uniform();
  // A whole number from 1 to n from the next uniform value (see UpToFromUniform).
  inline long UpTo(long n);

 protected:
  RandomSource() = default;
  // The program's generator takes the direct path: every draw of a game goes through it, and
  // a virtual call per draw would cost a third of the draws' time.
  explicit RandomSource(Generator* self) : generator_(self) {}
  virtual double DrawUniform() = 0;
  // A source that checks what it is asked sees the range of every RandomUpTo draw.
  virtual long DrawUpTo(long n) { return UpToFromUniform(DrawUniform(), n); }

 private:
  // The other sources' draws, out of line: seen inside the inline draw, their virtual calls
  // (which the compiler guesses and expands) made the draw too large to inline at its callers.
  double OtherUniform();
  long OtherUpTo(long n);

  Generator* generator_ = nullptr;
};

// A whole number from 1 to n (see UpToFromUniform) from the source's next uniform value.
inline long RandomUpTo(RandomSource& source, long n) { return source.UpTo(n); }

// The seedable generator the program runs on (xoshiro256**, 53-bit uniform values).
class Generator final : public RandomSource {
 public:
  explicit Generator(std::uint64_t seed = 0x5eed5eedULL) : RandomSource(this) { Seed(seed); }
  Generator(const Generator& other) : RandomSource(this) { CopyState(other); }
  Generator& operator=(const Generator& other) {
    CopyState(other);
    return *this;
  }
  void Seed(std::uint64_t seed);
  // Seeds from the clock, as the program does once at start-up.
  void SeedFromClock();
  // The generator's whole state: a saved game keeps it, so the game taken up again draws on
  // from where it was left. A state of four zeros is no state (the generator would give zeros
  // for ever): SetState refuses it and answers false, leaving the state as it was.
  using State = std::array<std::uint64_t, 4>;
  State GetState() const { return {state_[0], state_[1], state_[2], state_[3]}; }
  bool SetState(const State& state);
  double Next() {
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

 protected:
  double DrawUniform() override { return Next(); }

 private:
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  void CopyState(const Generator& other) {
    for (int i = 0; i < 4; ++i) state_[i] = other.state_[i];
  }
  std::uint64_t state_[4];
};

// A source whose every draw is the same uniform value, counting its draws: RandomUpTo(n) is 1
// for a value of 0 and n for a value just below 1. Tests take it for the draws they do not
// pin (a neighbour's choices after a scripted run, a procedure followed along one path).
class ConstantRandom final : public RandomSource {
 public:
  explicit ConstantRandom(double uniform) : uniform_(uniform) {}
  long Drawn() const { return drawn_; }

 protected:
  double DrawUniform() override {
    ++drawn_;
    return uniform_;
  }

 private:
  double uniform_;
  long drawn_ = 0;
};

// A source that hands out values queued by a test, so formulas can be checked exactly. Each
// queued value names the draw it is for: RandomUpTo with its range, or a uniform draw. A draw
// of another kind or range, or a draw from an empty queue, is a fault: the test did not
// expect that draw. So a swap of two draws of different ranges fails the test. Draws a test
// does not pin are named as such: a run of unpinned draws before the pinned ones (their
// number still counts), or a source for every draw after the script.
class ScriptedRandom final : public RandomSource {
 public:
  // The next draw must be a uniform draw; it gives `uniform`.
  void Push(double uniform);
  // The next draw must be RandomUpTo(n); it gives k.
  void PushUpTo(long n, long k);
  // The next draw must be RandomUpTo(n); it is made from the uniform value u (for values at
  // a boundary of the range, or a range of 0 or below).
  void PushUpToAt(long n, double uniform);
  // The next `count` draws, of whatever kind and range, are made from the uniform value u:
  // draws the test does not pin.
  void PushUnpinned(double uniform, long count = 1);
  // Draws past the queue come from `rest` (not counted in Drawn).
  void ContinueWith(RandomSource* rest) { rest_ = rest; }
  std::size_t Remaining() const { return queue_.size(); }
  long Drawn() const { return drawn_; }

 protected:
  double DrawUniform() override;
  long DrawUpTo(long n) override;

 private:
  enum class Kind { Uniform, UpTo, Unpinned };
  struct Entry {
    Kind kind;
    long range;  // of RandomUpTo
    double uniform;
  };
  void Queue(Entry e);
  double Next(Kind kind, long range);
  std::deque<Entry> queue_;
  long drawn_ = 0;
  RandomSource* rest_ = nullptr;
};

namespace random_detail {
// Products below this in size are whole in a long and exact in a double after the cut.
constexpr double kPlainFloorLimit = 0x1.0p52;
long UpToSaturating(double x);

// The argument is a 16-bit whole number; a larger one saturates rather than wrapping.
inline long Range16(long n) {
  constexpr long lo = std::numeric_limits<std::int16_t>::min();
  constexpr long hi = std::numeric_limits<std::int16_t>::max();
  return n < lo ? lo : (n > hi ? hi : n);
}

// Int(x + 1) of an ordinary product, with the 1 added after the floor: adding it before could
// round a value just below n + 1 up to n + 1 for u just below 1. The floor is the cast (which
// cuts toward zero) and a step down for a negative fraction.
inline long PlainUpTo(double x) {
  const long cut = static_cast<long>(x);
  return (static_cast<double>(cut) > x ? cut - 1 : cut) + 1;
}
}  // namespace random_detail

inline long UpToFromUniform(double u, long n) {
  const double x = u * static_cast<double>(random_detail::Range16(n));
  // Only a source giving a value outside [0, 1) reaches the general saturating path.
  if (x > -random_detail::kPlainFloorLimit && x < random_detail::kPlainFloorLimit) return random_detail::PlainUpTo(x);
  return random_detail::UpToSaturating(x);
}

// UpToFromUniform of a value the generator made. Its values are in [0, 1) and the range is
// at most 32,768 in size, so the product is always ordinary: no range test and no call to the
// saturating path, which keeps the draw small enough to inline at each of the game's draws.
inline long UpToFromGenerated(double u, long n) {
  return random_detail::PlainUpTo(u * static_cast<double>(random_detail::Range16(n)));
}

inline double RandomSource::Uniform() {
  if (generator_ != nullptr) [[likely]]
    return generator_->Next();
  return OtherUniform();
}

inline long RandomSource::UpTo(long n) {
  if (generator_ != nullptr) [[likely]]
    return UpToFromGenerated(generator_->Next(), n);
  return OtherUpTo(n);
}

}  // namespace tf
