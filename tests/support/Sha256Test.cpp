/*
 * Checks the digest code against known answers, first with each message hashed in one call and
 * then with one message fed in two pieces. Both compare lower-case hex text, and the table of
 * messages serves both. The byte comparison is tested separately.
 */
#include "support/Sha256.h"

#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

namespace tf {
namespace {

// Two digits per byte keep leading zeros: 10 gives "0a", so 32 bytes always make 64 characters.
std::string Hex(const Sha256Digest& d) {
  std::string s;
  for (auto b : d) s += fmt::format("{:02x}", b);
  return s;
}

struct Vector {
  std::string Message;
  const char* Digest;
};

// FIPS 180-4 examples, plus lengths around the padding boundary (55, 56 and 64 bytes).
const Vector kVectors[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
     "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
    {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
    {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
    {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

// With 55 bytes, the 0x80 byte and the 8-byte length fill one 64-byte block exactly; 56 bytes need
// a second.
TEST(Sha256, StandardVectors) {
  for (const auto& v : kVectors) EXPECT_EQ(Hex(Sha256Of(v.Message)), v.Digest) << v.Message.size() << " bytes";
}

TEST(Sha256, PiecewiseUpdatesGiveTheDigestOfTheWhole) {
  // Entry 3 is 112 bytes long, so the cuts at 63, 64 and 65 fall around its block boundary; a cut
  // above 112 would make substr throw.
  const std::string text = kVectors[3].Message;
  for (std::size_t cut : {1u, 7u, 63u, 64u, 65u, 100u}) {
    Sha256 h;
    h.Update(std::string_view(text).substr(0, cut));
    h.Update(std::string_view(text).substr(cut));
    EXPECT_EQ(Hex(h.Finish()), kVectors[3].Digest) << "cut at " << cut;
  }
}

TEST(Sha256, ConstantTimeEqualComparesWholeStrings) {
  const std::uint8_t a[] = {1, 2, 3, 4};
  const std::uint8_t b[] = {1, 2, 3, 5};
  EXPECT_TRUE(ConstantTimeEqual(a, a));
  EXPECT_FALSE(ConstantTimeEqual(a, b));
  EXPECT_FALSE(ConstantTimeEqual(std::span(a, 3), std::span(a, 4)));
}

}  // namespace
}  // namespace tf
