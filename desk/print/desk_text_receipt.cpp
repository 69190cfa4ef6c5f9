/*
 * Produces two receipts by separate paths: text with printer control codes for a port, and a page
 * laid over a preprinted form. For the first, Receipt_PrintText looks up the next reservation,
 * stores it in its own copy of the receipt, has Receipt_TextBytes build the byte stream and hands
 * that to Raw_Print. For the second, Receipt_PreprintedForm sends the page built by
 * Receipt_PreprintedDocument to the default printer. The two builders show no message; the two
 * printing functions report a failure in a message box and return false.
 */
#include "desk/print/desk_text_receipt.h"

#include <cmath>

#include "core/ini_files.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/settlement/price_model.h"
#include "fee/money_round.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/print/raw_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// An amount as plain digits (no grouping).
QString Rcpt_Plain(double v) {
  // Whole values go through qint64 because 'g' with 10 digits would turn 12345678901 into exponent
  // form. A zero prints as "0" here, unlike in Rcpt_Grouped.
  if (std::floor(v) == v && std::fabs(v) < 1e15) return QString::number(qint64(v));
  return QString::number(v, 'g', 10);
}
// "###,###,###": thousands grouped, nothing for 0.
QString Rcpt_Grouped(double v) {
  // Rounding comes before the zero test, so 0.4 also gives an empty text.
  const qint64 n = qRound64(v);
  return n == 0 ? QString() : Won_Grouped(n);
}

// Collects the receipt's bytes; the calls return the object so that codes and text can be chained
// in print order. Text must go through t() or line() to be encoded as CP949, while raw() appends
// control codes untouched.
struct RcptText {
  QByteArray b;
  QByteArray eol = "\r\n";
  RcptText& raw(const QByteArray& bytes) {
    b += bytes;
    return *this;
  }
  RcptText& t(const QString& text) {
    b += Cp949_Encode(text);
    return *this;
  }
  RcptText& nl() {
    b += eol;
    return *this;
  }
  RcptText& line(const QString& text) { return t(text).nl(); }
  void lines(int n) {
    for (int i = 0; i < n; ++i) nl();
  }
};

enum class RcptLayout { Default, So, EscPos };

}  // namespace

bool Receipt_NextReserve(const QString& chartNo, const QString& visitDate, QString* line, QString* err) {
  // Cleared first, so a patient without a later reservation gives an empty line and still true;
  // false is kept for database errors.
  line->clear();
  DbError e;
  auto db = Database::Open(Trim(Db_Reserve) + QStringLiteral(".mdb"), Database::ReadOnly, &e);
  if (!db) {
    *err = Trim(Db_Reserve) + QStringLiteral(".mdb: ") + e.text;
    return false;
  }
  // the table's own order: the first row found, as the desk has always printed it
  Query q(*db, QStringLiteral("SELECT ymd, tme, mem FROM reserve WHERE trim(code) = ? AND ymd > ? ORDER BY rowid LIMIT 1"));
  // The dates are compared as yyyymmdd text, which sorts like the dates themselves; a reservation
  // on the visit day itself does not count.
  q.BindAll({Trim(chartNo), Trim(visitDate)});
  if (q.Next()) {
    const QString ymd = Trim(q.Value(0).toString());
    QString date;
    // Puts a dash before the 5th and 7th characters: "20240315" becomes "2024-03-15". A shorter
    // value gives just the characters it has.
    for (int i = 0; i < 8 && i < ymd.size(); ++i) date += (i == 4 || i == 6 ? QStringLiteral("-") : QString()) + ymd[i];
    *line = date + " " + Trim(q.Value(1).toString()) + " " + Trim(Str_CutByte(Trim(q.Value(2).toString()), 15));
  }
  // Next() returning false does not tell an empty result from a failed query, so the error is
  // checked before success is reported.
  if (q.Error().Failed()) {
    *err = Trim(Db_Reserve) + QStringLiteral(".mdb: ") + q.Error().text;
    return false;
  }
  return true;
}

QByteArray Receipt_TextBytes(const TextReceipt& r) {
  const QString k = Setting_PosPrinterWoojinChoice();
  const RcptLayout layout = k == QLatin1String("1") ? RcptLayout::EscPos : k == QLatin1String("3") ? RcptLayout::So : RcptLayout::Default;
  const bool pos = layout == RcptLayout::EscPos;
  RcptText o;
  // Must be set before the first nl(), since each line takes the ending held at that moment.
  if (pos) o.eol = "\n";
  const QString eq(pos ? 32 : 40, QLatin1Char('=')), dash(pos ? 32 : 40, QLatin1Char('-'));
  // The explicit length 3 keeps the final zero byte of escBlack; built from a plain C string, the
  // array would end before it.
  const QByteArray escRed("\x1br\x01", 3), escBlack("\x1br\x00", 3);

  // 1 heading
  if (layout == RcptLayout::Default)
    o.raw("\x13\x1bW1").t(QStringLiteral("   영 수 증 ")).raw("\x1bW0").nl();
  else if (layout == RcptLayout::So)
    o.raw("\x0e\x13").line(QStringLiteral("   영 수 증 "));
  else
    o.raw("\x1b@").raw(escRed).raw("\x1b!\x20").t(QStringLiteral("     영 수 증 ")).raw(escBlack).nl().raw(QByteArray("\x1b!\x00", 3));
  // 2 to 5
  o.line(eq);
  const QString ymd = Trim(r.VisitDate);
  o.line((pos ? QStringLiteral("발 행  일 자: ") : QStringLiteral("발  행  일  자: ")) + ymd.mid(0, 4) + QStringLiteral("년 ") + ymd.mid(4, 2) +
         QStringLiteral("월 ") + ymd.mid(6, 2) + QStringLiteral("일"));
  o.line((pos ? QStringLiteral("상        호: ") : QStringLiteral("상          호: ")) + Setting_ClinicName());
  o.line((pos ? QStringLiteral("사업자 번 호: ") : QStringLiteral("사업자등록번호: ")) + Setting_BusinessNo());
  o.line((pos ? QStringLiteral("전 화  번 호: ") : QStringLiteral("전  화  번  호: ")) + Setting_ClinicPhone());
  o.line(QStringLiteral("주소: ") + Setting_ClinicAddress1());
  o.line(QStringLiteral("      ") + Setting_ClinicAddress2());
  o.line(dash);
  // the whole chart number: the system's "from the 10th character" leaves a chart number of our
  // length empty
  o.line(QStringLiteral("챠트번호 : ") + Trim(r.ChartNo));
  o.line(QStringLiteral("수 진 자 : ") + r.Name);
  o.line(dash);
  // 6 the amounts
  const QString s399 = Trim(Setup_Ary(399));  // 간이영수증에 총진료비,청구액 출력
  if (Setup_YesLead(s399)) {
    o.line(QStringLiteral("총진료비 : ") + Rcpt_Plain(r.Total) + QStringLiteral("원"));
    o.line(QStringLiteral("청 구 액 : ") + Rcpt_Plain(r.Claim) + QStringLiteral("원"));
    o.line(QStringLiteral("본인부담 : ") + Rcpt_Plain(r.Share) + QStringLiteral("원"));
    // Under "YES1" the non-covered line is what was received above the patient's share: 15000
    // received with a share of 5000 prints "10,000". When no more than the share was received, the
    // visit's own NonCovered is printed, without grouping.
    const QString nonCovered = s399 == QLatin1String("YES1") && r.Received > r.Share ? Rcpt_Grouped(double(r.Received) - double(r.Share))
                                                                                       : Rcpt_Plain(r.NonCovered);
    o.line(QStringLiteral("비 급 여 : ") + nonCovered + QStringLiteral("원"));
    o.line(dash);
  }
  // 7 the amount received
  if (layout == RcptLayout::Default)
    o.raw("\x13").line(QStringLiteral("영 수 액 : \\") + Rcpt_Plain(r.Received) + QStringLiteral("원"));
  else if (layout == RcptLayout::So)
    o.raw("\x13").line(QStringLiteral("영 수 액 : ") + Rcpt_Plain(r.Received) + QStringLiteral("원"));
  else
    o.raw(escRed).t(QStringLiteral("영 수 액 : ") + Rcpt_Grouped(r.Received) + QStringLiteral("원")).raw(escBlack).nl();
  // money given back is its own line, never a negative amount received
  if (r.Refund > 0) o.line(QStringLiteral("환 불 액 : ") + Rcpt_Grouped(r.Refund) + QStringLiteral("원"));
  // 8, 9
  o.line(eq);
  o.line(QStringLiteral(" 위 금액을 영수하였습니다."));
  if (layout == RcptLayout::Default)
    o.raw("\x13\x1bW1").t(QStringLiteral("감사합니다.")).raw("\x1bW0").nl();
  else if (layout == RcptLayout::So)
    o.raw("\x0e\x13").line(QStringLiteral("감사합니다."));
  else
    o.raw(escRed).raw("\x1b!\x20").t(QStringLiteral("감사합니다.")).raw(escBlack).nl();
  // 10 the next reservation
  if (!r.Reserve.isEmpty()) {
    o.line(dash);
    o.line(QStringLiteral("예약:") + r.Reserve);
  }
  // 11 feed
  const int n = int(Setting_PosLineSkipValue());
  // Ten line ends are fed in every layout; the setting adds its n lines to these, and 0 adds
  // neither lines nor the code before them.
  o.lines(10);
  if (n != 0) {
    if (layout == RcptLayout::Default) o.raw("\x1bP0");
    if (layout == RcptLayout::So) o.raw(QByteArray("\x1bP\x00", 3));
    o.lines(n);
  }
  return o.b;
}

bool Receipt_PrintText(const QString& port, TextReceipt r) {
  QString err;
  // The || stops at the first failure: when the reservation lookup fails, nothing is sent to the
  // port, and err holds the text of the step that failed.
  if (!Receipt_NextReserve(r.ChartNo, r.VisitDate, &r.Reserve, &err) || !Raw_Print(port, Receipt_TextBytes(r), &err)) {
    Msg_Box(QStringLiteral("영수증을 인쇄하지 못했습니다.\n") + err, vbExclamation, QStringLiteral("확인"));
    return false;
  }
  return true;
}

PageDocument Receipt_PreprintedDocument(const PreprintedReceipt& r) {
  PageDocument d;
  d.SetScaleMode(PrintUnit::Characters);
  d.SetFontSize(11);
  auto put = [&d](double row, double col, const QString& text) {
    d.SetCurrentY(row);
    d.SetCurrentX(col);
    d.Print(text);
  };
  // Prints the same text on both copies of the form; the second copy lies 52 characters to the
  // right.
  auto both = [&put](double row, double col, const QString& text) {
    put(row, col, text);
    put(row, col + 52, text);
  };
  // Padding to 11 characters lines up the right edges of the amounts; a zero becomes 11 blanks, so
  // its field stays empty.
  auto amount = [&both](double row, double col, double v) { both(row, col, Rcpt_Grouped(v).rightJustified(11, QLatin1Char(' '))); };

  both(10.5, 0, r.ChartNo);
  both(10.5, 19, r.Name);
  both(10.5, 31, r.Gb2Text);

  double g1 = 0, g2 = 0, g3 = 0;
  // Without a fee grid the three subtotals stay 0 and the whole total falls into the remainder row
  // below.
  if (r.FeeGrid) {
    for (int row = 2; row <= 6; ++row) g1 += Cell_Amount(*r.FeeGrid, row, 4);
    for (int row = 14; row <= 21; ++row) g2 += Cell_Amount(*r.FeeGrid, row, 4) + Cell_Amount(*r.FeeGrid, row, 5);
    for (int row = 29; row <= 34; ++row) g3 += Cell_Amount(*r.FeeGrid, row, 4) + Cell_Amount(*r.FeeGrid, row, 5);
  }
  const double s1 = CLng(g1), s2 = CLng(g2), s3 = CLng(g3);
  amount(13.5, 16, s1);
  amount(14.5, 16, s2);
  amount(15.5, 16, s3);
  // The remainder is taken from the subtotals already made whole, so the four rows add up to the
  // total: 20,000 less 12,000, 5,000 and 1,000 prints 2,000.
  amount(16.5, 16, double(r.Total) - s1 - s2 - s3);
  amount(17.5, 16, r.Total);
  amount(18.5, 16, r.Share);
  amount(13.5, 31, r.NonCovered);

  const double base = double(r.Share) + double(r.NonCovered);
  if (r.DcRate > 0) {
    // DcRate is a fraction, not a percentage: a base of 12,000 at 0.1 gives a discount of 1,200
    // and 10,800 due. The amount due is rounded in hundreds of won but the discount is not, so the
    // two need not add up to the base exactly.
    const double discount = Round_HalfEven(base * double(r.DcRate));
    const double due = 100 * Round_Won(Currency::FromDouble((base - discount) / 100)).ToDouble();
    amount(17.5, 31, due);
    const QString dc = QStringLiteral("(DC: ") + Rcpt_Grouped(discount) + ")";
    put(18.5, 31, dc);
    // Column 83 is column 31 on the second copy (31 + 52), as 56 is for column 4 in the date
    // below.
    put(18.5, 83, dc);
  } else {
    amount(17.5, 31, 100 * Round_Won(Currency::FromDouble(base / 100)).ToDouble());
  }
  const QString day = QString::number(r.Today.year()) + QString(9, QLatin1Char(' ')) + QString::number(r.Today.month()) +
                      QString(7, QLatin1Char(' ')) + QString::number(r.Today.day());
  put(22.5, 4, day);
  put(22.5, 56, day);
  return d;
}

bool Receipt_PreprintedForm(const PreprintedReceipt& r) {
  QString err;
  if (Print_Document(Receipt_PreprintedDocument(r), PrinterChoice{Default_PrinterName(), Default_PrinterPort()}, &err)) return true;
  Msg_Box(QStringLiteral("영수증을 인쇄하지 못했습니다.\n") + err, vbExclamation, QStringLiteral("확인"));
  return false;
}

}  // namespace qel
