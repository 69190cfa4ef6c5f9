#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/ui/dialogs.h"

namespace qel {
namespace {

TEST(DialogScript, MessagesAreAnsweredAndRecorded) {
  Dialog_Script script;
  script.Answer(vbNo).Answer(vbCancel);
  EXPECT_EQ(Msg_Box(QStringLiteral("저장 할까요 ?"), vbYesNo + vbQuestion, QStringLiteral("확인")), vbNo);
  EXPECT_EQ(Msg_Box(QStringLiteral("종료합니다."), vbOKCancel, QStringLiteral("작업 종료")), vbCancel);
  EXPECT_EQ(script.Pending(), 0);

  // No answer left: the default button, counted as unanswered.
  EXPECT_EQ(Msg_Box(QStringLiteral("셋째"), vbYesNo + vbDefaultButton2), vbNo);
  EXPECT_EQ(script.Unanswered(), 1);

  ASSERT_EQ(script.Shown().size(), 3u);
  const DialogRecord& first = script.Shown()[0];
  EXPECT_EQ(first.kind, DialogRecord::Message);
  EXPECT_EQ(first.title, QStringLiteral("확인"));
  EXPECT_EQ(first.buttons, vbYesNo + vbQuestion);
  EXPECT_EQ(first.answer, vbNo);
  EXPECT_TRUE(first.scripted);
  EXPECT_FALSE(script.Shown()[2].scripted);
  EXPECT_EQ(script.Messages(),
            (QStringList{QStringLiteral("저장 할까요 ?"), QStringLiteral("종료합니다."), QStringLiteral("셋째")}));
  EXPECT_EQ(Dialog_Log().back().text, QStringLiteral("셋째"));
}

TEST(DialogScript, DefaultButtonOfEachStyle) {
  struct Case {
    int buttons;
    int answer;
  } cases[] = {
      {vbOKOnly, vbOK},
      {vbOKCancel + vbExclamation, vbOK},
      {vbOKCancel + vbDefaultButton2, vbCancel},
      {vbAbortRetryIgnore + vbDefaultButton2, vbRetry},
      {vbAbortRetryIgnore + vbDefaultButton3, vbIgnore},
      {vbYesNoCancel + vbDefaultButton3, vbCancel},
      {vbYesNo + vbInformation, vbYes},
      {vbYesNo + vbDefaultButton3, vbYes},  // no third button: the first
      {vbRetryCancel + vbCritical, vbRetry},
  };
  Dialog_Script script;
  for (const Case& c : cases) EXPECT_EQ(Msg_Box(QStringLiteral("?"), c.buttons), c.answer) << c.buttons;
  EXPECT_EQ(script.Unanswered(), static_cast<int>(std::size(cases)));
}

TEST(DialogScript, NoScriptOffscreenTakesTheDefaultAtOnce) {
  Dialog_LogClear();
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(Msg_Box(QStringLiteral("예상 못한 질문"), vbYesNo + vbDefaultButton2), vbNo);
  EXPECT_EQ(Input_Box(QStringLiteral("번호"), QString(), QStringLiteral("12")), QStringLiteral("12"));
  QWidget w;
  Show_Modal(&w);
  EXPECT_FALSE(w.isVisible());
  EXPECT_LT(t.elapsed(), 5000);
  ASSERT_EQ(Dialog_Log().size(), 3u);
  EXPECT_EQ(Dialog_Log()[0].answer, vbNo);
  EXPECT_FALSE(Dialog_Log()[0].scripted);
  EXPECT_EQ(Dialog_Log()[1].kind, DialogRecord::Input);
  EXPECT_EQ(Dialog_Log()[2].kind, DialogRecord::Modal);
}

TEST(DialogScript, InputBoxAnswersAndCancel) {
  Dialog_Script script;
  script.Input(QStringLiteral("홍길동")).Cancel();
  EXPECT_EQ(Input_Box(QStringLiteral("성명"), QStringLiteral("검색"), QStringLiteral("기본")), QStringLiteral("홍길동"));
  EXPECT_EQ(Input_Box(QStringLiteral("성명"), QString(), QStringLiteral("기본")), QString());
  EXPECT_EQ(Input_Box(QStringLiteral("성명"), QString(), QStringLiteral("기본")), QStringLiteral("기본"));
  ASSERT_EQ(script.Shown().size(), 3u);
  EXPECT_EQ(script.Shown()[0].text, QStringLiteral("성명"));
  EXPECT_EQ(script.Shown()[0].title, QStringLiteral("검색"));
  EXPECT_EQ(script.Shown()[1].answer, vbCancel);
  EXPECT_EQ(script.Unanswered(), 1);
  // Input answers are not spent by message boxes, nor the other way round.
  script.Answer(vbYes).Input(QStringLiteral("x"));
  EXPECT_EQ(Input_Box(QStringLiteral("p")), QStringLiteral("x"));
  EXPECT_EQ(Msg_Box(QStringLiteral("m"), vbYesNo + vbDefaultButton2), vbYes);
}

// A typed answer goes through the real input box: keys into its box, Enter takes it, Esc cancels.
TEST(DialogScript, TypedInputGoesThroughTheBox) {
  Dialog_Script script;
  auto type = [](const QString& keys, Qt::Key end) {
    return [keys, end](QWidget* box) {
      auto* edit = box->findChild<QLineEdit*>();
      ASSERT_NE(edit, nullptr);
      edit->selectAll();
      QTest::keyClicks(edit, keys);
      QTest::keyClick(edit, end);
    };
  };
  script.Typed(type(QStringLiteral("12"), Qt::Key_Return)).Typed(type(QStringLiteral("ab"), Qt::Key_Escape));
  EXPECT_EQ(Input_Box(QStringLiteral("번호"), QString(), QStringLiteral("0001")), QStringLiteral("12"));
  EXPECT_EQ(Input_Box(QStringLiteral("번호"), QString(), QStringLiteral("0001")), QString());
  ASSERT_EQ(script.Shown().size(), 2u);
  EXPECT_EQ(script.Shown()[0].answer, vbOK);
  EXPECT_EQ(script.Shown()[1].answer, vbCancel);
  EXPECT_EQ(script.Unanswered(), 0);
}

// The input box runs its own loop as a person answers it: Enter gives the typed text (the box is
// gone by then), Esc nothing, and either way the keys go back to the box they came from.
TEST(DialogScript, InputBoxAnsweredGivesItsTextAndTheKeysBack) {
  QWidget owner;
  auto* from = new QLineEdit(&owner);
  owner.resize(300, 200);
  owner.show();
  owner.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
  from->setFocus();
  struct Case {
    const char* what;
    Qt::Key end;
    QString answer;
  } cases[] = {{"Enter", Qt::Key_Return, QStringLiteral("0002")}, {"Esc", Qt::Key_Escape, QString()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dialog_Script script;
    bool inItsLoop = false;
    const int outside = QThread::currentThread()->loopLevel();
    script.Typed([&](QWidget* box) {
      // answered from inside the box's own loop, where a person's answer is taken
      inItsLoop = QApplication::activeModalWidget() == box && QThread::currentThread()->loopLevel() > outside;
      auto* edit = box->findChild<QLineEdit*>();
      ASSERT_NE(edit, nullptr);
      edit->selectAll();
      QTest::keyClicks(edit, QStringLiteral("0002"));
      QTest::keyClick(edit, c.end);
    });
    EXPECT_EQ(Input_Box(QStringLiteral("EDI 청구번호를 입력하세요..."), QString(), QStringLiteral("0001")), c.answer);
    EXPECT_TRUE(inItsLoop);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (int i = 0; i < 500 && QApplication::focusWidget() != from; ++i) QTest::qWait(10);
    EXPECT_EQ(QApplication::activeWindow(), &owner);
    EXPECT_EQ(QApplication::focusWidget(), from);
  }
}

// A small modal window: a text field and an OK button that stores the text and closes it.
class Ask_Window : public QDialog {
 public:
  Ask_Window() {
    setObjectName(QStringLiteral("frmAsk"));
    setWindowTitle(QStringLiteral("질문"));
    edit = new QLineEdit(this);
    ok = new QPushButton(QStringLiteral("확 인"), this);
    connect(ok, &QPushButton::clicked, this, [this] {
      result = edit->text();
      accept();
    });
  }
  QLineEdit* edit;
  QPushButton* ok;
  QString result;
};

TEST(DialogScript, ShowModalRunsTheCallbackOnTheShownWindow) {
  Dialog_Script script;
  bool wasVisible = false;
  script.Modal([&](QWidget* w) {
    wasVisible = w->isVisible();
    auto* ask = static_cast<Ask_Window*>(w);
    ask->edit->setText(QStringLiteral("20240105"));
    ask->ok->click();
  });
  Ask_Window ask;
  Show_Modal(&ask);
  EXPECT_TRUE(wasVisible);
  EXPECT_EQ(ask.result, QStringLiteral("20240105"));
  EXPECT_FALSE(ask.isVisible());
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_EQ(script.Shown()[0].text, QStringLiteral("frmAsk"));
  EXPECT_EQ(script.Shown()[0].title, QStringLiteral("질문"));

  // A callback that leaves the window open: Show_Modal closes it all the same.
  script.Modal([](QWidget*) {});
  Ask_Window second;
  Show_Modal(&second);
  EXPECT_FALSE(second.isVisible());
  EXPECT_EQ(second.result, QString());

  // A window that deletes itself on close inside the callback.
  auto* gone = new Ask_Window;
  gone->setAttribute(Qt::WA_DeleteOnClose);
  QPointer<Ask_Window> watch(gone);
  script.Modal([](QWidget* w) { w->close(); });
  Show_Modal(gone);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());

  // The callback may itself meet a message box; the same script answers it.
  script.Answer(vbYes);
  int inner = 0;
  script.Modal([&](QWidget*) { inner = Msg_Box(QStringLiteral("안쪽"), vbYesNo); });
  Ask_Window third;
  Show_Modal(&third);
  EXPECT_EQ(inner, vbYes);
  EXPECT_EQ(script.Unanswered(), 0);
}

// A modal window left behind the window it blocks comes to the front when that window is clicked or
// activated, and when it closes the keys go back to the window it was opened from (a window manager
// may leave the focus on no window).
TEST(DialogScript, ModalComesToTheFrontAndTheFocusGoesBack) {
  QWidget owner;
  owner.setObjectName(QStringLiteral("owner"));
  auto* box = new QLineEdit(&owner);
  owner.resize(400, 300);
  owner.show();
  owner.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
  box->setFocus();
  QWidget other;  // a window of the program beside them
  other.resize(200, 100);
  other.show();

  Dialog_Script script;
  QWidget* frontAfterOwner = nullptr;
  QWidget* frontAfterOther = nullptr;
  bool ownerBlocked = false, otherBlocked = false, selfBlocked = true;
  script.Modal([&](QWidget* w) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    // the owner is clicked (its window system activates it): the modal window takes the keys again
    ownerBlocked = Modal_BlockedClick(&owner);
    owner.activateWindow();
    QTest::qWait(1);
    for (int i = 0; i < 500 && QApplication::activeWindow() != w; ++i) QTest::qWait(10);
    frontAfterOwner = QApplication::activeWindow();
    otherBlocked = Modal_BlockedClick(&other);
    other.activateWindow();
    for (int i = 0; i < 500 && QApplication::activeWindow() != w; ++i) QTest::qWait(10);
    frontAfterOther = QApplication::activeWindow();
    selfBlocked = Modal_BlockedClick(w);
  });
  Ask_Window ask;
  ask.setParent(&owner, Qt::Dialog);
  Show_Modal(&ask);
  EXPECT_TRUE(ownerBlocked);
  EXPECT_TRUE(otherBlocked);
  EXPECT_FALSE(selfBlocked);
  EXPECT_EQ(frontAfterOwner, &ask);
  EXPECT_EQ(frontAfterOther, &ask);
  // closed: the owner is active again, its box has the keys
  for (int i = 0; i < 500 && QApplication::activeWindow() != &owner; ++i) QTest::qWait(10);
  EXPECT_EQ(QApplication::activeWindow(), &owner);
  EXPECT_EQ(QApplication::focusWidget(), box);
  // nothing modal is up: a click blocks nothing
  EXPECT_FALSE(Modal_BlockedClick(&other));

  // a window without a parent goes back to the window that was active when it opened
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  script.Modal([](QWidget* w) { w->close(); });
  Ask_Window loose;
  Show_Modal(&loose);
  for (int i = 0; i < 500 && QApplication::activeWindow() != &other; ++i) QTest::qWait(10);
  EXPECT_EQ(QApplication::activeWindow(), &other);

  // a window of the owner's own, not modal, closed while it had the keys: the owner has them again
  QWidget beside(&owner, Qt::Window);
  beside.resize(100, 100);
  beside.show();
  beside.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&beside));
  beside.close();
  for (int i = 0; i < 500 && QApplication::activeWindow() != &owner; ++i) QTest::qWait(10);
  EXPECT_EQ(QApplication::activeWindow(), &owner);
  // one without a parent, opened from the other window, gives the keys back to it
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  QWidget record;
  record.resize(100, 100);
  record.show();
  record.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&record));
  record.close();
  for (int i = 0; i < 500 && QApplication::activeWindow() != &other; ++i) QTest::qWait(10);
  EXPECT_EQ(QApplication::activeWindow(), &other);
  // a dialog of the owner shown modal by its own means (a file dialog) gives the keys back too
  owner.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
  QDialog own(&owner);
  own.open();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&own));
  own.reject();
  for (int i = 0; i < 500 && QApplication::activeWindow() != &owner; ++i) QTest::qWait(10);
  EXPECT_EQ(QApplication::activeWindow(), &owner);
}

// Every dialog opens centred over the window it opens from and whole on the screen: a modal window
// of its owner, one larger than the screen, and the input box over the active window.
TEST(DialogPlacement, CentredOnTheOwnerAndInsideTheScreen) {
  QWidget owner;
  const QRect area = owner.screen()->availableGeometry();
  owner.resize(area.width() / 2, area.height() / 2);
  owner.move(area.left() + area.width() / 4, area.top() + area.height() / 4);
  owner.show();
  owner.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
  const QPoint centre = owner.frameGeometry().center();
  Dialog_Script script;
  struct Case {
    const char* what;
    QSize size;
    bool centred;  // fits the screen, so its centre is the owner's
  } cases[] = {{"small", QSize(200, 120), true}, {"wider than the screen", QSize(area.width() + 300, 100), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ask_Window ask;
    ask.setParent(&owner, Qt::Dialog);
    ask.resize(c.size);
    QRect placed;
    script.Modal([&](QWidget* w) { placed = w->frameGeometry(); });
    Show_Modal(&ask);
    EXPECT_TRUE(area.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    if (c.centred) EXPECT_LE((placed.center() - centre).manhattanLength(), 2);
  }
  owner.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
  QRect input;
  script.Typed([&](QWidget* box) {
    input = box->frameGeometry();
    static_cast<QDialog*>(box)->reject();
  });
  Input_Box(QStringLiteral("번호"));
  EXPECT_TRUE(area.contains(input));
  EXPECT_LE((input.center() - centre).manhattanLength(), 2) << input.x() << "," << input.y() << " " << input.width() << "x" << input.height() << " centre " << centre.x() << "," << centre.y();

  // A window its caller placed (beside a grid's row) keeps that place where it fits the screen, and
  // is moved back onto the screen where it would stand partly off it.
  for (const QPoint& at : {area.topLeft() + QPoint(40, 30), QPoint(area.right() - 50, area.top() + 30)}) {
    Ask_Window ask;
    ask.setParent(&owner, Qt::Dialog);
    ask.resize(200, 120);
    ask.move(at);
    QRect placed;
    script.Modal([&](QWidget* w) { placed = w->frameGeometry(); });
    Show_Modal(&ask);
    EXPECT_TRUE(area.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height() << " in " << area.width() << "x" << area.height() << " at " << area.x() << "," << area.y();
    EXPECT_EQ(placed.top(), at.y());
    if (area.contains(QRect(at, placed.size()))) EXPECT_EQ(placed.topLeft(), at);
  }
}

// What a window looks like when its native window is made and when it is shown: a window manager
// takes the first size as the user's, so both must already be the designed size.
class Size_Probe : public QObject {
 public:
  explicit Size_Probe(QWidget* w) : w_(w) { w->installEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != w_) return false;
    if (e->type() == QEvent::WinIdChange && !made.isValid()) made = w_->size();
    if (e->type() == QEvent::Show && !shown.isValid()) {
      shown = w_->size();
      if (QWindow* h = w_->windowHandle()) native = h->geometry().size();
    }
    return false;
  }
  QSize made, shown, native;

 private:
  QWidget* w_;
};

// Controls that ask for a size without insisting on it.
class Hinted_Body : public QWidget {
 public:
  Hinted_Body(QWidget* parent, QSize hint) : QWidget(parent), hint_(hint) {}
  QSize sizeHint() const override { return hint_; }

 private:
  QSize hint_;
};

TEST(DialogPlacement, ShownAtItsDesignedSizeFromTheStart) {
  QWidget owner;
  const QRect area = owner.screen()->availableGeometry();
  owner.resize(area.width() / 2, area.height() / 2);
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  Dialog_Script script;
  struct Case {
    const char* what;
    QSize controls;  // the size its controls ask for
    bool laidOut;    // a layout, else controls placed by hand at (12, 8)
    QSize designed;
  } cases[] = {
      {"laid out", QSize(420, 260), true, QSize(420, 260)},
      {"placed by hand", QSize(500, 300), false, QSize(524, 316)},
      {"taller than the screen", QSize(300, area.height() + 200), true, QSize(300, area.height())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // a child window opened from the owner, as the programs open theirs; nobody sizes it
    QWidget window(&owner, Qt::Window);
    auto* body = new Hinted_Body(&window, c.controls);
    if (c.laidOut) {
      auto* lay = new QVBoxLayout(&window);
      lay->setContentsMargins(0, 0, 0, 0);
      lay->addWidget(body);
    } else {
      body->setGeometry(QRect(QPoint(12, 8), c.controls));
    }
    Size_Probe probe(&window);
    script.Modal([](QWidget*) {});
    Show_Modal(&window);
    EXPECT_EQ(probe.made, c.designed);
    if (c.designed.height() < area.height()) {
      EXPECT_EQ(probe.shown, c.designed);
      EXPECT_EQ(probe.native, c.designed);
    } else {
      // as tall as the screen, less the frame it is placed with
      EXPECT_LE(probe.shown.height(), area.height());
      EXPECT_GE(probe.shown.height(), area.height() - 60);
      EXPECT_EQ(probe.native, probe.shown);
    }
  }
  // a window its caller sized keeps that size
  QWidget sized(&owner, Qt::Window);
  sized.resize(333, 222);
  Size_Probe probe(&sized);
  script.Modal([](QWidget*) {});
  Show_Modal(&sized);
  EXPECT_EQ(probe.made, QSize(333, 222));
}

TEST(DialogScript, ScriptsNest) {
  Dialog_Script outer;
  outer.Answer(vbRetry);
  {
    Dialog_Script inner;
    inner.Answer(vbIgnore);
    EXPECT_EQ(Msg_Box(QStringLiteral("a"), vbAbortRetryIgnore), vbIgnore);
    EXPECT_EQ(outer.Shown().size(), 0u);
  }
  EXPECT_EQ(Msg_Box(QStringLiteral("b"), vbAbortRetryIgnore), vbRetry);
  EXPECT_EQ(outer.Messages(), QStringList{QStringLiteral("b")});
}

}  // namespace
}  // namespace qel
