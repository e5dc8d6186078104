/*
 * Checks that a table of marker steps changes a record once and that a second run finds nothing
 * left to do.
 */
#include "support/Markers.h"

#include <gtest/gtest.h>

#include "support/Fields.h"

namespace tf {
namespace {

struct MarkedRec {
  U8 Setting;
  U8 Marker;
  U8 Other;
  U8 OtherMarker;
};

struct Ctx {
  int calls = 0;
};

// The first number is the marker's byte offset in the record (1 is Marker, 3 is OtherMarker), the
// second the value it gets.
constexpr MarkerStep<MarkedRec, Ctx> kSteps[] = {
    {1, 99, [](MarkedRec& r, Ctx& c) { r.Setting = 5; ++c.calls; }},
    {3, 123, [](MarkedRec& r, Ctx& c) { r.Other = r.Setting + 1; ++c.calls; }},
};

TEST(Markers, StepsRunOnceInTableOrderAndSetTheirMarkers) {
  MarkedRec r{};
  Ctx c;
  EXPECT_EQ(RunMarkerSteps(r, c, kSteps), 2);
  EXPECT_EQ(r.Setting, 5);
  EXPECT_EQ(r.Other, 6);  // ran after the first step
  EXPECT_EQ(r.Marker, 99);
  EXPECT_EQ(r.OtherMarker, 123);
  // Running the first step again would put 5 back here.
  r.Setting = 1;
  EXPECT_EQ(RunMarkerSteps(r, c, kSteps), 0);
  EXPECT_EQ(r.Setting, 1);
  EXPECT_EQ(c.calls, 2);
}

}  // namespace
}  // namespace tf
