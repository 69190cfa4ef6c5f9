/*
 * Turns what is typed into the order and diagnosis grids into complete lines. ChtSp_KeyDown sends
 * each Enter to the handler of its grid; Order_Code then reads the first characters to tell a
 * repeat, a routine, a search and a plain code apart. Plain codes go through Fill, which looks up
 * the fee master, writes lines with Fill_Line and adds linked fees and diagnoses; a code that is
 * no fee is tried as a diagnosis. Rec_Medi holds the last record found and is replaced by the next
 * lookup, and handlers read the grid's active cell, so both must be set up before the step that
 * uses them.
 */
#include "chart/order_entry.h"

#include "chart/command_bar.h"
#include "chart/open_patient.h"
#include "chart/order_grid.h"
#include "chart/pick_lists.h"
#include "core/choice_dialogs.h"
#include "core/code_helpers.h"
#include "core/josa.h"
#include "core/record_store.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/startup_tables.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/family_prices.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "reception/reception_globals.h"
#include "chart/chart_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

constexpr int16_t kMediTable = 15;



// Empties the row where it is; the rows below do not move up. Text colour is handled separately by
// the callers.
void Clear_Line(Spread& g, int r) { g.ClearRange(r, 1, r, g.MaxCols(), true); }

void Line_ForeColor(Spread& g, int r, VbColor c) {
  // Column -1 selects the whole row for the colour that follows.
  g.SetRow(r);
  g.SetCol(-1);
  g.SetForeColor(c);
}


}  // namespace

// Value 0 shows both sets of lines, 1 the horizontal ones, 2 the vertical ones and 3 none. For
// anything else the grid is left untouched and the result is false.
bool Grid_LinesSet(Spread& grid, const QString& setting) {
  const QString c = Trim(setting).left(1);
  if (c.isEmpty() || c < QLatin1String("0") || c > QLatin1String("3")) return false;
  const int n = c.at(0).unicode() - '0';
  grid.SetGridShowHoriz(n == 0 || n == 1);
  grid.SetGridShowVert(n == 0 || n == 2);
  return true;
}

bool Code_IsMarker(const QString& ch) {
  // The test for an empty text matters when no special-order marker is set: without it an empty
  // text would equal the empty marker and count as one.
  return ch == QLatin1String("+") || ch == QLatin1String("-") || (!ch.isEmpty() && ch == Order_MarkChar());
}

// Works on the grid's active row and reads class, pay kind and claim code from its cells, so a
// caller must fill those columns and set the active cell first.
void ChtSp_PriceCols(Spread& grid, const QString& visitDate) {
  const int r = grid.ActiveRow();
  const int br1 = int(Val(Trim(grid.GetText(r, OrdCol::Br1))));
  const int br2 = int(Val(Trim(grid.GetText(r, OrdCol::Br2))));
  const int kind = int(Val(Trim(grid.GetText(r, OrdCol::PayKind))));
  const QString claim = Trim(grid.GetText(r, OrdCol::Claim)).toUpper();
  const QString ymd = Date_Plain(visitDate);
  if (!Family_Applies(ymd, br1, br2, kind, claim)) return;
  const FamilyPriceSet fam = Family_Prices(claim, ymd);
  // Prices 1 to 5 go into consecutive columns from Family1 on; a price that is not set leaves its
  // cell as it was.
  for (int d = 1; d <= 5; ++d)
    if (fam[size_t(d)]) grid.SetText(r, OrdCol::Family1 + d - 1, fam[size_t(d)]->ToString());
}

// ---------------------------------------------------------------------------------------------
// the fillers

QString ChartEntry::Date() const { return VisitDate ? Trim(VisitDate()) : QString(); }
// A missing hook counts as no patient, in which case row 1 of the order grid takes routine codes.
bool ChartEntry::Patient_Open() const { return ChartNo && !Trim(ChartNo()).isEmpty(); }
void ChartEntry::Recalc() {
  if (Auto_Recalc) Auto_Recalc();
}

// Fee codes are kept in capitals; a code typed in small letters finds its row.
bool ChartEntry::Medi_Find(const QString& code) {
  const QString key = Trim(code).toUpper();
  if (key.isEmpty()) return false;
  // A hit is read into Rec_Medi, replacing the record found before; copy what is still needed
  // before looking up another code.
  return Find_Data(kMediTable, key, Db_Medi + QStringLiteral(".mdb"), 1);
}

int ChartEntry::ChtSp_FillOrder(QString& code, const QString& date, int row, int indexNo, int grid, int mode) {
  (void)indexNo;  // the code index is the one the callers use
  return Fill(code, date, row, grid, mode, nullptr);
}

int ChartEntry::ChtSp_FillOrderDos(QString& code, const QString& date, int row, int indexNo, int grid, int mode,
                                   float dos, float day, const QString& usage) {
  (void)indexNo;
  // Lives just for this call; Fill and Fill_Line use the pointer and do not keep it.
  const DosArgs typed{dos, day, usage};
  return Fill(code, date, row, grid, mode, &typed);
}

// Returns the row after the last line filled, 0 when the code is not in the fee master, or for an
// empty code the next row, at most the last one. A filled line in row 5 with two linked fees gives
// 8. Linked codes are followed for modes 1 and 2.
int ChartEntry::Fill(QString& code, const QString& date, int row, int grid, int mode, const DosArgs* typed) {
  Spread& g = *ChtSp[size_t(grid)];
  const QString given = code;
  const QString t = Trim(code);
  const int last = g.MaxRows();

  // An empty code is how a line gets deleted. The attention colour is taken off too, or the next
  // order typed here could still look unpriced.
  if (t.isEmpty()) {
    Clear_Line(g, row);
    if (g.Format(row, OrdCol::Code).foreColor == kAttentionColor) Line_ForeColor(g, row, vbBlack);
    const int next = std::min(row + 1, last);
    g.SetActiveCell(next, 1);
    return next;
  }

  bool markerGiven = false;
  // The code is looked up as typed first, so a master code that itself ends in a marker is found
  // before the marker is cut off. "AB12+" is tried as such and then as "AB12" with the marker
  // remembered.
  bool found = Medi_Find(t);
  if (!found && Code_IsMarker(t.right(1)) && Medi_Find(t.left(t.size() - 1))) found = markerGiven = true;
  if (!found) {
    // The typed text is cleared along with the line; Order_Unknown has to write it back when it
    // wants to show it.
    Clear_Line(g, row);
    g.SetActiveCell(Next_Row(g, row), 1);
    code = given;
    return 0;
  }

  // Copied now because the lookup of the first linked fee replaces Rec_Medi, and the remaining
  // links would then come from the wrong record.
  QStringList linkedFee, linkedDis;
  // When either switch is on, the linked diagnoses are blanked here and the loop below adds fees
  // alone.
  const bool linkDis = !(Setting_PrepareOn() || Hira_LinkDis);
  for (int i = 1; i <= 5; ++i) {
    linkedFee << Trim(Rec_Medi.pcode[i]);
    linkedDis << (linkDis ? Trim(Rec_Medi.dcode[i]) : QString());
  }

  const QString ymd = Date_Plain(date);
  // Collected over the main code and its linked fees so that the doctor gets one message at the
  // end instead of one per line.
  QStringList unpriced;
  if (!Fill_Line(g, row, markerGiven ? t : QString(), markerGiven, t, ymd, typed)) unpriced << Trim(Rec_Medi.code);
  int lastFilled = row;
  int16_t lastBr1 = int16_t(Val(Cell(g, row, OrdCol::Br1)));

  if (mode == 1 || mode == 2) {
    for (int i = 0; i < 5; ++i) {
      const QString& p = linkedFee[i];
      // A linked fee takes the row directly below the last one filled. One that the master does
      // not know uses no row, and at the end of the grid the remaining fees are left out.
      if (!p.isEmpty() && lastFilled < last) {
        bool withMarker = false;
        bool ok = Medi_Find(p);
        if (!ok && Code_IsMarker(p.right(1)) && Medi_Find(p.left(p.size() - 1))) ok = withMarker = true;
        if (ok) {
          ++lastFilled;
          if (!Fill_Line(g, lastFilled, withMarker ? p : QString(), withMarker, p, ymd, typed))
            unpriced << Trim(Rec_Medi.code);
          lastBr1 = int16_t(Val(Cell(g, lastFilled, OrdCol::Br1)));
        }
      }
      // Independent of the fee in the same position: the diagnosis is added even when that fee is
      // blank or not found.
      if (!linkedDis[i].isEmpty()) Dis_Add(linkedDis[i], DisCol::Rows);
    }
  }

  // the cursor on the last line filled
  int col = OrdCol::Dos;
  // Normally the dose is the next thing to type. For Br1 43 to 45, 53 and 57 to 64 without a typed
  // marker the cursor goes to the name instead.
  if (Cell(g, lastFilled, OrdCol::Code).isEmpty()) col = OrdCol::Code;
  else if (!markerGiven && ((lastBr1 >= 43 && lastBr1 <= 45) || lastBr1 == 53 || (lastBr1 >= 57 && lastBr1 <= 64)))
    col = OrdCol::Name;
  g.SetActiveCell(lastFilled, col);
  code = given;
  // a price that starts after the visit date is never taken: the doctor learns it now
  if (!unpriced.isEmpty())
    Msg_Box(unpriced.join(QStringLiteral(", ")) + QStringLiteral(" : 진료일(") + ymd +
                QStringLiteral(")에 적용되는 수가가 없습니다. 금액 없이 입력되었습니다."),
            vbExclamation, QStringLiteral("수가 확인"));
  return lastFilled + 1;
}

// Writes one complete line from Rec_Medi, which must already hold the item. The result tells
// whether a price is in force on ymd; without one the line is still written, and the caller
// reports it.
bool ChartEntry::Fill_Line(Spread& g, int r, const QString& shownCode, bool markerGiven, const QString& givenCode,
                           const QString& ymd, const DosArgs* typed) {
  const MediRecord& m = Rec_Medi;
  // Without a slot in force the item has no price on that day: the line shows what the item is
  // (of its newest slot) with no price, marked for the doctor.
  const MediSlot slot = Medi_SlotOn(m, ymd);
  const bool inForce = slot.priced;
  // The same slot number selects the name, claim code and ingredient fields, so they belong to the
  // same period as the price.
  const int n = slot.n;
  const int16_t b1 = slot.Br(m, 1);
  const int16_t b2 = slot.Br(m, 2);
  const int16_t b3 = slot.Br(m, 3);
  auto price = [&](int k) { return slot.Price(m, k); };

  // a. the dose band
  const QString s155 = Setting_AgeWeightPricing().left(1);
  // Band 0 means that no band applies. Setting value 1 compares the limits with the weight; value
  // 0, or typed dose values under any other setting, compares them with the age.
  int band = 0;
  if (s155 == QLatin1String("1")) {
    for (int b = 5; b >= 1 && !band; --b)
      if (Val(Trim(m.age[b])) >= Cur_Weight) band = b;
  } else if (s155 == QLatin1String("0") || typed) {
    for (int b = 5; b >= 1 && !band; --b) {
      // Without typed values a limit of 0 counts as unused. With limits 100, 12, 6, 0, 0 an age of
      // 4 gives band 3, 10 gives band 2 and 120 gives none.
      const double bound = Val(Trim(m.age[b]));
      if ((typed || bound > 0) && bound >= Val(Visit_AgeText)) band = b;
    }
  }
  // Typed values index the band arrays directly below, so they need a band from 1 to 5.
  if (typed && !band) band = 1;

  // b., c. code and name
  QString code = markerGiven ? shownCode : Trim(m.code);
  if (!markerGiven && b2 == 31 && !Code_IsMarker(code.right(1))) code += Order_MarkChar();
  g.SetText(r, OrdCol::Code, code);
  g.SetText(r, OrdCol::Name, Trim(Setting_KoreanFeeNamesOn() ? m.nmk[n] : m.nme[n]));

  // d. dose, days, usage
  const double prevDos = Val(Cell(g, r - 1, OrdCol::Dos)), prevDay = Val(Cell(g, r - 1, OrdCol::Day));
  // Taken from the row above, which can serve as a template for dose, days and usage further down.
  const QString prevUsage = Cell(g, r - 1, OrdCol::Usage);
  const double s362 = Val(Setting_UsageDefaultTimes());
  const bool y304 = Setup_Yes(Setup_Ary(304)), y404 = Setup_Yes(Setup_Ary(404));  // 나이체중시 기본값 위처방, 외용약 위처방동일적용 안함
  QString dos, day, usage;
  if (typed) {
    // The master's band value has priority over the typed one: a band dose of 0.5 stays 0.5
    // although 2 was typed, while a blank band takes the 2.
    dos = Val(Trim(m.dos[band])) != 0 ? Trim(m.dos[band])
          : (typed->dos != 0 && typed->dos != 1) ? Num_Text(typed->dos) : QStringLiteral("1");
    // Typed days are taken over for Br1 12 and 14 alone. Typing 3 days gives "1" on a line of Br1
    // 16 when the band has no days.
    day = Val(Trim(m.day[band])) != 0 ? Trim(m.day[band])
          : (typed->day != 0 && typed->day != 1 && (b1 == 12 || b1 == 14)) ? Num_Text(typed->day)
                                                                          : QStringLiteral("1");
    usage = !Trim(m.jg[band]).isEmpty() ? Trim(m.jg[band]) : typed->usage;
  } else if (band) {
    // Setting 404 takes class 13 out of the classes that copy from the row above.
    const bool carry = y404 ? (b1 == 12 || b1 == 14) : (b1 >= 12 && b1 <= 14);
    // The row above may be empty or free text, so a value of 0 or less counts as 1.
    const double cDos = carry ? (prevDos <= 0 ? 1 : prevDos) : 1;
    const double cDay = carry ? (prevDay <= 0 ? 1 : prevDay) : 1;
    const QString cUsage = carry ? prevUsage : QString();
    // The order is the band's value, then the row above when setting 304 is on, then 1.
    dos = Val(Trim(m.dos[band])) != 0 ? Trim(m.dos[band]) : y304 ? Num_Text(cDos) : QStringLiteral("1");
    day = Val(Trim(m.day[band])) != 0 ? Trim(m.day[band]) : y304 ? Num_Text(cDay) : QStringLiteral("1");
    // For these classes a blank band usage is replaced by the default usage if one is set, and
    // otherwise by the usage above when setting 304 is on.
    if (Trim(m.jg[band]).isEmpty() && (b1 == 12 || (b1 < 2 && b3 == 3)))
      usage = s362 > 0 ? Setting_UsageDefaultTimes() : y304 ? cUsage : QString();
    else
      usage = Trim(m.jg[band]);
  } else {
    // Without a band the first band's values serve as the item's plain dose, days and usage.
    double d = Val(Trim(m.dos[1])), y = Val(Trim(m.day[1]));
    usage = Trim(m.jg[1]);
    if (s155 == QLatin1String("2") || y304) {
      // Unlike the case with a band, lines of Br1 below 2 with Br3 3 also copy from the row above
      // here, unless setting 404 is on.
      const bool carry = y404 ? (b1 == 12 || b1 == 14) : ((b1 >= 12 && b1 <= 14) || (b1 < 2 && b3 == 3));
      if (carry) {
        if (d == 0) d = prevDos;
        if (y == 0) y = prevDay;
        if (usage.isEmpty()) usage = prevUsage;
      }
    }
    if (usage.isEmpty() && (b1 == 12 || (b1 < 2 && b3 == 3)) && s362 > 0) usage = Setting_UsageDefaultTimes();
    // The value copied from the row above can itself be 0, so the last fallback to 1 comes after
    // the copying.
    dos = Num_Text(d == 0 ? 1 : d);
    day = Num_Text(y == 0 ? 1 : y);
  }
  // With the keep setting just the empty cells are filled: entering a new code over a line with
  // dose 3 leaves the 3. Typed values overwrite regardless of the setting.
  const bool keep = !typed && Setting_KeepDoseDaysOn();
  if (!keep || Cell(g, r, OrdCol::Dos).isEmpty()) g.SetText(r, OrdCol::Dos, dos);
  if (!keep || Cell(g, r, OrdCol::Day).isEmpty()) g.SetText(r, OrdCol::Day, day);
  if (!keep || Cell(g, r, OrdCol::Usage).isEmpty()) g.SetText(r, OrdCol::Usage, usage);

  g.SetText(r, OrdCol::Sw, QStringLiteral("0"));
  g.SetText(r, OrdCol::Unit, Trim(m.Unit));
  g.SetText(r, OrdCol::Nc, QString::number(m.Nc));
  g.SetText(r, OrdCol::Claim, Trim(m.ycode[n]));
  g.SetText(r, OrdCol::Br1, QString::number(b1));
  g.SetText(r, OrdCol::Br2, QString::number(b2));
  g.SetText(r, OrdCol::Br3, QString::number(b3));
  for (int k = 1; k <= 5; ++k) g.SetText(r, OrdCol::Price1 + k - 1, price(k).ToString());
  g.SetText(r, OrdCol::PayKind, QString::number(slot.PayKind(m)));
  g.SetText(r, OrdCol::Tt1, Trim(m.tt[1]));
  g.SetText(r, OrdCol::Tt2, Trim(m.tt[2]));
  g.SetText(r, OrdCol::Tt3, Trim(m.tt[3]));
  g.SetText(r, OrdCol::Tn2, QString::number(m.tn[2]));
  g.SetText(r, OrdCol::Tt5, Trim(m.tt[5]));
  g.SetText(r, OrdCol::Sungbun4, Trim(m.Sungbun[n]).left(4));
  g.SetText(r, OrdCol::DurSw, Trim(m.DurSw[n]));
  g.SetText(r, OrdCol::DurAge, QString::number(m.DurAge[n]));
  g.SetText(r, OrdCol::DurAgeSw, QString::number(m.DurAgeSw[n]));
  if (inForce) {
    // ChtSp_PriceCols works on the active row and reads the class, pay kind and claim cells, so it
    // runs after those are written and with the cursor on this line.
    g.SetActiveCell(r, g.ActiveCol());
    ChtSp_PriceCols(g, ymd);
  }
  g.SetText(r, OrdCol::Br4, QString::number(m.br[4]));
  g.SetText(r, OrdCol::Sungbun, Trim(m.Sungbun[n]));

  // e. colours
  if (!inForce) {
    // This colour takes precedence over the class colours, so a line without a price stands out
    // under either colour setting.
    Line_ForeColor(g, r, kAttentionColor);
  } else if (Setting_ClassColoursOn()) {
    const QString mark = Order_MarkChar();
    // The test uses the code as it was given, not the one shown, so a marker added above for Br2
    // 31 does not by itself give the special-order colour.
    Line_ForeColor(g, r, Trim(givenCode).endsWith(mark) ? kSpecialOrderColor : VbColor(Br1_Color(b1)));
  } else {
    // Just the attention colour of an earlier entry is removed; other text colours on the line are
    // kept.
    if (g.Format(r, OrdCol::Code).foreColor == kAttentionColor) Line_ForeColor(g, r, vbBlack);
  }
  return inForce;
}

// Fills one line without linked fees, linked diagnoses or the message about a missing price. True
// means that the code was found, even if it has no price on the visit date; an unknown code leaves
// the line untouched.
bool ChartEntry::Line_FromMaster(int row, const QString& code) {
  QString c = Trim(code);
  if (!c.isEmpty() && Code_IsMarker(c.right(1))) c.chop(1);
  if (!Medi_Find(c)) return false;
  // The code is passed on with its marker because the line colour depends on it.
  Fill_Line(*ChtSp[ChtGrid::Order], row, QString(), false, code, Date_Plain(Date()), nullptr);
  return true;
}

// Reads codes followed by dose, days and usage separated by slashes: "a1 b2 /2/3/U1" enters A1 and
// B2 with dose 2, 3 days and usage U1. Returns 0 when the text does not have this form, the
// starting row when no code was found, and otherwise the row after the last line filled.
int ChartEntry::ChtSp_MultiEntry(const QString& text, int row) {
  const QString t = Trim(text);
  if (t.isEmpty() || !t.contains(QLatin1Char('/'))) return 0;
  const QStringList fields = t.mid(t.indexOf(QLatin1Char('/')) + 1).split(QLatin1Char('/'));
  const QString dosText = Trim(fields.value(0)), dayText = Trim(fields.value(1));
  // An omitted part counts as 1, so "/2" means dose 2 for 1 day.
  const float dos = dosText.isEmpty() ? 1.0f : float(Val(dosText));
  const float day = dayText.isEmpty() ? 1.0f : float(Val(dayText));
  // Slashes after the second one belong to the usage and are put back.
  const QString usage = fields.size() > 2 ? Trim(fields.mid(2).join(QLatin1Char('/'))) : QString();

  QStringList words = t.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // At least one code and the slash part are needed; a single word with a slash is left to be
  // plain text.
  if (words.size() < 2) return 0;
  words.removeLast();  // the word with the slash part

  const QString date = Date();
  int cur = row;
  bool any = false;
  for (QString code : words) {
    const int next = ChtSp_FillOrderDos(code, date, cur, 1, ChtGrid::Order, 1, dos, day, usage);
    // An unknown code uses no row, so the next word is tried on the same one. Fill has cleared
    // that row, and the whole typed text is put into the name of the starting row.
    if (next == 0) {
      ChtSp[ChtGrid::Order]->SetText(row, OrdCol::Name, text);
      continue;
    }
    any = true;
    cur = next;
  }
  return any ? cur : row;
}

// ---------------------------------------------------------------------------------------------
// the Enter handler

void ChartEntry::Send_Enter(int index, int row, int col) {
  Spread& g = *ChtSp[size_t(index)];
  // The key handlers take row and column from the active cell, so it must be set before the key is
  // sent.
  g.SetActiveCell(row, col);
  int key = vbKeyReturn;
  ChtSp_KeyDown(index, key, 0);
}

// True when the code is in the list afterwards, whether it was there or has been added; false when
// the rows up to lastRow are full of other codes. The search ends at the first empty row, which
// takes the code.
bool ChartEntry::Dis_Add(const QString& code, int lastRow) {
  Spread& d = *ChtSp[ChtGrid::Dis];
  const QString want = Trim(code).toUpper();
  const int rows = std::min(lastRow, d.MaxRows());
  for (int r = 1; r <= rows; ++r) {
    const QString have = Cell(d, r, DisCol::Code).toUpper();
    if (have == want) return true;
    if (have.isEmpty()) {
      d.SetText(r, DisCol::Code, want);
      // Sending Enter resolves the code in the same way as one typed by the user.
      Send_Enter(ChtGrid::Dis, r, DisCol::Code);
      return true;
    }
  }
  return false;
}

// Gives the row from 1, or 0 for a blank or unknown key, so callers can use it as a condition.
// Case is ignored.
int ChartEntry::Routine_Row(const QString& key) const {
  Spread& list = *ChtSp[ChtGrid::Routines];
  const QString k = Trim(key);
  if (k.isEmpty()) return 0;
  for (int r = 1; r <= list.MaxRows(); ++r)
    if (Cell(list, r, RouCol::Key).compare(k, Qt::CaseInsensitive) == 0) return r;
  return 0;
}

// Routes keys by grid and leaves keyCode untouched for keys that nobody takes. In the order grid a
// plain Enter on the code goes to Order_Code; other columns, and Enter with a shift key, go to the
// line-key rules.
void ChartEntry::ChtSp_KeyDown(int index, int& keyCode, int shift) {
  switch (index) {
    case ChtGrid::Routines:
      // Normal operation mode is required; in any other mode Enter in the routine list does
      // nothing here.
      if (keyCode == vbKeyReturn && ChtSp[ChtGrid::Routines]->OperationMode() == Spread::OperationModeNormal) {
        Routine_Delete();
        keyCode = 0;
      }
      return;
    case ChtGrid::Order: {
      Spread& g = *ChtSp[ChtGrid::Order];
      if (keyCode == vbKeyReturn && shift == 0 && g.ActiveCol() == OrdCol::Code) {
        Order_Code(keyCode);
        return;
      }
      Order_OtherColumn(g.ActiveCol(), keyCode, shift);
      return;
    }
    case ChtGrid::Dis:
      if (keyCode == vbKeyReturn) Dis_Key(keyCode);
      return;
    default:
      return;
  }
}

void ChartEntry::Routine_Delete() {
  Spread& list = *ChtSp[ChtGrid::Routines];
  const int r = list.ActiveRow();
  const QString key = list.GetText(r, RouCol::KeyKept);
  // Emptying the visible key and pressing Enter asks for deletion; the second key column still
  // tells which routine was meant.
  if (Cell(list, r, RouCol::Key).isEmpty() && !Trim(key).isEmpty()) {
    if (Msg_Box(QStringLiteral("Routine 번호:'") + Trim(key) + QStringLiteral("'를 지웁니다."),
                vbYesNo + vbDefaultButton2, QStringLiteral("Routine 삭제")) == vbYes) {
      // set keys are stored in capitals
      const QString stored = Trim(key).toUpper();
      const QString path = Db_SetPre + QStringLiteral(".mdb");
      // all three rows or none (the store tells a failure, naming the file)
      Save_Joint({Routine_RemoveStep(path, 39, stored), Routine_RemoveStep(path, 43, stored),
                  Routine_RemoveStep(path, 41, stored)});
    }
  }
  // Reloading in every case brings the emptied key back when the user declined or the deletion
  // failed.
  PickList_Load(list, ChtGrid::Routines);
}

// The order of the tests matters: the first row is settled before the "*" forms, "*" excludes
// "**", and a code chosen from the search list still passes the duplicate check. keyCode is
// cleared at the start, so Enter counts as handled on each path.
void ChartEntry::Order_Code(int& keyCode) {
  Spread& g = *ChtSp[ChtGrid::Order];
  const int r = g.ActiveRow();
  QString t = Cell(g, r, OrdCol::Code);
  keyCode = 0;

  if (t.startsWith(QLatin1Char('+')) && r > 1) {
    if (!Order_Repeat(t.mid(1), r))
      Code_NotFound(r, QStringLiteral("과거 진료 목록에 '") + t.mid(1) + QStringLiteral("'일의 진료가 없습니다."));
    return;
  }
  if (r == 1) {
    // With a patient open, Enter in the first row's code does nothing.
    if (Patient_Open()) return;
    // without a patient the first line composes a routine: a code is a routine's code
    if (!t.isEmpty() && !Routine_Row(t)) {
      Code_NotFound(r, QStringLiteral("처방세트(Routine) ") + Josa("'" + t + "'", QStringLiteral("이/가")) + QStringLiteral(" 없습니다.[]") +
                           QStringLiteral("환자가 열려 있지 않아 첫 줄의 코드는 처방세트 코드로 찾습니다.[]") +
                           QStringLiteral("처방하려면 챠트번호를 입력하고 Enter를 눌러 환자를 여세요."));
      Recalc();
      return;
    }
    Order_Routine(t, r, true);
    return;
  }
  if (t.startsWith(QLatin1Char('*')) && !t.startsWith(QLatin1String("**"))) {
    if (!Routine_Row(t.mid(1))) {
      Code_NotFound(r, QStringLiteral("처방세트(Routine) ") + Josa("'" + t.mid(1) + "'", QStringLiteral("이/가")) +
                           QStringLiteral(" 없습니다."));
      Recalc();
      return;
    }
    Order_Routine(t.mid(1), r, false);
    return;
  }
  if (t.startsWith(QLatin1String("**"))) {
    const bool found = Routine_Row(t.mid(2)) > 0;
    Order_RoutineRef(t.mid(2), r);
    // Comes after Order_RoutineRef, which leaves the cursor on the dose; the message routine moves
    // it back to the code for another try.
    if (!found)
      Code_NotFound(r, QStringLiteral("처방세트(Routine) ") + Josa("'" + t.mid(2) + "'", QStringLiteral("이/가")) +
                           QStringLiteral(" 없습니다."));
    return;
  }

  if (t.startsWith(QLatin1Char('?'))) {
    Clear_Sel();
    Sel_Kind = 4;
    // Sel_Code carries the search text into the list and the chosen code back out.
    Sel_Code = t;
    MediList_Show();
    if (Trim(Sel_Code).isEmpty()) return;
    t = Trim(Sel_Code);
    g.SetText(r, OrdCol::Code, t);
  }

  if (Setting_SameFeeCheckOn() && !t.isEmpty()) {
    for (int i = OrdCol::FirstLine; i <= g.MaxRows(); ++i) {
      // The line being entered already holds the code and would otherwise match itself.
      if (i == r) continue;
      // Lines of Br1 53 may repeat without a question. The search stops at the first duplicate, so
      // the user is asked once however many there are.
      if (Cell(g, i, OrdCol::Code).compare(t, Qt::CaseInsensitive) != 0 || Cell(g, i, OrdCol::Br1) == QLatin1String("53"))
        continue;
      if (Msg_Box(QStringLiteral("동일한 수가나 약가가 이미 사용되었습니다.\r\n다시 사용하시겠습니까?"),
                  vbOKCancel + vbQuestion, QStringLiteral("동일 수가 사용 확인")) == vbOK) {
        QString code = t;
        ChtSp_FillOrder(code, Date(), r, 1, ChtGrid::Order, 1);
      } else {
        g.SetText(r, OrdCol::Code, QString());
        g.SetActiveCell(r, OrdCol::Code);
      }
      return;
    }
  }

  QString code = t;
  const int next = ChtSp_FillOrder(code, Date(), r, 1, ChtGrid::Order, 1);
  // Fill has cleared the line, so the totals must be worked out again; deletions from OrderEdit
  // arrive here too.
  if (t.isEmpty()) {
    Recalc();
    return;
  }
  if (next == 0) Order_Unknown(t, r);
}

// Not a fee code: a diagnosis code, resolved in the first free diagnosis row. With no room there the
// typed text stays in the order line, marked, and the doctor is told (it is never dropped unseen).
void ChartEntry::Order_Unknown(const QString& t, int r) {
  // When the diagnosis is placed, or is already listed, the order line simply stays cleared.
  if (Dis_Add(t, ChtSp[ChtGrid::Dis]->MaxRows())) return;
  Spread& g = *ChtSp[ChtGrid::Order];
  // Fill cleared the line on its failed lookup, so the typed text is written again.
  g.SetText(r, OrdCol::Code, t);
  Line_ForeColor(g, r, kAttentionColor);
  g.SetActiveCell(r, OrdCol::Code);
  Msg_Box(t + QStringLiteral(" : 수가 코드가 아니며, 상병을 넣을 빈 줄이 없습니다."), vbExclamation,
          QStringLiteral("확인하세요"));
}

// A typed code that finds nothing is told, and leaves nothing in the cell that could be taken for an
// order; the cursor stays there for the next try.
void ChartEntry::Code_NotFound(int row, const QString& text) {
  Spread& g = *ChtSp[ChtGrid::Order];
  g.SetText(row, OrdCol::Code, QString());
  g.SetActiveCell(row, OrdCol::Code);
  Msg_Box(Msg_Lines(text), vbExclamation, QStringLiteral("확인"));
}

// Looks for a past visit by a partial date and repeats the first match from the top of the
// past-chart list. False means that no visit matched and the order grid is unchanged.
bool ChartEntry::Order_Repeat(const QString& day, int row) {
  Spread& past = *ChtSp[ChtGrid::PastChart];
  const QString d = Trim(day);
  for (int i = 1; i <= past.MaxRows(); ++i) {
    if (!Cell(past, i, PastCol::Kind).toUpper().startsWith(QLatin1Char('B'))) continue;
    const QString date = Cell(past, i, PastCol::Date);
    bool match = false;
    // One or two digits are compared as a number with the day, so "5" and "05" both find a date
    // ending in 05. Four digits must equal the last four of the date and eight the whole date;
    // other lengths match nothing.
    if (d.size() == 1 || d.size() == 2) match = Val(date.right(2)) == Val(d) && !date.isEmpty();
    else if (d.size() == 4) match = date.right(4) == d;
    else if (d.size() == 8) match = date == d;
    if (!match) continue;
    ChtSp[ChtGrid::Order]->SetText(row, OrdCol::Code, QString());
    // The flag has to be set before the simulated click and is reset right after it, so that a
    // later click by the user is not taken as a repeat at the cursor.
    Repeat_AtCursor = true;
    ChtSp_Click(ChtGrid::PastChart, 1, i);
    Repeat_AtCursor = false;
    return true;
  }
  return false;
}

// Acts as if the user had clicked and then double-clicked the routine in the list; an unknown key
// changes no line.
void ChartEntry::Order_Routine(const QString& key, int row, bool header, bool recalc) {
  Spread& g = *ChtSp[ChtGrid::Order];
  Spread& list = *ChtSp[ChtGrid::Routines];
  const int found = Routine_Row(key);
  if (found) {
    // The typed key is removed first. Routine_Expand appends below the last line in use, and a
    // leftover "*key" would count as one; in row 1 an empty header lets the routine write its own
    // key and name.
    g.SetText(row, OrdCol::Code, QString());
    g.SetText(row, OrdCol::Name, QString());
    list.SetActiveCell(found, RouCol::Name);
    ChtSp_Click(ChtGrid::Routines, RouCol::Name, found);
    // Must follow the click, since the double click spreads whatever the RoutineWork grid holds at
    // that moment.
    ChtSp_DblClick(ChtGrid::Routines, RouCol::Name, found);
    if (header) g.SetText(1, OrdCol::Name, list.GetText(list.ActiveRow(), RouCol::Name));
  }
  if (recalc) Recalc();
}

// Keeps the routine as a single line: the typed "**" code stays, the routine's name is written
// beside it and its diagnoses are added, but its orders are not spread out. An unknown key empties
// code and name.
void ChartEntry::Order_RoutineRef(const QString& key, int row) {
  Spread& g = *ChtSp[ChtGrid::Order];
  Spread& list = *ChtSp[ChtGrid::Routines];
  const int found = Routine_Row(key);
  if (found) {
    g.SetText(row, OrdCol::Name, list.GetText(found, RouCol::Name));
    Spread& work = *ChtSp[ChtGrid::RoutineWork];
    Routine_Load(work, Cell(list, found, RouCol::Key));
    for (int i = 1; i <= work.MaxRows(); ++i) {
      // The first row without code and text marks the end of the routine.
      if (Cell(work, i, WorkCol::Code).isEmpty() && Cell(work, i, WorkCol::Text).isEmpty()) break;
      if (Cell(work, i, WorkCol::Kind).toUpper() == QLatin1String("DIS")) Dis_Add(Cell(work, i, WorkCol::Code), DisCol::Rows);
    }
  } else {
    g.SetText(row, OrdCol::Code, QString());
    g.SetText(row, OrdCol::Name, QString());
  }
  g.SetActiveCell(row, OrdCol::Dos);
  Recalc();
}

// Enter in the name, dose, days and usage columns, and the other keys of the order grid. Until the
// line-editing rules are installed the text is taken as typed and the cursor moves on.
void ChartEntry::Order_OtherColumn(int col, int& keyCode, int shift) {
  // Once the hook is installed it decides about these keys alone, and the simple cursor moves
  // below are not reached.
  if (OrderLineKeys) {
    OrderLineKeys(keyCode, shift);
    return;
  }
  if (keyCode != vbKeyReturn || shift != 0) return;
  Spread& g = *ChtSp[ChtGrid::Order];
  const int r = g.ActiveRow();
  switch (col) {
    case OrdCol::Name:
      if (!Cell(g, r, OrdCol::Code).isEmpty()) g.SetActiveCell(r, OrdCol::Dos);
      else g.SetActiveCell(Next_Row(g, r), OrdCol::Name);
      break;
    case OrdCol::Dos:
      g.SetActiveCell(r, OrdCol::Day);
      break;
    case OrdCol::Day:
      if (Setting_SlipUsageAutoNextOn()) g.SetActiveCell(Next_Row(g, r), OrdCol::Code);
      else g.SetActiveCell(r, OrdCol::Usage);
      Recalc();
      break;
    case OrdCol::Usage:
      g.SetActiveCell(Next_Row(g, r), OrdCol::Code);
      break;
    default:
      return;
  }
  keyCode = 0;
}

// Resolves a diagnosis code on Enter: an optional search list, an optional duplicate question,
// then DisCode_Enter. Outside the code column just the Susul column reacts, moving to the code of
// the next row.
void ChartEntry::Dis_Key(int& keyCode) {
  Spread& d = *ChtSp[ChtGrid::Dis];
  int r = d.ActiveRow();
  const int c = d.ActiveCol();
  if (c != DisCol::Code) {
    if (c == DisCol::Susul) {
      d.SetActiveCell(Next_Row(d, r), DisCol::Code);
      keyCode = 0;
    }
    return;
  }
  keyCode = 0;
  QString t = Cell(d, r, DisCol::Code);
  if (t.startsWith(QLatin1Char('?'))) {
    Clear_Sel();
    Sel_Kind = 3;
    DisList_Show();
    if (Trim(Sel_Code).isEmpty()) {
      // nothing chosen: the search text is no code
      d.SetText(r, DisCol::Code, QString());
      d.SetActiveCell(r, DisCol::Code);
      return;
    }
    t = Trim(Sel_Code);
  }
  if (!t.isEmpty() && Setup_Yes(Setup_Ary(445))) {  // 동일 병명 사용 확인
    QString shown = t.toUpper();
    // The comparison needs the form with a point after the third character: "a001" becomes
    // "A00.1", while "A00" stays as it is.
    if (!shown.contains(QLatin1Char('.')) && shown.size() != 3) shown = shown.left(3) + QLatin1Char('.') + shown.mid(3);
    for (int i = 1; i <= d.MaxRows(); ++i) {
      if (i == r || Cell(d, i, DisCol::Code).toUpper() != shown) continue;
      if (Msg_Box(QStringLiteral("동일한 병명이 있습니다.\r\n다시 사용하시겠습니까?"), vbOKCancel + vbQuestion,
                  QStringLiteral("동일 병명 사용 확인")) != vbOK) {
        d.SetText(r, DisCol::Code, QString());
        d.SetActiveCell(r, DisCol::Code);
        return;
      }
      // One confirmation is enough, even if the code is listed several times.
      break;
    }
  }
  // Gets the code as typed or chosen; the form with the point served just for the comparison. An
  // emptied cell also ends up here.
  DisCode_Enter(t, r);
}

}  // namespace qel
