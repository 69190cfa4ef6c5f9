/*
 * Moves the grouper settings between the shared DrgIni_* values and the window. The constructor
 * builds the controls and then calls Form_Load, which fills them from those values. The confirm
 * button copies the controls back into the same values and has DrgIni_Write save them, while the
 * cancel button leaves them alone. The five text boxes follow one order throughout: the labels,
 * the load, the store and the first five lines of the file, so a change of order has to be made in
 * all four places.
 */
#include "drg/frm_option.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include "core/app_build.h"
#include "core/paths.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "drg/drg_setup.h"
#include "platform/ui/dialogs.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"

namespace qel {

// Rejects "C:run.exe" for its colon as well as names with a slash of either kind. Two dots in a
// row are refused anywhere, so "a..b" fails too, while an empty name passes.
bool DrgOption_PlainProgram(const QString& name) {
  const QString t = Trim(name);
  return !t.contains(QLatin1Char('\\')) && !t.contains(QLatin1Char('/')) && !t.contains(QLatin1Char(':')) &&
         !t.contains(QLatin1String(".."));
}

// The file has no keys: a value is known by its line, so the order of this list is the file
// format. The last line also ends with CR LF.
bool DrgIni_Write() {
  const QStringList lines{DrgIni_Folder, DrgIni_Program, DrgIni_InFile, DrgIni_OutFile, DrgIni_FeeDb, DrgIni_SortOrder,
                          QString::number(DrgIni_UseCopy)};
  // QSaveFile writes to a temporary file and replaces the old one at commit, so a failed save
  // leaves the earlier settings whole. An error in write also makes commit return false, which is
  // why its own result is not read.
  QSaveFile f(Path_Local(App_Path() + QStringLiteral("\\qel_rer3.ini")));
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(Cp949_Encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  return f.commit();
}

FrmOption::FrmOption(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmOption"));
  setWindowTitle(QStringLiteral("설정"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Gives 302 by 319 pixels.
  setFixedSize(4530 / 15, 4785 / 15);
  auto* v = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  static const char* labels[5] = {"DRG경로", "분류프로그램", "분류파일(in)", "분류파일(out)", "기준수가파일"};
  for (int i = 0; i < 5; ++i) {
    TextOption[size_t(i)] = new QLineEdit(this);
    TextOption[size_t(i)]->setObjectName(QStringLiteral("TextOption%1").arg(i));
    grid->addWidget(new QLabel(QString::fromUtf8(labels[i]), this), i, 0);
    grid->addWidget(TextOption[size_t(i)], i, 1);
  }
  v->addLayout(grid);
  auto* note = new QLabel(QStringLiteral("2003년부터 기준수가파일 경로의 drg2003.mdb와같이 자동 적용됨"), this);
  note->setWordWrap(true);
  v->addWidget(note);
  auto* frame = new QGroupBox(QStringLiteral("DRG 청구내역 정렬 방식"), this);
  auto* fl = new QHBoxLayout(frame);
  Option1[0] = new QRadioButton(QStringLiteral("차트번호순"), frame);
  Option1[1] = new QRadioButton(QStringLiteral("수진자성명순"), frame);
  fl->addWidget(Option1[0]);
  fl->addWidget(Option1[1]);
  v->addWidget(frame);
  Check_Cp = new QCheckBox(QStringLiteral("청구시 데이터 사본 사용(ipinf, medi, ch)"), this);
  Check_Cp->setObjectName(QStringLiteral("Check_Cp"));
  // The filter must sit on the box itself to see the mouse release before the box handles it.
  Check_Cp->installEventFilter(this);
  v->addWidget(Check_Cp);
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  v->addWidget(line);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  CmdOption[0] = new QPushButton(QStringLiteral("확인"), this);
  CmdOption[1] = new QPushButton(QStringLiteral("취소"), this);
  for (int i = 0; i < 2; ++i) {
    buttons->addWidget(CmdOption[size_t(i)]);
    // The index is captured by value because the loop variable is gone by the time a button is
    // clicked.
    connect(CmdOption[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdOption_Click(i); });
  }
  v->addLayout(buttons);
  // Has to stay last, as it writes into the controls made above.
  Form_Load();
}

// A sort order that reads as 1 picks the second radio button; other values, empty text included,
// fall back to the first.
void FrmOption::Form_Load() {
  Form_CenterScreen(this);
  const QString* values[5] = {&DrgIni_Folder, &DrgIni_Program, &DrgIni_InFile, &DrgIni_OutFile, &DrgIni_FeeDb};
  for (int i = 0; i < 5; ++i) TextOption[size_t(i)]->setText(*values[i]);
  (Val(DrgIni_SortOrder) == 1 ? Option1[1] : Option1[0])->setChecked(true);
  Check_Cp->setChecked(DrgIni_UseCopy == 1);
}

// Index 0 checks, stores and saves; another index just closes. The check comes before the first
// assignment, so a refused name leaves the settings unchanged and the window open.
void FrmOption::CmdOption_Click(int index) {
  if (index == 0) {
    // the grouper command starts this program from the grouper folder: a name, never a path
    if (!DrgOption_PlainProgram(TextOption[1]->text())) {
      Msg_Box(QStringLiteral("분류프로그램에는 드라이브나 폴더 없이 파일 이름만 입력하세요."), vbExclamation, QStringLiteral("설정"));
      TextOption[1]->setFocus();
      return;
    }
    QString* values[5] = {&DrgIni_Folder, &DrgIni_Program, &DrgIni_InFile, &DrgIni_OutFile, &DrgIni_FeeDb};
    for (int i = 0; i < 5; ++i) *values[i] = TextOption[size_t(i)]->text();
    DrgIni_SortOrder = Option1[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
    DrgIni_UseCopy = Check_Cp->isChecked() ? 1 : 0;
    // The shared values are already changed here, so a failed write loses only the saved copy, and
    // the window still closes.
    if (!DrgIni_Write())
      Msg_Box(QStringLiteral("설정 파일을 저장하지 못했습니다.\r\n파일 : ") + App_Path() +
                  QStringLiteral("\\qel_rer3.ini\r\n바뀐 설정은 이번 실행에만 쓰입니다."),
              vbExclamation, QStringLiteral("설정"));
  }
  close();
}

bool FrmOption::eventFilter(QObject* watched, QEvent* e) {
  if (watched == Check_Cp && e->type() == QEvent::MouseButtonRelease && !inRelease_) {
    // the tick changes first (the release delivered again, past this filter), then the notice
    inRelease_ = true;
    // The nested delivery comes back through this filter with inRelease_ set, so it falls to the
    // base class and reaches the check box. Without the flag the filter would call itself without
    // end.
    QCoreApplication::sendEvent(Check_Cp, e);
    inRelease_ = false;
    Msg_Box(QStringLiteral("설정 변경후 프로그램을 재실행 하십시오 !"), vbOKOnly, QStringLiteral("주의"));
    // The box has already handled the release, so the outer delivery stops here.
    return true;
  }
  return QDialog::eventFilter(watched, e);
}

}  // namespace qel
