/*
 * Turns a coach's password into a salted, repeatedly hashed digest inside the coach record and
 * checks entries against it. Setting and converting both go through StoreHash, which draws a salt
 * and writes tag, version, salt and digest together. Checking looks at the clear-text field first
 * and rebuilds the digest from the stored salt only when that field is blank.
 */
#include "data/CoachPassword.h"

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "support/Sha256.h"

namespace tf {
namespace {

constexpr std::array<std::uint8_t, 4> kHashTag = {'T', 'F', 'P', 'W'};
constexpr std::uint8_t kHashVersion = 1;  // SHA-256, salt + password, kHashRounds rounds
// Stored digests depend on this count: changing it without a new kHashVersion would make existing
// passwords stop matching.
constexpr int kHashRounds = 10000;
constexpr std::size_t kPasswordChars = 12;

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

using Salt = std::array<std::uint8_t, kPasswordSaltBytes>;

Sha256Digest DeriveHash(const Salt& salt, std::string_view password) {
  Sha256 first;
  first.Update(salt);
  first.Update(password);
  Sha256Digest h = first.Finish();
  // Starts at 1 because the digest above is the first round, so 10000 digests are computed in all.
  for (int round = 1; round < kHashRounds; ++round) {
    Sha256 next;
    next.Update(h);
    next.Update(salt);
    next.Update(password);
    h = next.Finish();
  }
  return h;
}

Salt NewSalt() {
  std::random_device source;  // the system's entropy source (/dev/urandom)
  Salt salt;
  // Each draw fills four bytes, low byte first (0x04030201 gives 1, 2, 3, 4), so the salt length
  // must be a multiple of four.
  for (std::size_t i = 0; i < salt.size(); i += 4) {
    const std::uint32_t v = source();
    for (std::size_t k = 0; k < 4; ++k) salt[i + k] = static_cast<std::uint8_t>(v >> (8 * k));
  }
  return salt;
}

bool HasHash(const CoachRecord& rec) {
  for (std::size_t i = 0; i < kHashTag.size(); ++i) {
    if (rec.PasswordHashTag[static_cast<long>(i)] != kHashTag[i]) return false;
  }
  return rec.PasswordHashVersion == kHashVersion;
}

void ClearHash(CoachRecord& rec) {
  for (auto& b : rec.PasswordHashTag) b = 0;
  rec.PasswordHashVersion = 0;
  for (auto& b : rec.PasswordSalt) b = 0;
  for (auto& b : rec.PasswordHash) b = 0;
}

void StoreHash(CoachRecord& rec, std::string_view password) {
  const Salt salt = NewSalt();
  const Sha256Digest hash = DeriveHash(salt, password);
  for (std::size_t i = 0; i < kHashTag.size(); ++i) rec.PasswordHashTag[static_cast<long>(i)] = kHashTag[i];
  rec.PasswordHashVersion = kHashVersion;
  for (std::size_t i = 0; i < salt.size(); ++i) rec.PasswordSalt[static_cast<long>(i)] = salt[i];
  for (std::size_t i = 0; i < hash.size(); ++i) rec.PasswordHash[static_cast<long>(i)] = hash[i];
}

}  // namespace

void SetCoachPassword(CoachRecord& rec, std::string_view text) {
  // Kept as a 12-character field always kept it: trimmed, cut, and read back trimmed.
  const std::string_view password = TrimBlanks(TrimBlanks(text).substr(0, kPasswordChars));
  // Blanked in either case, because CheckCoachPassword would compare against leftover clear text
  // before looking at the hash.
  rec.CoachPassword = "";
  if (password.empty()) {
    ClearHash(rec);
  } else {
    StoreHash(rec, password);
  }
}

bool CheckCoachPassword(const CoachRecord& rec, std::string_view text) {
  // Not cut to 12 characters, so a 13-character entry fails against a hash made from its first 12.
  const std::string_view entered = TrimBlanks(text);
  if (!rec.CoachPassword.IsBlank()) {
    // An older record not yet converted: compare its clear text, still in constant time.
    const std::string stored = rec.CoachPassword.Get();
    // Hashing both sides gives digests of equal length, whatever the lengths of the texts.
    return ConstantTimeEqual(Sha256Of(stored), Sha256Of(entered));
  }
  if (!HasHash(rec)) return entered.empty();
  Salt salt;
  Sha256Digest stored;
  for (std::size_t i = 0; i < salt.size(); ++i) salt[i] = rec.PasswordSalt[static_cast<long>(i)];
  for (std::size_t i = 0; i < stored.size(); ++i) stored[i] = rec.PasswordHash[static_cast<long>(i)];
  return ConstantTimeEqual(DeriveHash(salt, entered), stored);
}

bool CoachPasswordIsSet(const CoachRecord& rec) { return !rec.CoachPassword.IsBlank() || HasHash(rec); }

bool ConvertClearCoachPassword(CoachRecord& rec) {
  if (rec.CoachPassword.IsBlank()) return false;
  // Copied out before the field is blanked below.
  const std::string clear = rec.CoachPassword.Get();
  StoreHash(rec, clear);
  rec.CoachPassword = "";
  return true;
}

}  // namespace tf
