#pragma once
// Player cards printed on pre-cut label sheets through the print service: large cards (4.25 x
// 5.5 inches, four to a portrait letter sheet) and small ones (2 x 3.5 inches, ten to a
// landscape sheet). Each card shows the player's name, position codes, photo over a football
// placeholder, ratings and statistics of one line, and his team's season and city.
//
// Every full sheet, and the last one, is one print job. With no printer installed each job is a
// PDF file in the league folder ("PlayerCards1.pdf", "PlayerCards2.pdf", ...).

#include <string>
#include <vector>

#include "model/Services.h"
#include "model/World.h"

namespace tf {

inline constexpr const char* kCardPdfName = "PlayerCards";
inline constexpr int kMostCardsPrinted = 100;

struct CardPrintJob {
  std::vector<int> Slots;          // the roster slots of side LoopSide, in print order (at most 100)
  int StatLine = 1;                // 1 the real-life line, 2 the replayed line
  std::string PlaceholderPicture;  // the football printed where a photo goes ("" for none)
  std::string LogoPicture;         // the program's logo on the large cards ("" for none)
};

// The PDF of sheet n (from 1) in the league folder.
std::string CardSheetPdfPath(const World& w, int sheet);

// Prints the job's cards of side LoopSide, four to a sheet; leaves StatLineMode at the job's
// line and PlayerIndex at the last card's slot. Returns what became of each sheet.
std::vector<PrintOut::Result> PrintCardsPostcard(World& w, const CardPrintJob& job);

// The same on the small cards, ten to a sheet.
std::vector<PrintOut::Result> PrintCardsBusinessCards(World& w, const CardPrintJob& job);

}  // namespace tf
