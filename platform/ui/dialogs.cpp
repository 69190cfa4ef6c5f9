#include "platform/ui/dialogs.h"

#include <QAbstractItemView>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QHash>
#include <QEventLoop>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/window_place.h"

namespace qel {

namespace {

Dialog_Script* g_script = nullptr;
std::vector<DialogRecord> g_log;
constexpr size_t kLogLimit = 1000;

void Record(const DialogRecord& rec) {
  if (g_log.size() >= kLogLimit) g_log.erase(g_log.begin(), g_log.begin() + kLogLimit / 2);
  g_log.push_back(rec);
}

// A person can answer: a widget application on a platform with a screen.
bool Interactive() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QString Title_Or_App(const QString& title) {
  return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

// True when w is the modal window itself or one of its own windows (its lists, its own dialogs).
bool Owned_By(QWidget* w, QWidget* modal) {
  for (QWidget* p = w; p; p = p->parentWidget())
    if (p == modal) return true;
  return false;
}

void Modal_Raise(QWidget* modal) {
  QPointer<QWidget> m(modal);
  QTimer::singleShot(0, modal, [m] {
    if (!m || !m->isVisible()) return;
    m->raise();
    m->activateWindow();
  });
}

// While a modal window is up, the windows it blocks take no key and no click. A window manager that
// does not keep it over its owner (or a click on the owner's title) can leave it hidden behind, and
// the program would look dead: a window it blocks that is activated or clicked brings it to the
// front, and a key that reaches it while it is hidden raises it.
class Modal_Front : public QObject, public QAbstractNativeEventFilter {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::WindowActivate) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w && w->isWindow()) {
        lastActive_ = w;
        Modal_BlockedClick(w);
      }
    } else if (e->type() == QEvent::Show || e->type() == QEvent::Hide) {
      auto* w = qobject_cast<QWidget*>(o);
      const Qt::WindowType kind = w ? w->windowType() : Qt::Widget;
      if (!w || !w->isWindow() || kind == Qt::Popup || kind == Qt::ToolTip || kind == Qt::SplashScreen) return false;
      if (e->type() == QEvent::Show) {
        QWidget* from = QApplication::activeWindow();
        if (from && from != w) openedFrom_[w] = from;
        return false;
      }
      // a window closed while it had the keys (a record window beside the chart, a dialog shown by
      // its own loop): they go back to the window it was opened from, unless another has taken them
      const QPointer<QWidget> owner = w->parentWidget() ? w->parentWidget()->window() : openedFrom_.value(w).data();
      openedFrom_.remove(w);
      // (a window being hidden is no longer the active one by now: the last one activated tells)
      const bool hadKeys = w == lastActive_ && QGuiApplication::applicationState() == Qt::ApplicationActive;
      QWidget* modal = QApplication::activeModalWidget();
      if (hadKeys && owner && owner != w && (!modal || modal == w))
        QTimer::singleShot(0, owner, [owner] {
          QWidget* active = QApplication::activeWindow();
          // never to a window a modal one shown meanwhile blocks
          QWidget* blocking = QApplication::activeModalWidget();
          if (blocking && !Owned_By(owner, blocking)) return;
          if (owner && owner->isVisible() && (!active || !active->isVisible())) {
            owner->raise();
            owner->activateWindow();
          }
        });
    } else if (e->type() == QEvent::KeyPress) {
      auto* w = qobject_cast<QWidget*>(o);
      QWidget* modal = QApplication::activeModalWidget();
      if (w && modal && w->window() == modal && w == QApplication::focusWidget()) modal->raise();
    }
    return false;
  }
  // X11: a press on a blocked window never reaches the widgets; it is seen here.
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != QByteArrayLiteral("xcb_generic_event_t") || !message) return false;
    if (!QApplication::activeModalWidget()) return false;
    const auto* bytes = static_cast<const unsigned char*>(message);
    // a core button press (its window at byte 12) or the input extension's (a generic event of
    // kind 4, its window at byte 24), as the window system delivers the mouse
    constexpr unsigned char kButtonPress = 4, kGeneric = 35;
    quint32 window = 0;
    const unsigned char response = bytes[0] & 0x7f;
    quint16 kind = 0;
    if (response == kGeneric) std::memcpy(&kind, bytes + 8, sizeof kind);
    if (response == kButtonPress)
      std::memcpy(&window, bytes + 12, sizeof window);
    else if (response == kGeneric && kind == kButtonPress)
      std::memcpy(&window, bytes + 24, sizeof window);
    else
      return false;
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->isVisible() && t->internalWinId() == WId(window)) {
        Modal_BlockedClick(t);
        break;
      }
    return false;
  }

 private:
  QHash<QObject*, QPointer<QWidget>> openedFrom_;  // the window active when each was shown
  QPointer<QWidget> lastActive_;
};

void Modal_FrontInstall() {
  static Modal_Front* front = nullptr;
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (front || !app) return;
  front = new Modal_Front;
  front->setParent(app);
  app->installEventFilter(front);
  app->installNativeEventFilter(front);
}

// The control that had the keys when a dialog opened, and the controls it lies in: a cell's editor
// is closed and deleted while the dialog is up, and its grid then takes the keys in its place. A pick
// from a list opens the dialog while the list's popup still has the keys: its box is the control.
struct Focus_Held {
  std::vector<QPointer<QWidget>> chain;
  Focus_Held() {
    for (QWidget* w = QApplication::focusWidget(); w && !(w->isWindow() && w->windowType() != Qt::Popup);
         w = w->parentWidget())
      chain.emplace_back(w);
  }
  QWidget* Target(const QWidget* window) const {
    for (const QPointer<QWidget>& w : chain)
      if (w && w->window() == window && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) return w;
    return nullptr;
  }
};

// After a dialog, the keys go back to the window it was opened from, to the control that had them:
// a window manager may leave the focus on no window at all, and a window whose focused control went
// away gives the keys to its first control (the chart's patient rows).
void Focus_Back(const QPointer<QWidget>& owner, const Focus_Held& held = {}) {
  if (!owner || !owner->isVisible()) return;
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && !Owned_By(owner, modal)) return;  // still blocked by another modal window
  if (QWidget* t = held.Target(owner->window()); t && QApplication::focusWidget() != t) {
    t->setFocus(Qt::ActiveWindowFocusReason);
    // a cell's editor closed after the dialog: its grid keeps the keys, not the window's first control
    auto* view = t->parentWidget() ? qobject_cast<QAbstractItemView*>(t->parentWidget()->parentWidget()) : nullptr;
    if (view && t->parentWidget() == view->viewport())
      QObject::connect(t, &QObject::destroyed, view, [view] {
        if (view->isVisible() && !view->window()->focusWidget()) view->setFocus(Qt::OtherFocusReason);
      });
  }
  if (QApplication::activeWindow() == owner->window()) return;
  owner->window()->raise();
  owner->window()->activateWindow();
}

// The one placement rule of every dialog: centred on its owner (the window it opens over) and whole
// on the screen. The owner is the parent's window, else the window active when the dialog was made.
QWidget* Dialog_Owner(QWidget* dialog) {
  if (QWidget* p = dialog->parentWidget()) return p->window();
  QWidget* active = QApplication::activeWindow();
  return active != dialog ? active : nullptr;
}

// Places a window each time it is shown, after its own sizing and before it reaches the screen.
// Centring moves the window, so a window shown again keeps the place it was given the first time.
class Dialog_PlaceWatch : public QObject {
 public:
  Dialog_PlaceWatch(QWidget* w, QWidget* owner) : window_(w), owner_(owner) { w->installEventFilter(this); }
  ~Dialog_PlaceWatch() override {
    if (window_) window_->removeEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show || o != window_) return false;
    // a window that its caller placed (beside a row, at a point) keeps its place, whole on the screen
    if (window_->testAttribute(Qt::WA_Moved))
      Window_KeepOnScreen(window_, owner_);
    else
      Window_CenterOnOwner(window_, owner_);
    // once shown it has its real frame, which may reach past the screen's edge the guess left it at
    QTimer::singleShot(0, window_, [w = window_, owner = owner_] { Window_KeepOnScreen(w, owner); });
    return false;
  }

 private:
  QPointer<QWidget> window_, owner_;
};

// A message box placed by the rule once it has taken its size (in its own show event).
class Placed_MessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);
    Window_CenterOnOwner(this, Dialog_Owner(this));
  }
};

class Placed_InputDialog : public QInputDialog {
 public:
  using QInputDialog::QInputDialog;

 protected:
  void showEvent(QShowEvent* e) override {
    QInputDialog::showEvent(e);
    if (layout()) layout()->activate();  // its size as shown, before it is centred
    Window_CenterOnOwner(this, Dialog_Owner(this));
  }
};

QString Button_Text(int code) {
  switch (code) {
    case vbOK: return QStringLiteral("확인");
    case vbCancel: return QStringLiteral("취소");
    case vbAbort: return QStringLiteral("중단");
    case vbRetry: return QStringLiteral("다시 시도");
    case vbIgnore: return QStringLiteral("무시");
    case vbYes: return QStringLiteral("예");
    case vbNo: return QStringLiteral("아니오");
    default: return QString();
  }
}

QMessageBox::ButtonRole Button_Role(int code) {
  switch (code) {
    case vbOK:
    case vbYes: return QMessageBox::AcceptRole;
    case vbNo: return QMessageBox::NoRole;
    case vbCancel:
    case vbAbort: return QMessageBox::RejectRole;
    default: return QMessageBox::ActionRole;
  }
}

QMessageBox::Icon Box_Icon(int buttons) {
  switch (buttons & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// The answer when the box is closed without a button: Cancel where there is one.
int Close_Answer(int buttons) {
  for (int b : Msg_Buttons(buttons))
    if (b == vbCancel) return vbCancel;
  return Msg_DefaultAnswer(buttons);
}

}  // namespace

std::vector<int> Msg_Buttons(int buttons) {
  switch (buttons & 0x7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
  }
}

int Msg_DefaultAnswer(int buttons) {
  const std::vector<int> list = Msg_Buttons(buttons);
  const size_t index = static_cast<size_t>((buttons & 0x300) >> 8);
  return index < list.size() ? list[index] : list[0];
}

const std::vector<DialogRecord>& Dialog_Log() { return g_log; }
void Dialog_LogClear() { g_log.clear(); }

// ---------------------------------------------------------------------------------------------

int Msg_Box(const QString& text, int buttons, const QString& title) {
  DialogRecord rec;
  rec.kind = DialogRecord::Message;
  rec.text = text;
  rec.title = title;
  rec.buttons = buttons;

  if (Dialog_Script* s = g_script) {
    if (s->nextAnswer_ < s->answers_.size()) {
      rec.answer = s->answers_[s->nextAnswer_++];
      rec.scripted = true;
    } else {
      rec.answer = Msg_DefaultAnswer(buttons);
      ++s->unanswered_;
    }
    s->shown_.push_back(rec);
    Record(rec);
    return rec.answer;
  }
  if (!Interactive()) {
    rec.answer = Msg_DefaultAnswer(buttons);
    Record(rec);
    qWarning("Msg_Box without a person to answer, default %d: %s", rec.answer, qPrintable(text));
    return rec.answer;
  }

  Modal_FrontInstall();
  const QPointer<QWidget> owner(QApplication::activeWindow());
  const Focus_Held held;
  Placed_MessageBox box(Box_Icon(buttons), Title_Or_App(title), text, QMessageBox::NoButton, QApplication::activeWindow());
  std::map<QAbstractButton*, int> codes;
  const int deflt = Msg_DefaultAnswer(buttons);
  for (int code : Msg_Buttons(buttons)) {
    QPushButton* b = box.addButton(Button_Text(code), Button_Role(code));
    codes[b] = code;
    if (code == deflt) box.setDefaultButton(b);
    if (code == vbCancel || Msg_Buttons(buttons).size() == 1) box.setEscapeButton(b);
  }
  // a message in a long run is answered with the arrow, not the run's wait cursor
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  box.exec();
  QApplication::restoreOverrideCursor();
  Focus_Back(owner, held);
  const auto it = codes.find(box.clickedButton());
  rec.answer = it != codes.end() ? it->second : Close_Answer(buttons);
  Record(rec);
  return rec.answer;
}

namespace {

// Set while Input_Password asks: the box masks the typing and the log keeps the answer's length only.
bool g_inputMasked = false;

DialogRecord Logged(DialogRecord rec) {
  if (g_inputMasked) rec.input = QString(rec.input.size(), QLatin1Char('*'));
  return rec;
}

}  // namespace

namespace {

// The input box a person sees, over the active window.
std::unique_ptr<QInputDialog> Input_Dialog(const QString& prompt, const QString& title, const QString& defaultText) {
  std::unique_ptr<QInputDialog> dlg = std::make_unique<Placed_InputDialog>(QApplication::activeWindow());
  dlg->setWindowTitle(Title_Or_App(title));
  dlg->setLabelText(prompt);
  dlg->setTextValue(defaultText);
  if (g_inputMasked) dlg->setTextEchoMode(QLineEdit::Password);
  dlg->setOkButtonText(QStringLiteral("확인"));
  dlg->setCancelButtonText(QStringLiteral("취소"));
  return dlg;
}

// The box in its own loop, as a person answers it (a test's act types into it from inside that loop;
// a box it left open is cancelled). The text is taken while the box still stands; the keys then go
// back to the window it opened from.
QString Input_Run(std::unique_ptr<QInputDialog> dlg, const std::function<void(QWidget*)>& act, bool* ok) {
  Modal_FrontInstall();
  const QPointer<QWidget> owner(QApplication::activeWindow());
  const Focus_Held held;
  if (act)
    QTimer::singleShot(0, dlg.get(), [box = dlg.get(), &act] {
      // the keys go where a person's would: into the box once it holds the focus (its activation is an
      // event of its own, still to come on some platforms when the loop starts)
      box->activateWindow();
      QDeadlineTimer bound(5000);
      while (QApplication::activeWindow() != box && !bound.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      act(box);
      if (box->isVisible()) box->reject();
    });
  *ok = dlg->exec() == QDialog::Accepted;
  const QString typed = *ok ? dlg->textValue() : QString();
  dlg.reset();
  Focus_Back(owner, held);
  return typed;
}

}  // namespace

QString Input_Password(const QString& prompt, const QString& title) {
  g_inputMasked = true;
  const QString typed = Input_Box(prompt, title, QString());
  g_inputMasked = false;
  return typed;
}

QString Input_Box(const QString& prompt, const QString& title, const QString& defaultText) {
  DialogRecord rec;
  rec.kind = DialogRecord::Input;
  rec.text = prompt;
  rec.title = title;

  if (Dialog_Script* s = g_script) {
    if (s->nextInput_ < s->inputs_.size()) {
      const Dialog_Script::InputAnswer& a = s->inputs_[s->nextInput_++];
      if (a.typed) {
        bool ok = false;
        rec.input = Input_Run(Input_Dialog(prompt, title, defaultText), a.typed, &ok);
        rec.answer = ok ? vbOK : vbCancel;
      } else {
        rec.input = a.cancel ? QString() : a.text;
        rec.answer = a.cancel ? vbCancel : vbOK;
      }
      rec.scripted = true;
    } else {
      rec.input = defaultText;
      rec.answer = vbOK;
      ++s->unanswered_;
    }
    s->shown_.push_back(Logged(rec));
    Record(Logged(rec));
    return rec.input;
  }
  if (!Interactive()) {
    rec.input = defaultText;
    rec.answer = vbOK;
    Record(Logged(rec));
    qWarning("Input_Box without a person to answer: %s", qPrintable(prompt));
    return rec.input;
  }

  bool ok = false;
  rec.input = Input_Run(Input_Dialog(prompt, title, defaultText), nullptr, &ok);
  rec.answer = ok ? vbOK : vbCancel;
  Record(Logged(rec));
  return rec.input;
}

namespace {

// Ends a local event loop when the watched window closes or hides.
class Close_Watch : public QObject {
 public:
  Close_Watch(QWidget* w, QEventLoop* loop) : loop_(loop) {
    w->installEventFilter(this);
    connect(w, &QObject::destroyed, loop, &QEventLoop::quit);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Close || e->type() == QEvent::Hide) loop_->quit();
    return false;
  }

 private:
  QEventLoop* loop_;
};

void Show_Then_Close(QWidget* window, const std::function<void(QWidget*)>& act) {
  QPointer<QWidget> w(window);
  w->setWindowModality(Qt::ApplicationModal);
  w->show();
  QCoreApplication::processEvents();
  if (act && w) act(w);
  if (w && w->isVisible()) w->close();
}

}  // namespace

void Show_Modal(QWidget* window) {
  if (!window) return;
  Modal_FrontInstall();
  // the window it opens from takes the keys again when it has closed
  QPointer<QWidget> owner(window->isWindow() ? Dialog_Owner(window) : nullptr);
  struct Back {
    QPointer<QWidget>& owner;
    Focus_Held held;
    ~Back() { Focus_Back(owner, held); }
  } back{owner, {}};
  // placed over the window it opens from, whichever way it is shown below
  std::unique_ptr<Dialog_PlaceWatch> place;
  if (window->isWindow()) {
    // its size before its native window is made: a window manager keeps the first size as the user's
    Window_SizeToDesign(window, Dialog_Owner(window));
    place = std::make_unique<Dialog_PlaceWatch>(window, Dialog_Owner(window));
  }
  DialogRecord rec;
  rec.kind = DialogRecord::Modal;
  rec.text = window->objectName();
  rec.title = window->windowTitle();

  if (Dialog_Script* s = g_script) {
    std::function<void(QWidget*)> act;
    if (s->nextModal_ < s->modals_.size()) {
      act = s->modals_[s->nextModal_++];
      rec.scripted = true;
    } else {
      ++s->unanswered_;
    }
    s->shown_.push_back(rec);
    Record(rec);
    Show_Then_Close(window, act);
    return;
  }
  Record(rec);
  if (!Interactive()) {
    qWarning("Show_Modal without a person to answer: %s", qPrintable(rec.text));
    Show_Then_Close(window, nullptr);
    return;
  }
  if (auto* dlg = qobject_cast<QDialog*>(window)) {
    dlg->exec();
    return;
  }
  QPointer<QWidget> w(window);
  QEventLoop loop;
  Close_Watch watch(window, &loop);
  w->setWindowModality(Qt::ApplicationModal);
  w->show();
  if (w && w->isVisible()) loop.exec();
  if (w) {
    w->removeEventFilter(&watch);
    w->setWindowModality(Qt::NonModal);
  }
}

bool Modal_BlockedClick(QWidget* window) {
  QWidget* modal = QApplication::activeModalWidget();
  if (!window || !modal || !modal->isVisible()) return false;
  window = window->window();
  if (Owned_By(window, modal) || (window->windowFlags() & Qt::WindowType_Mask) == Qt::Popup ||
      (window->windowFlags() & Qt::WindowType_Mask) == Qt::ToolTip)
    return false;
  Modal_Raise(modal);
  return true;
}

// ---------------------------------------------------------------------------------------------

Dialog_Script::Dialog_Script() : outer_(g_script) { g_script = this; }

Dialog_Script::~Dialog_Script() {
  // Scripts end in the reverse order of their start; one ended early leaves the chain intact.
  if (g_script == this) {
    g_script = outer_;
    return;
  }
  for (Dialog_Script* s = g_script; s; s = s->outer_)
    if (s->outer_ == this) {
      s->outer_ = outer_;
      break;
    }
}

Dialog_Script& Dialog_Script::Answer(int buttonCode) {
  answers_.push_back(buttonCode);
  return *this;
}

Dialog_Script& Dialog_Script::Input(const QString& text) {
  inputs_.push_back(InputAnswer{text, false});
  return *this;
}

Dialog_Script& Dialog_Script::Cancel() {
  inputs_.push_back(InputAnswer{QString(), true});
  return *this;
}

Dialog_Script& Dialog_Script::Typed(std::function<void(QWidget*)> act) {
  inputs_.push_back(InputAnswer{QString(), false, std::move(act)});
  return *this;
}

Dialog_Script& Dialog_Script::Modal(std::function<void(QWidget*)> act) {
  modals_.push_back(std::move(act));
  return *this;
}

QStringList Dialog_Script::Messages() const {
  QStringList out;
  for (const DialogRecord& r : shown_)
    if (r.kind == DialogRecord::Message) out << r.text;
  return out;
}

int Dialog_Script::Pending() const {
  return static_cast<int>((answers_.size() - nextAnswer_) + (inputs_.size() - nextInput_) + (modals_.size() - nextModal_));
}

}  // namespace qel
