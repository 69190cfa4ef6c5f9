// The record-sheet print window: the field names of its template replaced exactly, the style combo
// of a cell left, the designed and the clinic's templates in our .ss2 format, the file dialog and the
// test print.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include "core/settings.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "reception/frm_print.h"
#include "tests/support/temp_root.h"

namespace qel::test {

class FrmPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
  }
  void TearDown() override {
    root_.reset();
    Setup_Ary.Clear();
  }
  // The texts ChartPrint prints, with pText i set to "v<i>".
  static QStringList Printed(FrmPrint& w) {
    for (int i = 1; i <= 23; ++i) w.pText[size_t(i)] = QStringLiteral("v%1").arg(i);
    Print_Recorder rec;
    EXPECT_TRUE(w.ChartPrint());
    QStringList out;
    if (rec.Jobs().size() == 1)
      for (const PrintStep& s : rec.Jobs()[0].doc.Texts()) out << s.text;
    return out;
  }
  std::unique_ptr<TempRoot> root_;
};

TEST_F(FrmPrintTest, FieldNamesAreReplacedExactlyInEveryCell) {
  FrmPrint w;
  EXPECT_EQ(w.windowTitle(), "신상기록부 출력 설정");
  EXPECT_TRUE(QFile::exists(Path_Local(FrmPrint::DesignPath())));  // written at every load
  Spread& g = *w.SpPrint;
  g.Reset();
  g.SetMaxRows(3);
  g.SetMaxCols(3);
  g.SetText(1, 1, "성 명");      // fixed text
  g.SetText(1, 2, "수진자");     // field
  g.SetText(2, 2, "수진자 ");    // a trailing space: printed as typed
  g.SetText(3, 3, "수진자");     // the same field again
  g.SetText(3, 1, "E-Mail");
  const QStringList texts = Printed(w);
  EXPECT_EQ(texts, QStringList({"성 명", "v2", "수진자 ", "v23", "v2"}));

  FrmPrint fixed;
  fixed.SpPrint->Reset();
  fixed.SpPrint->SetMaxRows(1);
  fixed.SpPrint->SetMaxCols(1);
  fixed.SpPrint->SetText(1, 1, "진료기록부");
  EXPECT_EQ(Printed(fixed), QStringList{"진료기록부"});
}

TEST_F(FrmPrintTest, TheCombosFollowAndSetTheActiveCell) {
  FrmPrint w;
  EXPECT_EQ(w.CboPrint[0]->currentText(), "굴림체");
  EXPECT_EQ(w.CboPrint[1]->currentText(), "보통");
  EXPECT_EQ(w.CboPrint[2]->currentText(), "10");
  EXPECT_EQ(w.CboPrint[3]->itemText(0), "");
  EXPECT_EQ(w.CboPrint[3]->itemText(7), "핸드폰번호");
  EXPECT_EQ(w.CboPrint[3]->count(), 24);
  Spread& g = *w.SpPrint;
  g.SetActiveCell(2, 2);
  w.CboPrint[1]->setCurrentIndex(3);
  w.CboPrint_Click(1);
  w.CboPrint[2]->setCurrentIndex(w.CboPrint[2]->findText("14"));
  w.CboPrint_Click(2);
  w.CboPrint[3]->setCurrentIndex(w.CboPrint[3]->findText("주소"));
  w.CboPrint_Click(3);
  EXPECT_EQ(g.GetText(2, 2), "주소");
  bool cancel = false;
  w.SpPrint_LeaveCell(2, 2, 1, 1, cancel);
  w.SpPrint_LeaveCell(1, 1, 2, 2, cancel);
  EXPECT_EQ(w.CboPrint[1]->currentText(), "굵게기울임꼴");
  EXPECT_EQ(w.CboPrint[2]->currentText(), "14");
  EXPECT_EQ(w.CboPrint[3]->currentText(), "주소");
  w.CboPrint[3]->setCurrentIndex(0);  // the blank entry empties the cell
  w.CboPrint_Click(3);
  EXPECT_EQ(g.GetText(2, 2), "");
}

// Types the file's name into the file dialog's name box, as a person does.
void Dialog_TypeName(QFileDialog& d, const QString& path) {
  auto* box = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(box, nullptr);
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, path);
}

// Presses the file dialog's own open or save button, as a person does.
void Dialog_PressAccept(QFileDialog& d) {
  auto* box = d.findChild<QDialogButtonBox*>();
  ASSERT_NE(box, nullptr);
  for (QAbstractButton* b : box->buttons())
    if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) return QTest::mouseClick(b, Qt::LeftButton);
  FAIL() << "no accept button";
}

TEST_F(FrmPrintTest, TemplatesSavedLoadedAndTheFileDialog) {
  {
    FrmPrint w;
    w.SpPrint->Reset();
    w.SpPrint->SetMaxRows(1);
    w.SpPrint->SetMaxCols(2);
    w.SpPrint->SetText(1, 2, "챠트번호");
    w.CmdPrint_Click(2);  // the clinic's template
  }
  FrmPrint w;  // a hidden window prints from the saved template
  EXPECT_EQ(w.SpPrint->MaxCols(), 2);
  EXPECT_EQ(Printed(w), QStringList{"v1"});

  FrmPrint again;
  again.DialogPrint = [](QWidget*) { return QString(); };  // cancelled
  again.CmdPrint_Click(1);
  EXPECT_EQ(again.SpPrint->GetText(1, 2), "챠트번호");
  again.CmdPrint_Click(0);  // back to the designed template
  EXPECT_EQ(again.SpPrint->MaxCols(), 4);
  again.DialogPrint = [](QWidget*) { return QStringLiteral("c:\\qel\\chartprint.ss2"); };
  again.CmdPrint_Click(1);
  EXPECT_EQ(again.SpPrint->MaxCols(), 2);

  // without a stand-in the file dialog itself shows, a modal window the person (here the script) works
  {
    FrmPrint shown;
    shown.CmdPrint_Click(0);
    ASSERT_EQ(shown.SpPrint->MaxCols(), 4);
    Dialog_Script s;
    s.Modal([](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(QDir(d->directory()).absolutePath(), QDir(Path_Local("c:\\qel")).absolutePath());
      Dialog_TypeName(*d, "chartprint.ss2");  // the file of the folder it opens in
      Dialog_PressAccept(*d);
    });
    shown.CmdPrint_Click(1);
    ASSERT_EQ(s.Shown().size(), 1u);
    EXPECT_EQ(s.Shown()[0].text, "DialogPrint");
    EXPECT_EQ(shown.SpPrint->MaxCols(), 2);
  }

  // the test print asks first and prints the field names as they stand
  Dialog_Script s;
  s.Answer(vbCancel).Answer(vbOK);
  Print_Recorder rec;
  again.CmdPrint_Click(3);
  EXPECT_TRUE(rec.Jobs().empty());
  again.CmdPrint_Click(3);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_EQ(rec.Jobs()[0].doc.Texts().at(0).text, "챠트번호");
  EXPECT_EQ(s.Shown().at(0).text, "시험출력을 합니다.");
  EXPECT_EQ(s.Shown().at(0).title, "시험출력");
}

}  // namespace qel::test
