// The print of the reading-report entry window: layout A (with the checked orders) or B, the findings
// through the work table imsi of the workstation's print database, a preview before the printer.
#include <QApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/ini_files.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/chart_cover.h"
#include "reception/mask_edit.h"
#include "rooms/frm_xray_report.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// Where each laid-out line of the text starts (index into the text); a text gives at least one line.
std::vector<int> XrLine_Starts(const QString& text, int lineBytes) {
  std::vector<int> starts{0};
  int width = 0;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('\r')) continue;
    if (c == QLatin1Char('\n')) {
      starts.push_back(i + 1);
      width = 0;
      continue;
    }
    const int w = Str_ByteLen(QString(c));
    if (width > 0 && width + w > lineBytes) {
      starts.push_back(i);
      width = 0;
    }
    width += w;
  }
  return starts;
}

// The layout item that holds the findings: drawn line by line under its position.
constexpr const char* kXrMemoField = "Memo01";

}  // namespace

QStringList XrayRep_Lines(const QString& text, int lineBytes) {
  const std::vector<int> s = XrLine_Starts(text, lineBytes);
  QStringList out;
  for (size_t k = 0; k < s.size(); ++k) {
    const int end = k + 1 < s.size() ? s[k + 1] : int(text.size());
    QString line = text.mid(s[k], end - s[k]);
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r'))) line.chop(1);
    out << line;
  }
  return out;
}

std::pair<QString, QString> XrayRep_SplitPages(const QString& text, int perPage, int lineBytes) {
  const std::vector<int> s = XrLine_Starts(text, lineBytes);
  if (int(s.size()) <= perPage) return {text, QString()};
  return {text.left(s[size_t(perPage)]), text.mid(s[size_t(perPage)])};
}

QString Age_SexText(const QString& date, const QString& jumin, bool withSex) {
  QString d = date;
  if (d.size() != 8) d = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
  if (jumin.size() < 7) return QString();
  const QChar s = jumin[6];
  QString century;
  if (s == '0' || s == '9') century = QStringLiteral("18");
  else if (s == '1' || s == '2' || s == '5' || s == '6') century = QStringLiteral("19");
  else if (s == '3' || s == '4' || s == '7' || s == '8') century = QStringLiteral("20");
  else return QString();
  const QString birth = century + jumin.left(6);
  if (!QDate::fromString(birth, QStringLiteral("yyyyMMdd")).isValid()) return QString();
  bool ok = false;
  const qint64 today = d.toLongLong(&ok);
  if (!ok) return QString();
  const qint64 age = (today - birth.toLongLong()) / 10000;
  if (!withSex) return QString::number(age);
  const QString sex = QString("13579").contains(s) ? QStringLiteral("남") : QStringLiteral("여");
  return QString::number(age) + QStringLiteral("세 ") + sex;
}

XrayReportPreview::XrayReportPreview(const PageDocument& doc, QWidget* parent)
    : PagePreview(doc, QStringLiteral("판독소견서 미리보기"), parent) {
  setObjectName(QStringLiteral("XrayReportPreview"));
}

ReportFields Frm_XrayReport::Print_Fields(bool layoutA) const {
  QString id, addr1, addr2;
  if (auto db = Database::Open(Db_Person + ".mdb", Database::ReadOnly)) {
    Query q(*db, QStringLiteral("select id, addr1, addr2 from person where code = ?"));
    q.BindAll({TEXT_R[0]->text()});
    if (q.Next()) {
      id = Trim(q.Value(0).toString());
      addr1 = q.Value(1).toString();
      addr2 = q.Value(2).toString();
    }
  }
  const QString age = id.size() == 13 ? Age_SexText(Clock_Today().toString(QStringLiteral("yyyyMMdd")), id, true) : QString();
  auto dateTime = [](const QDateEdit* d, const MaskEdBox* m) {
    const QString date = d->date() == d->minimumDate() ? QString() : d->text();
    const QString t = m->Text();
    return date + " " + (t.size() >= 4 ? t.left(2) + ':' + t.mid(2, 2) : t);
  };
  // every value a plain field of the layout: quotes and "=" print as they stand
  ReportFields f;
  f << qMakePair(QStringLiteral("chartno"), TEXT_R[0]->text());
  f << qMakePair(QStringLiteral("nameSU"), TEXT_R[1]->text());
  f << qMakePair(QStringLiteral("juminSU"), id.isEmpty() ? QString() : Format_Amp(id, QStringLiteral("&&&&&&-&&&&&&&")));
  f << qMakePair(QStringLiteral("ageSU"), age);
  f << qMakePair(QStringLiteral("addrSu"), Trim(Trim(addr1) + " " + Trim(addr2)));
  if (layoutA) {
    int k = 0;
    for (int row = 1; row <= Sp_Order->MaxRows(); ++row)
      if (Sp_Order->GetText(row, 4) == QLatin1String("1"))
        f << qMakePair(QStringLiteral("sName%1").arg(++k), Trim(Sp_Order->GetText(row, 1)));
  }
  f << qMakePair(QStringLiteral("dtgum"), dateTime(DateCombo_R[0], Mask_R[0]));
  f << qMakePair(QStringLiteral("dtpan"), dateTime(DateCombo_R[1], Mask_R[1]));
  f << qMakePair(QStringLiteral("issueDate"), Clock_Today().toString(QStringLiteral("yyyy/MM/dd")));
  f << qMakePair(QStringLiteral("drName"), Trim(TEXT_R[3]->text()));
  f << qMakePair(QStringLiteral("hospNum"), Setting_InstitutionNo());
  f << qMakePair(QStringLiteral("hospName"), Setting_ClinicName());
  return f;
}

void Frm_XrayReport::XrayRep_PrintJob() {
  Printer_Xray();
  XrayRep_Print();
  Printer_Normal();
}

void Frm_XrayReport::XrayRep_Print() {
  const bool layoutA = mnuPrint->isChecked();
  const QString rpt = layoutA ? kXrayReportA : kXrayReportB;
  if (!Report_Exists(rpt)) {
    Msg_Box(Msg_Lines(QStringLiteral("레포트 파일이 존재하지 않습니다.[][]파일경로 :") + rpt), vbOKOnly,
            QStringLiteral("에러.."));
    return;
  }
  if (!File_Exists(kTempReportDb)) {
    Msg_Box(Msg_Lines(QStringLiteral("레포트 출력 임시파일이 존재하지 않습니다.[][]파일경로 :") + kTempReportDb), vbOKOnly,
            QStringLiteral("에러.."));
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto failed = [](const QString& why) {
    QApplication::restoreOverrideCursor();
    Msg_Box(QStringLiteral("데이타를 출력할 수 없습니다.") + why, vbExclamation, QStringLiteral("출력오류"));
  };
  const ReportFields fields = Print_Fields(layoutA);
  ReportLayout layout;
  QString err;
  if (!Report_Load(rpt, &layout, &err)) return failed(err);

  // the findings through the work table, page by page
  const QString text = RTrim(TEXT_R4->toPlainText());
  if (text != TEXT_R4->toPlainText()) TEXT_R4->setPlainText(text);
  const auto [page1, page2] = XrayRep_SplitPages(text, layoutA ? kXrayLinesA : kXrayLinesB);
  std::vector<std::pair<int, QString>> pages;
  {
    DbError e;
    auto db = Database::Open(kTempReportDb, Database::ReadWrite, &e);
    if (!db) return failed(e.text);
    if (!db->Begin(&e) || !db->Exec(QStringLiteral("delete from imsi"), {}, &e) ||
        !db->Exec(QStringLiteral("insert into imsi (str01, Page, Memo01) values (?, ?, ?)"),
                  {QStringLiteral("A"), 1, Text_QuoteToBacktick(page1)}, &e) ||
        (!page2.isEmpty() && !db->Exec(QStringLiteral("insert into imsi (str01, Page, Memo01) values (?, ?, ?)"),
                                       {QStringLiteral("B"), 2, Text_QuoteToBacktick(page2)}, &e)) ||
        !db->Commit(&e)) {
      db->Rollback();
      return failed(e.text);
    }
    Query q(*db, QStringLiteral("select Page, Memo01 from imsi order by Page"));
    while (q.Next()) pages.push_back({q.Value(0).toInt(), q.Value(1).toString()});
    if (q.Error().Failed()) return failed(q.Error().text);
  }

  // the layout without its findings field, which is drawn line by line
  ReportLayout fixed = layout;
  QList<ReportItem> memo;
  for (qsizetype i = fixed.items.size() - 1; i >= 0; --i)
    if (fixed.items[i].kind == ReportItem::Field && fixed.items[i].text == QLatin1String(kXrMemoField)) {
      memo.prepend(fixed.items[i]);
      fixed.items.removeAt(i);
    }
  PageDocument doc;
  for (size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) doc.NewPage();
    ReportFields pf = fields;
    pf << qMakePair(QStringLiteral("Page"), QString::number(pages[p].first));
    Report_Fill(fixed, pf, &doc);
    doc.SetScaleMode(fixed.unit);
    for (const ReportItem& m : memo) {
      doc.SetFont(m.font);
      const double pt = m.font.size > 0 ? m.font.size : 10;
      const double step = doc.FromTwipsY(pt * 1.2 * 20);
      const QStringList lines = XrayRep_Lines(pages[p].second);
      for (int k = 0; k < lines.size(); ++k)
        if (!lines[k].isEmpty()) doc.TextAt(m.x, m.y + k * step, lines[k]);
    }
  }
  QApplication::restoreOverrideCursor();
  XrayReportPreview preview(doc, this);
  Show_Modal(&preview);
}

}  // namespace qel
