#include "statistics/document/doc_notice.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QCheckBox>
#include <QProgressBar>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/print/grid_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "statistics/claim/claim_cover.h"
#include "statistics/document/doc_form.h"
#include "statistics/document/frm_tbl1.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_printer.h"
#include "statistics/frame/tbl_setup.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const char* const kNoticeHeads[] = {"수진자", "주민번호", "조합기호", "조합명칭", "증번호", "피보험자", "주민번호", "진료구분",
                                    "진료기간", "내원일수", "상병기호", "상병명", "주소", "시작", "끝"};

QString Notice_ClaimDb(const QString& yymm) { return Trim(Db_Ask) + yymm + QStringLiteral(".mdb"); }
QString Notice_ChartDb(const QString& yymm) { return Tbl_DbChartPrefix + yymm + QStringLiteral(".mdb"); }

// The last two characters of a date, two blanks when there is none.
QString Notice_Day(const QString& ymd, bool first) {
  const QString d = Trim(ymd);
  if (d.isEmpty()) return QStringLiteral("  ");
  return first ? d.left(2) : d.right(2);
}

// A database the notices read that cannot be opened or read is told naming the file, so that an
// empty list is never taken for a month in which nobody qualifies.
void Notice_ReadFailed(const QString& path, const DbError& e) {
  Msg_Box(QStringLiteral("진료사실통보 자료를 읽지 못했습니다.\r\n화일 : ") + path +
              (e.text.isEmpty() ? QString() : QStringLiteral("\r\n") + e.text),
          vbExclamation, QStringLiteral("확인"));
}

struct NoticePatient {
  QString code, name, jumin, johap, johapName, card, insured, kind, period, days, disCode, disName;
};

void Notice_Append(Spread& p, const NoticePatient& n) {
  const bool found = Tbl_Person_Find(n.code);
  const int r = p.MaxRows() + 1;
  p.SetMaxRows(r);
  const QString cells[] = {n.name.isNull() ? (found ? Tbl_Lookup.Nm : QString()) : n.name,
                           n.jumin.isNull() ? (found ? Tbl_Lookup.Id : QString()) : n.jumin,
                           n.johap,
                           n.johapName,
                           n.card.isNull() ? (found ? Tbl_Lookup.Jhid5 : QString()) : n.card,
                           n.insured.isNull() ? (found ? Tbl_Lookup.Pnm5 : QString()) : n.insured,
                           found ? Tbl_Lookup.Pid : QString(),
                           n.kind,
                           n.period,
                           n.days,
                           n.disCode,
                           n.disName,
                           found ? Tbl_Lookup.Addr : QString()};
  for (int c = 0; c < 13; ++c) p.SetText(r, c + 1, Trim(cells[c]));
}

}  // namespace

void Notice_InsurerGrid_Layout(Spread& g) {
  g.SetMaxRows(0);
  g.SetMaxCols(3);
  g.SetText(0, 1, QStringLiteral("조합기호"));
  g.SetText(0, 2, QStringLiteral("조합명칭"));
  g.SetText(0, 3, QStringLiteral("확인"));
  g.SetRow(-1);
  g.SetCol(3);
  g.SetCellType(CellType::CheckBox);
  g.SetColWidth(1, 10);
  g.SetColWidth(2, 18);
  g.SetColWidth(3, 4);
}

void Notice_PatientGrid_Layout(Spread& g) {
  g.SetMaxRows(0);
  g.SetMaxCols(15);
  for (int c = 1; c <= 15; ++c) g.SetText(0, c, QString::fromUtf8(kNoticeHeads[c - 1]));
  g.SetRow(-1);
  for (int c : {14, 15}) {
    g.SetCol(c);
    g.SetCellType(CellType::CheckBox);
    g.SetColWidth(c, 4);
  }
}

int Insurer_List_Fill(Spread& g, const QString& yymm, bool tick, const std::function<void(int, int)>& progress) {
  const bool claims = File_Exists(Notice_ClaimDb(yymm));
  const QString path = claims ? Notice_ClaimDb(yymm) : Notice_ChartDb(yymm);
  // a month without its chart database has no insurers; a database there that cannot be read is told
  if (!claims && !File_Exists(path)) return 0;
  QStringList codes;
  {
    DbError e;
    auto db = Database::Open(path, Database::ReadOnly, &e);
    if (!db) {
      Notice_ReadFailed(path, e);
      return -1;
    }
    Query q(*db, QStringLiteral("select distinct johap from ") + (claims ? QStringLiteral("ask_head") : QStringLiteral("slip")) +
                     QStringLiteral(" where trim(johap) <> '' order by johap asc"));
    while (q.Ok() && q.Next()) codes << q.Value(0).toString();
    if (!q.Ok() || q.Error().Failed()) {
      Notice_ReadFailed(path, q.Error());
      return -1;
    }
  }
  if (codes.isEmpty()) return 0;
  g.SetMaxRows(0);
  if (progress) progress(int(codes.size()), 0);
  for (int i = 0; i < codes.size(); ++i) {
    const int r = i + 1;
    g.SetMaxRows(r);
    g.SetText(r, 1, codes[i]);
    g.SetText(r, 2, Tbl_Johap_Find(codes[i]) ? Tbl_Lookup.Nm : QString());
    g.SetValue(r, 3, tick ? QStringLiteral("1") : QStringLiteral("0"));
    if (progress) progress(int(codes.size()), r);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  if (progress) progress(0, 0);
  return int(codes.size());
}

int Notice_Claims_Fill(const Spread& ins, Spread& p, const QString& yymm, int minDays,
                       const std::function<void(int, int)>& progress) {
  p.SetMaxRows(0);
  const QString path = Notice_ClaimDb(yymm);
  DbError e;
  auto db = Database::Open(path, Database::ReadOnly, &e);
  if (!db) {
    Notice_ReadFailed(path, e);
    return -1;
  }
  if (progress) progress(ins.MaxRows(), 0);
  for (int i = 1; i <= ins.MaxRows(); ++i) {
    if (ins.GetValue(i, 3) == QStringLiteral("1")) {
      Query q(*db, QStringLiteral("select code, nm, jumin, johap, johap_bun, boho_sung, pnm, tt1, sum(tn5), min(naewon),"
                                  " max(naewon) from ask_head where johap = ? and johap_bun between 10 and 21 and tn5 >= ?"
                                  " group by code, nm, jumin, johap, johap_bun, boho_sung, pnm, tt1 order by code"));
      if (q.Ok()) {
        q.BindAll({Trim(ins.GetText(i, 1)), minDays});
        while (q.Next()) {
          NoticePatient n;
          n.code = Trim(q.Value(0).toString());
          n.name = Trim(q.Value(1).toString());
          n.jumin = Trim(q.Value(2).toString());
          n.johap = Trim(q.Value(3).toString());
          n.johapName = ins.GetText(i, 2);
          n.card = Trim(q.Value(5).toString());
          n.insured = Trim(q.Value(6).toString());
          const int bun = q.Value(4).toInt();
          n.kind = bun == 10 || bun == 20 ? QStringLiteral("입원") : bun == 11 || bun == 21 ? QStringLiteral("외래") : QString();
          n.period = Notice_Day(q.Value(9).toString(), true) + QLatin1Char('-') + Notice_Day(q.Value(10).toString(), false);
          n.days = QString::number(q.Value(8).toLongLong());
          n.disCode = Trim(q.Value(7).toString());
          if (Tbl_DisName_Find(n.disCode)) n.disName = Tbl_Lookup.Nm;
          Notice_Append(p, n);
        }
      }
      if (!q.Ok() || q.Error().Failed()) {
        // a list cut short is no list: nothing stands that could be taken for all who qualify
        p.SetMaxRows(0);
        if (progress) progress(0, 0);
        Notice_ReadFailed(path, q.Error());
        return -1;
      }
    }
    if (progress) progress(ins.MaxRows(), i);
  }
  if (progress) progress(0, 0);
  return p.MaxRows();
}

int Notice_Slip_Fill(const Spread& ins, Spread& p, const QString& yymm, int minDays,
                     const std::function<void(int, int)>& progress) {
  p.SetMaxRows(0);
  const QString path = Notice_ChartDb(yymm);
  DbError e;
  auto db = File_Exists(path) ? Database::Open(path, Database::ReadOnly, &e) : nullptr;
  if (!db) {
    Notice_ReadFailed(path, e);
    return -1;
  }
  if (progress) progress(ins.MaxRows(), 0);
  for (int i = 1; i <= ins.MaxRows(); ++i) {
    if (ins.GetValue(i, 3) == QStringLiteral("1")) {
      Query q(*db, QStringLiteral("select code, gb1, count(*), min(ymd), max(ymd) from slip where johap = ? and"
                                  " (gb1 = 1 or gb1 = 7) and (johap_bun = 1 or johap_bun = 3) group by johap, code, gb1"
                                  " order by code"));
      if (q.Ok()) {
        q.Bind(1, Trim(ins.GetText(i, 1)));
        while (q.Next()) {
          const qint64 count = q.Value(2).toLongLong();
          if (count < minDays) continue;
          NoticePatient n;
          n.code = Trim(q.Value(0).toString());
          n.johap = ins.GetText(i, 1);
          n.johapName = ins.GetText(i, 2);
          n.kind = q.Value(1).toInt() == 1 ? QStringLiteral("외래") : QStringLiteral("입원");
          n.period = Notice_Day(q.Value(3).toString(), false) + QLatin1Char('-') + Notice_Day(q.Value(4).toString(), false);
          n.days = QString::number(count);
          Tbl_MonthDis_Read(yymm, n.code);
          n.disCode = Tbl_Lookup.Code;
          n.disName = Tbl_Lookup.Nm;
          Notice_Append(p, n);
        }
      }
      if (!q.Ok() || q.Error().Failed()) {
        p.SetMaxRows(0);
        if (progress) progress(0, 0);
        Notice_ReadFailed(path, q.Error());
        return -1;
      }
    }
    if (progress) progress(ins.MaxRows(), i);
  }
  if (progress) progress(0, 0);
  return p.MaxRows();
}

void Notice_Fill(const Spread& p, int row, const QString& yyyymm, const QDate& today, int minDays) {
  Doc_Template_Reset(3);
  Spread& s = PrintForm_Load().Spread3;
  auto t = [&](int c) { return Trim(p.GetText(row, c)); };
  s.SetText(4, 3, t(3));
  s.SetText(4, 5, t(4));
  s.SetText(4, 7, t(5));
  s.SetText(5, 4, t(6));
  s.SetText(5, 6, t(7));
  s.SetText(6, 4, t(1));
  s.SetText(6, 6, t(2));
  s.SetText(7, 4, t(13));
  if (t(8) == QStringLiteral("입원")) s.SetText(8, 3, QStringLiteral("①.입원"));
  if (t(8) == QStringLiteral("외래")) s.SetText(8, 4, QStringLiteral("②.외래"));
  const QString y = yyyymm.left(4), m = yyyymm.mid(4, 2), period = t(9);
  s.SetText(8, 6, QStringLiteral("   ") + y + QLatin1Char('.') + m + QLatin1Char('.') + period.left(2) + QStringLiteral(". ~ ") + y +
                      QLatin1Char('.') + m + QLatin1Char('.') + period.right(2) + QLatin1Char('.'));
  s.SetText(9, 3, t(12));
  s.SetText(9, 7, t(11));
  s.SetText(14, 5, QStringLiteral("%1 년  %2 월  %3 일").arg(today.year()).arg(today.month()).arg(today.day()));
  s.SetText(16, 5, Setting_InstitutionNo());
  s.SetText(17, 5, Trim(Setup_Ary(89)));  // 접수 분류 항목10
  s.SetText(18, 5, Setting_ClinicName());
  // the sentence states the minimum that was searched, not a fixed four days
  if (minDays > 0)
    s.SetText(12, 2, QStringLiteral("    기관에서 진료를 %1일이상 받고 있음을 통보합니다.").arg(minDays));
}

namespace {

QString Notice_Yyyymm(const FrmTbl1& w) { return w.ComboDate[0]->currentText().left(4) + w.ComboDate[1]->currentText().left(2); }

std::function<void(int, int)> Notice_Progress(FrmTbl1& w) {
  return [&w](int max, int value) {
    if (max > 0) w.Prgtbl->setMaximum(max);
    w.Prgtbl->setValue(max > 0 ? std::min(value, max) : 0);
  };
}

int Notice_MinDays(const FrmTbl1& w) { return int(Val(w.TxtDefDay->text())); }

}  // namespace

void Insurer_List_Load(FrmTbl1& w) {
  Insurer_List_Fill(*w.SpTbl2[0], Notice_Yyyymm(w).mid(2), w.ChkJhap->isChecked(), Notice_Progress(w));
}

void Notice_List_FromClaims(FrmTbl1& w) {
  w.NoticeDays = Notice_MinDays(w);
  w.NoticeFailed =
      Notice_Claims_Fill(*w.SpTbl2[0], *w.SpTbl2[1], Notice_Yyyymm(w).mid(2), w.NoticeDays, Notice_Progress(w)) < 0;
}

void Notice_List_FromSlip(FrmTbl1& w) {
  w.NoticeDays = Notice_MinDays(w);
  w.NoticeFailed =
      Notice_Slip_Fill(*w.SpTbl2[0], *w.SpTbl2[1], Notice_Yyyymm(w).mid(2), w.NoticeDays, Notice_Progress(w)) < 0;
}

void Notice_Print(FrmTbl1& w) {
  const Spread& p = *w.SpTbl2[1];
  if (p.MaxRows() < 1) return;
  FrmPrintForm& form = PrintForm_Load();
  if (form.Spread3.MaxCols() < 8) {
    Msg_Box(QStringLiteral("진료사실통보서 양식 파일이 없습니다.\n") + FrmPrintForm::kSpread3File, vbExclamation,
            QStringLiteral("확인"));
    PrintForm_Unload();
    return;
  }
  auto bottomMost = [&p](int col, int def) {
    for (int r = p.MaxRows(); r >= 1; --r)
      if (p.GetValue(r, col) == QStringLiteral("1")) return r;
    return def;
  };
  const int first = bottomMost(14, 1), last = bottomMost(15, p.MaxRows());
  const QString yyyymm = Notice_Yyyymm(w);
  for (int r = first; r <= last; ++r) {
    if (Trim(p.GetText(r, 1)).isEmpty()) continue;
    Notice_Fill(p, r, yyyymm, Clock_Today(), w.NoticeDays);
    Tbl_Printer_Select();
    GridPrint g;
    g.colHeaders = g.rowHeaders = g.border = g.gridLines = g.rowNumbers = false;
    g.fitToPage = true;
    g.rowHeight = 0;
    g.headWidth = 0;
    g.row1 = 1;
    g.row2 = 26;
    g.col1 = 1;
    g.col2 = 8;
    g.leftMargin = Tbl_MarginLeft[3];
    g.topMargin = Tbl_MarginTop[3];
    QString err;
    const bool ok = Grid_Print(form.Spread3, g, Tbl_PrintPrinter(), &err);
    Tbl_Printer_Restore();
    if (!ok) {
      Msg_Box(err, vbExclamation, QStringLiteral("확인"));
      break;
    }
  }
  PrintForm_Unload();
}

}  // namespace qel
