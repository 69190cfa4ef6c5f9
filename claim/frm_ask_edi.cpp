// The EDI panel of the claim window: the month's EDI claim files, their hand-over to the outside EDI
// client, the client's windows and the claim-file viewer (frmAskInf::CmdEdi_Click and its neighbours).
#include <QComboBox>
#include <QListWidget>
#include <algorithm>

#include "claim/files/edi_handover.h"
#include "claim/frm_ask_inf.h"
#include "core/jumin.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/outside/edi_client.h"
#include "platform/ui/dialogs.h"
#include "core/setting_names.h"
#include "reception/tool_menu.h"

namespace qel {

// The argument is ignored: whichever of the panel's combos was chosen, the weeks are filled again
// from the year ("2008년" gives "2008") and the month ("04월" gives "04").
void frmAskInf::ComboEdi_Click(int) {
  Fill_WeekCombo(Left(ComboEdi[0]->currentText(), 4), Left(ComboEdi[1]->currentText(), 2), CmbEdiWeek);
}

void frmAskInf::ListEdi_DblClick() { CmdEdi_Click(1); }

// Brings the panel to a file just written. The order matters: the week list depends on year and
// month, and the file list on all four combos, so each is set before the step that reads it.
// Setting a combo from code does not raise activated, hence the direct call of ComboEdi_Click.
void frmAskInf::EdiPanel_ShowWritten(const QString& yearText, const QString& monthText, int16_t claimType,
                                     const QString& week, const QString& fileName) {
  ComboEdi[0]->setCurrentText(yearText);
  ComboEdi[1]->setCurrentText(monthText);
  // A claim type outside 0 to 3 is brought to the nearest entry, so 5 selects entry 3.
  ComboEdi[2]->setCurrentIndex(std::clamp<int>(claimType, 0, 3));
  ComboEdi_Click(1);
  for (int i = 0; i < CmbEdiWeek->count(); ++i)
    if (Left(CmbEdiWeek->itemText(i), 1) == week) CmbEdiWeek->setCurrentIndex(i);
  // Filling the list selects its last row; the loop after it moves the selection to the named
  // file, ignoring case, and leaves the last row when no name matches.
  CmdEdi_Click(0);
  for (int i = 0; i < ListEdi->count(); ++i)
    if (EdiList_FileName(ListEdi->item(i)->text()).compare(fileName, Qt::CaseInsensitive) == 0) ListEdi->setCurrentRow(i);
}

void frmAskInf::CmdEdi_Click(int index) {
  Err_Proc = QStringLiteral("CmdEdi_Click");
  const QString bin = EdiClient_BinFolder(Setting_EdiFolder());
  EdiClient& client = Edi_Client();
  switch (index) {
    case 0: {
      ListEdi->clear();
      // Indexed by the entry of ComboEdi[2], so both must keep the same order: entry 2 (추가) lists
      // files with "ad".
      static const char* const kPrefixes[] = {"", "re", "ad", "dr"};
      const int type = ComboEdi[2]->currentIndex();
      const QString prefix = type >= 0 && type <= 3 ? QString::fromLatin1(kPrefixes[type]) : QString();
      const QString year = ComboEdi[0]->currentText(), month = ComboEdi[1]->currentText();
      // For "2008년" and "04월" the list is asked for with "08", "04" and the first character of the
      // week entry.
      ListEdi->addItems(EdiList_Fill(prefix, Mid(year, 3, 2), Left(month, 2), Left(CmbEdiWeek->currentText(), 1)));
      if (ListEdi->count() > 0) ListEdi->setCurrentRow(ListEdi->count() - 1);
      break;
    }
    case 1: {
      QListWidgetItem* item = ListEdi->currentRow() >= 0 ? ListEdi->currentItem() : nullptr;
      // A list can have a current item that is not selected, so both are tested.
      if (!item || !item->isSelected()) return;  // no selection: nothing is touched
      QString message;
      if (!Claim_Handover(EdiList_FileName(item->text()), ComboEdi[0]->currentText(), ComboEdi[1]->currentText(), &message))
        Msg_Box(message, vbExclamation);
      break;
    }
    case 2:
      // the EDI client that is there; none there, or one that will not start, is told
      if (client.Present(bin, QStringLiteral("KTWEBEDI.exe"))) {
        // A return of 0 from Start is taken as a program that did not start.
        if (client.Start(bin, QStringLiteral("KTWEBEDI.exe"), {}) == 0) Program_Refused(bin + QStringLiteral("KTWEBEDI.exe"));
      } else if (client.Present(bin, QStringLiteral("sendui.exe"))) {
        if (client.Start(bin, QStringLiteral("sendui.exe"), {QStringLiteral("1")}) == 0) Program_Refused(bin + QStringLiteral("sendui.exe"));
      } else {
        Msg_Box(QStringLiteral("EDI 전송 프로그램이 없습니다.\r\n(") + bin + QStringLiteral("KTWEBEDI.exe, ") + bin +
                    QStringLiteral("sendui.exe)"),
                vbExclamation, QStringLiteral("확인"));
      }
      break;
    case 3: {
      // The listed claim chosen: the viewer opens that file (the panel's month); none chosen: the
      // year and month of the claim run.
      QListWidgetItem* item = ListEdi->currentRow() >= 0 ? ListEdi->currentItem() : nullptr;
      const bool chosen = item && item->isSelected();
      // Elements 14 and 15 are the year and month combos of the EDI tab itself, not of the panel.
      if (TarvEye_Start(QStringLiteral("EDI"), chosen ? ComboEdi[0]->currentText() : AskComBo(14),
                        chosen ? ComboEdi[1]->currentText() : AskComBo(15),
                        chosen ? EdiList_FileName(item->text()) : QString()) == 0)
        Msg_Box(TarvEye_Missing(), vbExclamation, QStringLiteral("TARV_EYE"));
      break;
    }
    case 4:
    case 5: {
      const QString program = index == 4 ? QStringLiteral("trui.exe") : QStringLiteral("config.exe");
      if (client.Start(bin, program, {}) == 0) Program_Refused(bin + program);
      break;
    }
    default: break;
  }
}

}  // namespace qel
