/*
 * Turns the lists chosen on the diskette tab into claim file names, looks those up on disk and
 * offers what exists for copying and for printing labels. A change of year, month, claim type,
 * care form, week or insurance leads to Refresh, which takes a fresh Choice and rebuilds the file
 * grid and the label list from it. Clicking a grid button reads the source path back out of the
 * cell above it, builds a target name and copies the file whole. Label entries are plain strings
 * too, and both label functions cut them apart by position, so the writers and readers of cells
 * and entries must keep the same layout. The panel itself keeps only the label start position; the
 * other choices are read from the controls when needed.
 */
#include "claim/files/disk_copy.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>

#include "claim/files/edi_handover.h"
#include "claim/frm_ask_inf.h"
#include "claim/print/stmt_text.h"
#include "core/jumin.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid_heads.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// The order matters: DiskCopy_Target writes the position plus one as the care-form digit of the CD
// name, so "외래" gives 2 and "정신과낮병동" gives 5.
const QString kDc_CareForms[] = {QStringLiteral("입원"), QStringLiteral("외래"), QStringLiteral("정신과입원"),
                              QStringLiteral("정신과외래"), QStringLiteral("정신과낮병동")};

// At least two digits with a leading zero. Names and labels are read back with right(4), so
// numbers must stay below 100; the callers stop at 99.
QString Dc_Two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
// Padded with blanks or cut to n characters.
QString Dc_Fit(const QString& s, int n) { return (s + QString(n, QLatin1Char(' '))).left(n); }
QString Dc_Inst() { return Setting_InstitutionNo(); }
// The prefix covers all three psychiatric care forms; their file names carry no week digit.
bool Dc_Psychiatric(const QString& careForm) { return careForm.startsWith(QStringLiteral("정신과")); }
QString Dc_Year4(const QString& year) { return Left(year, 4); }
QString Dc_Month2(const QString& month) { return Left(month, 2); }
// Mid counts from 1, so "2008년" and "03월" give "0803".
QString Dc_YyMm(const DiskCopyChoice& c) { return Mid(c.year, 3, 2) + Dc_Month2(c.month); }

// The folder of the claim type's files: setting 41 and "\", "\RE", "\AD" or "\DR".
QString Dc_Folder(int claimType) {
  // Only the backslash ends the folder: RE, AD and DR run straight into the year and month, as in
  // "\RE0803", and are therefore the start of the file name. A claim type outside 0 to 3 is taken
  // as 0.
  static const char* part[] = {"\\", "\\RE", "\\AD", "\\DR"};
  return Setting_DiskClaimFolder() + QLatin1String(part[claimType >= 0 && claimType <= 3 ? claimType : 0]);  // 디스켓 청구 디렉토리
}

// Takes the system path and converts it for the file check; a folder of that name does not count
// as a file.
bool Dc_Exists(const QString& systemPath) { return QFileInfo(Path_Local(systemPath)).isFile(); }

// The seven claim kinds of the label list.
struct DcLabelKind {
  // The first four characters must be the insurance and the next two are printed as the care form,
  // because both label functions cut them out by position.
  const char* text;
  const char* letter;
  // Matches DiskCopy_FirstNumber for the same care form; the two must be changed together.
  int first;
  // Whether the file name has the week digit after the month, as DiskCopy_FileName adds it for
  // care forms that are not psychiatric.
  bool week;
};
constexpr DcLabelKind kDc_LabelKinds[] = {
    {"건강보험외래", ".B", 1, true},         {"건강보험입원", ".B", 51, true},
    {"의료보호외래", ".C", 1, true},         {"의료보호입원", ".C", 51, true},
    {"의료보호정신과외래", ".M", 1, false},  {"의료보호정신과입원", ".M", 51, false},
    {"의료보호정신과낮병동", ".M", 31, false},
};

// A name that stays one file on the drive: no folder, drive or wildcard characters.
bool Dc_PlainName(const QString& name) {
  // The backslash and colon matter most here, since the name is appended directly to a drive such
  // as "A:\" and either could point it elsewhere. Control characters are turned down in the loop
  // below.
  static const QString bad = QStringLiteral("\\/:*?\"<>|");
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  for (QChar ch : name)
    if (bad.contains(ch) || ch.unicode() < 32) return false;
  return true;
}

}  // namespace

int DiskCopy_FirstNumber(const QString& careForm) {
  // Inpatient files count from 51 and outpatient files from 1, so both can share one name stem and
  // extension letter. An unknown or empty care form counts as outpatient.
  if (careForm == QStringLiteral("입원") || careForm == QStringLiteral("정신과입원")) return 51;
  if (careForm == QStringLiteral("정신과낮병동")) return 31;
  return 1;
}

// Example: claim type 1, "2008년", "03월", week "2주 : ...", 건강보험, 입원 and number 51 give the
// setting's folder followed by "\RE08032.B51". With 의료보호 and a psychiatric care form the week
// digit drops out and the letter is M: "\RE0803.M51".
QString DiskCopy_FileName(const DiskCopyChoice& c, int number) {
  QString name = Dc_Folder(c.claimType) + Dc_YyMm(c);
  // Only the first character of the week text enters the name, so the texts of the week list must
  // begin with their digit.
  if (!Dc_Psychiatric(c.careForm)) name += Left(c.week, 1);
  // With no insurance chosen neither branch applies and the number follows without a dot or
  // letter.
  if (c.insurance == QStringLiteral("건강보험")) name += QStringLiteral(".B");
  else if (c.insurance == QStringLiteral("의료보호"))
    name += c.careForm == QStringLiteral("입원") || c.careForm == QStringLiteral("외래") ? QStringLiteral(".C")
                                                                                       : QStringLiteral(".M");
  return name + Dc_Two(number);
}

QString DiskCopy_CellText(const QString& path) {
  // The extension is a dot, a letter and two digits, so four characters hold it whole; ".M51" is
  // shown as ".C51".
  QString ext = path.right(4);
  if (ext.startsWith(QLatin1String(".M"), Qt::CaseInsensitive)) ext = QStringLiteral(".C") + ext.mid(2);
  // The path must begin exactly at character 20, as the button handler takes it back with mid(20).
  // The path itself keeps its M, so the end of the cell still gives the real extension.
  return Dc_Fit(Dc_Inst() + ext, 20) + path;
}

QStringList DiskCopy_FileCells(const DiskCopyChoice& c) {
  QStringList cells;
  const int first = DiskCopy_FirstNumber(c.careForm);
  // Forty numbers at most, the number of file cells in the grid: 1 to 40 for outpatient, 51 to 90
  // for inpatient.
  for (int n = first; n <= first + 39; ++n) {
    const QString name = DiskCopy_FileName(c, n);
    // The first gap ends the list; a file numbered after the gap is not shown.
    if (!Dc_Exists(name)) break;
    cells << DiskCopy_CellText(name);
  }
  return cells;
}

// Only year, month, claim type and week of the choice are used; insurance and care form do not
// narrow the list, since every kind in the table is tried.
QStringList DiskLabel_Entries(const DiskCopyChoice& c) {
  QStringList entries;
  const QString stem = Dc_Folder(c.claimType) + Dc_YyMm(c);
  for (const DcLabelKind& k : kDc_LabelKinds) {
    const QString base = stem + (k.week ? Left(c.week, 1) : QString()) + QLatin1String(k.letter);
    // The files are counted first because each label states the total. The limit of 49 keeps a run
    // from 51 within 99, so the number stays two digits.
    int count = 0;
    while (count <= 48 && Dc_Exists(base + Dc_Two(k.first + count))) ++count;
    const QString letter = QString::fromLatin1(k.letter) == QLatin1String(".M") ? QStringLiteral(".C") : QLatin1String(k.letter);
    for (int i = 0; i < count; ++i) {
      const int n = k.first + i;
      // With files 51 and 52 present, 건강보험입원 gives "(1 OF 2)" and "(2 OF 2)", since 51 % 50 is 1.
      // The entry ends in the extension, such as ".B51", which the labels read back with right(4).
      entries << Dc_Fit(QString::fromUtf8(k.text) + QStringLiteral("(%1 OF %2)").arg(n % 50).arg(count), 50) + Dc_Inst() +
                     letter + Dc_Two(n);
    }
  }
  return entries;
}

QString DiskCopy_Target(const QString& cell, const QString& drive, const DiskCopyChoice& c, bool cd, QString* refused) {
  QString name;
  if (cd) {
    // Anything other than 의료보호, an empty insurance included, gives 4.
    const QString insurer = c.insurance == QStringLiteral("의료보호") ? QStringLiteral("5") : QStringLiteral("4");
    // Indexed by claim type; 누락청구 shares the 0 of 일반청구.
    static const char* typeDigit[] = {"0", "1", "2", "0"};
    const QString type = QLatin1String(typeDigit[c.claimType >= 0 && c.claimType <= 3 ? c.claimType : 0]);
    int form = 0;
    // The digit stays 0 when the care form is none of the five.
    for (int i = 0; i < 5; ++i)
      if (c.careForm == kDc_CareForms[i]) form = i + 1;
    // For 2008년 03월, 건강보험, 일반청구 and 외래 the institution code is followed by "00200803402.sam": 00,
    // 2008, 03, insurer 4, type 0, form 2.
    name = Dc_Inst() + QStringLiteral("00") + Dc_Year4(c.year) + Dc_Month2(c.month) + insurer + type + QString::number(form) +
           QStringLiteral(".sam");
  } else {
    // The last four characters come from the path in the cell, so a psychiatric file still shows
    // its M here.
    name = Dc_Inst() + cell.right(4);
    // Must run before the general change of M to C, which would leave no ".M3" to find. Day-ward
    // file ".M31" becomes ".C51", while another care form's ".M01" becomes ".C01".
    if (c.careForm == QStringLiteral("정신과낮병동")) name.replace(QStringLiteral(".M3"), QStringLiteral(".C5"));
    name.replace(QStringLiteral(".M"), QStringLiteral(".C"));
  }
  // the institution code comes from the settings: it must not lead the copy off the drive
  if (!Dc_PlainName(name)) {
    if (refused) *refused = name;
    return QString();
  }
  return drive + name;
}

// The source is read into memory whole before the target is opened, so an unreadable source leaves
// the target untouched.
bool DiskCopy_File(const QString& source, const QString& target, QString* why) {
  // Fills *why when the caller wants it and returns false, so each failing step can report and
  // leave in one statement.
  auto fail = [&](const QString& file, const QString& reason) {
    if (why) *why = file + QStringLiteral(" : ") + reason;
    return false;
  };
  QFile in(Path_Local(source));
  if (!QFileInfo(in).isFile()) return fail(source, QStringLiteral("파일이 없습니다."));
  if (!in.open(QIODevice::ReadOnly)) return fail(source, in.errorString());
  const QByteArray data = in.readAll();
  // readAll gives no failure of its own, only less data, so the error state is asked separately;
  // otherwise a partly read file would be copied as if complete.
  if (in.error() != QFileDevice::NoError) return fail(source, in.errorString());
  // QSaveFile writes to a temporary file and puts it under the target name only at commit.
  // Returning earlier leaves an existing target as it was.
  QSaveFile out(Path_Local(target));
  if (!out.open(QIODevice::WriteOnly)) return fail(target, out.errorString());
  if (out.write(data) != data.size()) {
    const QString e = out.errorString();
    out.cancelWriting();
    return fail(target, e);
  }
  // Writing errors may show up only here, so the copy counts as done only after commit succeeds.
  if (!out.commit()) return fail(target, out.errorString());
  return true;
}

// Labels fill the sheet in two columns and four rows, left to right and then down. With start 7
// and three entries, the first two take positions 7 and 8 and the third begins a new sheet at
// position 1.
PageDocument DiskLabel_Document(const QStringList& entries, int start, const QString& year, const QString& month) {
  PageDocument doc;
  doc.SetScaleMode(PrintUnit::Characters);
  PrintFont font;
  font.name = QStringLiteral("바탕체");
  font.size = 9;
  doc.SetFont(font);
  if (start < 1 || start > 8) start = 1;
  // One before the start, because the loop steps forward before it draws.
  int pos = start - 1;
  bool firstSheet = true;
  const QString name = Setting_ClinicName(), inst = Dc_Inst(), phone = Setting_ClinicPhone();
  const QString monthText = Dc_Year4(year) + QStringLiteral("년 ") + Dc_Month2(month) + QStringLiteral("월");
  for (const QString& e : entries) {
    // The page is changed only when another label needs it, so a full last sheet is not followed
    // by a blank one.
    if (++pos > 8) {
      doc.NewPage();
      pos = 1;
      firstSheet = false;
    }
    // Odd positions stand in the left column, even ones in the right.
    const double x = pos % 2 == 1 ? 12.8 : 49.8;
    // a first sheet begun further down stands one unit lower
    const double y = (pos - 1) / 2 * 17 + (firstSheet && start > 1 ? 1 : 0);
    doc.Box(x + 1, y + 1, x + 33, y + 10.6);
    // The lines cut the box into eight rows 1.2 high; the texts below start 0.2 under the top of
    // their row, so the two lists of heights must move together.
    for (double dy : {2.2, 3.4, 4.6, 5.8, 7.0, 8.2, 9.4}) doc.Line(x + 1, y + dy, x + 33, y + dy);
    doc.Line(x + 9, y + 1, x + 9, y + 10.6);
    // These two lines span only the third to sixth rows, the ones with a second pair of heading
    // and value.
    doc.Line(x + 19, y + 3.4, x + 19, y + 8.2);
    doc.Line(x + 26, y + 3.4, x + 26, y + 8.2);
    // The text between the brackets, such as "1 OF 2"; it stays empty when an entry has no bracket
    // pair.
    const int open = e.indexOf('('), close = e.indexOf(')');
    const QString sequence = open >= 0 && close > open ? e.mid(open + 1, close - open - 1) : QString();
    const struct {
      double dx, dy;
      QString text;
    } texts[] = {
        {2, 1.2, QStringLiteral("요양기관")},  {10, 1.2, name},
        {2, 2.4, QStringLiteral("지정번호")},  {10, 2.4, inst},
        {1.2, 3.6, QStringLiteral("보험자종별")}, {10, 3.6, Mid(e, 1, 4)},
        {19.5, 3.6, QStringLiteral("진료형태")}, {26.5, 3.6, Mid(e, 5, 2)},
        {2, 4.8, QStringLiteral("접수번호")},  {19.5, 4.8, QStringLiteral("접수일자")},
        {2, 6, QStringLiteral("한글종류")},    {10, 6, QStringLiteral("A")},
        {19.5, 6, QStringLiteral("기록밀도")}, {26.5, 6, QStringLiteral("2HD")},
        {2, 7.2, QStringLiteral("진 료 월")},  {10, 7.2, monthText},
        {19.5, 7.2, QStringLiteral("일련번호")}, {26.5, 7.2, sequence},
        {2, 8.4, QStringLiteral("파 일 명")},  {10, 8.4, inst + e.right(4)},
        {2, 9.6, QStringLiteral("전화번호")},  {10, 9.6, phone},
    };
    for (const auto& t : texts) doc.TextAt(x + t.dx, y + t.dy, t.text);
  }
  return doc;
}

QByteArray DiskLabel_Text(const QString& entry, const QString& year, const QString& month) {
  const QString rule(40, QLatin1Char('-'));
  const QString inst = Setting_InstitutionNo();
  QStringList lines;
  lines << rule << QStringLiteral("요양기관: ") + Setting_ClinicName() << QStringLiteral("지정번호: ") + inst
        << QStringLiteral("보험자 종별: ") + Mid(entry, 1, 4) + QStringLiteral("   진료형태: ") + Mid(entry, 5, 2)
        << QStringLiteral("접수번호:               접수일자:") << QStringLiteral("한글종류: A             기록밀도: 2HD ")
        << QStringLiteral("진 료 월: ") + Dc_Year4(year) + QStringLiteral("년 ") + Dc_Month2(month) +
               QStringLiteral("월분 일련번호:") + Mid(Trim(entry), 8, 6)
        << QStringLiteral("파 일 명: ") + inst + entry.right(4) << QStringLiteral("전화번호: ") + Setting_ClinicPhone() << rule
        << QStringLiteral("Qel 전자의무기록 - Qel 개발팀") << rule;
  // Five lines holding one blank each feed the paper on before the closing bytes.
  for (int i = 0; i < 5; ++i) lines << QStringLiteral(" ");
  QByteArray bytes;
  // Encoded line by line, since the printer text is code page 949 with CRLF; the closing bytes are
  // added afterwards, outside the encoding.
  for (const QString& l : lines) bytes += Cp949_Encode(l) + "\r\n";
  bytes += '\x1b';
  bytes += 'P';
  // Either a zero byte or the character '0' is appended. Both arms are single characters, so the
  // zero byte becomes part of the data and the length grows by one either way.
  bytes += Setting_PosPrinterWoojinChoice() == QLatin1String("3") ? '\0' : '0';
  return bytes;
}

// --- the panel ---------------------------------------------------------------------------------------

DiskCopyPanel::DiskCopyPanel(frmAskInf& w) : QObject(w.SSPanel3), w_(w) {
  setObjectName(QStringLiteral("DiskCopyPanel"));
  QWidget* host = w.SSPanel3;
  // the window's own controls stay in a first row; the file grid and the labels go below them
  auto* top = new QWidget(host);
  top->setObjectName(QStringLiteral("DiskCopyTop"));
  auto* topLay = new QHBoxLayout(top);
  topLay->setContentsMargins(0, 0, 0, 0);
  // A widget can have only one layout, so the old one must be emptied and deleted before the
  // vertical layout is set on the host. Its widgets move into the top row; spacers are dropped.
  if (QLayout* old = host->layout()) {
    while (QLayoutItem* it = old->takeAt(0)) {
      if (it->widget()) topLay->addWidget(it->widget());
      delete it;
    }
    delete old;
  }
  auto* area = new QWidget(host);
  area->setObjectName(QStringLiteral("DiskCopyArea"));
  auto* grid = new QGridLayout(area);
  grid->setContentsMargins(0, 0, 0, 0);
  auto* hostLay = new QVBoxLayout(host);
  hostLay->addWidget(top);
  hostLay->addWidget(area, 1);

  ComboWeek = new QComboBox(top);
  ComboWeek->setObjectName(QStringLiteral("ComboWeek"));
  ComboWeek->setMinimumContentsLength(16);
  Listd = new QListWidget(top);
  Listd->setObjectName(QStringLiteral("Listd"));
  Listd->addItems({QStringLiteral("건강보험"), QStringLiteral("의료보호")});
  Listd->setMaximumHeight(44);
  Listd->setMaximumWidth(110);
  // Week and insurance go right behind the month list. If that list is not directly in the row,
  // indexOf gives -1 and they go to the front.
  const int after = w.Combom ? topLay->indexOf(w.Combom) + 1 : topLay->count();
  topLay->insertWidget(after, ComboWeek);
  topLay->insertWidget(after + 1, Listd);
  topLay->addStretch();

  CopySpread = new Spread(30, 4, this);
  CopySpread->setObjectName(QStringLiteral("CopySpread"));
  CopySpread->SetRow(-1);
  CopySpread->SetCol(-1);
  CopySpread->SetLock(true);
  // Each group takes three rows: the file cell in 3g + 1 and its button in 3g + 3. Group 2, column
  // 3 puts button "11" in row 9. Refresh and the click handler rely on the same spacing.
  for (int g = 0; g < 10; ++g)
    for (int col = 1; col <= 4; ++col) {
      const int row = 3 * g + 3;
      CopySpread->SetRow(row);
      CopySpread->SetCol(col);
      CopySpread->SetCellType(CellType::Button);
      CopySpread->SetTypeButtonText(QStringLiteral("%1 디스켓 복사").arg(4 * g + col));
    }
  for (int col = 1; col <= 4; ++col) CopySpread->SetColWidth(col, 22);
  Grid_SheetView(*CopySpread);  // file cells and their buttons, no headings
  CopySpread->SetProtect(true);
  CopySpreadView = new SpreadView(CopySpread, area);
  CopySpreadView->setObjectName(QStringLiteral("CopySpreadView"));
  CopySpreadView->setMinimumHeight(120);
  grid->addWidget(CopySpreadView, 0, 0, 2, 1);
  grid->setColumnStretch(0, 3);

  labellist = new QListWidget(area);
  labellist->setObjectName(QStringLiteral("labellist"));
  labellist->setSelectionMode(QAbstractItemView::MultiSelection);
  grid->addWidget(labellist, 0, 1);
  grid->setColumnStretch(1, 2);
  auto* panels = new QGridLayout;
  // Two to a row, like the label positions on the sheet, so the third panel stands where the third
  // label is printed.
  for (int i = 0; i < 8; ++i) {
    panel[size_t(i)] = new QLabel(QString::number(i + 1), area);
    QLabel* p = panel[size_t(i)];
    p->setObjectName(QStringLiteral("panel_%1").arg(i));
    p->setAlignment(Qt::AlignCenter);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setLineWidth(2);
    p->setMinimumSize(28, 20);
    p->setAutoFillBackground(true);
    p->setFocusPolicy(Qt::StrongFocus);
    p->setStyleSheet(QStringLiteral("background-color: #C0C0C0;"));
    // A QLabel has no clicked signal; the filter turns mouse and keys into panel_Click.
    p->installEventFilter(this);
    panels->addWidget(p, i / 2, i % 2);
  }
  grid->addLayout(panels, 0, 2);
  auto* buttons = new QHBoxLayout;
  comlabel = new QPushButton(QStringLiteral("프린트"), area);
  comlabel->setObjectName(QStringLiteral("comlabel"));
  SSCommand1 = new QPushButton(QStringLiteral("Pos"), area);
  SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
  buttons->addWidget(comlabel);
  buttons->addWidget(SSCommand1);
  grid->addLayout(buttons, 1, 1, 1, 2);

  // Choosing an entry in code raises the Click too, as the lists of the window do.
  connect(w.Comboy, &QComboBox::currentIndexChanged, this, [this] { Comboy_Click(); });
  connect(w.Combom, &QComboBox::currentIndexChanged, this, [this] { Comboy_Click(); });
  for (QComboBox* c : {w.ComboCopy, w.Comboipwe, ComboWeek})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  connect(Listd, &QListWidget::currentRowChanged, this, [this] { Refresh(); });
  connect(CopySpread, &Spread::ButtonClicked, this,
          [this](int col, int row, int down) { CopySpread_ButtonClicked(col, row, down); });
  connect(comlabel, &QPushButton::clicked, this, [this] { comlabel_Click(); });
  connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
  if (w.CmdDisk) connect(w.CmdDisk, &QPushButton::clicked, this, [this] { CmdDisk_Click(); });
}

DiskCopyChoice DiskCopyPanel::Choice() const {
  DiskCopyChoice c;
  c.year = w_.Comboy ? w_.Comboy->currentText() : QString();
  c.month = w_.Combom ? w_.Combom->currentText() : QString();
  // A combo without a selection has index -1, which is taken as claim type 0.
  c.claimType = w_.ComboCopy ? std::max(0, w_.ComboCopy->currentIndex()) : 0;
  c.careForm = w_.Comboipwe ? w_.Comboipwe->currentText() : QString();
  c.week = ComboWeek->currentText();
  c.insurance = Listd->currentItem() ? Listd->currentItem()->text() : QString();
  return c;
}

void DiskCopyPanel::Comboy_Click() {
  const QString year = w_.Comboy ? w_.Comboy->currentText() : QString();
  const QString month = w_.Combom ? w_.Combom->currentText() : QString();
  {
    // Clearing and filling would otherwise raise a Refresh for each intermediate week. The blocker
    // ends with this block, and the one Refresh below then sees the finished list.
    const QSignalBlocker quiet(ComboWeek);
    if (year.isEmpty() || month.isEmpty()) ComboWeek->clear();
    else Fill_WeekCombo(Left(year, 4), Left(month, 2), ComboWeek);
  }
  Refresh();
}

void DiskCopyPanel::Refresh() {
  const int rows = CopySpread->MaxRows();
  // All file cells are emptied first, as a choice with fewer files would otherwise leave old paths
  // behind buttons that can still be clicked.
  for (int g = 0; g < 10 && 3 * g + 1 <= rows; ++g)
    for (int col = 1; col <= 4; ++col) CopySpread->SetText(3 * g + 1, col, QString());
  const DiskCopyChoice c = Choice();
  const QStringList cells = DiskCopy_FileCells(c);
  // Fills four to a row group: the sixth file (k = 5) goes to row 4, column 2, and the fortieth (k
  // = 39) to row 28, column 4.
  for (int k = 0; k < cells.size(); ++k) CopySpread->SetText(k / 4 * 3 + 1, k % 4 + 1, cells[k]);
  // Rebuilding the list also drops the user's selection of labels.
  labellist->clear();
  labellist->addItems(DiskLabel_Entries(c));
}

void DiskCopyPanel::CopySpread_ButtonClicked(int col, int row, int buttonDown) {
  // Acts only on the event with buttonDown 0, so one click does not copy twice. Row 3 is the first
  // that has a file cell two rows above it.
  if (buttonDown != 0 || row < 3 || col < 1 || col > 4) return;
  const QString cell = CopySpread->GetText(row - 2, col);
  if (Trim(cell).isEmpty()) return;
  // Skips the 20 characters of display text that DiskCopy_CellText puts before the path.
  const QString source = Trim(cell.mid(20));
  QString drive;
  const QString label = Left(w_.lbOption ? w_.lbOption->text() : QString(), 1).toUpper();
  // A drive letter from C to Z in lbOption wins; otherwise, also when the text is empty, the
  // option button decides between A and B.
  if (label >= QLatin1String("C") && label <= QLatin1String("Z")) drive = label + QStringLiteral(":\\");
  else drive = w_.Option1 && w_.Option1->isChecked() ? QStringLiteral("A:\\") : QStringLiteral("B:\\");
  const bool cd = Setting_CdClaimOn();
  const DiskCopyChoice c = Choice();
  const QString target = DiskCopy_Target(cell, drive, c, cd);
  // A notice only: after OK the copy goes on and replaces the file.
  if (!cd && !target.isEmpty() && Dc_Exists(target))
    Msg_Box(QStringLiteral("파일이 이미 존재합니다.\n\n파일명 : ") + target, vbOKOnly, QStringLiteral("주의"));
  // A refused name comes back as an empty target; nothing is copied then and the failure message
  // is shown.
  const bool ok = !target.isEmpty() && DiskCopy_File(source, target);
  if (cd) Msg_Box(ok ? QStringLiteral("CD 복사 완료") : QStringLiteral("Copy 실패. CD를 확인하세요."));
  else Msg_Box(ok ? QStringLiteral("복사 완료") : QStringLiteral("Copy 실패. 디스켓을 확인하세요."));
}

void DiskCopyPanel::panel_Click(int index) {
  if (index < 0 || index > 7) return;
  // All eight are redrawn so that exactly one stands sunken and white.
  for (int i = 0; i < 8; ++i) {
    QLabel* p = panel[size_t(i)];
    const bool chosen = i == index;
    p->setFrameShadow(chosen ? QFrame::Sunken : QFrame::Raised);
    p->setStyleSheet(chosen ? QStringLiteral("background-color: #FFFFFF;") : QStringLiteral("background-color: #C0C0C0;"));
  }
  // Positions count from 1, panels from 0.
  start_ = index + 1;
}

// Entries come in list order, whatever order they were clicked in, so the labels follow the file
// numbers.
QStringList DiskCopyPanel::SelectedEntries() const {
  QStringList entries;
  for (int i = 0; i < labellist->count(); ++i)
    if (labellist->item(i)->isSelected()) entries << labellist->item(i)->text();
  return entries;
}

void DiskCopyPanel::comlabel_Click() {
  const QStringList entries = SelectedEntries();
  if (entries.isEmpty()) return;
  const PageDocument doc = DiskLabel_Document(entries, start_, w_.Comboy->currentText(), w_.Combom->currentText());
  QString err;
  if (!Print_Document(doc, PrinterChoice{}, &err)) {
    Err_Proc = QStringLiteral("comlabel_Click");
    w_.Ask_ReportError(482, err);
    return;
  }
  Msg_Box(QStringLiteral("Label Print 완료"));
}

void DiskCopyPanel::SSCommand1_Click() {
  const QStringList entries = SelectedEntries();
  for (const QString& e : entries) {
    QString err;
    // Each label is sent on its own; the first failure is reported and ends the run, while labels
    // sent before it stay printed.
    if (!Stmt_Send(w_.Prog_Path, DiskLabel_Text(e, w_.Comboy->currentText(), w_.Combom->currentText()), &err)) {
      Err_Proc = QStringLiteral("SSCommand1_Click");
      w_.Ask_ReportError(482, err);
      return;
    }
  }
  if (!entries.isEmpty()) Msg_Box(QStringLiteral("Print 완료"));
}

void DiskCopyPanel::CmdDisk_Click() {
  // A return of 0 is taken as the viewer not having started, and the message is shown.
  if (TarvEye_Start(QStringLiteral("DISK"), w_.AskComBo(10), w_.AskComBo(11)) == 0)
    Msg_Box(TarvEye_Missing(), vbExclamation, QStringLiteral("TARV_EYE"));
}

bool DiskCopyPanel::eventFilter(QObject* watched, QEvent* e) {
  for (int i = 0; i < 8; ++i) {
    if (watched != panel[size_t(i)]) continue;
    // Handled events return true and go no further; everything else, such as the Tab key, takes
    // the normal way.
    if (e->type() == QEvent::MouseButtonRelease) {
      panel_Click(i);
      return true;
    }
    if (e->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        panel_Click(i);
        return true;
      }
    }
  }
  return QObject::eventFilter(watched, e);
}

DiskCopyPanel* DiskCopy_Install(frmAskInf& w) {
  if (!w.SSPanel3) return nullptr;
  // Built once and kept in the window: a second panel would rearrange the layout again and join
  // the same events twice. Without SSPanel3 there is no panel and the result is null.
  if (!w.DiskCopy) w.DiskCopy = new DiskCopyPanel(w);
  return w.DiskCopy;
}

}  // namespace qel
