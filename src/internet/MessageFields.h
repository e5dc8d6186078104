#pragma once
// What the message builders and readers of the game's state share: numbers carried in a
// field's range, raw bytes of a record image at their packed offsets, and the sides' teams.

#include <algorithm>
#include <string>

#include "model/World.h"

namespace tf::net {

inline int ClampField(long v, long lo, long hi) { return static_cast<int>(std::clamp(v, lo, hi)); }
// A number for a one-byte field: values past a byte's range are carried as its nearest end.
inline int AsByte(long v) { return ClampField(v, 0, 255); }
inline int AsInt16(long v) { return ClampField(v, -32768, 32767); }
// A player slot as it travels: anything outside the roster goes as 0.
inline int LineupEntry(int v) { return v < 0 || v > kPlayersPerTeam ? 0 : v; }

template <typename R>
int RawByte(const R& r, int offset) {
  return reinterpret_cast<const unsigned char*>(&r)[offset];
}
template <typename R>
void SetRawByte(R& r, int offset, int value) {
  reinterpret_cast<unsigned char*>(&r)[offset] = static_cast<unsigned char>(value);
}
// A text field of a record as it travels: a record never written (a new team's plan) holds
// zero bytes there, which go as blanks, so the receiver's check of printable text passes.
template <typename R>
std::string RawText(const R& r, int offset, int width) {
  std::string s(reinterpret_cast<const char*>(&r) + offset, static_cast<std::size_t>(width));
  for (char& c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) c = ' ';
  }
  return s;
}

inline int TeamOf(const World& w, int side) { return w.sides[side].SideTeamNumber; }
inline bool IsTeamSlot(int team) { return team >= 1 && team <= kTransferSlot; }
inline bool OnASide(int side) { return side == 1 || side == 2; }

}  // namespace tf::net
