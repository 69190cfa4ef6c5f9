/*
 * Gathers one visit's medical-aid figures into a numbered array of texts and compares them with
 * the approval stored for that chart number and date. M3_Load empties the array and reads the
 * order pages first, because they decide which diagnosis query is used and whether a prescription
 * number is looked for. M3_Compare runs M3_Load, adds fields 25 to 32 from the first stored
 * approval and turns the first difference it meets into a code, which M3_Approval_Open maps to a
 * window. Read failures come back through DbError, except for the visit's amounts, which only set
 * listSkipped_.
 */
#include "services/insurer/class_m3.h"

#include <QDate>

#include "core/code_helpers.h"
#include "core/paths.h"
#include "core/hook_table.h"
#include "core/record_store.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/medi_slot.h"
#include "fee/stmt_totals.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "reception/card_nhic_handover.h"
#include "reception/wait_edit.h"
#include "services/insurer/frm_new_nhic.h"
#include "services/insurer/medaid_forms.h"
#include "services/insurer/medaid_ws.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Kinds 1 to 17 are split between this test and the next. 0 and anything above 17 belong to
// neither, and M3_Load then leaves fields 6 and 7 empty.
bool M3_OutpatientKind(int gb1) { return (gb1 >= 1 && gb1 <= 5) || gb1 == 12 || gb1 == 14 || gb1 == 16; }
bool M3_InpatientKind(int gb1) { return (gb1 >= 6 && gb1 <= 11) || gb1 == 13 || gb1 == 15 || gb1 == 17; }

// Chart files are kept by month and named by yymm: 20240305 gives 2403.mdb behind the setting's
// path, and so does any other day of that March.
QString M3_ChartDb(const QString& ymd) { return Setting_ChartDb() + ymd.mid(2, 4) + QStringLiteral(".mdb"); }

// A whole number is written without decimals and any other with two: 1500 gives 1500, 2.5 gives
// 2.50.
QString M3_Num(double v) { return QString::number(v, 'f', 0 == v - qint64(v) ? 0 : 2); }

// Text that is not eight characters long gives an invalid date, which M3_Load tests with isValid
// before it counts days or steps through months.
QDate M3_Date(const QString& ymd) { return ymd.size() == 8 ? QDate::fromString(ymd, QStringLiteral("yyyyMMdd")) : QDate(); }

// code1 of the first row of a diagnosis query; false when the file could not be read.
bool M3_FirstDis(const QString& path, const QString& sql, const QVariantList& args, QString* code, DbError* err) {
  if (!File_Exists(path)) return true;  // a month without charts has no diagnosis
  auto db = Database::Open(path, Database::ReadOnly, err);
  if (!db) return false;
  Query q(*db, sql);
  q.BindAll(args);
  if (q.Next()) {
    *code = Trim(q.Value(0).toString());
    return true;
  }
  if (q.Error().Failed()) {
    if (err) *err = q.Error();
    return false;
  }
  // No row is not a failure. The code stays as the caller had it, so a stay's search can go on to
  // its next month.
  return true;
}

}  // namespace

// The classes come from the slot of the fee row that is in force on the page date. With no such
// slot they are all 0, which fails the first test and gives 0.
int M3_LineClass(int gb1, int gb3, const QString& pageYmd, const MediRecord& row, bool outsideRx,
                 const QString& from385) {
  const QString ymd = Trim(pageYmd);
  const int slot = Medi_SlotInForce(row, ymd);
  MediSlot s;
  s.n = slot ? slot : 5;
  const int br1 = slot ? s.Br(row, 1) : 0, br2 = slot ? s.Br(row, 2) : 0, br3 = slot ? s.Br(row, 3) : 0,
            br4 = slot ? s.Br(row, 4) : 0;
  if ((br4 != 3 && br4 != 4 && br4 != 9) || br2 == 28) return 0;
  // Kind 0 counts as outpatient here, unlike in M3_OutpatientKind, and every kind outside this
  // list is taken as inpatient.
  const bool inpatient = !((gb1 >= 0 && gb1 <= 5) || gb1 == 12 || gb1 == 14 || gb1 == 16);
  bool fits;
  if (inpatient) fits = gb3 == 19 || gb3 == 26 || gb3 == 27;
  else
    fits = (gb3 >= 0 && gb3 <= 4) || (gb3 >= 6 && gb3 <= 8) || (gb3 >= 19 && gb3 <= 21) || gb3 == 23 ||
           (gb3 >= 25 && gb3 <= 27);
  // The range starts from the second class alone (below 16 or above 27) and is then narrowed.
  // First class 12 or 13, or third class 3 or 4, keeps it as it is. Otherwise the line needs first
  // class 16 to 21 or third class 5, and from from385 on also second class 29. For example, first
  // class 17 with second class 5 is in range before that date and out of range from it on.
  bool range = br2 < 16 || br2 > 27;
  if (!(br1 == 12 || br1 == 13 || br3 == 3 || br3 == 4)) {
    if ((br1 <= 15 || br1 >= 22) && br3 != 5) range = false;
    else if (ymd >= from385) range = br2 == 29;
  }
  if (fits && range && outsideRx) return 1;
  // Reached by whatever is not on the outside prescription. Second class 26 counts as an injection
  // kind for outpatients only; for an inpatient it falls through to 3 and so adds to the drug
  // days.
  if (br2 == 15 || (br2 == 26 && !inpatient)) return 2;
  return 3;
}

void Class_M3::Clear() {
  for (QString& f : rec_) f.clear();
  listSkipped_ = false;
}

// Slot 0 of the array is never handed out, so the index is the field number itself.
QString Class_M3::Rec_Text(int index) const { return index >= 1 && index <= 37 ? rec_[size_t(index)] : QString(); }

bool Class_M3::M3_Load(const QString& chartNoIn, const QString& ymdIn, const QString& endYmdIn, bool teB,
                       DbError* err) {
  Clear();
  const QString chartNo = Trim(chartNoIn), ymd = Trim(ymdIn), endYmd = Trim(endYmdIn);
  // A missing chart number, a date that is not eight characters or a visit before 20070701 is no
  // error: the load succeeds with an empty record. Dates are compared as yyyymmdd text, where text
  // order is date order.
  if (chartNo.isEmpty() || ymd.size() != 8 || ymd < QLatin1String("20070701")) return true;
  auto& f = rec_;
  f[1] = chartNo;
  f[2] = ymd;
  const bool outsideRx = Setting_DrugSeparation().startsWith(QLatin1Char('1'));
  QString from385 = Setting_InjectionInFrom();
  // Unset becomes a text above any real date, so the comparison in M3_LineClass never turns true.
  if (from385.isEmpty()) from385 = QStringLiteral("99999999");
  const bool stay = !endYmd.isEmpty();

  // the order pages: a stay's pages of its end date, else the visit's
  const QString pageYmd = stay ? endYmd : ymd;
  // a month whose chart file is not made yet has no pages; a file that cannot be read is an error
  const bool chartMonth = File_Exists(M3_ChartDb(pageYmd));
  auto chart = chartMonth ? Database::Open(M3_ChartDb(pageYmd), Database::ReadOnly, err) : nullptr;
  if (chartMonth && !chart) return false;
  const QString marker = Setting_FullCopayCodes();
  int gb1 = 0, gb3 = 0, gb6 = 0;
  bool hasOutsideDrug = false;
  double drugDays = 0;
  if (chart) {
    Query q(*chart, QStringLiteral("SELECT * FROM slip WHERE code = ? AND YMD = ? ORDER BY No"));
    q.BindAll({chartNo, pageYmd});
    while (q.Next()) {
      const QString pageDate = Trim(q.Value(QStringLiteral("YMD")).toString());
      const int g1 = q.Value(QStringLiteral("gb1")).toInt(), g3 = q.Value(QStringLiteral("gb3")).toInt();
      // The page numbered 1 speaks for the visit: its kinds, person and amounts fill the fields.
      // The order lines below are taken from every page, each judged by its own page's kinds.
      if (Val(q.Value(QStringLiteral("No")).toString()) == 1) {
        gb1 = g1;
        gb3 = g3;
        gb6 = pageDate >= QLatin1String("20080401") ? q.Value(QStringLiteral("gb6")).toInt() : 0;
        f[3] = q.Value(QStringLiteral("Jumin")).toString();
        f[4] = q.Value(QStringLiteral("Nm")).toString();
        f[5] = q.Value(QStringLiteral("Johap")).toString();
        if (M3_OutpatientKind(gb1)) {
          f[6] = QStringLiteral("2");
          f[7] = QStringLiteral("1");
        } else if (M3_InpatientKind(gb1)) {
          f[6] = QStringLiteral("1");
          const QDate a = M3_Date(ymd), b = M3_Date(endYmd);
          // Both end days count, so 20240301 to 20240305 gives 5. An inpatient page loaded without
          // an end date leaves field 7 empty.
          if (a.isValid() && b.isValid()) f[7] = QString::number(1 + a.daysTo(b));
        }
        if (gb1 == 1 || gb1 == 7) f[23] = QStringLiteral("1");
        else if (gb1 == 2 || gb1 == 8) f[23] = QStringLiteral("7");
        else if (gb1 == 3 || gb1 == 4 || gb1 == 5 || gb1 == 9 || gb1 == 10 || gb1 == 11) f[23] = QStringLiteral("8");
        // A stay gets these fixed texts in place of the page's amounts.
        if (stay) {
          f[9] = QStringLiteral("0");
          f[12] = QStringLiteral("0");
          f[13] = QStringLiteral("10");
        } else {
          f[9] = M3_Num(q.Value(QStringLiteral("Tot")).toDouble());
          f[12] = M3_Num(q.Value(QStringLiteral("bu")).toDouble());
          f[13] = M3_Num(q.Value(QStringLiteral("Cho")).toDouble());
        }
      }
      for (int n = 1; n <= 30; ++n) {
        QString code = Trim(q.Value(QStringLiteral("code%1").arg(n)).toString());
        if (code.isEmpty()) continue;
        // A trailing mark is not part of the code in the fee master, so it comes off before the
        // search: ABC+ is looked up as ABC. A code that was only a mark ends up empty and is
        // skipped.
        if (code.endsWith(QLatin1Char('+')) || code.endsWith(QLatin1Char('-')) ||
            (!marker.isEmpty() && code.endsWith(marker)))
          code.chop(1);
        if (code.isEmpty() || !Find_Data(15, code.toUpper(), Db_Medi + QStringLiteral(".mdb"), 1)) continue;
        // The class is read from Rec_Medi, the row the search just found, so nothing that moves
        // that record may come between the two calls.
        const int cls = M3_LineClass(g1, g3, pageDate, Rec_Medi, outsideRx, from385);
        if (cls == 1) hasOutsideDrug = true;
        // The longest in-house supply counts, not the sum: lines of 3, 7 and 5 days give 7.
        if (cls == 3) drugDays = std::max(drugDays, q.Value(QStringLiteral("day%1").arg(n)).toDouble());
      }
    }
    if (q.Error().Failed()) {
      if (err) *err = q.Error();
      return false;
    }
  }
  // The chart is closed here because the diagnosis queries below open month files by themselves,
  // and one of them may be this same file.
  chart.reset();
  // Without teB a stay reports 0 days whatever its pages hold.
  f[8] = stay && !teB ? QStringLiteral("0") : M3_Num(drugDays);

  // main diagnosis
  QString dis;
  if (stay) {
    const int pick = int(Val(Setting_DiseaseClaimModeChoice()));
    // Both ends are moved to the first of their month so that stepping by months cannot jump past
    // the last one. From 20240131 to 20240210, a step from the 31st would land on 20240229, after
    // the end, and February would never be read.
    QDate m = M3_Date(ymd.left(6) + "01"), last = M3_Date(endYmd.left(6) + "01");
    // Choice 1 searches the end month only and choice 0 the start month only. Any other value goes
    // from the start month to the end month and stops at the first one that gives a code.
    if (pick == 1) m = last;
    if (pick == 0) last = m;
    for (; m.isValid() && last.isValid() && m <= last && dis.isEmpty(); m = m.addMonths(1))
      if (!M3_FirstDis(M3_ChartDb(m.toString(QStringLiteral("yyyyMMdd"))),
                       QStringLiteral("SELECT code1 FROM dis WHERE code = ? AND sw = '02' ORDER BY Key"), {chartNo},
                       &dis, err))
        return false;
  } else {
    // For kinds beginning with 3 or 6 the diagnosis is found by the visit code made from page 1's
    // gb1, gb3 and gb6, so the pages must have been read by now. Other kinds look it up by the
    // visit date.
    const QString kind = Setting_InstitutionKind();
    const bool ok = kind.startsWith(QLatin1Char('3')) || kind.startsWith(QLatin1Char('6'))
                        ? M3_FirstDis(M3_ChartDb(ymd),
                                      QStringLiteral("SELECT code1 FROM dis WHERE code = ? AND sw = ? ORDER BY Key"),
                                      {chartNo, Visit_SwCode(int16_t(gb1), int16_t(gb3), int16_t(gb6))}, &dis, err)
                        : M3_FirstDis(M3_ChartDb(ymd),
                                      QStringLiteral("SELECT code1 FROM DisDay WHERE code = ? AND YMD = ? ORDER BY Key"),
                                      {chartNo, ymd}, &dis, err);
    if (!ok) return false;
  }
  if (!dis.isEmpty()) {
    // Normalizing comes first and the punctuation is removed after it, so a normalized J20.9 goes
    // into the record as J209.
    dis = Dis_CodeNorm(dis, err);
    for (const char c : {'.', '*', '+', '-', '/'}) dis.remove(QLatin1Char(c));
  }
  f[16] = dis;

  // the outside prescription's issue number
  const QString psDb = Setting_PrescriptionDb() + ymd.mid(2, 4) + QStringLiteral(".mdb");
  // The number is looked for only when some order line was classed 1, and never for a stay. A
  // month without a prescription file leaves field 17 empty.
  if (hasOutsideDrug && !stay && File_Exists(psDb)) {
    auto ps = Database::Open(psDb, Database::ReadOnly, err);
    if (!ps) return false;
    Query q(*ps, QStringLiteral("SELECT ymd, seq FROM pshead WHERE chtno = ? AND ymd = ?"));
    q.BindAll({chartNo, ymd});
    if (q.Next()) f[17] = Trim(q.Value(0).toString()) + Trim(q.Value(1).toString());
    else if (q.Error().Failed()) {
      if (err) *err = q.Error();
      return false;
    }
  }

  // the visit's amounts; a busy file is tried as often as setting 553 says
  {
    // At least one try is made even when the setting is 0 or negative.
    const int tries = std::max(1, int(Setting_DbOpenRetriesValue()));
    const QString listDb = Setting_WaitingDb() + ymd.left(4) + QStringLiteral(".mdb");
    bool read = !File_Exists(listDb);  // a year without visits has no amounts to read
    for (int t = 0; t < tries && !read; ++t) {
      // Opened without err on purpose of the flow: a failure here does not end the load, it only
      // uses up a try. If none succeeds the load still returns true and listSkipped_ tells the
      // caller.
      auto list = Database::Open(listDb, Database::ReadOnly);
      if (!list) continue;
      Query q(*list, QStringLiteral("SELECT BiPrice, OdPrice FROM list WHERE Key = ?"));
      // The visit's key is its date followed by the chart number, so chart 123 on 20240305 is
      // 20240305123.
      q.BindAll({ymd + chartNo});
      if (q.Next()) {
        f[14] = M3_Num(q.Value(0).toDouble());
        f[15] = stay ? QStringLiteral("0") : M3_Num(q.Value(1).toDouble());
        read = true;
      } else if (!q.Error().Failed()) {
        read = true;  // no row: nothing to take
      }
    }
    listSkipped_ = !read;
    f[34] = f[15];
  }

  // a newborn's insured person
  const QString jumin = Trim(f[3]).remove(QLatin1Char('-'));
  // A seventh digit of 3 or 4 followed by five zeros marks the number of a newborn not yet given
  // one of its own. The length test comes first because the seventh character is read by index.
  if (jumin.size() >= 12 && (jumin[6] == QLatin1Char('3') || jumin[6] == QLatin1Char('4')) &&
      jumin.mid(7, 5) == QLatin1String("00000")) {
    auto person = Database::Open(Db_Person + QStringLiteral(".mdb"), Database::ReadOnly, err);
    if (!person) return false;
    Query q(*person, QStringLiteral("SELECT pid, jk1, jk2, jk3, jk4, jk5, pnm1, pnm2, pnm3, pnm4, pnm5 "
                                    "FROM person WHERE code = ?"));
    q.BindAll({chartNo});
    if (q.Next()) {
      f[33] = q.Value(0).toString();
      // The search runs from slot 5 down and takes the first one whose date is not after the
      // visit. Columns 1 to 5 hold the dates and 6 to 10 the names, so slot n's name is at 5 + n.
      for (int n = 5; n >= 1; --n) {
        const QString jk = Trim(q.Value(n).toString());
        if (!jk.isEmpty() && jk <= ymd) {
          f[35] = q.Value(5 + n).toString();
          break;
        }
      }
    } else if (q.Error().Failed()) {
      if (err) *err = q.Error();
      return false;
    }
  }

  const QString dept = Setting_Department();
  // Only the first two characters of the department are kept, so 1305 becomes 1300. An empty or
  // zero setting becomes 0100.
  f[36] = dept.isEmpty() || Val(dept) == 0 ? QStringLiteral("0100") : dept.left(2) + QStringLiteral("00");
  for (QString& v : f) v = Trim(v);
  f[24] = QStringLiteral("1");
  return true;
}

std::vector<QVariantMap> Class_M3::M3Approval_Read(const QString& chartNo, const QString& ymd, bool* ok, DbError* err) {
  std::vector<QVariantMap> rows;
  if (ok) *ok = false;
  auto db = Database::Open(Db_Folder + QStringLiteral("\\M3Approval.mdb"), Database::ReadOnly, err);
  if (!db) return rows;
  Query q(*db, QStringLiteral("SELECT * FROM M3Approval WHERE Code = ? AND Ymd = ?"));
  q.BindAll({Trim(chartNo), Trim(ymd)});
  while (q.Next()) {
    QVariantMap row;
    // Column names are lowered so that lookups do not depend on how the file spells them; a reader
    // of these rows must ask in lower case.
    for (int i = 0; i < q.ColumnCount(); ++i) row.insert(q.ColumnName(i).toLower(), q.Value(i));
    rows.push_back(row);
  }
  if (q.Error().Failed()) {
    if (err) *err = q.Error();
    // Rows read before the failure are dropped, so a caller never takes part of the list for the
    // whole.
    return {};
  }
  if (ok) *ok = true;
  return rows;
}

int Class_M3::M3_Compare(const QString& chartNo, const QString& ymd, const QString& endYmd, bool teB, DbError* err) {
  if (!M3_Load(Trim(chartNo), Trim(ymd), Trim(endYmd), teB, err)) return -1;
  bool ok = false;
  const auto rows = M3Approval_Read(chartNo, ymd, &ok, err);
  if (!ok) return -1;
  if (rows.empty()) return 1;
  // Only the first stored row is compared, even when the visit has several.
  const QVariantMap& a = rows.front();
  auto S = [&a](const char* c) { return Trim(a.value(QString::fromLatin1(c).toLower()).toString()); };
  auto N = [&S](const char* c) { return Val(S(c)); };
  const char* stored[] = {"M2qlfType", "Ret_AdmType", "M2yoyangNm", "totAmt", "totSelfAmt", "Ret_cfhcDmdAmt",
                          "Ret_cfhcCfrNO", "diagDt"};
  // The eight stored values go to fields 25 to 32 before any check returns, so they are there
  // whatever the code is, once a row exists.
  for (int i = 0; i < 8; ++i) rec_[size_t(25 + i)] = S(stored[i]);
  const QString number = S("Ret_cfhcCfrNO"), kind = S("Ret_AdmType");
  // From here on the first difference decides the code, so the order of the checks is also their
  // priority.
  if (!number.isEmpty() && kind.isEmpty()) return 3;
  if ((rec_[6] == QLatin1String("1") && S("diagType") == QLatin1String("2")) || rec_[23] == QLatin1String("1") ||
      rec_[4].isEmpty())
    return 4;
  if (S("sujinjaJuminNo") != rec_[3]) return 6;
  if (S("sujinjaJuminNm") != rec_[4]) return 7;
  if (S("diagType") != rec_[6]) return 9;
  if (S("payDdCnt") != rec_[7]) return 10;
  // Days and amounts are compared as numbers, so 3 and 3.00 agree; the texts above must match
  // exactly.
  if (N("tuyakDdCnt") != Val(rec_[8])) return 11;
  int code = 0;
  // A differing self-paid amount passes as 0 when Tjcode begins with M. The chain ends there
  // either way, so 13 and 14 are looked for only when the self-paid amounts agree.
  if (N("totSelfAmt") != Val(rec_[12])) code = S("Tjcode").startsWith(QLatin1Char('M')) ? 0 : 12;
  else if (N("adminBrdnamt") != Val(rec_[13])) code = 13;
  else if (S("prscGnoAdmin") != rec_[17]) code = 14;
  // Only a record with no difference left can become 2: an approval of kind 03 that has its
  // number.
  if (code == 0 && kind == QLatin1String("03") && !number.isEmpty()) return 2;
  return code;
}

int M3_Approval_Open(const QString& chartNo, const QString& ymd, QWidget* caller, const QString& endYmd, bool teB) {
  Class_M3 m3;
  DbError e;
  const int code = m3.M3_Compare(chartNo, ymd, endYmd, teB, &e);
  if (code < 0) {
    Msg_Box(QStringLiteral("의료급여 승인 내역을 확인하지 못했습니다.") + "\r\n" + e.text, vbExclamation,
            QStringLiteral("의료급여 승인"));
    return 0;
  }
  if (m3.ListSkipped())
    Msg_Box(QStringLiteral("진료비 내역을 읽지 못했습니다(다른 곳에서 사용 중). 본인부담금은 확인되지 않았습니다."),
            vbExclamation, QStringLiteral("의료급여 승인"));
  const M3WindowShow* show;
  if (code == 2 || code == 4) show = &M3_Windows.cancel;
  else if (code == 3 || Setting_EligibilityArsOn()) show = &M3_Windows.ars;
  else show = &M3_Windows.request;
  // The pointer leads to the installed function itself, which may be empty. Calling an empty
  // std::function throws, so it is tested first.
  if (*show) (*show)(caller, Trim(chartNo), Trim(ymd), code, Trim(endYmd), teB);
  return code;
}

void Insurer_Hooks(HookTable& t) {
  t.Install("M2_SbrdnType_Hook", M2_SbrdnType_Hook,
            [](const QString& ymd, const QString& residentNo) { return M2Result_SbrdnType(ymd, residentNo); });
  MedAidServices& s = MedAid_Services;
  t.Install("MedAid_Services.approvalOpen", s.approvalOpen,
            [](const QString& chartNo, const QString& ymd) { M3_Approval_Open(chartNo, ymd, nullptr, QString(), false); });
  // A file that could not be read counts as 0 here, the same as no approval.
  t.Install("MedAid_Services.approvalCount", s.approvalCount, [](const QString& chartNo, const QString& ymd) {
    return int(Class_M3::M3Approval_Read(chartNo, ymd).size());
  });
  t.Install("MedAid_Services.messageItem", s.messageItem, [](const QString& chartNo, const QString& ymd, int item) {
    // Each request loads the whole record for one field, without a stay's end date.
    Class_M3 m3;
    m3.M3_Load(chartNo, ymd, QString(), false);
    return m3.Rec_Text(item);
  });
  t.Install("MedAid_Services.episodeApprovalOpen", s.episodeApprovalOpen,
            [](const QString& chartNo, const QString& startYmd, QWidget* parent, const QString& endYmd, bool teB) {
              M3_Approval_Open(chartNo, startYmd, parent, endYmd, teB);
            });
  t.Install("MedAid_Services.approvalNumber", s.approvalNumber, [](const QString& chartNo, const QString& ymd) {
    const auto rows = Class_M3::M3Approval_Read(chartNo, ymd);
    return rows.empty() ? QString() : Trim(rows.front().value(QStringLiteral("ret_cfhccfrno")).toString());
  });
  // This fills M3_Windows, so it has to run before the three windows are entered in the table
  // below.
  MedAid_InstallWindows();
  t.Installed("M3_Windows.cancel", M3_Windows.cancel);
  t.Installed("M3_Windows.ars", M3_Windows.ars);
  t.Installed("M3_Windows.request", M3_Windows.request);
  t.Install("FrmNewNhic_Show", FrmNewNhic_Show, [](QWidget* caller) { FrmNewNhic_Open(caller); });
}

}  // namespace qel
