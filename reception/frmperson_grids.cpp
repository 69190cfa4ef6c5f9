// The reception window's grids: insurance rows, family list, exam grids and their layouts, the visit
// grid's receivable and calendar marks, and the tabs.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "core/jumin.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_color.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "reception/misu_banner.h"
#include "reception/frmperson.h"
#include "reception/mask_edit.h"
#include "reception/month_calendar.h"
#include "reception/person_checks.h"
#include "reception/side_records.h"
#include "reception/visit_register.h"
#include "reception/visit_write.h"
#include "reception/wait_edit.h"
#include "reception/wait_lists.h"
#include "core/setting_names.h"
#include "reception/tool_menu.h"

namespace qel {

namespace {

// The colour is in &HBBGGRR order: 8421631 is &H8080FF, red 255 with green and blue 128, a light
// red.
constexpr VbColor kGridHighlight = 8421631;

}  // namespace

void frmperson::PersonSpread_KeyDown(int index, int& keyCode, int shift) {
  (void)shift;
  // The key code is passed both ways: setting it to 0 tells the caller that the key has been used
  // up here.
  Spread& g = *PersonSpread[size_t(index)];
  if (keyCode == vbKeyReturn && g.IsEditMode() && (index == 0 || index == 1 || index == 3 || index == 4)) {
    // The typed text counts: the editor is closed first, and the move after Enter made here.
    g.SetEditMode(false);
    // With the editor closed, the call below enters the same method once more and takes the
    // ordinary path, where GetText gives the typed text. The cell is noted first, to see
    // afterwards whether that path moved it.
    const int row = g.ActiveRow(), col = g.ActiveCol();
    PersonSpread_KeyDown(index, keyCode, shift);
    if (keyCode != 0 && g.ActiveRow() == row && g.ActiveCol() == col && col < g.MaxCols())
      g.SetActiveCell(row, col + 1);
    // The step to the right was made only if the inner call neither used the key nor moved the
    // cell. Clearing the key now keeps the grid from making a second move.
    keyCode = 0;
    return;
  }
  const int row = g.ActiveRow(), col = g.ActiveCol();
  switch (index) {
    case 0:
      if (keyCode == vbKeyReturn) {
        if (col == kInsDate && InsDate_Blank(g.GetText(row, col)) && Is_NewPatient()) {
          // Today is offered for a new patient only while no row has a date. Once row 1 is dated,
          // Enter on a blank date in row 2 leaves it blank.
          bool anyDate = false;
          for (int r = 1; r <= g.MaxRows(); ++r) anyDate = anyDate || !InsDate_Blank(g.GetText(r, kInsDate));
          if (!anyDate) g.SetText(row, col, Clock_Today().toString(QStringLiteral("yyyy-MM-dd")));
        }
        if (col == kInsPnm && Trim(g.GetText(row, col)).isEmpty()) {
          // A blank insured name means that the patient is the insured: the patient's name and
          // relation 0 are filled in and the cursor goes to the relation.
          Record_Changed = true;
          g.SetText(row, col, Trim(PersonText[0]->text()));
          g.SetValue(row, kInsRelation, QStringLiteral("0"));
          g.SetActiveCell(row, kInsRelation);
          keyCode = 0;
          // An empty family key takes the patient's own number and the family list is read by it;
          // a key already entered is left alone.
          if (Trim(PersonMask[4]->Text()).isEmpty()) {
            PersonMask[4]->SetText(PersonMask[2]->Text());
            Family_List_Load(*PersonSpread[1], PersonMask[4]->Text());
          }
        }
      } else if (keyCode == vbKeyDown && row >= g.MaxRows()) {
        // Down on the last row and Up on the first leave the grid for the neighbouring control, so
        // the key must not reach the grid as well.
        keyCode = 0;
        Focus_To(PersonText[4]);
      } else if (keyCode == vbKeyUp && row <= 1) {
        keyCode = 0;
        Focus_To(PersonCheck[0]);
      }
      break;
    case 1:
      if (keyCode == vbKeyReturn && col == 3) {
        // A family member with no chart number, blank or "-", gets the resident number of column 2
        // in its place, provided that one is filled.
        const QString chart = Trim(g.GetText(row, 3)), rrn = Trim(g.GetText(row, 2));
        if ((chart.isEmpty() || chart == QLatin1String("-")) && !rrn.isEmpty() && rrn != QLatin1String("-"))
          g.SetText(row, 3, g.GetText(row, 2));
      } else if (keyCode == vbKeyUp && row <= 1) {
        keyCode = 0;
        Focus_To(PersonMask[4]);
      }
      break;
    case 4:
      // a discount on a past visit, for the patient on screen
      if (keyCode == vbKeyReturn && col == 4) VisitDc_Apply(Form(), row);
      break;
    case 3: {
      if (keyCode != vbKeyReturn) break;
      const QString date = Trim(g.GetText(row, 1));
      if (InsDate_Blank(date)) break;
      if (col == 2) {
        const QString first = EyePair_FirstSide();
        // An eye test takes two rows. If the first side is "우", Enter on it writes the same date
        // and "좌" in the row below; on the second side, or in the last row, nothing is added.
        if (Trim(g.GetText(row, 2)) == first && row < g.MaxRows()) {
          g.SetText(row + 1, 1, g.GetText(row, 1));
          g.SetText(row + 1, 2, first == QStringLiteral("우") ? QStringLiteral("좌") : QStringLiteral("우"));
        }
      } else if (col < g.MaxCols() && Trim(g.GetText(0, col + 1)) == QLatin1String(".") && row < g.MaxRows()) {
        // A next column titled "." ends the entry columns, so Enter goes on to column 2 of the
        // following row.
        g.SetActiveCell(row + 1, 2);
        keyCode = 0;
      }
      break;
    }
    default:
      break;
  }
}

void frmperson::PersonSpread_Change(int index, int col, int row) {
  Spread& g = *PersonSpread[size_t(index)];
  if (index == 0 && col == kInsDate) {
    // The date column shows its pattern "9999-99-99" whatever way the date was typed.
    const QString typed = Trim(g.GetText(row, col));
    // Eight plain digits such as 20240315 become 2024-03-15. The result has ten characters, so a
    // change event caused by this write would not rewrite it again.
    if (typed.size() == 8 && InsDate_Value(typed) == typed) g.SetText(row, col, InsDate_Text(typed));
  }
  qel::PersonSpread_Change(Form(), index, col, row);
}

void frmperson::PersonSpread_DragDropBlock(int index, int col, int row, int newCol, int newRow, bool& cancel) {
  (void)col;
  (void)newCol;
  // Only the waiting list, grid 5, takes a dropped row; for the other grids the move is cancelled.
  if (index != 5) {
    cancel = true;
    return;
  }
  // The drop works on the date held in the waiting state, so that is set from the screen before
  // the rows are moved.
  Wait.receptionDate = List_Date();
  WaitList_Drop(Wait, row, newRow);
  Lists_Show();
}

void frmperson::PersonSpread_DblClick(int index, int col, int row) {
  if (index == 5 || index == 6) {
    WaitGrids_DblClick(Wait, index, col, row, Wait_Hooks());
    Lists_Show();
    return;
  }
  if (index != 1 || row < 1) return;
  // The number is taken from column 3 of the family list; a row that yields none opens nothing.
  const QString code = Family_Number(PersonSpread[1]->GetText(row, 3));
  if (!code.isEmpty()) Patient_Open(code);
}

void frmperson::PersonSpread_LeaveCell(int index, int col, int row, int newCol, int newRow) {
  (void)col;
  (void)row;
  // Names and insurer names are typed in Hangul, numbers and codes in Latin letters.
  if (index == 0) Set_ImeMode(PersonSpreadView[0], (newCol == kInsName || newCol == kInsPnm) ? 1 : 0);
  if (index == 1) Set_ImeMode(PersonSpreadView[1], (newCol == 1 || newCol == 5 || newCol == 6) ? 1 : 0);
  if (index != 1 || newRow < 1) return;
  const QString name = Trim(PersonSpread[1]->GetText(newRow, 1));
  // The button names the member whose row is being entered. A row without a name leaves the
  // caption as it was.
  if (!name.isEmpty()) Command2->setText("'" + name + QStringLiteral("'님 접수"));
}

void frmperson::PersonSpread_RightClick(int index, int clickType, int col, int row, int mouseY) {
  if (index == 5 || index == 6) {
    // The mouse position is turned from pixels into twips, 15 to a pixel: 20 becomes 300.
    WaitGrids_RightClick(Wait, index, clickType, col, row, mouseY * 15, Wait_Hooks());
    Lists_Show();
    return;
  }
  if ((index == 2 || index == 3) && row >= 1 && clickType == 0) {
    ExamGrid_DataRightClick(index, row);
    return;
  }
  if ((index != 2 && index != 3) || row != 0) return;
  Spread& g = *PersonSpread[size_t(index)];
  QHeaderView* header = PersonSpreadView[size_t(index)]->horizontalHeader();
  if (clickType == 0) {
    // Clicks of type 0 on the title row take turns: the first lets the user drag column widths,
    // the next fixes them again and saves the layout.
    if (userResize_[size_t(index)]) {
      userResize_[size_t(index)] = false;
      header->setSectionResizeMode(QHeaderView::Fixed);
      // Grid_LoadLayouts reads this file over the standard layout at the next start.
      const QString saved = QStringLiteral("c:\\qel\\persp%1.ini").arg(index);
      Kill_IfExists(saved);
      // The layout is kept without the patient's values.
      g.SetMaxRows(0);
      g.SetMaxRows(20);
      g.SaveToFile(saved);
    } else {
      userResize_[size_t(index)] = true;
      header->setSectionResizeMode(QHeaderView::Interactive);
    }
  } else if (clickType == 2) {
    Template_ReloadTold(g, QStringLiteral("c:\\qel\\ss_tab\\PerSp%1.ss2").arg(index));
    PersonSpreadView[size_t(index)]->setDragEnabled(true);
  }
  // Clearing the rows or reloading the template can disturb the exam titles, so they are loaded
  // again after either.
  Heads_Load();
}

void frmperson::PersonSpread_GotFocus(int index) {
  SpreadView* v = PersonSpreadView[size_t(index)];
  QPalette p = v->palette();
  // The grid's own highlight is kept before it is replaced, so that PersonSpread_LostFocus can put
  // it back.
  gridHighlight_[size_t(index)] = p.color(QPalette::Highlight);
  p.setColor(QPalette::Highlight, To_QColor(kGridHighlight));
  v->setPalette(p);
  if (index == 1 && PersonSpread[1]->ActiveCol() == 1) Set_ImeMode(v, 1);
}

void frmperson::PersonSpread_LostFocus(int index) {
  SpreadView* v = PersonSpreadView[size_t(index)];
  // A grid that never had the focus has no colour kept; without this test an invalid colour would
  // go into its palette.
  if (!gridHighlight_[size_t(index)].isValid()) return;
  QPalette p = v->palette();
  p.setColor(QPalette::Highlight, gridHighlight_[size_t(index)]);
  v->setPalette(p);
}

void frmperson::Command1_Click() {
  inputMode_ = !inputMode_;
  if (inputMode_) {
    // The caption is kept on entering input mode and put back on leaving, so whatever is shown
    // there meanwhile disappears.
    savedCaption_ = windowTitle();
    if (Setup_YesLead(Setting_SerialChartNo())) LastChartNo_Show();
    Command1->setText(QStringLiteral("입력모드"));
    PersonSpread[1]->SetOperationMode(Spread::OperationModeNormal);
  } else {
    Caption_Set(savedCaption_);
    Command1->setText(QStringLiteral("선택모드"));
    PersonSpread[1]->SetOperationMode(Spread::OperationModeReadOnly);
  }
  // The click took the focus to the button; it goes back to the family list for typing or
  // choosing.
  Focus_To(PersonSpreadView[1]);
}

void frmperson::Command2_Click() {
  Spread& family = *PersonSpread[1];
  const int row = family.ActiveRow();
  // Six characters from the left and seven from the right drop the dash: a 14-character number is
  // checked as 13 digits. A result of 9 asks the user, with No as the default.
  const QString rrn = Trim(family.GetText(row, 2));
  if (Jumin_Check(rrn.left(6) + rrn.right(7)) == 9 &&
      Msg_Box(QStringLiteral("주민등록번호가 부정확합니다. 그래도 저장합니다. "), vbYesNo + vbExclamation + vbDefaultButton2,
              QStringLiteral("주민번호 부정확")) != vbYes)
    return;
  // Name, resident number, chart number and column 4 must all be filled; otherwise nothing is
  // registered.
  for (int c = 1; c <= 4; ++c)
    if (Trim(family.GetText(row, c)).isEmpty()) return;
  // A chart number of seven or more digits keeps them all: only the list's dash is dropped.
  const QString chartNo = Family_Number(family.GetText(row, 3));
  if (!ReceptionDate_Check(Form(), true)) return;
  // A failed write has shown the visit list's path with " 데이타베이스 확인".
  if (Visit_Write(Form(), 1, PersonMask[1]->Text(), chartNo, QString()) > 0) return;
  // Reached only after a successful write: the member's name is added to the panel, then the list
  // is searched again and the change announced.
  SSPanel23->setText(SSPanel23->text() + "  " + Trim(family.GetText(row, 1)));
  List_Search();
  Form().WaitList_Notify(QStringLiteral("Ins2"), 0, QString(), 0, 0);
}

void frmperson::SSTab1_Click(int tab) {
  if (tab < 1 || tab > 3) return;
  // Tabs 1 to 3 belong to grids 2 to 4.
  Spread& g = *PersonSpread[size_t(tab + 1)];
  const int row = g.ActiveRow(), col = g.ActiveCol();
  Focus_To(PersonSpreadView[size_t(tab + 1)]);
  // The old cell was read before the focus moved; the cursor goes to row 1, column 3 and back to
  // it, so the user's place is kept.
  g.SetActiveCell(1, 3);
  g.SetActiveCell(row, col);
}

}  // namespace qel
