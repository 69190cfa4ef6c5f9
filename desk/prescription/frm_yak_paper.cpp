/*
 * Prints a patient's medicine envelope as raw text laid out by line and column. The layout lives
 * in a small ini file: YakPaper_Load fills the boxes whenever the dialog is shown, Layout reads
 * them back, and printing uses the boxes as they stand, saved or not. The precautions go from the
 * month's chart database into the grid, and what the grid then holds is what YakPaper_Bytes lays
 * out with the name, chart number and date. YakPaper_Install hooks the dialog into the reception.
 */
#include "desk/prescription/frm_yak_paper.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/choice_dialogs.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/print/raw_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/wait_edit.h"
#include "core/setting_names.h"

namespace qel {

YakLayout YakPaper_Load() {
  YakLayout l;
  QFile f(Path_Local(kYakPaperIni));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return l;
  QStringList lines = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
  // Ten lines ending in a line break split into eleven pieces; the empty one, if kept, would reach
  // the else below and set wide back to false.
  if (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();  // the last line's end
  for (int i = 0; i < lines.size(); ++i) {
    if (i < 9)
      l.num[size_t(i)] = int(Val(lines[i].trimmed()));
    else
      l.wide = Val(lines[i].trimmed()) != 0;
  }
  return l;
}

bool YakPaper_Save(const YakLayout& l) {
  QFile::remove(Path_Local(kYakPaperIni));
  QFile f(Path_Local(kYakPaperIni));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QByteArray out;
  for (int v : l.num) out += QByteArray::number(v) + "\r\n";
  out += QByteArray(l.wide ? "1" : "0") + "\r\n";
  return f.write(out) == out.size();
}

QStringList YakPaper_Precautions(const QString& chartNo, const QString& ymd) {
  QStringList out;
  const QString d = Trim(ymd);
  // a path of its own: Db_Chart keeps the month the chart window expects
  auto db = Database::Open(Setting_ChartDb() + d.mid(2, 4) + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return out;
  Query q(*db, QStringLiteral("SELECT * FROM slip WHERE code = ? AND ymd = ? ORDER BY Key"));
  q.BindAll({Trim(chartNo), d});
  while (q.Next()) {
    for (int j = 1; j <= 30; ++j) {
      // A row holds up to thirty class and name pairs, bun1 with nm1 onwards; a pair whose columns
      // the table lacks is passed over.
      const int b = q.ColumnIndex(QStringLiteral("bun%1").arg(j)), n = q.ColumnIndex(QStringLiteral("nm%1").arg(j));
      if (b < 0 || n < 0) continue;
      if (q.Value(b).toInt() == 56) out << Trim(q.Value(n).toString());
    }
  }
  return out;
}

QByteArray YakPaper_Bytes(const YakLayout& l, const QString& name, const QString& chartNo, const QString& ymd,
                          const QStringList& precautions) {
  const double d = l.wide ? 2 : 1;
  // Double-width characters take two places, so columns are halved, ties going to the even number:
  // 44 becomes 22, 23 becomes 12 and 21 becomes 10.
  auto col = [&](int c) { return int(Round_HalfEven(c / d)); };
  const QString date = Trim(ymd).size() == 8 ? ymd.left(4) + '-' + ymd.mid(4, 2) + '-' + ymd.mid(6, 2) : Trim(ymd);
  QByteArray out;
  int next = 0;
  for (int j = 1; j <= l.num[0]; ++j) {
    // the double-width command takes no place on the paper: columns count after it
    const QByteArray command = l.wide ? QByteArray("\x1bW\x01") : QByteArray();
    QByteArray line;
    // the text begins at column n; a line already past it goes on after it
    auto at = [&](int c, const QString& text) {
      // The position counts code page 949 bytes, where a Hangul syllable takes two. A six-byte
      // name at column 23 ends at byte 28, so a date at column 44 gets 15 spaces before it.
      const int pos = int(line.size());
      if (c - 1 > pos) line += QByteArray(c - 1 - pos, ' ');
      line += Cp949_Encode(text);
    };
    if (j == l.num[2]) at(col(l.num[1]), name);
    if (j == l.num[4]) at(col(l.num[3]), chartNo);
    if (j == l.num[6]) at(col(l.num[5]), date);
    if (j >= l.num[8]) {
      if (next < precautions.size()) at(col(l.num[7]), precautions[next]);
      ++next;
    }
    out += command + line + "\r\n";
  }
  return out;
}

QByteArray YakPaper_LineTest(int lines) {
  QByteArray out = "12345678901234567890123456789012345678901234567890123456789012345678901234567890\r\n";
  for (int i = 2; i <= lines; ++i) out += QByteArray::number(i) + "\r\n";
  return out;
}

frmYakPaper::frmYakPaper(const QString& chartNo, const QString& name, const QString& ymd, QWidget* parent)
    : QDialog(parent), chartNo_(Trim(chartNo)), name_(name), ymd_(Trim(ymd)) {
  setObjectName(QStringLiteral("frmYakPaper"));
  setWindowTitle(QStringLiteral("약봉투 출력"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* grid = new QGridLayout(this);
  static const char* const labels[] = {" 약봉투 총 라인수(총길이)", " 환자성명   X축,Y축(좌표)", " 병록번호   X축,Y축(좌표)",
                                       " 조제일자   X축,Y축(좌표)", " 주의사항   X축,Y축(좌표)"};
  for (int i = 0; i < 9; ++i) {
    YakMask[size_t(i)] = new QLineEdit(this);
    YakMask[size_t(i)]->setObjectName(QStringLiteral("YakMask_%1").arg(i));
    // Up to three digits, none required: a box may stay blank.
    YakMask[size_t(i)]->setInputMask(QStringLiteral("999"));
    YakMask[size_t(i)]->setMaximumWidth(60);
  }
  for (int r = 0; r < 5; ++r) {
    grid->addWidget(new QLabel(QString::fromUtf8(labels[r]), this), r, 0);
    if (r == 0) {
      grid->addWidget(YakMask[0], 0, 1);
    } else {
      grid->addWidget(YakMask[size_t(2 * r - 1)], r, 1);
      grid->addWidget(YakMask[size_t(2 * r)], r, 2);
    }
  }
  Check1 = new QCheckBox(QStringLiteral("2배확대"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  grid->addWidget(Check1, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral(" 약봉투 주의사항"), this), 5, 0, 1, 3);
  vaSpread1 = new Spread(30, 1, this);
  vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
  vaSpread1->SetText(0, 1, QStringLiteral("주의사항"));
  vaSpread1->SetColWidth(1, 40);
  vaSpread1View = new SpreadView(vaSpread1, this);
  vaSpread1View->setObjectName(QStringLiteral("vaSpread1View"));
  grid->addWidget(vaSpread1View, 6, 0, 1, 3);
  Command3 = new QPushButton(QStringLiteral("약봉투 출력"), this);
  Command1 = new QPushButton(QStringLiteral("라인줄 출력해 보기"), this);
  Command2 = new QPushButton(QStringLiteral("설정 저장"), this);
  Command4 = new QPushButton(QStringLiteral("종    료"), this);
  int c = 0;
  for (auto [b, n] : {std::pair{Command3, "Command3"}, {Command1, "Command1"}, {Command2, "Command2"}, {Command4, "Command4"}}) {
    b->setObjectName(QString::fromLatin1(n));
    // Keeps Enter in a box from pressing one of the buttons, among them the one that prints.
    b->setAutoDefault(false);
    grid->addWidget(b, 7 + c / 2, c % 2 == 0 ? 0 : 1, 1, c % 2 == 0 ? 1 : 2);
    ++c;
  }
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QPushButton::clicked, this, &QDialog::close);
  Form_DualOffset(this);
}

void frmYakPaper::Form_Activate() {
  const YakLayout l = YakPaper_Load();
  for (int i = 0; i < 9; ++i) {
    if (i == 3 || i == 4) {
      // no default for the chart number: an empty box until a layout gives one
      YakMask[size_t(i)]->setText(QFile::exists(Path_Local(kYakPaperIni)) ? QString::number(l.num[size_t(i)]) : QString());
      continue;
    }
    YakMask[size_t(i)]->setText(QString::number(l.num[size_t(i)]));
  }
  if (QFile::exists(Path_Local(kYakPaperIni))) Check1->setChecked(l.wide);
  const QStringList lines = YakPaper_Precautions(chartNo_, ymd_);
  if (vaSpread1->MaxRows() < lines.size()) vaSpread1->SetMaxRows(int(lines.size()));
  for (int i = 0; i < lines.size(); ++i) vaSpread1->SetText(i + 1, 1, lines[i]);
  setWindowTitle(QStringLiteral("환자 : ") + name_ + QStringLiteral("의 약봉투 출력"));
}

// A blank box becomes 0, so leaving the chart number's line empty keeps that number off the
// envelope.
YakLayout frmYakPaper::Layout() const {
  YakLayout l;
  for (int i = 0; i < 9; ++i) l.num[size_t(i)] = int(Val(YakMask[size_t(i)]->text()));
  l.wide = Check1->isChecked();
  return l;
}

void frmYakPaper::Command1_Click() {
  QString err;
  Raw_Print(QStringLiteral("LPT1"), YakPaper_LineTest(int(Val(YakMask[0]->text()))), &err);  // errors are ignored
}

void frmYakPaper::Command2_Click() {
  if (!YakPaper_Save(Layout())) Msg_Box(kYakPaperIni + QStringLiteral(" 파일을 저장할 수 없습니다."), vbExclamation);
}

void frmYakPaper::Command3_Click() {
  QStringList rows;
  // Blank rows between filled ones are kept, so the precautions below them hold their lines on the
  // paper.
  for (int r = 1; r <= vaSpread1->MaxRows(); ++r) rows << vaSpread1->GetText(r, 1);
  // the rows after the last filled one print nothing
  while (!rows.isEmpty() && rows.last().isEmpty()) rows.removeLast();
  QString err;
  // After a failed print the dialog stays open with its contents, ready for another try.
  if (!Raw_Print(QStringLiteral("LPT1"), YakPaper_Bytes(Layout(), name_, chartNo_, ymd_, rows), &err)) {
    Msg_Box(QStringLiteral("Print Error !"), vbExclamation);
    return;
  }
  close();
}

void frmYakPaper::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Form_Activate();
}

void frmYakPaper::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(e);
}

void YakPaper_Install() {
  // The selection is read when the hook is called, not when it is installed, so each call opens a
  // new dialog for the patient chosen at that moment.
  FrmYakPaper_Show = [](QWidget* parent) {
    frmYakPaper w(Sel_Code, Sel_Name, Sel_Date, parent);
    Show_Modal(&w);
  };
}

}  // namespace qel
