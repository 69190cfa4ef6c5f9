/*
 * Turns the findings of a drug review into a list of drugs and opens FrmDataInfo for the chosen
 * one. frmDur_Show hands the window its result set and a lookup into the order grid; the first
 * show runs Form_Load, which has Dur_DrugRows flatten the findings into rows_ and copies them to
 * the grid. Grid row r stands for rows_[r - 1], and cmdList_Click relies on that to get from the
 * active row to the drug's ingredient and age code.
 */
#include "chart/frm_dur.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "chart/frm_data_info.h"
#include "chart/frmchart.h"
#include "chart/order_grid.h"
#include "chart/ingredient_lists.h"
#include "core/dur_refs.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/outside/dur_review.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "services/class_dur.h"

namespace qel {

namespace {

const QString kDurInfoTitle = QStringLiteral("성분 정보");

const char* const kDurKindText[] = {"병용금기", "연령금기", "급여중지", "최대용량", "최대기간", "저함량 배수"};

QString DurKind_Text(int kind) {
  return kind >= 0 && kind <= 5 ? QString::fromUtf8(kDurKindText[kind]) : QString::number(kind);
}

// Columns of the findings grid.
namespace DurCol {
constexpr int Kind = 1, Claim = 2, Name = 3, Ingredient = 4, Age = 5, Message = 6, Count = 6;
}

}  // namespace

// Takes the first number in the text and puts the unit digit in front of it: "12세 미만" gives "3" +
// "12" = 312, "6개월" gives 26 and "4주" gives 14. A number without a unit counts as years. The
// result must fit 16 bits, so years end at 2767 (32767) and 2768 gives 0.
int16_t Dur_AgeCode(const QString& text) {
  static const QRegularExpression number(QStringLiteral("(\\d+)\\s*(세|개월|주)?"));
  const QRegularExpressionMatch m = number.match(text);
  if (!m.hasMatch()) return 0;
  const QString unit = m.captured(2);
  const QString digit = unit == QStringLiteral("개월") ? QStringLiteral("2") : unit == QStringLiteral("주") ? QStringLiteral("1")
                                                                                                            : QStringLiteral("3");
  const int code = int(Val(digit + QString::number(m.captured(1).toInt())));
  return code > 0 && code <= 32767 ? int16_t(code) : int16_t(0);
}

// Rewinds the result set and walks it to its end, so the caller's position in rs is lost. Claim
// code, name, ingredient and age limit are trimmed, which lets later checks use isEmpty; the
// message is kept as it came.
std::vector<DurDrugRow> Dur_DrugRows(DurResultSet& rs, const std::function<int16_t(int row)>& orderAge) {
  std::vector<DurDrugRow> out;
  auto add = [&](const DurFinding& f, const QString& claim, const QString& name, const QString& ingredient,
                 const QString& lineNo) {
    DurDrugRow d;
    d.kind = f.Kind;
    d.claimCode = Trim(claim);
    d.name = Trim(name);
    d.ingredient = Trim(ingredient);
    d.ageLimit = Trim(f.AgeLimit);
    d.message = f.MessageText;
    if (orderAge) d.age = orderAge(int(Val(lineNo)));
    // The order grid's age comes first; the limit text is the fallback for age findings (kind 1)
    // alone. Other kinds stay at 0, and cmdList_Click then refuses the age list for them.
    if (d.age == 0 && f.Kind == 1) d.age = Dur_AgeCode(d.ageLimit);
    out.push_back(d);
  };
  rs.Rewind();
  while (rs.Next()) {
    const DurFinding& f = rs.Current();
    add(f, f.ClaimCode1, f.ProductName1, f.IngredientCode1, f.LineNo1);
    // The second drug gets its own row when it has a claim code or an ingredient code; without
    // both there is nothing to look up. The two rows share the finding's age limit and message.
    if (f.Kind == 0 && !Trim(f.ClaimCode2 + f.IngredientCode2).isEmpty())
      add(f, f.ClaimCode2, f.ProductName2, f.IngredientCode2, f.LineNo2);
  }
  return out;
}

frmDur::frmDur(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDur"));
  setWindowTitle(QStringLiteral("의약품 처방/조제 지원시스템 점검 결과"));
  resize(860, 420);
  auto* lay = new QVBoxLayout(this);
  auto* note = new QLabel(QStringLiteral("약품을 선택하고 보려는 목록의 단추를 누르세요."), this);
  lay->addWidget(note);
  Sp = new Spread(0, DurCol::Count, this);
  Sp->setObjectName(QStringLiteral("Sp"));
  static const char* const titles[] = {"구분", "청구코드", "제품명", "성분코드", "제한연령", "내용"};
  for (int c = 1; c <= DurCol::Count; ++c) Sp->SetText(0, c, QString::fromUtf8(titles[c - 1]));
  Sp->SetColWidth(DurCol::Kind, 10);
  Sp->SetColWidth(DurCol::Claim, 11);
  Sp->SetColWidth(DurCol::Name, 24);
  Sp->SetColWidth(DurCol::Ingredient, 10);
  Sp->SetColWidth(DurCol::Age, 9);
  Sp->SetColWidth(DurCol::Message, 40);
  // The grid has no rows yet, so the lock is set per column through row -1 instead of cell by
  // cell.
  for (int c = 1; c <= DurCol::Count; ++c) {
    Sp->SetRow(-1);
    Sp->SetCol(c);
    Sp->SetLock(true);
  }
  Sp->SetProtect(true);
  Sp->SetOperationMode(Spread::OperationModeRow);
  SpView = new SpreadView(Sp, this);
  SpView->setObjectName(QStringLiteral("Sp"));
  lay->addWidget(SpView);
  auto* buttons = new QHBoxLayout;
  static const char* const captions[] = {"동일성분 약품(&1)", "병용금기 약품(&2)", "연령금기 약품(&3)", "닫 기"};
  for (int i = 0; i < 4; ++i) {
    if (i == 3) buttons->addStretch();
    cmdList[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
    cmdList[size_t(i)]->setObjectName(QStringLiteral("cmdList_%1").arg(i));
    // Qt makes a dialog's push buttons auto-default, so Enter pressed in the grid could otherwise
    // trigger one of them.
    cmdList[size_t(i)]->setAutoDefault(false);
    buttons->addWidget(cmdList[size_t(i)]);
    connect(cmdList[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdList_Click(i); });
  }
  lay->addLayout(buttons);
  // a double click on a drug lists the drugs of its ingredient
  connect(Sp, &Spread::DblClick, this, [this](int, int row) {
    // Row 0 holds the headings. The row number is only tested here: cmdList_Click works on the
    // grid's active row.
    if (row >= 1) cmdList_Click(0);
  });
}

frmDur::~frmDur() = default;

void frmDur::Form_Load() {
  loaded_ = true;
  rows_.clear();
  // OrderAge is used during this call, so it must be set before the window is shown. Without
  // Cls_dur the list stays empty and the three list buttons are disabled, leaving only the close
  // button.
  if (Cls_dur) rows_ = Dur_DrugRows(Cls_dur->durResultSet, OrderAge);
  Sp->SetMaxRows(int(rows_.size()));
  for (int i = 0; i < int(rows_.size()); ++i) {
    const DurDrugRow& d = rows_[size_t(i)];
    const int r = i + 1;
    Sp->SetText(r, DurCol::Kind, DurKind_Text(d.kind));
    Sp->SetText(r, DurCol::Claim, d.claimCode);
    Sp->SetText(r, DurCol::Name, d.name);
    Sp->SetText(r, DurCol::Ingredient, d.ingredient);
    Sp->SetText(r, DurCol::Age, d.ageLimit);
    Sp->SetText(r, DurCol::Message, d.message);
  }
  if (!rows_.empty()) Sp->SetActiveCell(1, 1);
  for (int i = 0; i < 3; ++i) cmdList[size_t(i)]->setEnabled(!rows_.empty());
}

void frmDur::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!loaded_) Form_Load();
  SpView->setFocus();
}

// Each check that fails shows its reason and returns before FrmDataInfo is created. The exception
// is the ingredient name file, whose absence is only reported.
void frmDur::cmdList_Click(int index) {
  if (index == 3) {
    close();
    return;
  }
  if (index < 0 || index > 2) return;
  const int row = Sp->ActiveRow();
  if (row < 1 || row > int(rows_.size())) {
    Msg_Box(QStringLiteral("목록에서 약품을 선택하세요."), vbInformation, kDurInfoTitle);
    return;
  }
  const DurDrugRow& d = rows_[size_t(row - 1)];
  // The list buttons stand in the order of the list kinds, so button 0 asks for kind 1 and button
  // 2 for kind 3, the age limit.
  const int16_t gb = int16_t(index + 1);
  // what the list needs: the drug's ingredient or age limit, the fee master, the partner pairs
  if (gb != IngredientKind::AgeLimit && d.ingredient.isEmpty()) {
    Msg_Box(d.name + QStringLiteral(" : 성분코드가 없는 약품이라 목록을 만들 수 없습니다."), vbInformation, kDurInfoTitle);
    return;
  }
  if (gb == IngredientKind::AgeLimit && d.age == 0) {
    Msg_Box(d.name + QStringLiteral(" : 연령금기 정보가 없는 약품입니다."), vbInformation, kDurInfoTitle);
    return;
  }
  const QString medi = Db_Medi + QStringLiteral(".mdb");
  if (!File_Exists(medi)) {
    Msg_Box(QStringLiteral("수가자료(") + medi + QStringLiteral(")가 없어 목록을 만들 수 없습니다."), vbExclamation, kDurInfoTitle);
    return;
  }
  if (gb == IngredientKind::Contraindicated && !File_Exists(Dur_RefDb)) {
    Msg_Box(QStringLiteral("병용금기 성분자료(") + Dur_RefDb + QStringLiteral(")가 없어 병용금기 약품목록을 만들 수 없습니다."),
            vbExclamation, kDurInfoTitle);
    return;
  }
  if (gb != IngredientKind::Contraindicated && !File_Exists(Sungbun_Db))
    Msg_Box(QStringLiteral("성분명 자료(") + Sungbun_Db + QStringLiteral(")가 없어 성분명 없이 목록을 보여줍니다."), vbInformation,
            kDurInfoTitle);
  // The window lives on the stack for the length of the modal call, and its fields are filled
  // first because its load reads them as it is shown.
  FrmDataInfo info(this);
  info.frm = frmCallMain ? frmCallMain : this;
  info.g_Gb = gb;
  info.g_SungbunCd = d.ingredient;
  info.g_Age = d.age;
  Show_Modal(&info);
  SpView->setFocus();
}

void frmDur_Show(QWidget* chart, QWidget* over, Class_DUR& dur) {
  frmDur w(over ? over : chart);
  w.frmCallMain = chart;
  w.Cls_dur = &dur;
  // a finding's line number is its order-grid row: the age limit that order entry put there
  if (auto* c = qobject_cast<frmchart*>(chart); c && c->ChtSp[ChtGrid::Order]) {
    Spread* order = c->ChtSp[ChtGrid::Order];
    w.OrderAge = [order](int row) -> int16_t {
      // A blank line number reaches this point as 0 and ends as "no age", like a row outside the
      // grid.
      if (row < 2 || row > order->MaxRows()) return 0;
      const QString sw = Trim(order->GetText(row, OrdCol::DurAgeSw)), age = Trim(order->GetText(row, OrdCol::DurAge));
      // Unit and number are both needed: "3" with "12" gives 312, while either one blank or zero
      // gives 0.
      if (Val(sw) <= 0 || Val(age) <= 0) return 0;
      // the unit digit followed by the number, as the fee master keeps them
      const int code = int(Val(sw + QString::number(int(Val(age)))));
      return code > 0 && code <= 32767 ? int16_t(code) : int16_t(0);
    };
  }
  Show_Modal(&w);
}

}  // namespace qel
