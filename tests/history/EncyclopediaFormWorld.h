#pragma once
// The encyclopedia window over the fixture encyclopedia, with helpers to choose a report and
// read the result grid's rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "history/EncyclopediaForm.h"
#include "history/EncyclopediaWorld.h"

namespace tf::test {

class EncyclopediaWindow {
 public:
  explicit EncyclopediaWindow(bool threeSeasons = true) {
    if (threeSeasons) World.WriteThreeSeasons();
    Form = std::make_unique<EncyclopediaForm>(*World);
    Form->Form_Load();
    Form->Form_Activate();
  }

  EncyclopediaForm& operator*() const { return *Form; }
  EncyclopediaForm* operator->() const { return Form.get(); }

  static int IndexOf(const ListControl& list, const std::string& entry) {
    const auto it = std::find(list.Items.begin(), list.Items.end(), entry);
    if (it == list.Items.end()) ADD_FAILURE() << "no list entry " << entry;
    return static_cast<int>(it - list.Items.begin());
  }

  // Chooses a player report (tab 0) and presses Refresh.
  void Report(const std::string& entry, bool career = false) {
    Form->EncTab_Click(0);
    Form->SeasonCareerList_Click(career ? 1 : 0);
    Form->ReportList_Click(IndexOf(Form->ReportList, entry));
    Form->SEARCHVIEWCommand_Click();
  }
  void TeamReport(const std::string& entry) {
    Form->EncTab_Click(1);
    Form->TeamReportList_Click(IndexOf(Form->TeamReportList, entry));
    Form->SEARCHVIEWCommand_Click();
  }

  // The grid's row r from column `from` on.
  std::vector<std::string> Row(long r, long from = 1) const {
    std::vector<std::string> out;
    for (long c = from; c < Form->Grid.Cols(); ++c) out.push_back(Form->Grid.TextMatrix(r, c));
    return out;
  }
  std::vector<std::vector<std::string>> Rows(long from = 1) const {
    std::vector<std::vector<std::string>> out;
    for (long r = 1; r < Form->Grid.Rows(); ++r) out.push_back(Row(r, from));
    return out;
  }
  // One column of every data row.
  std::vector<std::string> Column(long c) const {
    std::vector<std::string> out;
    for (long r = 1; r < Form->Grid.Rows(); ++r) out.push_back(Form->Grid.TextMatrix(r, c));
    return out;
  }
  // The trimmed names of the rows.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const std::string& name : Column(2)) out.push_back(Trim(name));
    return out;
  }
  std::vector<std::string> Headings() const { return Row(0, 0); }

  EncyclopediaWorld World;
  std::unique_ptr<EncyclopediaForm> Form;
};

}  // namespace tf::test
