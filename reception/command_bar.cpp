#include "reception/command_bar.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QTabWidget>

#include "core/choice_dialogs.h"
#include "core/code_helpers.h"
#include "core/frm_about.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "reception/chart_cover_menu.h"
#include "reception/frmperson.h"
#include "reception/mask_edit.h"
#include "reception/patient_delete.h"
#include "reception/reception_globals.h"
#include "reception/visit_register.h"
#include "reception/visit_write.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Setting 271 (the obstetric data) empty or ending in "OB": F4 and F9 press their own actions.
bool Keys_ForObstetric() {
  const QString s = Setting_ObstetricDb();
  return s.isEmpty() || s.toUpper().endsWith(QLatin1String("OB"));
}

QString Text(const MaskEdBox* m) { return m->Text(); }

// A patient picked in another window is loaded; otherwise the focus goes to the insurance rows.
void Picked_Load(frmperson& w) {
  if (!Sel_Code.isEmpty())
    w.Patient_Open(Sel_Code);
  else
    w.Focus_ByName(QStringLiteral("PersonSpread_0"));
}

// The list window leaves nothing open behind it.
void ListWindow_Close() {
  for (QWidget* t : QApplication::topLevelWidgets())
    if (t->isVisible() && t->windowTitle() == QLatin1String("Qel_List")) t->close();
}

void Vaccination(frmperson& w) {
  Sel_Code = Text(w.PersonMask[0]);
  Sel_Etc = w.PersonText[0]->text();
  Sel_Ymd = Text(w.PersonMask[1]);
  Sel_Date = Sel_Ymd;  // the vaccination window's visit date
  Sel_Name = Text(w.PersonMask[2]);
  if (!Setting_VaccinationRegistryOn()) {
    Frmvac_Show();
    return;
  }
  if (!VaccDb_Check()) return;
  if (Trim(Sel_Code).isEmpty() && Trim(Sel_Etc).isEmpty()) return;
  Vacc_Patient_Write(Trim(Sel_Code));
  if (!Vacc_Refused) {
    if (Internet_Connected()) {
      Vacc_Register_Post(&w, QString());
    } else {
      Msg_Box(QStringLiteral("국가필수예방접종시스템 사용에 필수적인 인터넷연결에 장애가 발생했습니다.\r\n\r\n"
                             "로컬에서 입력하셔도 인터넷연결이 정상화 된 후에는\r\n웹상으로 반드시 재입력하셔야 합니다."),
              vbInformation, QStringLiteral("확인"));
      Frmvacnew_Show();
    }
  }
  Vacc_Refused = false;
}

void PastCharts(frmperson& w) {
  const QString chartNo = Trim(Text(w.PersonMask[0]));
  const QString ymd = Trim(Text(w.PersonMask[1]));
  if (chartNo.isEmpty() || ymd.isEmpty() || Trim(w.PersonText[0]->text()).isEmpty()) return;
  if (w.ChtPanel->isVisible()) {
    w.ChtPanel->hide();
  } else {
    w.ChtPanel->show();
    w.ChtPanel->raise();
    const QString code = Visit_SwCode(int16_t(w.PersonCombo[0]->currentIndex()), int16_t(w.PersonCombo[2]->currentIndex()),
                                      int16_t(w.PersonCombo[5]->currentIndex()));
    PastChart_Fill(w, ymd, code, chartNo);
  }
  QCoreApplication::processEvents();
}

}  // namespace

void Reception_KeyCaptions(frmperson& w) {
  // The vaccination button and the family tab name F4 and F9 only while those keys open them: with
  // pregnancy records (setting 271 set, not "OB") the keys open the pregnancy record and the notes.
  const bool own = Keys_ForObstetric();
  Spread& bar = *w.ChtComSpread;
  bar.SetRow(1);
  bar.SetCol(8);
  const QString text = bar.TypeButtonText(), key = QStringLiteral("F4");
  if (own && text == QStringLiteral("백신")) bar.SetTypeButtonText(text + key);
  else if (!own && text.endsWith(key)) bar.SetTypeButtonText(text.left(text.size() - key.size()));
  const QString tab = QStringLiteral("가계도"), tabKey = QStringLiteral("(F9)");
  if (w.SSTab1->count() > 0 && w.SSTab1->tabText(0).startsWith(tab))
    w.SSTab1->setTabText(0, own ? tab + tabKey : tab);
}

bool Internet_Connected() {
  if (Internet_ConnectedHook) return Internet_ConnectedHook();
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
    const auto f = i.flags();
    if (f.testFlag(QNetworkInterface::IsUp) && f.testFlag(QNetworkInterface::IsRunning) &&
        !f.testFlag(QNetworkInterface::IsLoopBack))
      return true;
  }
  return false;
}

void Reception_CommandBar(frmperson& w, int col) {
  switch (col) {
    case 5:
      List_Tab = 3;
      Sel_Ymd = Text(w.PersonMask[1]);
      Sel_Code.clear();
      Sel_Etc.clear();
      Sel_Name.clear();
      FrmPerList_Show(&w);
      Picked_Load(w);
      return;
    case 6:
    case 7:
    case 9: {
      List_Tab = col == 6 ? 0 : col == 7 ? 1 : 2;
      Sel_Code.clear();
      Sel_Etc.clear();
      Sel_Name.clear();
      if (col == 7 && !Trim(w.PersonText[0]->text()).isEmpty()) Sel_Code = Text(w.PersonMask[0]);
      if (col == 9) {
        Sel_Code = Text(w.PersonMask[0]);
        Sel_Etc = w.PersonText[0]->text();
        Sel_Name = Text(w.PersonMask[2]);
        Res_FromReception = true;
      }
      Sel_Ymd = Text(w.PersonMask[1]);
      FrmList_Show(&w);
      ListWindow_Close();
      Picked_Load(w);
      if (col == 6) {
        w.List_Search();
        w.PayWait_Search();
      }
      return;
    }
    case 8:
      Vaccination(w);
      return;
    case 10:
      PastCharts(w);
      return;
    case 12:
      Frmipinf_Show();
      return;
    default:
      return;  // 11 "물리치료" does nothing here
  }
}

bool Reception_KeyDown(frmperson& w, int keyCode, int shift) {
  if (FrmSend_BannerSw && FrmSend_BannerSw()) return true;
  if (shift == vbCtrlMask && keyCode == vbKeyA + ('I' - 'A')) {
    FrmAbout about(&w);
    about.frmx = &w;
    Show_Modal(&about);
    return true;
  }
  if (shift == (vbCtrlMask | vbAltMask) && keyCode == vbKeyF12) {
    Patient_Delete(w.Form());
    return true;
  }
  if (keyCode == vbKeyF5 && shift == vbCtrlMask) {
    // refresh the list here and at the waiting-system stations
    w.List_Search();
    w.Form().WaitList_Notify(QStringLiteral("List"), 0, QString(), 0, 0);
    return true;
  }
  if (shift != 0) return false;
  auto press = [&](int col) {
    w.ChtComSpread_ButtonClicked(col, 1, 0);
    QCoreApplication::processEvents();
    return true;
  };
  auto tab = [&](int t, const QString& focus) {
    w.SSTab1->setCurrentIndex(t);
    w.Focus_ByName(focus);
    QCoreApplication::processEvents();
    return true;
  };
  // the pregnancy record and the dated notes work on the patient and date on screen
  // (a record saved there with no patient on screen would belong to a number no patient has)
  auto handOver = [&] {
    if (Trim(Text(w.PersonMask[0])).isEmpty() || Trim(w.PersonText[0]->text()).isEmpty()) {
      Msg_Box(QStringLiteral("수진자를 먼저 선택하세요."), vbOKOnly | vbInformation, QStringLiteral("확인"));
      w.Focus_ByName(QStringLiteral("PersonMask_0"));
      return false;
    }
    Cur_ChartNo = Text(w.PersonMask[0]);
    Cur_Ymd = Text(w.PersonMask[1]);
    return true;
  };
  switch (keyCode) {
    case vbKeyEscape: return press(13);
    case vbKeyInsert: return press(4);
    case vbKeyF1:
      w.Focus_ByName(QStringLiteral("PersonText_0"));
      return press(5);
    case vbKeyF2: return press(6);
    case vbKeyF3: return press(7);
    case vbKeyF4:
      if (Keys_ForObstetric()) return press(8);
      if (!handOver()) return true;
      FrmDv1_Show();
      return true;  // the key was the window's: a list cell under the focus does not drop its list after it
    case vbKeyF5: return press(9);
    case vbKeyF6: return press(10);
    case vbKeyF7:
      Person_SaveOnly(w.Form());
      QCoreApplication::processEvents();
      return true;
    case vbKeyF8: return press(12);
    case vbKeyF9:
      if (Keys_ForObstetric())
        return tab(0, Trim(Text(w.PersonMask[4])).isEmpty() ? QStringLiteral("PersonMask_4")
                                                             : QStringLiteral("PersonSpread_1"));
      if (!handOver()) return true;
      FrmDv2_Show();
      return false;
    case vbKeyF10: return tab(1, QStringLiteral("PersonSpread_2"));
    case vbKeyF11: return tab(2, QStringLiteral("PersonSpread_3"));
    case vbKeyF12: return tab(3, QStringLiteral("PersonSpread_4"));
    default: return false;
  }
}

}  // namespace qel
