/*
 * Lists the drugs for one ingredient or age request in two stages. Form_Load centres the window,
 * empties the grid and sets the title; Form_Activate then lets Ingredient_ListBuild fill the grid.
 * Showing the window loads it and queues the build, and an activation asks for the same build, so
 * loaded_ and built_ keep it to one run after the load. Both stages read the caller's g_ fields,
 * which must be set before the window is shown.
 */
#include "chart/frm_data_info.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "chart/ingredient_lists.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"

namespace qel {

namespace {
const QString kInfoCaption = QStringLiteral(" 성분 정보");
}

FrmDataInfo::FrmDataInfo(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmDataInfo"));
  setWindowTitle(kInfoCaption);
  resize(720, 520);
  auto* lay = new QVBoxLayout(this);
  pnlTitle = new QLabel(this);
  pnlTitle->setObjectName(QStringLiteral("pnlTitle"));
  pnlTitle->setFrameShape(QFrame::Panel);
  pnlTitle->setFrameShadow(QFrame::Raised);
  pnlTitle->setAlignment(Qt::AlignCenter);
  pnlTitle->setMinimumHeight(28);
  lay->addWidget(pnlTitle);
  Sp = new Spread(1, IngCol::Count, this);
  Sp->setObjectName(QStringLiteral("Sp"));
  static const char* const kTitles[] = {"성분코드", "성분명 / 코드", "청구코드", "제형", "약품명", "정렬"};
  for (int c = 1; c <= IngCol::Count; ++c) Sp->SetText(0, c, QString::fromUtf8(kTitles[c - 1]));
  Sp->SetColWidth(IngCol::Ingredient, 10);
  Sp->SetColWidth(IngCol::Name, 16);
  Sp->SetColWidth(IngCol::Claim, 10);
  Sp->SetColWidth(IngCol::Form, 14);
  Sp->SetColWidth(IngCol::DrugName, 36);
  Sp->SetColHidden(IngCol::SortKey, true);
  Sp->SetOperationMode(Spread::OperationModeSingle);
  SpView = new SpreadView(Sp, this);
  SpView->setObjectName(QStringLiteral("Sp"));
  lay->addWidget(SpView);
  SpTmp = new Spread(0, 2, this);
  SpTmp->setObjectName(QStringLiteral("SpTmp"));
}

FrmDataInfo::~FrmDataInfo() = default;

void FrmDataInfo::Form_Load() {
  loaded_ = true;
  built_ = false;
  if (frm) {
    // Centres on the caller's frame: with a frame 1000 wide at left 200, a 720 wide window goes to
    // (1000 - 720) / 2 + 200 = 340.
    const QRect f = frm->frameGeometry();
    move((f.width() - width()) / 2 + f.left(), (f.height() - height()) / 2 + f.top());
  }
  Sp->ClearRange(1, 1, Sp->MaxRows(), Sp->MaxCols(), false);
  Sp->SetMaxRows(1);
  pnlTitle->setText(Ingredient_Title(g_Gb, g_SungbunCd, g_Age));
}

void FrmDataInfo::Form_Activate() {
  if (!loaded_ || built_) return;
  // Set before any events are processed: a waiting activation or the queued timer can re-enter
  // here, also through the callback below, and would start a second build into the same grid.
  built_ = true;
  QCoreApplication::processEvents();
  setWindowTitle(windowTitle() + QStringLiteral(" - 작성중.."));
  const int top = Ingredient_ListBuild(*Sp, *SpTmp, g_Gb, g_SungbunCd, g_Age, [] { QCoreApplication::processEvents(); });
  Sp->SetRow(top);
  Sp->SetCol(1);
  Sp->SetAction(Spread::ActionGotoCell);
  Sp->SetActiveCell(top, 1);
  setWindowTitle(QStringLiteral("성분 정보"));
}

void FrmDataInfo::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!loaded_) Form_Load();
  // The window manager may not report an activation (offscreen); the build waits for the event loop.
  QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void FrmDataInfo::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

}  // namespace qel
