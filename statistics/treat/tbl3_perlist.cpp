/*
 * Builds and runs a panel that lists the patients carrying selected diagnosis codes in one month.
 * A typed code is looked up first, and the name it leaves in pnlFind is what lets the add button
 * put it in lstFind; the search then takes the selected entries, scans the month's tables and
 * writes one spResult row for each matching slot. Tbl3_PerList_Build creates the widgets and must
 * run before the rest. Opening from a disease grid selects that code and searches at once, while
 * closing empties the panel but keeps w.selectedCode for the next opening.
 */
#include "statistics/treat/tbl3_perlist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/print/grid_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_printer.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/treat/frm_tbl3.h"
#include "statistics/treat/tbl3_print.h"

namespace qel {

namespace {

// Enter in txtFind looks the code up.
class PerListEnter : public QObject {
 public:
  // The window is the parent, so Qt deletes the filter together with the form it refers to.
  explicit PerListEnter(FrmTbl3& w) : QObject(&w), w_(w) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    // the whole code is selected on entry, so that typing replaces it
    if (e->type() == QEvent::FocusIn && o == w_.txtFind) w_.txtFind->selectAll();
    if (e->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        txtFind_Enter(w_);
        // Ends the event here, so the line edit does not handle Enter a second time. Focus events
        // fall through to the base class and still reach the field.
        return true;
      }
    }
    return QObject::eventFilter(o, e);
  }

 private:
  FrmTbl3& w_;
};

// Takes off at most one marker, after trimming, since a trailing space would hide it: " a01+ "
// gives "A01". Stored codes pass through here before they are compared with the chosen ones.
QString PerList_NoMarker(const QString& code) {
  QString t = Trim(code).toUpper();
  if (t.endsWith(QLatin1Char('+')) || t.endsWith(QLatin1Char('-')) || t.endsWith(QLatin1Char('*'))) t.chop(1);
  return t;
}

}  // namespace

void Tbl3_PerList_Build(FrmTbl3& w) {
  QWidget* p = w.pnlPerList;
  auto* box = new QVBoxLayout(p);
  auto* row = new QHBoxLayout;
  w.txtFind = new QLineEdit(p);
  w.txtFind->setObjectName(QStringLiteral("txtFind"));
  w.txtFind->setMaximumWidth(120);
  w.txtFind->installEventFilter(new PerListEnter(w));
  w.pnlFind = new QLabel(p);
  w.pnlFind->setObjectName(QStringLiteral("pnlFind"));
  w.pnlFind->setMinimumWidth(200);
  row->addWidget(w.txtFind);
  row->addWidget(w.pnlFind);
  const char* const captions[] = {"추가", "Clear All", "열기", "출력", "닫기"};
  for (int i = 0; i < 5; ++i) {
    // The index is the button's meaning: the connections below and the focus call in txtFind_Enter
    // count on this order.
    w.cmdPerList[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), p);
    w.cmdPerList[size_t(i)]->setObjectName(QStringLiteral("cmdPerList_%1").arg(i));
    row->addWidget(w.cmdPerList[size_t(i)]);
  }
  row->addStretch(1);
  box->addLayout(row);
  auto* body = new QHBoxLayout;
  w.lstFind = new QListWidget(p);
  w.lstFind->setObjectName(QStringLiteral("lstFind"));
  // The search reads only selected entries, so a click can leave a code out without removing it
  // from the list.
  w.lstFind->setSelectionMode(QAbstractItemView::MultiSelection);
  w.lstFind->setMaximumWidth(160);
  body->addWidget(w.lstFind);
  w.spResult = new Spread(0, 11, &w);
  w.spResult->setObjectName(QStringLiteral("spResult"));
  const char* const heads[] = {"No", "상병코드", "차트번호", "성명", "주민번호", "외래/입원여부", "개시일", "특정기호", "수술여부", "시작", "끝"};
  for (int c = 1; c <= 11; ++c) w.spResult->SetText(0, c, QString::fromUtf8(heads[c - 1]));
  // These two check columns hold the start and end marks from which the print routine takes its
  // range.
  for (int c = 10; c <= 11; ++c) {
    w.spResult->SetRow(-1);
    w.spResult->SetCol(c);
    w.spResult->SetCellType(CellType::CheckBox);
  }
  auto* view = new SpreadView(w.spResult, p);
  view->setObjectName(QStringLiteral("spResultView"));
  body->addWidget(view, 1);
  box->addLayout(body);
  QObject::connect(w.cmdPerList[0], &QPushButton::clicked, &w, [&w] { DiagnosedPatient_AddCode(w); });
  QObject::connect(w.cmdPerList[1], &QPushButton::clicked, &w, [&w] { w.lstFind->clear(); });
  QObject::connect(w.cmdPerList[2], &QPushButton::clicked, &w, [&w] { DiagnosedPatient_Search(w); });
  QObject::connect(w.cmdPerList[3], &QPushButton::clicked, &w, [&w] { DiagnosedPatient_Print(w); });
  QObject::connect(w.cmdPerList[4], &QPushButton::clicked, &w, [&w] { Tbl3_PerList_Close(w); });
  // Row 0 is the heading, where a click sorts if there are at least two rows. Below it only the
  // two mark columns react.
  QObject::connect(w.spResult, &Spread::Click, &w, [&w](int col, int row) {
    Spread& g = *w.spResult;
    if (row == 0 && col >= 1 && col <= 11 && g.MaxRows() > 1) Tbl_SpSort(g, col, 1, 1, g.MaxRows(), 2, 9);
    else if (row > 0 && (col == 10 || col == 11)) Grid_OneMark(g, col, row);
  });
}

void Tbl3_PerList_ShowCode(FrmTbl3& w, const QString& code) {
  // An empty code leaves the remembered one in place, so the previous code is searched again.
  if (!code.isEmpty()) w.selectedCode = code;
  if (!w.selectedCode.isEmpty()) {
    // Selected at once, because the search that follows skips entries that are not. With no
    // remembered code the list stays empty and the search asks for one.
    w.lstFind->insertItem(0, w.selectedCode);
    w.lstFind->item(0)->setSelected(true);
  }
  w.pnl9Caption->setText(QStringLiteral(
      "   검색년도      검색월                               외래/입원검색조건                                     검색상병조건"));
  // The controls hidden here have no part in this search, which reads the month, the first two
  // chk9 boxes and the two chk9_bohum boxes. Tbl3_PerList_Close must show again whatever is hidden
  // here.
  for (QComboBox* c : w.SCombo9) c->hide();
  w.SSPanel2->hide();
  w.chk9[2]->hide();
  w.chk9_bohum[0]->show();
  w.chk9_bohum[1]->show();
  // Opened before the search, which may move the focus to txtFind on this panel.
  w.pnlPerList_Open();
  DiagnosedPatient_Search(w);
}

void Tbl3_PerList_Show(FrmTbl3& w) {
  const Spread& g = *w.spTbl9[0];
  const int r = g.ActiveRow();
  QString code;
  // The totals row, or an active row outside the data, leaves the code empty, and
  // Tbl3_PerList_ShowCode falls back on the remembered one.
  if (r >= 1 && r <= g.MaxRows() && Trim(g.GetText(r, 1)) != QStringLiteral("합 계")) code = Trim(g.GetText(r, 1));
  Tbl3_PerList_ShowCode(w, code);
}

void txtFind_Enter(FrmTbl3& w) {
  // The lookup leaves its answer in the shared Tbl_Lookup, so the name is taken from there before
  // another lookup can replace it. An unknown code clears the name, which keeps the add button
  // from adding it.
  const bool found = Tbl_DisName_Find(Trim(w.txtFind->text()).toUpper());
  w.pnlFind->setText(found ? Trim(Tbl_Lookup.Nm) : QString());
  w.cmdPerList[0]->setFocus();
}

void DiagnosedPatient_AddCode(FrmTbl3& w) {
  if (!Trim(w.pnlFind->text()).isEmpty()) {
    const QString code = Trim(w.txtFind->text()).toUpper();
    bool there = false;
    // Entries are stored trimmed and in upper case, so comparing with a code brought to the same
    // form finds duplicates typed in another case.
    for (int i = 0; i < w.lstFind->count(); ++i)
      if (w.lstFind->item(i)->text() == code) there = true;
    if (!there && !code.isEmpty()) {
      w.lstFind->addItem(code);
      w.lstFind->item(w.lstFind->count() - 1)->setSelected(true);
    }
  }
  w.txtFind->setFocus();
}

// The diagnosed-patient search keeps its month apart from the tab's Open.
constexpr int kDiagnosedSearch = 100;

void DiagnosedPatient_Search(FrmTbl3& w) {
  QSet<QString> chosen;
  for (int i = 0; i < w.lstFind->count(); ++i)
    if (w.lstFind->item(i)->isSelected()) chosen.insert(Trim(w.lstFind->item(i)->text()).toUpper());
  if (chosen.isEmpty()) {
    Msg_Box(QStringLiteral("선택된 상병코드가 없습니다."), vbInformation, QStringLiteral("확인"));
    w.txtFind->setFocus();
    return;
  }
  // Slot 1 and slots 2 to 12 have a box each: both boxes give 1 to 12, the second alone 2 to 12,
  // and neither ends the search with a message.
  std::vector<int> dxSlots;
  if (w.chk9[0]->isChecked()) {
    dxSlots.push_back(1);
    if (w.chk9[1]->isChecked())
      for (int s = 2; s <= 12; ++s) dxSlots.push_back(s);
  } else if (w.chk9[1]->isChecked()) {
    for (int s = 2; s <= 12; ++s) dxSlots.push_back(s);
  } else {
    Msg_Box(QStringLiteral("검색상병조건을 확인하세요."), vbInformation, QStringLiteral("확인"));
    w.chk9[0]->setFocus();
    return;
  }
  Spread& g = *w.spResult;
  // The old result is cleared only after both checks have passed, so a refused search leaves it on
  // screen.
  g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), true);
  g.SetMaxRows(0);
  // A year text starting with 2023 and a month text starting with 05 give 202305, and the chart
  // file is named with 2305. With six digits each, the text comparison below is also a date
  // comparison.
  const QString yyyymm = w.ComboY9->currentText().left(4) + w.ComboM9->currentText().left(2);
  // Printing takes its heading from this record, so it names the month searched even if the combos
  // have been changed since.
  w.Opened.Keep(kDiagnosedSearch, {w.ComboY9, w.ComboM9});
  const QString path = Tbl_DbChartPrefix + yyyymm.mid(2) + QStringLiteral(".mdb");
  QStringList tables{QStringLiteral("dis")};
  if (yyyymm >= QLatin1String("200707")) tables << QStringLiteral("DisDay");
  const bool outp = w.chk9_bohum[0]->isChecked(), inp = w.chk9_bohum[1]->isChecked();
  Spread::Batch batch(&g);
  for (const QString& table : tables) {
    QString err;
    std::unique_ptr<Database> db = Tbl_RunDb_Open(path, &err);
    if (!db && err.isEmpty()) continue;  // a month without its charts finds nobody
    DbError countErr;
    // At least 1, since a progress bar whose range is 0 to 0 shows a busy state instead of
    // progress.
    if (db) w.Prgtbl->setMaximum(std::max(1, db->Scalar(QStringLiteral("SELECT count(*) FROM ") + table, {}, &countErr).toInt()));
    if (db && countErr.Failed()) err = Tbl_RunDb_Failed(path, countErr);
    // A failure at the second table also drops the rows of the first: the list is shown for the
    // whole month or not at all.
    if (!err.isEmpty()) {
      g.SetMaxRows(0);
      w.Prgtbl->setValue(0);
      Tbl_RunDb_Tell(err);
      return;
    }
    Query q(*db, QStringLiteral("SELECT * FROM ") + table);
    int n = 0;
    while (q.Ok() && q.Next()) {
      w.Prgtbl->setValue(std::min(w.Prgtbl->maximum(), ++n));
      const int sw = int(Val(q.Value(QStringLiteral("Sw")).toString()));
      // With both boxes checked a row passes whatever its Sw holds; one box alone wants 1 or 2,
      // and with neither box nothing passes. Column 6 then calls anything but 2 outpatient.
      if (!(outp && inp) && !(outp && sw == 1) && !(inp && sw == 2)) continue;
      // One row for each matching slot: a record with chosen codes in slots 1 and 3 is listed
      // twice, each time with that slot's date, mark and operation flag.
      for (int s : dxSlots) {
        const QString code = PerList_NoMarker(q.Value(QStringLiteral("code%1").arg(s)).toString());
        if (code.isEmpty() || !chosen.contains(code)) continue;
        const QString chart = Trim(q.Value(QStringLiteral("code")).toString());
        // Fills the shared Tbl_Lookup that columns 4 and 5 are read from, so no other lookup may
        // come between.
        Tbl_Person_Find(chart);
        const int r = g.MaxRows() + 1;
        g.SetMaxRows(r);
        g.SetText(r, 1, QString::number(r));
        g.SetText(r, 2, code);
        g.SetText(r, 3, chart);
        g.SetText(r, 4, Tbl_Lookup.Nm);
        g.SetText(r, 5, Tbl_Lookup.Id);
        g.SetText(r, 6, sw == 2 ? QStringLiteral("입원") : QStringLiteral("외래"));
        const QString day = Trim(q.Value(QStringLiteral("day%1").arg(s)).toString());
        // Only eight characters are taken as a date: 20230405 becomes 2023-04-05, and other
        // lengths are shown as stored.
        g.SetText(r, 7, day.size() == 8 ? day.left(4) + QLatin1Char('-') + day.mid(4, 2) + QLatin1Char('-') + day.mid(6, 2) : day);
        g.SetText(r, 8, Trim(q.Value(QStringLiteral("tuk%1").arg(s)).toString()));
        g.SetText(r, 9, Val(q.Value(QStringLiteral("susul%1").arg(s)).toString()) == 1 ? QStringLiteral("수술") : QString());
      }
    }
    // Next gives false at the end and on an error alike, so the error is asked for after the loop.
    if (!q.Ok() || q.Error().Failed()) {
      g.SetMaxRows(0);
      w.Prgtbl->setValue(0);
      Tbl_RunDb_Tell(Tbl_RunDb_Failed(path, q.Error()));
      return;
    }
  }
  // Sorted once after both tables, so that the rows of DisDay fall in among those of dis with the
  // same code.
  if (g.MaxRows() > 1) Tbl_SpSort(g, 2, 1, 1, g.MaxRows(), 2, 9);
  w.Prgtbl->setValue(0);
}

void DiagnosedPatient_Print(FrmTbl3& w) {
  // Paired with Tbl_Printer_Restore at the end; there is no early return between them, so the
  // printer is given back also after a failed print.
  Tbl_Printer_Select();
  const Spread& g = *w.spResult;
  if (g.MaxRows() > 0) {
    // The start and end marks choose the rows. Printing stops at column 9, so the marks themselves
    // stay off the paper.
    const Tbl3PrintRows rows = Tbl3_MarkedRows(g, 10, 11);
    const int first = rows.first, last = rows.last;
    GridPrint p;
    p.colHeaders = true;
    p.rowHeaders = p.rowNumbers = false;
    p.border = true;
    p.gridLines = false;
    p.fitToPage = true;
    p.rowHeight = 0;
    p.headWidth = 0;
    p.row1 = first;
    p.row2 = last;
    p.col1 = 1;
    p.col2 = 9;
    p.header = QStringLiteral("/c/fn\"굴림체\"/fz\"12\"/fb1/fi0/fu0/fk0/fs1/l/n/n") + w.Opened.Text(kDiagnosedSearch, w.ComboY9) + QLatin1Char(' ') +
               w.Opened.Text(kDiagnosedSearch, w.ComboM9) + QStringLiteral(" 진단환자목록(출력일:") + Clock_Today().toString(QStringLiteral("yyyy-MM-dd")) +
               QStringLiteral(")/n");
    p.footer = QStringLiteral("/c/p");
    p.leftMargin = Tbl_MarginLeft[31];
    p.topMargin = Tbl_MarginTop[31];
    QString err;
    if (!Grid_Print(g, p, Tbl_PrintPrinter(), &err)) Msg_Box(err, vbExclamation, QStringLiteral("확인"));
  }
  Tbl_Printer_Restore();
}

void Tbl3_PerList_Close(FrmTbl3& w) {
  w.pnl9Caption->setText(QStringLiteral(
      "   검색년도      검색월         진료과            진료실          보험구분          내원구분            검색상병조건"));
  for (QComboBox* c : w.SCombo9) c->show();
  w.SSPanel2->show();
  w.chk9[2]->show();
  w.chk9_bohum[0]->hide();
  w.chk9_bohum[1]->hide();
  w.pnlPerList_Close();
  w.txtFind->clear();
  w.pnlFind->clear();
  w.lstFind->clear();
  w.spResult->ClearRange(1, 1, w.spResult->MaxRows(), w.spResult->MaxCols(), false);
  w.spResult->SetMaxRows(0);
}

}  // namespace qel
