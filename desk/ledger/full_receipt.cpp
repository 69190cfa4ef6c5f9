/*
 * Lays out the outpatient receipt on a 49 by 8 grid and moves it between that grid, the visit
 * ledger and the receipt database. YoungSu_Design4 writes the fixed captions, YoungSu_Reset4 puts
 * in the clinic's data and blanks the amounts, and then the cells come either from a stored
 * receipt (YoungSuSp_Load) or from listed visits (YoungSu_FillFull). These steps share fixed cell
 * positions, so moving a row or column means changing the layout, the loader, the filler and the
 * snapshot together. Deleting or rewriting a stored receipt starts from a ReceiptSeen, a snapshot
 * of what the clerk was shown, and goes ahead only while the stored rows still agree with it.
 */
#include "desk/ledger/full_receipt.h"

#include <cmath>

#include "core/clinic_address.h"
#include "core/ini_files.h"
#include "core/receipt_serial.h"
#include "core/receipt_writer.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/cashreceipt/payment_records.h"
#include "desk/ledger/receipt_views.h"
#include "desk/ledger/visit_ledger.h"
#include "desk/print/receipt_amounts.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid_heads.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// Settings section of the item captions. Its keys "1" to "22" belong to grid rows 11 to 32, so the
// key is the row less 10.
const QString kItems = QStringLiteral("영수증항목");

QString PrintDay(const QDate& d) {
  return QStringLiteral("    ") + d.toString(QStringLiteral("yyyy 년   MM 월  dd 일"));
}

// Matches by containment, so text around the old department name is dropped and the current name
// stands alone. Other names are only trimmed.
QString Department(const QString& part) {
  if (part.contains(QStringLiteral("진단방사선과"))) return QStringLiteral("영상의학과");
  if (part.contains(QStringLiteral("소아과"))) return QStringLiteral("소아청소년과");
  return Trim(part);
}

// An item row of a saved receipt into the cell its number names; other numbers are ignored.
void Item_Place(Spread& sw, int bno, const QString& btext, const QVariant& bval) {
  // A null value becomes empty text, so the cell is blanked rather than filled with a zero.
  const QString val = bval.isNull() ? QString() : bval.toString();
  // The number less 100 is the grid row. Numbers 111 to 132 carry item captions for column 3,
  // while 133 to 135 are the total rows, whose captions stand in column 2: 112 goes to row 12,
  // column 3, and 134 to row 34, column 2.
  if (bno >= 111 && bno <= 135) {
    sw.SetText(bno - 100, bno <= 132 ? 3 : 2, btext);
    sw.SetText(bno - 100, 5, val);
  } else if (bno >= 211 && bno <= 233) {
    sw.SetText(bno - 200, 6, val);
  } else if (bno >= 311 && bno <= 314) {
    // The four amounts are not on adjacent rows, so a table maps them: 311 total, 312 patient's
    // share, 313 already paid, 314 received sum. ReceiptSeen_Differences reads 311 and 314 back
    // for its comparison.
    static const int rows[] = {11, 13, 15, 20};
    sw.SetText(rows[bno - 311], 8, val);
  } else if (bno >= 331 && bno <= 333) {
    // 331, 332 and 333 land on rows 17, 18 and 19: card, cash receipt and cash.
    sw.SetText(bno - 314, 8, val);
  } else if (bno >= 341 && bno <= 343) {
    // Rows 21 to 23 take the text field and not the value, because these cells hold characters
    // such as an approval number.
    sw.SetText(bno - 320, 8, btext);
  } else if (bno == 401 || bno == 402) {
    // 401 goes to column 4 and 402 to column 5 of row 9.
    sw.SetText(9, bno - 397, QStringLiteral(" ") + btext);
  } else if (bno == 403) {
    sw.SetText(7, 7, QString(9, QLatin1Char(' ')) + btext);
  } else if (bno >= 520 && bno <= 528) {
    // Free-use lines: 520 goes to row 25 and 528 to row 33, in the caption column 7.
    sw.SetText(bno - 495, 7, btext);
  } else if (bno == 534 || bno == 535) {
    // These address the same cells as 343 and 342. A blank value is skipped so that it can't wipe
    // text already placed there.
    if (!Trim(val).isEmpty()) sw.SetText(bno == 534 ? 23 : 22, 8, val);
  }
}

}  // namespace

// Has to run before the grid is filled, since Reset discards its contents. Only captions and
// widths are set here; the changing cells are left to YoungSu_Reset4 and the fillers.
void YoungSu_Design4(Spread& sw) {
  sw.Reset();
  sw.SetMaxCols(8);
  sw.SetMaxRows(49);
  sw.SetText(4, 3, QStringLiteral("외래 진료비 계산서ㆍ영수증(공급받는자용)"));
  sw.SetText(6, 2, QStringLiteral("   환자 등록번호"));
  sw.SetText(6, 4, QStringLiteral("환자성명"));
  sw.SetText(6, 5, QStringLiteral("         진료기간"));
  sw.SetText(6, 7, QStringLiteral("          야간(공휴일)진료"));
  sw.SetText(8, 3, QStringLiteral("    진 료 과 목"));
  sw.SetText(8, 4, QStringLiteral("질병군번호"));
  sw.SetText(8, 5, QStringLiteral("병실"));
  sw.SetText(8, 6, QStringLiteral("환자구분"));
  sw.SetText(8, 7, QStringLiteral("      영수증번호(연월일-일련번호)"));
  sw.SetText(10, 3, QStringLiteral("    항       목"));
  sw.SetText(10, 5, QStringLiteral("   요양급여(①+②)"));
  sw.SetText(10, 6, QStringLiteral("비급여③"));
  sw.SetText(10, 7, QStringLiteral("            금액산정내역"));
  sw.SetText(11, 2, QStringLiteral("필수항목"));
  sw.SetText(24, 2, QStringLiteral("선택항목"));
  sw.SetText(33, 2, QStringLiteral("        계"));
  sw.SetText(34, 2, QStringLiteral("   본인부담금①"));
  sw.SetText(35, 2, QStringLiteral("  보험자부담금②"));
  const std::pair<int, const char*> box[] = {{11, "진료비총액④"}, {13, "환자부담총액⑤"}, {15, "이미납부한금액⑥"},
                                             {17, "수납금액⑦ 카드"}, {18, "현금영수증"},  {19, "현금"},
                                             {20, "합계"},           {21, "현금영수증("}, {22, "신분확인번호"},
                                             {23, "현금승인번호"},   {24, "  * 요양기관 임의활용공간"}};
  // The caption goes into column 7 and its amount or text into column 8 of the same row. The
  // bracket opened by the caption of row 21 is closed by the ")" that YoungSu_Reset4 writes beside
  // it.
  for (const auto& [r, t] : box) sw.SetText(r, 7, QString::fromUtf8(t));
  sw.SetText(36, 2, QStringLiteral("  사업자등록번호"));
  sw.SetText(36, 6, QStringLiteral("상    호"));
  sw.SetText(37, 2, QStringLiteral("   사업장소재지"));
  sw.SetText(37, 7, QStringLiteral("성    명"));
  static const char* const notes[] = {
      "※ 이 계산서ㆍ영수증은 소득세법에 따른 의료비 공제신청 또는 조세특례제한법에 따른 현금영수증 공제신청에 사용할 수 있습니다.",
      "※ 진료항목 중 선택항목은 요양기관의 특성에 따라 항목을 설정하여 사용할 수 있습니다.",
      "※ 이 계산서ㆍ영수증에 대한 세부내용은 요양기관에 요구하여 제공받을 수 있습니다.",
      "※ 이 계산서ㆍ영수증은 다시 발급하지 않으니 잘 보관하시기 바랍니다.",
      "※ 현금영수증 문의 : 국번없이 126, 현금영수증 홈페이지 http://현금영수증.kr"};
  // Every second row from 41 on, so the fifth note falls on row 49, the last one of the grid.
  for (int i = 0; i < 5; ++i) sw.SetText(41 + 2 * i, 2, QString::fromUtf8(notes[i]));
  // Entry 0 is only a filler, as the columns count from 1.
  static const double widths[] = {0, 2, 10, 20, 11, 14, 14, 20, 14};
  for (int c = 1; c <= 8; ++c) sw.SetColWidth(c, widths[c]);
  Grid_SheetView(sw);  // the receipt reads as paper
}

// Brings the cells that change from receipt to receipt back to a blank one for the given patient.
// YoungSuSp_Load relies on this: a stored receipt holds rows only for some items, and cells
// without a row must not keep the previous receipt's amounts.
void YoungSu_Reset4(Spread& sw, const QString& chartNo, const QString& name) {
  static const char* const labels[] = {"진   찰   료",   "입   원   료",   "식        대",  "투약및조제료",
                                       "주   사   료",   "마   취   료",   "처치및수술료",  "검   사   료",
                                       "영상진단  및 방사선치료료", "치 료 재료대", "전액본인부담",
                                       "재활및물리치료료", "정 신 요법료", "CT 진 단 료", "MRI 진 단 료",
                                       "초음파진단료", "보철ㆍ교정료",   "수   혈   료",  "선 택 진료료",
                                       "",             "",               "기        타"};
  sw.SetText(7, 2, Str_CenterPad(chartNo, 19));
  sw.SetText(7, 4, Str_CenterPad(name, 10));
  sw.SetText(7, 5, QString());
  sw.SetText(7, 7, Str_CenterPad(QStringLiteral("ㅁ야간   ㅁ공휴일"), 37));
  for (int c = 3; c <= 7; ++c) sw.SetText(9, c, QString());
  sw.SetText(36, 4, QStringLiteral(" ") + Setting_BusinessNo());
  sw.SetText(36, 7, QStringLiteral(" ") + Setting_ClinicName());
  // the two address rows broken between words, never inside one
  const QStringList addr = Clinic_AddressLines(38, 2);
  sw.SetText(37, 4, QStringLiteral(" ") + addr.value(0));
  sw.SetText(38, 4, QStringLiteral(" ") + addr.value(1));
  // The representative signs; when none is set, the director's name is used.
  const QString signer = Setting_RepresentativeName().isEmpty() ? Setting_DirectorName() : Setting_RepresentativeName();
  sw.SetText(37, 8, QStringLiteral(" ") + signer);
  sw.SetText(39, 5, PrintDay(Clock_Today()));
  for (int r = 11; r <= 32; ++r) {
    // A caption kept by ItemCaption_Save wins over the built-in label. Rows 30 and 31 have an
    // empty default and stay unnamed until the clinic names them.
    sw.SetText(r, 3, ChartIni_Get(kItems, QString::number(r - 10), QString::fromUtf8(labels[r - 11])));
    for (int c = 4; c <= 6; ++c) sw.SetText(r, c, QString());
  }
  for (int c = 4; c <= 6; ++c) sw.SetText(33, c, QString());
  for (int r : {34, 35}) {
    sw.SetText(r, 4, QString());
    sw.SetText(r, 5, QStringLiteral("0"));
  }
  for (int r : {11, 13, 15}) sw.SetText(r, 8, QStringLiteral("0"));
  for (int r : {17, 18, 19, 20, 22, 23}) sw.SetText(r, 8, QString());
  sw.SetText(21, 8, QStringLiteral(")"));
  for (int r = 25; r <= 35; ++r) {
    sw.SetText(r, 8, QString());
    // The key number is the row less 5, so rows 25 to 35 read keys 20 to 30. FreeUse_Save writes
    // with the same offset, and the two must change together.
    sw.SetText(r, 7, Trim(ChartIni_Get(kRcpt, QStringLiteral("임의활용%1").arg(r - 5), QString())));
  }
}

// The class code is the index into the table, so the order of the texts is fixed. Codes outside 0
// to 17 give an empty text.
QString Receipt_ClassText(int cls) {
  static const char* const texts[] = {"일반외래",         "보험외래",       "보호1종외래",       "보호2종외래",
                                      "보호2종장애외래",  "보호2종장애2차외래", "입반입원",      "보험입원",
                                      "보호1종입원",      "보호2종입원",    "보호2종장애입원",   "보호2종장애2차입원",
                                      "자보통원",         "자보입원",       "산재통원",          "산재입원",
                                      "공상외래",         "공상입원"};
  return cls >= 0 && cls <= 17 ? QString::fromUtf8(texts[cls]) : QString();
}

// Returns false both when the receipt doesn't exist and when the database fails; only err tells
// the two apart. If the database can't be opened the grid is left as it was. If no receipt is
// found it shows a blank one for the given patient, and a failure during reading can leave it
// partly filled.
bool YoungSuSp_Load(Spread& sw, const QDate& date, int32_t serial, const QString& chartNo, const QString& name,
                    QString* hpnm, DbError* err) {
  DbError local;
  // Callers may pass no error object; the local one spares the code below any null checks.
  if (!err) err = &local;
  auto db = Database::Open(Receipt_DbPath(), Database::ReadOnly, err);
  if (!db) return false;
  YoungSu_Reset4(sw, chartNo, name);
  // date and serial go to the query as values
  Query q(*db, QStringLiteral("SELECT h.hpno, h.hpnm, h.hseday, h.hpart, h.hprm, h.HNo, h.hbno, h.hbnm, h.hbaddr, "
                              "h.hdnm, h.hday, b.bno, b.btext, b.bval FROM Incmnh h LEFT JOIN Incmnb b "
                              "ON h.HDate = b.bDate AND h.HCount = b.bcount "
                              "WHERE h.HDate = ? AND h.HCount = ? AND substr(h.HNo, 1, 2) = '1^'"));
  q.BindAll({date.toString(QStringLiteral("yyyy-MM-dd")), serial});
  bool found = false;
  while (q.Next()) {
    auto v = [&q](const char* c) { return q.Value(QString::fromLatin1(c)).toString(); };
    // The join repeats the header on each item row, so the header cells are written from the first
    // row only. They replace the patient that YoungSu_Reset4 put in with the one stored on the
    // receipt.
    if (!found) {
      found = true;
      sw.SetText(7, 2, Str_CenterPad(v("hpno"), 19));
      sw.SetText(7, 4, Str_CenterPad(v("hpnm"), 10));
      sw.SetText(7, 5, Str_CenterPad(v("hseday"), 28));
      if (hpnm) *hpnm = Trim(v("hpnm"));
      sw.SetText(9, 3, Department(v("hpart")));
      sw.SetText(9, 6, Str_CenterPad(v("hprm"), 19));
      // Drops the two-character kind mark "1^" before the number is shown.
      sw.SetText(9, 7, Str_CenterPad(Trim(v("HNo").mid(2)), 37));
      sw.SetText(36, 4, QStringLiteral(" ") + v("hbno"));
      sw.SetText(36, 7, QStringLiteral(" ") + v("hbnm"));
      const QString addr = v("hbaddr");
      const int cut = addr.indexOf(QStringLiteral("^^"));
      // Two address rows are stored as one text joined by "^^"; cut + 2 steps over that separator.
      if (cut >= 0) {
        sw.SetText(37, 4, QStringLiteral(" ") + addr.left(cut));
        sw.SetText(38, 4, QStringLiteral(" ") + addr.mid(cut + 2));
      } else {
        sw.SetText(37, 4, QStringLiteral(" ") + addr);
      }
      sw.SetText(37, 8, QStringLiteral(" ") + v("hdnm"));
      const QDate day = QDate::fromString(Trim(v("hday")), QStringLiteral("yyyy-MM-dd"));
      // A stored issue day that isn't a valid date is shown as it stands instead of being lost.
      sw.SetText(39, 5, day.isValid() ? PrintDay(day) : QStringLiteral("    ") + Trim(v("hday")));
    }
    // A receipt without item rows still yields one joined row, with a null bno. It counts as found
    // but has nothing to place.
    if (!q.Value(QStringLiteral("bno")).isNull())
      Item_Place(sw, q.Value(QStringLiteral("bno")).toInt(), v("btext"), q.Value(QStringLiteral("bval")));
  }
  // Next also ends the loop on a failure, so the error has to be looked at before found can be
  // believed.
  if (q.Error().Failed()) {
    *err = q.Error();
    return false;
  }
  return found;
}

// Accepts a number whose first dash follows exactly eight characters that form a real date. The
// serial is read as decimal with its leading zeros ignored, so "yyyymmdd-012" gives 12. Both
// outputs keep their old values when false is returned.
bool ReceiptNo_Parse(const QString& cell, QDate* date, int32_t* serial) {
  const QString t = Trim(cell);
  const int dash = t.indexOf(QLatin1Char('-'));
  if (dash != 8) return false;
  bool ok = false;
  const int n = t.mid(dash + 1).toInt(&ok);
  const QDate d = QDate::fromString(t.left(8), QStringLiteral("yyyyMMdd"));
  if (!ok || !d.isValid()) return false;
  *date = d;
  *serial = n;
  return true;
}

QString Mnu11_Caption(int index, const QString& name) {
  // Padding with ten spaces before cutting to ten bytes gives short and long names the same width
  // in the menu. The index isn't checked and must be 0 to 2.
  const QString n = Str_CutByte(Trim(name) + QString(10, QLatin1Char(' ')), 10);
  static const char* const tails[] = {"] 저장후 승인", "] 저장후 승인 and 출력", "] 취소"};
  return QStringLiteral("현금영수증[") + n + QString::fromUtf8(tails[index]);
}

// ReceiptSeen_FromList reads number, chart number and name from columns 1, 2 and 3, so this column
// order can't change on its own.
void Spyslist_Design(Spread& list) {
  list.SetMaxCols(4);
  list.SetMaxRows(0);
  static const char* const heads[] = {"영수증번호", "챠트번호", "환자성명", "구분"};
  for (int c = 1; c <= 4; ++c) list.SetText(0, c, QString::fromUtf8(heads[c - 1]));
  list.SetColWidth(1, 15);  // "yyyymmdd-nnn" whole
}

// A personal list ignores the period and a period list ignores the patient. The old rows are
// removed only once the database is open, so a failed open leaves the previous list standing.
bool YoungSu_ListFill(Spread& list, bool personal, const QString& chartNo, const QDate& from, const QDate& to,
                      DbError* err) {
  DbError local;
  if (!err) err = &local;
  auto db = Database::Open(Receipt_DbPath(), Database::ReadOnly, err);
  if (!db) return false;
  const QString cols = QStringLiteral("SELECT HDate, HCount, hpno, hpnm, hgb FROM Incmnh WHERE substr(HNo, 1, 2) = '1^' ");
  std::unique_ptr<Query> q;
  if (personal) {
    q = std::make_unique<Query>(*db, cols + QStringLiteral("AND hpno = ? ORDER BY HNo DESC"));
    q->BindAll({Trim(chartNo)});
  } else {
    q = std::make_unique<Query>(*db, cols + QStringLiteral("AND HDate BETWEEN ? AND ? ORDER BY HDate DESC, HCount DESC"));
    q->BindAll({from.toString(QStringLiteral("yyyy-MM-dd")), to.toString(QStringLiteral("yyyy-MM-dd"))});
  }
  list.SetMaxRows(0);
  // Without a chart number there is no patient to list: the list stays empty and this counts as
  // success.
  if (personal && Trim(chartNo).isEmpty()) return true;
  int row = 0;
  while (q->Next()) {
    list.SetMaxRows(++row);
    // The stored day loses its dashes and the serial is padded to three digits, which is the form
    // ReceiptNo_Parse reads back: serial 7 shows as "-007", and a four-digit serial keeps all its
    // digits.
    const QString day = QString(q->Value(0).toString()).remove(QLatin1Char('-'));
    list.SetText(row, 1, day + QLatin1Char('-') + QStringLiteral("%1").arg(q->Value(1).toInt(), 3, 10, QLatin1Char('0')));
    list.SetText(row, 2, q->Value(2).toString());
    list.SetText(row, 3, q->Value(3).toString());
    list.SetText(row, 4, Trim(q->Value(4).toString()) == QStringLiteral("10") ? QStringLiteral("현금") : QString());
  }
  if (q->Error().Failed()) {
    *err = q->Error();
    return false;
  }
  return true;
}

namespace {

QString Seen_Number(const ReceiptSeen& s) {
  return s.date.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') + QStringLiteral("%1").arg(s.count, 3, 10, QLatin1Char('0'));
}

// An empty kind, which ReceiptSeen_Differences gives to a stored number without a mark, falls
// through to the old-form name.
QString Kind_Name(const QString& kind) {
  if (kind == QLatin1String("1^")) return QStringLiteral("외래 영수증");
  if (kind == QLatin1String("2^")) return QStringLiteral("입원 영수증");
  if (kind == QLatin1String("3^")) return QStringLiteral("DRG 영수증");
  return QStringLiteral("구서식 영수증");
}

QString Who(const QString& name, const QString& chartNo) { return name + QStringLiteral("(") + chartNo + QStringLiteral(")"); }

}  // namespace

// Takes the snapshot from a list row, before a receipt is acted on. Row 0 is the heading and is
// refused. The amounts aren't set because the list doesn't show them, and seen is written only on
// success.
bool ReceiptSeen_FromList(Spread& list, int row, int markCol, const QString& kind, ReceiptSeen* seen) {
  if (row < 1 || row > list.MaxRows()) return false;
  ReceiptSeen s;
  if (!ReceiptNo_Parse(list.GetText(row, 1), &s.date, &s.count)) return false;
  s.kind = kind;
  s.chartNo = Trim(list.GetText(row, 2));
  s.name = Trim(list.GetText(row, 3));
  s.cashMark = Trim(list.GetText(row, markCol)).isEmpty() ? 0 : 1;
  *seen = s;
  return true;
}

// Takes the snapshot from a filled receipt grid. Cells (11, 8) and (20, 8) are the ones that items
// 311 and 314 fill, so the amounts can be compared with the stored ones.
ReceiptSeen ReceiptSeen_FromGrid(Spread& g, const QDate& date, int32_t count, const QString& kind) {
  ReceiptSeen s;
  s.date = date;
  s.count = count;
  s.kind = kind;
  s.chartNo = Trim(g.GetText(7, 2));
  s.name = Trim(g.GetText(7, 4));
  s.total = Grid_Won(g, 11, 8);
  s.received = Grid_Won(g, 20, 8);
  return s;
}

// The result says whether the check could be made, not whether the receipt is unchanged: true with
// an empty diff means it still matches, true with text means it differs, false means a read
// failed. Unlike the loaders, it needs a non-null err.
bool ReceiptSeen_Differences(Database& db, const ReceiptSeen& seen, QString* diff, DbError* err) {
  diff->clear();
  const QVariantList key = {seen.date.toString(QStringLiteral("yyyy-MM-dd")), seen.count};
  Query h(db, QStringLiteral("SELECT HNo, hpno, hpnm, hgb FROM Incmnh WHERE HDate = ? AND HCount = ?"));
  h.BindAll(key);
  // A receipt that is gone is reported as a difference, not as an error, so callers tell the clerk
  // and refresh.
  if (!h.Next()) {
    if (h.Error().Failed()) {
      *err = h.Error();
      return false;
    }
    *diff = QStringLiteral("저장된 영수증이 없습니다 (다른 곳에서 삭제되었습니다).");
    return true;
  }
  const QString hno = Trim(h.Value(0).toString());
  // The kind is the first two characters only when the second is "^"; a number stored without a
  // mark has an empty kind.
  const QString kind = hno.mid(1, 1) == QLatin1String("^") ? hno.left(2) : QString();
  const QString chartNo = Trim(h.Value(1).toString()), name = Trim(h.Value(2).toString());
  const bool marked = Trim(h.Value(3).toString()) == QLatin1String("10");
  QStringList lines;
  if (!seen.kindAny && kind != seen.kind)
    lines << QStringLiteral("영수증 종류: ") + Kind_Name(seen.kind) + QStringLiteral(" → ") + Kind_Name(kind);
  if (chartNo != seen.chartNo || name != seen.name)
    lines << QStringLiteral("환자: ") + Who(seen.name, seen.chartNo) + QStringLiteral(" → ") + Who(name, chartNo);
  // an approval made since the list was read: the clerk was not asked about it
  if (seen.cashMark == 0 && marked) lines << QStringLiteral("현금영수증 승인내역: 없음 → 있음");
  // A negative amount in the snapshot means it isn't compared. With both negative the item rows
  // aren't read at all.
  if (seen.total >= 0 || seen.received >= 0) {
    Query b(db, QStringLiteral("SELECT bno, bval FROM Incmnb WHERE bDate = ? AND bcount = ? AND bno IN (311, 314)"));
    b.BindAll(key);
    // An amount with no stored row counts as 0, so a receipt shown with 0 agrees with one that has
    // no such item.
    int64_t total = 0, received = 0;
    while (b.Next()) (b.Value(0).toInt() == 311 ? total : received) = std::llround(b.Value(1).toDouble());
    if (b.Error().Failed()) {
      *err = b.Error();
      return false;
    }
    if (seen.total >= 0 && total != seen.total)
      lines << QStringLiteral("진료비총액: ") + Won_Grouped(seen.total) + QStringLiteral(" → ") + Won_Grouped(total);
    if (seen.received >= 0 && received != seen.received)
      lines << QStringLiteral("수납금액: ") + Won_Grouped(seen.received) + QStringLiteral(" → ") + Won_Grouped(received);
  }
  *diff = lines.join(QLatin1Char('\n'));
  return true;
}

QString ReceiptSeen_Told(const ReceiptSeen& seen, const QString& diff, const QString& notDone) {
  return QStringLiteral("영수증 ") + Seen_Number(seen) + QStringLiteral("이(가) 보이는 내용과 다릅니다.\n\n") + diff +
         QStringLiteral("\n\n") + notDone;
}

// Ends in one of three ways: Done with told empty, Changed when the stored receipt no longer
// matches and nothing was deleted, or Failed with the database's message.
ReceiptAct Receipt_Delete(const ReceiptSeen& seen, QString* told) {
  QString dummy;
  if (!told) told = &dummy;
  told->clear();
  QString diff;
  DbError e;
  // read and deleted in one transaction: what is deleted is what the clerk was asked about
  const bool ok = Data_Transact(
      Receipt_DbPath(),
      [&](Database& db, DbError* err) {
        if (!ReceiptSeen_Differences(db, seen, &diff, err)) return false;
        // Returning true ends the transaction without an error; the filled diff then turns the
        // outcome into Changed below.
        if (!diff.isEmpty()) return true;  // nothing deleted
        const QVariantList key = {seen.date.toString(QStringLiteral("yyyy-MM-dd")), seen.count};
        // Items and header go together. Items left behind would be joined to a later receipt
        // stored under the same day and serial.
        return db.Exec(QStringLiteral("DELETE FROM Incmnb WHERE bDate = ? AND bcount = ?"), key, err) &&
               db.Exec(QStringLiteral("DELETE FROM Incmnh WHERE HDate = ? AND HCount = ?"), key, err);
      },
      &e);
  if (!ok) {
    *told = QStringLiteral("영수증 ") + Seen_Number(seen) + QStringLiteral("을(를) 삭제하지 못했습니다.\n") + e.text;
    return ReceiptAct::Failed;
  }
  if (!diff.isEmpty()) {
    *told = ReceiptSeen_Told(seen, diff, QStringLiteral("이 영수증은 삭제하지 않았습니다. 목록을 다시 읽습니다."));
    return ReceiptAct::Changed;
  }
  return ReceiptAct::Done;
}

ReceiptAct Receipt_WriteAgain(Spread& g, const ReceiptSeen& seen, int16_t kind, QString* told) {
  QString dummy;
  if (!told) told = &dummy;
  told->clear();
  QString diff;
  DbError e;
  // The check refuses the write both when the receipt differs and when it can't be read. The lines
  // below tell these apart by diff and e, which is why both are captured from outside.
  const bool written = Incm_Write(g, seen.date, seen.count, kind, [&](Database& db) {
    return ReceiptSeen_Differences(db, seen, &diff, &e) && diff.isEmpty();
  });
  if (written) return ReceiptAct::Done;
  if (!diff.isEmpty()) {
    *told = ReceiptSeen_Told(seen, diff, QStringLiteral("이 영수증은 저장하지 않았습니다. 저장된 영수증을 다시 읽습니다."));
    return ReceiptAct::Changed;
  }
  // When neither diff nor e is set, the write itself failed and told stays empty, so a caller
  // can't take an empty told for success.
  if (e.Failed())
    *told = QStringLiteral("영수증 ") + Seen_Number(seen) + QStringLiteral("을(를) 저장하지 못했습니다.\n") + e.text;
  return ReceiptAct::Failed;
}

// Here the check covers only that the receipt still exists with the same kind and patient. Kind 1
// becomes the mark "1^". A failure without a text shows no message box and is seen only in the
// result.
bool Receipt_WriteAgainOwn(Spread& g, const QDate& date, int32_t count, int16_t kind, const QString& title) {
  ReceiptSeen seen = ReceiptSeen_FromGrid(g, date, count, QString::number(kind) + QLatin1Char('^'));
  seen.total = seen.received = -1;  // the grid's amounts are the ones being stored
  QString told;
  const ReceiptAct act = Receipt_WriteAgain(g, seen, kind, &told);
  if (!told.isEmpty()) Msg_Box(told, vbExclamation, title);
  return act == ReceiptAct::Done;
}

void FreeUse_Save(Spread& sw, bool cashReceipt) {
  // For a cash receipt rows 34 and 35 are left out, so their stored lines, keys 29 and 30, stay
  // unchanged.
  const int last = cashReceipt ? 33 : 35;
  for (int r = 25; r <= last; ++r)
    ChartIni_Put(kRcpt, QStringLiteral("임의활용%1").arg(r - 5), Trim(sw.GetText(r, 7)));
}

void ItemCaption_Save(Spread& sw, int row) {
  // Only the item rows 11 to 32 have a caption key; an edit elsewhere is ignored. Row 11 is stored
  // as key "1", which YoungSu_Reset4 reads back.
  if (row < 11 || row > 32) return;
  ChartIni_Put(kItems, QString::number(row - 10), sw.GetText(row, 3));
}

// Mode 1 makes a receipt for the whole period, other modes for the last day alone. Nothing is
// written when the fill has no last day.
void YoungSu_FillFull(Spread& sw, Spread& ledger, Spread& view3, const YoungSuFill& fill, int mode,
                      const QString& priceChartNo) {
  if (fill.last.isEmpty()) return;
  const QString chartNo = fill.chartNo;
  const QString first = QString(fill.first).remove(QLatin1Char('-'));
  const QString last = QString(fill.last).remove(QLatin1Char('-'));
  // Looks up the cash-receipt approval of one single day, the last one. Of the identification
  // number only the first seven characters are shown, followed by stars. If no record is found,
  // rows 22 and 23 stay as they are.
  auto dayCash = [&] {
    PaymentDayCash cash;
    if (!Payment_DayCash(Trim(priceChartNo), last, &cash)) return;
    sw.SetText(23, 8, cash.approvalNo);
    if (!cash.id.isEmpty()) sw.SetText(22, 8, cash.id.left(7) + QStringLiteral("******"));
  };
  if (mode == 1) {
    PrintSpread22(sw, chartNo, first, last);
    // A period of several days has no single approval to show, so the lookup is made only when it
    // begins and ends on the same day.
    if (first == last) dayCash();
    sw.SetText(17, 8, view3.GetText(11, 5));
    sw.SetText(18, 8, view3.GetText(12, 5));
  } else {
    PrintSpread22(sw, chartNo, last, last);
    // The night and holiday marks are taken over from the simplified view, replacing the unticked
    // boxes.
    sw.SetText(7, 7, Str_CenterPad(Trim(view3.GetText(6, 4)), 37));
    dayCash();
    sw.SetText(17, 8, view3.GetText(11, 5));
  }
  const int64_t pct = int64_t(Setting_GeneralFlatRateValue());
  const int cls = int(Val(ledger.GetText(kLedgerFirstRow, LedCol::InsClass).left(2)));
  // The flat rate applies to the general classes only, 0 outpatient and 6 inpatient, judged by the
  // first ledger row.
  if (pct > 0 && (cls == 0 || cls == 6)) {
    for (int r = 11; r <= 32; ++r) {
      // Scales the non-covered column that PrintSpread22 has just filled. Grouping commas must go
      // before the text is read as a number: at 50 percent "12,345" becomes 617250 / 100 = 6172.
      // Empty cells are skipped, so they don't turn into "0".
      const QString t = Trim(sw.GetText(r, 6));
      if (t.isEmpty()) continue;
      // whole won, the fraction dropped
      sw.SetText(r, 6, QString::number(int64_t(Val(QString(t).remove(QLatin1Char(',')))) * pct / 100));
    }
  }
  PrintSpread22_soge_list(sw, 1, view3);
  // Uses the days with their dashes, unlike the stripped copies above. A receipt for one day still
  // prints a range, with the same day on both sides.
  const QString period = mode == 1 ? fill.first + QLatin1Char('~') + fill.last : fill.last + QLatin1Char('~') + fill.last;
  sw.SetText(7, 5, Str_CenterPad(Trim(period), 28));
  const int end = ledger.MaxRows();
  // Department and class come from the last listed visit. The first three characters of the
  // department cell are cut off before the name is used.
  QString dept = Trim(ledger.GetText(end, LedCol::Dept).mid(3));
  if (dept == QStringLiteral("소아과")) dept = QStringLiteral("소아청소년과");
  if (dept == QStringLiteral("진단방사선과")) dept = QStringLiteral("영상의학과");
  sw.SetText(9, 3, dept);
  sw.SetText(9, 6, Str_CenterPad(Receipt_ClassText(int(Val(ledger.GetText(end, LedCol::InsClass).left(2)))), 19));
  const QDate today = Clock_Today();
  // The number carries today's day, not the visit's, and the serial is padded to three digits. It
  // is provisional: a new receipt gets its number in the write, and Receipt_Store shows that one
  // in this cell.
  sw.SetText(9, 7, Str_CenterPad(today.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') +
                                     QStringLiteral("%1").arg(Frmys_Readysno(today), 3, 10, QLatin1Char('0')),
                                 37));
}

}  // namespace qel
