// The diagnosis check: a code typed into the diagnosis grid resolved against the disease master,
// tolerating a missing point and a trailing laterality mark, the row filled and the incomplete-code
// and sex checks made.
#include "chart/open_patient.h"
#include "chart/order_entry.h"
#include "chart/order_grid.h"
#include "core/record_store.h"
#include "core/records/master_records.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "reception/reception_globals.h"
#include "chart/chart_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

constexpr int16_t kDisCodeTable = 13;
constexpr int16_t kByCode = 1, kByOwnCode = 4;


// Disease codes are kept in capitals; a code typed in small letters finds its row.
bool Lookup(const QString& t, int16_t index) {
  const QString key = Trim(t).toUpper();
  if (key.isEmpty()) return false;
  return Find_Data(kDisCodeTable, key, Db_Dis + QStringLiteral(".mdb"), index);
}
bool Dotting_Applies(const QString& t) { return t.mid(3, 1) != QLatin1String(".") && Trim(t).size() > 3; }
QString Dotted(const QString& t) { return t.left(3) + QLatin1Char('.') + t.mid(3); }
bool Is_Mark(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('*'); }
QString Side_Text(const QString& code) {
  if (code.endsWith(QLatin1Char('+'))) return QStringLiteral("(우측)");
  if (code.endsWith(QLatin1Char('-'))) return QStringLiteral("(좌측)");
  if (code.endsWith(QLatin1Char('*'))) return QStringLiteral("(양측)");
  return QString();
}

// A combo cell takes the entry's index; a cell of another type shows the number.
void Combo_Set(Spread& g, int row, int col, int index) {
  g.SetRow(row);
  g.SetCol(col);
  if (g.GetCellType() == CellType::ComboBox) g.SetTypeComboBoxCurSel(index);
  else g.SetText(QString::number(index));
}

}  // namespace

int ChartEntry::DisCode_Enter(QString& text, int& row) {
  Spread& d = *ChtSp[ChtGrid::Dis];
  const int last = d.MaxRows();
  d.ClearRange(row, 1, row, d.MaxCols(), true);
  if (d.Format(row, DisCol::Code).foreColor == kAttentionColor) {
    d.SetRow(row);
    d.SetCol(-1);
    d.SetForeColor(vbBlack);
  }

  const QString typed = Trim(text);
  if (typed.isEmpty()) {
    d.SetActiveCell(std::min(row + 1, last), DisCol::Code);
    return std::min(row + 1, last);
  }

  const int k = int(Val(Setting_ChartDiseaseEntry().left(2)));
  QString t = typed;
  QString show, mark;
  bool found = false;
  if (k == 2 || k == 3) {
    found = Lookup(t, kByOwnCode) || Lookup(t, kByCode);
    if (!found && Dotting_Applies(t) && Lookup(Dotted(t), kByCode)) {
      found = true;
      t = Dotted(t);
    }
  } else {
    found = Lookup(t, kByCode);
    if (!found && !Is_Mark(t.back()) && Dotting_Applies(t)) found = Lookup(Dotted(t), kByCode);
  }
  if (found && k == 2) show = t.toUpper();

  if (!found && Is_Mark(t.back())) {
    mark = t.right(1);
    t = Trim(t.left(t.size() - 1));
    if (k == 0 || k == 1) {
      found = Lookup(t, kByCode);
      if (!found && Dotting_Applies(t)) {
        t = Dotted(t);
        found = Lookup(t, kByCode);
      }
    } else if (k == 2 || k == 3) {
      found = Lookup(t, kByOwnCode);
      if (found && k == 2) show = typed.toUpper();
      if (!found) found = Lookup(t, kByCode);
      if (!found && Dotting_Applies(t)) {
        t = Dotted(t);
        found = Lookup(t, kByCode);
        if (found && k == 2) show = t.toUpper() + mark;
      }
    } else {
      found = Lookup(t, kByCode);
    }
  }
  text = t;

  if (!found) {
    // No table knows it: the row stays empty, so that the code is never saved as a diagnosis, and
    // the doctor is told what was not taken. The cursor stays on the row for the correction.
    d.SetActiveCell(row, DisCol::Code);
    Msg_Box(typed.toUpper() + QStringLiteral(" : 수가와 상병에 없는 코드입니다."), vbExclamation, QStringLiteral("확인하세요"));
    return row;
  }

  const DisMasterRecord& m = Rec_DisMaster;
  QString code = !show.isEmpty() ? show : Trim(m.code) + mark;
  code = code.toUpper();
  d.SetText(row, DisCol::Code, code);
  // 한글병명 사용
  d.SetText(row, DisCol::Name, Trim(Setting_KoreanDiseaseNamesOn() ? m.Nmk : m.Nme) +
                                   Side_Text(code));
  d.SetText(row, DisCol::Day, VisitDate ? Trim(VisitDate()) : QString());
  int kwa = int(Val(Setting_Department().left(2)));
  if (int(Val(Trim(Setup_Ary(130)).left(2))) == 0 && m.Kwa != 0) kwa = m.Kwa;  // 챠트 병명 진료과 처리방법
  const double ageLimit = Val(Trim(Setup_Ary(131)));  // 챠트 병명 소아과 적용나이
  if (ageLimit > 0 && ageLimit > Val(Visit_AgeText)) kwa = 11;
  Combo_Set(d, row, DisCol::Kwa, kwa);
  Combo_Set(d, row, DisCol::Kulka, 5);
  for (int c : {DisCol::Gb, DisCol::Way, DisCol::Wayy}) Combo_Set(d, row, c, 0);

  if (Trim(m.Psw).toUpper() == QLatin1String("N")) {
    const QString s567 = Setting_IncompleteDiseaseCheck().left(1);
    if (s567 == QLatin1String("1") || s567 == QLatin1String("3")) {
      QString msg = Trim(m.code) +
                    QStringLiteral(" : 불완전 상병코드 입니다.[]청구시 삭감될 수 있습니다.[][]이 메세지를 보지 않으시려면 (설정567)을 확인하세요.");
      Msg_Box(Str_ReplaceAll(msg, QStringLiteral("[]"), QStringLiteral("\r\n")), vbOKOnly, QStringLiteral("확인하세요"));
      --row;
    }
  } else if (!Trim(m.Ssw).isEmpty()) {
    const QString id = Trim(Rec_Person.Id);
    if (id.size() == 13) {
      const QChar c = id.at(6);
      QString sex;
      if (c == QLatin1Char('1') || c == QLatin1Char('3') || c == QLatin1Char('9')) sex = QStringLiteral("X");
      else if (c == QLatin1Char('2') || c == QLatin1Char('4') || c == QLatin1Char('0')) sex = QStringLiteral("Y");
      if (!sex.isEmpty() && Trim(m.Ssw).toUpper() == sex) {
        Msg_Box(Trim(m.code) + QStringLiteral(" : 수진자의 성별에 부합하지 않는 상병입니다."), vbOKOnly,
                QStringLiteral("확인하세요"));
        --row;
      }
    }
  }

  const int next = std::min(row + 1, last);
  d.SetActiveCell(next, DisCol::Code);
  d.SetEditMode(true);
  return next;
}

}  // namespace qel
