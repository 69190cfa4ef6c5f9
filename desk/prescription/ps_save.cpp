/*
 * Stores outside prescriptions in one database file per month, with a header row in pshead and its
 * lines in psslip. A prescription takes two calls of Ps_Save: the first, with an empty number,
 * reserves the next number of the date, and a later one fills in the header and lines under it.
 * That second write is a single transaction, and the wireless and internet copies go out only
 * after its commit. The last number and the doctor's name are left in globals shared with other
 * code. The remaining functions read a saved number back and keep the care days in Tuyak.mdb.
 */
#include "desk/prescription/ps_save.h"

#include <QFile>
#include <QVariantMap>

#include "core/ini_files.h"
#include "core/paths.h"
#include "core/records/table_layouts.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/prescription/ps_globals.h"
#include "fee/calc_state.h"
#include "platform/db/database.h"
#include "platform/outside/krd_server.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/login_secrets.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {


// A text fitted to a width in display bytes as the tables keep it: trimmed, a blank as one space,
// cut to the width with one space appended when narrower.
QString Fit(const QString& text, int16_t width) { return Str_MidByte(Trim_Sp(text), 1, width); }

// The zero padding makes text order equal to number order, which the ORDER BY seq DESC in
// PsHead_Last relies on: 7 becomes 00007 and sorts below 00012.
QString Seq5(qint64 n) { return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')); }

// The failure as the database reported it (a busy file, a damaged one) goes with the message.
void Save_Error(const QString& path, const DbError& e = DbError()) {
  const QString why = e.Failed() && !Trim(e.text).isEmpty() ? "\r\n(" + Trim(e.text) + ")" : QString();
  Msg_Box(QStringLiteral("처방전 저장 중에 오류가 발생했습니다.") + "\r\n" + QStringLiteral("처방전데이타(") + path +
              QStringLiteral(")를 복구하고") + "\r\n" + QStringLiteral("다시 저장하십시요.") + why,
          vbInformation, QStringLiteral("오류발생"));
}

// The month's file, copied from the template when it is missing; empty when neither is there.
QString Ps_DbEnsure(const QString& ymd) {
  const QString path = Ps_DbPath(ymd);
  if (File_Exists(path)) return path;
  const QString templ = Setting_PrescriptionDb() + QStringLiteral(".mdb");
  // The template is the setting's path without a month, so a new month starts as a copy of it. The
  // caller must treat an empty result as a stop, since there is then no file to open.
  if (!File_Exists(templ)) return QString();
  return Db_BackupCopy(templ, path) ? path : QString();
}

// One number of a date, one prescription: a header may not share its sequence. A file whose old
// headers share numbers keeps working without the index.
void Ps_UniqueKey(Database& db) {
  // It runs at every save and does nothing once the index exists. With the index, inserting a
  // number already used on that date fails instead of making a second header.
  DbError ignored;
  db.Exec(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS pshead_key ON pshead (ymd, seq)"), {}, &ignored);
}

// Holds what a cancellation needs, plus the doctor already stored. A default object has found =
// false, which Cancel_Sent treats as nothing to cancel.
struct Header {
  bool found = false;
  QString seq, chtno, pnm, drnm, drbno, piFile, msgId;
};

Header Header_Read(Database& db, const QString& ymd, const QString& seq) {
  Header h;
  Query q(db, QStringLiteral("SELECT * FROM pshead WHERE ymd = ? AND seq = ?"));
  q.BindAll({ymd, seq});
  if (!q.Next()) return h;
  h.found = true;
  // A column that the file does not have reads as empty text, so files with fewer columns still
  // work.
  auto v = [&](const char* c) { return q.ColumnIndex(QLatin1String(c)) < 0 ? QString() : q.Value(QLatin1String(c)).toString(); };
  h.seq = Trim(v("seq"));
  h.chtno = Trim(v("chtno"));
  h.pnm = v("pnm");
  h.drnm = v("drnm");
  h.drbno = v("drbno");
  h.piFile = v("PiFilenm");
  h.msgId = v("MsgID");
  return h;
}

void Cancel_Sent(bool sendMode, const Header& h, const QString& ymd) {
  if (h.found && sendMode) Pds_Cancel(ymd, h.seq, h.chtno, h.piFile, h.msgId);
}

bool Delete_Prescription(Database& db, const QString& ymd, const QString& seq, DbError* e) {
  // The second delete runs only if the first succeeded, and e then holds the error. The caller
  // must have a transaction open, or a failure between the two would leave a header without lines.
  return db.Exec(QStringLiteral("DELETE FROM psslip WHERE ymd = ? AND seq = ?"), {ymd, seq}, e) &&
         db.Exec(QStringLiteral("DELETE FROM pshead WHERE ymd = ? AND seq = ?"), {ymd, seq}, e);
}

// The remarks of a remark list: ticked rows with a text, each followed by a line break.
QString Remarks(const Spread* g) {
  QString out;
  if (!g) return out;
  for (int r = 1; r <= g->MaxRows(); ++r) {
    const QString t = g->GetText(r, 1);
    // Column 2 holds the tick and column 1 the text; a ticked row without text is left out.
    if (Trim(t).isEmpty() || Val(g->GetText(r, 2)) != 1) continue;
    out = Trim(out) + t + "\r\n";
  }
  return out;
}

// The chosen doctor of setup<n>.mdb: name (code 11) and licence (code 3). False when the file is
// there and cannot be read.
bool Chosen_Doctor(QString* name, QString* licence) {
  name->clear();
  licence->clear();
  // No chosen number, or no file for it, counts as success with both texts empty, and Ps_Save then
  // keeps the director or the stored doctor. Only a file that fails to open or to be queried gives
  // false.
  if (Rx_DoctorNo <= 0) return true;
  const QString path = QStringLiteral("c:\\qel\\setup") + QString::number(Rx_DoctorNo) + QStringLiteral(".mdb");
  if (!File_Exists(path)) return true;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return false;
  Query q(*db, QStringLiteral("SELECT code, Nm FROM setup WHERE code = 3 OR code = 11"));
  while (q.Next()) {
    if (q.Value(0).toInt() == 11) *name = q.Value(1).toString();
    if (q.Value(0).toInt() == 3) *licence = q.Value(1).toString();
  }
  return !q.Error().Failed();
}

// One psslip row with its values already fitted. Ps_Save keeps these after the insert so that the
// internet copy is built from the same values as the stored rows.
struct Line {
  int16_t rowno;
  QString mnm, mdoc, mcode, tt1;
  double mcap, mdos, mday, tn1, mbr1, mbr2;
};

// Up to 15 significant digits without trailing zeros: 3 gives "3" and 0.5 gives "0.5".
QString Dbl_Text(double v) { return QString::number(v, 'g', 15); }

// The internet delivery: database.ini of setting 480 names the server and the login; the password is
// kept sealed (an old plain value is sealed at its first read).
void Krd_Deliver(const QVariantMap& row) {
  const QString folder = Setting_InternetPrescriptionPlace();
  const QString ini = folder + QStringLiteral("\\database.ini");
  const QString alias = Ini_Get(ini, QStringLiteral("Database"), QStringLiteral("alias1"), QString());
  KrdLogin login;
  login.server = Ini_Get(ini, alias, QStringLiteral("server"), QString());
  login.database = Ini_Get(ini, alias, QStringLiteral("database"), QString());
  login.user = Ini_Get(ini, alias, QStringLiteral("uid"), QString());
  const QString stored = Ini_Get(ini, alias, QStringLiteral("pwd"), QString());
  // An incomplete login ends the delivery without a message; a missing password alone does not.
  if (alias.isEmpty() || login.server.isEmpty() || login.database.isEmpty() || login.user.isEmpty()) return;
  if (Secret_IsSealed(stored)) {
    login.password = Secret_Open(stored);
  } else {
    login.password = stored;
    const QString sealed = Secret_Seal(stored);
    // The entry is replaced only when sealing returned a text, so a failed seal cannot wipe the
    // password from the file.
    if (!stored.isEmpty() && !sealed.isEmpty()) Ini_Put(ini, alias, QStringLiteral("pwd"), sealed);
  }
  QString err;
  KrdServer& server = Krd_Server(login.server);
  const bool ok = server.Connect(login, &err) && server.Write(row, &err);
  // The connection is closed whether or not the write succeeded. A failure only shows a message,
  // because the prescription is already committed by then.
  server.Close();
  if (!ok)
    Msg_Box(QStringLiteral("인터넷 처방전달 서버에 처방전을 보내지 못했습니다.") + "\r\n" + err + "\r\n" +
                QStringLiteral("처방전은 저장되었으며, 다음 출력 및 저장 때 다시 보냅니다."),
            vbExclamation, QStringLiteral("인터넷처방전달"));
}

}  // namespace

// Characters 3 to 6 of the date pick the month, so 20240105 leads to a file name ending in
// 2401.mdb.
QString Ps_DbPath(const QString& ymd) { return Setting_PrescriptionDb() + Mid(ymd, 3, 4) + QStringLiteral(".mdb"); }

bool Ps_TemplateCreate(const QString& path) {
  // An existing file is refused, so a template in use is never overwritten.
  if (File_Exists(path)) return false;
  auto db = Database::Open(path, Database::Create);
  return db && Schema_CreateTableLayout(*db, PsHead_Layout()) && Schema_CreateTableLayout(*db, PsSlip_Layout());
}

// Tells whether at least one order row belongs on an outside prescription, stopping at the first
// hit. Each row is tested first as a drug and then as an injection.
bool Ps_HasOutsideLine(const Spread& g, const QString& visitDate) {
  const QString s385 = Setting_InjectionInFrom();
  // Both dates are compared as text, which works when both are plain year, month, day. An empty
  // setting means the rule never applies.
  const bool inHouseInj = !s385.isEmpty() && Date_Plain(Trim(visitDate)) >= s385;
  for (int r = 2; r <= g.MaxRows(); ++r) {
    const QString code = Trim(g.GetText(r, 1));
    const QString name = Trim(g.GetText(r, 2));
    const double dose = Val(g.GetText(r, 3)), days = Val(g.GetText(r, 4));
    const bool excluded = Val(g.GetText(r, 6)) == 1;
    const int br1 = int(Val(g.GetText(r, 10))), br2 = int(Val(g.GetText(r, 11))), br3 = int(Val(g.GetText(r, 12)));
    const int br4 = int(Val(g.GetText(r, 13)));
    const double price1 = Val(g.GetText(r, 14));
    // A drug row also needs a text in column 5, which the injection test below does not ask for.
    // For example, br1 = 0, br3 = 3, br2 = 0 and br4 = 0 with a price above zero passes.
    if (!code.isEmpty() && !name.isEmpty() && !Trim(g.GetText(r, 5)).isEmpty() && dose != 0 && days != 0 && !excluded &&
        (br2 < 16 || br2 == 31) && (br1 == 12 || br1 == 13 || ((br1 == 0 || br1 == 1) && (br3 == 3 || br3 == 4))) &&
        price1 > 0 && br4 != 1)
      return true;
    if (!code.isEmpty() && !code.endsWith('-') && !code.endsWith('+') && !name.isEmpty() && dose != 0 && days != 0 &&
        !excluded) {
      // From the in-house date on, only br2 = 29 makes an injection an outside one and the price
      // no longer matters. Before that date the group codes and a price decide.
      if (inHouseInj ? br2 == 29
                     : br2 < 16 && price1 > 0 && br4 != 1 && ((br1 >= 16 && br1 <= 21) || ((br1 == 0 || br1 == 1) && br3 == 5)))
        return true;
    }
  }
  return false;
}

// The number goes in and comes out through seq: empty asks for a reservation, filled asks for the
// full write, and it changes only after a successful commit. The orders matter only when
// reserving, and the panel only when writing. A true result means the database part succeeded,
// even if a delivery copy failed.
bool Ps_Save(const QString& chartNo, const QString& visitDate, QString& seq, bool issued, PsPanel* panel,
             const Spread* orders) {
  QString chosenName, chosenLicence;
  if (!Chosen_Doctor(&chosenName, &chosenLicence)) {
    Msg_Box(QStringLiteral("설정431을 확인하세요.") + "\r\n", vbInformation, QStringLiteral("오류발생"));
    return false;
  }
  const QString code = Trim(chartNo), ymd = Trim(visitDate);
  if (code.isEmpty() || ymd.isEmpty()) {
    Msg_Box(QStringLiteral("처방전을 저장할 챠트번호나 진료일자가 없습니다."), vbExclamation, QStringLiteral("오류발생"));
    return false;
  }
  // Setting 368 applies only to a new number; one already reserved is still saved. Missing orders
  // count as having no outside line, and the refusal shows no message.
  if (Trim(seq).isEmpty() && Setup_Yes(Setup_Ary(368)) && !(orders && Ps_HasOutsideLine(*orders, ymd))) return false;  // 처방전 저장시 발행내역따름
  const QString path = Ps_DbEnsure(ymd);
  if (path.isEmpty()) {
    // neither the month's file nor the installation's template: nothing can be saved or printed
    Msg_Box(QStringLiteral("처방전 데이타가 없어 처방전을 저장할 수 없습니다.") + "\r\n" + Ps_DbPath(ymd) + "\r\n" +
                QStringLiteral("설정 350(처 방 전    데이타)의 경로와 파일(") + Setting_PrescriptionDb() +
                QStringLiteral(".mdb)을 확인하십시오."),
            vbExclamation, QStringLiteral("오류발생"));
    return false;
  }
  DbError e;
  auto db = Database::Open(path, Database::ReadWrite, &e);
  if (!db) {
    Save_Error(path, e);
    return false;
  }
  Ps_UniqueKey(*db);

  // Reserve: the next number of the date, taken inside the write transaction of its header.
  if (Trim(seq).isEmpty()) {
    if (!db->Begin(&e)) {
      Save_Error(path, e);
      return false;
    }
    const QVariant max = db->Scalar(QStringLiteral("SELECT max(CAST(seq AS INTEGER)) FROM pshead WHERE ymd = ?"), {ymd}, &e);
    // The maximum of no rows is null, so the first prescription of a date gets 1. The cast makes
    // the comparison numeric, and a highest number of 00041 gives 42, stored as 00042.
    const qint64 next = max.isNull() ? 1 : max.toLongLong() + 1;
    if (!e.Failed() && next > 99999) {
      db->Rollback();
      Msg_Box(QStringLiteral("처방전 교부번호가 99999를 넘어 ") + ymd + QStringLiteral(" 일자의 처방전을 더 저장할 수 없습니다."),
              vbExclamation, QStringLiteral("오류발생"));
      return false;
    }
    // The read error is checked before the insert, as the computed number means nothing after a
    // failed query. The row holds only its key and chart number until the full save.
    if (e.Failed() || !db->Exec(QStringLiteral("INSERT INTO pshead (ymd, seq, chtno) VALUES (?, ?, ?)"), {ymd, Seq5(next), code}, &e) ||
        !db->Commit(&e)) {
      db->Rollback();
      Save_Error(path, e);
      return false;
    }
    seq = Seq5(next);
    Rx_LastSeq = seq;
    return true;
  }
  if (!panel) return false;

  // Number check: the panel's number, normalised.
  QString target = Right(QStringLiteral("00000") + Trim(panel->MaskCb[1]), 5);
  panel->MaskCb[1] = target;
  if (Val(target) == 0) {
    Save_Error(path);
    return false;
  }
  // The comparison is by value, so a difference in leading zeros alone is not a move.
  bool move = Val(target) != Val(seq);
  Header holder;
  if (move) {
    holder = Header_Read(*db, ymd, target);
    if (holder.found) {
      const QString who = Trim(holder.pnm).isEmpty() ? QString() : QStringLiteral("(수진자명:") + Trim(holder.pnm) + QStringLiteral(")");
      const int answer = Msg_Box(QStringLiteral("처방전 교부번호(") + ymd + "-" + target + QStringLiteral(")") + QStringLiteral("가 이미 ") +
                                     who + QStringLiteral(" 저장되어 있습니다.") + "\r\n" +
                                     QStringLiteral("위 처방전 교부번호에 저장되어있는 수진자의 처방전 내역을 삭제하고") + "\r\n" +
                                     QStringLiteral("현재 수진자의 처방내역을 저장하시겠습니까?"),
                                 vbOKCancel + vbExclamation + vbDefaultButton2, QStringLiteral("처방전 교부번호 확인"));
      // Declining does not stop the save: it goes on under the number the prescription already
      // has. The holder is cleared so that nothing of the other patient is touched.
      if (answer != vbOK) {
        move = false;
        holder = Header();
      }
    }
  }
  // Both cancellations come before the deletes, because the file name and message id they need are
  // stored in the headers about to go.
  if (move) {
    Cancel_Sent(panel->SendMode, holder, ymd);
    Cancel_Sent(panel->SendMode, Header_Read(*db, ymd, seq), ymd);
  }

  // The move, the header and every line: one transaction, so a failure leaves the prescription as it was.
  QString drName, drLicence;
  int lines = 0;
  QVariantList headerValues;
  std::vector<Line> written;
  // The error is captured by reference, so the message shows the one set by the latest statement.
  // Every exit between Begin and Commit must go through here, or the transaction would stay open.
  auto fail = [&] {
    db->Rollback();
    Save_Error(path, e);
    return false;
  };
  if (!db->Begin(&e)) return fail();
  QString now = seq;
  if (move) {
    // The holder of the target number goes first, since the unique key would otherwise reject the
    // new header. The chain stops at the first statement that fails.
    if ((holder.found && !Delete_Prescription(*db, ymd, target, &e)) || !Delete_Prescription(*db, ymd, seq, &e) ||
        !db->Exec(QStringLiteral("INSERT INTO pshead (ymd, seq, chtno) VALUES (?, ?, ?)"), {ymd, target, code}, &e))
      return fail();
    now = target;
  }
  // After a move this reads the header just inserted, where no doctor has been set, so setting 425
  // finds nothing to keep and the director's data stays.
  const Header h = Header_Read(*db, ymd, now);
  if (!h.found) return fail();

  drName = Fit(Setting_DirectorName(), 12);
  drLicence = Fit(Setting_LicenceNo(), 10);
  if (Setup_Yes(Setup_Ary(425))) {  // 저장시 처방전발행내용 유지
    if (!Trim(h.drnm).isEmpty()) drName = h.drnm;
    if (!Trim(h.drbno).isEmpty()) drLicence = h.drbno;
  }
  // Applied last, the chosen doctor wins over both the director and a stored doctor. Name and
  // licence are taken only as a pair, so one doctor's name never appears with another's licence.
  if (Setting_PrescribingDoctorOn() && !Trim(chosenName).isEmpty() && !Trim(chosenLicence).isEmpty()) {
    drName = Fit(chosenName, 12);
    drLicence = Fit(chosenLicence, 10);
  }
  const int16_t sc = panel->SpecialCase;
  const int dsw = panel->CheckCb || sc == 5 || sc == 20 || sc == 21 || sc == 25 || sc == 26 ? 1 : 0;
  const QString mdoc = Remarks(panel->SpCb[1]), phdoc = Remarks(panel->SpCb[2]);
  QString sql = QStringLiteral(
      "UPDATE pshead SET chtno = ?, ins = ?, hnm = ?, drnm = ?, drbno = ?, pnm = ?, pid = ?, dsw = ?, dcode1 = ?,"
      " dcode2 = ?, hpsw = 1, uday = ?, htel = ?, hfax = ?, hemail = ?, tn3 = ?, tn2 = ?, tt2 = ?, mdoc = ?, phdoc = ?");
  // The values must stay in the order of the question marks above. Optional columns add their text
  // and value together, and the two key values come last for the WHERE.
  QVariantList args = {Fit(code, 15),
                       Val(panel->ins),
                       Fit(Setting_ClinicName(), 30),
                       drName,
                       drLicence,
                       Fit(panel->psnm, 12),
                       Fit(panel->psid, 13),
                       dsw,
                       Fit(panel->discode1, 5),
                       Fit(panel->discode2, 5),
                       Val(panel->MaskCb[2]),
                       Fit(panel->Insurer, 20),
                       Fit(panel->CardNo, 20),
                       Fit(panel->InsuredName, 50),
                       Val(panel->psboho),
                       Val(panel->psgongsang),
                       panel->pspid,
                       mdoc,
                       phdoc};
  // A save that is not an issue leaves tn1 alone, so an earlier issued mark survives it.
  if (issued) sql += QStringLiteral(", tn1 = 2");
  if (Hira_DaysFix && Rx_DaysEdited) {
    sql += QStringLiteral(", tt1 = ?");
    // Four digits with leading zeros, so 7 is stored as 0007; PsHead_Last reads the first four
    // characters back.
    args << Right(QStringLiteral("0000") + Trim(panel->MaskCb[3]), 4);
  }
  sql += QStringLiteral(" WHERE ymd = ? AND seq = ?");
  args << ymd << now;
  if (!db->Exec(sql, args, &e)) return fail();

  // The lines are replaced as a whole, so rows removed on the panel disappear from the table too.
  if (!db->Exec(QStringLiteral("DELETE FROM psslip WHERE ymd = ? AND seq = ?"), {ymd, now}, &e)) return fail();
  if (const Spread* g = panel->SpCb[0]) {
    for (int r = 1; r <= g->MaxRows(); ++r) {
      // The first row without a name ends the list, and anything below it is not saved.
      if (Trim(g->GetText(r, 1)).isEmpty()) break;
      Line l{int16_t(r),        Fit(g->GetText(r, 1), 60), Fit(g->GetText(r, 6), 60), Fit(g->GetText(r, 9), 9),
             Fit(g->GetText(r, 10), 20), Val(g->GetText(r, 2)), Val(g->GetText(r, 3)), Val(g->GetText(r, 4)),
             Val(g->GetText(r, 5)), Val(g->GetText(r, 7)), Val(g->GetText(r, 8))};
      if (!db->Exec(QStringLiteral("INSERT INTO psslip (ymd, seq, chtno, rowno, mnm, mcap, mdos, mday, tn1, mdoc, mbr1, mbr2,"
                                   " mcode, tt1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {ymd, now, Fit(code, 15), l.rowno, l.mnm, l.mcap, l.mdos, l.mday, l.tn1, l.mdoc, l.mbr1, l.mbr2, l.mcode, l.tt1},
                    &e))
        return fail();
      written.push_back(l);
    }
  }
  lines = int(written.size());
  if (!db->Commit(&e)) return fail();
  // The number and the globals change only after the commit, so a failed save leaves them matching
  // what the file still holds.
  seq = now;
  Rx_LastSeq = now;
  Ps_DrName = drName;
  Ps_DrLicence = drLicence;

  if (!issued || lines == 0) return true;

  // The delivery copies of an issued prescription.
  const QString wireless = Setting_WirelessPrescriptionPlace();
  if (!wireless.isEmpty()) {
    // The file is named after month and day, for example krd0105.txt, and gets one line appended
    // per issued save. A failure is reported but does not undo the save.
    QFile f(Path_Local(wireless + QStringLiteral("\\krd") + Mid(ymd, 5, 4) + QStringLiteral(".txt")));
    if (!f.open(QIODevice::Append) || f.write(Cp949_Encode(QStringLiteral("1 ") + code + "\r\n")) < 0)
      Msg_Box(QStringLiteral("설정(369) - '무선처방전달 정보위치'를 확인하세요"), vbExclamation, QStringLiteral("경로확인"));
  }
  if (!Setting_InternetPrescriptionPlace().isEmpty()) {
    const QString inst = Str_CutByte(Setting_InstitutionNo(), 8);
    const QString hnm = Trim(Str_CutByte(Setting_ClinicName(), 30));
    // The receiver's record goes by position: 25 header fields, then 12 for each line, each
    // followed by a caret. Empty fields have to stay in place; three lines make 25 + 36 = 61
    // fields.
    QStringList d = {"0", "2", inst, "", "", ymd, now, Dbl_Text(Val(panel->ins)), inst, hnm, panel->Insurer, panel->CardNo,
                     Trim(Fit(panel->InsuredName, 50)), Trim(Fit(panel->psnm, 12)), Fit(panel->psid, 13),
                     Trim(Fit(panel->discode1, 5)), Trim(Fit(panel->discode2, 5)), Dbl_Text(dsw), Dbl_Text(Val(panel->MaskCb[2])),
                     Trim(mdoc), Trim(phdoc), Trim(drName), Trim(drLicence), Dbl_Text(Val(panel->psboho)), panel->pspid};
    for (const Line& l : written)
      d << "1" << Dbl_Text(l.rowno) << Dbl_Text(l.tn1) << Trim(l.mnm) << Dbl_Text(l.mbr1) << Dbl_Text(l.mbr2) << Trim(l.mcode) << Dbl_Text(l.mcap)
        << Dbl_Text(l.mdos) << Dbl_Text(l.mday) << Trim(l.mdoc) << "";
    QString data;
    for (const QString& f : d) data += f + "^";
    // The clock is read once, so the date and time sent cannot fall on different sides of
    // midnight.
    const QDateTime at = Clock_Now();
    QVariantMap row{{"code", inst + "^" + ymd + "^" + now + "^000"},
                    {"SongsinHno", inst},
                    {"YMD", ymd},
                    {"Kwa", "000"},
                    {"Seq", now},
                    {"Pcd", Fit(code, 15)},
                    {"PNm", Fit(panel->psnm, 12)},
                    {"Pid", Fit(panel->psid, 13)},
                    {"Data", data},
                    {"Sw1", 0},
                    {"sw2", 0},
                    {"Sw3", 0},
                    {"SongsinDate", at.toString("yyyyMMdd")},
                    {"SongsinTime", at.toString("HHmmss")},
                    {"Susintime", ""},
                    {"SusinHno", ""},
                    {"SusinHnm", ""},
                    {"SongsinHnm", Str_CutByte(Setting_ClinicName(), 30)}};
    Krd_Deliver(row);
  }
  return true;
}

// Sets the globals to the highest number this chart has on the date. A missing or unopenable file
// leaves them as they were, while a readable file without a match clears them.
void PsHead_Last(const QString& chartNo, const QString& visitDate) {
  const QString ymd = Trim(visitDate);
  const QString path = Ps_DbPath(ymd);
  if (!File_Exists(path)) return;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return;
  Query q(*db, QStringLiteral("SELECT seq, tt1 FROM pshead WHERE chtno = ? AND ymd = ? ORDER BY seq DESC"));
  q.BindAll({Trim(chartNo), ymd});
  if (!q.Next()) {
    Rx_LastSeq.clear();
    Rx_SavedDays = 0;
    return;
  }
  Rx_LastSeq = Trim(q.Value(0).toString());
  if (Hira_DaysFix) Rx_SavedDays = int32_t(Val(Left(q.Value(1).toString(), 4)));
}

// Gives the number in print form, such as 2024-01-05-00042. It looks in psslip, so a number that
// is only reserved and has no lines yet gives an empty text.
QString PsSlip_IssueNo(const QString& chartNo, const QString& visitDate) {
  const QString ymd = Trim(visitDate);
  const QString path = Ps_DbPath(ymd);
  if (!File_Exists(path)) return QString();
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return QString();
  Query q(*db, QStringLiteral("SELECT ymd, seq FROM psslip WHERE chtno = ? AND ymd = ?"));
  q.BindAll({Trim(chartNo), ymd});
  if (!q.Next()) return QString();
  const QString d = Trim(q.Value(0).toString());
  return d.left(4) + "-" + d.mid(4, 2) + "-" + d.mid(6, 2) + "-" + Trim(q.Value(1).toString());
}

QString LowDrug_ReasonText(const QString& letterIn) {
  QString letter = letterIn;
  // Without a letter, the first character of the stored result is used. Matching ignores case but
  // the letter is printed as it came, and any letter other than these four gives an empty text.
  if (letter.isEmpty()) letter = LowDrug_ResultLetter().left(1);
  const QString u = letter.toUpper();
  if (u == QLatin1String("A")) return letter + QStringLiteral(" : 용량조절");
  if (u == QLatin1String("B")) return letter + QStringLiteral(" : 자가조절");
  if (u == QLatin1String("C")) return letter + QStringLiteral(" : 투여시기");
  if (u == QLatin1String("E")) return letter + QStringLiteral(" : 기타고려");
  return QString();
}

QString Tuyak_Path() {
  const QString prefix = Setting_ChartDb();
  // The last two characters of the chart setting are replaced by the file name; the lower bound of
  // zero covers a setting shorter than that.
  return prefix.left(std::max<qsizetype>(0, prefix.size() - 2)) + QStringLiteral("Tuyak.mdb");
}

// Fills the care days box and resets the edited flag, except when the file is missing. In that
// case changed becomes false, which tells the caller to leave its box alone.
CareDaysBox Tuyak_Read(const QString& chartNo, const QString& visitDate, bool* changed) {
  CareDaysBox box;
  if (changed) *changed = true;
  if (!Hira_DaysFix) {
    box.text = QString::number(CareDays_Calc);
    CareDays_Edited = false;
    return box;
  }
  if (!File_Exists(Tuyak_Path())) {
    if (changed) *changed = false;
    return box;
  }
  int32_t kept = 0;
  if (auto db = Database::Open(Tuyak_Path(), Database::ReadOnly)) {
    const QVariant v = db->Scalar(QStringLiteral("SELECT tn1 FROM tuyak WHERE chtno = ? AND ymd = ?"), {Trim(chartNo), Trim(visitDate)});
    if (!v.isNull()) kept = int32_t(Val(Left(v.toString(), 4)));
  }
  int32_t shown = kept;
  // The larger of the kept and calculated days is shown, in red when it differs from the
  // calculation. Kept 10 against calculated 7 shows a red 10; kept 5 shows a plain 7. A
  // calculation of 0 shows an empty box.
  if (CareDays_Calc > kept) shown = CareDays_Calc;
  box.text = CareDays_Calc == 0 ? QString() : QString::number(shown);
  box.red = int32_t(Val(box.text)) != CareDays_Calc;
  CareDays_Edited = false;
  return box;
}

void Tuyak_Write(const QString& chartNo, const QString& visitDate, QString* boxText) {
  if (!CareDays_Edited) return;
  // Days equal to the calculation are no correction, so the box is emptied and 0 is stored; the
  // next read then shows the calculated days. The box is emptied even when there is no file to
  // write.
  if (int32_t(Val(*boxText)) == CareDays_Calc) boxText->clear();
  if (!File_Exists(Tuyak_Path())) return;
  auto db = Database::Open(Tuyak_Path(), Database::ReadWrite);
  if (!db || !db->Begin()) return;
  const QVariantList key = {Trim(chartNo), Trim(visitDate)};
  const int32_t days = int32_t(Val(*boxText));
  bool ok = db->Exec(QStringLiteral("UPDATE tuyak SET tn1 = ? WHERE chtno = ? AND ymd = ?"), {days, key[0], key[1]});
  // The insert runs only when the update found no row for this chart and date, so a second save
  // does not add a duplicate.
  if (ok && db->Changes() == 0)
    ok = db->Exec(QStringLiteral("INSERT INTO tuyak (ChtNo, YMD, tn1) VALUES (?, ?, ?)"), {key[0], key[1], days});
  if (ok && db->Commit()) return;
  // Reached when a statement or the commit failed; the old days stay in the file and the caller is
  // not told.
  db->Rollback();
}

}  // namespace qel
