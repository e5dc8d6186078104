#pragma once
// The coach password that locks a team's coaching windows. It is kept as a salted, iterated
// SHA-256 hash in bytes of the coach record that older files leave unread, never as clear
// text; a record of an older file that still holds the clear text is converted when read.
//
// As the lock has always done, a password is compared after trimming blanks on both sides,
// letter case counts, and a stored password is at most 12 characters. The lock's switch
// (CoachPasswordOn) is the callers' to set.

#include <string_view>

#include "model/TeamRecords.h"

namespace tf {

// Stores text, trimmed and cut to 12 characters, as the password; blank text removes it.
// A new random salt is drawn each time.
void SetCoachPassword(CoachRecord& rec, std::string_view text);

// Whether text, trimmed, is the record's password; a record without one accepts only blank
// text. The hashes are compared in constant time.
bool CheckCoachPassword(const CoachRecord& rec, std::string_view text);

// Whether the record holds a password.
bool CoachPasswordIsSet(const CoachRecord& rec);

// Moves a clear password of an older file into the hash and blanks the clear text; true
// when the record held one.
bool ConvertClearCoachPassword(CoachRecord& rec);

}  // namespace tf
