/*
 * Turns a programming error into a thrown FaultError carrying its text.
 */
#include "support/Fault.h"

namespace tf {

void Fault(const std::string& what) { throw FaultError(what); }

}  // namespace tf
