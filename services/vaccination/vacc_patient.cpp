/*
 * Turns the person in Rec_Person into a registry patient row, stores it, and posts it with a
 * vaccination row to the registry's page. VaccPatient_Write finds the person, derives the row and
 * replaces the stored one only when something other than the update date differs; it reports
 * failure through the global Vacc_Refused. VaccRegister_Post reads the stored rows back as
 * "|"-separated text and shows the answer in a modal window. It takes the chart number from
 * Rec_Person, so the right person must be loaded before it is called.
 */
#include "services/vaccination/vacc_patient.h"

#include "core/ini_files.h"
#include "core/jumin.h"
#include "core/record_store.h"
#include "core/records/master_records.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/outside/web_page.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "reception/command_bar.h"
#include "reception/person_store.h"
#include "services/vaccination/frm_vacnew_id.h"
#include "services/vaccination/frm_vcc_sub.h"
#include "services/vaccination/vac_entry.h"
#include "services/vaccination/vacc_db.h"
#include "services/vaccination/vacc_web.h"
#include "core/setting_names.h"

namespace qel {

QString VaccTel_AreaOfRegion(const QString& postName) {
  static const std::pair<const char*, const char*> kAreas[] = {
      {"서울", "02"},  {"경기", "031"}, {"인천", "032"}, {"강원", "033"}, {"충남", "041"}, {"대전", "042"},
      {"충북", "043"}, {"부산", "051"}, {"울산", "052"}, {"대구", "053"}, {"경북", "054"}, {"경남", "055"},
      {"전남", "061"}, {"광주", "062"}, {"전북", "063"}, {"제주", "064"}};
  // Only the first two characters of the post name are compared, so "서울특별시" finds "서울" and gives
  // "02". A name that matches no entry gives "000".
  const QString region = Left(Trim(postName), 2);
  for (const auto& [name, code] : kAreas)
    if (region == QString::fromUtf8(name)) return QString::fromUtf8(code);
  return QStringLiteral("000");
}

std::array<QString, 3> VaccTel_Split(const QString& tel, const QString& areaCode, bool mobile) {
  const QString t = Str_RemoveBlank(Trim(tel));
  std::array<QString, 3> p;
  if (t.contains(QLatin1Char('-'))) {
    // a third "-" keeps the rest in the number
    p[0] = t.section(QLatin1Char('-'), 0, 0);
    p[1] = t.section(QLatin1Char('-'), 1, 1);
    p[2] = t.section(QLatin1Char('-'), 2);
  }
  // The first group is not a prefix, so the groups move one place right: "123-4567" with area 031
  // becomes 031, 123, 4567. A mobile number gets "000" in front.
  if (!p[0].isEmpty() && !p[0].startsWith(QLatin1Char('0'))) {
    p[2] = p[1];
    p[1] = p[0];
    p[0] = mobile ? QStringLiteral("000") : areaCode;
  }
  const QString whole = Str_RemoveChar(t, QStringLiteral("-"));
  // No third group was found, so the number is cut again from its digits alone, which also covers
  // a single dash as in "02-1234567". Texts of up to four characters are left as they are.
  if (p[2].isEmpty() && t.size() > 4) {
    if (whole.startsWith(QLatin1Char('0'))) {
      // 02 is the one area code of two digits: "0212345678" gives 02, 1234, 5678, and "0311234567"
      // gives 031, 123, 4567. The last four digits are always the third part, and what remains
      // becomes the middle.
      p[0] = !mobile && whole.startsWith(QLatin1String("02")) ? whole.left(2) : whole.left(3);
      const QString rest = whole.mid(p[0].size());
      p[2] = Right(rest, 4);
      p[1] = rest.left(std::max(0, int(rest.size()) - 4));
    } else if (!mobile) {
      p[0] = areaCode;
      p[2] = Right(whole, 4);
      p[1] = whole.left(std::max(0, int(whole.size()) - 4));
    }
  }
  // These are the widths VaccUsr_Damage allows for the telephone fields: 3 for the first mobile
  // part, 4 for the others.
  p[0] = p[0].left(mobile ? 3 : 4);
  p[1] = p[1].left(4);
  p[2] = p[2].left(4);
  return p;
}

// Works in a local record and copies it out at the end, so a refusal leaves the caller's row
// untouched.
int VaccPatient_Derive(TPatientRecord* row) {
  TPatientRecord r;
  const QString id = Trim(Rec_Person.Id), pid = Trim(Rec_Person.Pid);
  const VacEntryIds ids = VacEntry_Derive(id, pid);
  if (ids.refusal != 0) return ids.refusal;
  r.pperid = ids.pperid;
  // a provisional number of a newborn: the registry takes its first seven characters
  if (id.size() == 13 && id.mid(7, 5) == QLatin1String("00000") && id[12] != QLatin1Char('0')) r.pperid = id.left(7);
  r.babygubun = ids.babygubun;
  // Uses the number as settled above, so it must stay below the cut to seven characters. When that
  // number passes Jumin_Check, hperid is left empty.
  r.hperid = Jumin_Check(r.pperid) == 1 ? QString() : pid;
  const int fm = int(Val(Rec_Person.fm[5]));
  r.rela = fm == 0 ? QStringLiteral("본인")
           : fm == 3 ? (Mid(pid, 7, 1) == QLatin1String("2") ? QStringLiteral("모") : QStringLiteral("부"))
                     : QStringLiteral("기타");
  r.hname = Trim(Rec_Person.pnm[5]);
  QString area = QStringLiteral("000");
  const QString post = Trim(Rec_Person.Post);
  // An empty post code or one that is not found keeps "000" as the area.
  if (!post.isEmpty() && Find_Data(23, post, Trim(Db_Post) + QStringLiteral(".mdb"), 1)) area = VaccTel_AreaOfRegion(Rec_Post.Nm);
  const auto home = VaccTel_Split(Rec_Person.Tel, area, false);
  r.ptelno1 = home[0];
  r.ptelno2 = home[1];
  r.ptelno3 = home[2];
  // The area argument is empty because the mobile case never uses it.
  const auto mobile = VaccTel_Split(Rec_Person.Hpp, QString(), true);
  r.mphone1 = mobile[0];
  r.mphone2 = mobile[1];
  r.mphone3 = mobile[2];
  // the century from the seventh digit (a number from 2010 on begins with "1")
  if (id.size() >= 6) {
    const QString century = id.size() >= 7 ? QString::number(Jumin_Century(id))
                                           : (id.startsWith(QLatin1Char('0')) ? QStringLiteral("20") : QStringLiteral("19"));
    // A number shorter than six characters leaves the birthday empty.
    r.birthday = century + id.left(6);
  }
  r.code = Trim(Rec_Person.code);
  r.pname = Trim(Rec_Person.Nm);
  r.plno = post;
  r.padd1 = Trim(Rec_Person.Addr1);
  r.padd3 = Trim(Rec_Person.Addr2);
  r.email = Trim(Rec_Person.EMail);
  r.write_gcode = Setting_InstitutionNo();
  // The name is cut to the 10 that VaccUsr_Damage allows for write_id; the trim comes last because
  // the cut can leave a blank at the end.
  r.write_id = Trim(Str_CutByte(Setting_ClinicName(), 10));
  r.hospi_name = QStringLiteral("타르보");
  r.pinfousedyon = QStringLiteral("Y");
  r.aname = Setting_DirectorName();
  r.Doctor_Name = Setting_DirectorName();
  // Set to today on every call, so two derivations of the same person differ in this field from
  // one day to the next.
  r.last_update = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
  *row = r;
  return 0;
}

// Replaces the patient's row by delete and insert in one transaction, so a failed insert also
// brings the old row back.
bool VaccPatient_Store(const TPatientRecord& row, DbError* errOut) {
  DbError err;
  auto db = VaccDb_Open(true, &err);
  if (!db) {
    if (errOut) *errOut = err;
    return false;
  }
  // Names and values come from the same table in the same order, and the number of "?" follows the
  // number of names, so a new column needs no change here.
  const QStringList cols = TPatient_Columns();
  QVariantList vals;
  for (const QString& v : TPatient_Values(row)) vals << v;
  if (!db->Begin(&err)) {
    if (errOut) *errOut = err;
    return false;
  }
  bool ok = db->Exec(QStringLiteral("DELETE FROM tpatient WHERE code = ?"), {row.code}, &err) &&
            db->Exec(QStringLiteral("INSERT INTO tpatient (") + cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                         QStringList(cols.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QStringLiteral(")"),
                     vals, &err);
  if (ok) ok = db->Commit(&err);
  // Rollback is not handed err, so the caller still gets the error of the statement that failed.
  if (!ok) db->Rollback();
  if (!ok && errOut) *errOut = err;
  return ok;
}

void VaccPatient_Write(const QString& chartNo) {
  // Reset first, so that afterwards the flag speaks for this call only.
  Vacc_Refused = false;
  // Loads Rec_Person, which VaccPatient_Derive reads. A chart number that is not found ends the
  // call without a message and with the flag still false.
  if (!Find_Data(17, Trim(chartNo), Person_DbPath(), 1)) return;
  TPatientRecord row;
  const int refusal = VaccPatient_Derive(&row);
  if (refusal != 0) {
    Msg_Box(VacEntry_RefusalText(refusal), vbInformation, QStringLiteral("확인"));
    Vacc_Refused = true;
    return;
  }
  if (TPatient_Read(row.code)) {
    TPatientRecord stored = Rec_TPatient;
    // The date is evened out on a copy; otherwise the comparison would fail on every later day and
    // the row would be rewritten. On the unchanged path Rec_TPatient keeps the stored row with its
    // old date.
    stored.last_update = row.last_update;
    if (TPatient_Values(stored) == TPatient_Values(row)) return;  // unchanged: nothing written
  }
  DbError err;
  if (!VaccPatient_Store(row, &err)) {
    Msg_Box(QStringLiteral("예방접종 등록자료에 환자정보를 저장하지 못해 등록하지 않습니다.\n") + VaccDb_Path() +
                (err.text.isEmpty() ? QString() : QStringLiteral("\n") + err.text),
            vbExclamation, QStringLiteral("확인"));
    Vacc_Refused = true;
    return;
  }
  // Set only after the store succeeded, so the global never shows a row that was not written.
  Rec_TPatient = row;
}

// Writes "|a|b|...|z||" with 27 items, the last three repeating the first three. The order fixes
// the item numbers that VaccUsr_Damage uses, so a change here must be made there too.
QString VaccUsr_Text(const TPatientRecord& r, bool trim) {
  const QString items[27] = {r.pperid, r.babygubun, r.hperid, r.write_gcode, r.write_id, r.pname, r.hname,
                             r.ptelno1, r.ptelno2, r.ptelno3, r.mphone1, r.mphone2, r.mphone3, r.plno, r.padd3,
                             r.rela, r.email, r.last_update, r.pinfousedyon, r.birthday, r.aname, r.Doctor_Name,
                             r.hospi_name, r.padd1, r.pperid, r.babygubun, r.hperid};
  QString out = QStringLiteral("|");
  for (const QString& v : items) out += (trim ? Trim(v) : v) + QLatin1Char('|');
  return out + QLatin1Char('|');
}

QString VaccVcn_Read(const QString& key) {
  if (Trim(key).isEmpty()) return VaccVcn_Empty;
  auto db = VaccDb_Open(false);
  if (!db) return VaccVcn_Empty;
  Query q(*db, QStringLiteral("SELECT * FROM ttpreven WHERE Key = ?"));
  q.Bind(1, Trim(key));
  if (!q.Ok() || !q.Next()) return VaccVcn_Empty;
  // The last seven names repeat the first seven. The position in this list is the item number in
  // VaccVcn_Damage: Lotno is item 10, Unit item 16.
  static const char* const kItems[32] = {"pperid", "babygubun", "hperid", "write_gcode", "vcode", "vkind", "vdate",
                                         "write_id", "plno", "Lotno", "lopperid", "Vacode", "VANAME", "vendorcode",
                                         "VENDORNAME", "Unit", "amethod", "apart", "volumn", "p_age", "p_month",
                                         "billyon", "aname", "Doctor_Name", "hospi_name", "pperid", "babygubun",
                                         "hperid", "write_gcode", "vcode", "vkind", "vdate"};
  QString out = QStringLiteral("|");
  for (const char* c : kItems) out += Trim(q.Value(QLatin1String(c)).toString()) + QLatin1Char('|');
  return out + QLatin1Char('|');
}

void VaccRegister_Post(QWidget* caller, const QString& key) {
  QString id, pw;
  VaccLogin_Read(&id, &pw);
  // The login window is shown only when the stored id or password is missing; otherwise the stored
  // pair counts as a login.
  if (id.isEmpty() || pw.isEmpty())
    VaccLogin_Show(caller);
  else
    VaccLogin_Ok = true;
  if (!VaccLogin_Ok) return;
  QString why;
  const QUrl url = VaccWeb_Page(VaccServer::Register, VaccPage_Register, &why);
  // Tested before the window is built, so without a page address the user sees only the reason.
  if (url.isEmpty()) {
    Msg_Box(why, vbExclamation, QStringLiteral("확인"));
    return;
  }
  frmVccSub w(caller);
  QString usr;
  if (TPatient_Read(Rec_Person.code)) {
    w.Patient_Show(Rec_TPatient);
    usr = VaccUsr_Text(Rec_TPatient);
  }
  // Needed even when the read failed: TPatient_Read clears the record first, and the code would
  // then be empty. In that case the user text is posted empty.
  Rec_TPatient.code = Trim(Rec_Person.code);  // the patient the answers must concern
  const QString vcn = VaccVcn_Read(key);
  // The post has to be started before Show_Modal, which does not return until the window is
  // closed.
  w.WebBrowser1->Page().Post(url, Web_FormEncode({{VaccField_User, usr}, {VaccField_Vaccination, vcn}}),
                             QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n"));
  Show_Modal(&w);
}

}  // namespace qel
