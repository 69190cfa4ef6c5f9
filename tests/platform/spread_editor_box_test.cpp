// A grid handler that opens a message box while the cell editor is still handling its own key or
// commit: the box's event loop runs inside that handling, the box takes the focus from the editor and
// the editor closes there. The grid must keep the editor alive until that handling is over, then end
// with the editor closed, the value as the handler left it and Enter's move made at most once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "tests/support/typing.h"

namespace qel {
namespace {

// A message box as a live run shows it: the script answers Msg_Box, and a real modal box runs its
// own event loop, takes the focus and is closed once it holds it (the script alone opens no loop).
int EditorBox_Tell(const QString& text) {
  const int answer = Msg_Box(text, vbExclamation);
  const QPointer<QWidget> owner(QApplication::activeWindow());
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Qel"), text, QMessageBox::Ok, owner);
  QTimer close;
  QObject::connect(&close, &QTimer::timeout, &box, [&box] {
    if (QApplication::activeModalWidget() == &box && box.isActiveWindow()) box.done(0);
  });
  close.start(5);
  box.exec();
  // the window it opened from takes the keys again, as after a live box
  if (owner) {
    owner->activateWindow();
    (void)QTest::qWaitForWindowActive(owner);
  }
  return answer;
}

enum class BoxFrom { ChangeEnter, ChangeTab, KeyDownEnter, LeaveCellClick, EditModeEnd };

struct EditorBoxCase {
  const char* name;
  BoxFrom from;
  bool refuse;  // the handler puts the cell's text back
};

class SpreadEditorBoxTest : public ::testing::TestWithParam<EditorBoxCase> {
 protected:
  void SetUp() override {
    window.resize(600, 400);
    view = new SpreadView(&window);
    view->resize(600, 400);
    grid = view->Sheet();
    grid->SetMaxRows(10);
    grid->SetMaxCols(4);
    grid->SetEditEnterAction(Spread::EnterDown);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    view->setFocus();
  }

  QWidget window;
  SpreadView* view = nullptr;
  Spread* grid = nullptr;
};

TEST_P(SpreadEditorBoxTest, TheEditorOutlivesItsOwnEventAndTheGridEndsSound) {
  const EditorBoxCase c = GetParam();
  Dialog_Script script;
  script.Answer(vbOK);
  int told = 0;
  QPointer<QWidget> editor;
  bool aliveAfterBox = false;
  auto tell = [&] {
    if (told++) return;
    EditorBox_Tell(QStringLiteral("이름이 너무 깁니다"));
    // the editor's own event is still being handled: it must still be there
    aliveAfterBox = !editor.isNull();
    if (c.refuse) grid->SetText(2, 2, QString());
  };
  QObject::connect(grid, &Spread::Change, grid, [&](int col, int row) {
    if ((c.from == BoxFrom::ChangeEnter || c.from == BoxFrom::ChangeTab) && col == 2 && row == 2) tell();
  });
  QObject::connect(grid, &Spread::KeyDown, grid, [&](int& key, int) {
    if (c.from == BoxFrom::KeyDownEnter && key == vbKeyReturn && grid->IsEditMode()) tell();
  });
  QObject::connect(grid, &Spread::LeaveCell, grid, [&](int col, int row, int, int, bool&) {
    if (c.from == BoxFrom::LeaveCellClick && col == 2 && row == 2) tell();
  });
  QObject::connect(grid, &Spread::EditMode, grid, [&](int col, int row, int mode, bool) {
    if (c.from == BoxFrom::EditModeEnd && col == 2 && row == 2 && mode == 0) tell();
  });

  // The user's events come from the program's event loop, as on screen: a box's loop opened from a
  // handler then runs one level deeper, where Qt deletes what was let go in the outer event.
  QEventLoop running;
  QTimer::singleShot(0, &running, [&] {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->CellRect(2, 2).center());
    test::Type_Keys(QStringLiteral("abc"));
    editor = QApplication::focusWidget();
    if (!grid->IsEditMode() || editor.data() == view) return;  // told below
    if (c.from == BoxFrom::ChangeTab) test::Type_Key(Qt::Key_Tab);
    else if (c.from == BoxFrom::LeaveCellClick)
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->CellRect(5, 3).center());
    else test::Type_Key(Qt::Key_Return);
  });
  // the loop runs until the edit has ended and its editor is gone (or a while has passed)
  int polls = 0;
  QTimer settle;
  QObject::connect(&settle, &QTimer::timeout, &running, [&] {
    if (++polls > 200 || (told > 0 && !grid->IsEditMode() && !editor)) running.quit();
  });
  settle.start(10);
  running.exec();
  settle.stop();

  EXPECT_EQ(told, 1);
  // a click away closes the editor before the cell is left: no editor event is under LeaveCell
  if (c.from != BoxFrom::LeaveCellClick) EXPECT_TRUE(aliveAfterBox) << "the editor was deleted inside the box's loop";
  EXPECT_FALSE(grid->IsEditMode());
  EXPECT_TRUE(editor.isNull()) << "the closed editor is deleted once its event is over";
  EXPECT_EQ(grid->GetText(2, 2), c.refuse ? QString() : QStringLiteral("abc"));
  if (c.from == BoxFrom::ChangeEnter || c.from == BoxFrom::KeyDownEnter || c.from == BoxFrom::EditModeEnd) {
    EXPECT_EQ(grid->ActiveRow(), 3) << "Enter moves the cell once";
    EXPECT_EQ(grid->ActiveCol(), 2);
  }
  if (c.from == BoxFrom::LeaveCellClick) {
    EXPECT_EQ(grid->ActiveRow(), 5);
    EXPECT_EQ(grid->ActiveCol(), 3);
  }
  // the grid goes on: another cell takes typing again
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->CellRect(7, 1).center());
  test::Type_Keys(QStringLiteral("x"));
  EXPECT_TRUE(grid->IsEditMode());
  test::Type_Key(Qt::Key_Escape);
}

const EditorBoxCase kEditorBoxCases[] = {
    {"ChangeAfterEnter", BoxFrom::ChangeEnter, false},
    {"ChangeAfterEnterRefused", BoxFrom::ChangeEnter, true},
    {"ChangeAfterTab", BoxFrom::ChangeTab, false},
    {"KeyDownOnEnter", BoxFrom::KeyDownEnter, false},
    {"LeaveCellOnClickAway", BoxFrom::LeaveCellClick, false},
    {"EditModeEndAfterEnter", BoxFrom::EditModeEnd, false},
};

INSTANTIATE_TEST_SUITE_P(Handlers, SpreadEditorBoxTest, ::testing::ValuesIn(kEditorBoxCases),
                         [](const ::testing::TestParamInfo<EditorBoxCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace qel
