#include "claim/files/jungsin_write.h"

#include <QFileInfo>

#include "claim/files/edi_write.h"
#include "claim/files/record_grids.h"
#include "core/code_helpers.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "drg/drg_setup.h"
#include "fee/inpatient_fees.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"

namespace qel {
namespace {

int Lead2Val(const QString& s) { return static_cast<int>(Val(Left(Trim(s), 2))); }
QString Cell(Spread* g, int r, int c) { return g && r <= g->MaxRows() ? Trim(g->GetText(r, c)) : QString(); }
QString Fee(const JungsinRunValues& v, int row) { return Cell(v.fee, row, 2); }
// An amount as a whole number; 0 as an empty text, which the formatter zero-fills.
QString Amt(int64_t v) { return v == 0 ? QString() : QString::number(v); }
QString X(int n, const QString& v) { return EdiField_Format(QStringLiteral("X"), QString::number(n), v); }
QString N9(int n, const QString& v) { return EdiField_Format(QStringLiteral("9"), QString::number(n), v); }

QString BandDigit(const QString& band) {
  if (band == QStringLiteral("①")) return QStringLiteral("1");
  if (band == QStringLiteral("②")) return QStringLiteral("2");
  if (band == QStringLiteral("③")) return QStringLiteral("3");
  if (band == QStringLiteral("⑦")) return QStringLiteral("7");
  return QString();
}

QString Guardian(const JungsinStmt& s) {
  return s.GuardianCount > 0 || s.GuardianFlag ? QStringLiteral("9") : QString();
}

// Diagnosis code without its first point, upper-cased.
QString DisCode(const QString& raw) {
  QString code = Trim(raw);
  const int dot = int(code.indexOf('.'));
  if (dot >= 0) code = code.left(dot) + code.mid(dot + 1);
  return Trim(code).toUpper();
}

// The first-start rule of stay statements: list column 24 differs from column 37.
bool FirstStartDiffers(const JungsinRunValues& v) {
  return Cell(v.list, v.row, 24) != Cell(v.list, v.row, 37);
}
QString FirstStartCode(int16_t claimType, const QString& f9, const QString& f10) {
  switch (claimType) {
    case 0: return !Trim(f9).isEmpty() && !Trim(f10).isEmpty() ? QStringLiteral("3") : QString();
    case 1: return QStringLiteral("1");
    case 2: return QStringLiteral("2");
    default: return QString();
  }
}

void Set(Spread* g, int field, const QString& value) { g->SetText(field, 4, value); }

// Takes out the lines a failed call stored (rows from..to of a column).
void Clear_Rows(Spread* out, int col, int from, int to) {
  if (!out) return;
  for (int r = from; r <= to && r <= out->MaxRows(); ++r) out->SetText(r, col, QString());
}

}  // namespace

void Jungsin_ReadInputs(JungsinRunValues& v, const QString& chartNo, const std::vector<QString>& approvalDates,
                        const QString& episodeStart, const std::vector<QString>& memoDates, bool period,
                        const QString& from, const QString& to) {
  v.approvals.clear();
  v.memos.clear();
  if (!Db_Folder.isEmpty()) {
    const QString m3 = Db_Folder + QStringLiteral("\\M3Approval.mdb");
    v.approvals = EdiDetail_ReadApprovals(m3, chartNo, approvalDates);
    // the episode's start only when the dates themselves found nothing (else its lines came twice)
    if (v.approvals.empty() && !approvalDates.empty() && Trim(episodeStart).size() >= 8) {
      std::vector<EdiApproval> first = EdiDetail_ReadApprovals(m3, chartNo, {Left(Trim(episodeStart), 8)});
      if (!first.empty()) v.approvals.push_back(first.front());
    }
  }
  v.memos = EdiDetail_ReadMemos(Trim(Setup_Ary(33)) + QStringLiteral("_memo.mdb"), chartNo, memoDates, period, from, to,
                                false);
}

bool JungsinHead_Fill(ClaimRecordGrids& grids, const JungsinHeadArgs& a) {
  grids.JungsinSpread_Clear(620);
  Spread* g = grids.JungsinSpread(620);
  const int s13 = Lead2Val(Setup_Ary(13));
  const int grp = a.group;
  // both claim programs write form 065 here
  Set(g, 1, QStringLiteral("065"));
  Set(g, 2, QStringLiteral("065"));
  Set(g, 3, a.yyyymm + a.ediNo);
  Set(g, 4, QStringLiteral("H011"));
  Set(g, 5, Trim(Setup_Ary(2)));
  Set(g, 6, QStringLiteral("1"));
  Set(g, 7, grp == 1 ? QStringLiteral("2") : grp == 2 ? (s13 == 4 || s13 == 0 ? QStringLiteral("1") : QStringLiteral("2"))
                                                      : QStringLiteral("4"));
  Set(g, 8, a.claimType == 1 ? QStringLiteral("1") : a.claimType == 2 ? QStringLiteral("2") : QStringLiteral(" "));
  Set(g, 10, QStringLiteral("5"));
  QString form = grp == 1 || grp == 3 ? QStringLiteral("3") : grp == 2 || grp == 4 ? QStringLiteral("4") : QString();
  if (a.kind == 10) form = QStringLiteral("5");
  Set(g, 12, form);
  Set(g, 13, a.yyyymm);
  const JungsinTotalSet* t = a.totals.stay.count >= 1 ? &a.totals.stay : a.totals.day.count >= 1 ? &a.totals.day : nullptr;
  if (t) {
    Set(g, 14, QString::number(t->count));
    Set(g, 15, QString::number(t->Total));
    Set(g, 16, QString::number(t->CoPay));
    Set(g, 18, QString::number(t->ClaimAmt));
    Set(g, 19, QString::number(t->Disabled));
  }
  Set(g, 20, QStringLiteral("0"));
  Set(g, 21, QStringLiteral("0"));
  Set(g, 26, a.runDate);
  const QString s79 = Trim(Setup_Ary(79));
  Set(g, 27, s79.isEmpty() ? Trim(Setup_Ary(11)) : s79);
  Set(g, 28, Trim(Setup_Ary(77)));
  const QString s78 = Trim(Setup_Ary(78));
  Set(g, 29, s78.size() == 13 ? s78 : Mid(s78, 1, 6) + Mid(s78, 8, 7));
  if (s13 == 0 || s13 == 3 || s13 == 4 || s13 == 5 || s13 == 6) Set(g, 30, Approval_No);
  Set(g, 31, Trim(Setup_Ary(443)));
  return grids.JungsinEDIText(620, int16_t(grp), 1);
}

std::vector<EdiMemoRow> Jungsin_MemoRows(const JungsinRunValues& v, const JungsinStmt& s, bool disk) {
  std::vector<EdiMemoRow> rows;
  // the grid's rows keep their sequence numbers; the writer's own continue after the grid's last row
  int seq = v.memo ? v.memo->MaxRows() : 0;
  auto add = [&rows, &seq](const QString& code, const QString& text) {
    rows.push_back({QStringLiteral("1"), QString(), code, text, ++seq, QString()});
  };
  for (int r = 1; v.memo && r <= v.memo->MaxRows(); ++r)
    if (!Cell(v.memo, r, 3).isEmpty()) {
      const int n = int(Val(Cell(v.memo, r, 5)));
      rows.push_back({Cell(v.memo, r, 1), Cell(v.memo, r, 2), Cell(v.memo, r, 3), v.memo->GetText(r, 4), n > 0 ? n : r,
                      Cell(v.memo, r, 6)});
    }
  const bool outpatient = s.Kind == 2;
  auto ms003 = [&] {
    if (!outpatient) return;
    const QString t = N9(2, s.ClassCode);
    add(QStringLiteral("MS003"), Val(t) == 0 ? QString() : t);
  };
  auto mt002 = [&] {
    for (int k = 1; k <= 12 && v.dis; ++k) {
      const QString sp = Cell(v.dis, k, 8);
      if (!sp.isEmpty()) add(QStringLiteral("MT002"), X(4, sp.toUpper()));
    }
  };
  if (disk) {
    mt002();
    ms003();
    for (int r = 2; v.fee && r <= v.fee->MaxRows(); ++r) {
      const QString sec = Cell(v.fee, r, 6);
      if (sec.isEmpty()) break;
      if (sec != QLatin1String("MO")) continue;
      const QString c12 = Cell(v.fee, r, 12);
      const bool night = c12.contains(QStringLiteral("심야")) && c12.mid(4, 1) == QLatin1String("-") &&
                         c12.mid(7, 1) == QLatin1String("-");
      if (!c12.isEmpty() && !c12.startsWith(QLatin1String("F,")) && !night) add(QStringLiteral("MX999"), X(700, c12));
    }
  } else {
    ms003();
    mt002();
  }
  const QString start = disk ? v.startYmd : s.StartYmd;
  if (start >= QLatin1String("20070701"))
    for (const EdiApproval& a : v.approvals) {
      const QString cfr = Trim(a.cfrNo), tj = Trim(a.tjCode);
      if (cfr.size() == 23) add(QStringLiteral("MT019"), cfr.mid(10));
      if (tj.size() == 4) add(QStringLiteral("MT018"), tj.toUpper());
    }
  QString period;
  for (const EdiAskMemo& m : v.memos) {
    const QString code = Trim(m.code).toUpper();
    if (code == QLatin1String("MS005")) period = EdiDetail_MemoText(m, code, false);
    if (code.left(5) == QLatin1String("MS005")) add(code, X(700, period));
  }
  return rows;
}

bool JungsinEdi_Write(ClaimRecordGrids& grids, const JungsinRunValues& v, const JungsinStmt& s, JungsinGroupState& g) {
  Err_Proc = QStringLiteral("Edi_Write");
  const JungsinGroupState before = g;
  const int16_t col = s.Kind;
  const QString claimNo = v.yyyymm + v.ediNo;
  auto fail = [&] {
    for (int k = 1; k <= 4; ++k)
      Clear_Rows(grids.JungsinSpread(int16_t(FamilyOut_Base + k)), col, before.lines[size_t(k)] + 1, g.lines[size_t(k)]);
    for (int set = 621; set <= 624; ++set) grids.JungsinSpread_Clear(int16_t(set));
    g = before;
    return false;
  };
  auto put = [&](int set) {
    const int k = set - 620;
    ++g.lines[size_t(k)];
    if (!grids.JungsinEDIText(int16_t(set), col, g.lines[size_t(k)])) return false;
    grids.JungsinSpread_Clear(int16_t(set));
    return true;
  };
  const bool inpatient = s.Kind == 1;

  // general statement
  ++g.stmtSerial;
  const QString serial = QString::number(g.stmtSerial);
  Spread* r = grids.JungsinSpread(621);
  Set(r, 1, claimNo);
  Set(r, 2, serial);
  Set(r, 3, !inpatient ? QStringLiteral("H041") : SumPrice_HasAF(v.fee) ? QStringLiteral("H042") : QStringLiteral("H040"));
  Set(r, 4, Trim(Setup_Ary(2)));
  Set(r, 5, Fee(v, 100));
  Set(r, 6, Fee(v, 105));
  Set(r, 8, v.claimType == 0 || v.claimType == 3 ? QString() : QString::number(v.claimType));
  Set(r, 9, Fee(v, 73));
  Set(r, 10, Fee(v, 74));
  Set(r, 11, Fee(v, 75));
  Set(r, 13, s.StartYmd);
  Set(r, 14, Fee(v, 104));
  Set(r, 15, Fee(v, 103));
  Set(r, 16, Fee(v, 106));
  Set(r, 17, Fee(v, 107));
  Set(r, 18, QString::number(s.BenefitDays));
  Set(r, 19, inpatient ? QString::number(s.StayDays) : Fee(v, 113));
  Set(r, 20, BandDigit(s.Band));
  Set(r, 21, Guardian(s));
  if (!inpatient) Set(r, 22, QString::number(s.InDrugDays));
  Set(r, 23, QString::number(s.OutRxDays));
  Set(r, 24, Amt(s.Total));
  Set(r, 25, Amt(s.CoPay));
  Set(r, 26, Amt(s.ClaimAmt));
  Set(r, 27, Amt(s.Disabled));
  Set(r, 28, Amt(s.Advance));
  Set(r, 29, QStringLiteral("0"));
  Set(r, 30, QStringLiteral("0"));
  Set(r, 31, QStringLiteral("0"));
  if (inpatient && FirstStartDiffers(v)) {
    Set(r, 12, Cell(v.list, v.row, 24));
    Set(r, 8, FirstStartCode(v.claimType, r->GetText(9, 4), r->GetText(10, 4)));
  }
  if (!put(621)) return fail();

  // diagnoses
  Spread* d = grids.JungsinSpread(622);
  for (int k = 1; k <= 12 && v.dis; ++k) {
    if (Cell(v.dis, k, 1).isEmpty()) continue;
    Set(d, 1, claimNo);
    Set(d, 2, serial);
    Set(d, 3, k == 1 ? QStringLiteral("1") : Cell(v.dis, k, 3) == QLatin1String("1") ? QStringLiteral("3") : QStringLiteral("2"));
    Set(d, 4, DisCode(v.dis->GetText(k, 1)));
    if (!put(622)) return fail();
  }

  // prescription issues: "yyyymmdd-sssss" entries, each followed by one separator
  Spread* p = grids.JungsinSpread(623);
  QString rest = s.RxNumbers;
  while (rest.size() >= 14) {
    const QString e = rest.left(14);
    rest = rest.mid(15);
    Set(p, 1, claimNo);
    Set(p, 2, serial);
    Set(p, 3, e.left(8) + e.mid(9, 5));
    if (!put(623)) return fail();
  }

  // specific details
  std::vector<EdiMemoRow> rows = Jungsin_MemoRows(v, s, false);
  EdiDetail_Sort(rows);
  Spread* m = grids.JungsinSpread(624);
  QString lastCode, lastText;
  bool any = false;
  for (const EdiMemoRow& row : rows) {
    if (Trim(row.text).isEmpty()) continue;
    if (row.line.isEmpty() && any && row.code == lastCode && row.text == lastText) continue;
    Set(m, 1, claimNo);
    Set(m, 2, serial);
    Set(m, 3, row.level);
    Set(m, 4, row.code);
    Set(m, 5, row.text);
    if (!put(624)) return fail();
    any = true;
    lastCode = row.code;
    lastText = row.text;
  }
  return true;
}

bool JungsinDisk_Write(ClaimRecordGrids& grids, const JungsinRunValues& v, const JungsinStmt& s, int32_t* nextLine,
                       EdiGroupTotals* totals) {
  Err_Proc = QStringLiteral("Disk_Write");
  const int32_t firstLine = *nextLine;
  const EdiGroupTotals savedTotals = totals ? *totals : EdiGroupTotals{};
  const int16_t col = s.Kind;
  const bool inpatient = s.Kind == 1;
  Spread* out = grids.DiskSpread(DiskOut_Index);
  auto fail = [&] {
    Clear_Rows(out, col, firstLine, *nextLine - 1);
    for (int set : {6210, 622, 6230, 624}) grids.DiskSpread_Clear(int16_t(set));
    *nextLine = firstLine;
    if (totals) *totals = savedTotals;
    return false;
  };
  int recordNo = 0;
  auto put = [&](int set) {
    if (!grids.DiskText(int16_t(set), col, *nextLine)) return false;
    ++*nextLine;
    grids.DiskSpread_Clear(int16_t(set));
    return true;
  };

  // care start date: the first visit day of the month, else Ask_StartYmd; a stay's row 114
  QString first;
  for (int d = 1; d <= 31 && first.isEmpty(); ++d)
    if (v.days[size_t(d)]) first = v.yyyymm + QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
  QString start = first.isEmpty() ? Trim(v.startYmd) : first;
  if (inpatient && Fee(v, 114).size() == 8) start = Fee(v, 114);

  if (totals) {
    auto& a = inpatient ? totals->in : totals->out;
    a[0] += int32_t(s.Total);
    a[1] += int32_t(s.CoPay);
    a[3] += int32_t(s.ClaimAmt);
    a[4] += int32_t(s.Disabled);
  }

  const QString inst = Trim(Setup_Ary(2));
  QString serial = Cell(v.list, v.row, 0);
  if (serial.isEmpty()) serial = QString::number(v.row);

  // general record
  grids.DiskSpread_Clear(6210);
  Spread* r = grids.DiskSpread(6210);
  Set(r, 1, inst);
  Set(r, 2, serial);
  Set(r, 3, QString::number(++recordNo));
  Set(r, 4, QStringLiteral("1"));
  Set(r, 5, inpatient ? QStringLiteral("10") : QStringLiteral("11"));
  Set(r, 6, QStringLiteral("5"));
  Set(r, 8, Fee(v, 100));
  Set(r, 9, Fee(v, 103));
  Set(r, 10, QString::number(s.OutRxDays));
  Set(r, 12, Fee(v, 104));
  Set(r, 13, Fee(v, 106));
  Set(r, 14, Fee(v, 107));
  Set(r, 16, inpatient ? QString::number(s.StayDays) : Fee(v, 113));
  Set(r, 17, QString::number(s.BenefitDays));
  if (grids.Form() == ClaimForm::F065) Set(r, 18, QStringLiteral("0"));
  if (!inpatient) Set(r, 19, QString::number(s.InDrugDays));
  Set(r, 24, BandDigit(s.Band));
  Set(r, 25, Guardian(s));
  Set(r, 29, Amt(s.Total));
  Set(r, 30, Amt(s.CoPay));
  Set(r, 31, Amt(s.ClaimAmt));
  Set(r, 32, Fee(v, 105));
  Set(r, 33, Amt(s.Advance));
  Set(r, 34, Fee(v, 73));
  Set(r, 35, Fee(v, 74));
  Set(r, 36, Fee(v, 75));
  Set(r, 37, QString::number(v.claimType));
  if (inpatient && FirstStartDiffers(v)) {
    Set(r, 38, Cell(v.list, v.row, 24));
    Set(r, 37, FirstStartCode(v.claimType, r->GetText(34, 4), r->GetText(35, 4)));
  }
  if (!put(6210)) return fail();

  // diagnoses
  const QString firstAdm = Cell(v.list, v.row, 24);
  Spread* d = grids.DiskSpread(622);
  for (int k = 1; k <= 12 && v.dis; ++k) {
    if (Cell(v.dis, k, 1).isEmpty()) continue;
    grids.DiskSpread_Clear(622);
    Set(d, 1, inst);
    Set(d, 2, serial);
    Set(d, 3, QString::number(++recordNo));
    Set(d, 4, QStringLiteral("2"));
    Set(d, 6, k == 1 ? QStringLiteral("1") : Cell(v.dis, k, 3) == QLatin1String("1") ? QStringLiteral("3") : QStringLiteral("2"));
    Set(d, 7, DisCode(v.dis->GetText(k, 1)));
    QString date = start;
    if (k > 1) {
      const QString c4 = Cell(v.dis, k, 4);
      if (inpatient) {
        date = c4 > firstAdm ? c4 : firstAdm;
      } else {
        const int day = int(Val(Right(c4, 2)));
        date = c4.size() == 8 && day >= 1 && day <= 31 && v.days[size_t(day)] ? c4 : start;
      }
    }
    Set(d, 8, date);
    const int kwa = int(Val(Cell(v.dis, k, 6)));
    Set(d, 9, Right(QStringLiteral("00") + (kwa >= 1 ? QString::number(kwa) : Left(Setup_Ary(12), 2)), 2));
    if (inpatient) {
      const int arr = int(Val(Cell(v.dis, k, 11))), adm = int(Val(Cell(v.dis, k, 12)));
      Set(d, 10, (arr < 1 ? QStringLiteral("3") : QString::number(arr)) + (adm < 1 ? QStringLiteral("2") : QString::number(adm)));
    } else {
      Set(d, 10, QStringLiteral("00"));
    }
    const int resIdx = int(Val(Cell(v.dis, k, 7)));
    QString result = resIdx < 1 ? QStringLiteral("1") : Left(Cell(v.dis, k, 7), 1);
    if (v.result > 0) result = QString::number(v.result);
    if (result == QLatin1String("5")) result = QStringLiteral("1");
    Set(d, 11, result);
    if (!put(622)) return fail();
  }

  // outside prescription lines
  Spread* p = grids.DiskSpread(6230);
  for (int k = 1; v.ps && k <= v.ps->MaxRows(); ++k) {
    if (Cell(v.ps, k, 1).isEmpty()) break;
    grids.DiskSpread_Clear(6230);
    Set(p, 1, inst);
    Set(p, 2, serial);
    Set(p, 3, QString::number(++recordNo));
    Set(p, 4, QStringLiteral("5"));
    Set(p, 6, Cell(v.ps, k, 5));
    Set(p, 8, Cell(v.ps, k, 6));
    Set(p, 10, Cell(v.ps, k, 7));
    Set(p, 11, Cell(v.ps, k, 8));
    Set(p, 12, Cell(v.ps, k, 9));
    Set(p, 14, Cell(v.ps, k, 11));
    Set(p, 16, Cell(v.ps, k, 1));
    Set(p, 17, Cell(v.ps, k, 2));
    if (!put(6230)) return fail();
  }

  // specific details
  JungsinRunValues started = v;
  started.startYmd = Trim(v.startYmd).isEmpty() ? first : v.startYmd;
  std::vector<EdiMemoRow> rows = Jungsin_MemoRows(started, s, true);
  EdiDetail_Sort(rows);
  grids.DiskSpread_Clear(624);
  int32_t last = *nextLine - 1;
  DiskDetailArgs a;
  a.group = col;
  a.serial = serial;
  a.recordNo = &recordNo;
  a.lineNo = &last;
  if (!EdiDetail_WriteDisk(grids, a, rows)) {
    *nextLine = last + 1;
    return fail();
  }
  *nextLine = last + 1;
  return true;
}

}  // namespace qel
