/*
 * Builds the byte stream of a receipt-printer job from the marked rows of the patient grid and
 * sends it to a port in one piece. Dm_PosBytes walks the rows and adds a list line or a label for
 * those not marked out, while the mode decides line ends, control codes and cuts. PosPrint checks
 * rows and port first, then passes the bytes to Raw_Print and shows its error text on failure.
 * Texts are encoded to CP949 before control bytes are joined to them.
 */
#include "statistics/dm/dm_pos_print.h"

#include <QComboBox>

#include "core/settings.h"
#include "core/text_width.h"
#include "platform/print/raw_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "statistics/dm/frm_tbl6.h"
#include "statistics/frame/tbl_pos_port.h"
#include "core/setting_names.h"

namespace qel {

namespace {

constexpr char kSo = 0x0E, kEsc = 0x1B, kLf = 0x0A;
const QByteArray kCrLf("\r\n");

QByteArray DmPos_Bytes(const QString& text) { return Cp949_Encode(text); }


// ESC "!" 0x20 (double width) before, LF and ESC "!" NUL after: the wide pieces of modes 1 and 2.
QByteArray DmPos_Wide(const QByteArray& inner) {
  QByteArray b;
  b += kEsc;
  b += '!';
  b += char(0x20);
  b += inner;
  b += kLf;
  b += kEsc;
  b += '!';
  // Added as a single char: a string literal would end at the NUL and add nothing.
  b += '\0';
  return b;
}

// The cut code of modes 0 and 3: ESC "P" "0" without line end, ESC "P" NUL with CR LF.
QByteArray DmPos_Cut(int mode) {
  QByteArray b;
  b += kEsc;
  b += 'P';
  if (mode == 3) {
    b += '\0';
    b += kCrLf;
  } else {
    b += '0';
  }
  return b;
}

// Modes 0 and 3 end lines with CR LF and cut after the label; modes 1 and 2 end pieces with LF and
// CR LF and print a dashed rule in place of a cut. Any other mode yields no bytes. With sender,
// modes 0 and 3 also cut between the patient's part and the clinic's.
QByteArray DmPos_Label(const Spread& g, int row, bool sender, int mode) {
  const QByteArray addr = DmPos_Bytes(Trim(g.GetText(row, DmCol::Addr)));
  const QByteArray name = DmPos_Bytes(Trim(g.GetText(row, DmCol::Name)));
  const QByteArray post = DmPos_Bytes(Trim(g.GetText(row, DmCol::Post)));
  const QByteArray memo = DmPos_Bytes(Trim(g.GetText(row, DmCol::Memo)));
  const QByteArray pad(20, ' ');
  QByteArray b;
  if (mode == 0 || mode == 3) {
    const auto line = [&b](const QByteArray& piece) { b += piece + kCrLf; };
    const auto feedAndCut = [&b, &line, mode] {
      for (int i = 0; i < 5; ++i) line({});
      b += DmPos_Cut(mode);
    };
    line(addr);
    line(pad + kSo + name);
    line(pad + kSo + post);
    if (sender) {
      feedAndCut();
      line(memo);
      line(kSo + DmPos_Bytes(Setting_ClinicPostCode()));
      line(DmPos_Bytes(Setting_ClinicAddress1()));
      line(DmPos_Bytes(Setting_ClinicPhone()));
      line(QByteArray(5, ' ') + kSo + DmPos_Bytes(Setting_ClinicName()));
    }
    feedAndCut();
  } else if (mode == 1 || mode == 2) {
    const auto piece = [&b](const QByteArray& p) { b += p + kLf + kCrLf; };
    const QByteArray rule(40, '-');
    piece(addr);
    piece(pad + DmPos_Wide(name));
    piece(pad + DmPos_Wide(post));
    if (sender) {
      piece({});
      piece(memo);
      piece({});
      piece(rule);
      piece({});
      piece(DmPos_Wide(kSo + DmPos_Bytes(Setting_ClinicPostCode())));
      piece(DmPos_Bytes(Setting_ClinicAddress1()));
      piece(DmPos_Bytes(Setting_ClinicPhone()));
      piece(QByteArray(5, ' ') + DmPos_Wide(kSo + DmPos_Bytes(Setting_ClinicName())));
    }
    piece({});
    piece(rule);
    piece({});
  }
  return b;
}

QString DmPos_ListLine(const Spread& g, int row) {
  QString line = Trim(g.GetText(row, DmCol::Code)) + ' ' + Trim(g.GetText(row, DmCol::Name)) + ' ' + Trim(g.GetText(row, DmCol::Tel));
  const QString memo = Trim(g.GetText(row, DmCol::Memo));
  // Only the memo's first word is listed, and only when a blank follows it: "MMR[1차] 예정일이 ..."
  // adds "MMR[1차]".
  const qsizetype blank = memo.indexOf(' ');
  if (blank >= 0) line += ' ' + memo.left(blank);
  return Str_MidByte(line, 1, 40);
}

}  // namespace

QByteArray Dm_PosBytes(const Spread& g, bool labels, bool sender, int mode) {
  const auto [first, last] = Dm_MarkRange(g);
  QByteArray b;
  if (g.MaxRows() < 1 || last < first) return b;
  for (int r = first; r <= last; ++r) {
    // Any mark except empty or "0" leaves the row out, whereas DmLabel_Rows tests for "1" alone.
    const QString skip = Trim(g.GetValue(r, DmCol::NoPrint));
    if (!skip.isEmpty() && skip != QStringLiteral("0")) continue;
    if (labels) b += DmPos_Label(g, r, sender, mode);
    else b += DmPos_Bytes(DmPos_ListLine(g, r)) + kCrLf;
  }
  // Labels bring their own cuts, so only the list gets a feed and cut at its end. Mode 3 sends no
  // CR LF after the NUL here, unlike DmPos_Cut.
  if (!labels && (mode == 0 || mode == 3)) {
    for (int i = 0; i < 5; ++i) b += kCrLf;
    b += kEsc;
    b += 'P';
    b += mode == 3 ? '\0' : '0';
  }
  return b;
}

void PosPrint(FrmTbl6& w) {
  const Spread& g = *w.SpTbl;
  const auto [first, last] = Dm_MarkRange(g);
  // Tested before the port, so an empty range brings no message about the port.
  if (g.MaxRows() < 1 || last < first) return;
  const QString port = Tbl_PosPort_Dm();
  if (port.isEmpty()) {
    Msg_Box(Tbl_PosNoPortText(), vbExclamation, QStringLiteral("확인"));
    return;
  }
  const bool labels = w.Combo4->currentText() == QStringLiteral("POS라벨");
  // the list keeps its choice while disabled: the second stock adds the sender label
  const QByteArray bytes = Dm_PosBytes(g, labels, w.Combo1->currentIndex() == 1, int(Val(Setting_PosPrinterWoojinChoice())));
  if (bytes.isEmpty()) return;
  QString err;
  if (!Raw_Print(port, bytes, &err)) Msg_Box(err, vbExclamation, QStringLiteral("확인"));
}

}  // namespace qel
