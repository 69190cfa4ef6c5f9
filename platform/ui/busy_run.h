// A long run on the one event loop, shown as running: the wait cursor over the program's windows while
// it lasts, and a progress bar painted as the run moves it (moving to and fro until the run sets a
// range). Nothing here takes events: a run that lets the user stop it processes them itself.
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

 private:
  QProgressBar* bar_;
  int oldMax_ = 100;
  void* link_ = nullptr;  // the bar's change signal, while the run lasts
};

}  // namespace qel
