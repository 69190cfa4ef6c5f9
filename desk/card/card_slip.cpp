/*
 * Builds the card slip as a byte stream for a receipt printer and sends it to the configured port.
 * Card_PrintSlip takes the approval from the shared Rec_CardApproval and the printer choice from
 * Card_Setup, then has Card_SlipBytes lay out each copy afresh. The 3.5-inch printer (kind 2) gets
 * control codes between the lines; the 3.0-inch one (kind 1) gets plain lines and its own ending.
 */
#include "desk/card/card_slip.h"

#include <QLocale>

#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "desk/card/card_setup.h"
#include "desk/card/fdik.h"
#include "platform/print/raw_print.h"
#include "platform/win/codepage.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const QByteArray kCrLfBytes("\r\n");
const QByteArray kCentre("\x1b\x61\x31", 3);
const QByteArray kLeft("\x1b\x61\x30", 3);
const QByteArray kNormal("\x1b\x21\x02", 3);
const QByteArray kDouble("\x1b\x21\x10", 3);
// The explicit lengths matter: this code and kEnd30 end in a zero byte, which a length taken from
// the string would drop.
const QByteArray kFeedCut("\x1d\x56\x42\x00", 4);
const QByteArray kEnd30("\x1b\x50\x00", 3);

// "###,###,###": thousands grouped, no digit for 0.
QString Amount(int32_t amount) { return amount == 0 ? QString() : QLocale(QLocale::English).toString(amount); }

// The century is fixed: "250314" becomes 2025년 03월 14일.
QString Paid_Date(const QString& yymmdd) {
  const QString d = Trim(yymmdd);
  return QStringLiteral("20") + d.mid(0, 2) + QStringLiteral("년 ") + d.mid(2, 2) + QStringLiteral("월 ") + d.mid(4, 2) +
         QStringLiteral("일");
}

class Slip {
 public:
  // Only the text is converted to code page 949; the printer codes go ahead of it byte for byte.
  void Line(const QString& text, const QByteArray& codes = {}) { bytes_ += codes + Cp949_Encode(text) + kCrLfBytes; }
  void Raw(const QByteArray& b) { bytes_ += b; }
  QByteArray bytes_;
};

}  // namespace

// Index 0 to 2 gives LPT1 to LPT3 and 3 to 9 gives COM1 to COM7; anything else falls back to COM1.
QString Card_PortName(int index) {
  if (index >= 0 && index <= 2) return QStringLiteral("LPT") + QString::number(index + 1);
  if (index >= 3 && index <= 9) return QStringLiteral("COM") + QString::number(index - 2);
  return QStringLiteral("COM1");
}

QByteArray Card_SlipBytes(const CardApproval& r, int copy, int printerKind) {
  if (printerKind != 1 && printerKind != 2) return {};
  const bool mini35 = printerKind == 2;
  const bool cancelled = r.Cancel_I == 1;
  const QString dashes(40, QLatin1Char('-'));
  const QString card = Card_MaskNumber(r.Card_Number_T);
  const QString months = QString::number(r.Card_Installment_I).rightJustified(2, QLatin1Char('0'));
  const QString merchant = Trim(r.Member_Number_T).isEmpty() ? Card_Setup.terminalNo : r.Member_Number_T;
  const QString amount = Amount(r.Card_Price_L);
  const QString address2 = Setting_ClinicAddress2();
  // Copy 1 is the patient's; every other number is marked as the clinic's to keep.
  const QString closing = copy == 1 ? QStringLiteral("저희 병원에 방문해 주셔서 감사합니다.") : QStringLiteral("병원 보관용입니다.");
  const QString won = mini35 ? QStringLiteral("원") : QString();
  const QByteArray none;
  Slip s;

  // Kind 1 gets no codes here, so leading spaces place its title instead.
  if (mini35)
    s.Line(cancelled ? QStringLiteral("신 용 구 매 취 소 전 표") : QStringLiteral("신 용 구 매 전 표"), kCentre + kDouble);
  else
    s.Line(cancelled ? QStringLiteral("       신 용 구 매 취 소 전 표") : QStringLiteral("          신 용 구 매 전 표"));
  // Alignment and size stay in force until changed, so the line after the title, and later each
  // line after a kDouble or kCentre one, sets them back.
  s.Line(dashes, mini35 ? kNormal + kLeft : none);
  s.Line(QStringLiteral("카드번호 : ") + card);
  s.Line(QStringLiteral("승인번호 : ") + r.SungIn_Number_T);
  s.Line(QStringLiteral("할부개월 : ") + months);
  s.Line(QStringLiteral("가맹점NO : ") + merchant);
  s.Line(QStringLiteral("승인금액 : ") + amount);
  s.Line(dashes);
  s.Line(QStringLiteral("병 원 명 : ") + Setting_ClinicName(), mini35 ? kDouble : none);
  s.Line(QStringLiteral("병원주소 : ") + Setting_ClinicAddress1(), mini35 ? kNormal : none);
  // The eleven spaces match the label above: four double-width syllables and the three columns of
  // " : ".
  if (!address2.isEmpty()) s.Line(QStringLiteral("           ") + Setting_ClinicAddress2());
  s.Line(QStringLiteral("대표자명 : ") + Setting_DirectorName());
  s.Line(QStringLiteral("사업자NO : ") + Setting_BusinessNo() + QStringLiteral(" Tel)") + Setting_ClinicPhone());
  s.Line(QStringLiteral("결제일자 : ") + Paid_Date(r.SungIn_YMD_T));
  s.Line(dashes);
  s.Line(QStringLiteral("진 료 비 : ") + amount + won, mini35 ? kDouble : none);
  s.Line(dashes, mini35 ? kNormal : none);
  s.Line((cancelled ? QStringLiteral("취소금액 : ") : QStringLiteral("카드금액 : ")) + amount + won,
         mini35 ? kDouble : none);
  s.Line(dashes, mini35 ? kNormal : none);
  s.Line(r.Card_Name_T + (cancelled ? QStringLiteral("(신용구매취소전표)") : QStringLiteral("(신용구매전표)")),
         mini35 ? kCentre : none);
  s.Line(dashes, mini35 ? kLeft : none);
  s.Line(closing);
  if (mini35) {
    s.Raw(kFeedCut);
  } else {
    s.Raw(kEnd30);
    for (int i = 0; i < 4; ++i) s.Raw(kCrLfBytes);
  }
  return s.bytes_;
}

SlipPrint Card_PrintSlip(QString* err) {
  if (err) err->clear();
  const int kind = Card_Setup.printerKind;
  if ((kind != 1 && kind != 2) || Card_Setup.printCopies <= 0) return SlipPrint::Nothing;
  const QString port = Card_PortName(Card_Setup.printerPort);
  for (int copy = 1; copy <= Card_Setup.printCopies; ++copy) {
    QString why;
    // A failure ends the run: copies already sent are not taken back, and later ones are not
    // tried.
    if (!Raw_Print(port, Card_SlipBytes(Rec_CardApproval, copy, kind), &why)) {
      if (err) *err = why;
      return SlipPrint::Failed;
    }
  }
  return SlipPrint::Printed;
}

}  // namespace qel
