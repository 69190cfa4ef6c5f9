// A long run on the one event loop, shown as running: the wait cursor over the program's windows while
// it lasts, and a progress bar that paints its changes (moving to and fro until the run sets a range).
#pragma once

class QProgressBar;

namespace qel {

class Busy_Run {
 public:
  // bar may be null (the cursor alone); it must outlive this object.
  explicit Busy_Run(QProgressBar* bar = nullptr);
  ~Busy_Run();
  Busy_Run(const Busy_Run&) = delete;
  Busy_Run& operator=(const Busy_Run&) = delete;

  // Lets the screen show what changed (the bar, greyed buttons, the cursor) without taking the user's
  // input; at most every 50 ms, so a loop may call it for every row.
  static void Show();

 private:
  QProgressBar* bar_;
  int oldMax_ = 100;
  void* link_ = nullptr;  // the bar's change signal, while the run lasts
};

}  // namespace qel
