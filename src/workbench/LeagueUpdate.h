#pragma once
// Small helpers the workbench's import and repair tools share: the league update they run as one
// journaled transaction and the numbers and fields of outside files (a team is loaded into side 1
// by teamadmin's LoadTeamIntoSideOne).

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "data/PlayerFiles.h"
#include "model/World.h"
#include "teamadmin/AdminWindows.h"
#include "workbench/StrictCsv.h"

namespace tf {

// Runs `change` under a write journal of the league folder: every file it writes is written at
// the end, all or none. A failure leaves the files as they were, reads the league's tables
// from them again and is passed on.
void JournaledLeagueUpdate(World& w, const std::function<void()>& change);

// A number of an outside file's field: an empty field reads as 0, a decimal fraction is kept
// (the tool rounds it as its field wants); anything else, and a magnitude above a billion, is
// not a number.
std::optional<double> OutsideNumber(std::string_view text);

// Writes the named records of free agent `agent` (AGENTS, and AGENTS-II for the usage record);
// the tools that rebuild an agent write only what they rebuilt.
void WriteAgentRecords(const World& w, long agent, const PlayerBlock& b, std::initializer_list<BlockPart> parts);

// Field n (counted from 1, as the suppliers count their columns) of a checked row.
inline const std::string& CsvField(const CsvRow& row, std::size_t oneBased) { return row.Fields[oneBased - 1]; }

}  // namespace tf
