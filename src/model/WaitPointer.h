#pragma once
// A window's mouse pointer as its form model holds it: the hourglass while the window works,
// else the normal pointer.
//
// Most work of a window runs to its end without returning to the event loop, so a skin that
// read the pointer only when it redraws after the event would never show the hourglass. The
// skin follows the pointer instead: each change reaches it as it is made, the hourglass as the
// work begins and the normal pointer as soon as the model restores it (before a box or a window
// the person must answer, which the model opens under the normal pointer).

#include <functional>
#include <utility>

namespace tf {

class WaitPointer {
 public:
  WaitPointer() = default;
  // A copy takes the pointer, never the follower: the skin follows one form.
  WaitPointer(const WaitPointer& other) : hourglass_(other.hourglass_) {}
  WaitPointer& operator=(const WaitPointer& other) { return *this = other.hourglass_; }

  // True shows the hourglass, false the normal pointer; the follower hears only a change.
  WaitPointer& operator=(bool hourglass) {
    if (hourglass != hourglass_) {
      hourglass_ = hourglass;
      if (follower_) follower_(hourglass_);
    }
    return *this;
  }
  operator bool() const { return hourglass_; }  // NOLINT: read like the flag it is

  // The one follower (the skin showing the window); an empty one stops following.
  void Follow(std::function<void(bool)> follower) { follower_ = std::move(follower); }

  // The hourglass from here to the end of the holder's scope, however the work ends (a file
  // error included): the pointer never stays the hourglass after the work. The work may still
  // restore the pointer before a box and show the hourglass again after it.
  class Held {
   public:
    explicit Held(WaitPointer& pointer) : pointer_(pointer) { pointer_ = true; }
    ~Held() { pointer_ = false; }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

   private:
    WaitPointer& pointer_;
  };
  [[nodiscard]] Held Hold() { return Held(*this); }

 private:
  bool hourglass_ = false;
  std::function<void(bool)> follower_;
};

}  // namespace tf
