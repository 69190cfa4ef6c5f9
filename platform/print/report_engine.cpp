/*
 * Turns a selected report and a set of named values into a one-page print job. Selecting a report
 * parses its layout into the engine; PrintOut fills that layout with the current formulas, passes
 * the page to Print_Document and keeps the formula map once the job has succeeded. Formulas and
 * printer survive a change of report, so they may be set before or after it, but PrintOut needs a
 * successful selection first.
 */
#include "platform/print/report_engine.h"

#include <QFile>
#include <QFileInfo>

#include "platform/print/page_printer.h"
#include "platform/win/path_local.h"

namespace qel {

bool ReportEngine::SetReportFileName(const QString& rptPath, QString* err) {
  // Cleared first, so after a failed selection PrintOut refuses, naming the path just tried,
  // although layout_ may still hold the previous report.
  loaded_ = false;
  path_ = rptPath;
  // the layout file beside the report, else the report file itself in our layout form
  QString file = Path_Local(Report_LayoutPath(rptPath));
  if (!QFileInfo(file).isFile()) file = Path_Local(rptPath);
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) {
    if (err) *err = QStringLiteral("보고서 파일이 없습니다: ") + rptPath;
    return false;
  }
  QString why;
  if (!Report_Parse(f.readAll(), &layout_, &why)) {
    if (err) *err = QStringLiteral("보고서 파일을 읽을 수 없습니다: ") + rptPath + QStringLiteral("\n") + why;
    return false;
  }
  loaded_ = true;
  return true;
}

void ReportEngine::SetFormula(const QString& name, const QString& value) { formulas_[name] = value; }

void ReportEngine::ClearFormulas() {
  for (auto it = formulas_.begin(); it != formulas_.end(); ++it) it.value().clear();
}

PageDocument ReportEngine::PageOf(const QMap<QString, QString>& formulas) const {
  ReportFields fields;
  for (auto it = formulas.begin(); it != formulas.end(); ++it) fields.append({it.key(), it.value()});
  PageDocument doc;
  Report_Fill(layout_, fields, &doc);
  return doc;
}

bool ReportEngine::PrintOut(QString* err) {
  if (!loaded_) {
    if (err) *err = QStringLiteral("보고서 파일이 선택되지 않았습니다: ") + path_;
    return false;
  }
  if (!Print_Document(PageOf(formulas_), printer_, err)) return false;
  printed_.push_back(formulas_);
  return true;
}

}  // namespace qel
