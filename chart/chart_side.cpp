/*
 * Runs the side area of the chart window: the panels that act as tab buttons, the pages behind
 * them, the waiting, payment and reservation lists, and the colour panel. A press and release on a
 * panel come through eventFilter to ChtPan_Click, which turns a page; the page change then reaches
 * ChtTab_Click, which fills what the page shows. The widgets belong to frmchart, and the waiting
 * list's work is done by functions that see the window only through the callbacks Wire puts into
 * Wait. Flags limit some loads to once per window or once per patient, and Patient_Reset clears
 * the latter. Form_Loaded comes after construction and sets the starting look.
 */
#include "chart/chart_side.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include "chart/capture.h"
#include "chart/chart_calendar.h"
#include "chart/chart_colors.h"
#include "chart/chart_pay.h"
#include "chart/frmchart.h"
#include "chart/history_lists.h"
#include "core/settings.h"
#include "core/startup_tables.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/io/serial_device.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/path_local.h"
#include "reception/chart_cover_menu.h"
#include "reception/mask_edit.h"
#include "reception/month_calendar.h"
#include "reception/patient_call.h"
#include "reception/reception_globals.h"
#include "reception/side_records.h"
#include "reception/waitsys.h"
#include "chart/chart_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// A VbColor keeps red in its lowest byte, so 0x0080FF is red 255, green 128, blue 0.
constexpr VbColor kSelectedText = 0x0080FF;  // &H80FF, orange
// Panels without a colour of their own: dark enough for the white caption of a raised panel.
constexpr VbColor kPanelBack = Rgb(64, 96, 144);


// The number an entry of a filter list starts with ("55.치과" is 55); its place when it has none.
int Entry_Number(const QComboBox* c) {
  // No list or no choice counts as 0. The dot must come after at least one character, so an entry
  // that begins with a dot gives its place too.
  if (!c || c->currentIndex() < 0) return 0;
  const QString t = Trim(c->currentText());
  const int dot = t.indexOf(QLatin1Char('.'));
  return dot > 0 ? int(Val(t.left(dot))) : c->currentIndex();
}

QString Style_Colors(VbColor back, VbColor fore) {
  const QColor b = To_QColor(back), f = To_QColor(fore);
  return QStringLiteral("background-color: %1; color: %2;").arg(b.name(), f.name());
}

}  // namespace

// The window's tabs, grids and boxes must exist before this runs, since two labels are placed on
// tab pages and Wire connects to the rest. The labels belong to their pages and are freed with
// them.
ChartSide::ChartSide(frmchart& w) : w_(w) {
  setObjectName(QStringLiteral("ChartSide"));
  QWidget* waitPage = w_.ChtTab[4]->widget(0);
  SSPanel1 = new QLabel(waitPage);
  SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
  SSPanel1->setFrameShape(QFrame::Panel);
  SSPanel1->setAutoFillBackground(true);
  SSPanel1->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192); color: rgb(192, 0, 0);"));
  SSPanel1->setGeometry(4, 40, 200, 20);
  // Stays hidden until the alarm callback brings a caption.
  SSPanel1->hide();
  PicCount = new QLabel(QStringLiteral("0"), w_.ChtTab[1]->widget(1));
  PicCount->setObjectName(QStringLiteral("PicCount"));
  PicCount->setGeometry(4, 4, 30, 16);
  Wire();
}

// The three sources are set together in Wire, so comparing the grid is enough to know whose they
// are. If another chart window has taken them over since, they are left alone.
ChartSide::~ChartSide() {
  // the messages must not read a window that is gone
  if (WaitSys_Src.chtDeGi == w_.ChtDeGi) {
    WaitSys_Src.chtDeGi = nullptr;
    WaitSys_Src.chtChartNo = nullptr;
    WaitSys_Src.chtName = nullptr;
  }
}

// ---------------------------------------------------------------------------------------------
// wiring

void ChartSide::Wire() {
  History_Wire(w_);
  // c refers to the member Wait, so the DeGi_ functions called later see these settings. The
  // callbacks capture this and read the boxes at the moment they are called, not as they are now.
  ChartWait& c = Wait;
  c.ChtDeGi = w_.ChtDeGi;
  c.vaSpread1 = w_.vaSpread1;
  c.ChtColor_Set = &w_.ChtColor_Set;
  c.Timer1 = w_.Timer1;
  c.filters = [this] {
    return std::array<int, 3>{Entry_Number(w_.DeGiComBo[0]), Entry_Number(w_.DeGiComBo[1]), Entry_Number(w_.DeGiComBo[2])};
  };
  c.visitDate = [this] { return w_.ChtMask[1]->Text(); };
  c.refreshOn = [this] { return w_.Check3->isChecked(); };
  c.colorMode = [this] { return w_.Check1->isChecked(); };
  c.resetting = [this] { return w_.Cht_Resetting; };
  c.clock = [this](const QString& t) { w_.StatusPanel[1]->setText(t); };
  // An empty caption is the signal to take the alert away. A shown one is raised, because the grid
  // on the same page could cover it.
  c.alarm = [this](const QString& caption) {
    SSPanel1->setText(caption);
    SSPanel1->setVisible(!caption.isEmpty());
    if (!caption.isEmpty()) SSPanel1->raise();
  };
  c.beep = [] { QApplication::beep(); };
  c.openPatient = [this](const QString& chartNo, bool peek) { Open_Chart(chartNo, QString(), peek); };
  // The call data is gathered anew for each announcement. CommBoard is passed as a bare pointer
  // and stays owned by the window.
  c.announce = [this](int row) {
    CallWindow cw;
    cw.name = QStringLiteral("frmchart");
    cw.ChtDeGi = w_.ChtDeGi;
    cw.ChtMask0 = w_.ChtMask[0]->Text();
    cw.Text1 = w_.Text1->text();
    cw.CommBoard = w_.CommBoard.get();
    QString text;
    Call_Voice(cw, text, row);
    Call_Board(cw, QString());
  };
  c.roomMenuNamed = [this] { return !Trim(w_.mnu_J2[2]->text()).isEmpty(); };
  c.roomMenu = [this](int ticked) {
    // Only the entry equal to ticked gets the tick; a value outside 0 to 10 leaves the whole menu
    // without one. Entry 0 is offered even when it has no name.
    for (int i = 0; i <= 10; ++i) {
      w_.mnu_J2[size_t(i)]->setCheckable(true);
      w_.mnu_J2[size_t(i)]->setChecked(i == ticked);
      // rooms without a name are not offered
      w_.mnu_J2[size_t(i)]->setVisible(i == 0 || !Trim(w_.mnu_J2[size_t(i)]->text()).isEmpty());
    }
    w_.mnu_J_2->popup(QCursor::pos());
  };
  // The two numbers are the left and top edge in twips; Color_Open turns them into pixels.
  c.colorPanel = [this](int slot) { Color_Open(slot, 6000, 3330); };

  // the waiting-system messages read the chart's rows and boxes
  WaitSys_Src.chtDeGi = w_.ChtDeGi;
  WaitSys_Src.chtChartNo = [this] { return w_.ChtMask[0]->Text(); };
  WaitSys_Src.chtName = [this] { return w_.Text1->text(); };

  connect(w_.Timer1, &QTimer::timeout, this, [this] { DeGi_TimerTick(Wait); });
  for (int i = 0; i < 3; ++i)
    connect(w_.DeGiComBo[size_t(i)], &QComboBox::currentIndexChanged, this, [this](int) {
      // A reset of the window changes these boxes too. Without the test each change would read the
      // list again while the window is half cleared.
      if (!w_.Cht_Resetting) DeGi_Refresh();
    });
  Spread* g = w_.ChtDeGi;
  connect(g, &Spread::Click, this, [this](int, int row) {
    if (row == 0) DeGi_Refresh();
  });
  connect(g, &Spread::DblClick, this, [this](int col, int row) { DeGi_DblClick(Wait, col, row); });
  connect(g, &Spread::KeyDown, this, [this](int& key, int) {
    if (key != vbKeyReturn) return;
    // Enter acts as a double click in column 1 of the active row, and the zeroed key tells the
    // grid that it has been used.
    key = 0;
    DeGi_DblClick(Wait, 1, w_.ChtDeGi->ActiveRow());
  });
  connect(g, &Spread::RightClick, this, [this](int type, int col, int row, int, int) { DeGi_RightClick(Wait, type, col, row); });
  connect(g, &Spread::Change, this, [this](int, int) { DeGi_Change(Wait); });
  connect(w_.ChtDeGiView, &SpreadView::DragDropBlock, this,
          [this](int, int row, int, int, int, int newRow, int, int, bool&) { DeGi_Drop(Wait, row, newRow); });
  // Without mouse tracking Qt reports moves only while a button is down, and the alert would not
  // follow the pointer. The filter sits on the viewport because that is where a scroll area
  // receives its mouse events.
  w_.ChtDeGiView->viewport()->setMouseTracking(true);
  w_.ChtDeGiView->viewport()->installEventFilter(this);
  for (int i = 0; i <= 10; ++i)
    connect(w_.mnu_J2[size_t(i)], &QAction::triggered, this, [this, i] { DeGi_MoveRoom(Wait, i); });
  w_.Text1->installEventFilter(this);

  // panels and pages
  for (int i = 0; i < 19; ++i) w_.ChtPan[size_t(i)]->installEventFilter(this);
  // Tab 2 has nothing to fill on a page change. currentChanged is sent only when the page really
  // changes, so a second click on the same panel does not come through here.
  for (int t : {0, 1, 3, 4})
    connect(w_.ChtTab[size_t(t)], &QStackedWidget::currentChanged, this, [this, t](int) { ChtTab_Click(t); });

  // payments
  connect(w_.SuNapSpread, &Spread::Click, this, [this](int col, int row) { SuNapSpread_Click(col, row); });
  connect(w_.SuNapSpread, &Spread::DblClick, this, [this](int col, int row) { SuNapSpread_DblClick(col, row); });
  connect(w_.SuNapSpread, &Spread::KeyDown, this, [this](int& key, int) {
    if (key != vbKeyReturn) return;
    key = 0;
    SuNapSpread_DblClick(w_.SuNapSpread->ActiveCol(), w_.SuNapSpread->ActiveRow());
  });
  connect(w_.SuNapSpread, &Spread::RightClick, this,
          [this](int type, int col, int row, int, int) { SuNapSpread_RightClick(type, col, row); });
  connect(w_.Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });

  // calendar and reservations
  for (QComboBox* c2 : w_.YeYakComBo) connect(c2, &QComboBox::activated, this, [this](int) { YeYak_List(); });
  connect(w_.SSMonth1, &QCalendarWidget::clicked, this, [this](const QDate&) { SSMonth1_Click(); });
  connect(w_.SSMonth1, &QCalendarWidget::activated, this, [this](const QDate&) { SSMonth1_DblClick(); });
  // Qt gives the year first, while SSMonth1_MonthClick takes the month first.
  connect(w_.SSMonth1, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) { SSMonth1_MonthClick(month, year); });
  w_.SSMonth1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(w_.SSMonth1, &QWidget::customContextMenuRequested, this, [this](const QPoint&) {
    // The calendar's context menu does nothing outside colour mode. Inside it, the colour panel
    // opens 500 twips left of the calendar's edge and 300 below its top.
    if (!w_.Check1->isChecked()) return;
    const QRect r = w_.Twips(w_.SSMonth1);
    Color_Open(24, r.x() - 500, r.y() + 300);
  });
  connect(w_.chtmonth, &Spread::RightClick, this, [this](int type, int, int row, int, int) {
    // Row 1 of the month grid has a colour slot of its own, 22; the other rows share 23.
    if (type == 0 && w_.Check1->isChecked()) Color_Open(row == 1 ? 22 : 23, 6000, 3330);
  });

  // colour panel
  for (int i = 0; i <= 10; ++i)
    connect(w_.ChtSp[size_t(i)], &Spread::RightClick, this,
            [this, i](int type, int col, int row, int, int) {
              if (type == 0) ChtSp_ColorRightClick(i, col, row);
            });
  connect(w_.vaSpread1, &Spread::Click, this, [this](int col, int row) { vaSpread1_Click(col, row); });
  // 10 is the one index SSCommand1_Click acts on.
  connect(w_.SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(10); });
  connect(w_.SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
  // These places are pixels inside the colour panel, unlike the twips given to Color_Open. The
  // second grid lies to the right of the palette and stays hidden until the panel opens in fee
  // mode.
  if (auto* v = w_.inf_color->findChild<SpreadView*>(QStringLiteral("vaSpread1"))) v->setGeometry(4, 4, 225, 160);
  if (auto* v = w_.inf_color->findChild<SpreadView*>(QStringLiteral("vaSpread2"))) {
    v->setGeometry(234, 4, 136, 160);
    v->hide();
  }
  w_.SSCommand1->setGeometry(4, 168, 80, 22);
  w_.SSCommand2->setGeometry(90, 168, 80, 22);
}

bool ChartSide::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  for (int i = 0; i < 19; ++i) {
    if (watched != w_.ChtPan[size_t(i)]) continue;
    auto* m = static_cast<QMouseEvent*>(event);
    // The mouse event is read only for press and release, the types it is valid for here. Both are
    // kept from the label by returning true; other events go on to it.
    if (type == QEvent::MouseButtonPress) {
      ChtPan_MouseDown(i, m->button());
      return true;
    }
    if (type == QEvent::MouseButtonRelease) {
      // A click counts only when the button is let go over the same panel, so dragging off it
      // before the release cancels it.
      if (w_.ChtPan[size_t(i)]->rect().contains(m->position().toPoint())) ChtPan_Click(i);
      return true;
    }
    return false;
  }
  if (watched == w_.Text1 && type == QEvent::MouseButtonDblClick) {
    Text1_DblClick(Wait);
    // Returning false lets the box handle the double click as well, such as selecting the word.
    return false;
  }
  if (watched == w_.ChtDeGiView->viewport() && type == QEvent::MouseMove && SSPanel1->isVisible()) {
    // the alert follows the pointer (places in twips of the side tab)
    const int y = int(static_cast<QMouseEvent*>(event)->position().y()) * kTwips;
    const QRect grid = w_.Twips(w_.ChtDeGiView);
    // The sums are in twips and only the result is turned into pixels. With the label's height of
    // 20 pixels it stands at x 20, and h * 3 / 2 puts its top 30 pixels above the pointer.
    const int h = SSPanel1->height() * kTwips;
    SSPanel1->move(h / kTwips, (y + grid.y() - h * 3 / 2) / kTwips);
  }
  return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// panels

void ChartSide::Panel_Look(int i, bool selected) {
  // The choice is stored before drawing, so ChtColor_Apply can redraw a panel in new colours
  // without changing which one is chosen.
  selected_[size_t(i)] = selected;
  QLabel* p = w_.ChtPan[size_t(i)];
  p->setFrameShadow(selected ? QFrame::Sunken : QFrame::Raised);
  p->setLineWidth(selected ? 1 : 2);
  // A panel without a colour of its own gets kPanelBack and a white caption. The inverse caption
  // needs both the setting and an own colour, and a chosen panel is orange in either case.
  const VbColor back = back_[size_t(i)].value_or(kPanelBack);
  VbColor fore = vbWhite;
  if (selected) fore = kSelectedText;
  else if (Setting_ChartInverseColoursOn() && back_[size_t(i)]) fore = ChtColor_Inverse(back);
  p->setStyleSheet(Style_Colors(back, fore));
  p->setProperty("selected", selected);
}

void ChartSide::Raise(int first, int last) {
  for (int k = first; k <= last; ++k) Panel_Look(k, false);
}

void ChartSide::ChtPan_Click(int i) {
  // A right press was already answered in ChtPan_MouseDown. Its release only clears the flag and
  // must not turn the page.
  if (rightButton_) {
    rightButton_ = false;
    return;
  }
  if (i != 10) w_.F7_Alternate = false;
  // A page the tab does not have is ignored. Turning the page sends currentChanged, so
  // ChtTab_Click has already filled it when show returns.
  auto show = [&](int tab, int page) {
    QStackedWidget* t = w_.ChtTab[size_t(tab)];
    if (t && page >= 0 && page < t->count()) t->setCurrentIndex(page);
  };
  if (i >= 0 && i <= 3) {
    Raise(0, 3);
    Panel_Look(i, true);
    show(0, i);
    if (i == 2 || i == 3) w_.PersonSpreadView[size_t(i)]->setFocus();
    w_.cmdSMS->setVisible(i == 0);
    if (i == 0) w_.cmdSMS->move(w_.ChtPan[0]->width() - w_.cmdSMS->width() - 20 / kTwips, w_.cmdSMS->y());
  } else if (i >= 4 && i <= 8) {
    Raise(4, 8);
    Panel_Look(i, true);
    // The panels of a row follow the order of the pages, so the page is the panel's number less
    // the first of its row: panel 6 shows page 2 of tab 1.
    show(1, i - 4);
    if (i == 7) Remark_Default();
  } else if (i == 9) {
    // With the setting off, panel 9 is an ordinary button for page 0. With it on, it stands for
    // the whole row and each click goes one page further: from page 5, (5 + 1) % 6 is 0. The
    // caption follows the page, so page 2 takes caption 11.
    if (!Setting_ChartNoBundleTitleOn()) {  // 챠트에서 모음집 제목 없음
      Raise(10, 14);
      Panel_Look(9, true);
      show(3, 0);
      w_.ChtPan[9]->setText(w_.ChtPan_DesignCaption[9]);
    } else {
      const int page = (w_.ChtTab[3]->currentIndex() + 1) % 6;
      show(3, page);
      w_.ChtPan[9]->setText(w_.ChtPan_DesignCaption[size_t(9 + page)]);
    }
  } else if (i >= 10 && i <= 14) {
    Raise(9, 14);
    Panel_Look(i, true);
    show(3, i - 9);
  } else if (i == 15) {
    const QString s218 = Setting_WaitingNoTitle();
    int page = 0;
    // There are three ways to use panel 15. Yes steps through all four pages and back to 0. YES1
    // goes 0, 1, 3 and back to 0, leaving out page 2. Otherwise it is an ordinary button for page
    // 0. The caption comes from 15 + page, so page 3 shows caption 18.
    if (Setup_Yes(s218)) {
      page = (w_.ChtTab[4]->currentIndex() + 1) % 4;
    } else if (s218 == QLatin1String("YES1")) {
      const int cur = w_.ChtTab[4]->currentIndex();
      page = cur == 0 ? 1 : cur == 1 ? 3 : 0;
    } else {
      Raise(16, 18);
      Panel_Look(15, true);
    }
    show(4, page);
    w_.ChtPan[15]->setText(w_.ChtPan_DesignCaption[size_t(15 + page)]);
  } else if (i >= 16 && i <= 18) {
    Raise(15, 18);
    Panel_Look(i, true);
    show(4, i - 15);
    // When page 3 is already in front, no page change is sent, and this call is what reads the
    // reservations again.
    if (i == 18) YeYak_List();
  }
}

void ChartSide::Remark_Default() {
  Spread& ip = *w_.IpInfSpread;
  const int col = ip.ActiveCol();
  // A kind already entered in the active column is kept, and then nothing else in the column is
  // touched.
  if (!Trim(ip.GetText(1, col)).isEmpty()) return;
  const int gb1 = w_.ChtComBo[0]->currentIndex();
  auto insurerIfEmpty = [&](const QString& v) {
    // The insurer in row 10 is filled only when blank, so an entry made by hand survives.
    if (Trim(ip.GetText(10, col)).isEmpty()) ip.SetText(10, col, v);
  };
  static const char* const kKinds[8] = {"", "", "2.자보통원", "3.자보입원", "4.산재통원", "5.산재입원", "6.공상통원", "7.공상입원"};
  if (gb1 == 7) {
    ip.SetText(1, col, QStringLiteral("1.보험입원"));
    // Only the part before the first comma counts, and it must have exactly 4 characters for the
    // insurer to be filled in.
    const QString insurer = Trim(w_.ChtSp[0]->GetText(2, 2).section(QLatin1Char(','), 0, 0));
    if (Trim(ip.GetText(10, col)).isEmpty() && insurer.size() == 4) ip.SetText(10, col, QStringLiteral("3.관리공단"));
  } else if (gb1 == 8) {
    ip.SetText(1, col, QStringLiteral("8.보호1입원"));
    insurerIfEmpty(QStringLiteral("2.의료보호"));
  } else if (gb1 >= 9 && gb1 <= 11) {
    ip.SetText(1, col, QStringLiteral("9.보호2입원"));
    insurerIfEmpty(QStringLiteral("2.의료보호"));
  } else if (gb1 >= 12 && gb1 <= 17) {
    // The table starts at class 10: class 12 takes entry 2, "2.자보통원", and class 17 takes entry 7,
    // "7.공상입원". The two blank entries keep this offset and are not reached, as 10 and 11 are
    // handled above.
    ip.SetText(1, col, QString::fromUtf8(kKinds[gb1 - 10]));
  } else {
    return;
  }
  // Reached only when row 1 was filled; classes outside 7 to 17 have returned before it.
  Chart_SideHooks.IpInfSpread_Change(col, 2);
}

void ChartSide::ChtPan_MouseDown(int i, Qt::MouseButton button) {
  // Cleared on each press. A right press released outside its panel leaves the flag set, and
  // without this line it would swallow the next left click.
  rightButton_ = false;
  if (button != Qt::RightButton) return;
  rightButton_ = true;
  if (w_.Check1->isChecked()) {
    // Each row of panels shares one colour slot: 27 for 0 to 3, 28 for 4 to 8, 29 for 9 to 14 and
    // 30 for the rest. In colour mode a right press opens no window.
    Color_Open(i <= 3 ? 27 : i <= 8 ? 28 : i <= 14 ? 29 : 30, 6000, 3330);
    return;
  }
  const QString chartNo = Trim(w_.ChtMask[0]->Text());
  const QString name = Trim(w_.Text1->text());
  // Panels 6 and 8 go by the global Cur_ChartNo, while 17 and 18 need a number and a name in the
  // window's boxes. On panel 6 an obstetric database whose name ends in OB comes before the ENT
  // one.
  if (i == 6 && !Cur_ChartNo.isEmpty()) {
    if (Setting_ObstetricDb().toUpper().endsWith(QLatin1String("OB"))) Chart_SideHooks.FrmOB_Show();
    else if (!Setting_EntTestDb().isEmpty()) Chart_SideHooks.FrmEnt_Show();
  } else if (i == 8 && !Cur_ChartNo.isEmpty() && !Setting_OpinionDb().isEmpty()) {
    Chart_SideHooks.FrmReport_Show();
  } else if (i == 17) {
    if (!chartNo.isEmpty() && !name.isEmpty()) Chart_SideHooks.frmCgmemo_Show();
  } else if (i == 18) {
    if (!chartNo.isEmpty() && !name.isEmpty()) FrmRes_Show(chartNo, name, w_.SSMonth1->selectedDate());
  }
}

// To be called when the patient changes; otherwise the family list and the laboratory results of
// the previous patient stay on their pages. The layout flags are left alone, as a layout is the
// same for each patient.
void ChartSide::Patient_Reset() {
  familyLoaded_ = false;
  labLoaded_ = false;
}

void ChartSide::ChtTab_Click(int t) {
  // Page turns made while the window is being reset must not load lists for a patient who is going
  // away.
  if (w_.Cht_Resetting) return;
  const int page = w_.ChtTab[size_t(t)]->currentIndex();
  const QString chartNo = Trim(w_.ChtMask[0]->Text());
  const bool open = !chartNo.isEmpty() && !Trim(w_.Text1->text()).isEmpty();
  if (t == 0) {
    if (page == 1) {
      if (!familyLayout_) {
        familyLayout_ = true;
        w_.ChtLabSp[0]->LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\chtlabsp0.ss2"));
      }
      const QString key = Trim(w_.ChtSp[0]->GetText(7, 2));
      // The flag is set only once there is a key, so a page opened before the key is known tries
      // again next time.
      if (!familyLoaded_ && !key.isEmpty()) {
        familyLoaded_ = true;
        Family_List_Load(*w_.ChtLabSp[0], key);
      }
    } else if (page == 2 || page == 3) {
      Spread& g = *w_.PersonSpread[size_t(page)];
      int last = 0;
      for (int r = 1; r <= g.MaxRows(); ++r) {
        const QString d = Trim(g.GetText(r, 1));
        // The filled rows stand together from row 1, so the first blank date, or an empty date
        // mask, ends the search.
        if (d.isEmpty() || d == QLatin1String("-  -")) break;
        last = r;
      }
      if (last < g.MaxRows()) {
        // With 5 filled rows page 2 goes to row 5 and page 3 to row 4. A grid filled to its end
        // goes to row 1 instead, and when the row works out below 1 the active cell stays where it
        // was.
        const int row = page == 2 ? last : last - 1;
        if (row >= 1) g.SetActiveCell(row, 3);
      } else {
        g.SetActiveCell(1, 3);
      }
    }
  } else if (t == 1) {
    // Switched off for each page of this tab and on again only for page 1, so leaving the pictures
    // always clears it.
    Graph_TabOn = false;
    // The layouts are read once, when the laboratory page first opens. They come before the hidden
    // columns and the items, which are laid over them.
    if (page == 4 && !labLayout_) {
      labLayout_ = true;
      w_.HotLabSp->LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\LabTemp.ss2"));
      w_.LabListSpread->LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\ChtLabList.ss2"));
      for (int c : {1, 2, 3, 4, 10}) w_.HotLabSp->SetColHidden(c, true);
      Chart_SideHooks.HotLab_Items_Load(*w_.HotLabSp);
    }
    if (page == 2 && open) Chart_SideHooks.History_List_Load(*w_.BangListSpread, chartNo);
    // Results are read once per patient, while the history list above is read again each time its
    // page comes up.
    if (page == 4 && open && !labLoaded_) {
      labLoaded_ = true;
      Chart_SideHooks.HotLab_Results_Load(*w_.LabListSpread, chartNo);
    }
    if (page == 1) {
      Graph_TabOn = true;
      // Pictures are read only when Pics_Reload asks for it, and the flag is taken back before the
      // load so that turning pages does not repeat it.
      if (!Trim(w_.Text1->text()).isEmpty() && Pics_Reload) {
        Pics_Reload = false;
        Pictures_Load();
      }
    }
  } else if (t == 3) {
    static const int kPick[6] = {0, 4, 7, 5, 6, 8};
    // kPick gives the grid for each page: page 2 moves ChtSp[7] to its top cell. Page 0 is left as
    // it is.
    if (Setup_Yes(Setup_Ary(285)) && page >= 1 && page <= 5) w_.ChtSp[size_t(kPick[page])]->SetActiveCell(1, 1);  // 모음장 항상위로
    const int focus = page == 1 ? 1 : page == 3 ? 2 : 3;
    w_.ChtSpView[size_t(focus)]->setFocus();
  } else if (t == 4) {
    // Page 2 loads nothing here.
    if (page == 0) DeGi_Refresh();
    else if (page == 1) SuNap_List();
    else if (page == 3) YeYak_List();
  }
}

void ChartSide::Pictures_Load() {
  Spread& cap = *w_.SpCap;
  // Emptied first, so that rows of the previous patient do not remain below a shorter list.
  cap.ClearRange(1, 1, cap.MaxRows(), cap.MaxCols(), true);
  const QString chartNo = Trim(w_.ChtMask[0]->Text());
  Chart_SideHooks.Capture_List_Load(cap, chartNo);
  Capture_Visit_Load(w_);
  // Read after both loads: the count label as they leave it decides whether the patient has
  // pictures.
  Pics_None = PicCount->text() == QLatin1String("0");
}

// ---------------------------------------------------------------------------------------------
// lists

void ChartSide::DeGi_Refresh() { qel::DeGi_Refresh(Wait); }

void ChartSide::SuNap_List() {
  QStringList classes;
  // The names are passed in the order of the class list, because a visit's gb1 is used as the
  // place in it. The caption that comes back is later read by SuNapSpread_RightClick as the listed
  // day.
  for (int k = 0; k < w_.ChtComBo[0]->count(); ++k) classes << w_.ChtComBo[0]->itemText(k);
  w_.Panel_YMD_SuNap->setText(qel::SuNap_List(*w_.SuNapSpread, w_.ChtMask[1]->Text(), classes));
}

void ChartSide::YeYak_List() {
  const int filters[3] = {Entry_Number(w_.YeYakComBo[0]), Entry_Number(w_.YeYakComBo[1]), Entry_Number(w_.YeYakComBo[2])};
  QStringList dept, rooms;
  for (int k = 0; k < w_.YeYakComBo[0]->count(); ++k) dept << w_.YeYakComBo[0]->itemText(k);
  for (int k = 0; k < w_.YeYakComBo[1]->count(); ++k) rooms << w_.YeYakComBo[1]->itemText(k);
  // the department list holds 55 at place 26: the entries are found by their number
  QStringList byNumber;
  for (const QString& e : dept) {
    // An entry "55.치과" at place 26 lands at byNumber[55], with empty texts in the gaps. If two
    // entries share a number the later one is kept.
    const int n = int(Val(e.section(QLatin1Char('.'), 0, 0)));
    while (byNumber.size() <= n) byNumber << QString();
    byNumber[n] = e;
  }
  qel::YeYak_List(*w_.PersonSpread[0], w_.SSMonth1->selectedDate().toString(QStringLiteral("yyyyMMdd")), filters,
                  byNumber, rooms, w_.Cht_Resetting);
}

void ChartSide::Open_Chart(const QString& chartNo, const QString& date, bool peek) {
  // Set before the opening so that it is in force while the chart loads. A failed opening takes it
  // back; after a successful one it is left standing here.
  if (peek) w_.Peek_Open = true;
  if (!w_.Open_ChartNo(chartNo, date)) {
    w_.Peek_Open = false;
    return;
  }
  // Lets the window draw the opened chart before the caller goes on.
  QCoreApplication::processEvents();
}

void ChartSide::SuNapSpread_Click(int col, int row) {
  if (row != 0) return;
  // The list is read again before sorting, so the header click shows current payments and starts
  // from the same order each time.
  SuNap_List();
  SuNap_Sort(*w_.SuNapSpread, col);
}

void ChartSide::SuNapSpread_DblClick(int col, int row) {
  (void)col;
  if (row <= 0) return;
  const QString chartNo = Trim(w_.SuNapSpread->GetText(row, 4));
  if (!chartNo.isEmpty()) Open_Chart(chartNo, QString(), false);
}

void ChartSide::SuNapSpread_RightClick(int clickType, int col, int row) {
  (void)col;
  if (clickType != 0 || row <= 0) return;
  const QString chartNo = Trim(w_.SuNapSpread->GetText(row, 4));
  if (chartNo.isEmpty()) return;
  // Opens the chart on the listed day, where a double click passes no date. The day comes from the
  // panel caption, since the date box may have moved on after the list was filled.
  Open_Chart(chartNo, SuNap_ListedDay(w_.Panel_YMD_SuNap->text()), false);
}

void ChartSide::Check2_Click() {
  // The payments view is looked up by name on its page. If it is not found, clearing the tick
  // leaves the visit list in front.
  auto* pay = w_.SuNapSpread ? w_.ChtTab[4]->widget(1)->findChild<SpreadView*>(QStringLiteral("SuNapSpread")) : nullptr;
  if (w_.Check2->isChecked()) {
    w_.PersonSpreadView[4]->show();
    w_.PersonSpreadView[4]->raise();
  } else if (pay) {
    w_.PersonSpreadView[4]->hide();
    pay->raise();
  }
  QCoreApplication::processEvents();
}

void ChartSide::SSMonth1_Click() {
  // A day picked while the reservations panel is not chosen reads nothing; the list is filled for
  // the new day when its page opens.
  if (selected_[18]) YeYak_List();
}

void ChartSide::SSMonth1_DblClick() {
  const QString day = w_.SSMonth1->selectedDate().toString(QStringLiteral("yyyyMMdd"));
  // The day already open is not loaded a second time.
  if (day == w_.ChtMask[1]->Text()) return;
  Open_Chart(w_.ChtMask[0]->Text(), day, false);
}

void ChartSide::SSMonth1_MonthClick(int month, int year) {
  // The month is padded to two digits, so 3 becomes "03", and the day is always 01.
  const QString ymd = QString::number(year) + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')) + QStringLiteral("01");
  Chart_SideHooks.ChtMonth_Mark(ymd);
}

// ---------------------------------------------------------------------------------------------
// colours

void ChartSide::Color_Open(int slot, int left, int top, bool feeMode) {
  // Slot and mode are remembered in globals, because SSCommand1_Click and vaSpread1_Click act
  // later and are not told what the panel was opened for.
  ChtColor_Slot = slot;
  ChtColor_FeeMode = feeMode;
  QWidget* panel = w_.inf_color;
  panel->setGeometry(left / kTwips, top / kTwips, (feeMode ? 5625 : 3585) / kTwips, 3000 / kTwips);
  if (auto* v = panel->findChild<SpreadView*>(QStringLiteral("vaSpread2"))) v->setVisible(feeMode);
  const QString entry = Trim(w_.ChtColor_Set.value(slot));
  // The palette starts on the slot's stored colour. Without a stored entry it stays on the cell
  // used last.
  if (!feeMode && !entry.isEmpty()) {
    const PaletteCell cell = ChtColor_Cell(entry);
    w_.vaSpread1->SetActiveCell(cell.row, cell.col);
  }
  panel->show();
  panel->raise();
}

bool ChartSide::ChtSp_ColorRightClick(int index, int col, int row) {
  if (!w_.Check1->isChecked()) return false;
  // The heading of column 2 in the order grid opens the fee colours, 14 text colours by class,
  // instead of a single slot.
  if (index == 3 && col == 2 && row == 0) {
    Spread& list = *w_.vaSpread2;
    // The class list takes the order grid's own background, so each text colour is seen as it will
    // look there. Classes without a stored colour keep the one they have.
    const VbColor back = w_.ChtSp[3]->Format(1, 1).backColor;
    list.SetBlockMode(true);
    list.SetRow(1);
    list.SetCol(1);
    list.SetRow2(list.MaxRows());
    list.SetCol2(list.MaxCols());
    list.SetBackColor(back);
    list.SetBlockMode(false);
    for (int k = 1; k <= 14; ++k) {
      if (Trim(Color_Tab(k)).isEmpty()) continue;
      list.SetRow(k);
      list.SetCol(1);
      list.SetForeColor(VbColor(Val(Color_Tab(k))));
    }
    Color_Open(3, 6000, 3330, true);
    return true;
  }
  // A heading uses the grid's own number and a body cell that number plus 11: for grid 3 these are
  // slots 3 and 14. Grid 0 differs in column 1, which shares slot 0 with its heading.
  const int slot = row == 0 ? index : (index == 0 && col == 1) ? 0 : index + 11;
  Color_Open(slot, 6000, 3330);
  return true;
}

void ChartSide::vaSpread1_Click(int col, int row) {
  // Outside fee mode a click only moves the palette's active cell, which SSCommand1_Click reads
  // when saving. In fee mode it colours the active class at once.
  if (!ChtColor_FeeMode) return;
  Spread& list = *w_.vaSpread2;
  const int active = list.ActiveRow();
  if (active < 1 || active > 14) return;
  w_.vaSpread1->SetActiveCell(row, col);
  list.SetRow(active);
  // Column -1 means the whole row.
  list.SetCol(-1);
  list.SetForeColor(w_.vaSpread1->Format(row, col).backColor);
}

void ChartSide::SSCommand1_Click(int index) {
  if (index != 10) return;
  if (ChtColor_FeeMode) {
    // A fee save closes the panel whether or not it succeeds, while a slot that cannot be saved
    // leaves the panel open with the choice still on it.
    if (!ChtColor_SaveFee(*w_.vaSpread2)) Msg_Box(QStringLiteral("색상 파일을 저장하지 못했습니다."), vbExclamation);
    w_.inf_color->hide();
    return;
  }
  const QString entry = ChtColor_Entry(w_.vaSpread1->ActiveCol(), w_.vaSpread1->ActiveRow());
  if (!ChtColor_SaveSlot(w_.ChtColor_Set, ChtColor_Slot, entry)) {
    Msg_Box(Setup_MainFile + QStringLiteral(" 데이타베이스 확인"), vbExclamation);
    return;
  }
  // Comes after the save, because the colours are applied from ChtColor_Set.
  ChtColor_Apply();
  w_.inf_color->hide();
}

void ChartSide::SSCommand2_Click() { w_.inf_color->hide(); }

void ChartSide::ChtColor_Apply() {
  // The grids are handed over as pointers, while the calendar and the panels, which are no grids,
  // are coloured through the two callbacks.
  ChartColorParts parts;
  for (int i = 0; i <= 10; ++i) parts.ChtSp[size_t(i)] = w_.ChtSp[size_t(i)];
  parts.chtmonth = w_.chtmonth;
  parts.ChtDeGi = w_.ChtDeGi;
  parts.calendar = [this](VbColor back, std::optional<VbColor> fore) {
    w_.SSMonth1->setStyleSheet(fore ? QStringLiteral("QCalendarWidget QAbstractItemView { %1 }").arg(Style_Colors(back, *fore))
                                    : QStringLiteral("QCalendarWidget QAbstractItemView { background-color: %1; }")
                                          .arg(To_QColor(back).name()));
    w_.SSMonth1->SetStyleSet(QStringLiteral("clear"), true, back);
    w_.SSMonth1->setProperty("backColor", QVariant::fromValue(uint(back)));
  };
  parts.panels = [this](int first, int last, VbColor back, std::optional<VbColor>) {
    for (int i = first; i <= last; ++i) {
      // The colour is stored, so later clicks that redraw the panel keep it. The text colour
      // offered is ignored, as Panel_Look picks its own from the chosen state and the setting.
      back_[size_t(i)] = back;
      Panel_Look(i, selected_[size_t(i)]);
    }
  };
  qel::ChtColor_Apply(w_.ChtColor_Set, *w_.vaSpread1, parts);
}

void ChartSide::Form_Loaded() {
  w_.YeYakComBo[2]->clear();
  w_.YeYakComBo[2]->addItems(YeYak_ExamRoomItems());
  // The boxes are connected through activated, which Qt sends only for a user's choice, so this
  // does not read the reservations.
  for (QComboBox* c : w_.YeYakComBo) c->setCurrentIndex(0);
  // The palette must be filled before ChtColor_Apply below, which is given this grid. If the
  // layout file cannot be read, the built-in palette takes its place.
  if (!w_.vaSpread1->LoadFromFile(QStringLiteral("c:\\qel\\ss_Tab\\chtvasp1.ss2"))) ChtColor_DesignPalette(*w_.vaSpread1);
  Spread& classes = *w_.vaSpread2;
  classes.SetMaxRows(14);
  classes.SetMaxCols(1);
  classes.SetColWidth(1, 14);
  for (int r = 1; r <= 14; ++r) {
    // Row numbers are the class numbers of Color_Tab, 1 to 14, so the rows must not be reordered.
    classes.SetText(r, 1, QStringLiteral("분류 %1").arg(r));
    classes.SetRow(r);
    classes.SetCol(-1);
    if (!Trim(Color_Tab(r)).isEmpty()) classes.SetForeColor(VbColor(Val(Color_Tab(r))));
  }
  // without their layout files the two lists take the titles of what they show
  const auto titles = [](Spread& g, const QString& layout, const QStringList& t) {
    // A layout file brings its own titles, so they are written only when it is missing. Columns
    // are added if there are too few.
    if (QFileInfo::exists(Path_Local(layout))) return;
    if (g.MaxCols() < t.size()) g.SetMaxCols(int(t.size()));
    // a column the list does not fill reads blank, not as the grid's column letter
    for (int c = 1; c <= g.MaxCols(); ++c) g.SetText(0, c, c <= t.size() ? t[c - 1] : QStringLiteral(" "));
  };
  titles(*w_.SuNapSpread, QStringLiteral("c:\\qel\\ss_Tab\\ChtSuNap.ss2"),
         {QStringLiteral("수진자명"), QStringLiteral("구분"), QStringLiteral("금액"), QStringLiteral("챠트번호")});
  titles(*w_.PersonSpread[0], QStringLiteral("c:\\qel\\ss_Tab\\ChtPerSp0.ss2"),
         {QStringLiteral("성명"), QStringLiteral("메모"), QStringLiteral("시간"), QStringLiteral("진료과"), QStringLiteral("진료실"),
          QStringLiteral("챠트번호")});
  // the waiting list shows the visit list; nothing is typed into it
  w_.ChtDeGi->SetRow(-1);
  // Row and column -1 together select the whole grid for the lock.
  w_.ChtDeGi->SetCol(-1);
  w_.ChtDeGi->SetLock(true);
  // every row of panels starts on its first page
  for (int i = 0; i < 19; ++i) Panel_Look(i, i == 0 || i == 4 || i == 9 || i == 15);
  // Follows the loop above, since the panels are redrawn in the stored colours with the choice it
  // has set.
  ChtColor_Apply();
  // the stored choice of Check2 puts its list in front, as a tick does
  Check2_Click();
}

}  // namespace qel
