#include "chart/visit_delete.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <shapefil.h>

#include "chart/chart_write.h"
#include "chart/save_side.h"
#include "core/code_helpers.h"
#include "core/frm_password.h"
#include "core/patient_helpers.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/patient_delete.h"
#include "reception/visit_write.h"
#include "core/setting_names.h"

namespace qel {

namespace {

QString Amount(double v) { return QLocale(QLocale::English).toString(qint64(v)); }

// Deletes the mirror row of the visit from list.dbf; false when the file could not be changed or its
// header does not fit the file (then it is not touched).
bool Mirror_Delete(const QString& file, const QString& key) {
  ListDbf_Lock lock(Path_Local(file));
  if (!lock.Take()) return false;
  if (!ListDbf_HeaderFits(file)) return false;
  const QByteArray local = QFile::encodeName(Path_Local(file));
  DBFHandle h = DBFOpen(local.constData(), "rb+");
  if (!h) return false;
  const int keyField = DBFGetFieldIndex(h, "Key");
  bool ok = true;
  if (keyField >= 0)
    for (int i = 0; i < DBFGetRecordCount(h); ++i)
      if (!DBFIsRecordDeleted(h, i) && Trim(Cp949_Decode(QByteArray(DBFReadStringAttribute(h, i, keyField)))) == key)
        ok = DBFMarkRecordDeleted(h, i, 1) && ok;
  ListDbf_Close(h, local);
  return ok;
}

// One file of the deletion: attached under its schema name to the visit list's connection.
struct DeleteFile {
  QString path;    // system path, for the message
  QString schema;  // "main" for the visit list
  std::vector<std::pair<QString, QVariantList>> rows;  // table, then the WHERE clause's values
  std::vector<QString> where;
  // rows of its own besides the deletions (the side row's mark cleared), qualified by the schema
  std::function<bool(Database& db, const QString& schema, DbError* err)> run;
};

// Every row of every file in one transaction over the attached files, which SQLite commits as one:
// a deletion stopped anywhere (an error, a lock held past the wait, the program killed) leaves the
// visit whole. Tables a file does not have hold nothing to delete. False (rolled back) on a failure.
bool Delete_All(Database& list, const std::vector<DeleteFile>& files) {
  bool ok = true;
  int attached = 0;
  for (const DeleteFile& f : files) {
    if (f.schema == QLatin1String("main")) continue;
    if (!(ok = list.Exec(QStringLiteral("ATTACH DATABASE ? AS ") + Db_QuoteName(f.schema), {Path_Local(f.path)}))) break;
    ++attached;
  }
  ok = ok && list.Begin();
  for (const DeleteFile& f : files) {
    for (size_t i = 0; ok && i < f.rows.size(); ++i) {
      const QString& table = f.rows[i].first;
      const bool has = list.Scalar(QStringLiteral("SELECT count(*) FROM ") + Db_QuoteName(f.schema) +
                                       QStringLiteral(".sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                                   {table})
                           .toInt() > 0;
      if (has)
        ok = list.Exec(QStringLiteral("DELETE FROM ") + Db_QuoteName(f.schema) + '.' + Db_QuoteName(table) +
                           QStringLiteral(" WHERE ") + f.where[i],
                       f.rows[i].second);
    }
    DbError e;
    if (ok && f.run) ok = f.run(list, Db_QuoteName(f.schema), &e);
  }
  ok = ok && list.Commit();
  if (!ok) list.Rollback();
  for (const DeleteFile& f : files)
    if (f.schema != QLatin1String("main") && attached-- > 0) list.Exec(QStringLiteral("DETACH DATABASE ") + Db_QuoteName(f.schema));
  return ok;
}

}  // namespace

VisitDeleteResult Visit_Delete(const VisitDeleteInput& in) {
  VisitDeleteResult r;
  const QString code = Trim(in.chartNo), ymd = Trim(in.date);
  const QString listBase = Setting_WaitingDb() + ymd.left(4);
  const QString chartBase = ChartDb_Path(ymd);
  const QString listPath = listBase + QStringLiteral(".mdb"), chartPath = chartBase + QStringLiteral(".mdb");
  // every file the deletion changes is opened before anything is deleted
  DbError e;
  std::unique_ptr<Database> list = Database::Open(listPath, Database::ReadWrite, &e);
  if (!list) {
    Msg_Box(listBase + QStringLiteral(" 데이타베이스 확인"));
    return r;
  }
  if (!Database::Open(chartPath, Database::ReadWrite, &e)) {
    Msg_Box(chartBase + QStringLiteral(" 데이타베이스 확인"));
    return r;
  }
  const QString psPath = Setting_PrescriptionDb() + ymd.mid(2, 4) + QStringLiteral(".mdb");
  const bool ps = File_Exists(psPath);
  if (ps && !Database::Open(psPath, Database::ReadWrite, &e)) {
    Msg_Box(psPath + QStringLiteral(" 데이타베이스 확인"));
    return r;
  }

  // the list row and its outstanding amounts
  bool listed = false;
  {
    Query q(*list, QStringLiteral("SELECT mprice, Hprice, iprice FROM list WHERE code = ? AND ymd = ?"));
    q.BindAll({code, ymd});
    listed = q.Next();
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
  const QString labPath = Db_Lab + QStringLiteral(".mdb");
  if (lab && !Database::Open(labPath, Database::ReadWrite, &e)) {
    r.failedFiles << labPath;  // the results stay; the visit itself still goes
    lab = false;
  }
  r.ran = true;

  // the list rows are archived first: a visit whose rows could not be archived stays whole
  bool archived = true;
  if (listed) {
    int n = 0;
    const QDateTime now = Clock_Now();
    archived = List_Archive_Deleted(listPath, code, ymd, ymd, now.toString(QStringLiteral("yyyyMMdd")),
                                    now.toString(QStringLiteral("HHmmss")), n, QStringLiteral("C"));
  }

  // the list row, pages, symptom text, the visit's dated diagnoses and on request the
  // standing list, the prescriptions and on request the laboratory results: all or nothing
  std::vector<DeleteFile> files;
  const QString byVisit = QStringLiteral("code = ? AND ymd = ?");
  files.push_back({listPath, QStringLiteral("main"), {{QStringLiteral("list"), {code, ymd}}}, {byVisit}});
  DeleteFile chart{chartPath, QStringLiteral("visit_chart"), {}, {}};
  chart.rows = {{QStringLiteral("slip"), {code, ymd}},
                {QStringLiteral("present"), {code, ymd}},
                {QStringLiteral("DisDay"), {code + QStringLiteral("^01^") + ymd}}};
  chart.where = {byVisit, byVisit, QStringLiteral("Key = ?")};
  if (standing) {
    chart.rows.push_back({QStringLiteral("dis"), {code + QStringLiteral("^") + Visit_SwCode(int16_t(in.gb1), int16_t(in.gb3), int16_t(in.gb6))}});
    chart.where.push_back(QStringLiteral("Key = ?"));
  }
  files.push_back(chart);
  if (ps)
    files.push_back({psPath, QStringLiteral("visit_ps"),
                     {{QStringLiteral("psslip"), {code, ymd}}, {QStringLiteral("pshead"), {code, ymd}}},
                     {QStringLiteral("chtno = ? AND ymd = ?"), QStringLiteral("chtno = ? AND ymd = ?")}});
  if (lab)
    files.push_back({labPath, QStringLiteral("visit_lab"), {{QStringLiteral("lab_list"), {ymd, code}}}, {QStringLiteral("ymd = ? AND chtno = ?")}});
  // the visit's side-row mark and its itemised amounts go in the same write: a kill leaves none of
  // them beside a deleted visit
  if (JointStep side; ListSub_Step(code, ymd, QString(), Spread(1, 1), QStringLiteral("D"), &side) && !side.path.isEmpty())
    files.push_back({side.path, QStringLiteral("visit_sub"), {}, {}, side.run});
  int amounts = 0;
  for (const QString& path : Clspr_Files(ymd))
    files.push_back({path, QStringLiteral("visit_amt") + QString::number(++amounts), {{QStringLiteral("clspr"), {code, ymd}}},
                     {QStringLiteral("ChtNo = ? AND wdate = ?")}});
  bool deleted = false;
  if (!archived) {
    r.failedFiles << listPath;
  } else if (!(deleted = Delete_All(*list, files))) {
    for (const DeleteFile& f : files) r.failedFiles << f.path;
  }
  list.reset();

  // the outside reader's mirror follows the list: its row goes once the visit went
  const QString mirror = Setting_VisionFolder() + QStringLiteral("\\list.dbf");
  if (deleted && !Setting_VisionFolder().isEmpty() && File_Exists(mirror) && !Mirror_Delete(mirror, ymd + code))
    r.failedFiles << mirror;

  if (!r.failedFiles.isEmpty())
    Msg_Box(QStringLiteral("다음 자료를 지우지 못했습니다.\r\n\r\n") + r.failedFiles.join(QStringLiteral("\r\n")), vbExclamation,
            QStringLiteral("챠트삭제"));
  return r;
}

bool DeletePassword_Ok(QWidget* parent) {
  const QString stored = Trim(Setup_Ary(420));  // 챠트삭제 암호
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
