#pragma once
// Faults: conditions that are programming errors in this program (an index outside the
// bounds a table was declared with, a broken invariant). They throw, so that a test sees
// them and a caller near the user can report them, instead of running on with corrupt state.

#include <stdexcept>
#include <string>
#include <utility>

namespace tf {

class FaultError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Errors of the outside world (a file that cannot be opened, read or written).
class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An error of the outside world told to the person under a title of its own, its text being
// what the person is to know (a game whose end could not be written), not a bare failure.
class TitledError : public IoError {
 public:
  TitledError(std::string title, const std::string& text) : IoError(text), title_(std::move(title)) {}
  const std::string& Title() const { return title_; }

 private:
  std::string title_;
};

[[noreturn]] void Fault(const std::string& what);

}  // namespace tf
