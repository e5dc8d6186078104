#pragma once
// The two timeout windows of the game window: "Timeout Options", where the offence chooses the
// clock time at which its timeout is called (running seconds off first), and "Defense Call
// Timeout?", the question put to a person's defence after a play with the clock running. Both
// are modal, size themselves from the screen on load and cannot be closed with the close box.

#include <functional>
#include <string>

#include "model/FormControls.h"

namespace tf {

struct World;

// "Timeout Options": its answer is World's TimeoutRunoffChoice (0 now, -99 cancelled, else the
// seconds that run before the timeout).
class TimeoutOptionsForm {
 public:
  explicit TimeoutOptionsForm(World& w);

  void Form_Load();
  void Form_Activate();
  // The close box never closes the window.
  bool Form_QueryUnload() const { return false; }
  void TimeOutRunOffList_Click(int index);
  void CallTimeNowCommand_Click();
  void CancelCommand_Click();

  std::string Caption = "Timeout Options";
  double Width = 0;  // twips, set on load
  double Height = 0;
  bool Visible = false;
  Control TimeoutLabel;
  Control CallTimeAtLabel;
  ListControl TimeOutRunOffList;
  Control CallTimeNowCommand;
  Control CancelCommand;

 private:
  World& w_;
};

// The longest runoff the options list offers, in seconds: its entries are the time left now
// and then one a second down to that many seconds less.
int LongestTimeoutRunoff(const World& w);

// "Defense Call Timeout?": its answer is World's DefenseTimeoutCall ("Y" or "N").
class DefenseTimeoutQuestionForm {
 public:
  // `gameClock` is the game window's scoreboard clock as it reads.
  // gameClock and defenceImage: the game window's clock caption and its defence's team image
  // (picture and visibility) as they stand when the question is asked.
  DefenseTimeoutQuestionForm(World& w, std::string gameClock, const Control& defenceImage = {});

  void Form_Load();
  void Form_Activate();
  bool Form_QueryUnload() const { return false; }
  void YesCommand_Click();
  void NoCommand_Click();
  // Hidden from outside: over the internet the other machine's answer settles the question.
  void Hide();
  // The internet opponent whose defence was asked has gone: the question is this machine's.
  void OpponentGone();

  std::string Caption = "Defense Call Timeout?";
  // The window's skin closes when the question is hidden from outside, and shows it again when
  // it changes from outside.
  std::function<void()> Closed;
  std::function<void()> Changed;
  double Width = 0;
  double Height = 0;
  bool Visible = false;
  Control ClockLabel;
  Control DefenseTimeLabel;
  Control TeamImage;
  Control YesCommand;
  Control NoCommand;

 private:
  void Answer(const char* answer);
  World& w_;
  std::string gameClock_;
  Control defenceImage_;
};

}  // namespace tf
