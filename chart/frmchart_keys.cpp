// The chart window's keys, its command bar and its window events.
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>

#include "chart/chart_globals.h"
#include "chart/capture.h"
#include "chart/command_bar.h"
#include "chart/frmchart.h"
#include "chart/order_grid.h"
#include "chart/pick_lists.h"
#include "core/frm_about.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "reception/command_bar.h"
#include "reception/mask_edit.h"
#include "review/disday_edit.h"
#include "chart/chart_small.h"
#include "chart/frm_dv1.h"
#include "reception/reception_globals.h"
#include "chart/frm_dv2.h"
#include "core/setting_names.h"

namespace qel {

namespace {
// Setting 271 (the obstetric data) empty or ending in "OB": F4 and F9 press their buttons.
bool Buttons_ForObstetric() {
  const QString s = Setting_ObstetricDb();
  return s.isEmpty() || s.toUpper().endsWith(QLatin1String("OB"));
}

// Yes to leaving with typed work that is not saved.
bool Exit_DiscardAsked() {
  return Msg_Box(Msg_Lines(QStringLiteral("저장하지 않은 진료 내용이 있습니다.[][]저장하지 않고 종료하시겠습니까?")),
                 vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("작업 종료")) == vbYes;
}
// Pictures of the Graph tab not stored (captured, or drawn on since they were stored).
int Pictures_Unstored() {
  int n = 0;
  for (const CapturePicture& p : Capture_Set.pics)
    if (!p.image.isNull() && (p.stored == 0 || p.image.cacheKey() != p.storedKey)) ++n;
  return n;
}
}  // namespace

bool frmchart::Exit_PicturesAsked() {
  Capture_Grid_Take(*this);
  const int n = Pictures_Unstored();
  if (n == 0) return true;
  const QString chartNo = Trim(ChtMask[0]->Text()), date = Trim(ChtMask[1]->Text());
  const QString head = QStringLiteral("저장하지 않은 화상이 ") + QString::number(n) + QStringLiteral("장 있습니다.");
  if (chartNo.isEmpty() || date.isEmpty()) {
    // no visit to store them under: leave them or stay
    return Msg_Box(Msg_Lines(head + QStringLiteral("[][]저장하지 않고 종료하시겠습니까?")),
                   vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("작업 종료")) == vbYes;
  }
  const int answer = Msg_Box(Msg_Lines(head + QStringLiteral("[][]예: 저장하고 종료[]아니오: 저장하지 않고 종료[]취소: 종료하지 않음")),
                             vbYesNoCancel + vbQuestion, QStringLiteral("작업 종료"));
  if (answer == vbNo) return true;
  if (answer != vbYes) return false;
  for (int i = 1; i <= int(Capture_Set.pics.size()); ++i) {
    const CapturePicture& p = Capture_Set.pics[size_t(i - 1)];
    if (p.image.isNull() || (p.stored != 0 && p.image.cacheKey() == p.storedKey)) continue;
    Capture_Save(*this, chartNo, date, i, SpPicMemo->GetText(1, i));
  }
  // a picture that could not be stored (its message was shown) keeps the chart open
  return Pictures_Unstored() == 0;
}

void ChartBar_F9Caption(Spread& bar) {
  // The laboratory button names F9 only while F9 presses it: with pregnancy records (setting 271 set,
  // not "OB") F9 opens the delivery notes instead.
  bar.SetRow(1);
  bar.SetCol(14);
  const QString text = bar.TypeButtonText();
  const QString key = QStringLiteral("F9");
  if (Buttons_ForObstetric()) {
    if (text == QStringLiteral("검사")) bar.SetTypeButtonText(text + key);
  } else if (text.endsWith(key)) {
    bar.SetTypeButtonText(text.left(text.size() - key.size()));
  }
}

QString frmchart::Button_Text(int col) const {
  ChtComSpread->SetRow(1);
  ChtComSpread->SetCol(col);
  return ChtComSpread->TypeButtonText();
}

void frmchart::Tab_Switch(int tab, int page) {
  QStackedWidget* t = ChtTab[size_t(tab)];
  if (t && page < t->count()) t->setCurrentIndex(page);
}

bool frmchart::Form_KeyDown(int keyCode, int shift) {
  // the messaging window's start banner takes the keys (the payment window is modal and holds them itself)
  if (FrmSend_BannerSw && FrmSend_BannerSw()) return true;
  if (shift == vbCtrlMask) {
    if (keyCode == vbKeyA + ('S' - 'A')) {
      if (!Setting_SaveCtrlSOn()) return false;
      ChtComSpread_ButtonClicked(8, 1, 0);
      return true;
    }
    if (keyCode == vbKeyA + ('I' - 'A')) {
      FrmAbout about(this);
      about.frmx = this;
      Show_Modal(&about);
      return true;
    }
    return false;
  }
  if (shift == vbAltMask) {
    if (keyCode == vbKeyHome) {
      ChtMask[0]->setFocus();
    } else if (keyCode == vbKeyF2) {
      const QString date = ChtMask[1]->Text();
      if (date.size() == 8) {
        Frm_DisDay_Edit w(this);
        w.frmCallMain = this;
        w.Chart_ym = date.mid(2, 4);
        w.Chartno_t = ChtMask[0]->Text();
        Show_Modal(&w);
      }
    } else {
      static const struct {
        char key;
        int tab, page;
      } kTabs[] = {{'Q', 0, 0}, {'W', 0, 1}, {'E', 0, 2}, {'R', 0, 3}, {'A', 1, 0}, {'S', 1, 1}, {'D', 1, 2},
                   {'F', 1, 3}, {'G', 1, 4}, {'Z', 3, 0}, {'X', 3, 1}, {'C', 3, 2}, {'V', 3, 3}, {'B', 3, 4},
                   {'T', 3, 5}};
      for (const auto& t : kTabs)
        if (keyCode == vbKeyA + (t.key - 'A')) Tab_Switch(t.tab, t.page);
    }
    return false;  // Alt keys go on to the focused control
  }
  auto press = [&](int col) {
    ChtComSpread_ButtonClicked(col, 1, 0);
    return true;
  };
  switch (keyCode) {
    case vbKeyEscape:
      if (Key_Guard) return true;
      press(19);
      Key_Guard = false;
      return true;
    case vbKeyInsert:
      if (Setting_SaveCtrlSOn() || Key_Guard) return true;
      Key_Guard = true;
      press(8);
      Key_Guard = false;
      return true;
    case vbKeyF1:
      press(9);
      QCoreApplication::processEvents();
      return true;
    case vbKeyF2: return press(Button_Text(10) == QStringLiteral("대기F2") ? 10 : 6);
    case vbKeyF3: return press(Button_Text(6) == QStringLiteral("예약F3") ? 6 : 7);
    case vbKeyF4:
      if (Button_Text(7) == QStringLiteral("집계F4")) return press(7);
      if (Buttons_ForObstetric()) return press(17);
      Cur_ChartNo = Trim(ChtMask[0]->Text());
      Cur_Ymd = Trim(ChtMask[1]->Text());
      FrmDv1_Open(false);
      return true;
    case vbKeyF5:
      if (Button_Text(10) == QStringLiteral("대기F5")) return press(10);
      SlipComBo[2]->setCurrentIndex(SlipComBo[2]->currentIndex() == 0 ? 2 : 0);
      QCoreApplication::processEvents();
      SSCommand6_Click();
      return true;
    case vbKeyF6: return press(11);
    case vbKeyF7:
      if (Setup_Yes(Setup_Ary(273))) {  // 특정 사용수가 찾기
        // the patient's "CHK" items of the month and the past-phrase list, in turn
        const bool was = F7_Alternate;
        F7_Alternate = !F7_Alternate;
        if (was) PickList_Load(ChtGrid::PickPast);
        else Slip_PastOrders(*ChtSp[ChtGrid::PickPast], ChtMask[0]->Text());
        return true;
      }
      return press(12);
    case vbKeyF8:
      if (ChtTab[1]->currentIndex() == 1) {
        Capture_Tabs_Load(*this);
        return true;
      }
      return press(13);
    case vbKeyF9:
      if (Buttons_ForObstetric()) return press(14);
      Cur_ChartNo = Trim(ChtMask[0]->Text());
      Cur_Ymd = Trim(ChtMask[1]->Text());
      FrmDv2_Open();
      return true;
    case vbKeyF10: return press(15);
    case vbKeyF11: return press(16);
    case vbKeyF12: return press(4);
    default: return false;
  }
}

void frmchart::Form_KeyUp(int keyCode, int shift) {
  (void)shift;
  if (keyCode != vbKeyControl || !Setup_Yes(Setup_Ary(332))) return;  // 기타.좌우검사 큰화면 Ctl
  const QString s287 = Setting_ExamLargeView().left(1);  // 기타좌우 큰화면보기
  if (s287 != QLatin1String("1") && s287 != QLatin1String("2")) return;
  // as the click on the symptom grid's corner: shows or hides the wide test grid
  SpWideLabetcView->setVisible(SpWideLabetcView->isHidden());
  if (SpWideLabetcView->isVisible()) SpWideLabetcView->raise();
}

void frmchart::Timer3_Timer() {
  Key_Guard = false;
  Timer3->stop();
}

void frmchart::Keypad_Toggle() {
  if (chtnum->isVisible()) {
    chtnum->hide();
    if (!Setting_ChartSmallPicturesOn()) {
      Place_Top(ChtDeGiView, 660);
      Place_Height(ChtDeGiView, 7395);
    }
  } else {
    if (Setting_ChartSmallPicturesOn()) {
      Place_Top(chtnum, 3360);
    } else {
      Place_Top(ChtDeGiView, 3180);
      Place_Height(ChtDeGiView, 4905);
      Place_Top(chtnum, 690);
    }
    chtnum->show();
    chtnum->raise();
  }
}

void frmchart::Exit_Window(bool askFolder) {
  // Typed orders not yet saved are asked about first, as when another patient is opened.
  if (Visit_Dirty && !Exit_DiscardAsked()) return;
  if (Msg_Box(QStringLiteral("종료합니다."), vbOKCancel, QStringLiteral("작업 종료")) != vbOK) return;
  if (!Exit_PicturesAsked()) return;
  Visit_Dirty = false;
  Backup_AskFolder = askFolder;
  close();
}

// ---------------------------------------------------------------------------------------------
// window events

bool frmchart::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && watched == ChtMask[0] && loaded_ && !unloaded_) {
    // Only a move of the focus inside the window is the box's GotFocus: focus coming back from a
    // message box or another window is not (a box shown while a visit opens would clear it).
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (firstClear_ || (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)) {
      firstClear_ = false;
      // After No to the unsaved-data question the keys went back to the grid: the box must not take
      // this focus as its own (it would show a blinking cursor while the grid has the keys).
      if (!ChtMask_GotFocus(0) && QApplication::focusWidget() != ChtMask[0]) return true;
    }
    return QMainWindow::eventFilter(watched, event);
  }
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return QMainWindow::eventFilter(watched, event);
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || w->window() != this || unloaded_) return QMainWindow::eventFilter(watched, event);
  auto* k = static_cast<QKeyEvent*>(event);
  // Each key is seen once, on its way to the focused control.
  if (w != QApplication::focusWidget() && w != this) return QMainWindow::eventFilter(watched, event);
  const int code = Vb_KeyCode(k);
  const int shift = Vb_Shift(k);
  if (event->type() == QEvent::KeyRelease) {
    if (!k->isAutoRepeat()) Form_KeyUp(code, shift);
    return QMainWindow::eventFilter(watched, event);
  }
  if (Form_KeyDown(code, shift)) return true;
  if ((w == ChtMask[0] || w == ChtMask[1]) && code == vbKeyReturn && shift == 0) {
    ChtMask_KeyDown(w == ChtMask[0] ? 0 : 1, code);
    return true;
  }
  if (w == ChtMask[0]) ChtMask_KeyDown(0, code);
  return QMainWindow::eventFilter(watched, event);
}

void frmchart::closeEvent(QCloseEvent* e) {
  // The close box is an exit too: typed orders not yet saved are asked about first.
  if (!unloaded_ && e->spontaneous() && Visit_Dirty) {
    if (!Exit_DiscardAsked()) {
      e->ignore();
      return;
    }
    Visit_Dirty = false;
  }
  // the close box leaves no captured picture behind without a word either
  if (!unloaded_ && e->spontaneous() && !Exit_PicturesAsked()) {
    e->ignore();
    return;
  }
  if (!unloaded_) {
    Form_QueryUnload();
    Form_Unload();
  }
  e->accept();
}

void frmchart::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && loaded_ && !unloaded_) {
    if (isActiveWindow())
      Form_Activate();
    else
      Form_Deactivate();
  }
  QMainWindow::changeEvent(e);
}

void frmchart::paintEvent(QPaintEvent* e) {
  QMainWindow::paintEvent(e);
  // run after the paint: the focus and the clock change what is painted
  if (loaded_ && !unloaded_ && !paintPending_) {
    paintPending_ = true;
    QTimer::singleShot(0, this, [this] {
      paintPending_ = false;
      if (!unloaded_) Form_Paint();
    });
  }
}

}  // namespace qel
