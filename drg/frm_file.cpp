#include "drg/frm_file.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "claim/files/disk_copy.h"
#include "claim/files/edi_handover.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "drg/frm_drg.h"
#include "platform/outside/edi_client.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const QString kDrgSendFolder = QStringLiteral("c:\\ktedi\\tr\\gen_in");
const char* const kDrgKinds[5] = {"H010", "D020.1", "D020.2", "D020.3", "D020.4"};
const char* const kDrgKindTexts[5] = {"국민공단 청구내역", "국민공단 일반내역", "국민공단 상병내역", "국민공단 진료내역",
                                      "국민공단 특정내역"};

QStringList DrgFile_Match(const QString& folder, const QString& pattern) {
  QDir dir(Path_Local(folder));
  QStringList names = dir.entryList(QDir::Files, QDir::Name);
  QStringList out;
  for (const QString& n : names)
    if (Dos_WildMatch(pattern, n) && n.size() == pattern.size()) out << n;
  return out;
}

// The label template: 8 rows by 8 columns of captions.
void DrgLabel_Template(Spread* g, int row, int col) {
  struct Cell {
    int r, c;
    const char* t;
  };
  static const Cell cells[] = {{1, 1, "DRG진료비청구"}, {2, 1, "DRG구분"},  {2, 6, "□대상"},        {2, 7, "□비대상"},
                               {2, 8, "□시범전3개월분"}, {4, 2, "요양기관명칭"}, {4, 4, "요양기관번호"}, {4, 6, "보험자종별"},
                               {5, 2, "진료형태"},      {5, 4, "*접수번호"},   {5, 6, "*접수일자"},    {6, 2, "한글종류"},
                               {6, 4, "기록밀도"},      {6, 5, "2HD"},        {6, 6, "진료월"},      {7, 2, "파일일련번호"},
                               {7, 4, "파일명"},        {7, 6, "전화번호"}};
  for (const Cell& c : cells) g->SetText(row + c.r - 1, col + c.c - 1, QString::fromUtf8(c.t));
}

// The list shows each entry as its description and file name; the entry keeps the "^" by which the
// copy takes its file name back.
class DrgFileEntryShown : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& value, const QLocale& locale) const override {
    const QString entry = value.toString();
    const qsizetype i = entry.indexOf(QLatin1Char('^'));
    if (i < 0) return QStyledItemDelegate::displayText(value, locale);
    return Trim(entry.left(i)) + QStringLiteral("    ") + Trim(entry.mid(i + 1));
  }
};

}  // namespace

QStringList DrgFile_ClaimNumbers(const QString& folder, const QString& month, const QString& kind) {
  QStringList numbers;
  for (const QString& n : DrgFile_Match(folder, month + QStringLiteral("???") + kind + QStringLiteral("H010")))
    numbers << n.mid(6, 3);
  return numbers;
}

QStringList DrgFile_Entries(const QString& folder, bool edi, const QString& month, const QString& kind, const QString& nnn) {
  QStringList entries;
  const QString pad(50, QLatin1Char(' '));
  if (edi) {
    for (int k = 0; k < 5; ++k) {
      const QString name = month + nnn + kind + QString::fromLatin1(kDrgKinds[k]);
      if (QFileInfo(Path_Local(folder + QLatin1Char('\\') + name)).isFile())
        entries << QString::fromUtf8(kDrgKindTexts[k]) + pad + QLatin1Char('^') + name;
    }
    return entries;
  }
  for (const QString& n : DrgFile_Match(folder, month + kind + QStringLiteral(".BD?"))) {
    const int number = n.right(1).toInt() + 1;
    entries << QStringLiteral("국민공단 %1번째").arg(number) + pad + QLatin1Char('^') + n;
  }
  return entries;
}

QString DrgFile_Name(const QString& entry) {
  const qsizetype i = entry.indexOf(QLatin1Char('^'));
  return i < 0 ? QString() : Trim(entry.mid(i + 1));
}

FrmFile::FrmFile(FrmDRG* main, QWidget* parent) : QDialog(parent), main_(main) {
  setObjectName(QStringLiteral("FrmFile"));
  setWindowTitle(QStringLiteral("파일복사"));
  auto* v = new QVBoxLayout(this);
  auto* kinds = new QHBoxLayout;
  static const char* opt[2] = {"디스켓", "EDI"};
  for (int i = 0; i < 2; ++i) {
    OptFile[size_t(i)] = new QRadioButton(QString::fromUtf8(opt[i]), this);
    OptFile[size_t(i)]->setObjectName(QStringLiteral("OptFile_%1").arg(i));
    kinds->addWidget(OptFile[size_t(i)]);
    connect(OptFile[size_t(i)], &QRadioButton::clicked, this, [this, i] { OptFile_Click(i); });
  }
  v->addLayout(kinds);
  auto* choices = new QHBoxLayout;
  for (int i = 0; i < 5; ++i) {
    CmbFile[size_t(i)] = new QComboBox(this);
    CmbFile[size_t(i)]->setObjectName(QStringLiteral("CmbFile_%1").arg(i));
    choices->addWidget(CmbFile[size_t(i)]);
    if (i != 3)
      connect(CmbFile[size_t(i)], qOverload<int>(&QComboBox::activated), this, [this, i] { CmbFile_Click(i); });
  }
  CmdOpen = new QPushButton(QStringLiteral("열기"), this);
  CmdOpen->setObjectName(QStringLiteral("CmdOpen"));
  connect(CmdOpen, &QPushButton::clicked, this, [this] { CmdOpen_Click(); });
  choices->addWidget(CmdOpen);
  v->addLayout(choices);
  LstFile = new QListWidget(this);
  LstFile->setObjectName(QStringLiteral("LstFile"));
  LstFile->setItemDelegate(new DrgFileEntryShown(LstFile));
  v->addWidget(LstFile, 1);
  auto* buttons = new QHBoxLayout;
  static const char* caps[3] = {"파일복사", "라벨출력", "종료"};
  for (int i = 0; i < 3; ++i) {
    CmdFile[size_t(i)] = new QPushButton(QString::fromUtf8(caps[i]), this);
    CmdFile[size_t(i)]->setObjectName(QStringLiteral("CmdFile_%1").arg(i));
    buttons->addWidget(CmdFile[size_t(i)]);
    connect(CmdFile[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdFile_Click(i); });
  }
  v->addLayout(buttons);
  SpLabel062 = new Spread(8, 8, this);
  SpLabel062->setObjectName(QStringLiteral("SpLabel062"));
  resize(560, 380);
  Form_Load();
}

bool FrmFile::Edi() const { return OptFile[1]->isChecked(); }
QString FrmFile::Month() const { return Left(CmbFile[0]->currentText(), 4) + Left(CmbFile[1]->currentText(), 2); }
QString FrmFile::Kind() const { return Left(CmbFile[2]->currentText(), 1); }

void FrmFile::Form_Load() {
  Form_CenterScreen(this);
  for (int i : {0, 1, 2, 4}) {
    QComboBox* from = main_->CmbFind[size_t(i)];
    QComboBox* to = CmbFile[size_t(i)];
    to->clear();
    for (int k = 0; k < from->count(); ++k) to->addItem(from->itemText(k));
    to->setCurrentIndex(from->currentIndex());
  }
  const int kind = main_->FileKind() == 1 ? 1 : 0;
  OptFile[size_t(kind)]->setChecked(true);
  OptFile_Click(kind);
}

void FrmFile::OptFile_Click(int index) {
  CmbFile[3]->setVisible(index == 1);
  CmdFile[1]->setVisible(index == 0);
  if (index == 1) ReadClaimNo();
  LstFile->clear();
}

void FrmFile::CmbFile_Click(int index) {
  Q_UNUSED(index);
  if (Edi()) ReadClaimNo();
}

void FrmFile::CmdOpen_Click() { ReadFileList(Edi() ? 1 : 0); }

void FrmFile::ReadClaimNo() {
  CmbFile[3]->clear();
  const QStringList numbers = DrgFile_ClaimNumbers(Setting_DrgFolder(), Month(), Kind());
  CmbFile[3]->addItems(numbers);
  CmbFile[3]->setCurrentIndex(int(numbers.size()) - 1);
}

void FrmFile::ReadFileList(int16_t kind) {
  LstFile->clear();
  LstFile->addItems(DrgFile_Entries(Setting_DrgFolder(), kind == 1, Month(), Kind(), Left(CmbFile[3]->currentText(), 3)));
}

void FrmFile::CmdFile_Click(int index) {
  if (index == 2) {
    close();
    return;
  }
  // an empty list prints or copies nothing: say so, as the searches do
  if (LstFile->count() == 0) {
    Msg_Box(QStringLiteral("목록에 DRG 청구파일이 없습니다. 조건을 고른 뒤 열기를 누르세요."), vbInformation, QStringLiteral("확인"));
    return;
  }
  if (index == 1) {
    ReadLabelList();
    return;
  }
  const QString folder = Setting_DrgFolder();
  if (!Edi()) {
    if (!LstFile->currentItem() || !LstFile->currentItem()->isSelected()) return;
    const QString name = DrgFile_Name(LstFile->currentItem()->text());
    const QString source = folder + QLatin1Char('\\') + name;
    QString drive = Setting_DiskDrive();
    if (!drive.endsWith(QLatin1Char('\\'))) drive += QLatin1Char('\\');
    // the institution code of the settings must not lead the copy off the drive
    QString why;
    const QString target = drive.size() < 2
                               ? QString()
                               : DiskCopy_Target(DiskCopy_CellText(source), drive, DiskCopyChoice{}, false, &why);
    if (drive.size() < 2) why = QStringLiteral("디스켓 드라이브(설정 76)가 비어 있습니다.");
    if (target.isEmpty() || !DiskCopy_File(source, target, &why))
      Msg_Box(QStringLiteral("파일을 복사하지 못했습니다.") + (why.isEmpty() ? QString() : QStringLiteral("\r\n") + why),
              vbExclamation, QStringLiteral("오류"));
    else
      Msg_Box(QStringLiteral("파일복사가 완료되었습니다."), vbInformation, QStringLiteral("완료"));
    return;
  }
  // every listed file of the claim goes under its record kind; only the names a DRG hand-over leaves
  // are cleared from the send folder, other claims waiting there stay
  HandoverSource src;
  src.folder = folder;
  src.sendFolder = kDrgSendFolder;
  src.startConversion = false;
  for (int i = 0; i < LstFile->count(); ++i) {
    const QString name = DrgFile_Name(LstFile->item(i)->text());
    src.copies << qMakePair(name, name.mid(10));
  }
  for (const char* k : kDrgKinds) src.names << QString::fromLatin1(k);
  src.names << QStringLiteral("medlog.enc");
  src.medlog = {Setting_EdiPartnerId(), QStringLiteral("NULL"),
                CmbFile[0]->currentText() + CmbFile[1]->currentText() + QStringLiteral(" DRG ") + CmbFile[2]->currentText().mid(2) +
                    QStringLiteral("명세서")};
  QString why;
  if (!Claim_Handover(src, &why)) {
    Msg_Box(QStringLiteral("파일을 복사하지 못했습니다.") + (why.isEmpty() ? QString() : QStringLiteral("\r\n") + why), vbExclamation,
            QStringLiteral("오류"));
    return;
  }
  if (Msg_Box(QStringLiteral("파일복사가 완료되었습니다.\r\n\r\n송신변환 작업을 하시겠습니까 ?"), vbQuestion | vbYesNo,
              QStringLiteral("확인")) == vbNo)
    return;
  const QString s268 = Setting_EdiFolder();
  if (s268.isEmpty() || !QFileInfo(Path_Local(s268)).isDir()) {
    Msg_Box(QStringLiteral("EDI 문서 디렉토리가 존재하지 않습니다.\r\n설정(268) : '") + Setting_EdiFolder() + QStringLiteral("'"),
            vbExclamation, QStringLiteral("확인하세요"));
    return;
  }
  // only a drive letter names the client's drive
  const QChar drive = s268[0].toUpper();
  if (drive < QLatin1Char('A') || drive > QLatin1Char('Z')) return;
  const QString bin = QString(drive) + QStringLiteral(":\\ktedi\\ui\\bin\\");
  // the conversion asked for and no client there: told, naming the program the clinic must install
  if (!Edi_Client().Present(bin, QStringLiteral("sndmap.exe")))
    Msg_Box(QStringLiteral("EDI 변환 프로그램이 없습니다.\r\n경로 : ") + bin + QStringLiteral("sndmap.exe"), vbExclamation,
            QStringLiteral("확인하세요"));
  else if (Edi_Client().Start(bin, QStringLiteral("sndmap.exe"), {}) == 0)
    Msg_Box(QStringLiteral("EDI 변환 프로그램을 실행할 수 없습니다.\r\n경로 : ") + bin + QStringLiteral("sndmap.exe"), vbExclamation,
            QStringLiteral("확인하세요"));
}

PageDocument FrmFile::LabelDocument() {
  Spread* g = SpLabel062;
  g->SetMaxRows(0);
  g->SetMaxRows(8);
  g->SetMaxCols(16);
  DrgLabel_Template(g, 1, 1);
  g->ClearRange(2, 10, 7, 15, true);
  const int n = LstFile->count();
  for (int j = 1; j <= n; ++j) {
    int row = 1 + ((j - 1) / 2) * 8;
    const int col = j % 2 == 0 ? 9 : 1;
    if (row + 7 > g->MaxRows()) {
      g->SetMaxRows(row + 7);
      for (int r = row + 3; r <= row + 6; ++r) g->SetRowHeight(r, 15);
    }
    if (j > 1) DrgLabel_Template(g, row, col);
    const QString entry = LstFile->item(j - 1)->text();
    const QString name = DrgFile_Name(entry);
    const auto put = [&](int r, int c, const QString& t) { g->SetText(row + r - 1, col + c - 1, t); };
    put(2, 6, QStringLiteral("■대상"));
    put(4, 3, Setting_ClinicName());
    put(4, 5, Setting_InstitutionNo());
    put(4, 7, entry.left(4));
    put(5, 3, QStringLiteral("입원"));
    put(6, 7, CmbFile[0]->currentText() + QStringLiteral("  ") + CmbFile[1]->currentText());
    put(7, 3, QStringLiteral("%1OF%2").arg(j).arg(n));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    put(7, 5, Setting_InstitutionNo() + (dot < 0 ? QString() : name.mid(dot)));
    put(7, 7, Setting_ClinicPhone());
  }
  // rows 4 to 7 of every label at 15 points; each column as wide as its captions and values
  for (int r = 4; r <= 7; ++r) g->SetRowHeight(r, 15);
  Grid_FitColumnsToTexts(g, 0, 0, 0.5);
  PageDocument doc;
  GridPrintOptions o;  // two labels across the page's width
  // seven rows of labels (56 grid rows) to a page
  for (int first = 1; first <= g->MaxRows(); first += 56) {
    if (first > 1) doc.NewPage();
    o.row1 = first;
    o.row2 = std::min(first + 55, g->MaxRows());
    Grid_Print(*g, o, &doc);
  }
  return doc;
}

void FrmFile::ReadLabelList() {
  if (LstFile->count() == 0) return;
  QString err;
  if (!Print_Document(LabelDocument(), PrinterChoice(), &err)) {
    Msg_Box(QStringLiteral("라벨을 출력하지 못했습니다.\r\n") + err, vbExclamation, QStringLiteral("출력오류"));
    return;
  }
  Msg_Box(QStringLiteral("출력완료"), vbInformation, QStringLiteral("확인"));
}

}  // namespace qel
