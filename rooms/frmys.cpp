/*
 * Runs the receipt dialog of an inpatient stay: the ward window's figures are copied into a bill,
 * shown in the grid Spyswe, and from there stored, printed, deleted, or sent for cash-receipt or
 * card approval. The commands work from the cells of Spyswe, so what is stored is what the grid
 * holds at that moment. The stored_ flag tells whether that grid stands for a receipt already
 * written under its number; Receipt_Number sets it and is the step through which new receipts are
 * written. An approval needs such a number first, and a number made only for an approval that
 * fails is given back.
 */
#include "rooms/frmys.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "core/grid_helpers.h"
#include "core/ini_files.h"
#include "core/josa.h"
#include "core/receipt_serial.h"
#include "core/receipt_writer.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/card/frm_card.h"
#include "desk/cashreceipt/frm_payment.h"
#include "desk/cashreceipt/frm_payment_table.h"
#include "desk/cashreceipt/payment_jobs.h"
#include "desk/cashreceipt/payment_records.h"
#include "desk/desk_small.h"
#include "desk/ledger/full_receipt.h"
#include "desk/ledger/receipt_save.h"
#include "platform/db/database.h"
#include "platform/ui/date_typing.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "reception/card_nhic_handover.h"
#include "reception/reception_globals.h"
#include "rooms/frmipinf.h"
#include "rooms/stay_paid.h"
#include "rooms/ys_older.h"
#include "core/setting_names.h"

namespace qel {
namespace {

const QString kYsOk = QStringLiteral("확인");
const QString kYsSection = QStringLiteral("영수증");
const QString kYsCashKey = QStringLiteral("입원현금영수증");

QString YsToday8() { return Clock_Today().toString(QStringLiteral("yyyyMMdd")); }

// The approval of the chart number on ymd (blank: the latest), into the window's fields.
bool YsApproval(Frmys& w, const QString& chartNo, const QString& ymd) {
  // The three fields are assigned whether or not an approval was found, so the return value alone
  // tells a hit; the callers read the fields only after true.
  QString hno;
  PaymentFound found;
  Payment_Find(chartNo, ymd, &hno, &found);
  w.FApprovalNo = found.approvalNo;
  w.FApprovalDate = found.approvalDate;
  w.FTradePrice = found.amount;
  return !Trim(found.approvalNo).isEmpty();
}

// The receipt window open now (one at a time; it owns the cash-receipt window's host while open).
Frmys* ys_open = nullptr;

}  // namespace

// Takes a copy of what the ward window shows at this moment. The receipt works from this copy and
// does not look back at the ward's widgets.
YsBill Ys_BillOf(FrmIpInf& ward) {
  YsBill b;
  b.chartNo = Trim(ward.SSPanel5->text());
  b.name = Trim(ward.SSPanel6->text());
  b.kind = Trim(ward.SSPanel7->text());
  b.startText = ward.IpStartDay->text();
  b.billText = ward.CurDay->text();
  b.hosil = ward.iphosil;
  b.paid = ward.HapSpread->GetText(1, 3);
  b.ipte = ward.ipte;
  b.column = int(Val(Trim(ward.SSPanel8->text())));
  // A blank paid cell becomes -1, "not known", which switches off the later comparison with the
  // stored payments; a real 0 stays 0. The grouping commas go first, so "1,250,000" is read as
  // 1250000.
  b.paidRead = Trim(b.paid).isEmpty() ? -1 : int64_t(Val(Trim(b.paid).remove(QLatin1Char(','))));
  // The lookups get their days from the date values, not from the displayed text, so they do not
  // depend on the display format of the two date fields.
  const QString admission = ward.IpStartDay->date().toString(QStringLiteral("yyyyMMdd"));
  b.groupPriced = Stay_GroupPriced(b.chartNo, admission, ward.CurDay->date().toString(QStringLiteral("yyyyMMdd")));
  int64_t share = 0;
  // The share is taken over only when the lookup returns 1; with any other result drgShare keeps
  // the value it has in a fresh YsBill.
  if (b.groupPriced && Stay_DrgShare(b.chartNo, admission, &share) == 1) b.drgShare = share;
  // only a whole calculation of the patient, kind and period shown is billed; none: no charges
  if (ward.Charges_Current()) b.grids = ward.Charges_Statements;
  return b;
}

// Build comes first because everything after it sets up widgets that Build creates. The bill is
// copied into bill_, so the caller's object need not outlive the call.
Frmys::Frmys(const YsBill& bill, QWidget* parent) : QDialog(parent), bill_(bill) {
  setObjectName(QStringLiteral("Frmys"));
  setWindowTitle(QStringLiteral("영수증출력"));
  Build();
  ys_open = this;
  // Installed on the application so that Insert is seen before the focused grid gets it. It must
  // follow Build, since the filter reads Cmdys[0] on a key press.
  qApp->installEventFilter(this);
  Receipt_FormOpen = true;
  // The callback holds this window's pointer, so Release has to clear it before the window is
  // gone.
  Frmys_PaymentHost = [this] { return Host(); };
  Check1->setChecked(ChartIni_Get(QStringLiteral("입원진료비계산서"), QStringLiteral("공급자용출력"), QStringLiteral("1")) ==
                     QLatin1String("1"));
  // The stored left and top are used only when the switch reads "1"; otherwise the window opens at
  // the top left corner.
  if (Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("use"), QStringLiteral("0")) ==
      QLatin1String("1"))
    move(int(Val(Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("left"), QStringLiteral("0")))),
         int(Val(Ini_Get(QStringLiteral("dual.ini"), QStringLiteral("dual"), QStringLiteral("top"), QStringLiteral("0")))));
  else
    move(0, 0);
  if (CardPanel_On)
    Place(pnlTop, 10110, 30, 5145, 1275);
  else
    Place(pnlTop, 10110, 270, 5145, 885);
  Place(pnlPaymentHelp, 10080, 1290, 5145, 6000);
  pnlPaymentHelp->hide();
  // Without the card panel the box starts unchecked whatever the setting says. The setting itself
  // is written in closeEvent.
  Check5->setChecked(CardPanel_On && Val(ChartIni_Get(kYsSection, kYsCashKey, QStringLiteral("0"))) != 0);
  for (int i = 0; i < 3; ++i) mnu11[size_t(i)]->setText(Mnu11_Caption(i, bill_.name));
  Ys_Display(*Spyswe, bill_, Frmys_Readysno(Clock_Today()));
  Listys();
}

Frmys::~Frmys() { Release(); }

// Can run twice, from closeEvent and again from the destructor. The shared state is cleared only
// while ys_open is still this window, so a late second call cannot take the host away from a
// receipt window opened since.
void Frmys::Release() {
  qApp->removeEventFilter(this);
  if (ys_open != this) return;
  ys_open = nullptr;
  Receipt_FormOpen = false;
  Frmys_PaymentHost = nullptr;
}

// Hands out pointers to the live grid and view, not copies: the payment window writes its result
// into the same cells that are stored afterwards.
PaymentHost Frmys::Host() {
  PaymentHost h;
  h.window = this;
  h.gridView = SpysweView;
  h.grid = Spyswe;
  return h;
}

// Creates the widgets and connects them; no bill data is shown yet. Handlers connected here can
// run only once the window is in use, so they may count on the whole set of widgets.
void Frmys::Build() {
  resize(Px(15400), Px(9400));
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  Place(SSTab1, 60, 60, 9900, 9200);
  // Makes a grid as two objects: the model belongs to the dialog, the view to the given parent.
  // The code works on the model, and the view carries the same object name with "View" added.
  auto grid = [this](QWidget* parent, const QString& name, Spread** model, SpreadView** view) {
    *model = new Spread(this);
    (*model)->setObjectName(name);
    *view = new SpreadView(*model, parent);
    (*view)->setObjectName(name + QStringLiteral("View"));
  };
  // Nineteen blanks on each side widen the two tab captions.
  const QString pad(19, QLatin1Char(' '));
  grid(SSTab1, QStringLiteral("Spyswe"), &Spyswe, &SpysweView);
  grid(SSTab1, QStringLiteral("Spys"), &Spys, &SpysView);
  SSTab1->addTab(SpysweView, pad + QStringLiteral("신서식") + pad);
  SSTab1->addTab(SpysView, pad + QStringLiteral("구서식") + pad);
  Ys_Design(*Spyswe);
  Ys_OldDesign(*Spys);
  // This sheet has a model but no view, so it never appears in the window.
  spys2 = new Spread(this);
  spys2->setObjectName(QStringLiteral("spys2"));
  Ys_OldPrintDesign(*spys2);

  pnlTop = new QFrame(this);
  pnlTop->setObjectName(QStringLiteral("pnlTop"));
  pnlTop->setFrameShape(QFrame::Panel);
  auto check = [](QWidget* parent, const char* name, const QString& text) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
  };
  Check5 = check(pnlTop, "Check5", QStringLiteral("현금영수증사용"));
  chkID = check(pnlTop, "chkID", QStringLiteral("공제대상지정"));
  for (QCheckBox* c : {Check5, chkID}) c->setToolTip(QStringLiteral("체크시 저장을 해야만 현금영수증이 발행됩니다."));
  Place(Check5, 60, 60, 2000, 330);
  Place(chkID, 2100, 60, 1900, 330);
  static const char* const pay[] = {"도움말", "결과보기"};
  // The lambda copies i, so each button keeps its own index after the loop has ended.
  for (int i = 0; i < 2; ++i) {
    CmdPayment[size_t(i)] = new QPushButton(QString::fromUtf8(pay[i]), pnlTop);
    CmdPayment[size_t(i)]->setObjectName(QStringLiteral("CmdPayment_%1").arg(i));
    Place(CmdPayment[size_t(i)], 60 + i * 1300, 450, 1250, 360);
    connect(CmdPayment[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdPayment_Click(i); });
  }
  pnlPaymentHelp = new QFrame(this);
  pnlPaymentHelp->setObjectName(QStringLiteral("pnlPaymentHelp"));
  PaymentHelp_Build(pnlPaymentHelp);
  pnlPaymentHelp->installEventFilter(this);

  grid(this, QStringLiteral("Spyslist"), &Spyslist, &SpyslistView);
  Place(SpyslistView, 10110, 2300, 5145, 4800);
  Ys_ListDesign(*Spyslist);
  for (int i = 0; i < 2; ++i) {
    Dateys[size_t(i)] = new QDateEdit(Clock_Today(), this);
    Dateys[size_t(i)]->setObjectName(QStringLiteral("Dateys_%1").arg(i));
    Dateys[size_t(i)]->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    Dateys[size_t(i)]->setCalendarPopup(true);
    Dateys[size_t(i)]->setAccessibleName(i == 0 ? QStringLiteral("발급내역 시작일") : QStringLiteral("발급내역 종료일"));
    DateEdit_Typing(Dateys[size_t(i)]);
    Place(Dateys[size_t(i)], 10110 + i * 1700, 1850, 1600, 360);
  }
  Cmdopen = new QPushButton(QStringLiteral("Open"), this);
  Cmdopen->setObjectName(QStringLiteral("Cmdopen"));
  Cmdopen->setAutoDefault(false);
  Place(Cmdopen, 13550, 1850, 800, 360);
  Check6 = check(this, "Check6", QStringLiteral("개인 발급 내역"));
  Place(Check6, 10110, 1450, 2000, 330);
  Check1 = check(this, "Check1", QStringLiteral("공급자용 출력"));
  Place(Check1, 12200, 1450, 2000, 330);
  static const char* const cmds[] = {"저장(Ins)", "출력(F4)", "삭제(Del)", "종료(Esc)", "저장"};
  for (int i = 0; i < 5; ++i) {
    Cmdys[size_t(i)] = new QPushButton(QString::fromUtf8(cmds[i]), this);
    Cmdys[size_t(i)]->setObjectName(QStringLiteral("Cmdys_%1").arg(i));
    connect(Cmdys[size_t(i)], &QPushButton::clicked, this, [this, i] { Cmdys_Click(i); });
  }
  // The first four buttons form a two by two block: index 3 gives column 1 and row 1, so 12710 and
  // 7800. The fifth stands alone below them.
  for (int i = 0; i < 4; ++i) Place(Cmdys[size_t(i)], 10110 + (i % 2) * 2600, 7300 + (i / 2) * 500, 2500, 450);
  Place(Cmdys[4], 10110, 8300, 2500, 450);
  // Insert saves as its caption says (key preview below, so the grid holding the focus does not
  // swallow it); Del stays the grid's own key; Enter never presses a button of this window
  for (QPushButton* b : Cmdys) b->setAutoDefault(false);
  for (QPushButton* b : CmdPayment) b->setAutoDefault(false);
  Cmdys[1]->setShortcut(QKeySequence(Qt::Key_F4));
  Cmdys[3]->setShortcut(QKeySequence(Qt::Key_Escape));

  mnu1 = new QMenu(QStringLiteral("현금영수증"), this);
  mnu1->setObjectName(QStringLiteral("mnu1"));
  static const char* const menu[] = {"현금영수증 저장후 승인", "현금영수증 저장후 승인 and 출력", "현금영수증 취소"};
  for (int i = 0; i < 3; ++i) mnu11[size_t(i)] = mnu1->addAction(QString::fromUtf8(menu[i]));
  // The indexes are the numbers Mnu11_Click branches on, which is why the card item is 7 and does
  // not follow on from 3.
  mnu11[3] = mnu1->addSeparator();
  mnu11[7] = mnu1->addAction(QStringLiteral("카드 승인"));
  // Index 3 is left out because it is the separator, which has no command.
  for (int i : {0, 1, 2, 7}) {
    mnu11[size_t(i)]->setObjectName(QStringLiteral("mnu11_%1").arg(i));
    connect(mnu11[size_t(i)], &QAction::triggered, this, [this, i] { Mnu11_Click(i); });
  }
  SpysweView->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(SpysweView, &QWidget::customContextMenuRequested, this, [this](const QPoint&) { mnu1->popup(QCursor::pos()); });
  // Recalculates on each edit-mode change and ignores its arguments, so the totals follow a typed
  // amount without a separate command.
  connect(Spyswe, &Spread::EditMode, this, [this](int, int, int, bool) { Ys_Totals(*Spyswe); });
  connect(Spys, &Spread::EditMode, this, [this](int, int, int, bool) {
    Julsays(*Spys);
    Ys_Totals(*Spyswe);
  });
  connect(Spyswe, &Spread::KeyDown, this, [this](int& key, int) { Spyswe_KeyDown(key); });
  connect(Spyslist, &Spread::Click, this, [this](int col, int row) { Spyslist_Click(col, row); });
  connect(Cmdopen, &QPushButton::clicked, this, [this] { Listys(); });
  connect(Check6, &QCheckBox::clicked, this, [this] { Listys(); });
  // The clicked signal comes from the user only. The setChecked call in the constructor does not
  // raise it, so opening the window does not write the setting back.
  connect(Check1, &QCheckBox::clicked, this, [this] {
    ChartIni_Put(QStringLiteral("입원진료비계산서"), QStringLiteral("공급자용출력"),
                 Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  });
  // The fifth button works on Spyswe, so it is shown only while that grid's tab is in front.
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { Cmdys[4]->setVisible(tab == 0); });
}

bool Frmys::eventFilter(QObject* watched, QEvent* event) {
  // The press is not consumed: after hiding the panel it still goes on to the base class.
  if (watched == pnlPaymentHelp && event->type() == QEvent::MouseButtonPress) pnlPaymentHelp->hide();
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    auto* w = qobject_cast<QWidget*>(watched);
    // The filter sees the keys of the whole program, so the window test keeps Insert in other
    // windows, the message boxes and payment windows included, from saving here.
    if (k->key() == Qt::Key_Insert && k->modifiers() == Qt::NoModifier && w && w->window() == this) {
      // A held key saves once: repeats are swallowed without a second save, and so is the key
      // while the save button is disabled.
      if (!k->isAutoRepeat() && Cmdys[0]->isEnabled()) Cmdys_Click(0);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The cash-receipt choice is remembered only after the close button or its Escape shortcut, which
// set byCommand_; closing from the title bar leaves the setting as it was. Release runs here
// already, because the object lives on until Frmys_Open returns.
void Frmys::closeEvent(QCloseEvent* e) {
  if (byCommand_) ChartIni_Put(kYsSection, kYsCashKey, Check5->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  byCommand_ = false;
  Release();
  QDialog::closeEvent(e);
}

void Frmys::Cmdys_Click(int index) {
  if (index == 3) {
    byCommand_ = true;
    close();
    return;
  }
  // The guard lives until the handler returns, so it also spans the message boxes and modal
  // windows opened below.
  Command_Busy<QPushButton> busy(Cmdys[size_t(index)]);
  if (index == 0) {
    Save_Click();
  } else if (index == 1) {
    Print_Step();
  } else if (index == 2) {
    const int row = Spyslist->ActiveRow();
    if (row < 1 || row > Spyslist->MaxRows() || Trim(Spyslist->GetText(row, 1)).isEmpty()) return;
    ReceiptSeen seen;
    // Column 4 holding "1" marks a receipt of the current form, the same test that Spyslist_Click
    // uses to choose the tab. Only those get the "2^" kind; older ones pass an empty kind.
    const QString kind = Trim(Spyslist->GetText(row, 4)) == QLatin1String("1") ? QStringLiteral("2^") : QString();
    if (!ReceiptSeen_FromList(*Spyslist, row, 5, kind, &seen)) return;
    const QDate date = seen.date;
    // Column 5 filled means a cash-receipt approval exists, so this extra question comes before
    // the ordinary one. Answering no to it leaves at once.
    if (!Trim(Spyslist->GetText(row, 5)).isEmpty() &&
        Msg_Box(QStringLiteral("현금영수증 승인내역이 있습니다.\n\n그래도 삭제하시겠습니까?"), vbInformation + vbYesNo,
                kYsOk) != vbYes)
      return;
    // The second button is the default, so pressing Enter by habit cancels the deletion.
    if (Msg_Box(QStringLiteral("삭제할까요?\n\n환자성명 : ") + Spyslist->GetText(row, 3) + QStringLiteral("\n발행일자 : ") +
                    date.toString(QStringLiteral("yyyy-MM-dd")),
                vbQuestion + vbOKCancel + vbDefaultButton2, kYsOk) == vbOK) {
      // only while the receipt holds the patient and approval state the clerk was asked about
      QString told;
      if (Receipt_Delete(seen, &told) != ReceiptAct::Done) Msg_Box(told, vbExclamation, kYsOk);
    }
    Listys();
  } else if (index == 4) {
    FreeUse_Save(*Spyswe, Check5->isChecked());
  }
}

// Makes sure the receipt in Spyswe is stored and returns the date and serial it really has, which
// may differ from those shown before the call. Each refusal or failure is either told here or by
// the write itself, so callers simply return on false. The made flag is true only when this call
// created a new receipt.
bool Frmys::Receipt_Number(QDate* date, int32_t* serial, bool* made) {
  if (made) *made = false;
  Spread& g = *Spyswe;
  const QString t = Trim(g.GetText(9, 7));
  if (!Receipt_Key(t, date, serial)) {
    Msg_Box(QStringLiteral("영수증번호를 확인하세요.\n\n영수증번호(발행일자-번호)가 있어야 저장할 수 있습니다."),
            vbInformation, kYsOk);
    return false;
  }
  // an empty or negative bill is never stored, whichever command asks
  if (const QString refused = Ys_BillRefusal(g); !refused.isEmpty()) {
    Msg_Box(refused, vbExclamation, kYsOk);
    return false;
  }
  // Stands after the number and the amounts were checked: a stored receipt is still refused when
  // its bill is not valid, and the caller gets its date and serial without a second write.
  if (stored_) return true;
  // a group-priced stay is billed by the DRG bill: no second bill of its money here
  if (Ys_GroupPricedRefused(bill_, g)) {
    Msg_Box(Ys_GroupPricedText(bill_), vbExclamation, kYsOk);
    return false;
  }
  // the number is taken and the whole receipt stored in one write: another workstation may have
  // saved a receipt under the number shown meanwhile, and a crash leaves the receipt whole or absent
  // a bill already stored as a receipt (the same patient, period and amounts: the bill opened again)
  // is that receipt written again under its own number, never a second receipt of the same money
  const int32_t shown = *serial;
  // The write callback puts the tried number into the grid before the outcome is known, so the
  // cell texts are copied first and put back when the write fails.
  bool again = false;
  Spread before;
  Ys_Design(before);
  for (int r = 1; r <= g.MaxRows(); ++r)
    for (int c = 1; c <= g.MaxCols(); ++c) before.SetText(r, c, g.GetText(r, c));
  // a refund is booked into the stay's payments in the receipt's own write, from what the stay holds
  // inside it: a payment another desk stored since the bill was read stops the save, told
  Incm_Beside beside;
  // Filled inside the write by Stay_PaidIn; -1 means that the payments were not read.
  int64_t paidNow = -1;
  bool changed = false;
  const int64_t refund = Ys_Refund(g);
  // the ward's own payment file, as its payment rows are stored
  const QString misu = !Trim(Db_Misu).isEmpty() ? Trim(Db_Misu) + QStringLiteral(".mdb") : Stay_PaymentsFile();
  // Without an admission column or an existing payment file, beside stays empty and the receipt is
  // written with no booking in the payments.
  if (bill_.column > 0 && !misu.isEmpty() && QFileInfo::exists(Path_Local(misu))) {
    beside.path = misu;
    beside.run = [&](Database& db, const QString& schema, const QDate& d, int32_t s, DbError* e) {
      const QString day = d.toString(QStringLiteral("yyyyMMdd"));
      if (!Stay_PaidIn(db, schema, bill_.chartNo, bill_.column, kStayWardKind, day, s, &paidNow, e)) return false;
      // Compared only for a refund whose paid amount is known. If the bill was read with 500000
      // paid and the file now holds 300000, the false return stops the write, and changed lets the
      // code below tell this case from a database error.
      if (refund > 0 && bill_.paidRead >= 0 && paidNow != bill_.paidRead) {
        changed = true;
        return false;
      }
      // The refund goes in as a negative payment: 70000 to give back is booked as -70000 under
      // today's date, tied to the receipt by its day and serial. With no refund the amount passed
      // is 0.
      return Stay_BookIn(db, schema, bill_.chartNo, bill_.name, bill_.column, YsToday8(), -refund, kStayWardKind, day, s,
                         e);
    };
  }
  // Returns the serial finally used, or 0 when nothing was written. The first callback rewrites
  // cell (9, 7) for the serial being tried, so the stored receipt carries its own number: if 12 is
  // taken and 13 is free, the cell reads 13.
  const int32_t taken = Incm_WriteNew(
      g, *date, shown, 2, [&](int32_t s) { g.SetText(9, 7, Str_CenterPad(Ys_ReceiptNo(*date, s), 37)); },
      [&](Database& db, QDate* d, int32_t* s) {
        // A match also brings its own date, which may not be the one shown; date is replaced so
        // that the caller goes on with the stored receipt's full key.
        again = Ys_FindStored(db, g, bill_.ipte, d, s);
        if (again) *date = *d;
        return again;
      },
      beside);
  if (taken == 0) {
    // told; the grid shows the bill as it was
    for (int r = 1; r <= g.MaxRows(); ++r)
      for (int c = 1; c <= g.MaxCols(); ++c) g.SetText(r, c, before.GetText(r, c));
    if (changed) {
      // the bill shows what the stay holds now; the refund is asked again from it
      Msg_Box(QStringLiteral("계산서를 연 뒤 이 입원의 입금내역이 다른 곳에서 바뀌어 저장하지 않았습니다.\n\n이미납부한금액⑥: ") +
                  Won_Grouped(bill_.paidRead) + QStringLiteral("원 → ") + Won_Grouped(paidNow) +
                  QStringLiteral("원\n\n계산서를 고쳤습니다. 확인하고 다시 저장하세요."),
              vbExclamation, kYsOk);
      // The bill and cell (15, 8) take over the amount just read, so the next save compares
      // against it and can pass. The note follows Ys_Totals because it has to tell the newly
      // calculated refund.
      bill_.paidRead = paidNow;
      bill_.paid = QString::number(paidNow);
      g.SetText(15, 8, bill_.paid);
      Ys_Totals(g);
      Ys_RefundNote(g);
    }
    return false;
  }
  // Tested before the serial comparison, since a receipt found again usually has another serial
  // than the one shown and would otherwise be announced as a number clash.
  if (again)
    Msg_Box(QStringLiteral("이 계산서는 영수증번호 ") + Josa(Ys_ReceiptNo(*date, taken), QStringLiteral("으로/로")) +
                QStringLiteral(" 이미 저장되어 있습니다.\n\n새 영수증을 만들지 않고 그 영수증을 다시 저장합니다."),
            vbInformation, kYsOk);
  else if (taken != shown)
    Msg_Box(QStringLiteral("영수증번호 ") + Josa(t, QStringLiteral("은/는")) + QStringLiteral(" 이미 사용되었습니다.\n\n영수증번호 ") +
                Josa(Ys_ReceiptNo(*date, taken), QStringLiteral("으로/로")) + QStringLiteral(" 저장합니다."),
            vbInformation, kYsOk);
  *serial = taken;
  stored_ = true;
  // False for a receipt that was found again, so an approval that fails afterwards does not delete
  // a receipt stored earlier.
  if (made) *made = !again;
  return true;
}

bool Frmys::Receipt_Save(QDate* date, int32_t* serial) {
  // Read before the call, because Receipt_Number sets stored_ itself; read afterwards, a new
  // receipt would be written twice.
  const bool wasStored = stored_;
  if (!Receipt_Number(date, serial)) return false;  // refused or failed: told
  // a new receipt is written whole with its number; a stored one is written again as it stands
  return !wasStored || Receipt_WriteAgainOwn(*Spyswe, *date, *serial, 2, kYsOk);
}

void Frmys::Print_Step() {
  // the older form is never saved here: it prints as it stands
  const bool older = Setting_ReceiptScreen() == QLatin1String("YES-HS") || SSTab1->currentIndex() == 1;
  if (!older && !stored_) {
    Msg_Box(QStringLiteral("저장하지 않은 영수증은 출력할 수 없습니다.\n\n영수증을 저장한 후 출력하세요."), vbInformation, kYsOk);
    return;
  }
  Frmys_Print(*this);
}

// Asks everything first and writes last: refusals, the refund, printing, then the approval or the
// plain save. Leaving at one of the early questions leaves no number taken.
void Frmys::Save_Click() {
  Spread& g = *Spyswe;
  // refused before anything is asked
  if (const QString refused = Ys_BillRefusal(g); !refused.isEmpty()) {
    Msg_Box(refused, vbExclamation, kYsOk);
    return;
  }
  // a group-priced stay: no refund the DRG bill would ask again, and no bill beside a stored DRG bill
  if (!stored_ && Ys_GroupPricedRefused(bill_, g)) {
    Msg_Box(Ys_GroupPricedText(bill_), vbExclamation, kYsOk);
    return;
  }
  // deposits above the charges: the receipt tells the refund, once the clerk agreed to its amount
  if (Ys_Refund(g) > 0) {
    // The note goes into the grid only after the clerk agreed, and before the write, so it is
    // stored with the receipt.
    if (Msg_Box(Ys_RefundQuestion(g), vbQuestion + vbYesNo, QStringLiteral("환불 영수증")) != vbYes) return;
    Ys_RefundNote(g);
  }
  const QString t = Trim(g.GetText(9, 7));
  const QString chartNo = Trim(g.GetText(7, 2));
  const int64_t withReceipt = Grid_Won(g, 18, 8), cash = Grid_Won(g, 19, 8);
  QDate date;
  int32_t serial = 0;
  int answer = vbNo;
  // Either amount reaching 5000 is enough to ask for an approval; with both at 4999 the plain save
  // below is taken.
  if (Check5->isChecked() && (cash >= 5000 || withReceipt >= 5000)) {
    QString text;
    // The blank day looks up the latest approval, for information only. The lookup for today
    // further down decides, and it overwrites the same fields, so this text has to be built first.
    if (YsApproval(*this, chartNo, QString()))
      text = QStringLiteral("최근 현금영수증 승인받은 내역\n\n[승인일자] ") + Payment_ApprovalDay(FApprovalDate) +
             QStringLiteral("\n[승인번호] ") + FApprovalNo + QStringLiteral("\n[승인금액] ") + Won_Grouped(FTradePrice) +
             QStringLiteral("\n\n");
    answer = Msg_Box(text + QStringLiteral("영수증을 출력할까요?"), vbQuestion + vbYesNo, QStringLiteral("현금영수증 승인"));
    if (Payment_MerchantMissing()) return;
    if (!YsApproval(*this, chartNo, YsToday8())) {
      bool made = false;
      if (!Receipt_Number(&date, &serial, &made)) return;
      // The receipt is numbered before the approval is requested because the job carries its date
      // and serial. The amount is (18, 8) unless that is 0, then (19, 8): with 0 and 30000, 30000
      // is requested.
      frmPayment p(Host(), this);
      Payment_ApprovalJob(p, {chkID->isChecked(), Trim(g.GetText(19, 8)), chartNo, Trim(g.GetText(9, 7)), YsToday8(),
                              date, serial, withReceipt != 0 ? withReceipt : cash});
      Show_Modal(&p);
      if (p.Job.rrlt) {
        // the approved amount stands in (18, 8) now: the cash without a receipt is what is left
        Payys_Calc(g);
        if (!Receipt_WriteAgainOwn(g, date, serial, 2, kYsOk)) return;  // told; nothing listed or printed as saved
        // The approval is recorded only after the receipt was written again with the approved
        // amounts; a failed write returns before this.
        p.Incmn_Write(true);
        Listys();
        if (answer == vbYes) Print_Step();
        return;
      }
      if (made) {
        // nothing is saved: the number taken for the approval is given back (a receipt stored before,
        // this bill's own, stays)
        QString told;
        if (Receipt_Delete(ReceiptSeen_FromGrid(g, date, serial, QStringLiteral("2^")), &told) != ReceiptAct::Done)
          Msg_Box(told, vbExclamation, kYsOk);
        // The number was given up, so the next save has to go through the numbering again.
        stored_ = false;
      }
      if (Msg_Box(QStringLiteral("현금영수증이 승인되지 않았습니다.\n\n영수증을 출력할까요?"), vbQuestion + vbYesNo, kYsOk) ==
          vbYes)
        Print_Step();
      return;
    }
    // An approval of today exists, so none is requested. The print question is asked again with
    // that approval shown, and this answer replaces the first.
    answer = Msg_Box(Payment_AlreadyText(FApprovalNo, FApprovalDate) + QStringLiteral("\r\n\r\n 영수증을 출력할까요?"),
                     vbInformation + vbYesNo, QStringLiteral("영수증 저장"));
  } else {
    answer = Msg_Box(QStringLiteral("영수증을 출력할까요?"), vbQuestion + vbYesNo, QStringLiteral("영수증 저장"));
  }
  // Reached when no approval is due or one of today exists already; a receipt approved just now
  // was written and returned above.
  if (!Receipt_Save(&date, &serial)) return;
  Listys();
  if (answer == vbYes) Print_Step();
}

// Handles the cash-receipt menu: 0 and 1 store and request an approval, 1 also prints, 2 cancels
// an approval, and 7 goes to the card step. With the card panel on, the merchant check comes
// before each of them.
void Frmys::Mnu11_Click(int index) {
  QAction* item = mnu11[size_t(index)];
  if (!item) return;
  Command_Busy<QAction> busy(item);
  if (CardPanel_On && Payment_MerchantMissing()) return;
  if (index == 7) return Cardys();
  Spread& g = *Spyswe;
  const QString chartNo = Trim(g.GetText(7, 2));
  const QString name = Trim(g.GetText(7, 4));
  QDate date;
  int32_t serial = 0;
  if (index == 0 || index == 1) {
    if (!Check5->isChecked()) return;
    // Only the cash in (19, 8) counts here, while Save_Click also accepts the amount in (18, 8).
    const int64_t price = Grid_Won(g, 19, 8);
    if (price < 5000) {
      Msg_Box(QStringLiteral("수납금액이 5,000원 미만은 현금영수증승인을 받을수 없습니다."), vbInformation, kYsOk);
      return;
    }
    // An approval of today ends the command without saving, unlike Save_Click, which goes on to
    // store the receipt.
    if (YsApproval(*this, chartNo, YsToday8())) {
      Msg_Box(Payment_AlreadyText(FApprovalNo, FApprovalDate), vbInformation, kYsOk);
      return;
    }
    bool made = false;
    if (!Receipt_Number(&date, &serial, &made)) return;
    frmPayment p(Host(), this);
    Payment_ApprovalJob(p, {chkID->isChecked(), Trim(g.GetText(19, 8)), chartNo, Trim(g.GetText(9, 7)), YsToday8(), date,
                            serial, price});
    Show_Modal(&p);
    if (p.Job.rrlt) {
      Payys_Calc(g);
      if (!Receipt_WriteAgainOwn(g, date, serial, 2, kYsOk)) return;  // told; nothing listed or printed as saved
      p.Incmn_Write(true);
      Listys();
      if (index == 1) Print_Step();
      return;
    }
    // Only a receipt created for this request is removed again; one that was stored before stays
    // as it is.
    if (made) {
      QString told;
      if (Receipt_Delete(ReceiptSeen_FromGrid(g, date, serial, QStringLiteral("2^")), &told) != ReceiptAct::Done)
        Msg_Box(told, vbExclamation, kYsOk);
      stored_ = false;
    }
    if (index == 0)
      Msg_Box(QStringLiteral("현금영수증승인이 정상적으로 되지않았습니다.\n\n확인후 재승인받으시기 바랍니다."), vbInformation, kYsOk);
    else if (Msg_Box(QStringLiteral("현금영수증이 승인되지 않았습니다.\n\n영수증을 출력할까요?"), vbQuestion + vbYesNo, kYsOk) ==
             vbYes)
      Print_Step();
    return;
  }
  if (index != 2) return;
  const QString t = Trim(g.GetText(9, 7));
  // The approval number is the last eight characters of cell (23, 8); a shorter text is taken
  // whole, and an empty one means there is nothing to cancel.
  FApprovalNo = Trim(g.GetText(23, 8)).right(8);
  if (FApprovalNo.isEmpty()) {
    Msg_Box(QStringLiteral("취소할 현금영수 승인내역이 없습니다."), vbInformation, kYsOk);
    return;
  }
  if (!Receipt_Key(t, &date, &serial)) {
    Msg_Box(QStringLiteral("영수증번호를 확인하세요."), vbInformation, kYsOk);
    return;
  }
  if (Msg_Box(QStringLiteral("현금영수 승인내역을 취소하시겠습니까?"), vbInformation + vbYesNo, kYsOk) != vbYes) return;
  frmPayment p(Host(), this);
  Payment_CancelJob(p, {chartNo, name, true, t, FApprovalNo, date, serial, Grid_Won(g, 18, 8)});
  Show_Modal(&p);
  if (p.Job.crlt) {
    Payys_Calc(g);
    // The cancellation has already gone through at this point. The answer decides only whether the
    // changed grid is stored, and Receipt_Number is not called after a no.
    if (Msg_Box(QStringLiteral("현금영수증 취소된 영수증내역을 저장할까요?"), vbInformation + vbYesNo, kYsOk) == vbYes &&
        Receipt_Number(&date, &serial))
      Receipt_WriteAgainOwn(g, date, serial, 2, kYsOk);
    Listys();
    Msg_Box(QStringLiteral("[") + name + QStringLiteral("]환자의 승인취소가 정상적으로 처리되었습니다."), vbInformation, kYsOk);
  } else {
    Msg_Box(QStringLiteral("[") + name +
                QStringLiteral("]환자의 승인취소가 정상적으로 처리되지않았습니다.\n\n확인후 재시도 하시기 바랍니다."),
            vbInformation, kYsOk);
  }
}

// Takes the amounts in rows 17 to 20 to the card step and brings the result back into the grid. It
// changes Spyswe only; the receipt is not stored here.
void Frmys::Cardys() {
  Spread& g = *Spyswe;
  const QString err = QStringLiteral("에러..");
  if (Trim(g.GetText(7, 2)).isEmpty()) {
    Msg_Box(Msg_Lines(QStringLiteral("수납할 환자가 선택되지 않았습니다.[][]영수증 내역을 불러온후 다시 시도하세요.")), vbOKOnly, err);
    return;
  }
  static const std::pair<int, const char*> checks[] = {{17, "카드 금액을 확인하세요"},
                                                       {18, "현금영수증 금액을 확인하세요"},
                                                       {19, "현금 수납 금액을 확인하세요"},
                                                       {20, "수납금액을 확인하세요"}};
  for (const auto& [row, text] : checks)
    if (Grid_Won(g, row, 8) < 0) {
      Msg_Box(QString::fromUtf8(text), vbOKOnly, err);
      return;
    }
  // A warning only: the card step goes on after it.
  if (Grid_Won(g, 18, 8) > 0)
    Msg_Box(Msg_Lines(QStringLiteral("현금영수증 승인 금액이 있습니다.[][]중복 공제되지 않도록 주의하십시오.")), vbOKOnly, kYsOk);
  auto won = [&](int row) { return Currency::FromWon(Grid_Won(g, row, 8)); };
  if (!Card_InpatientStep(this, Trim(g.GetText(7, 2)), Trim(g.GetText(7, 4)), won(17), won(18), won(19), won(20))) return;
  if (CardOut_Done <= 0) return;
  // Something is still open, so the card amount in (17, 8) stays. An uncollected card amount is
  // noted in the first blank cell of rows 25 to 34; when all ten are filled, no note is written.
  if (CardOut_JrAmt + CardOut_MsCashAmt > Currency()) {
    if (CardOut_MsCashAmt > Currency()) {
      for (int r = 25; r <= 34; ++r)
        if (Trim(g.GetText(r, 7)).isEmpty()) {
          g.SetText(r, 7, QStringLiteral("카드 미수입금액: ") + Won_Grouped(CardOut_MsCashAmt.WholeWon()) + QStringLiteral("원"));
          break;
        }
    }
    return;
  }
  // Nothing is left to collect by card, so the card amount becomes 0 and the totals are calculated
  // again.
  g.SetText(17, 8, QStringLiteral("0"));
  Ys_Totals(g);
  // Removes the notes of an earlier partial card step. The label is 16 bytes with two per Hangul
  // syllable: seven syllables make 14, the blank and the colon 2, so the amount behind it does not
  // matter to the comparison.
  for (int r = 25; r <= 34; ++r)
    if (Str_CutByte(g.GetText(r, 7), 16) == QStringLiteral("카드 미수입금액:")) g.SetText(r, 7, QString());
}

void Frmys::CmdPayment_Click(int index) {
  if (index == 0) {
    PaymentHelp_Toggle(pnlPaymentHelp);
    return;
  }
  frmPaymentTable table(this);
  Show_Modal(&table);
}

void Frmys::Listys() {
  // With no receipt file yet the list is simply emptied, which is not reported as an error.
  if (!QFileInfo::exists(Path_Local(Receipt_DbPath()))) {
    Spyslist->SetMaxRows(0);
    return;
  }
  DbError e;
  if (!Ys_ListFill(*Spyslist, Check6->isChecked(), bill_.chartNo, Dateys[0]->date(), Dateys[1]->date(), &e))
    Msg_Box(QStringLiteral("영수증 목록을 읽지 못했습니다.\n") + e.text, vbExclamation, kYsOk);
}

void Frmys::Spyslist_Click(int col, int row) {
  // Row 0 is the heading: a click there sorts by that column, and with fewer than two rows there
  // is nothing to sort.
  if (row == 0) {
    if (col < 1 || Spyslist->MaxRows() < 2) return;
    Sp_SortOnColumn(*Spyslist, col);
    return;
  }
  if (row < 1 || row > Spyslist->MaxRows() || Trim(Spyslist->GetText(row, 1)).isEmpty()) return;
  QDate date;
  int32_t serial = 0;
  if (!ReceiptNo_Parse(Spyslist->GetText(row, 1), &date, &serial)) return;
  DbError e;
  if (Trim(Spyslist->GetText(row, 4)) != QLatin1String("1")) {
    SSTab1->setCurrentIndex(1);
    Ys_Clear(*Spyswe, bill_.ipte);
    Ys_OldClear(*Spys);
    // the current form no longer holds a receipt of its own number
    stored_ = false;
    // A false return without an error leaves the cleared form on the screen and shows no message;
    // only a read error is told.
    if (!Ys_LoadOld(*Spys, date, serial, &e) && e.Failed())
      Msg_Box(QStringLiteral("영수증을 읽지 못했습니다.\n") + e.text, vbExclamation, kYsOk);
    return;
  }
  SSTab1->setCurrentIndex(0);
  Ys_Clear(*Spyswe, bill_.ipte);
  Ys_OldClear(*Spys);
  if (Ys_LoadNew(*Spyswe, date, serial, &e)) {
    // The grid now holds a stored receipt, so a save writes it again under its own number and
    // printing is allowed.
    stored_ = true;
  } else if (e.Failed()) {
    Msg_Box(QStringLiteral("영수증을 읽지 못했습니다.\n") + e.text, vbExclamation, kYsOk);
  }
}

void Frmys::Spyswe_KeyDown(int keyCode) {
  // Enter in column 3 keeps the item caption of that row.
  if (keyCode == vbKeyReturn && Spyswe->ActiveCol() == 3) ItemCaption_Save(*Spyswe, Spyswe->ActiveRow());
}

// The bill is read before the dialog exists. The dialog is a local object, so it is destroyed, and
// its shared state released, as soon as the modal run ends.
void Frmys_Open(FrmIpInf& ward) {
  Frmys w(Ys_BillOf(ward), &ward);
  Show_Modal(&w);
}

}  // namespace qel
