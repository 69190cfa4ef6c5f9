/*
 * Runs the modal window for one drug check, from the findings to the stored reasons.
 * Frm_HiraDur_Show hands in the check and the visit, the first show event runs Form_Activate, and
 * Fill spreads the findings over the grids before Memos_Load puts stored reasons back. Saving goes
 * from Button_Click through Validate and Memos_Store to the report. firstTime_ joins the two
 * halves: a stored reason found while loading clears it, and it decides on the warning box, the
 * resend button and whether a plain save reports. The outcome leaves through the global
 * NhicCall.Done, 0 before opening and -1 after a save.
 */
#include "services/drugreview/frm_hiradur.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/choice_dialogs.h"
#include "core/jumin.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "reception/chart_cover.h"
#include "reception/visit_write.h"
#include "services/class_dur.h"
#include "services/drugreview/class_lowdrug.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const QString kIngredientDb = QStringLiteral("c:\\qel\\sungbun.mdb");
const QString kWarnTitle = QStringLiteral("의약품 처방/조제 지원시스템 경고 메시지");
// Twips of the window's height with and without Button(2) (15 twips a pixel).
constexpr int kTallHeight = 11640 / 15;
// Both divisions are exact, 776 and 731 pixels, so the window grows by 45 pixels when the resend
// button shows.
constexpr int kShortHeight = 10965 / 15;

// "20070101" as "2007.01.01"; an empty date stays empty.
QString HiraDur_DateText(const QString& ymd) {
  const QString d = Trim(ymd);
  return d.isEmpty() ? QString() : Format_Amp(d, QStringLiteral("&&&&.&&.&&"));
}

QString HiraDur_MemoPath() { return Setting_ClaimDb() + QStringLiteral("_memo.mdb"); }

// Only the first character of the setting counts. The save button's caption, the resend button and
// the report itself all follow this one test.
bool HiraDur_ReportOn() { return Setting_DurReasonSend().startsWith(QLatin1Char('1')); }

// One field of a record, trimmed; empty when the column is missing or null.
QString HiraDur_Field(const Query& q, const QString& name) {
  return q.ColumnIndex(name) < 0 ? QString() : Trim(q.Value(name).toString());
}

// The first field of the row keyed by code in a table of db (empty when any of them is missing).
QString HiraDur_Lookup(Database* db, const QString& table, const QString& code, const QString& field) {
  // A null db is accepted, so callers can pass on what HiraDur_OpenRead gave them without testing
  // it. A blank code ends here without a query. The table name has to be put into the SQL text
  // because a parameter can stand only for a value; the code itself is bound.
  if (!db || Trim(code).isEmpty()) return QString();
  Query q(*db, QStringLiteral("SELECT * FROM %1 WHERE code = ?").arg(table));
  if (!q.Ok()) return QString();
  q.Bind(1, Trim(code));
  return q.Next() ? HiraDur_Field(q, field) : QString();
}

// Gives null when the file is missing or does not open; the callers take that as nothing to show
// and raise no message.
std::unique_ptr<Database> HiraDur_OpenRead(const QString& path) {
  return File_Exists(path) ? Database::Open(path, Database::ReadOnly) : nullptr;
}

// Indexed by grid number. Each title ends in an open bracket that Counts_Show closes after the
// number, so three rows read "(3건)".
const char* const kFrameTitles[] = {"병용금기 처방 의약품 (", "연령금기 처방 의약품 (", "급여중지 처방 의약품 (",
                                    "저함량 배수처방 의약품 ("};
// Only grids 0 to 2 have an entry, as these are the ones with a reason text box; grid 3 is checked
// row by row in Validate.
const char* const kNeedReason[] = {"병용금기 의약품을 처방하려면 사유를 반드시 입력하셔야 합니다.",
                                   "연령금기 의약품을 처방하려면 사유를 반드시 입력하셔야 합니다.",
                                   "급여중지 의약품을 처방하려면 사유를 반드시 입력하셔야 합니다."};

// One kind of claim memo; row is the fixed number written to memorow_i, not a row of a grid.
struct HiraDurMemoKind {
  const char* code;
  const char* name;
  int row;
};
// The index is the grid number, which Memos_Store passes as kind. The codes must stay within the
// filter that Memos_Load reads by and Memos_Store deletes by, MT017 or JT011 with any ending; a
// code outside it would be neither shown again nor replaced by the next save.
constexpr HiraDurMemoKind kMemoKinds[] = {{"JT0111", "병용금기 처방 사유", 26},
                                          {"JT0112", "연령금기 처방 사유", 27},
                                          {"JT0113", "급여중지 처방 사유", 28},
                                          {"MT017", "저함량 의약품 배수 처방사유", 22}};

}  // namespace

const QStringList& Frm_HiraDur::ReasonCodes() {
  // The letter before the dot is the stored code. Validate and Memos_Store take the first
  // character of the cell, and Memos_Load turns the letter back into an entry by its place in
  // "ABCE". There is no D, so E is position 3; a change of the order or the letters has to be made
  // in both places.
  static const QStringList list{QStringLiteral("A.용량조절중인 의약품"), QStringLiteral("B.환자의 자가조절이 필요한 의약품"),
                                QStringLiteral("C.투여시기마다 1회투약량을 달리하는 경우"),
                                QStringLiteral("E.기타 환자상태 등 고려 배수처방이 불가피한 경우")};
  return list;
}

Frm_HiraDur::Frm_HiraDur(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frm_HiraDur"));
  setWindowTitle(QStringLiteral("약제 처방(조제) 사유 입력"));
  auto* outer = new QVBoxLayout(this);
  Label_cfg = new QLabel(QStringLiteral("의약품 처방조제시스템으로 부터 다음 정보를 제공받았습니다. 처방사유를 기재후 청구하실 수 "
                                        "있습니다."),
                         this);
  outer->addWidget(Label_cfg);

  // The first three grids have seven columns, so their eighth heading is a null that the loop over
  // cols never reads.
  static const char* const heads[4][8] = {
      {"번호", "코드", "청구코드", "제품명", "성분", "제한사유", "처방사유", nullptr},
      {"번호", "코드", "청구코드", "제품명", "성분", "제한연령", "처방사유", nullptr},
      {"번호", "코드", "청구코드", "제품명", "성분", "제약회사", "처방사유", nullptr},
      {"번호", "코드", "청구코드", "제품명", "상한가", "적용일자", "처방사유코드", "구체적사유"}};
  for (int i = 0; i < 4; ++i) {
    Frame[size_t(i)] = new QGroupBox(this);
    Frame[size_t(i)]->setObjectName(QStringLiteral("Frame_%1").arg(i));
    auto* box = new QVBoxLayout(Frame[size_t(i)]);
    Label_Cnt[size_t(i)] = new QLabel(QString::fromUtf8(kFrameTitles[i]) + QStringLiteral("0건)"), Frame[size_t(i)]);
    box->addWidget(Label_Cnt[size_t(i)]);
    const int cols = i == 3 ? 8 : 7;
    Spread* g = Sp[size_t(i)] = new Spread(0, cols, this);
    for (int c = 1; c <= cols; ++c) g->SetText(0, c, QString::fromUtf8(heads[i][c - 1]));
    g->SetColWidth(1, 4);
    g->SetColWidth(2, 9);
    g->SetColWidth(3, 13);
    g->SetColWidth(4, 22);
    g->SetColWidth(5, i == 3 ? 8 : 18);
    g->SetColWidth(6, 13);
    g->SetColWidth(7, i == 3 ? 34 : 8);
    if (i == 3) g->SetColWidth(8, 30);
    // only the low-strength grid takes input: its reason code and detailed reason
    for (int c = 1; c <= cols; ++c) {
      // The grids have no rows yet, so lock and cell type are set by column with row -1 and not on
      // single cells; Fill adds the rows later.
      g->SetRow(-1);
      g->SetCol(c);
      g->SetLock(!(i == 3 && c >= 7));
    }
    if (i == 3) {
      g->SetRow(-1);
      g->SetCol(7);
      g->SetCellType(CellType::ComboBox);
      // The list is handed over as one string with a tab between the entries, so an entry must not
      // contain a tab itself.
      g->SetTypeComboBoxList(ReasonCodes().join(QLatin1Char('\t')));
    }
    g->SetProtect(true);
    SpView[size_t(i)] = new SpreadView(g, Frame[size_t(i)]);
    SpView[size_t(i)]->setObjectName(QStringLiteral("Sp_%1").arg(i));
    if (i < 3) {
      auto* row = new QHBoxLayout;
      row->addWidget(SpView[size_t(i)], 3);
      SSPanel1[size_t(i)] = new QLabel(QStringLiteral("처 방 사 유"), Frame[size_t(i)]);
      SSPanel1[size_t(i)]->setFrameShape(QFrame::Panel);
      SSPanel1[size_t(i)]->setAlignment(Qt::AlignCenter);
      row->addWidget(SSPanel1[size_t(i)]);
      TextSau[size_t(i)] = new QPlainTextEdit(Frame[size_t(i)]);
      TextSau[size_t(i)]->setObjectName(QStringLiteral("TextSau_%1").arg(i));
      // Tab moves on to the next control instead of putting a tab character into the reason.
      TextSau[size_t(i)]->setTabChangesFocus(true);
      row->addWidget(TextSau[size_t(i)], 2);
      box->addLayout(row);
    } else {
      Frame_LD[0] = new QGroupBox(QStringLiteral("저함량 배수처방 의약품 : 처방사유코드(필수)와 구체적 사유(처방사유코드가   "
                                                 "E일때만 기재)를 기재하세요"),
                                  Frame[3]);
      auto* ld = new QVBoxLayout(Frame_LD[0]);
      ld->addWidget(SpView[3]);
      box->addWidget(Frame_LD[0]);
      Frame_LD[1] = new QGroupBox(QStringLiteral("고함량 의약품 정보 : 위 저함량 코드를 선택하세요"), Frame[3]);
      auto* hi = new QVBoxLayout(Frame_LD[1]);
      Label_Low = new QLabel(QStringLiteral("저함량 의약품 : "), Frame_LD[1]);
      hi->addWidget(Label_Low);
      Spread* a = Sp[4] = new Spread(0, 6, this);
      static const char* const altHeads[] = {"코드", "청구코드", "제품명", "상한가", "적용일자", "삭제일자"};
      for (int c = 1; c <= 6; ++c) a->SetText(0, c, QString::fromUtf8(altHeads[c - 1]));
      a->SetColWidth(2, 13);
      a->SetColWidth(3, 30);
      a->SetColWidth(5, 13);
      a->SetColWidth(6, 13);
      a->SetProtect(true);
      for (int c = 1; c <= 6; ++c) {
        a->SetRow(-1);
        a->SetCol(c);
        a->SetLock(true);
      }
      SpView[4] = new SpreadView(a, Frame_LD[1]);
      SpView[4]->setObjectName(QStringLiteral("Sp_4"));
      hi->addWidget(SpView[4]);
      box->addWidget(Frame_LD[1]);
      connect(Sp[3], &Spread::Click, this, [this](int, int row) {
        // Row 0 is the heading, and a click on it selects no drug.
        if (row >= 1) Sp3_Click(row);
      });
    }
    outer->addWidget(Frame[size_t(i)]);
  }
  Label_msg[0] = new QLabel(QStringLiteral("* 처방내역 또는 기재하신 처방사유 내용 변경이 있으면 재전송하여 주십시요. 저함량 "
                                           "배수처방의약품 정보는 전송하지 않습니다."),
                            this);
  Label_msg[1] = new QLabel(QStringLiteral("* 재전송 버튼을 클릭하면 인증서 로그인후 실시간 전송이 되며, 인증서 로그인을 취소하거나 "
                                           "전송 실패가 발생하면 익일 오전에 전송됩니다."),
                            this);
  outer->addWidget(Label_msg[0]);
  outer->addWidget(Label_msg[1]);
  auto* buttons = new QHBoxLayout;
  cmdDurInfo = new QPushButton(QStringLiteral("성분 정보"), this);
  cmdDurInfo->setObjectName(QStringLiteral("cmdDurInfo"));
  // Qt makes push buttons in a dialog auto-default, so Enter could press one. It is switched off
  // here and for the three buttons below, which keeps Enter from saving or sending by accident.
  cmdDurInfo->setAutoDefault(false);
  buttons->addWidget(cmdDurInfo);
  connect(cmdDurInfo, &QPushButton::clicked, this, [this] {
    if (Cls_dur) FrmDur_Show(frmCallMain, this, *Cls_dur);
  });
  buttons->addStretch();
  static const char* const captions[] = {"처방(조제) 사유 저장", "이전 화면으로", "재 전 송"};
  // The numbers are the indices Button_Click works by; this order only places the resend button
  // between save and back.
  for (int i : {0, 2, 1}) {
    Button[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
    Button[size_t(i)]->setObjectName(QStringLiteral("Button_%1").arg(i));
    Button[size_t(i)]->setAutoDefault(false);
    buttons->addWidget(Button[size_t(i)]);
    connect(Button[size_t(i)], &QPushButton::clicked, this, [this, i] { Button_Click(i); });
  }
  outer->addLayout(buttons);
  resize(1000, kShortHeight);
}

Frm_HiraDur::~Frm_HiraDur() = default;

void Frm_HiraDur::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Qt can send a show event more than once in the life of a window. Filling again would wipe
  // reasons typed so far, so only the first one gets through.
  if (opened_) return;
  Form_Activate();
}

// Counts up to the first row where own code and claim code are both blank. One of them is enough:
// a finding whose order line gives no own code still counts through its claim code. Validation,
// storing, counting and reporting all take their row range from here.
int Frm_HiraDur::Rows(int grid) const {
  const Spread* g = Sp[size_t(grid)];
  int n = 0;
  while (n < g->MaxRows() && !(Trim(g->GetText(n + 1, 2)).isEmpty() && Trim(g->GetText(n + 1, 3)).isEmpty())) ++n;
  return n;
}

void Frm_HiraDur::Form_Activate() {
  if (opened_) return;
  opened_ = true;
  if (frmCallMain) Form_CenterOn(frmCallMain, this);
  else Form_CenterScreen(this);
  // The age in the caption is asked for as of today, not as of the visit date.
  QString today = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
  int32_t days = 0;
  const QString age = Age_Text(today, Cls_dur ? Cls_dur->durJuMin : QString(), 0, days);
  setWindowTitle(QStringLiteral("약제 처방(조제) 사유 입력 - ") + Trim(Visit.name) + QLatin1Char(' ') + age);
  Button[0]->setText(HiraDur_ReportOn() ? QStringLiteral("처방(조제) 사유 저장 및 전송") : QStringLiteral("처방(조제) 사유 저장"));
  const QString findings = Cls_dur ? Class_DUR::Message_Of(Cls_dur->durResultSet) : QString();
  // Has to be set before Fill, because Memos_Load can only clear it.
  firstTime_ = true;
  Fill();
  // Nothing stored means nothing to send again, so the button goes and the findings are shown as a
  // warning. When a reason was stored before, the warning is left out.
  if (firstTime_) {
    Button[2]->hide();
    Msg_Box(findings, vbExclamation, kWarnTitle);
  } else {
    Button[2]->show();
  }
  // With reporting off the resend button stays hidden even when stored reasons were found.
  if (!HiraDur_ReportOn()) Button[2]->hide();
  // isHidden tells whether the button itself was hidden, whatever the state of the window around
  // it.
  resize(width(), Button[2]->isHidden() ? kShortHeight : kTallHeight);
}

void Frm_HiraDur::Fill() {
  for (Spread* g : Sp) g->SetMaxRows(0);
  for (QPlainTextEdit* t : TextSau) t->clear();
  // Without findings the stored reasons are not loaded either, so firstTime_ stays true.
  if (!Cls_dur || Cls_dur->durResultSet.Count() <= 0) {
    Counts_Show();
    return;
  }
  // The result is not needed: a missing or unreadable file leaves the list empty, Search then
  // gives 0, and the price and date cells stay blank.
  LowDrug_Shared().Read();
  auto medi = HiraDur_OpenRead(Db_Medi + QStringLiteral(".mdb"));
  auto ingredients = HiraDur_OpenRead(kIngredientDb);
  // Turns a finding's line number into the own code of that order row. Text that is no number
  // becomes 0 and gives an empty code. The orderCode test is needed because calling an empty
  // std::function throws.
  const auto own = [this](const QString& lineNo) {
    const int row = int(Val(lineNo));
    return row > 0 && Visit.orderCode ? Code_TrimSuffix(Visit.orderCode(row)) : QString();
  };
  DurResultSet& rs = Cls_dur->durResultSet;
  // The result set carries its own read position and belongs to the caller's check. It is rewound
  // before the loop so that no finding is missed, and again after it so that the next reader
  // starts at the beginning.
  rs.Rewind();
  while (rs.Next()) {
    const DurFinding& f = rs.Current();
    // kinds 0, 1, 2 and 5 to grids 0 to 3; dose and period findings get no row
    const int grid = f.Kind == 5 ? 3 : (f.Kind >= 0 && f.Kind <= 2) ? f.Kind : -1;
    if (grid < 0) continue;
    const QString own1 = own(f.LineNo1);
    const QString maker = HiraDur_Lookup(medi.get(), QStringLiteral("medi"), own1, QStringLiteral("comp5"));
    const QString ingredient = HiraDur_Lookup(ingredients.get(), QStringLiteral("sungbun"), f.IngredientCode1, QStringLiteral("Nm"));
    Spread* g = Sp[size_t(grid)];
    const int r = g->MaxRows() + 1;
    g->SetMaxRows(r);
    g->SetText(r, 1, QString::number(r));
    if (f.Kind == 0) {
      const QString ingredient2 =
          HiraDur_Lookup(ingredients.get(), QStringLiteral("sungbun"), f.IngredientCode2, QStringLiteral("Nm"));
      // Both drugs of a combination share one row, with a line break between them in columns 2 to
      // 5. Memos_Store splits columns 2 to 4 at the same character and pairs the parts by
      // position, so the first drug has to come first in each of them.
      g->SetText(r, 2, own1 + QLatin1Char('\n') + own(f.LineNo2));
      g->SetText(r, 3, f.ClaimCode1 + QLatin1Char('\n') + f.ClaimCode2);
      g->SetText(r, 4, f.ProductName1 + QLatin1Char('\n') + f.ProductName2);
      g->SetText(r, 5, ingredient + QLatin1Char('\n') + ingredient2);
      g->SetText(r, 6, QStringLiteral("병용금기"));
      g->SetRowHeight(r, 26);  // the two drugs on two lines
      continue;
    }
    g->SetText(r, 2, own1);
    g->SetText(r, 3, f.ClaimCode1);
    g->SetText(r, 4, f.ProductName1);
    if (f.Kind == 1 || f.Kind == 2) {
      g->SetText(r, 5, ingredient);
      g->SetText(r, 6, f.Kind == 1 ? f.AgeLimit : maker);
    } else {
      // The visit date decides which price applies, not today's. With no valid entry the two cells
      // stay blank, but the row remains and still needs a reason code.
      const int at = LowDrug_Shared().Search(f.ClaimCode1, Trim(Visit.date));
      if (at > 0) {
        g->SetText(r, 5, LowDrug_Shared().Rec_Text(Class_LowDrug::SUpper, at));
        g->SetText(r, 6, HiraDur_DateText(LowDrug_Shared().Rec_Text(Class_LowDrug::ApDate, at)));
      }
    }
  }
  rs.Rewind();
  // The memos are matched against the grid rows, so this can run only after the loop has added
  // them.
  Memos_Load();
  Counts_Show();
  // Selects the first low-strength drug so that its alternatives show without a click.
  if (Rows(3) > 0) Sp3_Click(1);
}

void Frm_HiraDur::Memos_Load() {
  auto db = HiraDur_OpenRead(HiraDur_MemoPath());
  if (!db) return;
  // Combination memos are stored once per drug with the same text. Each one read replaces the
  // box's content, so with differing texts the one with the highest row_i stays.
  Query q(*db, QStringLiteral("SELECT * FROM ask_memo WHERE chartno_t = ? AND ymd_t = ? AND "
                              "(memocode_t = 'MT017' OR memocode_t LIKE 'JT011%') ORDER BY row_i"));
  if (!q.Ok()) return;
  q.Bind(1, Trim(Visit.chartNo));
  q.Bind(2, Trim(Visit.date));
  while (q.Next()) {
    const QString code = HiraDur_Field(q, QStringLiteral("memocode_t"));
    if (code == QLatin1String("MT017")) {
      const QString claim = HiraDur_Field(q, QStringLiteral("memo1_t"));
      for (int r = 1; r <= Rows(3); ++r) {
        // The loop goes on after a match, so a drug found on several rows gets its reason on each
        // of them.
        if (Trim(Sp[3]->GetText(r, 3)) != claim) continue;
        const int at = QStringLiteral("ABCE").indexOf(HiraDur_Field(q, QStringLiteral("memo2_t")).left(1).toUpper());
        Sp[3]->SetText(r, 7, at >= 0 ? ReasonCodes()[at] : QString());
        Sp[3]->SetText(r, 8, HiraDur_Field(q, QStringLiteral("memo3_t")));
        firstTime_ = false;
      }
      continue;
    }
    const int grid = code == QLatin1String("JT0111") ? 0 : code == QLatin1String("JT0112") ? 1 : code == QLatin1String("JT0113") ? 2 : -1;
    // A stored reason whose kind has no finding in this check is passed over and does not count as
    // found, so firstTime_ is not cleared by it.
    if (grid < 0 || Rows(grid) == 0) continue;
    TextSau[size_t(grid)]->setPlainText(HiraDur_Field(q, QStringLiteral("sau")));
    firstTime_ = false;
  }
}

void Frm_HiraDur::Counts_Show() {
  for (int i = 0; i < 4; ++i)
    Label_Cnt[size_t(i)]->setText(QString::fromUtf8(kFrameTitles[i]) + QString::number(Rows(i)) + QStringLiteral("건)"));
}

// Reads the file and not the shared list, and without a date condition, so pairs not yet started
// or already deleted are listed too, with their dates in columns 5 and 6.
void Frm_HiraDur::Sp3_Click(int row) {
  Label_Low->setText(QStringLiteral("저함량 의약품 : ") + Sp[3]->GetText(row, 4));
  Spread* a = Sp[4];
  // Emptied before the file is opened, so a missing file leaves no alternatives of the drug
  // selected before.
  a->SetMaxRows(0);
  auto db = HiraDur_OpenRead(LowDrug_Path());
  if (!db) return;
  Query q(*db, QStringLiteral("SELECT * FROM lowdrug WHERE sicode = ? ORDER BY sicode, licode, apdate DESC"));
  if (!q.Ok()) return;
  q.Bind(1, Trim(Sp[3]->GetText(row, 3)));
  while (q.Next()) {
    const int r = a->MaxRows() + 1;
    a->SetMaxRows(r);
    a->SetText(r, 2, HiraDur_Field(q, QStringLiteral("licode")));
    a->SetText(r, 3, HiraDur_Field(q, QStringLiteral("liname")) + QLatin1Char(' ') + HiraDur_Field(q, QStringLiteral("lstand")) +
                         HiraDur_Field(q, QStringLiteral("lunit")));
    a->SetText(r, 4, HiraDur_Field(q, QStringLiteral("lUpper")));
    a->SetText(r, 5, HiraDur_DateText(HiraDur_Field(q, QStringLiteral("apDate"))));
    a->SetText(r, 6, HiraDur_DateText(HiraDur_Field(q, QStringLiteral("delDate"))));
  }
}

// Disabling a group box disables everything inside it, grids and text boxes included. cmdDurInfo
// is in neither array and stays usable.
void Frm_HiraDur::Controls_Enable(bool on) {
  for (QGroupBox* f : Frame) f->setEnabled(on);
  for (QPushButton* b : Button) b->setEnabled(on);
}

// Stops at the first problem, shows it and moves the focus there. A false return has already
// enabled the controls again, which Button_Click relies on; reasons is written only on success.
bool Frm_HiraDur::Validate(QString* reasons) {
  for (int i = 0; i < 3; ++i) {
    if (Rows(i) > 0 && Trim(TextSau[size_t(i)]->toPlainText()).isEmpty()) {
      Msg_Box(QString::fromUtf8(kNeedReason[i]), vbExclamation, QStringLiteral("확인"));
      // Must come before setFocus: the text box sits in a frame that Button_Click disabled, and a
      // disabled widget cannot take the focus.
      Controls_Enable(true);
      TextSau[size_t(i)]->setFocus();
      return false;
    }
  }
  const QString errTitle = QStringLiteral("에러..");
  for (int r = 1; r <= Rows(3); ++r) {
    // The cell holds the whole list entry, so "E.기타..." is reduced to E. A detailed reason is
    // required with E and refused with any other code.
    const QString code = Trim(Sp[3]->GetText(r, 7)).left(1).toUpper();
    const bool detail = !Trim(Sp[3]->GetText(r, 8)).isEmpty();
    QString msg;
    if (code.isEmpty()) msg = QStringLiteral("처방 사유코드를 확인하세요");
    else if (code == QLatin1String("E") && !detail) msg = QStringLiteral("처방사유코드가 E 입니다.\r\n구체적 사유를 기재하시기 바랍니다.");
    else if (code != QLatin1String("E") && detail) msg = QStringLiteral("처방사유코드가 E 일때만 구체적 사유를 기재하실 수 있습니다.");
    if (msg.isEmpty()) continue;
    Msg_Box(msg, vbExclamation, errTitle);
    Controls_Enable(true);
    // A missing code leads to column 7; a detail that is missing or not allowed leads to column 8.
    Sp[3]->SetActiveCell(r, code.isEmpty() ? 7 : 8);
    return false;
  }
  reasons->clear();
  // Each text gets a space in front, so "a" and "b" become " a b". Kinds without findings and the
  // low-strength codes are left out.
  for (int i = 0; i < 3; ++i)
    if (Rows(i) > 0) *reasons += QLatin1Char(' ') + Trim(TextSau[size_t(i)]->toPlainText());
  return true;
}

bool Frm_HiraDur::Memos_Store(const QString& ipwe) {
  const QString path = HiraDur_MemoPath();
  const QString chartNo = Trim(Visit.chartNo), date = Trim(Visit.date);
  DbError e;
  auto db = File_Exists(path) ? Database::Open(path, Database::ReadWrite, &e) : nullptr;
  // When the file does not exist, Open is not called and e stays empty; this gives the message box
  // below a cause to show.
  if (!db && !e.Failed()) e.text = QStringLiteral("파일이 없습니다: ") + path;
  // the old reasons go only together with the new ones: one transaction for both
  bool ok = db && db->Begin(&e);
  // Takes out only the memos this window writes; other memos of the same visit stay.
  ok = ok && db->Exec(QStringLiteral("DELETE FROM ask_memo WHERE chartno_t = ? AND ymd_t = ? AND "
                                     "(memocode_t = 'MT017' OR memocode_t LIKE 'JT011%')"),
                      {chartNo, date}, &e);
  int rowNo = 1;
  if (ok) {
    // Asked after the delete, so the numbers continue behind the memos that remain: with 4 as the
    // highest, the first new one gets 5. MAX over no rows is null, and numbering then starts at 1.
    const QVariant top = db->Scalar(QStringLiteral("SELECT MAX(row_i) FROM ask_memo WHERE chartno_t = ? AND ymd_t = ?"),
                                    {chartNo, date}, &e);
    ok = !e.Failed();
    rowNo = top.isNull() ? 1 : top.toInt() + 1;
  }
  const QString insert = QStringLiteral(
      "INSERT INTO ask_memo (chartno_t, ymd_t, ipwe_i, row_i, memorow_i, memocode_t, memoname_t, memo1_t, memo2_t, "
      "memo3_t, memo5_t, memo6_t, memo7_t, sorttag, sau) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  // a value the memo table leaves out keeps the column's default
  const auto put = [&](int kind, const QString& claim, const QVariant& m2, const QVariant& m3, const QVariant& m5,
                       const QString& name, const QString& own, const QVariant& tag, const QVariant& sau) {
    // After the first failure the remaining calls do nothing. That keeps the first error in e for
    // the message and leads to the rollback.
    if (!ok) return;
    const HiraDurMemoKind& k = kMemoKinds[kind];
    const QVariant blank = QStringLiteral(" ");
    ok = db->Exec(insert,
                  {chartNo, date, int(Val(ipwe)), rowNo++, k.row, QString::fromLatin1(k.code), QString::fromUtf8(k.name), claim,
                   m2, m3, m5.isNull() ? blank : m5, name, own, tag, sau},
                  &e);
  };
  const auto cell = [this](int grid, int r, int c) { return Trim(Sp[size_t(grid)]->GetText(r, c)); };
  for (int r = 1; r <= Rows(0); ++r) {
    const QStringList own = cell(0, r, 2).split(QLatin1Char('\n')), claim = cell(0, r, 3).split(QLatin1Char('\n')),
                      name = cell(0, r, 4).split(QLatin1Char('\n'));
    // A part that is not there gives an empty text instead of an access beyond the list.
    const auto at = [](const QStringList& l, int i) { return i < l.size() ? Trim(l[i]) : QString(); };
    // Each name is cut to 25 bytes on its own, so a long first name cannot push out the second;
    // with the comma the pair takes 51 bytes at most.
    const QString pair = Str_CutByte(at(name, 0), 25) + QLatin1Char(',') + Str_CutByte(at(name, 1), 25);
    const QString tag = at(claim, 0) + QLatin1Char(',') + at(claim, 1);
    const QString sau = Trim(TextSau[0]->toPlainText());
    // One combination becomes two memos, one per drug. Claim codes A1 and B2 give a memo for A1
    // and one for B2, both with the tag "A1,B2", the same name pair and the same reason.
    for (int d = 0; d < 2; ++d) put(0, at(claim, d), QVariant(), QVariant(), pair, at(name, d), at(own, d), tag, sau);
  }
  // The grid number serves as the memo kind as well. The one text of the kind is repeated in the
  // memo of each of its rows.
  for (int grid = 1; grid <= 2; ++grid)
    for (int r = 1; r <= Rows(grid); ++r)
      put(grid, cell(grid, r, 3), QVariant(), QVariant(), QVariant(), cell(grid, r, 4), cell(grid, r, 2), QVariant(),
          Trim(TextSau[size_t(grid)]->toPlainText()));
  // Only the letter of the reason code is stored, with the detail beside it; these memos carry no
  // sau text.
  for (int r = 1; r <= Rows(3); ++r)
    put(3, cell(3, r, 3), cell(3, r, 7).left(1).toUpper(), cell(3, r, 8), QVariant(), cell(3, r, 4), cell(3, r, 2),
        QVariant(), QVariant());
  ok = ok && db->Commit(&e);
  if (ok) return true;
  // Also reached when Begin or Commit failed. The message tells the user that the earlier reasons
  // are still there, which holds because the delete is undone together with the inserts.
  if (db) db->Rollback();
  Msg_Box(QStringLiteral("처방사유를 저장하지 못했습니다. 이전에 저장된 사유는 그대로 있습니다.\r\n") + e.text, vbExclamation,
          QStringLiteral("에러.."));
  return false;
}

void Frm_HiraDur::Button_Click(int index) {
  // Leaves NhicCall.Done at 0, so the caller sees that nothing was saved. Typed reasons are
  // dropped without a question.
  if (index == 1) {
    close();
    return;
  }
  // Blocks a second click while the save runs. Each way out from here has to enable the controls
  // again.
  Controls_Enable(false);
  QString reasons;
  if (!Validate(&reasons)) return;
  const int cls = Visit.insClass;
  // Classes 1 and 7 give "4", 2 to 5 and 8 to 11 give "5", and the rest leave the field empty.
  // Class 3, for example, gives insurer "5" and ipwe_ "1".
  const QString insurer = (cls == 1 || cls == 7) ? QStringLiteral("4")
                          : ((cls >= 2 && cls <= 5) || (cls >= 8 && cls <= 11)) ? QStringLiteral("5")
                                                                                  : QString();
  if ((cls >= 1 && cls <= 5) || cls == 12 || cls == 14 || cls == 16) ipwe_ = QStringLiteral("1");
  else if ((cls >= 6 && cls <= 11) || cls == 13 || cls == 15 || cls == 17) ipwe_ = QStringLiteral("2");
  else ipwe_.clear();
  // Storing comes before reporting, so reasons that could not be saved are not sent.
  if (!Memos_Store(ipwe_)) {
    Controls_Enable(true);
    return;
  }
  // Low-strength findings do not count here: a visit that has only those is saved but not
  // reported.
  const bool reported = Rows(0) > 0 || Rows(1) > 0 || Rows(2) > 0;
  // A plain save reports only while no stored reason had been found on opening. Changes to reasons
  // saved earlier go out only with the resend button, index 2.
  if (reported && Cls_dur && HiraDur_ReportOn() && (index == 2 || firstTime_)) {
    const QString inst = Setting_InstitutionNo();
    QString line = reasons;
    // The pair is replaced before the single characters, so a Windows line end becomes one space
    // and not two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The position is the field number: AddReport gets 1 to 9 in this order, so the empty fields 4
    // and 6 have to keep their places. Field 8 turns the value round: ipwe_ "1" is sent as "2",
    // and any other value, the empty one included, as "1".
    const QString entries[] = {inst, Trim(Visit.date), inst, QString(), Trim(Visit.name), QString(), insurer,
                               ipwe_ == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1"), line};
    for (int i = 0; i < 9; ++i) Cls_dur->AddReport(i + 1, entries[i]);
    Cls_dur->Report();
  }
  Controls_Enable(true);
  // Reached only after the memos were committed; Frm_HiraDur_Show reads it as soon as the window
  // has closed.
  NhicCall.Done = -1;
  close();
}

bool Frm_HiraDur_Show(QWidget* caller, Class_DUR& dur, const HiraDurVisit& visit) {
  Frm_HiraDur w(caller);
  // The members have to be filled before Show_Modal, because the first show event already reads
  // the check and the visit. The window keeps only a pointer to dur, which must therefore live
  // until the call returns.
  w.frmCallMain = caller;
  w.Cls_dur = &dur;
  w.Visit = visit;
  // Reset for each call, so that a -1 left by an earlier save is not taken for this one. Closing
  // the window in any way other than a successful save leaves the 0 and returns false.
  NhicCall.Done = 0;
  Show_Modal(&w);
  return NhicCall.Done == -1;
}

}  // namespace qel
