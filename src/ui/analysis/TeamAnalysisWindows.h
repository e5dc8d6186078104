#pragma once
// The skins of the team ratings analysis (FBTeamRatingsAnalysis), the team match-up analysis
// (FBMATCH) and the play diagram viewer (FbPlayDiagrams), each over its form model
// (analysis/TeamAnalysis.h).

#include "analysis/TeamAnalysis.h"
#include "ui/teamadmin/BoundDialog.h"

namespace tf {

class TeamRatingsAnalysisDialog final : public BoundDialog {
  Q_OBJECT
 public:
  TeamRatingsAnalysisDialog(TeamRatingsAnalysisForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class MatchupAnalysisDialog final : public BoundDialog {
  Q_OBJECT
 public:
  MatchupAnalysisDialog(MatchupAnalysisForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class PlayDiagramsDialog final : public BoundDialog {
  Q_OBJECT
 public:
  PlayDiagramsDialog(PlayDiagramsForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

}  // namespace tf
