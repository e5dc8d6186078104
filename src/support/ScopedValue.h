#pragma once
// Holds a new value in a variable while a scope runs and puts the old one back however the
// scope ends, a thrown fault included. The windows mark "inside an event", "inside the
// activation" or a nesting depth this way, so that a fault leaving a step never leaves the
// mark set (a window that thinks it is still inside its activation never activates again).

#include <utility>

namespace tf {

template <typename T>
class ScopedValue {
 public:
  ScopedValue(T& variable, T value) : variable_(variable), old_(std::exchange(variable, std::move(value))) {}
  ~ScopedValue() { variable_ = std::move(old_); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& variable_;
  T old_;
};

}  // namespace tf
