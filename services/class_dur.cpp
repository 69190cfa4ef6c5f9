/*
 * Collects a prescription as a table of text cells, has the review client check it, and turns the
 * findings into one message plus two flags. Clear comes first, since it sets the failure state
 * that Check obeys; then the cells are written, Check runs, and Report sends the reasons. Check
 * and Report both rebuild the medicine list from the same table, so the table has to stay
 * unchanged between them. An answer is compared with the prescription sent before its message is
 * built.
 */
#include "services/class_dur.h"

#include "core/answer_fields.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"

namespace qel {

namespace {
// Indexed by a finding's kind, 0 to 5, so the order here is fixed; Message_Of tests the range
// before reading it.
const char* const kHeadings[] = {"[병용금기 처방 의약품]", "[연령금기 처방 의약품]", "[급여중지 처방 의약품]",
                                 "[최대용량 처방 의약품]", "[최대기간 처방 의약품]", "[저함량 배수 처방 의약품]"};
bool Needs_Reason(int kind) { return kind == 0 || kind == 1 || kind == 2 || kind == 5; }
}  // namespace

// Leaves told_ as it is, so a client that keeps failing does not bring up the box again at each
// new check.
void Class_DUR::Clear() {
  isDur = isShow = false;
  message_.clear();
  durJuMin.clear();
  table_.clear();
  report_.fill(QString());
  durResultSet.Clear();
  failed_ = !Dur_Review().Clear();
  if (failed_) Tell_NotRun();
}

void Class_DUR::Tell_NotRun() {
  failed_ = true;
  if (told_) return;
  told_ = true;
  Msg_Box(QStringLiteral("의약품 처방/조제 지원시스템(DUR) 점검을 하지 못했습니다.\r\n점검 없이 계속합니다."),
          vbExclamation, QStringLiteral("주의"));
}

void Class_DUR::InsertMedicine(int col, int row, const QString& text) {
  if (row < 1 || col < 0 || col > 9) return;
  // Skipped rows come into being blank: writing row 3 of an empty table makes three rows, and
  // Medicines passes on the two blank ones as well.
  if (row > int(table_.size())) table_.resize(size_t(row));
  table_[size_t(row - 1)][size_t(col)] = text;
}

QString Class_DUR::Cell(int row, int col) const {
  if (row < 1 || row > int(table_.size()) || col < 0 || col > 9) return QString();
  return table_[size_t(row - 1)][size_t(col)];
}

std::vector<DurMedicine> Class_DUR::Medicines() const {
  std::vector<DurMedicine> m;
  for (const auto& r : table_) {
    DurMedicine d;
    d.kind = int(CLng(Val(r[1])));
    d.claimCode = r[2];
    d.name = r[3];
    d.ingredient = r[4];
    d.lineNo = r[5];
    d.dose = float(Val(r[6]));
    d.times = float(Val(r[7]));
    d.days = int(CLng(Val(r[8])));
    m.push_back(d);
  }
  return m;
}

QString Class_DUR::Message_Of(DurResultSet& rs, bool* needsReason) {
  QString text;
  bool reason = false;
  // No valid kind equals -1, so even a first finding of kind 0 gets its heading.
  int last = -1;
  rs.Rewind();
  while (rs.Next()) {
    const DurFinding& f = rs.Current();
    // Findings are not sorted here: kinds 0, 0, 3 give two headings, but 0, 3, 0 give three, the
    // first one repeated.
    if (f.Kind != last) {
      if (!text.isEmpty()) text += QStringLiteral("\r\n\r\n");
      if (f.Kind >= 0 && f.Kind <= 5) text += QString::fromUtf8(kHeadings[f.Kind]);
      last = f.Kind;
    }
    text += QStringLiteral("\r\n") + f.MessageText;
    reason = reason || Needs_Reason(f.Kind);
  }
  rs.Rewind();
  // a finding without a text must not leave the message ending in a line break
  while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) text.chop(1);
  if (needsReason) *needsReason = reason;
  return text;
}

// Stops at the first damage found, counting findings from 1 for the text. The result set is
// rewound on both sides, so a later reader starts at the first finding.
QString Class_DUR::Answer_Damage(const std::vector<DurMedicine>& sent, DurResultSet& rs) {
  using K = AnswerKind;
  const QString answer = QStringLiteral("DUR 점검 결과");
  int n = 0;
  QString damage;
  rs.Rewind();
  while (damage.isEmpty() && rs.Next()) {
    const DurFinding& f = rs.Current();
    const QString at = answer + QStringLiteral(" ") + QString::number(++n) + QStringLiteral("번째 항목");
    if (f.Kind < 0 || f.Kind > 5) {
      damage = at + QStringLiteral("의 종류(") + QString::number(f.Kind) + QStringLiteral("): 0에서 5가 아닙니다");
      break;
    }
    const std::pair<AnswerField, const QString*> texts[] = {
        {{"내용(MessageText)", K::Text}, &f.MessageText},       {{"청구코드(ClaimCode1)", K::Text, 9}, &f.ClaimCode1},
        {{"청구코드(ClaimCode2)", K::Text, 9}, &f.ClaimCode2},  {{"제품명(ProductName1)", K::Text}, &f.ProductName1},
        {{"제품명(ProductName2)", K::Text}, &f.ProductName2},   {{"성분코드(IngredientCode1)", K::Text}, &f.IngredientCode1},
        {{"성분코드(IngredientCode2)", K::Text}, &f.IngredientCode2}, {{"줄번호(LineNo1)", K::Text}, &f.LineNo1},
        {{"줄번호(LineNo2)", K::Text}, &f.LineNo2},            {{"연령제한(AgeLimit)", K::Text}, &f.AgeLimit}};
    for (const auto& [rule, value] : texts) {
      const QString why = Answer_FieldDamage(*value, rule);
      if (!why.isEmpty()) {
        damage = Answer_Told(at, rule, Answer_Shown(*value), why);
        break;
      }
    }
    if (!damage.isEmpty()) break;
    // a finding points back at a medicine of this prescription by its line and claim code
    const auto names = [&](const QString& line, const QString& code) {
      // The first medicine with the line number decides; a later one with the same number is not
      // looked at.
      for (const DurMedicine& m : sent)
        if (Trim(m.lineNo) == Trim(line)) return Trim(m.claimCode) == Trim(code);
      return false;
    };
    // The second medicine is checked for kind 0 alone, and there only if its line number or claim
    // code is filled.
    if (!names(f.LineNo1, f.ClaimCode1))
      damage = at + QStringLiteral("의 약(줄번호 ") + Trim(f.LineNo1) + QStringLiteral(", 청구코드 ") + Trim(f.ClaimCode1) +
               QStringLiteral(")이 보낸 처방에 없습니다");
    else if (f.Kind == 0 && !(Trim(f.LineNo2).isEmpty() && Trim(f.ClaimCode2).isEmpty()) &&
             !names(f.LineNo2, f.ClaimCode2))
      damage = at + QStringLiteral("의 둘째 약(줄번호 ") + Trim(f.LineNo2) + QStringLiteral(", 청구코드 ") +
               Trim(f.ClaimCode2) + QStringLiteral(")이 보낸 처방에 없습니다");
  }
  rs.Rewind();
  return damage;
}

void Class_DUR::Check() {
  if (table_.empty()) return;
  if (failed_) return;  // the client failed at Clear: already told, no findings
  const std::vector<DurMedicine> sent = Medicines();
  Dur_Review().Check(durJuMin, sent, durResultSet);
  // a damaged answer, or one about another prescription, is not this prescription's review
  const QString damage = durResultSet.Status() == 0 ? Answer_Damage(sent, durResultSet) : QString();
  if (!damage.isEmpty()) {
    durResultSet.Clear();
    failed_ = true;
    // Set before the status test below, so that test cannot open a second box for the same
    // failure.
    told_ = true;
    Msg_Box(Msg_Lines(QStringLiteral("의약품 처방/조제 지원시스템(DUR) 점검 결과가 손상되어 받지 않았습니다.[]") +
                      damage + QStringLiteral("[]점검 없이 계속합니다.")),
            vbExclamation, QStringLiteral("주의"));
  }
  if (durResultSet.Status() != 0) Tell_NotRun();
  // Only raises the flag; the false it starts from comes from Clear.
  if (durResultSet.Status() == 0 && durResultSet.Count() > 0) isDur = true;
  bool reason = false;
  message_ = Message_Of(durResultSet, &reason);
  // Copied before isDur is narrowed to findings that need a reason: with kind 3 alone, isShow
  // stays true and isDur ends false, so the message is shown but no reason is asked.
  isShow = isDur;
  if (!reason) isDur = false;
}

void Class_DUR::AddReport(int col, const QString& text) {
  // Index 0 is never written, and columns outside 1 to 9 are dropped silently.
  if (col >= 1 && col <= 9) report_[size_t(col)] = text;
}

int Class_DUR::Report() {
  // An empty optional means the sending failed; any value the client gives is returned unchanged.
  const std::optional<int> answer = Dur_Review().Report(Medicines(), durResultSet, report_);
  if (answer) return *answer;
  Msg_Box(QStringLiteral("처방사유를 의약품 처방/조제 지원시스템(DUR)에 전송하지 못했습니다.\r\n처방사유는 저장되었습니다."),
          vbExclamation, QStringLiteral("주의"));
  return -1;
}

}  // namespace qel
