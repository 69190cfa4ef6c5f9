#include "chart/visit_delete.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>
#include <memory>
#include <shapefil.h>

#include "chart/chart_write.h"
#include "core/code_helpers.h"
#include "core/frm_password.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/patient_delete.h"
#include "reception/visit_write.h"

namespace qel {

namespace {

QString Amount(double v) { return QLocale(QLocale::English).toString(qint64(v)); }

// Deletes the mirror row of the visit from list.dbf; false when the file could not be changed.
bool Mirror_Delete(const QString& file, const QString& key) {
  ListDbf_Lock lock(Path_Local(file));
  if (!lock.Take()) return false;
  const QByteArray local = QFile::encodeName(Path_Local(file));
  DBFHandle h = DBFOpen(local.constData(), "rb+");
  if (!h) return false;
  const int keyField = DBFGetFieldIndex(h, "Key");
  bool ok = true;
  if (keyField >= 0)
    for (int i = 0; i < DBFGetRecordCount(h); ++i)
      if (!DBFIsRecordDeleted(h, i) && Trim(Cp949_Decode(QByteArray(DBFReadStringAttribute(h, i, keyField)))) == key)
        ok = DBFMarkRecordDeleted(h, i, 1) && ok;
  DBFClose(h);
  return ok;
}

// Runs the statements in one transaction of the file; false (rolled back) on a failure.
bool Delete_In(Database& db, const std::vector<std::pair<QString, QVariantList>>& statements) {
  if (!db.Begin()) return false;
  for (const auto& [sql, args] : statements)
    if (!db.Exec(sql, args)) {
      db.Rollback();
      return false;
    }
  return db.Commit();
}

}  // namespace

VisitDeleteResult Visit_Delete(const VisitDeleteInput& in) {
  VisitDeleteResult r;
  const QString code = Trim(in.chartNo), ymd = Trim(in.date);
  const QString listBase = Trim(Setup_Ary(28)) + ymd.left(4);
  const QString chartBase = ChartDb_Path(ymd);
  // every file the deletion changes is opened before anything is deleted
  DbError e;
  std::unique_ptr<Database> list = Database::Open(listBase + QStringLiteral(".mdb"), Database::ReadWrite, &e);
  if (!list) {
    Msg_Box(listBase + QStringLiteral(" 데이타베이스 확인"));
    return r;
  }
  std::unique_ptr<Database> chart = Database::Open(chartBase + QStringLiteral(".mdb"), Database::ReadWrite, &e);
  if (!chart) {
    Msg_Box(chartBase + QStringLiteral(" 데이타베이스 확인"));
    return r;
  }
  const QString psPath = Trim(Setup_Ary(350)) + ymd.mid(2, 4) + QStringLiteral(".mdb");
  std::unique_ptr<Database> ps = File_Exists(psPath) ? Database::Open(psPath, Database::ReadWrite, &e) : nullptr;
  if (File_Exists(psPath) && !ps) {
    Msg_Box(psPath + QStringLiteral(" 데이타베이스 확인"));
    return r;
  }

  // 1. the list row and its outstanding amounts
  Query q(*list, QStringLiteral("SELECT mprice, Hprice, iprice FROM list WHERE code = ? AND ymd = ?"));
  q.BindAll({code, ymd});
  const bool listed = q.Next();
  if (!q.Error().text.isEmpty()) {
    Msg_Box(listBase + QStringLiteral(" 데이타베이스 확인"));
    return r;
  }
  if (listed) {
    const double m = q.Value(0).toDouble(), h = q.Value(1).toDouble(), i = q.Value(2).toDouble();
    if ((m > 0 || h > 0 || i > 0) &&
        Msg_Box(QStringLiteral("미수금, 환불액 또는 미수입금액이 존재 합니다. 삭제 하시겠습니까?\r\n 미  수  금   : ") + Amount(m) +
                    QStringLiteral("원\r\n 환불 금액   : ") + Amount(h) + QStringLiteral("원\r\n 미수입금액 : ") + Amount(i) +
                    QStringLiteral("원"),
                vbYesNo + vbCritical + vbDefaultButton2, QStringLiteral("미수금 잔여액 존재")) != vbYes)
      return r;
  }

  // the questions, before anything goes: the standing list only when no other visit of the month
  // keeps it; the dated row of the visit is its own and always goes
  bool otherInMonth = false;
  for (const QString& d : in.visitDates) {
    const QString plain = QString(Trim(d)).remove('-');
    if (plain.isEmpty()) break;
    if (plain != ymd && plain.left(6) == ymd.left(6)) otherInMonth = true;
  }
  const bool byDay = Dis_KeptByDay(ymd, int16_t(in.gb1));
  bool standing = false;
  if (!byDay && !otherInMonth)
    standing = Msg_Box(QStringLiteral("병명도 지울까요?"), vbOKCancel + vbQuestion + vbDefaultButton2, QStringLiteral("병명 Delete")) == vbOK;
  bool lab = false;
  if (in.labMarked)
    lab = Msg_Box(QStringLiteral("검사자료도 지울까요?"), vbOKCancel + vbQuestion + vbDefaultButton2, QStringLiteral("검사 Delete")) == vbOK;
  std::unique_ptr<Database> labDb;
  if (lab) {
    labDb = Database::Open(Db_Lab + QStringLiteral(".mdb"), Database::ReadWrite, &e);
    if (!labDb) r.failedFiles << Db_Lab + QStringLiteral(".mdb");
  }
  r.ran = true;

  // 1, 2. the list row, archived first (rows that could not be archived stay)
  if (listed) {
    int n = 0;
    const QDateTime now = Clock_Now();
    const bool archived = List_Archive_Deleted(listBase + QStringLiteral(".mdb"), code, ymd, ymd,
                                               now.toString(QStringLiteral("yyyyMMdd")), now.toString(QStringLiteral("HHmmss")), n,
                                               QStringLiteral("C"));
    if (!archived || !Delete_In(*list, {{QStringLiteral("DELETE FROM list WHERE code = ? AND ymd = ?"), {code, ymd}}}))
      r.failedFiles << listBase + QStringLiteral(".mdb");
  }
  const QString mirror = Trim(Setup_Ary(255)) + QStringLiteral("\\list.dbf");
  if (!Trim(Setup_Ary(255)).isEmpty() && File_Exists(mirror) && !Mirror_Delete(mirror, ymd + code)) r.failedFiles << mirror;

  // 3 to 5. pages, symptom text, the visit's dated diagnoses and on request the standing list
  std::vector<std::pair<QString, QVariantList>> rows = {
      {QStringLiteral("DELETE FROM slip WHERE code = ? AND ymd = ?"), {code, ymd}},
      {QStringLiteral("DELETE FROM present WHERE code = ? AND ymd = ?"), {code, ymd}},
      {QStringLiteral("DELETE FROM DisDay WHERE Key = ?"), {code + QStringLiteral("^01^") + ymd}}};
  if (standing)
    rows.push_back({QStringLiteral("DELETE FROM dis WHERE Key = ?"),
                    {code + QStringLiteral("^") + Visit_SwCode(int16_t(in.gb1), int16_t(in.gb3), int16_t(in.gb6))}});
  if (!Delete_In(*chart, rows)) r.failedFiles << chartBase + QStringLiteral(".mdb");

  // the visit's prescriptions
  if (ps && !Delete_In(*ps, {{QStringLiteral("DELETE FROM psslip WHERE chtno = ? AND ymd = ?"), {code, ymd}},
                            {QStringLiteral("DELETE FROM pshead WHERE chtno = ? AND ymd = ?"), {code, ymd}}}))
    r.failedFiles << psPath;

  // 6. laboratory results
  if (labDb && !Delete_In(*labDb, {{QStringLiteral("DELETE FROM lab_list WHERE ymd = ? AND chtno = ?"), {ymd, code}}}))
    r.failedFiles << Db_Lab + QStringLiteral(".mdb");

  if (!r.failedFiles.isEmpty())
    Msg_Box(QStringLiteral("다음 자료를 지우지 못했습니다.\r\n\r\n") + r.failedFiles.join(QStringLiteral("\r\n")), vbExclamation,
            QStringLiteral("챠트삭제"));
  return r;
}

bool DeletePassword_Ok(QWidget* parent) {
  const QString stored = Trim(Setup_Ary(420));
  if (stored.isEmpty()) return true;
  QDialog box(parent);
  box.setObjectName(QStringLiteral("DeletePassword"));
  box.setWindowTitle(QStringLiteral("암호"));
  auto* v = new QVBoxLayout(&box);
  v->addWidget(new QLabel(QStringLiteral("패스워드를 입력하세요."), &box));
  auto* text = new QLineEdit(&box);
  text->setObjectName(QStringLiteral("Text1"));
  text->setEchoMode(QLineEdit::Password);
  v->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
  v->addWidget(buttons);
  Show_Modal(&box);
  if (box.result() == QDialog::Accepted && Password_Check(stored, text->text())) return true;
  Msg_Box(QStringLiteral("Password가 정확하지 않습니다"), vbExclamation, QStringLiteral("확인"));
  return false;
}

}  // namespace qel
