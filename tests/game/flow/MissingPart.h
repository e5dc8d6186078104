#pragma once
// Procedures of other parts of the engine fault naming themselves until they are built. A
// test that reaches one is skipped, naming it, and runs as soon as it is built.

#include <gtest/gtest.h>

#include <string>

#include "support/Fault.h"

namespace tf::test {

inline bool NamesMissingPart(const FaultError& fault) {
  return std::string(fault.what()).find(" is not built yet") != std::string::npos;
}

}  // namespace tf::test

#define TF_RUN_OR_SKIP(statement)                                  \
  do {                                                             \
    try {                                                          \
      statement;                                                   \
    } catch (const ::tf::FaultError& fault) {                      \
      if (!::tf::test::NamesMissingPart(fault)) throw;             \
      GTEST_SKIP() << fault.what();                                \
    }                                                              \
  } while (false)
