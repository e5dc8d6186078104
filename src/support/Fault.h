#pragma once
// Faults: conditions that are programming errors in this program (an index outside the
// bounds a table was declared with, a broken invariant). They throw, so that a test sees
// them and a caller near the user can report them, instead of running on with corrupt state.

#include <stdexcept>
#include <string>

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

[[noreturn]] void Fault(const std::string& what);

}  // namespace tf
