/*
 * Fills the boxes from the patient's ob rows, closes an untouched window after a countdown and
 * writes a touched one back. touch_ steers this: 0 to 4 counts timer ticks, while 99, set from
 * eventFilter, means the user has worked in the window and ends the countdown. Form_Activate reads
 * the rows; the save button, closing the window and the timer lead to Form_Unload, which saves
 * under readFor_, the patient the boxes were read for, not Cur_ChartNo. The EDC and the age in the
 * title are not stored but worked out from the LMP.
 */
#include "chart/frm_ob.h"

#include <QDate>

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "chart/pregnancy_dates.h"
#include "chart/side_record_files.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/path_local.h"
#include "reception/mask_edit.h"
#include "reception/reception_globals.h"

namespace qel {

namespace {

const QString kObTitle = QStringLiteral("  월  경  력");

// Choices for ComboOB[i], 0 to 19; another index gives an empty list. The chosen text is stored,
// not its position, so a list can be reordered freely, and a choice that is reworded still shows
// in older records as typed text.
QStringList Ob_ComboList(int i) {
  const QStringList size{"small size",        "normal size",     "slight enlarged size",   "goose egg size",
                         "woman's fist size", "man's fist size", "double man's fist size"};
  const QStringList amount{"scanty", "moderate", "profuse"};
  const QStringList pain{"none", "mild", "moderate", "severe"};
  const QStringList motion{"well movable", "moderate movable", "fixed"};
  const QStringList tender{"none tenderness", "mild tenderness", "moderate tenderness", "severe tenderness"};
  const QStringList relax{"not relaxed", "mild relaxed", "moderate relaxed", "marked relaxed"};
  const QChar grave(96);
  switch (i) {
    case 0: return {"regular", "irregular"};
    case 1: case 19: return amount;
    case 2: case 3: return pain;
    case 4:
      return {QStringLiteral("AV"), QStringLiteral("1") + grave + QStringLiteral("RVF"),
              QStringLiteral("2") + grave + QStringLiteral("RVF"), QStringLiteral("3") + grave + QStringLiteral("RVF")};
    case 5: case 8: case 11: return size;
    case 6: case 9: case 12: return motion;
    case 7: case 10: case 13: return tender;
    case 14: return {"not eroded", "slight eroded", "moderate eroded", "severe eroded"};
    case 15: case 16: return relax;
    case 17: return {"mucus", "serus", "bloody", "prulent"};
    case 18: return {"white", "yellowish", "brownish", "reddish"};
    default: return {};
  }
}

QPointer<FrmOB>& Ob_Open() {
  static QPointer<FrmOB> w;
  return w;
}

}  // namespace

QString NotNull(const QString& text) {
  const QString t = Trim(text);
  return t.isEmpty() ? QStringLiteral(" ") : t;
}

FrmOB::FrmOB(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmOB"));
  setWindowTitle(QStringLiteral("산부인과 데이타"));
  TimerDelay = new QTimer(this);
  TimerDelay->setObjectName(QStringLiteral("TimerDelay"));
  TimerDelay->setInterval(1000);
  connect(TimerDelay, &QTimer::timeout, this, [this] { TimerDelay_Timer(); });

  auto* all = new QVBoxLayout(this);
  const char* titles[] = {"  산  과  력", "  월  경  력", "  내  진  소  견"};
  std::array<QGridLayout*, 3> grids{};
  for (int i = 0; i < 3; ++i) {
    PanelTitle[size_t(i)] = new QLabel(QString::fromUtf8(titles[i]), this);
    PanelTitle[size_t(i)]->setObjectName(QStringLiteral("PanelTitle_%1").arg(i));
    PanelTitle[size_t(i)]->setFrameShape(QFrame::Panel);
    Panel[size_t(i)] = new QFrame(this);
    Panel[size_t(i)]->setObjectName(QStringLiteral("Panel_%1").arg(i));
    grids[size_t(i)] = new QGridLayout(Panel[size_t(i)]);
    all->addWidget(PanelTitle[size_t(i)]);
    all->addWidget(Panel[size_t(i)]);
  }
  auto text = [this](int i, int maxLen) {
    TextOB[size_t(i)] = new QLineEdit(this);
    TextOB[size_t(i)]->setObjectName(QStringLiteral("TextOB_%1").arg(i));
    TextOB[size_t(i)]->setMaxLength(maxLen);
    return TextOB[size_t(i)];
  };
  for (int i = 0; i < 4; ++i) grids[0]->addWidget(text(i, 1), 0, i);
  const char* dateLabels[] = {"LMP", "PMP", "EDC"};
  for (int i = 0; i < 3; ++i) {
    MaskOB[size_t(i)] = new MaskEdBox(QStringLiteral("&&&&-&&-&&"), this);
    MaskOB[size_t(i)]->setObjectName(QStringLiteral("MaskOB_%1").arg(i));
    grids[1]->addWidget(new QLabel(QString::fromUtf8(dateLabels[i]), this), i, 0);
    grids[1]->addWidget(MaskOB[size_t(i)], i, 1);
  }
  for (int i = 0; i < 20; ++i) {
    ComboOB[size_t(i)] = new QComboBox(this);
    ComboOB[size_t(i)]->setObjectName(QStringLiteral("ComboOB_%1").arg(i));
    ComboOB[size_t(i)]->setEditable(true);
    ComboOB[size_t(i)]->setInsertPolicy(QComboBox::NoInsert);
    // The blank first entry makes index 0 mean no choice, which Form_Load and Boxes_Clear rely on.
    ComboOB[size_t(i)]->addItem(QString());
    ComboOB[size_t(i)]->addItems(Ob_ComboList(i));
  }
  const std::array<std::pair<const char*, QWidget*>, 8> menses{{{"menarche", text(4, 3)},
                                                               {"menopause", text(5, 3)},
                                                               {"interval", ComboOB[0]},
                                                               {"duration", text(6, 3)},
                                                               {"amount", ComboOB[1]},
                                                               {"pain", ComboOB[2]},
                                                               {"Dyspareunia", ComboOB[3]},
                                                               {"", nullptr}}};
  for (int i = 0; i < 7; ++i) {
    grids[1]->addWidget(new QLabel(QString::fromUtf8(menses[size_t(i)].first), this), i, 2);
    grids[1]->addWidget(menses[size_t(i)].second, i, 3);
  }
  // Each finding is given with its first combo index, and its row runs up to where the next one
  // begins: C.uteri takes 4 to 7, V.D. as the last takes 17 to 19. The start indexes must
  // therefore stay ascending.
  const std::array<std::pair<const char*, int>, 7> exam{{{"C.uteri", 4},
                                                         {"Adnexae Rt.", 8},
                                                         {"Adnexae Lt.", 11},
                                                         {"Portio", 14},
                                                         {"V.W. ant.", 15},
                                                         {"V.W. post.", 16},
                                                         {"V.D.", 17}}};
  for (int r = 0; r < 7; ++r) {
    grids[2]->addWidget(new QLabel(QString::fromUtf8(exam[size_t(r)].first), this), r, 0);
    const int from = exam[size_t(r)].second;
    const int to = r + 1 < 7 ? exam[size_t(r + 1)].second : 20;
    for (int c = from; c < to; ++c) grids[2]->addWidget(ComboOB[size_t(c)], r, 1 + c - from);
  }
  CmdOB = new QPushButton(QStringLiteral("저장"), this);
  CmdOB->setObjectName(QStringLiteral("CmdOB"));
  CmdOB->setAutoDefault(false);
  connect(CmdOB, &QPushButton::clicked, this, [this] { CmdOB_Click(); });
  all->addWidget(CmdOB);
  connect(MaskOB[0], &QLineEdit::textChanged, this, [this] { Lmp_Changed(); });

  // Filters come last because findChildren returns only widgets that exist by now. Among them are
  // the line edits inside the combo boxes, which eventFilter traces back to their combo box.
  installEventFilter(this);
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void FrmOB::Form_Load() {
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    adjustSize();
    move(0, s->availableGeometry().bottom() - 525 / 15 - frameGeometry().height());
  }
  for (QComboBox* c : ComboOB) c->setCurrentIndex(0);
}

// Needed before reading another patient: a blank box has no stored row, so ReadOBData alone would
// leave the former value standing.
void FrmOB::Boxes_Clear() {
  for (QLineEdit* t : TextOB) t->clear();
  for (MaskEdBox* m : MaskOB) m->SetText(QString());
  for (QComboBox* c : ComboOB) {
    c->setCurrentIndex(0);
    c->setEditText(QString());
  }
  PanelTitle[1]->setText(kObTitle);
}

void FrmOB::Form_Activate() {
  const QString chartNo = Trim(Cur_ChartNo);
  // read_ is needed beside the comparison: before the first read readFor_ is empty, and the chart
  // number may be empty too.
  if (!read_ || chartNo != readFor_) {
    // another patient: nothing of the last one may stay in the boxes
    if (read_) Boxes_Clear();
    readFor_ = chartNo;
    read_ = true;
    ReadOBData(chartNo);
    touch_ = 0;
  }
  // Each activation of an untouched window starts the count over: touch_ returns to 0 and start()
  // restarts a running timer, so the full time is available again.
  if (touch_ != 99) {
    touch_ = 0;
    TimerDelay->start();
  }
}

// Runs once a second. Four ticks raise touch_ from 0 to 4; the fifth finds 4 and closes the window
// without saving, as only 99 makes Form_Unload write.
void FrmOB::TimerDelay_Timer() {
  if (touch_ == 99) {
    TimerDelay->stop();
    return;
  }
  if (touch_ == 4) {
    TimerDelay->stop();
    Form_Unload(true);
    return;
  }
  ++touch_;
}

// Spreads the rows over the boxes by number: 1 to 7 go to TextOB[0] to [6], 8 to the LMP, 9 to 28
// to ComboOB[0] to [19], 29 to the PMP; row 12, for one, fills ComboOB[3]. WriteOBData uses the
// same numbering, so the two must change together. With no file, or when opening or the query
// fails, the boxes stay as they are and no message appears.
void FrmOB::ReadOBData(const QString& chartNo) {
  if (!QFileInfo::exists(Path_Local(Ob_DbPath()))) return;
  std::unique_ptr<Database> db = Database::Open(Ob_DbPath(), Database::ReadOnly);
  if (!db) return;
  Query q(*db, QStringLiteral("SELECT \"rowid\", obtext FROM ob WHERE code = ? ORDER BY \"rowid\""));
  if (!q.Ok()) return;
  q.Bind(1, Trim(chartNo));
  const int keep = touch_;
  while (q.Next()) {
    const int id = q.Value(0).toInt();
    const QString text = q.Value(1).toString();
    if (id >= 1 && id <= 7) TextOB[size_t(id - 1)]->setText(text);
    else if (id == 8) MaskOB[0]->SetText(Trim(text));
    else if (id >= 9 && id <= 28) {
      if (Trim(text).isEmpty()) continue;
      // a text not in the list is shown as typed
      QComboBox* c = ComboOB[size_t(id - 9)];
      const int at = c->findText(text);
      if (at >= 0) c->setCurrentIndex(at);
      else c->setEditText(text);
    } else if (id == 29) MaskOB[1]->SetText(Trim(text));
  }
  touch_ = keep;
}

bool FrmOB::WriteOBData(const QString& chartNo) {
  const QString key = Trim(chartNo);
  if (key.isEmpty() || !QFileInfo::exists(Path_Local(Ob_DbPath()))) return true;
  // an impossible LMP or PMP is refused with the record, so that what is stored is a date or nothing
  QStringList bad;
  // The EDC is not checked, being derived. A blank date passes; otherwise eight characters must
  // form a real day: 20240229 passes, 20240230 and 202402 are refused.
  for (int i = 0; i < 2; ++i) {
    const QString t = Trim(MaskOB[size_t(i)]->Text());
    if (!t.isEmpty() && !(t.size() == 8 && QDate::fromString(t, QStringLiteral("yyyyMMdd")).isValid()))
      bad << QString::fromLatin1(i == 0 ? "LMP" : "PMP");
  }
  if (!bad.isEmpty()) {
    Msg_Box(bad.join(QStringLiteral(", ")) + QStringLiteral(" 날짜가 올바르지 않아 저장하지 않았습니다."), vbExclamation,
            QStringLiteral("산부인과 데이타"));
    MaskOB[bad[0] == QLatin1String("LMP") ? 0 : 1]->setFocus();
    return false;
  }
  QList<std::pair<int, QString>> rows;
  for (int i = 0; i < 7; ++i) rows.append({i + 1, TextOB[size_t(i)]->text()});
  rows.append({8, MaskOB[0]->Text()});
  for (int i = 0; i < 20; ++i) rows.append({9 + i, ComboOB[size_t(i)]->currentText()});
  rows.append({29, MaskOB[1]->Text()});

  std::unique_ptr<Database> db = Database::Open(Ob_DbPath(), Database::ReadWrite);
  bool ok = db && db->Begin();
  // All rows go first, so a box the user has emptied leaves no old row; the loop below skips blank
  // texts.
  ok = ok && db->Exec(QStringLiteral("DELETE FROM ob WHERE code = ?"), {key});
  for (const auto& [id, text] : rows) {
    if (!ok) break;
    if (Trim(text).isEmpty()) continue;
    ok = db->Exec(QStringLiteral("INSERT INTO ob (code, \"rowid\", obtext) VALUES (?, ?, ?)"), {key, id, NotNull(text)});
  }
  ok = ok && db->Commit();
  if (db && !ok) db->Rollback();
  if (!ok) Msg_Box(QStringLiteral("산부인과 데이타를 저장하지 못했습니다."), vbExclamation, QStringLiteral("산부인과 데이타"));
  return ok;
}

// Runs on each change of the LMP. Until eight characters are there, the EDC is emptied and the
// title loses its age, so no result of an earlier date stands beside a half-typed one.
void FrmOB::Lmp_Changed() {
  const QString lmp = MaskOB[0]->Text();
  const QString edc = lmp.size() == 8 ? Calc_Edc(lmp) : QString();
  MaskOB[2]->SetText(edc);
  QString title = kObTitle;
  if (!edc.isEmpty()) {
    const QString visit = VisitDate ? VisitDate() : Cur_Ymd;
    const QString age = Gest_AgeText(edc, Trim(visit));
    if (!age.isEmpty()) title += QStringLiteral("  [") + age + QLatin1Char(']');
  }
  PanelTitle[1]->setText(title);
}

void FrmOB::CmdOB_Click() { Form_Unload(false); }

bool FrmOB::Form_Unload(bool force) {
  if (unloaded_) return true;
  TimerDelay->stop();
  // WriteOBData comes before force in the condition, so a forced close of a touched window still
  // tries to save; force only decides whether a failure keeps it open.
  if (touch_ == 99 && !WriteOBData(readFor_) && !force) return false;
  unloaded_ = true;
  hide();
  // Deletion is put off because the call may come from the window's own timer, button or event
  // filter, which still has to return.
  deleteLater();
  return true;
}

// The path of Enter and the arrow keys, which does not follow the indexes: TextOB[4] and [5] come
// after the PMP, and TextOB[6] stands between ComboOB[0] and [1]. The EDC is left out and has its
// own rule in Box_KeyDown.
QList<QWidget*> FrmOB::Travel_Order() const {
  QList<QWidget*> order{TextOB[0], TextOB[1], TextOB[2], TextOB[3], MaskOB[0], MaskOB[1], TextOB[4], TextOB[5],
                        ComboOB[0], TextOB[6], ComboOB[1], ComboOB[2], ComboOB[3]};
  for (int i = 4; i < 20; ++i) order << ComboOB[size_t(i)];
  return order;
}

// True means the key is used up. At either end of the path the focus stays put but the key is
// still taken, so Enter in the last box does not reach the dialog. A widget outside the path, such
// as the save button, gives false and gets the key itself.
bool FrmOB::Box_KeyDown(QWidget* box, int keyCode) {
  if (keyCode != vbKeyReturn && keyCode != vbKeyDown && keyCode != vbKeyUp) return false;
  if (box == MaskOB[2]) {
    (keyCode == vbKeyUp ? TextOB[4] : TextOB[5])->setFocus();
    return true;
  }
  const QList<QWidget*> order = Travel_Order();
  const qsizetype at = order.indexOf(box);
  if (at < 0) return false;
  if (keyCode == vbKeyUp) {
    if (at > 0) order[at - 1]->setFocus();
  } else if (at + 1 < order.size()) {
    order[at + 1]->setFocus();
  }
  return true;
}

void FrmOB::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Form_Activate();
}

void FrmOB::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && read_ && !unloaded_) Form_Activate();
}

void FrmOB::closeEvent(QCloseEvent* e) {
  if (!unloaded_ && !Form_Unload(false)) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

bool FrmOB::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  const bool isText = std::find(TextOB.begin(), TextOB.end(), w) != TextOB.end();
  const bool isMask = std::find(MaskOB.begin(), MaskOB.end(), w) != MaskOB.end();
  QComboBox* combo = nullptr;
  // An event may arrive at the line edit inside a combo box, so w is traced to the combo box that
  // contains it.
  for (QComboBox* c : ComboOB)
    if (w && (w == c || c->isAncestorOf(w))) combo = c;
  const bool isPanel = std::find(PanelTitle.begin(), PanelTitle.end(), w) != PanelTitle.end() ||
                       std::find(Panel.begin(), Panel.end(), w) != Panel.end();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // A right click on a panel or its title closes the window, saving if touched before; the
      // click itself does not count as a touch.
      if (isPanel && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        Form_Unload(false);
        return true;
      }
      if (w == this || isPanel || isText || qobject_cast<QLabel*>(w)) Touched();
      break;
    case QEvent::FocusIn:
      if (isMask) {
        Touched();
        auto* m = static_cast<MaskEdBox*>(w);
        // Selecting waits for the event loop, because a mouse press that brought the focus sets
        // the cursor afterwards and would drop the selection.
        QTimer::singleShot(0, m, [m] { m->SelectFirst(10); });
      } else if (combo) {
        Touched();
      } else if (isText) {
        // No Touched() here: the dialog gives its first text box the focus when shown, and
        // counting that would end the countdown at once. A click or key in the box counts instead.
        auto* t = static_cast<QLineEdit*>(w);
        QTimer::singleShot(0, t, [t] { t->selectAll(); });
      }
      break;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(event);
      if (isText || isMask) Touched();
      const int code = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ? vbKeyReturn
                       : k->key() == Qt::Key_Down                                ? vbKeyDown
                       : k->key() == Qt::Key_Up                                  ? vbKeyUp
                                                                                 : 0;
      QWidget* box = combo ? combo : w;
      if (code && Box_KeyDown(box, code)) return true;
      // a digit in a history box goes on to the next one
      for (int i = 0; i < 4; ++i)
        if (w == TextOB[size_t(i)] && !k->text().isEmpty() && k->text()[0].isDigit()) {
          // setText replaces an earlier digit; typed normally with nothing selected, the new one
          // would be refused by the length limit of 1.
          TextOB[size_t(i)]->setText(k->text().left(1));
          (i < 3 ? static_cast<QWidget*>(TextOB[size_t(i + 1)]) : MaskOB[0])->setFocus();
          return true;
        }
      break;
    }
    default: break;
  }
  return QDialog::eventFilter(watched, event);
}

FrmOB* FrmOB_Current() { return Ob_Open().data(); }

// The window keeps the function it is given, so whatever that refers to must live as long. For a
// window already there, an empty one leaves the earlier function in place.
void FrmOB_Open(std::function<QString()> visitDate) {
  QPointer<FrmOB>& open = Ob_Open();
  if (!open) {
    open = new FrmOB;
    open->VisitDate = std::move(visitDate);
    open->Form_Load();
  } else if (visitDate) {
    open->VisitDate = std::move(visitDate);
  }
  open->show();
  open->raise();
  // A window already visible gets no show event, so a changed patient is picked up by this call.
  open->Form_Activate();
}

void FrmOB_Unload() {
  if (FrmOB* w = Ob_Open()) w->Form_Unload(true);
}

}  // namespace qel
