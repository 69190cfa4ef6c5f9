// The receipt panel's print command: the document of the open tab, as the cashier left it, to the
// printer the print combo names.
#include <QCheckBox>
#include <array>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLocale>
#include <QTabWidget>

#include "core/ini_files.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/ledger/frm_list.h"
#include "desk/ledger/ledger_pos_text.h"
#include "desk/ledger/visit_ledger.h"
#include "platform/win/clock.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/print/raw_print.h"
#include "desk/print/class_dmx_sub.h"
#include "desk/print/frm_printform.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {

QString ReceiptPrint_Port(int index) {
  switch (index) {
    case 0:
    case 4:
    case 6:
      return QStringLiteral("LPT1.");
    case 2: {
      const QString second = Setting_Lpt2Path();
      return second.isEmpty() ? QStringLiteral("LPT2.") : second;
    }
    default:
      return QString();
  }
}

bool ReceiptPrint_Windows(int index) { return index == 1 || index == 3 || index == 5 || index == 7; }

namespace {

// The receipt list prints its date and its two arrears columns ("미수입금 현금", "미수입금 카드") at
// their ledger widths, the arrears headings wrapped inside: at the screen's widths, which show them
// whole on one line, the page would narrow the amounts' columns under their own headings.
class ReceiptList_PrintWidths {
 public:
  explicit ReceiptList_PrintWidths(Spread& list) : list_(list) {
    for (size_t i = 0; i < kCols.size(); ++i) {
      shown_[i] = list_.ColWidth(kCols[i].col);
      list_.SetColWidth(kCols[i].col, kCols[i].width);
    }
  }
  ~ReceiptList_PrintWidths() {
    for (size_t i = 0; i < kCols.size(); ++i) list_.SetColWidth(kCols[i].col, shown_[i]);
  }
  ReceiptList_PrintWidths(const ReceiptList_PrintWidths&) = delete;
  ReceiptList_PrintWidths& operator=(const ReceiptList_PrintWidths&) = delete;

 private:
  struct PrintWidth {
    int col;
    double width;
  };
  static constexpr std::array<PrintWidth, 3> kCols{{{1, 10}, {10, 8}, {11, 8}}};
  Spread& list_;
  std::array<double, 3> shown_{};
};

}  // namespace

void frmList::SSCommand3_Click() {
  const int index = PrintComBo->currentIndex();
  const bool windows = ReceiptPrint_Windows(index);
  QString port = ReceiptPrint_Port(index);
  if (!windows && port.isEmpty()) return;  // none chosen, or "일반다이렉트"
  const int tab = SSTab2->currentIndex();
  const QString caption = QStringLiteral("출력");
  // a printer that fails ends the command with its message, never the program
  auto failed = [&](const QString& err) {
    Printer_Normal();
    Msg_Box(err.isEmpty() ? QStringLiteral("프린터로 출력하지 못했습니다.") : err, vbExclamation, caption);
  };
  // a port that cannot be written is told by its name
  auto send = [&](const QByteArray& bytes) {
    QString err;
    if (!Raw_Print(port, bytes, &err))
      Msg_Box(QStringLiteral("%1 포트로 출력하지 못했습니다.\n").arg(port) + err, vbExclamation, caption);
    QCoreApplication::processEvents();
  };
  if (tab == 0) {
    const bool form1 = FormatPanel0_Chosen();
    const bool form2 = !form1 && FormatPanel2_Chosen();
    if (!form1 && !form2) return;
    if (windows) {
      Printer_Receipt();
      QString err;
      const bool ok = form1 ? Dmx_Sub.Print_2006_NapIp(*YoungSuSpread[0], 0, 0, &err)
                            : Dmx_Sub.Print_2006_YoungSu_Gani(*YoungSuSpread[3], 0, 0,
                                                              ChkSugi->checkState() != Qt::Unchecked ? 1 : 0, &err);
      if (!ok) return failed(err);
      Printer_Normal();
      return;
    }
    if (form2 && !Setting_ReceiptPrinterSamsung().isEmpty()) {
      GaniLabel_Send(*YoungSuSpread[3], ChkSugi->checkState() != Qt::Unchecked);
      return;
    }
    if (form2) {
      send(GaniText_Bytes(*YoungSuSpread[3], ChkSugi->checkState() != Qt::Unchecked));
      return;
    }
    NapIpText_Lines(*YoungSuSpread[0], *spTmp2, ListSpread[1]->GetText(kLedgerFirstRow, LedCol::Name), List_Id);
    send(NapIpText_Bytes(*spTmp2));
    return;
  }
  if (tab == 1) {
    if (windows) {
      // on whatever printer is the default: the receipt printer is not chosen for the list
      GridPrint p;
      p.orientation = QPageLayout::Landscape;
      p.topMargin = 1200;
      p.leftMargin = 600;
      p.fitToPage = true;  // every column on the paper, at a readable size
      p.minTextPt = 7;
      p.header = QStringLiteral(" /fz\"14\"/c챠트번호: ") + ListSpread[1]->GetText(kLedgerFirstRow, LedCol::ChartNo) + QStringLiteral("   수진자: ") +
                 ListSpread[1]->GetText(kLedgerFirstRow, LedCol::Name) + QStringLiteral("   작성일자: ") +
                 QLocale().toString(Clock_Today(), QLocale::ShortFormat) + "/n";
      p.footer = QStringLiteral(" /fz\"14\"/p/n");
      QString err;
      bool ok;
      {
        const ReceiptList_PrintWidths widths(*YoungSuSpread[2]);
        ok = Grid_Print(*YoungSuSpread[2], p, PrinterChoice{Default_PrinterName(), Default_PrinterPort()}, &err);
      }
      if (!ok) Msg_Box(err, vbExclamation, caption);
      return;
    }
    if (YoungSuSpread[2]->MaxRows() > 1) send(ReceiptListText_Bytes(*YoungSuSpread[2], *YoungSuSpread[0]));
    return;
  }
  if (tab != 2) return;
  if (YoungSuComBo->currentIndex() == 2) {
    Msg_Box(QStringLiteral("외래 진료비 계산서는 최근일자 또는 기간합산 방식의 출력을 지원합니다."), vbInformation,
            QStringLiteral("확인"));
    return;
  }
  // the number on the paper is one the receipts file holds: a receipt is stored before it prints
  if (!Receipt_Stored()) {
    Msg_Box(QStringLiteral("저장하지 않은 영수증은 출력할 수 없습니다.\n\n영수증을 저장한 후 출력하세요."), vbInformation,
            QStringLiteral("확인"));
    return;
  }
  if (windows) {
    Printer_Receipt();
    QString err;
    Spyswe->SetText(4, 4, QStringLiteral("외래 진료비 계산서ㆍ영수증(공급받는자용)"));
    bool ok = Dmx_Sub.Print_2006_YoungSu(*Spyswe, 0, 0, &err);
    if (ok && Check4->isChecked()) {
      Spyswe->SetText(4, 4, QStringLiteral("외래 진료비 계산서ㆍ영수증(공급자용)"));
      ok = Dmx_Sub.Print_2006_YoungSu(*Spyswe, 0, 0, &err);
    }
    Spyswe->SetText(4, 4, QString());
    if (!ok) return failed(err);
    Printer_Normal();
    return;
  }
  {
    frmPrintform host;
    host.PosPrint_Weys(*Spyswe, port);
  }
  QCoreApplication::processEvents();
}

void frmList::SSCommand4_Click() {
  const int kind = CboPrint->currentIndex();
  if (kind == 0) {
    const int answer = Msg_Box(QStringLiteral("Pos  프린터->'Yes'\n\n일반 프린터->'No'\n\n취소       ->'Cancel'\n\n"),
                               vbYesNoCancel, QStringLiteral("수납출력"));
    if (answer == vbNo) {
      YoungSu_Fill(1);
      Spread& list = *YoungSuSpread[2];
      const QString s231 = Setting_NoCopayView();
      const bool hide17 = s231 == QStringLiteral("NO") && Setting_NoCardOn();
      GridPrint p;
      if (Setup_YesLead(s231)) {
        p.leftMargin = 600;
      } else {
        p.orientation = hide17 ? QPageLayout::Portrait : QPageLayout::Landscape;
        p.leftMargin = 300;
      }
      p.topMargin = 1200;
      // every column on the paper at a size a clerk reads: narrowed to the page, then to the texts
      p.fitToPage = true;
      p.minTextPt = 7;
      if (hide17) list.SetColHidden(17, true);
      const QString start = StartComBoDay[1]->text(), end = EndComBoDay[1]->text();
      p.header = QStringLiteral("/fz\"14\"/c") + (start == end ? start : start + " ~ " + end) +
                 QStringLiteral(" 수납List    /n");
      p.footer = QStringLiteral("/fz\"12\"/c/p/n");
      QString err;
      bool ok;
      {
        const ReceiptList_PrintWidths widths(list);
        ok = Grid_Print(list, p, PrinterChoice{Default_PrinterName(), Default_PrinterPort()}, &err);
      }
      if (Setting_NoCardOn()) list.SetColHidden(17, false);
      if (!ok) Msg_Box(err, vbExclamation, QStringLiteral("수납출력"));
      return;
    }
    if (answer != vbYes) return;
    YoungSu_Fill(1);
    const QByteArray bytes =
        ReceiptListPos_Bytes(*YoungSuSpread[2], StartComBoDay[1]->text(), EndComBoDay[1]->text());
    if (bytes.isEmpty()) return;
    const QString port = LedgerList_Port();
    QString err;
    if (!Raw_Print(port, bytes, &err))
      Msg_Box(QStringLiteral("%1 포트로 출력하지 못했습니다.\n").arg(port) + err, vbExclamation, QStringLiteral("수납출력"));
    return;
  }
  if (kind != 1) return;
  if (Msg_Box(QStringLiteral("Pos프린터로만 출력됩니다.\n\n출력합니다."), vbYesNo, QStringLiteral("본인부담금대장")) != vbYes)
    return;
  Spread& ledger = *ListSpread[1];
  if (ledger.MaxRows() < kLedgerFirstRow || Trim(ledger.GetText(kLedgerFirstRow, LedCol::Date)).isEmpty()) return;
  const QString port = LedgerList_Port();
  QString err;
  if (!Raw_Print(port, ShareLedger_Bytes(ledger, StartComBoDay[1]->text(), EndComBoDay[1]->text()), &err))
    Msg_Box(QStringLiteral("%1 포트로 출력하지 못했습니다.\n").arg(port) + err, vbExclamation, QStringLiteral("본인부담금대장"));
}

}  // namespace qel
