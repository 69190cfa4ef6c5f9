/*
 * Turns the figures already shown in the statistics window's grids into claim cover sheets and
 * prints them. ClaimCover_Print drives tab 0: it checks that the grid belongs to the chosen month,
 * then turns grid rows into named report formulas and runs the report. A medical-aid claim also
 * fills a grid template, which is printed when the report was not, and a drawn QR sheet may
 * follow. PsyAidCover_Report takes its figures from tab 4 and uses no template. The report engines
 * and the template window are shared between sheets, so old values have to be emptied before each
 * fill.
 */
#include "statistics/claim/claim_cover.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/ini_files.h"
#include "core/josa.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/print/report_layout.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/frame/tbl_printer.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// The single template window, owned here. PrintForm_Load creates it and PrintForm_Unload destroys
// it, so a reference obtained from the former is dead after the latter.
std::unique_ptr<FrmPrintForm> Cover_Form;


// The first two digits of setting 13 as a number (-1 when they are no number).
int CoverKindK() {
  // "04" gives 4. An empty or non-numeric setting gives -1, which matches none of the kinds tested
  // below, so such an institution gets no establishment mark and counts as level 2.
  const QString two = Setting_InstitutionKind().left(2);
  bool ok = false;
  const int k = two.toInt(&ok);
  return ok ? k : -1;
}

// Each cell is rounded on its own, so a sum built from these calls adds whole numbers and not the
// fractions a cell may hold.
int64_t CoverCell(const Spread& g, int row, int col) { return int64_t(Vb_Round(Val(g.GetValue(row, col)))); }

// "#,##0"
QString CoverComma(int64_t v) {
  QString digits = QString::number(v < 0 ? -v : v);
  // Works from the right so that earlier inserts do not shift later positions: 1234567 becomes
  // 1234,567 at i = 4 and 1,234,567 at i = 1. With three digits or fewer the loop does not run.
  // The sign is put back afterwards and so never counts as a digit.
  for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
  return v < 0 ? QLatin1Char('-') + digits : digits;
}

// The writer's resident number: a dash after the sixth digit unless it holds one.
QString CoverJumin(const QString& s78) {
  if (s78.isEmpty() || s78.contains(QLatin1Char('-'))) return s78;
  return s78.left(6) + QLatin1Char('-') + s78.mid(6);
}

// Writer and claimant names both fall back to the director's name when their own setting is empty.
QString CoverOr11(const QString& v) {
  return v.isEmpty() ? Setting_DirectorName() : v;
}

QString CoverToday() {
  // Month and day keep their leading zero, as in 2024년 03월 05일.
  const QDate d = Clock_Today();
  return d.toString(QStringLiteral("yyyy")) + QStringLiteral("년 ") + d.toString(QStringLiteral("MM")) +
         QStringLiteral("월 ") + d.toString(QStringLiteral("dd")) + QStringLiteral("일");
}

// The claim unit letter: the week list's first character, from 2007-07-01 on.
QString CoverUnit(FrmTbl5& w) {
  return Clock_Today() >= QDate(2007, 7, 1) ? w.ComboWeek->currentText().left(1) : QString();
}

// The claim month of the grids printed: the tab's last Open, not the lists changed since.
QString CoverYymm(FrmTbl5& w) { return w.OpenedYear(w.Tab()).mid(2, 2) + w.OpenedMonth(w.Tab()).left(2); }

// The first entry of this list means a paper claim, any other a claim by file. The choice decides
// which count field is filled and whether a QR sheet can follow.
bool CoverPaper(FrmTbl5& w) { return w.SCombo1[2]->currentIndex() == 0; }

// Names n + stem + i for i = first .. first + count - 1, n running from start.
void CoverSeries(QMap<QString, QString>& f, int start, const char* stem, int count, int first = 1) {
  // Both numbers advance together: start 67, stem CHA and count 8 give 67CHA1 up to 74CHA8.
  for (int i = 0; i < count; ++i)
    f.insert(QString::number(start + i) + QLatin1String(stem) + QString::number(first + i), QString());
}

// Every formula of both sheets, empty.
QMap<QString, QString> CoverBlank(bool ins) {
  QMap<QString, QString> f;
  for (const char* n : {"1YY", "2MM", "3KIHO", "4NAME", "5TEL", "6ADDR", "7ZIPCODE", "8CHUNGUBUN", "9SUNGMYUNG",
                        "10JUNO", "11DAEKIHO", "12DAENAME", "82CHUNGYY", "83CHUNGMM", "84CHUNGDD", "85CHUNGNAME",
                        "104WITAK", "79MYUNGCNT", "80DISKCNT", "81CHUCNT", "98CHA1", "99CHA2"})
    f.insert(QLatin1String(n), QString());
  CoverSeries(f, 13, "ALLAMT", 6);
  CoverSeries(f, 19, "WIPAMT", 6);
  CoverSeries(f, 25, "WWAMT", 6);
  CoverSeries(f, 31, "CHIPAMT", 6);
  CoverSeries(f, 37, "CHWAMT", 6);
  CoverSeries(f, 43, "HANIPAMT", 6);
  CoverSeries(f, 49, "HANWAMT", 6);
  CoverSeries(f, 55, "CHOAMT", 6);
  CoverSeries(f, 61, "DRGAMT", 6);
  CoverSeries(f, 67, "CHA", 8);
  CoverSeries(f, 75, "JIN", 4);
  CoverSeries(f, 86, "PHCHAMT", 6);
  CoverSeries(f, 92, "PHJIKAMT", 6);
  CoverSeries(f, 100, "SUL", 4);
  // The insurance sheet has a seventh field in each amount group. Its leading number repeats that
  // of the next group (19ALLAMT7 beside 19WIPAMT1), so only the whole name identifies a field,
  // never the number alone.
  if (ins) {
    for (const char* n : {"78JIN5", "78JIN6", "19ALLAMT7", "25WIPAMT7", "31WWAMT7", "37CHIPAMT7", "43CHWAMT7",
                          "49HANIPAMT7", "55HANWAMT7", "61CHOAMT7", "67DRGAMT7"})
      f.insert(QLatin1String(n), QString());
  }
  return f;
}

// Year and month are those of the tab's last Open, so they agree with the figures in the grid even
// if the lists were changed since. The claim date is today's. With unit false the claim unit field
// is left empty, as the psychiatric sheet wants it.
void CoverHeader(FrmTbl5& w, QMap<QString, QString>& f, bool unit) {
  const QDate today = Clock_Today();
  f["1YY"] = w.OpenedYear(w.Tab()).left(4);
  f["2MM"] = w.OpenedMonth(w.Tab()).left(2);
  f["3KIHO"] = Setting_InstitutionNo();
  f["4NAME"] = Setting_ClinicName();
  f["5TEL"] = Setting_ClinicPhone();
  f["6ADDR"] = Setting_ClinicAddress1();
  f["7ZIPCODE"] = Setting_ClinicPostCode();
  f["8CHUNGUBUN"] = unit ? CoverUnit(w) : QString();
  f["9SUNGMYUNG"] = CoverOr11(Setting_DiskWriterName());
  f["10JUNO"] = CoverJumin(Setting_DiskWriterResident());
  f["11DAEKIHO"] = Setting_AgentGroup();
  f["82CHUNGYY"] = today.toString(QStringLiteral("yyyy"));
  f["83CHUNGMM"] = today.toString(QStringLiteral("MM"));
  f["84CHUNGDD"] = today.toString(QStringLiteral("dd"));
  f["85CHUNGNAME"] = CoverOr11(Setting_DiskClaimantName());
}

// Amounts a1..an into the formulas start + i + stem + (i + 1).
void CoverAmounts(QMap<QString, QString>& f, int start, const char* stem, const QStringList& values) {
  // The number of values decides how many fields are written: five values from 13 with ALLAMT fill
  // 13ALLAMT1 to 17ALLAMT5, and 18ALLAMT6 keeps the empty text from CoverBlank.
  for (int i = 0; i < int(values.size()); ++i)
    f[QString::number(start + i) + QLatin1String(stem) + QString::number(i + 1)] = values[i];
}

// The level and establishment marks of a medical-aid sheet.
void CoverMarks(QMap<QString, QString>& f, int level) {
  const QString dot = QStringLiteral("●");
  f["98CHA1"] = level == 1 ? dot : QString();
  f["99CHA2"] = level == 2 ? dot : QString();
  // Kinds 0, 4 and 5 take one mark, 1, 2, 3 and 6 the other, and the rest none. AidSheet_Fill
  // splits the kinds the same way for the template sheet, so a change here belongs there too.
  const int k = CoverKindK();
  if (k == 0 || k == 4 || k == 5) f["102SUL3"] = dot;
  if (k == 1 || k == 2 || k == 3 || k == 6) f["101SUL2"] = dot;
}

// The claim counts: a paper claim names its statements, a diskette claim its claim files.
void CoverCounts(FrmTbl5& w, QMap<QString, QString>& f, int64_t statements, QChar letter, bool outpatient,
                 bool comma) {
  auto text = [comma](int64_t n) { return comma ? CoverComma(n) : QString::number(n); };
  // Just one of the two count fields is filled. A count of zero leaves its field empty instead of
  // printing a 0.
  if (CoverPaper(w)) {
    if (statements > 0) f["79MYUNGCNT"] = text(statements);
    return;
  }
  // File names of the insurance claim (letter B) carry the week digit after the month; those of
  // the other letter do not, so the digit must stay out of their search.
  const QString division = letter == QLatin1Char('B') ? w.WeekDigit() : QString();
  const int n = Claim_File_Count(w.ClaimKind(), CoverYymm(w), division, letter, outpatient);
  if (n > 0) f["80DISKCNT"] = text(n);
}

// Prints the report with exactly the formulas given (every other one of its layout empty).
bool CoverRun(ReportEngine& engine, const QString& rpt, const QMap<QString, QString>& f, const PrinterChoice& printer) {
  // The engines live as long as the program, so whatever an earlier sheet set is cleared first.
  QString err;
  engine.ClearFormulas();
  ReportLayout layout;
  // Fields that the layout has but the map lacks are set to empty too. A failed load is passed
  // over here; the message to the user comes from the two engine calls below.
  if (Report_Load(rpt, &layout, nullptr))
    for (const QString& name : layout.FieldNames()) engine.SetFormula(name, QString());
  // Has to come after the blanks, or they would wipe the real values.
  for (auto it = f.begin(); it != f.end(); ++it) engine.SetFormula(it.key(), it.value());
  engine.SetPrinter(printer);
  if (!engine.SetReportFileName(rpt, &err) || !engine.PrintOut(&err)) {
    Msg_Box(err, vbExclamation, QStringLiteral("확인"));
    return false;
  }
  return true;
}

// Setting 463's printer when the system has one of that name (any letter case); else the report's own.
PrinterChoice CoverStatsPrinter() {
  const QString name = Setting_StatisticsPrinter();
  if (name.isEmpty()) return {};
  // The devices section holds entries of the form driver,port. Everything after the first comma is
  // taken as the port: "winspool,Ne01:" gives "Ne01:".
  const QString entry = Trim(Ini_Get(Win_IniFile(), QStringLiteral("devices"), name, QString()));
  if (!entry.isEmpty()) return PrinterChoice{name, entry.section(QLatin1Char(','), 1).trimmed()};
  // Second try, for a printer that has no entry in the ini file. The spelling from the printer
  // list is handed on, not the one in the setting.
  for (const QString& p : Printer_Names())
    if (Trim(p).compare(name, Qt::CaseInsensitive) == 0) return PrinterChoice{p, QString()};
  return {};
}

// A number written right-aligned into cells c1..c2 of the row, one character a cell.
void CoverDigits(Spread& s, int row, int c1, int c2, int64_t v) {
  // 1234 in cells 5 to 9 becomes " 1234": cell 5 is emptied and cells 6 to 9 get 1, 2, 3 and 4. A
  // number longer than the cells would lose its last digits without notice, so AidSheet_Fill
  // checks the lengths before it calls this.
  const QString t = QString::number(v).rightJustified(c2 - c1 + 1, QLatin1Char(' '));
  for (int c = c1; c <= c2; ++c) s.SetText(row, c, t.mid(c - c1, 1).trimmed());
}

void CoverLabel(Spread& s, int r, int c, const char* text) { s.SetText(r, c, QString::fromUtf8(text)); }

}  // namespace

// --- the template window -----------------------------------------------------------------------

FrmPrintForm::FrmPrintForm()
    : Spread5(34, 45), SpPrint060boho(38, 45), Spread7(50, 23), SpPrintJungsin060(50, 24), Spread8(50, 20),
      SpPrintJungsinP060(50, 21) {
  // the claim sheets are layout files of the installation; without them the built-in design serves
  if (!Spread5.LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\Spread5.ss2"))) AidSheet_Design(Spread5, false);
  if (!SpPrint060boho.LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\SpPrint060boho.ss2")))
    AidSheet_Design(SpPrint060boho, true);
  // The four psychiatric statements have no layout file; they get just the title and the subtotal
  // label. Row 49 is the subtotal row, which PrintTemplate_Reset clears only to the right of this
  // label.
  for (Spread* s : {&Spread7, &SpPrintJungsin060, &Spread8, &SpPrintJungsinP060}) {
    s->SetText(1, 2, QStringLiteral("정 신 과 정 액 의 료 급 여 비 용 명 세 서"));
    s->SetText(49, 2, QStringLiteral("  소  계"));
  }
  for (auto [sheet, file] : {std::pair{&Spread1, &kSpread1File}, std::pair{&Spread3, &kSpread3File},
                             std::pair{&Spread2_1, &kSpread2_1File}, std::pair{&Spread2_3, &kSpread2_3File},
                             std::pair{&Spread2, &kSpread2File}, std::pair{&Spread2_2, &kSpread2_2File}})
    if (!sheet->LoadFromFile(*file)) {
      sheet->SetMaxRows(0);
      sheet->SetMaxCols(0);
    }
}

// After an unload the next call builds a new window from the layout files, so nothing filled in
// earlier survives.
FrmPrintForm& PrintForm_Load() {
  if (!Cover_Form) Cover_Form = std::make_unique<FrmPrintForm>();
  return *Cover_Form;
}
void PrintForm_Unload() { Cover_Form.reset(); }
bool PrintForm_Loaded() { return Cover_Form != nullptr; }

void AidSheet_Design(Spread& s, bool form060) {
  // The narrow width makes columns 5 to 45 a grid of one-character boxes for CoverDigits. The two
  // label columns are widened afterwards, because the loop sets them as well.
  for (int c = 1; c <= s.MaxCols(); ++c) s.SetColWidth(c, 1.6);
  s.SetColWidth(2, 5);  // the amount table's row labels
  s.SetColWidth(3, 4);
  // The fills use the same offset of 4 when they write dates, names and counts, so labels and
  // values have to move together.
  const int d = form060 ? 4 : 0;  // the 060 form's lower part lies four rows further down
  if (form060) CoverLabel(s, 1, 2, "(별지 제9-1호 서식)");
  CoverLabel(s, 2, 15, "의료급여비용심사청구서");
  CoverLabel(s, 2, 2, "서 식 번 호");
  CoverLabel(s, 2, 34, "※접수번호");
  CoverLabel(s, 3, 2, "①기  호");
  // Placeholder only: AidSheet_Fill replaces the whole cell with the claim month. The level labels
  // in row 4 and the establishment labels in row 8 are likewise overwritten by marked versions, in
  // the same cells.
  CoverLabel(s, 3, 19, "(    년   월분) ");
  CoverLabel(s, 3, 32, "②전화번호");
  CoverLabel(s, 4, 2, "③명  칭");
  CoverLabel(s, 4, 16, "④급여구분");
  CoverLabel(s, 4, 20, "    1차");
  CoverLabel(s, 4, 26, "    2차");
  if (form060) CoverLabel(s, 4, 34, "청구단위구분");
  CoverLabel(s, 5, 2, "⑤소재지");
  CoverLabel(s, 5, 32, "⑥우편번호");
  CoverLabel(s, 6, 2, "⑦작 성 자");
  CoverLabel(s, 6, 8, "성        명");
  CoverLabel(s, 6, 24, "(서명 또는 날인)");
  CoverLabel(s, 7, 8, "주민등록번호");
  CoverLabel(s, 6, 32, "⑧대행청구");
  CoverLabel(s, 6, 36, "기    호");
  CoverLabel(s, 7, 32, "단    체");
  CoverLabel(s, 7, 36, "명    칭");
  CoverLabel(s, 8, 2, "⑨설립구분");
  CoverLabel(s, 8, 7, "국ㆍ공립");
  CoverLabel(s, 8, 13, "   지방공사 및 사립정신요양병원");
  CoverLabel(s, 8, 28, " 사립의료급여기관");
  CoverLabel(s, 8, 38, "민간위탁공립정신병원");
  CoverLabel(s, 10, 5, "⑩건  수");
  CoverLabel(s, 10, 10, "⑪의료급여비용총액");
  CoverLabel(s, 10, 19, "⑫본인일부부담금");
  CoverLabel(s, 10, 28, "⑬장애인의료비");
  CoverLabel(s, 10, 37, "⑭청 구 액");
  // Of the table's rows the fills write three: 11 for the total, 12 for inpatient and 13 for
  // outpatient claims.
  CoverLabel(s, 11, 2, "계");
  CoverLabel(s, 12, 2, "의과");
  CoverLabel(s, 12, 3, "입원");
  CoverLabel(s, 13, 3, "외래");
  CoverLabel(s, 14, 2, "치과");
  CoverLabel(s, 14, 3, "입원");
  CoverLabel(s, 15, 3, "외래");
  CoverLabel(s, 16, 2, "한방");
  CoverLabel(s, 16, 3, "입원");
  CoverLabel(s, 17, 3, "외래");
  CoverLabel(s, 18, 2, "조  산");
  CoverLabel(s, 19, 2, "약국");
  CoverLabel(s, 19, 3, "처방");
  CoverLabel(s, 20, 3, "직접");
  if (form060) {
    CoverLabel(s, 21, 2, "종합병원");
    CoverLabel(s, 21, 3, "진료분야");
    const char* const fields[] = {"내과분야", "외과분야", "산소아과", "안이비인후과", "피부비뇨기과", "치과", "한방"};
    // The seven fields stand six columns apart, in columns 5, 11, 17 and so on up to 41.
    for (int i = 0; i < 7; ++i) CoverLabel(s, 21, 5 + i * 6, fields[i]);
  }
  // This sentence moves down by one row on the 060 form and the addressee line below by two;
  // neither follows the offset d.
  CoverLabel(s, 22 + (form060 ? 1 : 0), 2,
             "의료급여법 시행규칙 제20조 제1항의 규정에 의거 의료급여비용의 심사를 청구합니다.");
  CoverLabel(s, 23 + d, 2, "⑮첨부 :");
  CoverLabel(s, 24 + d, 4, "의료급여비용 명세서");
  CoverLabel(s, 25 + d, 4, form060 ? "전산매체 (       )" : "디    스    켓ㆍCD");
  CoverLabel(s, 26 + d, 4, "처      방      전");
  CoverLabel(s, 28 + d, 22, "청구일자");
  CoverLabel(s, 29 + d, 22, "청 구 인");
  CoverLabel(s, 29 + d, 40, "(서명 또는 날인)");
  if (!form060) {
    CoverLabel(s, 30, 22, "작 성 자");
    CoverLabel(s, 31, 22, "주민등록번호");
  }
  CoverLabel(s, 32 + (form060 ? 2 : 0), 2, "건강보험심사평가원장 귀하");
  if (!form060) {
    CoverLabel(s, 33, 2, "1. ※란은 건강보험심사평가원에서 기재합니다.");
    CoverLabel(s, 34, 2, "2. 급여구분: 1차 의료급여는 의료급여기관 중 의원급, 2차 의료급여는 병원급 이상의 의료급여입니다.");
  }
}

// --- template reset --------------------------------------------------------------------------

void PrintTemplate_Reset(int16_t code) { PrintTemplate_Reset(PrintForm_Load(), code); }

void PrintTemplate_Reset(FrmPrintForm& form, int16_t code) {
  auto cells = [](Spread& s, std::initializer_list<std::pair<int, int>> list) {
    for (const auto& [r, c] : list) s.SetText(r, c, QString());
  };
  auto block = [](Spread& s, int r1, int c1, int r2, int c2) { s.ClearRange(r1, c1, r2, c2, true); };
  switch (code) {
    case 2: {
      // Empties the value cells and writes the level and establishment labels back without their
      // dots. AidSheet_Fill only adds dots on this sheet, so without the reset the marks of the
      // previous claim would remain.
      Spread& s = form.Spread5;
      cells(s, {{3, 7}, {3, 19}, {3, 38}, {4, 7}, {5, 7}, {5, 38}, {6, 15}, {6, 38}, {7, 15}});
      // Columns 2 to 4 hold the row labels of the amount table, so clearing starts at column 5.
      block(s, 11, 5, 20, 45);
      cells(s, {{24, 19}, {25, 19}, {28, 30}, {29, 30}, {30, 30}, {31, 33}});
      s.SetText(4, 20, QStringLiteral("    1차"));
      s.SetText(4, 26, QStringLiteral("    2차"));
      s.SetText(8, 13, QStringLiteral("   지방공사 및 사립정신요양병원"));
      s.SetText(8, 28, QStringLiteral(" 사립의료급여기관"));
      break;
    }
    case 5:
      // In this and the three cases below, rows 9 to 48 are the statement lines. Row 49 is cleared
      // only in its figure columns, which keeps the subtotal label in column 2. Each 060 sheet is
      // one column wider than its earlier form, hence the shifted ranges.
      cells(form.Spread7, {{4, 4}, {4, 20}, {5, 4}, {5, 20}});
      block(form.Spread7, 9, 2, 48, 23);
      block(form.Spread7, 49, 18, 49, 23);
      break;
    case 6:
      cells(form.SpPrintJungsin060, {{4, 21}, {5, 21}});
      block(form.SpPrintJungsin060, 9, 2, 48, 24);
      block(form.SpPrintJungsin060, 49, 19, 49, 24);
      break;
    case 51:
      cells(form.Spread8, {{4, 4}, {4, 17}, {5, 4}, {5, 17}});
      block(form.Spread8, 9, 2, 48, 20);
      block(form.Spread8, 49, 14, 49, 20);
      break;
    case 61:
      cells(form.SpPrintJungsinP060, {{4, 18}, {5, 18}});
      block(form.SpPrintJungsinP060, 9, 2, 48, 21);
      block(form.SpPrintJungsinP060, 49, 15, 49, 21);
      break;
    default: break;
  }
}

// --- claim files, class ------------------------------------------------------------------------

int Claim_File_Count(int claimKind, const QString& yymm, const QString& division, QChar letter, bool outpatient) {
  static const char* const folders[] = {"\\", "\\RE", "\\AD", "\\DR"};
  // With the setting D:\claim, kind 1, month 2405, no division and letter C this gives
  // D:\claim\RE2405.C. The clamp lets a kind outside 0 to 3 use the nearest folder entry.
  const QString pattern = Setting_DiskClaimFolder() + QLatin1String(folders[std::clamp(claimKind, 0, 3)]) + yymm + division +
                          QLatin1Char('.') + letter;
  // Splits at the last backslash: D:\claim is the directory to list and RE2405.C the start of the
  // file name. RE, AD and DR are therefore name prefixes, not subfolders.
  const int cut = int(pattern.lastIndexOf(QLatin1Char('\\')));
  const QString folder = pattern.left(cut < 0 ? 0 : cut);
  const QString prefix = pattern.mid(cut + 1);
  // An empty directory part stands for the current directory. A directory that does not exist
  // lists no files, and the result is 0.
  const QDir dir(Path_Local(folder.isEmpty() ? QStringLiteral(".") : folder));
  int n = 0;
  for (const QString& name : dir.entryList(QDir::Files)) {
    if (!name.startsWith(prefix, Qt::CaseInsensitive)) continue;
    bool ok = false;
    // RE2405.C03 ends in 03 and counts as outpatient, RE2405.C51 as inpatient. Names ending in 00
    // or 50 count for neither, and names whose last two characters are no number are skipped.
    const int no = name.right(2).toInt(&ok);
    if (!ok) continue;
    if (outpatient ? (no >= 1 && no <= 49) : (no >= 51 && no <= 99)) ++n;
  }
  return n;
}

int AidCover_Level(bool outpatient) {
  const int k = CoverKindK();
  // Level 1 needs both an outpatient sheet and kind 0 or 4; every inpatient sheet is level 2.
  return outpatient && (k == 0 || k == 4) ? 1 : 2;
}

// --- the report sheets ---------------------------------------------------------------------------

QMap<QString, QString> InsCover_Formulas(FrmTbl5& w, int16_t visit, int16_t group) {
  QMap<QString, QString> f = CoverBlank(true);
  CoverHeader(w, f, true);
  // Visit codes depend on the sheet: 11 means outpatient here but inpatient in AidCover_Formulas,
  // where outpatient is 12. Passing the wrong one silently reads the neighbouring grid row.
  const bool out = visit == 11;
  const Spread& g = *w.Sptbl[0];
  // Group 1 gives row 3 for outpatient and row 4 for inpatient. ClaimCover_Print tests the same
  // rows for a count before it asks for the sheet.
  const int row = 2 * group + (out ? 1 : 2);
  // The order is that of the form, not of the grid: column 6 goes to the fourth field and column 8
  // to the seventh.
  const QString f1 = CoverComma(CoverCell(g, row, 3)), f2 = CoverComma(CoverCell(g, row, 5)),
                f3 = CoverComma(CoverCell(g, row, 7)), f4 = CoverComma(CoverCell(g, row, 6)),
                f7 = CoverComma(CoverCell(g, row, 8));
  const Spread& cha = *w.SpCha[0];
  // The differential-fee amount exists on outpatient sheets only; an inpatient sheet leaves the
  // fifth total field empty.
  const QString chaAmount = out ? CoverComma(int64_t(Vb_Round(Val(cha.GetValue(10, 2))))) : QString();
  if (out) {
    CoverAmounts(f, 25, "WWAMT", {f1, f2, f3, f4, chaAmount});
    f["31WWAMT7"] = f7;
    // Pads or cuts the index to nine characters and drops the second one, the decimal point:
    // "1.0234" becomes "1.0234000", then the digits 10234000, one for each of the eight CHA
    // fields.
    const QString index = Trim(cha.GetText(6, 2)).leftJustified(9, QLatin1Char('0'), true);
    const QString digits = index.left(1) + index.mid(2, 7);
    for (int i = 0; i < 8; ++i) f[QString::number(67 + i) + QStringLiteral("CHA") + QString::number(i + 1)] = digits.mid(i, 1);
    // Four boxes with leading zeros: 23 is written as 0, 0, 2, 3 into 75JIN1 to 78JIN4.
    const QString days = QString::number(int64_t(Vb_Round(Val(cha.GetValue(3, 2))))).rightJustified(4, QLatin1Char('0'));
    for (int i = 0; i < 4; ++i) f[QString::number(75 + i) + QStringLiteral("JIN") + QString::number(i + 1)] = days.mid(i, 1);
    f["78JIN5"] = QStringLiteral("0");
    f["78JIN6"] = QStringLiteral("0");
  } else {
    CoverAmounts(f, 19, "WIPAMT", {f1, f2, f3, f4});
    f["25WIPAMT7"] = f7;
  }
  // One sheet covers a single visit type, so the total line repeats the figures of the line above.
  CoverAmounts(f, 13, "ALLAMT", {f1, f2, f3, f4, chaAmount});
  f["19ALLAMT7"] = f7;
  CoverCounts(w, f, CoverCell(g, row, 3), QLatin1Char('B'), out, true);
  return f;
}

QMap<QString, QString> AidCover_Formulas(FrmTbl5& w, int16_t visit, int16_t group) {
  QMap<QString, QString> f = CoverBlank(false);
  CoverHeader(w, f, true);
  // Here 12 is outpatient and 11 inpatient, unlike the insurance sheet. With group 2 the rows are
  // 5 and 6.
  const bool out = visit == 12;
  const Spread& g = *w.Sptbl[0];
  const int row = 2 * group + (out ? 1 : 2);
  // Column 8 comes before column 6, the same order as in AidSheetFigures. The numbers go out
  // without thousands separators, unlike those of the insurance sheet.
  const QStringList fig = {QString::number(CoverCell(g, row, 3)), QString::number(CoverCell(g, row, 5)),
                           QString::number(CoverCell(g, row, 7)), QString::number(CoverCell(g, row, 8)),
                           QString::number(CoverCell(g, row, 6))};
  CoverAmounts(f, out ? 25 : 19, out ? "WWAMT" : "WIPAMT", fig);
  CoverAmounts(f, 13, "ALLAMT", fig);
  CoverMarks(f, AidCover_Level(out));
  CoverCounts(w, f, CoverCell(g, row, 3), QLatin1Char('C'), out, false);
  return f;
}

bool InsCover_Report(FrmTbl5& w, int16_t /*kind*/, int16_t visit, int16_t group) {
  return CoverRun(Tbl5_CryRep, kInsCoverRpt, InsCover_Formulas(w, visit, group), CoverStatsPrinter());
}

bool AidCover_Report(FrmTbl5& w, int16_t /*kind*/, int16_t visit, int16_t group) {
  // An empty choice leaves the printer to the report; the statistics printer setting applies to
  // the insurance sheet alone.
  return CoverRun(Tbl5_CryRep2, kAidCoverRpt, AidCover_Formulas(w, visit, group), PrinterChoice{});
}

// --- the drawn sheet -------------------------------------------------------------------------------

QString AidCover_QrText(const QString& institution, int64_t amount, int level, QString* err) {
  // Refused, not cut: a tenth digit would shift every character behind the amount.
  if (amount < 0 || amount > 999999999) {
    if (err)
      *err = QStringLiteral("QR 코드에 넣을 금액 %1원이 아홉 자리를 넘어 청구서를 출력하지 않습니다.").arg(CoverComma(amount));
    return QString();
  }
  // Amount 12345 at level 2 gives 01, the institution code, 000012345, 2 and 90C. Zero padding and
  // the single level digit keep the part after the code at a fixed length.
  return QStringLiteral("01") + institution + QString::number(amount).rightJustified(9, QLatin1Char('0')) +
         QString::number(level).right(1) + QStringLiteral("90C");
}

bool AidCover_Page(FrmTbl5& w, int16_t kind, int64_t amount, int level, PageDocument* doc, QString* err) {
  const QString text = AidCover_QrText(Setting_InstitutionNo(), amount, level, err);
  // An empty text can only mean failure, since a good one starts with 01. The caller's *err is
  // already set.
  if (text.isEmpty()) return false;
  QString why;
  const QImage qr = Barcode_Image(BarcodeKind::QrCode, text, &why);
  if (qr.isNull()) {
    if (err) *err = QStringLiteral("바코드가 생성되지 않았습니다.");
    return false;
  }
  // Built in a local page and handed over at the end, so *doc stays untouched when the code cannot
  // be made.
  PageDocument page;
  // All coordinates below are twips, 1440 to the inch; the text lines stand 300 twips, or 15
  // points, apart.
  page.SetScaleMode(PrintUnit::Twips);
  page.TextAt(3000, 1000, QStringLiteral("의료급여비용 심사청구서(") +
                               (kind == 21 ? QStringLiteral("보호 외래") : QStringLiteral("보호 입원")) + QLatin1Char(')'));
  page.TextAt(3000, 1300, QStringLiteral("요양기관기호 : ") + Setting_InstitutionNo());
  page.TextAt(3000, 1600, QStringLiteral("요양기관명칭 : ") + Setting_ClinicName());
  page.TextAt(3000, 1900, QStringLiteral("청구일자 : ") + CoverToday());
  page.TextAt(3000, 2200, QStringLiteral("진료년월 : ") + w.OpenedYear(w.Tab()) + QLatin1Char(' ') +
                               w.OpenedMonth(w.Tab()));
  page.ImageInBox(3000, 5000, 7500, 1250, qr);
  *doc = std::move(page);
  return true;
}

bool AidCover_Draw(FrmTbl5& w, int16_t kind, int64_t amount, int level) {
  PageDocument doc;
  QString err;
  if (!AidCover_Page(w, kind, amount, level, &doc, &err)) {
    Msg_Box(err, vbExclamation, QStringLiteral("확인"));
    return false;
  }
  if (!Print_Document(doc, PrinterChoice{}, &err)) {
    Msg_Box(err, vbExclamation, QStringLiteral("확인"));
    return false;
  }
  return true;
}

// --- the template sheet ----------------------------------------------------------------------------

bool AidSheet_Fill(FrmTbl5& w, Spread& s, bool out, bool form060, const AidSheetFigures& fig, QString* err) {
  // Each figure with the number of boxes it has on the sheet. The limits must match the column
  // ranges given to CoverDigits below: 5 to 9 is five boxes, 10 to 18 is nine.
  struct Figure {
    const char* name;
    int64_t v;
    int cells;
  } const figures[] = {{"건수", fig.count, 5}, {"의료급여비용총액", fig.total, 9}, {"본인일부부담금", fig.copay, 9},
                       {"장애인의료비", fig.disabled, 9}, {"청구액", fig.claim, 9}};
  for (const Figure& f : figures) {
    // All figures are checked before the first cell is written, so a refusal leaves the sheet as
    // it was. A count of 123456 has six digits for five boxes and is refused.
    if (f.v < 0 || QString::number(f.v).size() > f.cells) {
      if (err)
        *err = QStringLiteral("%1 %2 청구서의 칸(%3자리)보다 길어 청구서를 출력하지 않습니다.")
                   .arg(QString::fromUtf8(f.name), Josa(CoverComma(f.v), QStringLiteral("이/가")))
                   .arg(f.cells);
      return false;
    }
  }
  const int k = CoverKindK();
  const int lvl = AidCover_Level(out);
  if (form060) {
    // every cell a fill writes is emptied first, so nothing of the other kind's sheet stays
    for (const auto& [r, c] : {std::pair{1, 41}, {3, 7}, {3, 19}, {3, 38}, {4, 7}, {4, 42}, {5, 7}, {5, 38}, {6, 15},
                               {7, 15}, {6, 38}, {28, 19}, {29, 19}, {32, 30}, {33, 30}})
      s.SetText(r, c, QString());
    // Outpatient and inpatient fills write different rows of the same sheet, so both rows and the
    // total are emptied, whichever kind comes now.
    s.ClearRange(11, 5, 13, 45, true);
    s.SetText(8, 13, QStringLiteral("   지방공사 및 사립정신요양병원"));
    s.SetText(8, 28, QStringLiteral(" 사립의료급여기관"));
  }
  s.SetText(3, 7, Setting_InstitutionNo());
  s.SetText(3, 19, QLatin1Char('(') + w.OpenedYear(w.Tab()) + QLatin1Char(' ') + w.OpenedMonth(w.Tab()) +
                       QStringLiteral("분)"));
  s.SetText(3, 38, Setting_ClinicPhone());
  s.SetText(4, 7, Setting_ClinicName());
  // The 060 form rewrites both level cells and so corrects an old dot by itself. The earlier form
  // writes only the marked one and relies on PrintTemplate_Reset with code 2 having run before.
  if (form060) {
    s.SetText(4, 20, lvl == 1 ? QStringLiteral("   ●1차") : QStringLiteral("     1차"));
    s.SetText(4, 26, lvl == 2 ? QStringLiteral("   ●2차") : QStringLiteral("     2차"));
  } else if (lvl == 1) {
    s.SetText(4, 20, QStringLiteral("   ●1차"));
  } else {
    s.SetText(4, 26, QStringLiteral("   ●2차"));
  }
  s.SetText(5, 7, Setting_ClinicAddress1());
  s.SetText(5, 38, Setting_ClinicPostCode());
  s.SetText(6, 15, CoverOr11(Setting_DiskWriterName()));
  s.SetText(7, 15, CoverJumin(Setting_DiskWriterResident()));
  s.SetText(6, 38, Setting_AgentGroup());
  if (k == 0 || k == 4 || k == 5) s.SetText(8, 28, QStringLiteral(" ●사립의료급여기관"));
  if (k == 1 || k == 2 || k == 3 || k == 6) s.SetText(8, 13, QStringLiteral(" ●지방공사 및 사립정신요양병원"));
  // The claim's own row and the total row get the same figures, because a sheet holds one visit
  // type.
  for (int row : {out ? 13 : 12, 11}) {
    CoverDigits(s, row, 5, 9, fig.count);
    CoverDigits(s, row, 10, 18, fig.total);
    CoverDigits(s, row, 19, 27, fig.copay);
    CoverDigits(s, row, 28, 36, fig.disabled);
    CoverDigits(s, row, 37, 45, fig.claim);
  }
  const int d = form060 ? 4 : 0;
  s.SetText(28 + d, 30, CoverToday());
  s.SetText(29 + d, 30, CoverOr11(Setting_DiskClaimantName()));
  // Only the earlier form has separate lines for the writer below the claimant.
  if (!form060) {
    s.SetText(30, 30, CoverOr11(Setting_DiskWriterName()));
    s.SetText(31, 33, CoverJumin(Setting_DiskWriterResident()));
  }
  return true;
}

bool Claim_Cover_Fill(FrmTbl5& w, FrmPrintForm& form, int16_t kind, bool form060, int64_t* qrAmount, int* level,
                      QString* err) {
  Spread& s = form060 ? form.SpPrint060boho : form.Spread5;
  const bool out = kind == 21;
  const Spread& g = *w.Sptbl[0];
  // The rows that AidCover_Formulas computes for group 2, so report and template show the same
  // figures.
  const int gridRow = out ? 5 : 6;
  const AidSheetFigures fig{CoverCell(g, gridRow, 3), CoverCell(g, gridRow, 5), CoverCell(g, gridRow, 7),
                            CoverCell(g, gridRow, 8), CoverCell(g, gridRow, 6)};
  // Leaves before the consignment mark and the counts are written; *qrAmount and *level are then
  // not set.
  if (!AidSheet_Fill(w, s, out, form060, fig, err)) return false;
  const bool consigned = w.SCombo1[3]->currentIndex() != 0;
  // Written even when empty: the reset for the earlier form does not clear this cell, so a mark
  // from another claim would stay otherwise.
  s.SetText(1, form060 ? 41 : 2, consigned ? QStringLiteral("위탁분") : QString());
  // An inpatient sheet needs no else branch, since AidSheet_Fill has already emptied this cell on
  // the 060 form.
  if (form060 && out) s.SetText(4, 42, CoverUnit(w));
  const int d = form060 ? 4 : 0;
  // Paper claims state their statements on the first attachment line, file claims their number of
  // files on the line below. No files found leaves that line blank.
  if (CoverPaper(w)) {
    s.SetText(24 + d, 19, QString::number(fig.count));
  } else {
    const int n = Claim_File_Count(w.ClaimKind(), CoverYymm(w), QString(), QLatin1Char('C'), out);
    if (n > 0) s.SetText(25 + d, 19, QString::number(n));
  }
  // The QR code carries the disabled-person amount, not the claim amount; PsyAidCover_Report
  // passes the same figure. Either pointer may be null when the caller has no use for the value.
  if (qrAmount) *qrAmount = fig.disabled;
  if (level) *level = AidCover_Level(out);
  return true;
}

// --- the psychiatric sheet ---------------------------------------------------------------------

PsyAidFigures PsyAid_Figures(const Spread& g, bool inpatient) {
  PsyAidFigures f;
  // The three amounts start one column further right in the outpatient layout: 14 to 16 for
  // inpatient, 15 to 17 for outpatient. The claim amount is in column 18 for both.
  const int c0 = inpatient ? 14 : 15;
  QString lastId;
  for (int r = 1; r <= g.MaxRows(); ++r) {
    // Amounts are added for every row, including outpatient rows that the tests below leave out of
    // the count.
    f.total += CoverCell(g, r, c0);
    f.copay += CoverCell(g, r, c0 + 1);
    f.disabled += CoverCell(g, r, inpatient ? 16 : 17);
    f.claim += CoverCell(g, r, 18);
    if (inpatient) {
      ++f.count;
      continue;
    }
    // Outpatient count: a row needs a positive value in column 11. It then counts when its id
    // differs from the last such row, or when column 4 is above 1. Rows A, A, B with 1 in column 4
    // give 2; if the second A has 2 there, they give 3. Only neighbours are compared, so the rows
    // of one id must stand together.
    if (Val(g.GetValue(r, 11)) <= 0) continue;
    const QString id = Trim(g.GetText(r, 7));
    if (id != lastId) {
      lastId = id;
      ++f.count;
    } else if (Val(g.GetValue(r, 4)) > 1) {
      ++f.count;
    }
  }
  return f;
}

bool PsyAidCover_Report(FrmTbl5& w) {
  const bool in = w.IpWon_ChkBox->isChecked();
  const PsyAidFigures p = PsyAid_Figures(*w.Sptbl[4], in);
  QMap<QString, QString> f = CoverBlank(false);
  CoverHeader(w, f, false);
  const QStringList fig = {QString::number(p.count), QString::number(p.total), QString::number(p.copay),
                           QString::number(p.disabled), QString::number(p.claim)};
  CoverAmounts(f, in ? 19 : 25, in ? "WIPAMT" : "WWAMT", fig);
  CoverAmounts(f, 13, "ALLAMT", fig);
  const int level = AidCover_Level(!in);
  CoverMarks(f, level);
  // Without a printed report no QR sheet is drawn. The reverse does not hold: a failed QR sheet
  // shows its own message, and the result is still true.
  if (!CoverRun(Tbl5_CryRep2, kAidCoverRpt, f, PrinterChoice{})) return false;
  AidCover_Draw(w, in ? 22 : 21, p.disabled, level);
  return true;
}

// --- the run -----------------------------------------------------------------------------------------

void ClaimCover_Print(FrmTbl5& w) {
  const QString shown = w.YearText() + w.MonthText();
  const QString grid = w.kindGridMonth;
  if (grid.isEmpty()) {
    Msg_Box(QStringLiteral("청구 현황을 먼저 조회하세요. (열  기)"), vbExclamation, QStringLiteral("출력조건 확인"));
    return;
  }
  // The figures come from the grid as last queried, so printing under another month would mislabel
  // them. A grid opened for the year alone is also accepted when that year is the one selected.
  if (grid != shown && grid != w.YearText()) {
    Msg_Box(QStringLiteral("조회한 청구년월(%1년 %2월)과 선택한 청구년월이 다릅니다. 다시 조회한 뒤 출력하세요.")
                .arg(grid.left(4), grid.mid(4, 2)),
            vbExclamation, QStringLiteral("출력조건 확인"));
    return;
  }
  // Loaded only after the checks above, so their early returns leave nothing to unload.
  FrmPrintForm& form = PrintForm_Load();
  const Spread& g = *w.Sptbl[0];
  bool printed = false;
  if (w.ChkPrint1[1]->isChecked()) {
    const struct {
      int row;
      int16_t kind, visit;
    } ins[] = {{3, 11, 11}, {4, 12, 10}};
    for (const auto& k : ins) {
      // A kind without statements gets no sheet and no message.
      if (CoverCell(g, k.row, 3) <= 0) continue;
      if (!Report_Exists(kInsCoverRpt)) {
        Msg_Box(QStringLiteral("경고"), vbExclamation, QStringLiteral("에러.."));
        continue;
      }
      // The call stands before the ||, so the second sheet is printed even when the first has
      // already set the flag.
      printed = InsCover_Report(w, k.kind, k.visit, 1) || printed;
    }
  }
  if (w.ChkPrint1[2]->isChecked()) {
    const bool form060 = Setting_Form060On();
    // The row must agree with what visit and group 2 give in AidCover_Formulas: 12 leads to row 5,
    // 11 to row 6.
    const struct {
      int row;
      int16_t kind, visit;
    } aid[] = {{5, 21, 12}, {6, 22, 11}};
    for (const auto& k : aid) {
      if (CoverCell(g, k.row, 3) <= 0) continue;
      bool report = false;
      // A missing report file is no error here, unlike for the insurance sheet: the template sheet
      // is printed in its place, as it is when the report fails.
      if (Report_Exists(kAidCoverRpt)) report = AidCover_Report(w, k.kind, k.visit, 2);
      // Code 2 empties the earlier form only; the 060 sheet is emptied inside AidSheet_Fill.
      PrintTemplate_Reset(form, 2);
      int64_t amount = 0;
      int level = 0;
      QString err;
      // Runs even when the report has printed, because the QR sheet needs the amount and level it
      // returns. If it fails, this kind is dropped, but a report already on paper still counts as
      // printed.
      if (!Claim_Cover_Fill(w, form, k.kind, form060, &amount, &level, &err)) {
        Msg_Box(err, vbExclamation, QStringLiteral("확인"));
        printed = report || printed;
        continue;
      }
      bool sheet = report;
      if (!report) {
        GridPrintOptions o;
        o.fitToPage = true;
        PageDocument doc = Grid_PrintMoved(form060 ? form.SpPrint060boho : form.Spread5, o, 283.5, 850.5);
        doc.SetOrientation(QPageLayout::Portrait);
        sheet = Print_Document(doc, PrinterChoice{}, &err);
        if (!sheet) Msg_Box(err, vbExclamation, QStringLiteral("확인"));
      }
      printed = sheet || printed;
      // the QR sheet follows a printed sheet of a paper claim, but not the earlier form's own
      if (sheet && CoverPaper(w) && (report || form060)) AidCover_Draw(w, k.kind, amount, level);
    }
  }
  // Ends the life of form; no line after this may use it. The next run starts with fresh
  // templates.
  PrintForm_Unload();
  Tbl_Printer_Restore();
  // Shown once for the whole run, when at least one report or template sheet was printed.
  if (printed) Msg_Box(QStringLiteral("출력완료"), vbInformation);
}

}  // namespace qel
