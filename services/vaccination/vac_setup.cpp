/*
 * Fills two grids from the vac_setup table and writes edits of the set-up grid back to it. Both
 * loads go through one reader that opens the database read-only and hands each row to a callback,
 * so a row has the same number in both grids, its place in key order. The key column of the set-up
 * grid remembers the key a row was stored under. The change handler compares it with the number
 * and code now in the row to tell a save in place, a move and a delete apart. It does not refresh
 * that column itself but leaves this to the caller's reload.
 */
#include "services/vaccination/vac_setup.h"

#include <QRegularExpression>
#include <algorithm>

#include "core/choice_dialogs.h"
#include "core/record_store.h"
#include "core/records/claim_records.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "services/search_lists.h"
#include "services/vaccination/vacc_db.h"

namespace qel {

namespace {

QString VacSetup_DbPath() { return Trim(Db_Vac) + QStringLiteral(".mdb"); }

void VacSetup_ClearText(Spread& g, bool formatsToo) {
  // with no rows the range 1..0 would reach the title row
  if (g.MaxRows() > 0) g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), !formatsToo);
  // The loads raise this to i + 30 as they go, so 30 blank rows follow the last vaccine for new
  // entries.
  g.SetMaxRows(30);
}

void VacSetup_Combo(Spread& g, int row, int col, const QStringList& list) {
  // The type and the list go to the cell selected here. It stays selected on return, and
  // Load_VacSetup relies on that when it sets the choice straight afterwards.
  g.SetRow(row);
  g.SetCol(col);
  g.SetCellType(CellType::ComboBox);
  g.SetTypeComboBoxList(list.join(QLatin1Char('\t')));
}

// Reads vac_setup in key order; fn gets each row's query.
void VacSetup_EachRow(const std::function<void(Query&)>& fn) {
  // With no setting, file or table, fn is never called and the grids stay as the loads cleared
  // them.
  if (Trim(Db_Vac).isEmpty()) return;
  auto db = Database::Open(VacSetup_DbPath(), Database::ReadOnly);
  if (!db || !db->TableExists(QStringLiteral("vac_setup"))) return;
  Query q(*db, QStringLiteral("SELECT * FROM vac_setup ORDER BY Key"));
  while (q.Ok() && q.Next()) fn(q);
}

// A column the table lacks reads as empty text, so a database without jcode, vacode and lotno
// still loads.
QString VacSetup_Col(Query& q, const QString& name) {
  const int i = q.ColumnIndex(name);
  return i < 0 ? QString() : q.Value(i).toString();
}

void VacSetup_Message() { Msg_Box(QStringLiteral("데이타베이스 확인") + Trim(Db_Vac)); }

}  // namespace

void Load_VacSetup(Spread& schedule, Spread& setup, const VaccKindLists& kinds) {
  Spread::Batch b1(&schedule), b2(&setup);
  VacSetup_ClearText(schedule, false);
  VacSetup_ClearText(setup, false);
  int i = 0;
  VacSetup_EachRow([&](Query& q) {
    ++i;
    const QString jcode = Trim(VacSetup_Col(q, QStringLiteral("Jcode")));
    // the registry's dose names of the kind mark the intervals it keeps
    const int doses = jcode.isEmpty() ? 0 : std::min(VaccKind_DoseCount(VaccKind_OfJcode(jcode)), 14);
    for (Spread* g : {&schedule, &setup}) {
      const bool trimTerms = g == &setup;
      g->SetMaxRows(i + 30);
      g->SetText(i, VacSetupCol_No, Trim(VacSetup_Col(q, QStringLiteral("No"))));
      g->SetText(i, VacSetupCol_Code, Trim(VacSetup_Col(q, QStringLiteral("code"))));
      g->SetText(i, VacSetupCol_Name, Trim(VacSetup_Col(q, QStringLiteral("Nm"))));
      for (int t = 1; t <= 14; ++t) {
        // The schedule grid gets the interval as stored, the set-up grid a trimmed copy.
        const QString term = VacSetup_Col(q, QStringLiteral("term%1").arg(t));
        g->SetText(i, VacSetupCol_Term1 + t - 1, trimTerms ? Trim(term) : term);
      }
      g->SetText(i, VacSetupCol_Key, Trim(VacSetup_Col(q, QStringLiteral("Key"))));
      // The cap of 14 keeps the shade in columns 36 to 49; a fifteenth dose would colour the key
      // column, 50.
      for (int t = 0; t < doses; ++t) {
        g->SetRow(i);
        g->SetCol(VacSetupCol_Term1 + t);
        g->SetBackColor(VacSetup_RegistryShade);
      }
      VacSetup_Combo(*g, i, VacSetupCol_Kind, kinds.names);
      // Jcode begins with the kind's two-digit place in the list, counted from 1, while the combo
      // counts from 0: "03.xxxx" selects entry 2. An empty Jcode selects nothing (-1).
      g->SetTypeComboBoxCurSel(jcode.isEmpty() ? -1 : int(Val(Left(jcode, 2))) - 1);
      g->SetText(i, VacSetupCol_Vacode, Trim(VacSetup_Col(q, QStringLiteral("Vacode"))));
      g->SetText(i, VacSetupCol_Lotno, Trim(VacSetup_Col(q, QStringLiteral("Lotno"))));
      VacSetup_Combo(*g, i, VacSetupCol_KindCode, kinds.codes);
      g->SetText(i, VacSetupCol_KindCode, jcode);
    }
  });
}

void Load_OldVacSetup(Spread& schedule, Spread& setup) {
  Spread::Batch b1(&schedule), b2(&setup);
  VacSetup_ClearText(schedule, true);
  VacSetup_ClearText(setup, false);
  int i = 0;
  VacSetup_EachRow([&](Query& q) {
    ++i;
    for (Spread* g : {&schedule, &setup}) {
      g->SetMaxRows(i + 30);
      g->SetText(i, VacSetupCol_No, Trim(VacSetup_Col(q, QStringLiteral("No"))));
      g->SetText(i, VacSetupCol_Code, Trim(VacSetup_Col(q, QStringLiteral("code"))));
      g->SetText(i, VacSetupCol_Name, Trim(VacSetup_Col(q, QStringLiteral("Nm"))));
      for (int t = 1; t <= 14; ++t) {
        const QString term = VacSetup_Col(q, QStringLiteral("term%1").arg(t));
        g->SetText(i, VacSetupCol_Term1 + t - 1, g == &setup ? Trim(term) : term);
      }
    }
    setup.SetText(i, VacSetupCol_Key, Trim(VacSetup_Col(q, QStringLiteral("Key"))));
  });
}

void VacSetup_Change(Spread& setup, int col, int row, bool olderWindow, QWidget* owner, const std::function<void()>& reload) {
  if (Trim(Db_Vac).isEmpty()) return;
  // The name and code lists are built in the same order, so copying the index is enough to make
  // the code cell follow the chosen name. This has to come before the save, which takes Jcode from
  // the code cell.
  if (!olderWindow) {
    setup.SetRow(row);
    setup.SetCol(VacSetupCol_Kind);
    const int kind = setup.TypeComboBoxCurSel();
    setup.SetCol(VacSetupCol_KindCode);
    setup.SetTypeComboBoxCurSel(kind);
  }
  // The key as last loaded; empty for a row that has not been stored yet.
  const QString oldKey = Trim(setup.GetText(row, VacSetupCol_Key));
  QString no = Trim(setup.GetText(row, VacSetupCol_No));

  if (!no.isEmpty()) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,2}$"));
    // "0" and "00" pass the pattern and are stopped by the value test; "100" and "1a" fail the
    // pattern. Nothing is written in either case.
    if (!digits.match(no).hasMatch() || int(Val(no)) < 1) {
      Msg_Box(QStringLiteral("백신 번호는 1 에서 99 사이의 숫자로 입력하십시오."), vbInformation, QStringLiteral("확인"));
      return;
    }
    // "7" becomes "07", so that the text order of the keys is also the order of the numbers.
    no = no.rightJustified(2, QLatin1Char('0'));
    // The name is looked up only when the code cell was edited; an edit elsewhere keeps the name
    // that stands in the row.
    if (col == VacSetupCol_Code) {
      if (Trim(setup.GetText(row, VacSetupCol_Code)) == QLatin1String("?")) {
        Clear_Sel();
        Sel_Kind = 4;
        FrmMediList search(owner);
        Show_Modal(&search);
        // no choice: the row keeps the code it had (a new row none)
        const QString previous = oldKey.isEmpty() ? QString() : oldKey.section(QLatin1Char('^'), 1);
        setup.SetText(row, VacSetupCol_Code, Trim(Sel_Code).isEmpty() ? previous : Trim(Sel_Code));
      }
      const QString code = Trim(setup.GetText(row, VacSetupCol_Code));
      // Only the lookup uses capitals; the key and the stored code keep the letters as typed. A
      // code that is not found blanks the name, so the name of the former code cannot stay beside
      // it.
      if (!code.isEmpty() && Find_Data(15, code.toUpper(), Trim(Db_Medi) + QStringLiteral(".mdb"), 1)) {
        const QString k = Trim(Rec_Medi.nmk[5]);
        setup.SetText(row, VacSetupCol_Name, k.isEmpty() ? Trim(Rec_Medi.nme[5]) : k);
      } else {
        setup.SetText(row, VacSetupCol_Name, QString());
      }
    }
    // Read again, because the fee search may have replaced the "?".
    const QString code = Trim(setup.GetText(row, VacSetupCol_Code));
    if (!code.isEmpty()) {
      const QString key = no + QLatin1Char('^') + code;
      std::vector<JointStep> steps;
      // Changing number 07 to 08 for code A turns "07^A" into "08^A": the drop step removes the
      // first and the save step writes the second. With an unchanged key there is only the save.
      if (!oldKey.isEmpty() && oldKey != key) {
        // a changed number or code moves the row: the old key goes in the same transaction
        JointStep drop;
        drop.path = VacSetup_DbPath();
        drop.run = [oldKey](Database& db, const QString& schema, DbError* err) {
          return db.Exec(QStringLiteral("DELETE FROM ") + schema + QStringLiteral(".vac_setup WHERE Key = ?"), {oldKey}, err);
        };
        steps.push_back(drop);
      }
      JointStep save;
      save.path = VacSetup_DbPath();
      save.tableNo = 71;
      save.key = key;
      // The grid is captured by reference and read when the step is run, so it must outlive the
      // Save_Joint call; key, number and code are copies.
      save.fill = [&setup, row, key, no, code, olderWindow] {
        Clear_VacSetup();
        Rec_VacSetup.Key = key;
        Rec_VacSetup.code = code;
        Rec_VacSetup.No = no;
        Rec_VacSetup.Nm = setup.GetText(row, VacSetupCol_Name);
        for (int t = 1; t <= 14; ++t) Rec_VacSetup.term[t] = setup.GetText(row, VacSetupCol_Term1 + t - 1);
        Rec_VacSetup.term[15].clear();
        // Load_OldVacSetup does not fill the registry columns, so blanks are stored here and the
        // cells are not read.
        if (olderWindow) {
          Rec_VacSetup.Jcode.clear();
          Rec_VacSetup.Lotno.clear();
          Rec_VacSetup.Vacode.clear();
        } else {
          Rec_VacSetup.Jcode = setup.GetText(row, VacSetupCol_KindCode);
          Rec_VacSetup.Lotno = setup.GetText(row, VacSetupCol_Lotno);
          Rec_VacSetup.Vacode = setup.GetText(row, VacSetupCol_Vacode);
        }
      };
      steps.push_back(save);
      if (Save_Joint(steps) == 0) {
        if (reload) reload();
      } else {
        VacSetup_Message();
      }
      return;
    }
  }
  // Reached when the number or the code is blank. A row without an old key was never stored, so
  // there is nothing to delete.
  if (oldKey.isEmpty()) return;
  if (Erase_Data(71, oldKey, VacSetup_DbPath(), 1) == 0) {
    if (reload) reload();
  } else {
    VacSetup_Message();
  }
}

// Gaps do not end the series: "0", "2", "", "6" has its last interval at position 4 and gives 5.
// An interval of 0.5 rounds to 0 and does not count.
int VacSetup_Series(const QStringList& terms) {
  int last = 0;
  for (int m = 1; m <= 14 && m <= int(terms.size()); ++m)
    if (Round_HalfEven(Val(Trim(terms[m - 1]))) > 0) last = m;
  return last == 0 ? 15 : last + 1;
}

}  // namespace qel
