/*
 * Stores what the user edits in the chart's grids, one row at a time. ChtSp_Change picks the saver
 * by grid index: patient memos go to the person table, symptom and note lines to the history
 * tables, pick entries to the bundle tables and routines to slip. Lines_Read has to run once a
 * symptom or note list is filled, because Line_Save treats a row as an existing line only if its
 * key was remembered there or by an earlier save. The history and bundle savers fill a global
 * record first and then hand a list of steps to Save_Joint, which carries them out as one write.
 */
#include "chart/pick_save.h"

#include <algorithm>

#include "chart/order_grid.h"
#include "core/choice_dialogs.h"
#include "core/code_helpers.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "chart/chart_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Told when a line opened from the list was changed or deleted at another desk since it was read.
const QString kChangedElsewhere = QStringLiteral("이 줄은 다른 곳에서 바뀌었거나 지워졌습니다.\n\n환자를 다시 불러 확인하세요.");

// Brings a line number to four digits: "7" becomes "0007", an empty one "0000". Longer numbers
// lose their front digits, which is why Line_Save stops at 9999.
QString No4(const QString& n) { return (QStringLiteral("0000") + Trim(n)).right(4); }
QString Fit_Width(const QString& s) { return Str_FixWidth(s, 0); }

// A joint step removing the row of a key (the table's first index) from a bundle table of the file.
JointStep Bundle_RemoveStep(const QString& path, int16_t table, const QString& key) {
  const TableDef* t = Table_Def(table);
  // %1 stays open for the schema name, which is known only when the step runs. The lambda below
  // copies sql and key, since it runs after this function has returned.
  const QString sql = QStringLiteral("DELETE FROM %1.") + Db_QuoteName(QString::fromLatin1(t->table)) + QStringLiteral(" WHERE ") +
                      Db_QuoteName(QString::fromLatin1(t->index[0])) + QStringLiteral(" = ?");
  JointStep s;
  s.path = path;
  s.run = [sql, key](Database& db, const QString& schema, DbError* err) { return db.Exec(sql.arg(schema), {key}, err); };
  return s;
}

void Db_Warn(int16_t result, const QString& path) {
  // Only positive results are shown; zero and negative ones pass silently. Callers that want a
  // message for a negative result turn it into 9 first.
  if (result > 0) Msg_Box(path + QStringLiteral(" 데이타베이스 확인"), vbExclamation, QStringLiteral("확인"));
}

// Runs one write in its own transaction; rolled back on any failure.
void One_Write(const QString& path, const QString& sql, const QVariantList& args) {
  auto db = Database::Open(path + QStringLiteral(".mdb"), Database::ReadWrite);
  if (!db || !db->Begin()) return;
  if (db->Exec(sql, args)) db->Commit();
  else db->Rollback();
}

}  // namespace

void PickSave::ChtSp_Change(int index, int col, int row) {
  // Runs on every change, including those the index check below then ignores.
  if (Memo_Clear) Memo_Clear();
  if (index < 0 || index > 12 || row < 1) return;
  switch (index) {
    case ChtGrid::Info: Memo_Save(row); break;
    case ChtGrid::History:
    case ChtGrid::Notes: Line_Save(index, row); break;
    case ChtGrid::PickPast:
    case ChtGrid::PickDis:
    case ChtGrid::PickMedi:
    case ChtGrid::PickPre: Pick_Save(index, col, row); break;
    case ChtGrid::Routines: Routine_Save(row); break;
    default: break;
  }
}

void PickSave::Memo_Save(int row) {
  const QString chart = ChartNo ? Trim(ChartNo()) : QString();
  const QString name = PatientName ? Trim(PatientName()) : QString();
  // Only rows 4 and 5 of the Info grid hold memos. Whichever of them changed, both are written,
  // each brought to a width of 60.
  if (chart.isEmpty() || name.isEmpty() || (row != 4 && row != 5)) return;
  const Spread& g = *ChtSp[ChtGrid::Info];
  One_Write(Db_Person, QStringLiteral("UPDATE person SET Mv = ?, Mm = ? WHERE rtrim(code) = ?"),
            {Fit_Width(Str_FixWidth(Cell(g, 4, 2), 60)), Fit_Width(Str_FixWidth(Cell(g, 5, 2), 60)), chart});
}

// Positions count from 1. In "yyyy-mm-dd:cough" the hyphens are at 5 and 8 and the colon at 11,
// leaving "cough"; with a marker in front all three sit one place further, and "*yyyy-mm-dd:cough"
// becomes "*cough". Text too short for a prefix gives empty characters there and passes unchanged.
QString PickSave::Line_Text(bool notes, const QString& shown) {
  QString text = Trim(shown);
  if (notes) return text;
  // The shown date prefix ("yyyy-mm-dd:", or a marker before it) is not stored.
  auto at = [&](int pos) { return text.mid(pos - 1, 1); };
  if (at(5) == QLatin1String("-") && at(8) == QLatin1String("-") && at(11) == QLatin1String(":"))
    text = text.mid(11);
  else if (at(6) == QLatin1String("-") && at(9) == QLatin1String("-") && at(12) == QLatin1String(":"))
    text = text.left(1) + text.mid(12);
  return Trim(text);
}

// Remembers for each filled row the key and text it was loaded with. The key is date, chart
// number, "^" and the four-digit number, such as yyyymmdd123^0002, and must be built just as in
// Line_Save, or no line would be recognised as opened. Notes take the visit's date, symptom lines
// the date in column 2. Empty rows are left out, so text typed there counts as a new line.
void PickSave::Lines_Read(int index) {
  if (index != ChtGrid::History && index != ChtGrid::Notes) return;
  const bool notes = index == ChtGrid::Notes;
  QHash<int, LineRead>& read = notes ? noteRead_ : symptomRead_;
  read.clear();
  const QString chart = ChartNo ? Trim(ChartNo()) : QString();
  const QString visit = VisitDate ? Trim(VisitDate()) : QString();
  const Spread& g = *ChtSp[size_t(index)];
  for (int r = 1; r <= g.MaxRows(); ++r) {
    const QString text = Line_Text(notes, Cell(g, r, 1));
    if (text.isEmpty()) continue;
    read.insert(r, LineRead{(notes ? visit : Cell(g, r, 2)) + chart + QLatin1Char('^') + No4(g.GetText(r, 3)), text});
  }
}

// An emptied line is deleted, any other text is stored. Both paths first compare the stored text
// with what this row last read, so that a change from another desk is noticed.
void PickSave::Line_Save(int index, int row) {
  const bool notes = index == ChtGrid::Notes;
  const QString chart = ChartNo ? Trim(ChartNo()) : QString();
  const QString name = PatientName ? Trim(PatientName()) : QString();
  const QString visit = VisitDate ? Trim(VisitDate()) : QString();
  if (name.isEmpty()) return;
  if (notes ? chart.isEmpty() : visit.size() != 8) return;
  Spread& g = *ChtSp[size_t(index)];
  // Codes in a symptom line are replaced with the help of the past phrase list before the text is
  // taken, so the expanded wording is both shown and stored.
  if (!notes) g.SetText(row, 1, Codes_ToNames(*ChtSp[ChtGrid::PickPast], g.GetText(row, 1)));
  const QString text = Line_Text(notes, Cell(g, row, 1));
  const QString date = notes ? visit : Cell(g, row, 2);
  const QString stem = date + chart + QLatin1Char('^');
  const QString key = stem + No4(g.GetText(row, 3));
  // Symptom and note lines live in different files, but both tables are called history, so the SQL
  // below serves either.
  const int16_t table = notes ? 55 : 29;
  const QString path = notes ? Db_Diagnose : Db_Past;
  const QString file = path + QStringLiteral(".mdb");
  QHash<int, LineRead>& read = notes ? noteRead_ : symptomRead_;
  const auto known = read.constFind(row);
  // A line this row read from the list or stored is this desk's to change; any other is a new line,
  // whose shown number is only a proposal.
  const bool opened = known != read.constEnd() && known->key == key;
  const QString readText = opened ? known->text : QString();
  if (text.isEmpty()) {
    // a new line emptied was never stored here: another desk's line under its number stays
    if (!opened) return;
    // nor is a line another desk changed since it was read
    QString now;
    DbError e;
    const bool readOk = Data_Read(file, [&](Database& db) {
      now = Trim(db.Scalar(QStringLiteral("SELECT Nae FROM history WHERE Key = ? LIMIT 1"), {key}, &e).toString());
    }, &e);
    if (readOk && !e.Failed() && now != readText) {
      Msg_Box(kChangedElsewhere, vbExclamation, QStringLiteral("확인"));
      return;
    }
    const int16_t r = Erase_Data(table, key, file, 1);
    Db_Warn(r, path);
    // The row is no longer tied to a stored line; text typed here later goes through the new-line
    // path.
    if (r == 0) read.remove(row);
    return;
  }
  // Both records are handled through the common base type, so the same assignments fill whichever
  // one belongs to the table.
  HistoryRecord& rec = notes ? static_cast<HistoryRecord&>(Rec_History55) : Rec_History;
  if (notes) Clear_History55();
  else Clear_History();
  rec.code = chart;
  rec.YMD = date;
  rec.Nae = text;
  // The number is taken inside the write that stores the line: a new line keeps its shown number
  // while no row holds it, else it takes the day's highest + 1; an opened line is written again only
  // while the row still holds what was read. Another desk's line is never replaced.
  bool changed = false, full = false;
  QString stored;
  // Step 0 settles the key, step 1 stores the record under it and step 2 reads the text back. The
  // order matters: step 0 writes the key into steps[1] and the record while the save is already
  // running. The lambdas refer to this vector and the local variables, so these must outlive
  // Save_Joint.
  std::vector<JointStep> steps(3);
  steps[0].path = file;
  steps[0].run = [&](Database& db, const QString& schema, DbError* e) {
    const QString from = schema + QStringLiteral(".history");
    Query q(db, QStringLiteral("SELECT Nae FROM ") + from + QStringLiteral(" WHERE Key = ? LIMIT 1"));
    q.Bind(1, key);
    const bool found = q.Next();
    if (q.Error().Failed()) {
      *e = q.Error();
      return false;
    }
    QString taken = key;
    if (opened) {
      // The line was deleted or reworded since it was read. Returning false stops the write, and
      // the flag lets the code after Save_Joint choose the right message, as the result number
      // does not tell the cause.
      changed = !found || Trim(q.Value(0).toString()) != readText;
      if (changed) return false;
    } else if (found) {
      // Looks at the numbers of this date and chart only. The "^" closing the stem keeps chart 12
      // from matching chart 123. If 0003 is taken and the highest is 0007, the new line gets 0008.
      Query n(db, QStringLiteral("SELECT No FROM ") + from + QStringLiteral(" WHERE substr(Key, 1, ?) = ?"));
      n.BindAll({int(stem.size()), stem});
      int last = 0;
      while (n.Next()) last = std::max(last, int(Val(n.Value(0).toString())));
      if (n.Error().Failed()) {
        *e = n.Error();
        return false;
      }
      // A number of 10000 would be cut to "0000" by No4 and could meet an existing key.
      if (last >= 9999) {
        full = true;
        return false;
      }
      taken = stem + No4(QString::number(last + 1));
    }
    // no row holds the taken key inside this lock but the line itself
    steps[1].key = taken;
    rec.Key = taken;
    rec.No = taken.right(4);
    return true;
  };
  // The key is still empty here; step 0 supplies it before this step is reached.
  steps[1] = JointStep{file, table, QString(), 1, {}};
  steps[2].path = file;
  // Keeps the text as the table holds it, not as typed. Later checks compare with the stored text,
  // so any difference made by storing would otherwise look like a change from another desk.
  steps[2].run = [&](Database& db, const QString& schema, DbError* e) {
    stored = Trim(db.Scalar(QStringLiteral("SELECT Nae FROM ") + schema + QStringLiteral(".history WHERE Key = ? LIMIT 1"),
                            {steps[1].key}, e)
                      .toString());
    return !e->Failed();
  };
  const int16_t result = Save_Joint(steps);
  // On failure the row keeps its text, number and remembered state, and no new row is added.
  if (result != 0) {
    if (changed)
      Msg_Box(kChangedElsewhere, vbExclamation, QStringLiteral("확인"));
    else if (full)
      Msg_Box(QStringLiteral("이 날짜의 줄이 너무 많습니다."), vbExclamation, QStringLiteral("확인"));
    else
      Db_Warn(9, path);
    return;
  }
  // The number may differ from the one shown before, so the cell and the remembered key both take
  // the one really stored.
  g.SetText(row, 3, steps[1].key.right(4));
  read.insert(row, LineRead{steps[1].key, stored});
  int& next = notes ? NoteNo_Next : SymptomNo_Next;
  // Never hand out a number a shown line already holds: its stored line would be overwritten.
  for (int r = 1; r <= g.MaxRows(); ++r) next = std::max(next, int(Val(g.GetText(r, 3))));
  // With 0004 the highest number shown and the counter at 3, the counter goes to 4 and then 5, and
  // the new empty row at the bottom proposes 0005.
  ++next;
  const int r = g.MaxRows() + 1;
  g.SetMaxRows(r);
  g.SetText(r, 2, visit);
  g.SetText(r, 3, No4(QString::number(next)));
}

// Completes the row first (code picked from a list, name looked up) and then stores, moves or
// deletes the entry. What happens depends on comparing the visible code and group with the key
// copies in the back columns.
void PickSave::Pick_Save(int index, int col, int row) {
  Spread& g = *ChtSp[size_t(index)];
  const bool dis = index == ChtGrid::PickDis;
  const int keyCodeCol = dis ? PickCol::DisKeyCode : PickCol::KeyCode;
  const int keyGpCol = dis ? PickCol::DisKeyGp : PickCol::KeyGp;
  QString code = Cell(g, row, PickCol::Code);
  // Clearing the code empties the group as well, so the storing branch below is not taken and an
  // entry that was stored goes to the deleting one.
  if (code.isEmpty()) {
    g.SetText(row, PickCol::Gp, QString());
    g.SetText(row, PickCol::Nm, QString());
    if (dis) {
      g.SetRow(row);
      g.SetCol(PickCol::DisKwa);
      g.SetTypeComboBoxCurSel(-1);
    }
  }
  // A code starting with "?" asks for a selection list. Sel_Kind and Sel_Code carry the request
  // out and Sel_Code brings the choice back; it is read right after the call, so the list must not
  // return before the user has chosen. An empty answer leaves the typed code.
  if (code.startsWith(QLatin1Char('?')) && (dis || index == ChtGrid::PickMedi)) {
    Clear_Sel();
    Sel_Kind = dis ? 3 : 4;
    Sel_Code = code;
    if (dis && DisList_Show) DisList_Show();
    if (!dis && MediList_Show) MediList_Show();
    if (!Trim(Sel_Code).isEmpty()) code = Trim(Sel_Code);
    if (Grid_Focus) Grid_Focus(index);
  }
  g.SetText(row, PickCol::Code, code);
  // The name is looked up only when the code cell itself changed, so a name edited by hand is not
  // overwritten.
  if (dis && col == PickCol::Code && !code.isEmpty()) {
    const QString path = Db_Dis + QStringLiteral(".mdb");
    bool own = false;
    bool found = Find_Data(13, code, path, 1);
    // The second search goes through another index, so the typed text may differ from the record's
    // own code. own marks such a hit, and with a setting starting with 3 the record's code then
    // replaces the typed one.
    if (!found) found = own = Find_Data(13, code, path, 4);
    if (found) {
      const QString k = Trim(Rec_DisMaster.Nmk), e = Trim(Rec_DisMaster.Nme);
      // The setting picks the Korean or the other name; if that one is empty, the remaining one is
      // used.
      g.SetText(row, PickCol::Nm, Setting_KoreanDiseaseNamesOn() ? (k.isEmpty() ? e : k) : (e.isEmpty() ? k : e));
      if (own && Val(Setting_ChartDiseaseEntry().left(2)) == 3) {
        code = Trim(Rec_DisMaster.code);
        g.SetText(row, PickCol::Code, code);
      }
    } else {
      g.SetText(row, PickCol::Nm, QString());
    }
  }
  if (index == ChtGrid::PickMedi && col == PickCol::Code && !code.isEmpty()) {
    QString c = code;
    const QString last = c.right(1);
    // A closing "+", "-" or order mark is dropped for the search only: "ab12+" is looked up as
    // "AB12" while the row keeps "ab12+". A lone mark is not cut.
    if (c.size() > 1 && (last == QLatin1String("+") || last == QLatin1String("-") || last == Order_MarkChar())) c.chop(1);
    if (Find_Data(15, c.toUpper(), Db_Medi + QStringLiteral(".mdb"), 1)) {
      const QString k = Trim(Rec_Medi.nmk[5]), e = Trim(Rec_Medi.nme[5]);
      g.SetText(row, PickCol::Nm, Setting_KoreanFeeNamesOn() ? (k.isEmpty() ? e : k) : (e.isEmpty() ? k : e));
    } else {
      g.SetText(row, PickCol::Nm, QString());
    }
  }
  if (code.isEmpty()) g.SetText(row, PickCol::Nm, QString());

  const int16_t table = index == ChtGrid::PickPast ? 7 : dis ? 1 : index == ChtGrid::PickMedi ? 3 : 5;
  const QString path = Db_Bundle + QStringLiteral(".mdb");
  const QString gp = Cell(g, row, PickCol::Gp);
  const QString oldCode = Cell(g, row, keyCodeCol), oldGp = Cell(g, row, keyGpCol);
  // A row without a remembered code is a new entry and has nothing to move.
  const bool moved = (code != oldCode || gp != oldGp) && !oldCode.isEmpty();
  // Also empties the key copies, so the row counts as new from then on.
  auto eraseOld = [&] {
    Db_Warn(Erase_Data(table, oldCode + QLatin1Char('^') + oldGp, path, 1), Db_Bundle);
    g.SetText(row, keyCodeCol, QString());
    g.SetText(row, keyGpCol, QString());
  };
  // Key and storage need both code and group. A code still lacking its group is neither stored nor
  // deleted; the edit that fills in the group stores it.
  if (!code.isEmpty() && !gp.isEmpty()) {
    Clear_Bundle();
    const QString key = code + QLatin1Char('^') + gp;
    Rec_Bundle.Key = key;
    Rec_Bundle.code = code;
    Rec_Bundle.Gp = gp;
    Rec_Bundle.Nm = Cell(g, row, PickCol::Nm);
    if (dis) {
      g.SetRow(row);
      g.SetCol(PickCol::DisKwa);
      Rec_Bundle.Kwa = int16_t(g.TypeComboBoxCurSel());
    }
    // A moved entry leaves its old key in the same write that stores the new one: a kill or a failure
    // leaves the entry under one of them, never under both or none. The row then remembers its new key.
    std::vector<JointStep> steps{JointStep{path, table, key, 1, {}}};
    if (moved) steps.push_back(Bundle_RemoveStep(path, table, oldCode + QLatin1Char('^') + oldGp));
    const int16_t result = Save_Joint(steps);
    // A negative result becomes 9 so that Db_Warn reports it too.
    Db_Warn(result < 0 ? 9 : result, Db_Bundle);
    if (result == 0) {
      g.SetText(row, keyCodeCol, code);
      g.SetText(row, keyGpCol, gp);
    }
    g.SetMaxRows(g.MaxRows() + 1);
  } else if (code.isEmpty() && moved) {
    eraseOld();  // clearing the code deletes the entry
  }
}

// Writes the name to DefDay and the group to Tt1, the columns PickList_Load reads them from. An
// empty key ends the save at once, so clearing it deletes nothing.
void PickSave::Routine_Save(int row) {
  const Spread& g = *ChtSp[ChtGrid::Routines];
  const QString code = Cell(g, row, RouCol::Key), group = Cell(g, row, RouCol::Group);
  const QString title = Cell(g, row, RouCol::Name);
  if (code.isEmpty()) return;
  auto db = Database::Open(Db_SetPre + QStringLiteral(".mdb"), Database::ReadWrite);
  if (!db || !db->Begin()) return;
  // Only one row of the key is updated, leaving the routine's further pages as they are. If no row
  // was changed the key is new, and the insert follows in the same transaction.
  bool ok = db->Exec(QStringLiteral("UPDATE slip SET No = ?, DefDay = ?, Tt1 = ? WHERE rowid = (SELECT rowid FROM slip "
                                    "WHERE rtrim(Key) = ? LIMIT 1)"),
                     {QStringLiteral("01"), title, Fit_Width(group), code});
  if (ok && db->Changes() == 0)
    ok = db->Exec(QStringLiteral("INSERT INTO slip (Key, No, DefDay, Tt1) VALUES (?, ?, ?, ?)"),
                  {code, QStringLiteral("01"), title, Fit_Width(group)});
  if (ok) db->Commit();
  else db->Rollback();
}

}  // namespace qel
