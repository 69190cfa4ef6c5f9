/*
 * Fills the visit header from the patient record: grid rows, shared Cur_ values and one caption
 * string that grows along the way. The visit date decides which of the five insurance slots is
 * read, and that one slot number serves the grid, the globals and the caption alike, so they
 * agree. The age and sex texts are worked out separately from the registration number.
 */
#include "chart/chart_header.h"

#include "chart/open_patient.h"
#include "core/jumin.h"
#include "core/patient_helpers.h"
#include "core/record_store.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {

// The highest slot number wins, not the latest date: with slots 5 and 4 starting after 20210615
// and slot 3 at 20200101, that date gives 3.
int Slot_InEffect(const Rec_Array<QString, 1, 5>& starts, const QString& date) {
  const double at = Val(Trim(date));
  for (int s = 5; s >= 1; --s)
    if (Val(Trim(starts[s])) <= at) return s;
  return 5;
}

int16_t Dept_Index(const QString& text) {
  // "07" gives 7 and "30" gives 0; text without a leading number also gives 0.
  const int code = int(Val(Trim(text).left(2)));
  if (code == 55) return 26;
  return code >= 0 && code <= 25 ? int16_t(code) : int16_t(0);
}

bool Patient_HeaderRead(const QString& chartNo, const QString& visitDate, Spread& grid, PatientHeader* out) {
  const QString code = Trim(chartNo);
  const QString path = Db_Person + QStringLiteral(".mdb");
  if (code.isEmpty() || !Find_Data(17, code, path, 1)) return false;
  // The result is not checked: a patient without this second row still gets a header.
  Find_Data(18, code, path, 1);
  const PersonRecord& p = Rec_Person;

  PatientHeader h;
  h.name = Trim(p.Nm);
  Cur_Tel = Trim(p.Tel);
  QString s = QStringLiteral("[") + h.name + QStringLiteral("]") + QStringLiteral("Tel:") + Cur_Tel;

  const int k = Slot_InEffect(p.jk, visitDate);
  const QString rows[8] = {
      Trim(p.Addr1) + QStringLiteral(" ") + Trim(p.Addr2),
      Trim(p.jh[k]) + QStringLiteral(" ,") + Trim(p.jhnm[k]) + QStringLiteral(" ,") + Trim(p.jhid[k]),
      Trim(p.Id) + QStringLiteral(", 가입자명:") + Trim(p.pnm[k]),
      Trim(p.Mv),
      Trim(p.Mm),
      Trim(p.Hpp),
      Trim(p.Pid),
      Trim(p.Id),
  };
  for (int r = 1; r <= 8; ++r) grid.SetText(r, 2, rows[r - 1]);
  s += QStringLiteral("  ") + Trim(rows[1]);

  Cur_Jh = Trim(p.jh[k]);
  Cur_JhNm = Trim(p.jhnm[k]);
  Cur_JhId = Trim(p.jhid[k]);
  Cur_Pnm = Trim(p.pnm[k]);
  Cur_Fm = int16_t(Val(p.fm[k]));
  Cur_Jumin = Trim(p.Id);
  Cur_Memo = Trim(p.Mm);

  s += QStringLiteral(" 가입자명:") + Cur_Pnm;
  if (!Trim(p.Mv).isEmpty()) s += QStringLiteral(" [") + Trim(p.Mv) + QStringLiteral("]");
  if (!Trim(p.Mm).isEmpty()) s += QStringLiteral(" (") + Trim(p.Mm) + QStringLiteral(")");

  // Needs Cur_Memo already set for this patient, as the rate is read from the memo text.
  Cur_DcRate = Memo_DcRate(Cur_Memo);
  Cur_Gb2 = p.gb[2];
  h.gb1 = p.gb[1];
  h.gb3 = p.gb[3];
  // 처음저장시 진료과(12) 적용
  const bool ownDept = !Setup_Yes(Setup_Ary(397)) && Setting_DoctorCountValue() > 1;  // 처음저장시 진료과(12) 적용
  // The patient's own department counts only with more than one doctor and setting 397 not on;
  // otherwise the workstation's department setting decides.
  h.dept = ownDept ? p.gb[2] : Dept_Index(Setting_Department());
  h.gb6 = p.gb[6];
  Cur_JhBr = p.jhbr[k];

  s += QStringLiteral(" Addr:") + Trim(p.Addr1);
  h.caption = s;
  // A caller passing null still gets the grid and globals filled.
  if (out) *out = h;
  return true;
}

AgeSign Age_WithSign(const QString& visitDate, const QString& regNo, int16_t gb3) {
  const QString d = Trim(visitDate);
  // 20240305 becomes 2024-03-05; text of another length is passed on as it is.
  QString date = d.size() == 8 ? d.left(4) + '-' + d.mid(4, 2) + '-' + d.mid(6, 2) : d;
  int32_t days = 0;
  AgeSign a;
  a.age = Age_Text(date, regNo, gb3, days);
  const int16_t sex = a.age == QStringLiteral("계산불능") ? 0 : Jumin_Sex(regNo);
  a.status = a.age + (sex == 1 ? QStringLiteral(" ♂") : sex == 2 ? QStringLiteral(" ♀") : QString());
  a.closing = sex == 1 ? QStringLiteral("♂)") : sex == 2 ? QStringLiteral("♀)") : QStringLiteral(")");
  return a;
}

}  // namespace qel
