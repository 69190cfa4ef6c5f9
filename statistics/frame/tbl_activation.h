// The activation of a statistics window as the windows' own code expects it: becoming the active
// window again after another window of the program; coming back from one of its message boxes or
// dialogs is no activation.
#pragma once

class QEvent;
class QWidget;

namespace qel {

class TblActivation {
 public:
  // True when the change event makes the shown window active after another window was.
  bool Activated(QWidget* window, QEvent* e);

 private:
  bool overModal_ = false;
};

}  // namespace qel
