/*
 * Shows small choice dialogs that leave their answer in shared variables: the button dialogs in
 * XrayCall.Choice, the folder dialog in GetPathString. The drive and folder lists of the folder
 * dialog work as a pair, where a new drive moves the folder list and a drive that cannot be opened
 * is put back. The changing_ flag tells the dialog's own drive changes from the user's. The folder
 * shown at the end is written to a file per title and read again at the next opening.
 */
#include "core/choice_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/paths.h"
#include "core/text_width.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"

namespace qel {

void Clear_Sel() {
  Sel_Code.clear();
  Sel_Name.clear();
  Sel_Etc.clear();
  Sel_Kind = 0;
}

void Clear_NhicCall() { NhicCall = NhicCallRecord{}; }

// Kept outlives the reset: it is saved, the record replaced by a fresh one, and the value put
// back.
void Clear_XrayCall() {
  const int32_t kept = XrayCall.Kept;
  XrayCall = XrayCallRecord{};
  XrayCall.Kept = kept;
}

// --- FrmMsg2, FrmMsg3 -----------------------------------------------------------------------

FrmMsgChoice::FrmMsgChoice(const QString& name, const QString& caption, const QStringList& buttons, QWidget* parent)
    : QDialog(parent) {
  setObjectName(name);
  setWindowTitle(caption);
  auto* outer = new QVBoxLayout(this);
  Frame_Dr = new QFrame(this);
  Frame_Dr->setObjectName(QStringLiteral("Frame_Dr"));
  Frame_Dr->setFrameShape(QFrame::Box);
  auto* inner = new QVBoxLayout(Frame_Dr);
  Label_msg = new QLabel(Frame_Dr);
  Label_msg->setObjectName(QStringLiteral("Label_msg"));
  Label_msg->setMinimumWidth(320);
  inner->addWidget(Label_msg);
  outer->addWidget(Frame_Dr);
  auto* row = new QHBoxLayout;
  for (int i = 0; i < buttons.size(); ++i) {
    auto* b = new QPushButton(buttons[i], this);
    b->setObjectName(QStringLiteral("Button_Excute_%1").arg(i));
    // Push buttons in a QDialog are auto-default unless told otherwise, which would let Enter
    // press one.
    b->setAutoDefault(false);
    // A focused button receives the arrow keys before the dialog does, so they are picked up by a
    // filter on each button.
    b->installEventFilter(this);
    connect(b, &QPushButton::clicked, this, [this, i] { Button_Excute_Click(i); });
    Button_Excute.push_back(b);
    row->addWidget(b);
  }
  outer->addLayout(row);
}

void FrmMsgChoice::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A show event comes each time the dialog is shown; the flag limits Form_Load to the first.
  if (!loaded_) {
    loaded_ = true;
    Form_Load();
  }
}

void FrmMsgChoice::Form_Load() {
  // The window takes its final size first, so that it is centred with that size.
  adjustSize();
  Form_CenterOnOrScreen(frmCallMain, this);
}

void FrmMsgChoice::Button_Excute_Click(int index) {
  // Buttons 0 and 1 store 1 and 2, so 2 means cancel in FrmMsg2 but overwrite in FrmMsg3. The
  // third button of FrmMsg3 and the window's close box store nothing, and Choice keeps its earlier
  // value.
  if (index == 0 || index == 1) XrayCall.Choice = static_cast<int16_t>(index + 1);
  close();
}

void FrmMsgChoice::Button_Excute_KeyDown(int index, int keyCode, int /*shift*/) {
  // The focus stops at the first and last button and does not wrap round.
  const int last = static_cast<int>(Button_Excute.size()) - 1;
  if (keyCode == vbKeyLeft && index > 0) Button_Excute[index - 1]->setFocus();
  if (keyCode == vbKeyRight && index < last) Button_Excute[index + 1]->setFocus();
}

bool FrmMsgChoice::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Left || k->key() == Qt::Key_Right) {
      for (size_t i = 0; i < Button_Excute.size(); ++i) {
        if (Button_Excute[i] != watched) continue;
        Button_Excute_KeyDown(static_cast<int>(i), k->key() == Qt::Key_Left ? vbKeyLeft : vbKeyRight, 0);
        // Ends the event here; passed on, the button's own arrow handling could move the focus a
        // second time.
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, e);
}

FrmMsg2::FrmMsg2(QWidget* parent)
    : FrmMsgChoice(QStringLiteral("FrmMsg2"), QStringLiteral("적용 확인"),
                   {QStringLiteral("가져오기"), QStringLiteral("취    소")}, parent) {}

FrmMsg3::FrmMsg3(QWidget* parent)
    : FrmMsgChoice(QStringLiteral("FrmMsg3"), QStringLiteral("적용방법 선택"),
                   {QStringLiteral("추    가"), QStringLiteral("덮어쓰기"), QStringLiteral("취    소")}, parent) {}

// --- drive and folder lists -------------------------------------------------------------------

namespace {

QStringList Drive_Names() {
  QStringList drives;
#ifdef Q_OS_WIN
  // "C:/" becomes "c:", the lower-case form SetDrive searches for.
  for (const QFileInfo& d : QDir::drives()) drives << d.path().left(2).toLower();
#else
  const QDir root(Qel_Root());
  // Elsewhere a folder with a one-letter name under the root stands for a drive.
  for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    if (name.size() == 1 && name[0].isLetter()) drives << name.toLower() + ":";
#endif
  // With "c:" in the list in every case, the fallback of FrmGetPath::Form_Load finds its entry.
  if (!drives.contains(QStringLiteral("c:"))) drives.prepend(QStringLiteral("c:"));
  return drives;
}

bool Folder_Exists(const QString& systemPath) { return QFileInfo(Path_Local(systemPath)).isDir(); }

// "c:\qel\" -> "c:\qel"; a drive keeps its backslash ("c:\").
QString Folder_Clean(const QString& path) {
  QString p = Trim(path);
  while (p.size() > 3 && p.endsWith('\\')) p.chop(1);
  // A bare "c:" means the current folder of that drive to Windows, so the root is spelled out.
  if (p.size() == 2 && p[1] == ':') p += '\\';
  return p;
}

}  // namespace

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) { addItems(Drive_Names()); }

QString DriveListBox::Drive() const { return currentText(); }

bool DriveListBox::SetDrive(const QString& drive) {
  const QString d = drive.left(2).toLower();
  const int i = findText(d);
  if (d.size() != 2 || d[1] != ':' || i < 0) return false;
  // Fires currentIndexChanged when the index differs, which is why FrmGetPath sets changing_
  // around its own calls.
  setCurrentIndex(i);
  return true;
}

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent) {
  // The folder is read out of the item before SetPath runs, because SetPath clears the list and
  // deletes that item.
  connect(this, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { SetPath(item->data(Qt::UserRole).toString()); });
}

bool DirListBox::SetPath(const QString& path) {
  const QString p = Folder_Clean(path);
  // Refuses before anything is changed, so on false the list and path_ stay as they were.
  // DriveGetPath_Change relies on this to restore the drive.
  if (p.size() < 3 || p[1] != ':' || !Folder_Exists(p)) return false;
  path_ = p;
  clear();
  // The folders from the drive down to the path, then its subfolders one step further in.
  QStringList parts = p.mid(3).split('\\', Qt::SkipEmptyParts);
  // For "c:\qel\db" the rows are "c:\", "qel" after 2 blanks and "db" after 4, then the subfolders
  // of db after 6.
  QString at = p.left(3);
  int depth = 0;
  auto add = [this](const QString& text, const QString& folder, int indent) {
    // Giving the list as parent appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(QString(indent * 2, ' ') + text, this);
    item->setData(Qt::UserRole, folder);
  };
  add(at, at, depth);
  for (const QString& part : parts) {
    at = Folder_Clean(at + (at.endsWith('\\') ? "" : "\\") + part);
    add(part, at, ++depth);
  }
  // Must come before the subfolders are added, while the last row is still the path's own folder.
  setCurrentRow(count() - 1);
  const QDir dir(Path_Local(p));
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    add(name, Folder_Clean(p + (p.endsWith('\\') ? "" : "\\") + name), depth + 1);
  return true;
}

// --- FrmGetPath -------------------------------------------------------------------------------

FrmGetPath::FrmGetPath(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmGetPath"));
  auto* outer = new QVBoxLayout(this);
  PanelTitle = new QLabel(this);
  PanelTitle->setObjectName(QStringLiteral("PanelTitle"));
  PanelTitle->setFrameShape(QFrame::Panel);
  outer->addWidget(PanelTitle);
  DriveGetPath = new DriveListBox(this);
  DriveGetPath->setObjectName(QStringLiteral("DriveGetPath"));
  outer->addWidget(DriveGetPath);
  DirGetPath = new DirListBox(this);
  DirGetPath->setObjectName(QStringLiteral("DirGetPath"));
  DirGetPath->setMinimumSize(320, 240);
  outer->addWidget(DirGetPath);
  auto* row = new QHBoxLayout;
  const QString captions[2] = {QStringLiteral("확인(&K)"), QStringLiteral("취소(&C)")};
  for (int i = 0; i < 2; ++i) {
    CmdGetPath[i] = new QPushButton(captions[i], this);
    CmdGetPath[i]->setObjectName(QStringLiteral("CmdGetPath_%1").arg(i));
    CmdGetPath[i]->setAutoDefault(false);
    connect(CmdGetPath[i], &QPushButton::clicked, this, [this, i] { CmdGetPath_Click(i); });
    row->addWidget(CmdGetPath[i]);
  }
  outer->addLayout(row);
  // Connected after the drive list has filled itself, so the filling starts no folder change.
  connect(DriveGetPath, &QComboBox::currentIndexChanged, this, [this] {
    if (!changing_) DriveGetPath_Change();
  });
}

// Each title has its own file, so the title may hold only characters a file name allows.
QString FrmGetPath::Memory_File(const QString& title) {
  return QStringLiteral("c:\\qel\\db\\ini\\") + title + QStringLiteral("경로.ini");
}

void FrmGetPath::SetTitleName(const QString& title) {
  titleName_ = title;
  setWindowTitle(title + QStringLiteral("경로 선택"));
  PanelTitle->setText(QString(12, ' ') + title + QStringLiteral("경로를 선택하세요."));
}

void FrmGetPath::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // SetTitleName has to come before the first show, since Form_Load takes the file name from the
  // title and runs once.
  if (!loaded_) {
    loaded_ = true;
    Form_Load();
  }
}

void FrmGetPath::Form_Load() {
  Form_CenterScreen(this);
  QFile f(Path_Local(Memory_File(titleName_)));
  QString line;
  if (f.open(QIODevice::ReadOnly)) {
    QByteArray b = f.readLine();
    while (b.endsWith('\n') || b.endsWith('\r')) b.chop(1);
    line = Cp949_Decode(b);
  }
  // Without the flag, SetDrive would run DriveGetPath_Change, which goes to the drive's root and
  // may raise a message box while loading.
  changing_ = true;
  bool placed = false;
  // Drive and folder must both be accepted; a drive no longer listed or a folder since removed
  // leads to "c:\" below.
  if (!Trim(line).isEmpty()) placed = DriveGetPath->SetDrive(Trim(line).left(2)) && DirGetPath->SetPath(line);
  if (!placed) {
    DriveGetPath->SetDrive(QStringLiteral("c:"));
    DirGetPath->SetPath(QStringLiteral("c:\\"));
  }
  changing_ = false;
}

void FrmGetPath::DriveGetPath_Change() {
  if (DirGetPath->SetPath(DriveGetPath->Drive() + "\\")) return;
  Msg_Box(QStringLiteral("오류번호 : 68\r\n오류설명 : 장치를 사용할 수 없습니다."));
  changing_ = true;
  // The folder list still holds the old path after the refusal, so the drive is taken back from
  // it.
  DriveGetPath->SetDrive(DirGetPath->Path().left(2));
  changing_ = false;
}

void FrmGetPath::CmdGetPath_Click(int index) {
  // Cancel writes nothing, so GetPathString keeps what it held before.
  if (index == 0) GetPathString = DirGetPath->Path();
  // Closing goes through reject to done, so the dialog's result is Rejected after either button
  // and only GetPathString tells the choice.
  close();
}

void FrmGetPath::done(int result) {
  // Whatever the button, the next opening with this title starts at the folder shown now.
  QFile f(Path_Local(Memory_File(titleName_)));
  // Truncating leaves one line in the file, the one Form_Load reads; if it cannot be opened, the
  // dialog still ends.
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(Cp949_Encode(DirGetPath->Path()) + "\r\n");
  QDialog::done(result);
}

}  // namespace qel
