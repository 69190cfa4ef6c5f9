/*
 * Removes one patient from the yearly visit lists, the monthly chart files and finally the patient
 * database, once the user has confirmed. Patient_Delete gathers the answers, then runs two local
 * steps: one copies a year's list rows to the archive and deletes them, the other deletes a
 * month's chart rows. Both note a failing file in the result, and the patient record is touched
 * only while that list is empty. One time stamp and one running number serve the whole run, and
 * Archive_Rows does the copying for list and person rows alike.
 */
#include "reception/patient_delete.h"

#include <QVariantList>
#include <algorithm>
#include <functional>
#include <memory>

#include "core/currency.h"
#include "core/frm_password.h"
#include "core/joint_write.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/table_layouts.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "reception/person_store.h"
#include "reception/reception_globals.h"
#include "reception/visit_write.h"
#include "reception/reception_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const QString kDeleteTitle = QStringLiteral("신상삭제");

// The extension is optional in the setting: "person.mdb", "person.MDB" and "person" all give
// "personD.mdb", beside the patient database.
QString Archive_Path(const QString& personDb) {
  QString base = Trim(personDb);
  if (base.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive)) base.chop(4);
  return base + QStringLiteral("D.mdb");
}

// The archive table, made when the installed archive file lacks it.
bool Archive_Table(Database& db, const TableLayout& layout) {
  // An existing table is accepted by its name alone; Archive_Rows then leaves out whatever columns
  // it lacks.
  return db.TableExists(layout.name) || Schema_CreateTableLayout(db, layout);
}

// Adds the rows the query reads to the archive table, each with its stamp; one transaction.
bool Archive_Rows(Database& archive, const QString& table, Query& source, const QStringList& copied,
                  const std::function<QVariantList(Query&)>& stamp, const QStringList& stampCols,
                  DbError* err = nullptr) {
  const QStringList have = archive.Columns(table);
  auto has = [&](const QString& c) { return have.contains(c, Qt::CaseInsensitive); };
  if (!archive.Begin(err)) return false;
  bool ok = true;
  // The first failing insert ends the loop and leads to the rollback, so the archive gets all rows
  // of the query or none.
  while (ok && source.Next()) {
    QStringList cols;
    QVariantList vals;
    // Called exactly once per row read: the stamp of the list rows counts up a number each time,
    // and a second call would leave a gap.
    const QVariantList s = stamp(source);
    // Names and values are paired by position, so the stamp must return at least as many values as
    // stampCols has names, in the same order.
    for (int i = 0; i < stampCols.size(); ++i)
      if (has(stampCols[i])) {
        cols << stampCols[i];
        vals << s[i];
      }
    // A column is copied only when both tables have it, so files with differing sets of columns
    // can still be archived.
    for (const QString& c : copied)
      if (has(c) && source.ColumnIndex(c) >= 0) {
        cols << c;
        vals << source.Value(c);
      }
    QStringList marks;
    for (int i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
    ok = archive.Exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + cols.join(QStringLiteral(", ")) +
                          QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                      vals, err);
  }
  // Next() gives false at the end of the rows and also on a read error. Without this test a read
  // that broke off halfway would be committed as complete, and the caller would go on to delete
  // rows that were never copied.
  if (ok && source.Error().Failed()) {
    ok = false;
    if (err) *err = source.Error();
  }
  if (ok && archive.Commit(err)) return true;
  archive.Rollback();
  return false;
}

QString Computer() { return Left(Com_Name, 20); }

// Every delete of one file in one transaction; tables the file does not have hold nothing to delete.
bool Delete_InOne(const QString& path, const QStringList& tables, const QString& where, const QVariantList& args) {
  // The same condition and arguments serve every table in the list, so each must have the columns
  // the condition names. The first failing delete stops the loop, and the rollback brings back
  // what the earlier tables had lost.
  auto db = Database::Open(path, Database::ReadWrite);
  if (!db || !db->Begin()) return false;
  bool ok = true;
  for (const QString& t : tables) {
    if (!db->TableExists(t)) continue;
    if (!(ok = db->Exec(QStringLiteral("DELETE FROM ") + t + QStringLiteral(" WHERE ") + where, args))) break;
  }
  if (ok && db->Commit()) return true;
  db->Rollback();
  return false;
}

// yymm is compared as text, and the upper bound keeps two-digit years from 80 on out of the DisDay
// range: "0706" goes without DisDay, "0707" and "7912" get it, "9912" does not.
QStringList Chart_Tables(const QString& yymm) {
  QStringList t{QStringLiteral("dis")};
  if (yymm.compare(QStringLiteral("0707")) >= 0 && yymm.compare(QStringLiteral("8001")) < 0) t << QStringLiteral("DisDay");
  t << QStringLiteral("present") << QStringLiteral("slip");
  return t;
}

}  // namespace

bool Person_Archive_Deleted(const QString& personDb, const QString& chartNo, const QString& dymd, const QString& dtime) {
  const QString archivePath = Archive_Path(personDb);
  // A missing archive file counts as success, which lets the deletion go on without a copy.
  if (!File_Exists(archivePath)) return true;
  QString src = Trim(personDb);
  if (!src.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive)) src += QStringLiteral(".mdb");
  auto db = Database::Open(src, Database::ReadOnly);
  if (!db) {
    Msg_Box(src + QStringLiteral(" 데이타베이스 확인"));
    return false;
  }
  auto archive = Database::Open(archivePath, Database::ReadWrite);
  if (!archive || !Archive_Table(*archive, PersonArchive_Layout())) return false;
  Query q(*db, QStringLiteral("SELECT * FROM person WHERE code = ?"));
  q.Bind(1, Trim(chartNo));
  if (!q.Ok()) return false;
  // The first stamp value joins date, time and the code as stored in the row: 20240305, 141530 and
  // code 1234 give "20240305141530^1234". When no row matches, an empty transaction is committed
  // and the result is true.
  return Archive_Rows(
      *archive, QStringLiteral("person"), q, PersonArchive_Copied(),
      [&](Query& s) {
        return QVariantList{dymd + dtime + QStringLiteral("^") + s.Value(QStringLiteral("code")).toString(), dymd, dtime,
                            Computer(), Local_IP, QStringLiteral(" ")};
      },
      Archive_StampColumns());
}

bool List_Archive_Deleted(const QString& listDb, const QString& chartNo, const QString& from, const QString& to,
                          const QString& dymd, const QString& dtime, int& runningNo, const QString& kind) {
  // The list rows go into the archive beside the patient database, the same file that takes the
  // person row, whichever year's list they come from.
  const QString archivePath = Archive_Path(Setting_PersonDb());
  if (!File_Exists(archivePath)) return true;
  const bool all = to == QLatin1String("all");
  const QString code = Trim(chartNo);
  const QString upper = kind.toUpper();
  QStringList cols = Archive_StampColumns();
  cols << QStringLiteral("dsw");
  // One try: the file's rows in one transaction, numbered from runningNo + 1.
  auto attempt = [&](DbError& e, int& n) {
    auto db = Database::Open(listDb, Database::ReadOnly, &e);
    if (!db) return false;
    auto archive = Database::Open(archivePath, Database::ReadWrite, &e);
    if (!archive) return false;
    if (!Archive_Table(*archive, ListArchive_Layout())) {
      // Archive_Table reports no error of its own, so one is made up here for the message box.
      e = {1, QStringLiteral("보관 테이블을 만들 수 없습니다.")};
      return false;
    }
    Query q(*db, all ? QStringLiteral("SELECT * FROM list WHERE code = ? ORDER BY ymd")
                     : QStringLiteral("SELECT * FROM list WHERE code = ? AND ymd >= ? AND ymd <= ? ORDER BY ymd"));
    if (!q.Ok()) {
      e = q.Error();
      return false;
    }
    q.Bind(1, code);
    if (!all) {
      q.Bind(2, from);
      q.Bind(3, to);
    }
    return Archive_Rows(
        *archive, QStringLiteral("list"), q, ListArchive_Copied(),
        [&](Query&) {
          ++n;
          // The number keeps apart rows that share date, time, code and kind: the seventh row ends
          // in "^0007". It is padded to four digits, and from 10000 on it simply grows longer.
          return QVariantList{dymd + dtime + "^" + code + "^" + upper + "^" + QString::number(n).rightJustified(4, '0'),
                              dymd, dtime, Computer(), Local_IP, QStringLiteral(" "), upper};
        },
        cols, &e);
  };
  // a failing step is tried again until the failures pass the count of setting 553
  const int allowed = std::max(0, int(Val(Setting_DbOpenRetries())));
  for (int failures = 0;;) {
    DbError e;
    int n = runningNo;
    if (attempt(e, n)) {
      runningNo = n;
      return true;
    }
    // the rows of a failed try were not kept: their numbers are given again
    if (++failures > allowed) {
      if (e.text.isEmpty()) e.text = QStringLiteral("보관하지 못했습니다.");
      Msg_Box(QStringLiteral("오류번호 : ") + QString::number(e.code) + QStringLiteral("\r\n오류내용 : ") + e.text +
                  QStringLiteral("\r\n(") + listDb + QStringLiteral(")"),
              vbExclamation);
      return false;
    }
  }
}

// Every return before ran is set leaves all files untouched. From then on failures are collected
// rather than ending the run, so one bad file does not keep the others from being processed.
PatientDeleteResult Patient_Delete(PersonForm& form) {
  PatientDeleteResult result;
  const QString chartNo = Trim(form.PersonMask(0));
  const QString name = Trim(form.PersonText(0));
  if (chartNo.isEmpty() || name.isEmpty()) return result;
  // the stamp of the archive rows: when the keys were pressed
  const QDateTime now = Clock_Now();
  const QString dymd = now.toString(QStringLiteral("yyyyMMdd")), dtime = now.toString(QStringLiteral("HHmmss"));

  QString ask = QStringLiteral("챠트번호가 ") + chartNo + QStringLiteral(" 인 ") + name + QStringLiteral("님의 신상자료를 삭제합니다.");
  // The outstanding amount is mentioned only when it is above zero, the value of a default
  // Currency.
  if (form.Misu_Total() > Currency())
    ask += QStringLiteral("\r\n\r\n[현재 미수금 - ") + QString::number(form.Misu_Total().WholeWon()) + QStringLiteral("]");
  // The second button, Cancel, is the default in all the confirmations, so pressing Enter by habit
  // deletes nothing.
  if (Msg_Box(ask, vbOKCancel + vbExclamation + vbDefaultButton2, kDeleteTitle) != vbOK) return result;

  // With entry 413 blank no password is asked for. Otherwise a blank entry is refused before it is
  // even compared.
  if (!Trim(Setup_Ary(413)).isEmpty()) {  // 신상삭제 암호
    const QString typed = Input_Password(QStringLiteral("패스워드를 입력하세요."), QStringLiteral("암호"));
    if (Trim(typed).isEmpty() || !Password_Matches(413, typed)) {
      Msg_Box(QStringLiteral("Password가 정확하지 않습니다"), vbExclamation, QStringLiteral("확인"));
      return result;
    }
  }

  // "2024-03-05" becomes "20240305"; a box that does not come to eight characters is replaced by
  // today. The value sets the month of the one-month deletion and the last month of the full one.
  QString box = Str_ReplaceAll(Trim(form.PersonMask(1)), QStringLiteral("-"), QString());
  if (box.size() != 8) box = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
  const auto ok = [](int answer) { return answer == vbOK; };
  const int buttons = vbOKCancel + vbExclamation + vbDefaultButton2;
  const bool whole = ok(Msg_Box(QStringLiteral("모든 챠트자료와 수납자료를 삭제합니다."), buttons, kDeleteTitle));
  // Asked only when the full deletion was declined, so at most one of the two branches below runs.
  const bool month = !whole && ok(Msg_Box(box.left(4) + QStringLiteral("년 ") + box.mid(4, 2) +
                                              QStringLiteral("월 챠트자료와 수납자료만 삭제합니다."),
                                          buttons, kDeleteTitle));
  if (!ok(Msg_Box(QStringLiteral("이 작업은 되돌릴 수 없습니다. 계속 하시겠습니까?"), buttons, kDeleteTitle))) return result;
  result.ran = true;

  // Shared by all yearly lists of the run and never reset between them; restarting it would give
  // rows of two years the same archive key.
  int running = 0;
  auto listStep = [&](const QString& yyyy, const QString& from, const QString& to) {
    const QString path = VisitList_Path(yyyy);
    // A year without a list file has nothing to delete and is not a failure.
    if (!File_Exists(path)) return;
    const bool all = to == QLatin1String("all");
    // rows that could not be archived are not deleted
    if (!List_Archive_Deleted(path, chartNo, from, to, dymd, dtime, running, QStringLiteral("P")) ||
        !Delete_InOne(path, {QStringLiteral("list")},
                      all ? QStringLiteral("code = ?") : QStringLiteral("code = ? AND ymd >= ? AND ymd <= ?"),
                      all ? QVariantList{chartNo} : QVariantList{chartNo, from, to}))
      result.failedFiles << path;
  };
  // The setting is put directly before yymm, so it must end with its separator or name prefix.
  // Chart rows are deleted without a copy; only list and person rows are archived.
  auto chartStep = [&](const QString& yymm) {
    const QString path = Setting_ChartDb() + yymm + QStringLiteral(".mdb");
    if (!File_Exists(path)) return;
    if (!Delete_InOne(path, Chart_Tables(yymm), QStringLiteral("code = ?"), {chartNo})) result.failedFiles << path;
  };

  if (whole) {
    // without a data start date the count begins in 2000, before any visit list of the system
    const QString s19 = Setting_FirstVisitDate();
    int y = 2000, m = 1;
    // The month is read after a one-character separator: "2008-03" starts at March 2008. A month
    // outside 1 to 12 is moved to the nearest end, so that the month count below stays valid.
    if (s19.size() >= 7 && Val(s19.left(4)) > 0) {
      y = int(Val(s19.left(4)));
      m = qBound(1, int(Val(s19.mid(5, 2))), 12);
    }
    const int endY = int(Val(box.left(4))), endM = int(Val(box.mid(4, 2)));
    int listedYear = 0;
    // Year and month are compared as one number. From 2008-11 to a box date in February 2009 the
    // chart files are 0811, 0812, 0901 and 0902, and the lists of 2008 and 2009 are handled once
    // each, at the first month met.
    while (y * 100 + m <= endY * 100 + endM) {
      if (y != listedYear) {
        listedYear = y;
        listStep(QString::number(y), QString(), QStringLiteral("all"));
      }
      chartStep(QString::number(y).right(2) + QString::number(m).rightJustified(2, '0'));
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
  } else if (month) {
    const QString yyyymm = box.left(6);
    // Day 31 serves every month, since the bound is only compared and need not exist: "20240229"
    // lies below "20240231".
    listStep(box.left(4), yyyymm + QStringLiteral("01"), yyyymm + QStringLiteral("31"));
    chartStep(box.mid(2, 4));
  }

  // the patient goes last, and only when nothing of its visits is left behind
  if (result.failedFiles.isEmpty()) {
    if (!Person_Archive_Deleted(Setting_PersonDb(), chartNo, dymd, dtime)) {
      result.failedFiles << Archive_Path(Setting_PersonDb());
    } else {
      // the patient and its side row in one transaction over both files: a kill never leaves one
      const QString side = Person_SidePath(Person_DbPath());
      const bool withSide = File_Exists(side);
      // The order of files fixes the schema numbers used below: 0 is the patient file, 1 the side
      // file. schemas[1] may be read only when the side file was added.
      QStringList files{Person_DbPath()};
      if (withSide) files << side;
      DbError e;
      const bool erased = Joint_Transact(
          files,
          [&](Database& db, const QStringList& schemas, DbError* err) {
            return db.Exec("DELETE FROM " + schemas[0] + ".person WHERE code = ?", {chartNo}, err) &&
                   (!withSide || db.Exec("DELETE FROM " + schemas[1] + ".personsub WHERE code = ?", {chartNo}, err));
          },
          &e);
      if (!erased) {
        result.failedFiles << Person_DbPath();
      } else {
        result.personDeleted = true;
        // The patient is gone at this point, but a missing side file is still listed, so the run
        // ends with the failure message instead of the completion one.
        if (!withSide) result.failedFiles << side;
      }
    }
  }

  if (result.failedFiles.isEmpty()) {
    Msg_Box(QStringLiteral("삭제 완료"), vbExclamation, kDeleteTitle);
  } else {
    QString msg = QStringLiteral("다음 자료를 삭제하지 못했습니다.\r\n") + result.failedFiles.join(QStringLiteral("\r\n"));
    // Added only while the patient record still exists; after a missing side file alone, the
    // sentence would be untrue.
    if (!result.personDeleted)
      msg += QStringLiteral("\r\n\r\n신상자료는 삭제하지 않았습니다. 데이타베이스를 확인한 후 다시 삭제하세요.");
    Msg_Box(msg, vbExclamation, kDeleteTitle);
  }
  form.SetFocusTo(QStringLiteral("PersonMask_0"));
  return result;
}

}  // namespace qel
