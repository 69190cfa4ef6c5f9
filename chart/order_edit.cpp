/*
 * Changes the order, diagnosis and history grids in answer to double clicks and to keys that the
 * code column does not take. ChtSp_DblClick and Order_LineKeys are the two ways in; each picks a
 * handler by grid, column or key, and the grid cells themselves are the working state. Whole-line
 * deletions run through Delete_Line, which hands an emptied code back to
 * ChartEntry::ChtSp_KeyDown. Routine_Bands reads the fee record that Line_FromMaster has just
 * looked up, so it must run straight after that call.
 */
#include "chart/order_edit.h"

#include <QStringList>

#include "chart/open_patient.h"
#include "chart/order_entry.h"
#include "chart/order_grid.h"
#include "chart/pick_lists.h"
#include "core/code_helpers.h"
#include "core/josa.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "chart/chart_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// The key code of a key the input method is composing.
constexpr int kKeyImeProcess = 229;
// A line with a name but no code is free text and counts as in use.
bool Line_Empty(const Spread& g, int r) { return Cell(g, r, OrdCol::Code).isEmpty() && Cell(g, r, OrdCol::Name).isEmpty(); }

// Both ends of the range are inclusive; lines whose Br1 lies in it are deleted together under the
// one name.
struct ClassGroup {
  int from, to;
  const char16_t* name;
};
// The ranges do not overlap, so the first hit is the sole one. A class that is not listed, such as
// 22, forms a group of its own in Class_Delete.
constexpr ClassGroup kGroups[] = {
    {12, 12, u"내복약"},   {13, 13, u"외용약"},       {14, 14, u"처방전내복약"}, {15, 15, u"처방전외용약"},
    {16, 16, u"피하주사"}, {17, 17, u"장맥내주사"},   {18, 20, u"수액제"},       {21, 21, u"기타주사"},
    {23, 23, u"마취"},     {24, 24, u"이학,물리치료"}, {25, 25, u"정신요법"},     {26, 26, u"처치"},
    {27, 27, u"수술"},     {28, 28, u"수혈"},         {29, 29, u"캐스트"},       {30, 30, u"기능검사"},
    {31, 31, u"기타검사"}, {32, 37, u"방사선"},       {38, 38, u"CT"},           {39, 39, u"MRI"},
    {65, 65, u"PET"},
};

}  // namespace

// Tries the text without its first character when setting 483 is on, then the whole text. The
// typed first character replaces the first one of the code found: if key "ab" stands for "105",
// typing "3ab" gives "305".
QString YbSel_Resolve(const YbSelLists& lists, const QString& u) {
  const QString t = Trim(u);
  if (t.isEmpty()) return QString();
  // Returns the index from 1, or 0 for no match, so the result works as a condition. Blank list
  // keys are skipped, case is ignored and the first match wins.
  auto find = [&](const QString& key) -> int {
    if (key.isEmpty()) return 0;
    for (int i = 1; i <= 200; ++i)
      if (!Trim(lists.Key[size_t(i)]).isEmpty() && Trim(lists.Key[size_t(i)]).compare(key, Qt::CaseInsensitive) == 0)
        return i;
    return 0;
  };
  // A text of one character leaves an empty key here, for which find returns 0, so it is still
  // tried as a whole below.
  if (Setup_Yes(Setup_Ary(483))) {  // 용법단축코드 SLIP횟수 적용
    if (const int i = find(t.mid(1))) return t.left(1) + Trim(lists.Code[size_t(i)]).mid(1);
  }
  if (const int i = find(t)) return Trim(lists.Code[size_t(i)]);
  return QString();
}

void OrderEdit::Recalc() {
  if (Entry.Auto_Recalc) Entry.Auto_Recalc();
}

// Selects the lines that bulk dose, days and usage entries reach: a code must be present, with Br3
// 3 or Br1 12 or 14. A line of Br1 13 therefore counts just when its Br3 is 3.
bool OrderEdit::Drug_Line(int r) const {
  const Spread& g = *Entry.ChtSp[ChtGrid::Order];
  if (Cell(g, r, OrdCol::Code).isEmpty()) return false;
  const int br1 = int(Val(Cell(g, r, OrdCol::Br1)));
  return Val(Cell(g, r, OrdCol::Br3)) == 3 || br1 == 12 || br1 == 14;
}

// ---------------------------------------------------------------------------------------------
// double clicks

void OrderEdit::ChtSp_DblClick(int index, int col, int row) {
  if (row <= 0) return;
  if (index == ChtGrid::Dis && col == DisCol::Code) {
    const QString code = Cell(*Entry.ChtSp[ChtGrid::Dis], row, DisCol::Code);
    if (code.isEmpty()) return;
    const QString last = code.right(1);
    // The index preselects the panel's entry for the marker already at the end of the code; -1
    // opens it without a selection.
    const int i = last == QLatin1String("+") ? 1 : last == QLatin1String("-") ? 2 : last == QLatin1String("*") ? 3 : -1;
    if (MarkerPanel_Show) MarkerPanel_Show(i);
  } else if (index == ChtGrid::Dis && col == DisCol::Ro) {
    Dis_Mark(row);
  } else if (index == ChtGrid::Routines && col >= 2) {
    Routine_Expand(row);
  } else if (index == ChtGrid::Order && col == OrdCol::Code) {
    Class_Delete(row);
  } else if (index == ChtGrid::Order && col == OrdCol::Name) {
    if (Setup_Yes(Setup_Ary(236))) Line_Delete(row);  // 증상 더블클릭 지우기 사용
  }
}

// Works as a toggle: an unmarked row gets the mark colour, a marked one gets back a colour
// borrowed from another row, since the earlier colour is not stored anywhere.
void OrderEdit::Dis_Mark(int row) {
  Spread& d = *Entry.ChtSp[ChtGrid::Dis];
  if (Cell(d, row, DisCol::Code).isEmpty()) return;
  VbColor back = kDisMarkColor;
  if (d.Format(row, DisCol::Code).backColor == kDisMarkColor) {
    // the colour of the nearest unmarked row; white when every row is marked
    back = vbWhite;
    // The search runs upward from the last row. With rows 3 and 7 marked in a grid of 20, the
    // colour comes from row 20.
    for (int r = d.MaxRows(); r >= 1; --r) {
      const VbColor c = d.Format(r, DisCol::Code).backColor;
      if (c != kDisMarkColor) {
        back = c;
        break;
      }
    }
  }
  d.SetRow(row);
  // Column -1 addresses the whole row, so the colour covers every cell of it.
  d.SetCol(-1);
  d.SetBackColor(back);
}

// Spreads the rows of the RoutineWork grid, which must be loaded beforehand. DIS rows go to the
// diagnosis grid, PRE rows become free text and SLIP rows become coded lines. Orders are appended
// below the last line in use, and j is kept on the last line written.
void OrderEdit::Routine_Expand(int row) {
  Spread& g = *Entry.ChtSp[ChtGrid::Order];
  Spread& list = *Entry.ChtSp[ChtGrid::Routines];
  Spread& work = *Entry.ChtSp[ChtGrid::RoutineWork];
  Spread& dis = *Entry.ChtSp[ChtGrid::Dis];

  // an empty header row names the routine
  if (Cell(g, 1, OrdCol::Code).isEmpty() && Cell(g, 1, OrdCol::Name).isEmpty()) {
    g.SetText(1, OrdCol::Code, list.GetText(row, RouCol::Key));
    g.SetText(1, OrdCol::Name, list.GetText(row, RouCol::Name));
    g.SetText(1, 3, list.GetText(row, RouCol::Group));
  }

  // the last line in use
  int j = 1;
  // Searching from the bottom means gaps between lines are not filled. With lines in rows 2, 3 and
  // 6, j is 6 and the routine starts in row 7; in an empty grid j stays 1 and it starts in row 2.
  for (int r = g.MaxRows(); r >= 1; --r)
    if (!Line_Empty(g, r)) {
      j = r;
      break;
    }
  if (j >= g.MaxRows()) return;

  const bool once = Setup_Yes(Setup_Ary(166)), oneDis = Setup_Yes(Setup_Ary(570)), bands = Setup_Yes(Setup_Ary(156));  // 약속처방시 같은 처방 무시, 약속처방 주상병만 가져오기, 약속처방 (나이,체중) 적용
  bool disTaken = false;
  for (int w = 1; w <= work.MaxRows(); ++w) {
    const QString code = Cell(work, w, WorkCol::Code), text = Cell(work, w, WorkCol::Text);
    if (code.isEmpty() && text.isEmpty()) break;
    const QString kind = Cell(work, w, WorkCol::Kind).toUpper();
    if (kind == QLatin1String("DIS")) {
      // The flag is set by the first DIS row even when its code is already listed, so with setting
      // 570 no later DIS row is tried.
      if (oneDis && disTaken) continue;
      disTaken = true;
      const int rows = std::min(DisCol::Rows, dis.MaxRows());
      bool there = false;
      int empty = 0;
      // The scan goes on after the first empty row so that the same code further down is still
      // noticed.
      for (int r = 1; r <= rows && !there; ++r) {
        const QString have = Cell(dis, r, DisCol::Code);
        if (have == code) there = true;
        else if (have.isEmpty() && !empty) empty = r;
      }
      if (there || !empty) continue;  // a full list drops it
      dis.SetText(empty, DisCol::Code, code);
      // The Enter handler of the diagnosis grid reads the active cell, so the cursor must stand on
      // the new code before the key is sent.
      dis.SetActiveCell(empty, DisCol::Code);
      int key = vbKeyReturn;
      Entry.ChtSp_KeyDown(ChtGrid::Dis, key, 0);
      continue;
    }
    if (kind != QLatin1String("PRE") && kind != QLatin1String("SLIP")) continue;
    // Free text is compared by name and fees by code. The range ends at j, which grows with the
    // loop, so a repeat inside the routine itself is dropped as well.
    if (once) {
      const int c = kind == QLatin1String("PRE") ? OrdCol::Name : OrdCol::Code;
      const QString want = kind == QLatin1String("PRE") ? text : code;
      bool dup = false;
      for (int r = 2; r <= j && !dup; ++r) dup = Cell(g, r, c) == want;
      if (dup) continue;
    }
    // a routine longer than the room left grows the grid; no line of it is dropped
    if (j + 1 > g.MaxRows()) g.SetMaxRows(j + 1);
    const int r = j + 1;
    if (kind == QLatin1String("PRE")) {
      g.SetText(r, OrdCol::Name, text);
      j = r;
      continue;
    }
    // The master fills the line first and the columns stored in the routine are written over it;
    // the other way round the master's values would win. With an unknown code the stored columns
    // are still written, but the marker, band and default usage steps are skipped.
    const bool found = Entry.Line_FromMaster(r, code);
    for (int c = WorkCol::Code; c <= WorkCol::Sw; ++c) g.SetText(r, c, Cell(work, w, c));
    if (found) {
      // Copying the stored code has just replaced the one Line_FromMaster wrote, including the
      // marker it adds for Br2 31, so the marker is put on again here.
      if (Val(Cell(g, r, OrdCol::Br2)) == 31 && !Code_IsMarker(code.right(1)))
        g.SetText(r, OrdCol::Code, code + Order_MarkChar());
      if (bands) {
        Routine_Bands(r, j, Val(Cell(work, w, WorkCol::Dos)), Val(Cell(work, w, WorkCol::Day)));
      } else if (Cell(g, r, OrdCol::Usage).isEmpty() && Val(Setting_UsageDefaultTimes()) > 0) {
        const int b1 = int(Val(Cell(g, r, OrdCol::Br1))), b3 = int(Val(Cell(g, r, OrdCol::Br3)));
        // The default usage is meant for lines of Br1 12, or of Br1 0 or 1 with Br3 3; other lines
        // keep an empty usage.
        if (b1 == 12 || ((b1 == 0 || b1 == 1) && b3 == 3)) g.SetText(r, OrdCol::Usage, Setting_UsageDefaultTimes());
      }
    }
    j = r;
  }

  // the cursor to the days of the next row
  g.SetActiveCell(Next_Row(g, j), OrdCol::Day);
  if (Order_Focus) Order_Focus();
  Recalc();
}

// Dose, days and usage of routine line r (j: the line before it) from the fee master's bands.
void OrderEdit::Routine_Bands(int r, int j, double routineDos, double routineDay) {
  Spread& g = *Entry.ChtSp[ChtGrid::Order];
  // No lookup is made here: this must still be the record of the code on line r.
  const MediRecord& m = Rec_Medi;
  const int b1 = int(Val(Cell(g, r, OrdCol::Br1))), b3 = int(Val(Cell(g, r, OrdCol::Br3)));
  const double s362 = Val(Setting_UsageDefaultTimes());
  const bool usageByDefault = s362 > 0 && (b1 == 12 || (b1 < 2 && b3 == 3));
  const QString s155 = Setting_AgeWeightPricing().left(1);
  int band = 0;
  if (s155 == QLatin1String("1") || s155 == QLatin1String("0")) {
    // The limits are compared with the weight for setting value 1 and with the age for 0. The loop
    // goes from band 5 down and stops at the first limit that is large enough: with limits 100,
    // 40, 20, 0, 0 a value of 15 gives band 3 and 30 gives band 2. A value above all limits falls
    // back to band 1.
    const double bound = s155 == QLatin1String("1") ? Cur_Weight : Val(Visit_AgeText);
    for (int n = 5; n >= 1 && !band; --n)
      if (Val(Trim(m.age[n])) >= bound) band = n;
    if (!band) band = 1;
  }
  if (!band) {
    double dos = 1, day = 1;
    // Without a band, lines of Br1 12 and 14 take over dose and days from line j above; other
    // classes start at 1. A missing or negative value above also becomes 1.
    if (b1 == 12 || b1 == 14) {
      dos = Val(Cell(g, j, OrdCol::Dos));
      day = Val(Cell(g, j, OrdCol::Day));
      if (dos <= 0) dos = 1;
      if (day <= 0) day = 1;
    }
    g.SetText(r, OrdCol::Dos, Num_Text(dos));
    g.SetText(r, OrdCol::Day, Num_Text(day));
    if (Cell(g, r, OrdCol::Usage).isEmpty() && usageByDefault) g.SetText(r, OrdCol::Usage, Setting_UsageDefaultTimes());
  } else {
    const bool keep = Setting_KeepDoseDaysOn();
    // A non-zero value of the master's band wins. Otherwise the routine's own value is used when
    // the keep setting is on: a blank master and a routine dose of 3 give "3" with it and "1"
    // without.
    auto pick = [&](const QString& master, double own) {
      if (Val(Trim(master)) != 0) return Trim(master);
      return keep ? Num_Text(own) : QStringLiteral("1");
    };
    g.SetText(r, OrdCol::Dos, pick(m.dos[band], routineDos));
    g.SetText(r, OrdCol::Day, pick(m.day[band], routineDay));
    // When the band has no usage and the default does not apply, the usage copied from the routine
    // stays in the cell.
    if (Trim(m.jg[band]).isEmpty() && usageByDefault) g.SetText(r, OrdCol::Usage, Setting_UsageDefaultTimes());
    else if (!Trim(m.jg[band]).isEmpty()) g.SetText(r, OrdCol::Usage, Trim(m.jg[band]));
  }
  // no dose or days of nothing (compared as numbers: ".5" is a dose)
  for (int c : {OrdCol::Dos, OrdCol::Day})
    if (Val(Cell(g, r, c)) <= 0) g.SetText(r, c, QStringLiteral("1"));
}

// Empties column 1 of line r and confirms it: the line is cleared and the visit recalculated. The
// user deleted it, so the open visit counts as changed.
static void Delete_Line(ChartEntry& entry, int r) {
  Spread& g = *entry.ChtSp[ChtGrid::Order];
  // The code has to be empty and the cursor on it before Enter is sent, because ChartEntry reads
  // both from the grid and takes an empty code as the order to clear the line.
  g.SetText(r, OrdCol::Code, QString());
  g.SetActiveCell(r, OrdCol::Code);
  int key = vbKeyReturn;
  entry.ChtSp_KeyDown(ChtGrid::Order, key, 0);
  emit g.Change(OrdCol::Code, r);
}

// Yes deletes each line of the group, No just the clicked line, Cancel nothing. A line without a
// class (Br1 empty or 0) asks nothing and stays.
void OrderEdit::Class_Delete(int row) {
  Spread& g = *Entry.ChtSp[ChtGrid::Order];
  const int c = int(Val(Cell(g, row, OrdCol::Br1)));
  if (c == 0) return;
  // Starts as a group of this single class and is widened when the table has one: a click on class
  // 19 gives 18 to 20.
  int from = c, to = c;
  QString name = QStringLiteral("분류 ") + QString::number(c);
  for (const ClassGroup& k : kGroups)
    if (c >= k.from && c <= k.to) {
      from = k.from;
      to = k.to;
      name = QString::fromUtf16(k.name);
      break;
    }
  const QString text = Josa(name, QStringLiteral("을/를")) + QStringLiteral(" 삭제합니다...................\r\n\r\n\r\n") +
                       QStringLiteral(" 같은분류를 전부 삭제하려면 'Yes'.\r\n\r\n") +
                       QStringLiteral(" 해당코드만 삭제하려면      'No'.\r\n\r\n") +
                       QStringLiteral(" 삭제하지 않으려면          'Cancel'.\r\n\r\n");
  // The third button, Cancel, is the default, so a hasty Enter deletes nothing.
  const int answer = Msg_Box(text, vbYesNoCancel + vbQuestion + vbDefaultButton3, QStringLiteral("삭제"));
  if (answer == vbYes) {
    // Deleting clears a row in place and moves no other row, so counting upward does not skip a
    // line.
    for (int r = OrdCol::FirstLine; r <= g.MaxRows(); ++r) {
      if (Cell(g, r, OrdCol::Br1).isEmpty()) continue;
      const int b = int(Val(Cell(g, r, OrdCol::Br1)));
      if (b >= from && b <= to) Delete_Line(Entry, r);
    }
  } else if (answer == vbNo) {
    Delete_Line(Entry, row);
  }
}

void OrderEdit::Line_Delete(int row) {
  if (Msg_Box(QStringLiteral("해당줄을 삭제합니다."), vbYesNo + vbQuestion, QStringLiteral("삭제")) == vbYes)
    Delete_Line(Entry, row);
}

// ---------------------------------------------------------------------------------------------
// keys of the order grid's other columns

void OrderEdit::Order_LineKeys(int& keyCode, int shift) {
  Spread& g = *Entry.ChtSp[ChtGrid::Order];
  const int r = g.ActiveRow(), c = g.ActiveCol();
  // Alt+Enter inserts a line from whichever column reaches this handler. Setting keyCode to 0
  // tells the caller that the key has been dealt with.
  if (keyCode == vbKeyReturn && shift == vbAltMask) {
    Insert_Line(r);
    keyCode = 0;
    return;
  }
  if (keyCode == vbKeyReturn && shift == 0) {
    switch (c) {
      case OrdCol::Name:
        Name_Enter(r);
        keyCode = 0;
        return;
      case OrdCol::Dos:
      case OrdCol::Day:
        Count_Enter(r, c);
        keyCode = 0;
        return;
      case OrdCol::Usage:
        Usage_Enter(r);
        keyCode = 0;
        return;
      default:
        break;
    }
  }
  Other_Key(keyCode, shift);
}

// The cursor row becomes an empty line and the lines under it move down by one with their
// colours. When the block reaches the last row the grid grows by one row: no line is pushed out.
void OrderEdit::Insert_Line(int r) {
  Spread& g = *Entry.ChtSp[ChtGrid::Order];
  // An empty row is already what the insertion would produce, so it is left alone.
  if (r < 1 || r > g.MaxRows() || Line_Empty(g, r)) return;
  int e = r;
  while (e < g.MaxRows() && !Line_Empty(g, e + 1)) ++e;
  if (e == g.MaxRows()) g.SetMaxRows(g.MaxRows() + 1);
  g.InsertRows(r, 1);
  g.SetActiveCell(r, g.ActiveCol());
}

// Tries the meanings of the typed text in turn: a history line after "/", phrase codes, several
// fee codes with a dose part, a repeat after "+", a routine after "*". Text that fits none of them
// stays as free text.
void OrderEdit::Name_Enter(int r) {
  Spread& g = *Entry.ChtSp[ChtGrid::Order];
  const QString t = Cell(g, r, OrdCol::Name);

  // a history and symptom line
  if (t.startsWith(QLatin1Char('/'))) {
    Spread& h = *Entry.ChtSp[ChtGrid::History];
    for (int k = 1; k <= h.MaxRows(); ++k) {
      if (!Cell(h, k, 1).isEmpty()) continue;
      // The slash is a switch and is not stored: "/cough" becomes "cough".
      h.SetText(k, 1, Trim(t.mid(1)));
      h.SetActiveCell(k, 1);
      if (History_Change) History_Change(1, k);
      break;
    }
    g.SetText(r, OrdCol::Name, QString());
    return;
  }

  // symptom-phrase codes
  int row = r;
  const QString names = Codes_ToNames(*Entry.ChtSp[ChtGrid::PickPre], t);
  // Runs of spaces are reduced to one before the comparison, so extra spaces alone do not look
  // like a replaced phrase code.
  const QString typed = t.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
  g.SetText(r, OrdCol::Name, names);
  if (names == typed) {
    // No phrase code was replaced, so the text goes back with its original spacing.
    g.SetText(r, OrdCol::Name, t);
    // several codes at once
    const int next = Entry.ChtSp_MultiEntry(t, r);
    // Three results must be told apart: 0 means the text is not a multi-code entry, r means no
    // code in it was found, and anything else is the row after the last one filled, hence next - 1
    // for the cursor.
    if (next == 0) {
      // The length of 3 stands for "+" and two characters, such as "+05"; longer texts starting
      // with "+" remain free text.
      if (t.startsWith(QLatin1Char('+')) && t.size() == 3) {
        Entry.Repeat_Day(t.mid(1), r);
        return;
      }
      if (t.startsWith(QLatin1Char('*')) && !t.contains(QLatin1Char(' '))) {
        Entry.Routine_Apply(t.mid(1), r, false);
        return;
      }
    } else if (next != r) {
      row = next - 1;
    }
  }

  // the cursor to a coded line's dose, else to the next line's name
  if (!Cell(g, row, OrdCol::Code).isEmpty()) g.SetActiveCell(row, OrdCol::Dos);
  else g.SetActiveCell(Next_Row(g, row), OrdCol::Name);
}

// Besides moving the cursor, this lets one entry change all drug lines above it. An operator with
// a number recalculates their values; a bare positive number on an otherwise empty line replaces
// them.
void OrderEdit::Count_Enter(int r, int c) {
  Spread& g = *Entry.ChtSp[ChtGrid::Order];
  const QString t = Cell(g, r, c);
  const QChar op = t.isEmpty() ? QChar() : t.at(0);
  const bool bulk = r > 2 && (op == u'+' || op == u'-' || op == u'*' || op == u'/');
  bool ok = false;
  const double bare = t.toDouble(&ok);
  const bool setAll = !bulk && Line_Empty(g, r) && ok && bare > 0;
  if (bulk || setAll) {
    // The entry was a command, so it is removed and does not remain as a dose or days of line r.
    g.SetText(r, c, QString());
    const double n = Val(t.mid(1));
    for (int k = OrdCol::FirstLine; k < r; ++k) {
      if (!Drug_Line(k)) continue;
      if (setAll) {
        // Lines with Br2 26 are left out when a value is set, but the operators do change them.
        if (Val(Cell(g, k, OrdCol::Br2)) != 26) g.SetText(k, c, t);
        continue;
      }
      const double v = Val(Cell(g, k, c));
      double out = v;
      if (op == u'+') out = v + n;
      else if (op == u'-') out = v - n <= 0 ? 1 : v - n;
      else if (op == u'*') out = v * n;
      else if (n != 0) out = v / n;  // a divisor of 0 leaves the line as it is
      g.SetText(k, c, Num_Text(out));
    }
    if (Setting_DoseDaysNextLineOn()) g.SetActiveCell(Next_Row(g, r), OrdCol::Code);
    Recalc();
    return;
  }
  if (c == OrdCol::Day && Setting_SlipUsageAutoNextOn()) g.SetActiveCell(Next_Row(g, r), OrdCol::Code);
  else g.SetActiveCell(r, c + 1);
  // An ordinary dose entry moves on without a recalculation; confirming the days triggers it.
  if (c == OrdCol::Day) Recalc();
}

// On a coded line the usage belongs to that line. On an empty line below row 2 it is given to all
// drug lines above instead.
void OrderEdit::Usage_Enter(int r) {
  Spread& g = *Entry.ChtSp[ChtGrid::Order];
  const QString t = Cell(g, r, OrdCol::Usage);
  if (!t.isEmpty() && !Cell(g, r, OrdCol::Code).isEmpty()) {
    const QString code = YbSel_Resolve(YbSel, t);
    // A text that matches no abbreviation stays as typed.
    if (!code.isEmpty()) g.SetText(r, OrdCol::Usage, code);
    g.SetActiveCell(Next_Row(g, r), OrdCol::Code);
    return;
  }
  if (r > 2 && !t.isEmpty() && Line_Empty(g, r)) {
    QString code = YbSel_Resolve(YbSel, t);
    // An unknown text is spread literally, so a full usage can be typed as well as an
    // abbreviation.
    if (code.isEmpty()) code = t;
    g.SetText(r, OrdCol::Usage, QString());
    for (int k = OrdCol::FirstLine; k < r; ++k)
      if (Drug_Line(k)) g.SetText(k, OrdCol::Usage, code);
    if (Setting_DoseDaysNextLineOn()) g.SetActiveCell(Next_Row(g, r), OrdCol::Code);
    return;
  }
  g.SetActiveCell(Next_Row(g, r), OrdCol::Code);
}

void OrderEdit::Other_Key(int& keyCode, int shift) {
  Spread& g = *Entry.ChtSp[ChtGrid::Order];
  const int r = g.ActiveRow(), c = g.ActiveCol();
  // Delete, and Backspace outside a cell being typed into: on the code or the name of a line the
  // whole line goes, as an emptied code confirmed with Enter takes it (a free-text line too); on
  // its dose, days or usage that cell is emptied.
  if ((keyCode == vbKeyDelete || keyCode == vbKeyBack) && shift == 0 && !g.IsEditMode() && r >= OrdCol::FirstLine) {
    if (c == OrdCol::Code || c == OrdCol::Name) {
      if (!Line_Empty(g, r)) Delete_Line(Entry, r);
      keyCode = 0;
      return;
    }
    if (c == OrdCol::Dos || c == OrdCol::Day || c == OrdCol::Usage) {
      // An already empty cell raises no change signal, so pressing the key there does not mark the
      // visit as changed.
      if (!Cell(g, r, c).isEmpty()) {
        g.SetText(r, c, QString());
        emit g.Change(c, r);
        if (c != OrdCol::Usage) Recalc();
      }
      keyCode = 0;
      return;
    }
  }
  if (keyCode == vbKeyBack && Setup_Yes(Setup_Ary(334)) && c == OrdCol::Name && r > 2 && g.IsEditMode()) {  // 증상삭제시 위증상으로 이동
    // The open editor may hold text that is not in the cell yet, so it is asked first.
    const QString typed = Edit_Text ? Edit_Text() : g.GetText(r, c);
    if (!Trim(typed).isEmpty()) return;
    for (int k = r - 1; k >= 2; --k) {
      // Coded lines and empty lines are passed over; the target is the nearest free-text line
      // above, down to row 2.
      if (!Cell(g, k, OrdCol::Code).isEmpty() || Cell(g, k, OrdCol::Name).isEmpty()) continue;
      g.SetEditMode(false);
      g.SetActiveCell(k, OrdCol::Name);
      keyCode = 0;
      return;
    }
    // keyCode is left as it is, so with no free-text line above the key keeps its normal effect.
    return;
  }
  // Composing starts the cell editor without a separate key; keyCode stays set, so the composing
  // key is not swallowed.
  if (keyCode == kKeyImeProcess && !g.IsEditMode()) g.SetEditMode(true);
}

}  // namespace qel
