#include "desk/ledger/ledger_pos_text.h"

#include <QDate>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/registry.h"

namespace qel {
namespace {

const QString kEq(40, '=');
const QString kDash(40, '-');

double Amount_Value(const QString& cell) {
  QString t = Trim(cell);
  t.remove(',');
  return Is_Numeric(t) ? To_Double(t) : 0;
}

QString RightIn(const QString& text, int n) {
  const QString padded = QString(n, ' ') + text;
  return padded.right(n);
}

QString Plain(double v) {
  const qint64 won = qint64(Vb_Round(v));
  return won == 0 ? QString() : QString::number(won);
}

QByteArray Line(const QString& text) { return Cp949_Encode(text) + "\r\n"; }

}  // namespace

QByteArray LedgerPos_EndCommand() {
  QByteArray out("\x1BP");
  out += int(Val(Left(Setup_Ary(199), 1))) == 3 ? '\x01' : '0';
  return out;
}

QByteArray LedgerPos_Ending() {
  QByteArray out;
  for (int i = 0; i < 5; ++i) out += "\r\n";
  out += LedgerPos_EndCommand();
  const int feed = int(Val(Setup_Ary(143)));
  for (int i = 0, n = feed != 0 ? feed : 10; i < n; ++i) out += "\r\n";
  return out;
}

QString LedgerPos_Amount(const QString& cell, int n) { return RightIn(Plain(Amount_Value(cell)), n); }

void NapIpText_Lines(Spread& v, Spread& tmp, const QString& name, const QString& regNo) {
  tmp.SetMaxCols(std::max(1, tmp.MaxCols()));
  tmp.SetMaxRows(0);
  tmp.SetMaxRows(8);
  const QString head[] = {kEq,
                          QStringLiteral("           진료비 납입 확인서"),
                          kDash,
                          QStringLiteral("[성명:") + name + QStringLiteral("][주민번호:") + regNo.left(6) + "-" +
                              regNo.mid(6) + "]",
                          kEq,
                          QStringLiteral("[진료일자/진료기간]     [구분/입원,외래]"),
                          QStringLiteral("[총    액]  [보험자][환자부담][소득공제]"),
                          kDash};
  for (int i = 0; i < 8; ++i) tmp.SetText(i + 1, 1, head[i]);
  auto add = [&tmp](const QString& text) {
    tmp.SetMaxRows(tmp.MaxRows() + 1);
    tmp.SetText(tmp.MaxRows(), 1, text);
  };
  auto amounts = [&v](int r) {
    const double deduction = Amount_Value(v.GetText(r, 7)) + Amount_Value(v.GetText(r, 8)) + Amount_Value(v.GetText(r, 9));
    return LedgerPos_Amount(v.GetText(r, 4), 10) + LedgerPos_Amount(v.GetText(r, 5), 10) +
           LedgerPos_Amount(v.GetText(r, 6), 10) + RightIn(Plain(deduction), 10);
  };
  const int m = v.MaxRows();
  bool any = false;
  for (int r = 9; r <= m - 11; ++r) {
    if (Trim(v.GetText(r, 2)).isEmpty()) break;
    add("[" + v.GetText(r, 2) + "]" + QString(12, ' ') + "[" + v.GetText(r, 3) + "]");
    add(amounts(r));
    any = true;
  }
  if (!any) return;
  add(kDash);
  add(QStringLiteral("소계 [총액] [보험자][환자부담][소득공제]"));
  add(kDash);
  add(amounts(m - 10));
  add(QStringLiteral("[사업자등록번호 : ") + Trim(Setup_Ary(4)) + "]");
  add(QStringLiteral("[사 업 자 상 호 : ") + Trim(Setup_Ary(6)) + "]");
  const QString address =
      QStringLiteral("[소재지 : ") + Trim(Trim(Setup_Ary(8)) + " " + Trim(Setup_Ary(9))) + "]";
  add(Str_CutByte(address, 40));
  add(Str_MidByte(address, 41, 0));
  add(QStringLiteral("[대표자명 : ") + Trim(v.GetText(m - 8, 7)) + QStringLiteral(" (인)]"));
  add(QStringLiteral("[발행일자 : ") + Clock_Today().toString("yyyy-MM-dd") + "]");
  add(kEq);
  for (const char* t : {"※이 납압확인서는 소득세법상 의료비 공제", "신청에 사용할 수 있습니다.", "----------------------------------------",
                        "주:소득세법시행령 제110조제2항에 따라 환", "자부담액중 미용.성형수술을 위한 비용 및",
                        "건강증진을 위한 의약품 구입비용은 소득공", "제 대상액에 포함되지 않습니다."})
    add(QString::fromUtf8(t));
  add(kEq);
}

QByteArray NapIpText_Bytes(Spread& tmp) {
  QByteArray out;
  for (int r = 1; r <= tmp.MaxRows(); ++r) out += Line(tmp.GetText(r, 1));
  return out + LedgerPos_Ending();
}

QByteArray GaniText_Bytes(Spread& v, bool handwritten) {
  auto amount = [&v, handwritten](int row) {
    if (handwritten) return QString(14, ' ');
    // a blank cell formats to nothing, a text that is no number stays as it is
    QString t = Trim(v.GetText(row, 5));
    t.remove(',');
    if (t.isEmpty() || !Is_Numeric(t)) return RightIn(Trim(v.GetText(row, 5)), 14);
    const qint64 won = qint64(Vb_Round(Amount_Value(v.GetText(row, 5))));
    QString digits = QString::number(won < 0 ? -won : won);
    for (int i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, ',');
    if (won < 0) digits.prepend('-');
    return RightIn(digits, 14);
  };
  QByteArray out;
  auto line = [&out](const QString& text) { out += Line(text); };
  auto red = [&out](const QString& text) { out += '\x13' + Line(text); };
  auto room = [&out, handwritten] {
    if (handwritten) out += "\r\n";
  };
  const QString won = QStringLiteral(" 원");
  line(kEq);
  red(QStringLiteral("---- 간이 외래 진료비 계산서.영수증 ----"));
  line(kEq);
  line(QStringLiteral(" 환  자  성  명 : ") + Trim(v.GetText(6, 2)));
  line(QStringLiteral(" 진  료  일  자 : ") + Trim(v.GetText(6, 3)));
  const QString night = Trim(v.GetText(6, 4));
  QString mark = QStringLiteral("[ ]야간 [ ]공휴");
  if (night == QStringLiteral("■야간  ㅁ공휴일")) mark = QStringLiteral("[V]야간 [ ]공휴");
  else if (night == QStringLiteral("ㅁ야간  ■공휴일")) mark = QStringLiteral("[ ]야간 [V]공휴");
  line(QStringLiteral(" 야간(공휴)진료 : ") + mark);
  line(kEq);
  line(QStringLiteral("      항     목      |      금   액"));
  line(kEq);
  line(QStringLiteral(" 본 인 부 담 금 (1)  : ") + amount(8) + won);
  room();
  line(QStringLiteral(" 비    급    여 (2)  : ") + amount(9) + won);
  room();
  line(QStringLiteral(" 공 단 부 담 금 (3)  : ") + amount(10) + won);
  room();
  line(kDash);
  red(QStringLiteral(" 총수납금액[(1)+(2)] : ") + amount(14) + won);
  room();
  line(QStringLiteral("  총  |   카  드     : ") + amount(11) + won);
  line(QStringLiteral(" 수납 | 현금영수증   : ") + amount(12) + won);
  line(QStringLiteral(" 금액 |   현  금     : ") + amount(13) + won);
  if (handwritten)
    line(QStringLiteral(" 1+2  |   합  계     : "));
  else
    red(QStringLiteral(" 1+2  |   합  계     : ") + amount(14) + won);
  line(kEq);
  line(QStringLiteral(" 사업장번호 : ") + Trim(v.GetText(15, 3)));
  line(QStringLiteral(" 사업장상호 : ") + Trim(v.GetText(15, 5)));
  const QString address = Trim(v.GetText(16, 3)) + Trim(v.GetText(17, 3));
  line(QStringLiteral(" 소  재  지 : ") + Str_CutByte(address, 26));
  line(QString(14, ' ') + Str_MidByte(address, 27, 0));
  const QString signer = Setup_Ary(432).isEmpty() ? Setup_Ary(11) : Setup_Ary(432);
  line(QStringLiteral(" 사업장대표 : ") + signer);
  line(kEq);
  for (const char* t : {" *현금영수증란은 신용카드단말기등을 통해", "  현금영수증(소득공제)이 표기된 현금영수",
                        "  증을 발급한 금액만을 기재합니다.", " *이 계산서ㆍ영수증은 소득세법에 의한 의",
                        "  료비 공제신청에 사용 할 수 있습니다.", " *이 계산서ㆍ영수증에 대한 세부내역을 요",
                        "  구할 수 있습니다."})
    line(QString::fromUtf8(t));
  red(QStringLiteral("  * 이 계산서.영수증은 재발행되지 않습"));
  red(QStringLiteral("   니다."));
  for (const char* t : {" 주:이 계산서ㆍ영수증은 요양기관중 종합", "    병원ㆍ병원ㆍ치과병원ㆍ한방병원 및 요",
                        "    양병원을 제외한 요양기관이 외래진료", "    를 한 경우에 한하여 수기용으로 사용",
                        "    하는 간이계산서입니다."})
    line(QString::fromUtf8(t));
  line(QString());
  // the date separator is the user's own, as in the short-date format
  QString sep = QStringLiteral("-");
  for (const QChar c : Locale_ShortDate())
    if (!c.isLetter()) {
      sep = c;
      break;
    }
  line(" " + Clock_Today().toString("yyyy" + sep + "MM" + sep + "dd") + QStringLiteral("  요양기관대표자 ") + signer +
       QStringLiteral("(인)"));
  line(kEq);
  return out + LedgerPos_Ending();
}

QByteArray ReceiptListText_Bytes(Spread& list, Spread& conf) {
  const int n = list.MaxRows();
  if (n <= 1) return {};
  auto field = [](const QString& cell, int width) {
    const double value = Amount_Value(cell);
    return value <= 0 ? QString(width, ' ') : RightIn(Plain(value), width);
  };
  QByteArray out;
  out += "\x13\x1BW1" + Cp949_Encode(QStringLiteral("챠트번호: ") + Trim(conf.GetText(2, 7).mid(6))) + "\x1BW0\r\n";
  out += "\x13\x1BW1" + Cp949_Encode(QStringLiteral("수 진 자: ") + Trim(conf.GetText(6, 3))) + "\x1BW0\r\n";
  out += Line(kDash);
  out += Line(QStringLiteral(" 진료일자  수납금액 미수금 환불액 미수입"));
  out += Line(kDash);
  for (int k = 1; k <= n; ++k) {
    if (k == n - 1) out += Line(kDash);
    if (k == n) out += '\x13';
    out += Line(list.GetText(k, 1) + field(list.GetText(k, 4), 9) + field(list.GetText(k, 7), 7) +
                field(list.GetText(k, 8), 7) + field(list.GetText(k, 9), 7));
  }
  for (int i = 0; i < 10; ++i) out += "\r\n";
  const int feed = int(Val(Setup_Ary(143)));
  if (feed != 0) {
    out += LedgerPos_EndCommand();
    for (int i = 0; i < feed; ++i) out += "\r\n";
  }
  return out;
}

}  // namespace qel
