/*
 * Works out what a patient and the family owe, shows it in the reception window's panels, and
 * changes a visit's discount in its yearly database. A debt is the receivable less the later
 * payments, plus what Misu_LeftSql finds in rows priced again after payment. Misu_Show sets the
 * Today_Row that Refund_ToTodayRow writes to. The banner replaces the whole text of SSPanel20
 * while the latest exam is appended to it, so the banner has to come first.
 */
#include "reception/misu_banner.h"

#include "core/currency.h"
#include "core/list_search2.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/person_checks.h"
#include "reception/visit_write.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Misu_Refresh knows the banner by the word "미수금" in the panel, so this text must keep that word.
const QString kMisuHead = QStringLiteral("[현재미수금 '");

// An amount cell of the grid: its plain number (thousands separators are not an end of it).
Currency Cell_Won(const Spread& grid, int row, int col) {
  QString v = grid.GetValue(row, col);
  v.remove(QLatin1Char(','));
  return Currency::FromDouble(Val(v));
}

QString Won_Text(Currency c) { return c.ToString(); }

// yyyymmdd (a "-" in it ignored) as the grid writes a date: yyyy-mm-dd.
QString Date_Dashed(const QString& ymd) {
  const QString d = Str_ReplaceAll(Trim(ymd), QStringLiteral("-"), QString());
  // Mid counts from 1: 20240305 is cut into 2024, 03 and 05.
  return Left(d, 4) + "-" + Mid(d, 5, 2) + "-" + Mid(d, 7, 2);
}

void Misu_Banner(PersonForm& form, Currency misu) {
  form.Misu_Total() = misu;
  form.SetSSPanel20(kMisuHead + Won_Text(misu) + QStringLiteral("']"));
}

// " title:value" for every valued column from 3 to the second-to-last of a row.
QString Exam_Values(const Spread& grid, int row) {
  QString s;
  // Row 0 holds the column titles. LatestExam_Show reads columns 1 and 2 itself, so the values
  // begin at 3.
  for (int c = 3; c <= grid.MaxCols() - 1; ++c) {
    const QString v = Trim(grid.GetText(row, c));
    if (v.isEmpty()) continue;
    s += " " + Trim(grid.GetText(0, c)) + ":" + v;
  }
  return s;
}

// The last row of an exam grid with a value in columns 3 to the second-to-last; 0 when none.
int Exam_LastRow(const Spread& grid) {
  // Searched from the bottom up, so "last" goes by position in the grid and not by comparing
  // dates.
  for (int r = grid.MaxRows(); r >= 1; --r)
    for (int c = 3; c <= grid.MaxCols() - 1; ++c)
      if (!Trim(grid.GetText(r, c)).isEmpty()) return r;
  return 0;
}

// What the patient's rows left unsettled after a payment still hold to collect (0 when none or unreadable:
// the banner then shows the grid's receivable alone).
Currency Misu_LeftOfRows(const QString& chartNo) {
  const QString code = Trim(chartNo);
  if (code.isEmpty()) return Currency();
  const int thisYear = Clock_Today().year();
  const QString s19 = Setting_FirstVisitDate();
  // A setting of exactly 10 characters gives the first year, "2015-03-02" giving 2015; with any
  // other length only the current year is searched.
  const int firstYear = s19.size() == 10 ? int(Val(Left(s19, 4))) : thisYear;
  Currency left;
  for (int year = firstYear; year <= thisYear; ++year) {
    const QString path = VisitList_Path(QString::number(year));
    // A year without a visit list is passed over and is no error.
    if (!File_Exists(path)) continue;
    auto db = Database::Open(path, Database::ReadOnly);
    if (!db) continue;
    const QVariant v = db->Scalar(QStringLiteral("SELECT sum(") + Misu_LeftSql() + QStringLiteral(") FROM list WHERE code = ?"), {code});
    // In SQLite a sum over no rows is NULL, so a year without visits of this patient adds nothing.
    if (!v.isNull()) left += Currency::FromWon(v.toLongLong());
  }
  return left;
}

void VisitDc_Reload(PersonForm& form) {
  // The history has to be loaded before the rest, because Misu_Show and VisitDays_Mark take their
  // figures from the grid's rows.
  form.VisitPay_History_Load(Trim(form.PersonMask(0)));
  Misu_Show(form);
  VisitDays_Mark(form);
  form.VisitGrid_Format();
  form.PayWait_Search();
}

}  // namespace

// Example: BPrice 10000, BiPrice 5000, SPrice 12000, IPrice 2000, Dc 1000 and MPrice 500 leave
// 15000 - 12000 + 2000 - 1000 - 500 = 3500. MPrice is taken off because the callers add it
// separately. The ifnull calls matter, as one NULL would make the whole result NULL. The
// expression has no parameters of its own, so a caller's "?" numbering stays as it is.
QString Misu_LeftSql() {
  // A row whose visit was priced again after its payment (put back to unsettled, sw1 1) owes what its
  // amounts exceed the part of the payment that was its own (the payment less the arrears paid in with
  // it), its discount and its recorded receivable; a settled row owes only its receivable.
  return QStringLiteral(
      "CASE WHEN sw1 = 1 AND ifnull(SPrice, 0) > 0 THEN max(0, ifnull(BPrice, 0) + ifnull(BiPrice, 0) - ifnull(SPrice, 0) "
      "+ ifnull(IPrice, 0) - ifnull(Dc, 0) - ifnull(MPrice, 0)) ELSE 0 END");
}

void Misu_Show(PersonForm& form) {
  Spread& grid = form.PersonSpread(4);
  // Reset before the scan, since the banner sets the total only for a debt above 0.
  form.Misu_Total() = Currency();
  const QString today = Date_Dashed(form.PersonMask(1));
  Currency unpaid, paidIn;
  for (int r = 1; r <= grid.MaxRows(); ++r) {
    // Added before the date is tested, so the day's own row counts and the rows below it do not.
    unpaid += Cell_Won(grid, r, kPayMPrice);
    paidIn += Cell_Won(grid, r, kPayIPrice);
    const QString date = Trim(grid.GetText(r, kPayDate));
    // A row without a date marks the end of the filled rows and becomes the row of the
    // registration date.
    if (date.isEmpty()) grid.SetText(r, kPayDate, today);
    if (date.isEmpty() || date == today) {
      grid.SetActiveCell(r, grid.ActiveCol());
      form.Today_Row() = r;
      break;
    }
  }
  const Currency misu = unpaid - paidIn + Misu_LeftOfRows(form.PersonMask(0));
  if (misu > Currency()) Misu_Banner(form, misu);
}

void Misu_Refresh(PersonForm& form) {
  Spread& grid = form.PersonSpread(4);
  Currency unpaid, paidIn;
  for (int r = 1; r <= grid.MaxRows(); ++r) {
    unpaid += Cell_Won(grid, r, kPayMPrice);
    paidIn += Cell_Won(grid, r, kPayIPrice);
  }
  const Currency misu = unpaid - paidIn + Misu_LeftOfRows(form.PersonMask(0));
  if (misu > Currency()) {
    Misu_Banner(form, misu);
    return;
  }
  form.Misu_Total() = Currency();
  // Cleared only when the receivable banner is in it; another text in the panel stays.
  if (form.SSPanel20().contains(QStringLiteral("미수금"))) form.SetSSPanel20(QString());
}

void FamilyMisu_Show(PersonForm& form) {
  struct Member {
    QString name, chartNo;
    Currency unpaid, paidIn;
  };
  std::vector<Member> members;
  Spread& family = form.PersonSpread(1);
  for (int r = 1; r <= family.MaxRows(); ++r) {
    const QString name = Trim(family.GetText(r, 1));
    // The family list ends at the first row whose name is empty or "-"; rows below it are not
    // read.
    if (name.isEmpty() || name == QStringLiteral("-")) break;
    members.push_back({name, Family_Number(family.GetText(r, 3)), {}, {}});
  }
  if (members.empty()) return;

  const int thisYear = Clock_Today().year();
  const QString s19 = Setting_FirstVisitDate();
  const int firstYear = s19.size() == 10 ? int(Val(Left(s19, 4))) : thisYear;
  const int limit = List_RetryLimit();
  // Counted over all the years together, not per year: with a limit of 3, the fourth failure ends
  // the search.
  int failures = 0;
  for (int year = firstYear; year <= thisYear; ++year) {
    const QString path = VisitList_Path(QString::number(year));
    if (!File_Exists(path)) continue;
    // One year is read whole, or again after a failure; the sums of a year count once.
    for (;;) {
      DbError e;
      // Made anew for each try and added to the members only once the whole year has been read. If
      // the third member's query fails, the first two are read again without being counted twice.
      std::vector<std::pair<Currency, Currency>> sums(members.size());
      bool ok = false;
      if (auto db = Database::Open(path, Database::ReadOnly, &e)) {
        ok = true;
        Query q(*db, QStringLiteral("SELECT sum(ifnull(MPrice, 0) + ") + Misu_LeftSql() + QStringLiteral("), sum(IPrice) FROM list WHERE code = ?"));
        for (size_t i = 0; i < members.size() && ok; ++i) {
          // A member without a chart number stays in the list with sums of 0.
          if (members[i].chartNo.isEmpty()) continue;
          // The one prepared query serves each member in turn, so it is reset before the next
          // number is bound.
          q.Reset();
          q.Bind(1, members[i].chartNo);
          if (q.Next()) {
            if (!q.Value(0).isNull()) sums[i].first = Currency::FromWon(q.Value(0).toLongLong());
            if (!q.Value(1).isNull()) sums[i].second = Currency::FromWon(q.Value(1).toLongLong());
          } else if (q.Error().Failed() || !q.Ok()) {
            e = q.Error();
            ok = false;
          }
        }
      }
      if (ok) {
        for (size_t i = 0; i < members.size(); ++i) {
          members[i].unpaid += sums[i].first;
          members[i].paidIn += sums[i].second;
        }
        break;
      }
      // Only a lock is worth waiting for; after another error the year is tried again at once.
      if (e.IsLock()) Db_LockPause();
      if (++failures > limit) {
        Msg_Box(QStringLiteral("오류번호 : ") + QString::number(e.code) + "\r\n" + QStringLiteral("오류내용 : ") + e.text +
                    "\r\n" + "(" + path + ")",
                vbExclamation);
        return;
      }
    }
  }

  const Currency one = Currency::FromWon(1);
  QString text = QStringLiteral("미수자:");
  Currency total;
  for (const Member& m : members) {
    const Currency owed = m.unpaid - m.paidIn;
    // A member who has paid more than was owed lowers the family's total but is not named: 5000
    // and -2000 give 3000 with one name. Below one won in total the panel is left as it was.
    total += owed;
    if (owed >= one) text += "," + m.name;
  }
  if (total >= one) form.SetSSPanel23(text + QStringLiteral("[가족 총미수금:") + Won_Text(total) + "]");
}

void LatestExam_Show(PersonForm& form) {
  Spread& eye = form.PersonSpread(3);
  if (eye.MaxRows() > 10) {
    if (const int r = Exam_LastRow(eye)) {
      const QString side = Trim(eye.GetText(r, 2));
      // Appended to the caption as it stands, so the caption must be set afresh for each patient
      // or the exam text piles up.
      QString t = form.Caption() + QStringLiteral(" [최근안검사일: ") + Trim(eye.GetText(r, 1)) + "(" + side + ")" +
                  Exam_Values(eye, r);
      // When the last valued row is the "우" side, the row above it is shown as the other side; r >
      // 1 keeps the title row out.
      if (side == QStringLiteral("우") && r > 1)
        t += " (" + Trim(eye.GetText(r - 1, 2)) + ")" + Exam_Values(eye, r - 1);
      form.SetCaption(t + "]");
    }
  }
  Spread& basic = form.PersonSpread(2);
  if (basic.MaxRows() > 10) {
    const QString panel = Trim(form.SSPanel20());
    if (const int r = Exam_LastRow(basic))
      form.SetSSPanel20(panel + QStringLiteral(" [최근기초검사일: ") + Trim(basic.GetText(r, 1)) + Exam_Values(basic, r) + "]");
    else
      form.SetSSPanel20(panel);
  }
}

void VisitDays_Mark(PersonForm& form) {
  Spread& grid = form.PersonSpread(4);
  // With "NO" a visit with a total of 0 is marked too, otherwise only one above 0. An empty total
  // is not marked in either case.
  const bool everyDay = Setting_LedgerExcludeGeneral() == QStringLiteral("NO");
  for (int r = 1; r <= grid.MaxRows(); ++r) {
    const QString date = Trim(grid.GetText(r, kPayDate));
    // The first row without a full yyyy-mm-dd date ends the marking.
    if (date.size() != 10) break;
    const QString total = Trim(grid.GetValue(r, kPayTotPrice));
    if (total.isEmpty() || !(everyDay || Val(total) > 0)) continue;
    const double gb1 = Val(grid.GetValue(r, kPayGb1));
    // Only classes 0 to 17 are turned into a style name, class 3 giving "B3"; a row outside that
    // range is skipped and the scan goes on.
    if (gb1 < 0 || gb1 > 17) continue;
    const QDate day = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    if (day.isValid()) form.SSMonth1_SetDayStyle(day, QStringLiteral("B") + QString::number(int(gb1)));
  }
}

void RareAid_ColumnAdd(Spread& grid) {
  // Each call adds one more column, so it is meant to run once per grid. The column count is
  // raised before the title and width are set, as they address the new column.
  const int col = grid.MaxCols() + 1;
  grid.SetMaxCols(col);
  grid.SetText(0, col, QStringLiteral("희귀질환 지원금"));
  grid.SetColWidth(col, 11.5);
  grid.SetRow(-1);
  grid.SetCol(col);
  grid.SetCellType(CellType::Integer);
  grid.SetTypeNumberMax(999999999);
}

// The special case outranks date and kind: gb3 5 is true even in 2007, and gb3 25 is false even
// with gb6 2. Otherwise the dates are compared as text, which works only for yyyymmdd without
// dashes; 20080331 is still false.
bool RareAid_Applies(const QString& ymd, int16_t gb3, int16_t gb6) {
  if (gb3 == 5 || gb3 == 20 || gb3 == 21) return true;
  if (gb3 == 25 || gb3 == 26) return false;
  return ymd.compare(QStringLiteral("20080401")) >= 0 && gb6 == 2;
}

void VisitDc_Apply(PersonForm& form, int32_t row) {
  const QString chartNo = Trim(form.PersonMask(0));
  if (chartNo.isEmpty() || Trim(form.PersonText(0)).isEmpty()) return;
  if (Msg_Box(QStringLiteral("입력하신 DC금액을 진료비에 적용하시겠습니까?"), vbYesNo + vbExclamation + vbDefaultButton2,
              QStringLiteral("DC금액적용")) != vbYes) {
    // After a No the reload puts the stored discount back in place of the typed one.
    VisitDc_Reload(form);
    return;
  }
  Spread& grid = form.PersonSpread(4);
  const QString date = Trim(grid.GetText(row, kPayDate));
  if (date.size() != 10) return;
  // The visit's own year picks the database, so a discount on last year's visit goes into last
  // year's file.
  const QString path = VisitList_Path(Left(date, 4));
  if (!File_Exists(path)) return;
  // Date digits and chart number joined: 2024-03-05 and chart 1234 make "202403051234".
  const QString key = Str_ReplaceAll(date, QStringLiteral("-"), QString()) + chartNo;

  DbError e;
  // Reads e when it is called, so the error has to be stored in e beforehand. The database is null
  // when opening failed, and there is then nothing to roll back.
  auto fail = [&](Database* db) {
    if (db) db->Rollback();
    Msg_Box(path + QStringLiteral(" 데이타베이스 확인") + e.text);
  };
  auto db = Database::Open(path, Database::ReadWrite, &e);
  if (!db || !db->Begin(&e)) return fail(db.get());
  qlonglong rowid = 0, sPrice = 0, shPrice = 0, shPriceCd = 0, oldDc = 0;
  bool found = false;
  {
    // Of several rows with the same key the one with the lowest rowid is taken, and the update
    // goes to that rowid alone. The inner block ends the query before the update and commit run.
    Query q(*db, QStringLiteral("SELECT rowid, SPrice, SHPrice, SHPrice_CD, Dc FROM list WHERE Key = ? ORDER BY rowid LIMIT 1"));
    q.Bind(1, key);
    found = q.Next();
    if (found) {
      rowid = q.Value(0).toLongLong();
      sPrice = q.Value(1).toLongLong();
      shPrice = q.Value(2).toLongLong();
      shPriceCd = q.Value(3).toLongLong();
      oldDc = q.Value(4).toLongLong();
    } else if (q.Error().Failed() || !q.Ok()) {
      e = q.Error();
    }
  }
  // Finding no row is not an error in itself: a failed read goes to the database warning, a
  // missing visit to the advice to register first.
  if (!found && e.Failed()) return fail(db.get());
  if (!found) {
    db->Rollback();
    Msg_Box(QStringLiteral("접수를 먼저 하시고 다시 등록하세요."));
    VisitDc_Reload(form);
    return;
  }
  const qlonglong dc = qlonglong(Fix(Val(grid.GetValue(row, kPayDc))));
  // The amount before any discount bounds the discount: the amount received never turns negative.
  const qlonglong before = sPrice + oldDc;
  // With 9000 received and an old discount of 1000 the bound is 10000: a discount of 10000 is
  // accepted and leaves 0, while 10001 is refused.
  if (dc < 0 || dc > before) {
    db->Rollback();
    Msg_Box(dc < 0 ? QStringLiteral("DC금액을 확인하세요.")
                   : QStringLiteral("DC금액은 진료비(") + QString::number(before) + QStringLiteral("원)보다 클 수 없습니다."),
            vbExclamation);
    VisitDc_Reload(form);
    return;
  }
  // The old discount is given back before the new one is taken off. In the same example a new
  // discount of 3000 makes SPrice 7000, and SHPrice also falls by 2000.
  const qlonglong newSh = shPrice + oldDc - dc;
  if (!db->Exec(QStringLiteral("UPDATE list SET SPrice = ?, SHPrice = ?, SHPrice_CH = ?, Dc = ? WHERE rowid = ?"),
                {sPrice + oldDc - dc, newSh, newSh - shPriceCd, dc, rowid}, &e) ||
      !db->Commit(&e))
    return fail(db.get());
  VisitDc_Reload(form);
}

void Refund_ToTodayRow(PersonForm& form) {
  // Today_Row comes from Misu_Show; at 0 or below there is no row to write to. Only the grid cell
  // changes here, not the database.
  const int32_t row = form.Today_Row();
  if (row > 0) form.PersonSpread(4).SetText(row, kPayHPrice, form.PersonMask(5));
}

}  // namespace qel
