/*
 * Edits one patient's prgdata row in fifteen boxes and shows the gestational age as the window
 * caption. FrmDv1_Open keeps a single window and asks first when the patient is a man; Form_Load
 * then fills it through Boxes_Refresh, which clears, reads and sets the caption in that order.
 * Show and activation events lead to Form_Activate, which compares Cur_ChartNo with readFor_ and
 * re-reads on a change of patient. Keys from the boxes pass through eventFilter to Box_KeyDown.
 * Saving runs from CmdDv_Click to Write_PrgData and, on success, back through Boxes_Refresh.
 */
#include "chart/frm_dv1.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "chart/pregnancy_dates.h"
#include "chart/side_record_files.h"
#include "core/ini_files.h"
#include "core/jumin.h"
#include "core/setting_names.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/vb_keys.h"
#include "reception/mask_edit.h"
#include "reception/reception_globals.h"

namespace qel {

namespace {

// prgdata fields in box order: the four date boxes, then the eleven text boxes.
constexpr std::array<const char*, 4> kDv1DateFields{"edc", "lmp", "pmp", "ld"};
// The position of a name is the index of its box, so para1 at 2 belongs to TextDv[2] and pap at 10
// to TextDv[10]. Reading and writing both rely on this, and the names go into the SQL text as they
// stand.
constexpr std::array<const char*, 11> kDv1TextFields{"startm", "endm",  "para1", "para2", "para3", "para4",
                                                     "para5",  "para6", "cont",  "mary",  "pap"};
// Runs parallel to kDv1DateFields, because Write_PrgData uses the same index to name a refused
// date in its message.
constexpr std::array<const char*, 4> kDv1DateLabels{"EDC", "LMP", "PMP", "LD"};

// The QPointer turns null by itself when the window is deleted on closing, so a null here means
// that no window is open.
QPointer<FrmDv1>& Dv1_Open() {
  static QPointer<FrmDv1> w;
  return w;
}

// Gives (0, 0) unless the setting use is exactly 1. The values are in the same unit as the design
// position, so the caller divides them by 15 as well: a left of 15000 shifts the window by 1000.
QPoint Dv1_DualOffset() {
  const QString f = QStringLiteral("dual.ini"), s = QStringLiteral("dual");
  if (Ini_Get(f, s, QStringLiteral("use"), QString()) != QLatin1String("1")) return {};
  return {int(Val(Ini_Get(f, s, QStringLiteral("left"), QStringLiteral("0")))),
          int(Val(Ini_Get(f, s, QStringLiteral("top"), QStringLiteral("0"))))};
}

}  // namespace

FrmDv1::FrmDv1(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmDv1"));
  // Showing the window leaves the keyboard focus in the window the user is working in.
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  auto* grid = new QGridLayout(this);
  // The event filter on each box is what brings Enter, the arrow keys and focus changes to this
  // class; a box made without it would drop out of the travel.
  auto dateBox = [this](int i) {
    MaskDv[size_t(i)] = new MaskEdBox(QStringLiteral("####-##-##"), this);
    MaskDv[size_t(i)]->setObjectName(QStringLiteral("MaskDv_%1").arg(i));
    MaskDv[size_t(i)]->installEventFilter(this);
    return MaskDv[size_t(i)];
  };
  auto textBox = [this](int i) {
    TextDv[size_t(i)] = new QLineEdit(this);
    TextDv[size_t(i)]->setObjectName(QStringLiteral("TextDv_%1").arg(i));
    TextDv[size_t(i)]->setMaxLength(20);
    TextDv[size_t(i)]->installEventFilter(this);
    return TextDv[size_t(i)];
  };
  int row = 0;
  for (int i = 0; i < 3; ++i) {
    grid->addWidget(new QLabel(QLatin1String(kDv1DateLabels[size_t(i)]), this), row, 0);
    grid->addWidget(dateBox(i), row++, 1, 1, 6);
  }
  grid->addWidget(new QLabel(QStringLiteral("초경"), this), row, 0);
  grid->addWidget(textBox(0), row++, 1, 1, 6);
  grid->addWidget(new QLabel(QStringLiteral("폐경"), this), row, 0);
  grid->addWidget(textBox(1), row++, 1, 1, 6);
  grid->addWidget(new QLabel(QStringLiteral("Para"), this), row, 0);
  // The six Para boxes share one row: box 2 goes to column 1 and box 7 to column 6. That is why
  // the other boxes span six columns.
  for (int i = 2; i <= 7; ++i) grid->addWidget(textBox(i), row, i - 1);
  ++row;
  grid->addWidget(new QLabel(QStringLiteral("LD"), this), row, 0);
  grid->addWidget(dateBox(3), row++, 1, 1, 6);
  const char* labels[] = {"피임", "결혼", "PAP"};
  for (int i = 8; i <= 10; ++i) {
    grid->addWidget(new QLabel(QString::fromUtf8(labels[i - 8]), this), row, 0);
    grid->addWidget(textBox(i), row++, 1, 1, 6);
  }
  auto* buttons = new QHBoxLayout;
  CmdDv[0] = new QPushButton(QStringLiteral("저  장"), this);
  CmdDv[2] = new QPushButton(QStringLiteral("종  료"), this);
  // CmdDv[1] stays null, so code that walks the whole array has to test for it.
  for (int i : {0, 2}) {
    CmdDv[size_t(i)]->setObjectName(QStringLiteral("CmdDv_%1").arg(i));
    // Without this QDialog could make one of the buttons its default and press it on an Enter that
    // no box has used.
    CmdDv[size_t(i)]->setAutoDefault(false);
    connect(CmdDv[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdDv_Click(i); });
    buttons->addWidget(CmdDv[size_t(i)]);
  }
  grid->addLayout(buttons, row, 0, 1, 7);
}

void FrmDv1::Form_Load() {
  move(QPoint(10875 / 15, 0) + Dv1_DualOffset() / 15);
  Boxes_Refresh();
  // Set last, so that an activation arriving during the load does not start a second one from
  // changeEvent.
  loaded_ = true;
}

void FrmDv1::Boxes_Refresh() {
  // Remembers whose data the boxes hold, trimmed in the same way as in the comparison in
  // Form_Activate. An empty number is remembered too and leaves the boxes blank.
  readFor_ = Trim(Cur_ChartNo);
  // Has to come before the read, which leaves the boxes untouched when the patient has no row; the
  // previous patient's values would stay otherwise.
  Clear_PrgData();
  Read_PrgData(Cur_ChartNo);
  // the caption never keeps another patient's age
  Show_GestAge(MaskDv[0]->Text());
}

void FrmDv1::Form_Activate() {
  // After a first load readFor_ already matches, so the comparison below does not read a second
  // time.
  if (!loaded_) Form_Load();
  raise();
  if (Trim(Cur_ChartNo) != readFor_) Boxes_Refresh();
}

void FrmDv1::Clear_PrgData() {
  for (MaskEdBox* m : MaskDv) m->SetText(QString());
  for (QLineEdit* t : TextDv) t->clear();
}

bool FrmDv1::Read_PrgData(const QString& chartNo) {
  // no patient: a row stored under an empty number belongs to no one
  if (Trim(chartNo).isEmpty()) return true;
  std::unique_ptr<Database> db = Database::Open(Prg_DbPath(), Database::ReadOnly);
  if (!db) return false;
  Query q(*db, QStringLiteral("SELECT * FROM prgdata WHERE ChartNo = ? LIMIT 1"));
  if (!q.Ok()) return false;
  q.Bind(1, Trim(chartNo));
  // A patient without a record is no failure: with no row and error code 0 the result is true and
  // the boxes stay cleared.
  if (!q.Next()) return q.Error().code == 0;
  for (size_t i = 0; i < kDv1DateFields.size(); ++i)
    MaskDv[i]->SetText(Trim(q.Value(QLatin1String(kDv1DateFields[i])).toString()));
  for (size_t i = 0; i < kDv1TextFields.size(); ++i)
    TextDv[i]->setText(Trim(q.Value(QLatin1String(kDv1TextFields[i])).toString()));
  return true;
}

bool FrmDv1::Write_PrgData(const QString& chartNo) {
  const QString key = Trim(chartNo);
  // a record belongs to a patient: opened from elsewhere with none, nothing is stored
  if (key.isEmpty()) {
    Msg_Box(QStringLiteral("챠트번호가 없어 임신기록을 저장하지 않았습니다.\n수진자를 먼저 선택하세요."), vbExclamation,
            QStringLiteral("임신기록"));
    return false;
  }
  QStringList cols, bad;
  QVariantList vals;
  // Adds a column and its value together, which keeps cols and vals in step. Empty text is stored
  // as a single space, and Read_PrgData trims it back to empty.
  auto put = [&](const char* field, const QString& text) {
    const QString t = Trim(text);
    cols << QLatin1String(field);
    vals << (t.isEmpty() ? QStringLiteral(" ") : t);
  };
  for (size_t i = 0; i < kDv1DateFields.size(); ++i) {
    const QString t = MaskDv[i]->Text();
    // An empty date box passes and is stored as blank, so a date can be erased. A filled box must
    // give a valid date; if not, its column is left out of the statement altogether.
    if (!t.isEmpty() && !Ymd_Date(t).isValid()) {
      bad << QLatin1String(kDv1DateLabels[i]);
      continue;  // what is stored stays
    }
    put(kDv1DateFields[i], t);
  }
  for (size_t i = 0; i < kDv1TextFields.size(); ++i) put(kDv1TextFields[i], TextDv[i]->text());

  bool ok = false;
  std::unique_ptr<Database> db = Database::Open(Prg_DbPath(), Database::ReadWrite);
  if (db && db->Begin()) {
    DbError err;
    // The rowid found here decides between INSERT and UPDATE. The update then goes by that rowid
    // and changes just this row, even if the chart number occurs more than once.
    const QVariant found =
        db->Scalar(QStringLiteral("SELECT rowid FROM prgdata WHERE ChartNo = ? LIMIT 1"), {key}, &err);
    if (!err.Failed()) {
      QVariantList args = vals;
      if (found.isNull()) {
        // One mark more than there are columns, for the chart number in front: 15 columns need 16
        // marks, and one refused date makes that 14 and 15.
        QStringList marks(cols.size() + 1, QStringLiteral("?"));
        args.prepend(key);
        ok = db->Exec(QStringLiteral("INSERT INTO prgdata (ChartNo, %1) VALUES (%2)")
                          .arg(cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                      args);
      } else {
        QStringList sets;
        for (const QString& c : cols) sets << c + QStringLiteral(" = ?");
        // The rowid goes to the end, since its mark stands in the WHERE clause after those of the
        // SET list.
        args << found;
        ok = db->Exec(QStringLiteral("UPDATE prgdata SET %1 WHERE rowid = ?").arg(sets.join(QStringLiteral(", "))),
                      args);
      }
    }
    ok = ok && db->Commit();
    if (!ok) db->Rollback();
  }
  // The messages come after commit or rollback, so no transaction stays open while a box waits for
  // the user. A refused date alone does not make the result false; the refresh after the save then
  // shows the stored date again.
  if (!bad.isEmpty())
    Msg_Box(bad.join(QStringLiteral(", ")) + QStringLiteral(" 날짜가 올바르지 않아 저장하지 않았습니다."), vbExclamation,
            QStringLiteral("임신기록"));
  if (!ok) Msg_Box(QStringLiteral("임신기록을 저장하지 못했습니다."), vbExclamation, QStringLiteral("임신기록"));
  return ok;
}

void FrmDv1::Show_GestAge(const QString& edc) {
  setWindowTitle(Gest_AgeText(edc, Trim(Cur_Ymd)));
}

void FrmDv1::CmdDv_Click(int index) {
  if (index == 2) {
    close();
    return;
  }
  if (index != 0) return;
  // a failed save keeps the boxes as typed
  if (!Write_PrgData(Cur_ChartNo)) return;
  Boxes_Refresh();
}

// Follows the layout on the screen, not the array indexes: the LD date, MaskDv[3], comes after the
// Para boxes, and the save button ends the list. A box added to the grid needs its place here too.
QList<QWidget*> FrmDv1::Travel_Order() const {
  QList<QWidget*> order{MaskDv[0], MaskDv[1], MaskDv[2]};
  for (int i = 0; i <= 7; ++i) order << TextDv[size_t(i)];
  order << MaskDv[3] << TextDv[8] << TextDv[9] << TextDv[10] << CmdDv[0];
  return order;
}

bool FrmDv1::Box_KeyDown(QWidget* box, int keyCode) {
  if (keyCode != vbKeyReturn && keyCode != vbKeyDown && keyCode != vbKeyUp) return false;
  const QList<QWidget*> order = Travel_Order();
  const qsizetype at = order.indexOf(box);
  if (at < 0) return false;
  if (keyCode == vbKeyUp) {
    // Up in the first box has nowhere to go but still counts as used, so the key does not travel
    // on to the dialog.
    if (at > 0) order[at - 1]->setFocus();
    return true;
  }
  // Done before the focus moves, and just when EDC is empty, so a typed date is not overwritten.
  // Up leaves LMP without this step.
  if (box == MaskDv[1] && MaskDv[0]->Text().isEmpty()) MaskDv[0]->SetText(Calc_Edc(MaskDv[1]->Text()));
  if (at + 1 < order.size()) order[at + 1]->setFocus();
  return true;
}

void FrmDv1::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Form_Activate();
}

void FrmDv1::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // ActivationChange is also sent when the window loses activation, hence the test of
  // isActiveWindow.
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && loaded_) Form_Activate();
}

bool FrmDv1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    // Return and the keypad's Enter are separate keys in Qt and are both mapped to vbKeyReturn.
    // Code 0 lets ordinary typing through to the box.
    int code = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ? vbKeyReturn
               : k->key() == Qt::Key_Down                                ? vbKeyDown
               : k->key() == Qt::Key_Up                                  ? vbKeyUp
                                                                         : 0;
    if (code && Box_KeyDown(qobject_cast<QWidget*>(watched), code)) return true;
  } else if (event->type() == QEvent::FocusIn) {
    // The filter runs before the box handles its own focus event, so the selection is postponed
    // until that is done. Ten characters are the full length of the mask ####-##-##. With m as
    // context the call is dropped if the box has been deleted meanwhile.
    for (MaskEdBox* m : MaskDv)
      if (watched == m) QTimer::singleShot(0, m, [m] { m->SelectFirst(10); });
  }
  return QDialog::eventFilter(watched, event);
}

QString FrmDv1_Caption() {
  // The window is a local object that is not shown; it is gone again when the caption is returned.
  FrmDv1 w;
  w.Form_Load();
  return Trim(w.windowTitle());
}

namespace {

// Whether the patient's resident number marks a man (the record itself, not the last one opened).
bool Dv_PatientIsMale(const QString& chartNo) {
  // An empty chart number, an unknown patient or a database that does not open gives false, and
  // then no question is asked.
  auto db = Database::Open(Setting_PersonDb() + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db || Trim(chartNo).isEmpty()) return false;
  Query q(*db, QStringLiteral("SELECT Id FROM person WHERE code = ?"));
  q.Bind(1, Trim(chartNo));
  return q.Ok() && q.Next() && Jumin_Sex(Trim(q.Value(0).toString())) == 1;
}

}  // namespace

// The message box comes up for a man alone, as the first half settles the result for anyone else.
// No is the default button, so pressing Enter at once declines.
bool Dv_ManAsked(const QString& chartNo, const QString& record) {
  return !Dv_PatientIsMale(chartNo) ||
         Msg_Box(QStringLiteral("남자 환자입니다.\r\n") + record + QStringLiteral("을 여시겠습니까?"),
                 vbYesNo | vbQuestion | vbDefaultButton2, record) == vbYes;
}

void FrmDv1_Open(bool modal) {
  // a man's chart is opened on the pregnancy record only when the user means it
  if (!Dv1_Open() && !Dv_ManAsked(Cur_ChartNo, QStringLiteral("임신기록"))) return;
  // A window that is already open skips the question above and is reused, also after a change of
  // patient.
  QPointer<FrmDv1>& open = Dv1_Open();
  if (!open) {
    open = new FrmDv1;
    open->setAttribute(Qt::WA_DeleteOnClose, true);
    open->Form_Load();
  }
  if (modal) {
    // The window deletes itself on closing, so nothing may use it after this call.
    Show_Modal(open.data());
    return;
  }
  open->show();
  // show() sends no show event to a window that is already visible; this call then raises it and
  // picks up a new patient.
  open->Form_Activate();
}

void FrmDv1_Unload() {
  if (FrmDv1* w = Dv1_Open()) w->close();
}

}  // namespace qel
