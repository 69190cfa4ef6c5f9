/*
 * Shows a list of special codes, lets the user pick or type one, and leaves the choice in
 * Sel_Code. SpNum_Rows supplies the rows from a text file or, failing that, from the built-in
 * lists, and the constructor copies them into the grid. A click only puts the code in Text1;
 * double click, Return in the grid and the OK button go on to Command1_Click, the one place that
 * sets Sel_Code and accepts. The same class serves the V list with four columns and the F list
 * with two.
 */
#include "chart/frm_spnum.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/choice_dialogs.h"
#include "core/text_width.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

const QString kSpNumCaption = QStringLiteral("본인일부부담금산정특례 관련 특정기호를 입력하세요");

// Expands a compact table of codes and row counts into dated rows, then patches a few by position.
// The order and the counts therefore matter: a row added or removed early shifts the positions
// patched at the end.
std::vector<SpNumRow> Build_V() {
  // The rows of a code: its earlier wordings close the day before the next one starts.
  struct HeadRow {
    const char* code;
    int rows;
  };
  static const HeadRow kHead[] = {{"V001", 2}, {"V003", 2}, {"V005", 2}, {"V006", 1}, {"V007", 1}, {"V008", 2}, {"V009", 2},
                               {"V011", 1}, {"V012", 2}, {"V013", 2}, {"V014", 2}, {"V015", 2}, {"V021", 2}, {"V022", 2},
                               {"V023", 2}, {"V024", 1}, {"V025", 1}, {"V026", 1}, {"V027", 3}, {"V073", 2}, {"V074", 1},
                               {"V075", 1}, {"V076", 1}, {"V077", 1}, {"V078", 1}, {"V081", 1}, {"V082", 1}, {"V083", 1},
                               {"V084", 1}, {"V085", 1}, {"V086", 1}, {"V087", 1}, {"V088", 1}};
  // codes whose only row has ended
  static const QStringList kEnded = {"V007", "V011", "V024", "V025", "V026"};
  std::vector<std::pair<QString, int>> codes;
  for (const HeadRow& s : kHead) codes.push_back({QString::fromLatin1(s.code), s.rows});
  for (int n = 101; n <= 190; ++n) {
    const QString c = QStringLiteral("V%1").arg(n);
    // These seven codes have two rows, so the 90 codes of this range give 97 rows.
    const bool two = n == 110 || n == 132 || n == 134 || n == 165 || n == 168 || n == 177 || n == 189;
    codes.push_back({c, two ? 2 : 1});
  }
  for (const char* c : {"V191", "V192", "V193", "V194"}) codes.push_back({QString::fromLatin1(c), 1});
  for (int n = 201; n <= 218; ++n) codes.push_back({QStringLiteral("V%1").arg(n), n == 206 || n == 217 ? 2 : 1});

  std::vector<SpNumRow> rows;
  for (const auto& [code, count] : codes) {
    // Periods for a code with three rows, here only V027. Each end is the day before the next
    // start, and the empty last end means still in force.
    static const char* const kFrom3[] = {"20050901", "20060701", "20080101"};
    static const char* const kTo3[] = {"20060630", "20071231", ""};
    for (int i = 0; i < count; ++i) {
      SpNumRow r;
      r.code = code;
      r.text = QStringLiteral("본인일부부담금 산정특례 대상 (") + code + QStringLiteral(")");
      if (count == 3) {
        r.from = QString::fromLatin1(kFrom3[i]);
        r.to = QString::fromLatin1(kTo3[i]);
      } else if (count == 2) {
        // Two rows split at the turn of 2008: the first runs from 20050901 to 20071231, the second
        // from 20080101 with no end.
        r.from = i == 0 ? QStringLiteral("20050901") : QStringLiteral("20080101");
        r.to = i == 0 ? QStringLiteral("20071231") : QString();
      } else {
        r.from = QStringLiteral("20050901");
        // A single row stays open unless its code is listed as ended; V006 has no end date, V007
        // ends on 20071231.
        if (kEnded.contains(code)) r.to = QStringLiteral("20071231");
      }
      rows.push_back(r);
    }
  }
  // V001 comes first with two rows, so it holds positions 0 and 1. Both are replaced whole because
  // their dates, split at the turn of 2004, do not follow the common pattern.
  rows[0] = {"V001", QStringLiteral("인공신장투석시"), "19950101", "20031231"};
  rows[1] = {"V001", QStringLiteral("인공신장투석 실시 당일"), "20040101", ""};
  // The first table gives 48 rows and V101 to V190 give 97, so position 145 is V191 and 145 to 148
  // are V191 to V194. Only the text is replaced; code and dates stay.
  rows[145].text = QStringLiteral("뇌혈관질환자가 입원하여 해당 상병으로 별도로 정한 관혈적 수술을 받은경우");
  rows[146].text = QStringLiteral("심장질환자가 입원하여 해당 상병으로 별도로 정한 관혈적 수술을 받은경우");
  rows[147].text = QStringLiteral("등록암환자가 해당상병(C00~C97,D00~D09,D32~D33,D37~D48)으로 진료를 받은경우");
  rows[148].text = QStringLiteral("등록 암환자가 해당상병(C00~C97,D00~D09,D32~D33,D37~D48)으로 가정간호를 받은경우");
  return rows;
}

}  // namespace

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const std::vector<SpNumRow>& SpNum_DefaultV() {
  static const std::vector<SpNumRow> rows = Build_V();
  return rows;
}

const std::vector<SpNumRow>& SpNum_DefaultF() {
  static const std::vector<SpNumRow> rows = {
      {"F001", QStringLiteral("자연분만"), "", ""},
      {"F002", QStringLiteral("조산아 등(저체중출생아,37주이상2.5kg 초과신생아가 신생아집중치료실에서 입원한기간포함)"), "", ""},
      {"F004", QStringLiteral("만 6세미만 입원진료"), "", ""}};
  return rows;
}

QString SpNum_File(bool fCodes) {
  return fCodes ? QStringLiteral("c:\\qel\\db\\ini\\SpNumF.txt") : QStringLiteral("c:\\qel\\db\\ini\\SpNumV.txt");
}

// Each line holds code, text, start and end, separated by tabs. Empty lines and lines starting
// with "#" are skipped, and missing fields at the end become empty.
std::vector<SpNumRow> SpNum_Rows(bool fCodes) {
  std::vector<SpNumRow> rows;
  QFile f(Path_Local(SpNum_File(fCodes)));
  if (f.open(QIODevice::ReadOnly)) {
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
      const QString t = line.trimmed();
      if (t.isEmpty() || t.startsWith('#')) continue;
      // The untrimmed line is split on purpose of position: a line that starts with a tab has an
      // empty code and is skipped, whereas after trimming its text would move into the code's
      // place.
      const QStringList p = line.split('\t');
      const QString code = Trim(p.value(0)).toUpper();
      if (code.isEmpty()) continue;
      rows.push_back({code, Trim(p.value(1)), Trim(p.value(2)), Trim(p.value(3))});
    }
  }
  // The built-in list is used when the file is missing, cannot be opened or has no usable row. One
  // usable row is enough to replace the built-in list entirely; the two are not merged.
  if (rows.empty()) rows = fCodes ? SpNum_DefaultF() : SpNum_DefaultV();
  return rows;
}

QString SpNum_Complete(const QString& text, QChar letter) {
  QString t = text;
  const QString l(letter);
  // Short input is padded to four characters: with V, "1" becomes "V001", "27" becomes "V027" and
  // "193" becomes "V193". Empty or longer input is only put in upper case, so "v027" becomes
  // "V027".
  if (t.size() == 1) t = l + QStringLiteral("00") + t;
  else if (t.size() == 2) t = l + QStringLiteral("0") + t;
  else if (t.size() == 3) t = l + t;
  return t.toUpper();
}

FrmSpNum::FrmSpNum(QWidget* parent, bool fCodes) : QDialog(parent), fCodes_(fCodes) {
  setObjectName(fCodes ? QStringLiteral("FrmSpNumF") : QStringLiteral("FrmSpNum"));
  setWindowTitle(kSpNumCaption);
  setModal(true);
  const std::vector<SpNumRow> rows = SpNum_Rows(fCodes);
  const int cols = fCodes ? 2 : 4;
  sp1 = new Spread(int(rows.size()), cols, this);
  sp1->setObjectName(QStringLiteral("sp1"));
  const QStringList heads = fCodes ? QStringList{"Code", "Nme"} : QStringList{"특정기호", "내용", "개시일자", "종료일자"};
  for (int c = 1; c <= cols; ++c) sp1->SetText(0, c, heads[c - 1]);
  // Grid rows count from 1, with row 0 for the headings, while the vector counts from 0.
  for (int r = 1; r <= int(rows.size()); ++r) {
    const SpNumRow& x = rows[size_t(r - 1)];
    sp1->SetText(r, 1, x.code);
    sp1->SetText(r, 2, x.text);
    if (!fCodes) {
      sp1->SetText(r, 3, x.from);
      sp1->SetText(r, 4, x.to);
    }
  }
  sp1->SetColWidth(1, 8);
  sp1->SetColWidth(2, fCodes ? 60 : 50);
  sp1->SetOperationMode(Spread::OperationModeReadOnly);
  sp1->SetActiveCell(1, 1);
  sp1View = new SpreadView(sp1, this);
  sp1View->setObjectName(QStringLiteral("sp1View"));
  caption = new QLabel(QStringLiteral("특정기호"), this);
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Command1[0] = new QPushButton(QStringLiteral("확인"), this);
  Command1[1] = new QPushButton(QStringLiteral("취소"), this);
  for (int i = 0; i < 2; ++i) {
    Command1[size_t(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
    // Keeps Enter in the text box from pressing a button; there it completes the code through
    // Text1_Enter.
    Command1[size_t(i)]->setAutoDefault(false);
    connect(Command1[size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
  auto* v = new QVBoxLayout(this);
  v->addWidget(sp1View, 1);
  auto* h = new QHBoxLayout;
  h->addWidget(caption);
  h->addWidget(Text1, 1);
  h->addWidget(Command1[0]);
  h->addWidget(Command1[1]);
  v->addLayout(h);
  resize(fCodes ? 640 : 760, fCodes ? 220 : 480);
  connect(sp1, &Spread::Click, this, [this](int col, int row) { sp1_Click(col, row); });
  connect(sp1, &Spread::DblClick, this, [this](int col, int row) { sp1_DblClick(col, row); });
  // Only Return without a modifier confirms. The key arrives by reference and is cleared before
  // sp1_Enter, which may close the dialog.
  connect(sp1, &Spread::KeyDown, this, [this](int& key, int shift) {
    if (key == vbKeyReturn && shift == 0) {
      key = 0;
      sp1_Enter();
    }
  });
  Text1->installEventFilter(this);
}

FrmSpNum::~FrmSpNum() = default;

void FrmSpNum::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Form_Activate();
}

void FrmSpNum::Form_Activate() {
  // startRow counts grid rows from 1; zero or less leaves the first row active, and the F list
  // ignores it.
  if (fCodes_ || startRow <= 0) return;
  // the last row first, then the wanted one: the list opens with it at the top
  sp1->SetActiveCell(sp1->MaxRows(), 1);
  sp1->SetRow(sp1->MaxRows());
  sp1->SetCol(1);
  sp1->SetAction(Spread::ActionGotoCell);
  // A start row past the end is held to the last row: with the 169 built-in rows, 200 becomes 169.
  const int row = std::min(startRow, sp1->MaxRows());
  sp1->SetActiveCell(row, 1);
  sp1->SetRow(row);
  sp1->SetAction(Spread::ActionGotoCell);
}

void FrmSpNum::sp1_Click(int col, int row) {
  (void)col;
  if (row > 0 && row <= sp1->MaxRows()) Text1->setText(sp1->GetText(row, 1));
}

void FrmSpNum::sp1_DblClick(int col, int row) {
  // A double click on the headings must stop here, or it would confirm whatever code Text1 already
  // holds.
  if (row <= 0 || row > sp1->MaxRows()) return;
  sp1_Click(col, row);
  Command1_Click(0);
}

// Takes the active row rather than the text box, because moving with the arrow keys does not go
// through sp1_Click and Text1 may still show an earlier choice.
void FrmSpNum::sp1_Enter() {
  const int row = sp1->ActiveRow();
  if (row <= 0 || row > sp1->MaxRows()) return;
  Text1->setText(sp1->GetText(row, 1));
  Command1_Click(0);
}

// Completes the code and moves to the OK button without closing, so the user sees the full code
// before confirming.
void FrmSpNum::Text1_Enter() {
  Text1->setText(SpNum_Complete(Text1->text(), fCodes_ ? QChar('F') : QChar('V')));
  Command1[0]->setFocus();
}

void FrmSpNum::Command1_Click(int index) {
  // Cancelling leaves Sel_Code as it was.
  if (index != 0) {
    reject();
    return;
  }
  // stored trimmed: a code with blanks would not be found by the claim
  const QString code = Trim(Text1->text()).toUpper();
  // An empty box keeps the dialog open. Other text is not looked up in the grid, so a code outside
  // the list can be chosen by typing it.
  if (code.isEmpty()) return;
  Text1->setText(code);
  Sel_Code = code;
  accept();
}

bool FrmSpNum::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1) {
    if (event->type() == QEvent::FocusIn) {
      // Queued so that the selection is made after the focus event has been handled; otherwise the
      // click that gave the focus could clear it again.
      QMetaObject::invokeMethod(Text1, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // Returning true below keeps Return from the line edit and the dialog.
        Text1_Enter();
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void FrmSpNum::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace qel
