#include "services/class_dur.h"

#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"

namespace qel {

namespace {
const char* const kHeadings[] = {"[병용금기 처방 의약품]", "[연령금기 처방 의약품]", "[급여중지 처방 의약품]",
                                 "[최대용량 처방 의약품]", "[최대기간 처방 의약품]", "[저함량 배수 처방 의약품]"};
bool Needs_Reason(int kind) { return kind == 0 || kind == 1 || kind == 2 || kind == 5; }
}  // namespace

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
  int last = -1;
  rs.Rewind();
  while (rs.Next()) {
    const DurFinding& f = rs.Current();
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

void Class_DUR::Check() {
  if (table_.empty()) return;
  if (failed_) return;  // the client failed at Clear: already told, no findings
  Dur_Review().Check(durJuMin, Medicines(), durResultSet);
  if (durResultSet.Status() != 0) Tell_NotRun();
  if (durResultSet.Status() == 0 && durResultSet.Count() > 0) isDur = true;
  bool reason = false;
  message_ = Message_Of(durResultSet, &reason);
  isShow = isDur;
  if (!reason) isDur = false;
}

void Class_DUR::AddReport(int col, const QString& text) {
  if (col >= 1 && col <= 9) report_[size_t(col)] = text;
}

int Class_DUR::Report() {
  const std::optional<int> answer = Dur_Review().Report(Medicines(), durResultSet, report_);
  if (answer) return *answer;
  Msg_Box(QStringLiteral("처방사유를 의약품 처방/조제 지원시스템(DUR)에 전송하지 못했습니다.\r\n처방사유는 저장되었습니다."),
          vbExclamation, QStringLiteral("주의"));
  return -1;
}

}  // namespace qel
