/*
 * Pins down how record fields store, convert and bound what is written to them. A packed sample
 * struct has its layout fixed at compile time; the tests then write through its field types and
 * look at raw bytes, clamped numbers, padded text and index faults. Tests that need a record
 * zero-fill their own, so none depends on what another wrote.
 */
#include "support/Fields.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <limits>

namespace tf {
namespace {

struct Sample {
  U8 Byte;
  I16 Short;
  I32 Long;
  F64 Real;
  Text<5> Code;
  FieldArray<I16, 3, 1> Cells;
  SeasonGame<U8> Pair;
};
static_assert(IsRecordImage<Sample>);
// No padding: the sizes add up to 28. An alignment gap after Byte would move Long away from offset
// 3 and shift every field behind it.
static_assert(sizeof(Sample) == 1 + 2 + 4 + 8 + 5 + 6 + 2);
static_assert(offsetof(Sample, Long) == 3);
static_assert(offsetof(Sample, Cells) == 20);

TEST(Fields, IntegersAreLittleEndianImages) {
  Sample s{};
  s.Short = -2;
  s.Long = 0x01020304;
  unsigned char raw[sizeof(Sample)];
  std::memcpy(raw, &s, sizeof s);
  // -2 is 0xFFFE in two's complement, stored low byte first from offset 1.
  EXPECT_EQ(raw[1], 0xFE);
  EXPECT_EQ(raw[2], 0xFF);
  EXPECT_EQ(raw[3], 0x04);
  EXPECT_EQ(raw[6], 0x01);
}

TEST(Fields, StoresSaturateAndRoundHalfToEven) {
  struct Case {
    double value;
    int asByte;
    int asShort;
  };
  // Ties go to the even neighbour (254.5 gives 254); -2.5 becomes 0 in the unsigned byte but -2 in
  // the short.
  const Case cases[] = {
      {300, 255, 300}, {-5, 0, -5}, {40000, 255, 32767}, {-40000, 0, -32768},
      {2.5, 2, 2},     {3.5, 4, 4}, {-2.5, 0, -2},       {254.5, 254, 254},
  };
  for (const auto& c : cases) {
    Sample s{};
    s.Byte = c.value;
    s.Short = c.value;
    EXPECT_EQ(s.Byte, c.asByte) << c.value;
    EXPECT_EQ(s.Short, c.asShort) << c.value;
  }
  Sample s{};
  s.Byte = 250;
  // The sum 260 must clamp; wrapping modulo 256 would leave 4.
  s.Byte += 10;
  EXPECT_EQ(s.Byte, 255);
  s.Short = 100000L;
  EXPECT_EQ(s.Short, 32767);
}

// A cast of a floating value to a whole type is undefined outside the type's range; the
// cutting conversion saturates there and gives 0 for NaN, as the fields store.
TEST(Fields, CuttingConversionsSaturate) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    int asShort;
    long long asLong;
  };
  const Case cases[] = {
      {2.7, 2, 2},
      {-2.7, -2, -2},
      {32767.9, 32767, 32767},
      {-32768.9, -32768, -32768},
      {40000.5, 32767, 40000},
      {1e300, 32767, std::numeric_limits<long long>::max()},
      {-kInf, -32768, std::numeric_limits<long long>::min()},
      {kInf, 32767, std::numeric_limits<long long>::max()},
      {std::numeric_limits<double>::quiet_NaN(), 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaturateTrunc<std::int16_t>(c.value), c.asShort) << c.value;
    EXPECT_EQ(SaturateTrunc<long long>(c.value), c.asLong) << c.value;
  }
}

TEST(Fields, TextIsPaddedCutAndTrimmed) {
  Sample s{};
  EXPECT_EQ(s.Code.Get(), "");  // a never-written record reads as empty text
  s.Code = "QB";
  EXPECT_EQ(s.Code.Raw(), "QB   ");
  EXPECT_EQ(s.Code.Get(), "QB");
  s.Code = "TOOLONG";
  EXPECT_EQ(s.Code.Raw(), "TOOLO");
  // The leading blank is stored, but Get trims both ends.
  s.Code = " A ";
  EXPECT_EQ(s.Code.Get(), "A");
}

TEST(Fields, ArraysKeepTheirBounds) {
  Sample s{};
  // Valid indexes run from 1 to 3, so 0 and 4 both fault.
  s.Cells[1] = 7;
  s.Cells[3] = 9;
  EXPECT_EQ(s.Cells[1], 7);
  EXPECT_THROW(s.Cells[0], FaultError);
  EXPECT_THROW(s.Cells[4], FaultError);
  s.Pair[3] = 4;
  EXPECT_THROW(s.Pair[1], FaultError);
}

}  // namespace
}  // namespace tf
