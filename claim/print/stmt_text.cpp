/*
 * Builds claim statements as fixed-column text in code page 949 and sends the bytes to a file or
 * the printer port. A statement call fills the item table from the claim window's grids, describes
 * its form with a header and a footer callback, and pushes detail lines through StmtText::Body.
 * Body owns the paging: it calls the header before a page's first line and the footer after its
 * last item line, so sections just emit lines in order. Complete has to follow the last section,
 * since Bytes returns whole lines already closed. A failed send is recorded in Ask_Run.failures,
 * and one printer object is shared through Ask_Printer from install to uninstall.
 */
#include "claim/print/stmt_text.h"
#include "claim/print/stmt_sanje.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <map>

#include "claim/frm_ask_inf.h"
#include "claim/print/jabo_stmt.h"
#include "core/app_build.h"
#include "core/currency.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/money_round.h"
#include "fee/stmt_header.h"
#include "fee/stmt_totals.h"
#include "platform/print/raw_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

// --- fields -------------------------------------------------------------------------------------

QString Stmt_Left(const QString& text, int n) {
  // The n blanks added first guarantee enough text to cut, so a short or empty value still fills
  // its field and the columns after it stay in place. Longer text loses its end.
  return Str_CutByte(text + QString(n, QLatin1Char(' ')), int16_t(n));
}

QString Stmt_Right(const QString& text, int n) {
  // Here the blanks go in front and the last n bytes are kept, so a number too wide for its field
  // loses its leading digits instead of pushing later columns right.
  return Str_CutByteRight(QString(n, QLatin1Char(' ')) + text, int16_t(n));
}

QString Stmt_Blanks(int n) { return QString(std::max(0, n), QLatin1Char(' ')); }

QString Stmt_Margin() { return Stmt_Blanks(int(Val(Trim(Setup_Ary(340))))); }  // 명세서 좌측여백

QString Stmt_Cut(const QString& text, int n) { return Str_CutByte(text, int16_t(n)); }

QString Stmt_NumText(double v) {
  // Trimming works on the text with six decimals: 1234.5 becomes "1234.500000" and then "1234.5",
  // while 100 becomes "100.000000", "100." and "100".
  if (v == 0) return QStringLiteral("0");
  // at most 15 significant digits, then no trailing zeros
  QString s = QString::number(QString::number(v, 'g', 15).toDouble(), 'f', 6);
  if (s.contains(QLatin1Char('.'))) {
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
  }
  // A tiny negative value such as -0.0000001 prints as "-0.000000" and trims down to "-0", so the
  // sign is dropped here.
  if (s == QLatin1String("-0")) s = QStringLiteral("0");
  return s;
}

double Stmt_RoundEven(double v) { return std::nearbyint(v); }

// Column for the mark of day d, counted from 1 as Tab expects. Day 1 gives x = 149 and column 15,
// day 5 gives x = 245, an exact half that stays on the even 24, and day 31 gives x = 869 and
// column 87.
int Stmt_DayColumn(int d) {
  // 2.4 × d + 12.5 in tenths, halves to even, kept exact in integers
  const int x = 24 * d + 125;
  int q = x / 10;
  const int r = x % 10;
  if (r > 5 || (r == 5 && (q % 2) != 0)) ++q;
  return q;
}

// Here n[d] is the number of days supplied from day d on, and index 0 is unused. With sum the
// supplies are simply added; otherwise overlapping days count once, so n[1] = 3 and n[2] = 3 cover
// days 1 to 4 and give 4 instead of 6.
int Stmt_CareDays(const std::array<int, 32>& n, bool sum) {
  if (sum) {
    int c = 0;
    for (int d = 1; d <= 31; ++d) c += n[size_t(d)];
    return c;
  }
  std::array<bool, 31> covered{};
  int beyond = 0;
  for (int d = 1; d <= 31; ++d) {
    const int k = n[size_t(d)];
    if (k < 1) continue;
    const int last = d + k - 1;
    for (int x = d; x <= std::min(last, 30); ++x) covered[size_t(x)] = true;
    // A run reaching day 31 or later covers everything from 31 to its end, so the longest tail
    // already contains the others and a maximum is enough. With n[29] = 5 the run ends on 33: days
    // 29 and 30 are marked, beyond is 3, and the result is 5.
    if (last >= 31) beyond = std::max(beyond, last - 31 + 1);
  }
  int c = 0;
  for (int x = 1; x <= 30; ++x) c += covered[size_t(x)] ? 1 : 0;
  return c + beyond;
}

// --- the page machine ---------------------------------------------------------------------------

StmtText::StmtText(Form form, Items items, const QString& margin)
    : form_(std::move(form)), items_(std::move(items)), margin_(margin) {}

// Starts the line afresh with the margin. Text added since the last End is dropped, so a line
// under construction must be closed before Line or Begin is called again.
void StmtText::Begin() {
  cur_ = Cp949_Encode(margin_);
  open_ = true;
}

void StmtText::Add(const QString& text) {
  if (!open_) Begin();
  cur_ += Cp949_Encode(text);
}

void StmtText::AddDouble(const QString& text) {
  if (!open_) Begin();
  // ESC W 1 and ESC W 0 are the ESC/P codes that switch double-width printing on and off. The
  // explicit length 3 is needed because the second sequence ends in a zero byte, which would
  // otherwise end the string early. These six bytes also count in the line length that Tab
  // measures.
  cur_ += QByteArray("\x1bW\x01", 3);
  cur_ += Cp949_Encode(text);
  cur_ += QByteArray("\x1bW\x00", 3);
}

void StmtText::Tab(int column) {
  if (!open_) Begin();
  // Columns count from 1 and include the margin, so text may fill up to column - 1. When the line
  // already reaches the target, it is closed and a new one is opened with blanks alone, without
  // the margin, so that the next text still starts at the requested column.
  if (cur_.size() >= column) {
    End();
    open_ = true;
    cur_ = QByteArray(column - 1, ' ');
    return;
  }
  cur_ += QByteArray(column - 1 - int(cur_.size()), ' ');
}

// Every line reaches the output through here, which keeps pageLines_ in step with the paper. PadTo
// and the page length depend on that count. Calling it with no open line writes a line holding
// just the margin.
void StmtText::End() {
  if (!open_) Begin();
  out_ += cur_;
  out_ += "\r\n";
  cur_.clear();
  open_ = false;
  ++pageLines_;
}

void StmtText::Line(const QString& text) {
  Begin();
  Add(text);
  End();
}

// Fills with margin-only lines until the page has the given number of lines. If the page is
// already that long nothing is written, so a block that ran over pushes what follows down.
void StmtText::PadTo(int line) {
  while (pageLines_ < line) Line();
}

// The item number is a 1-based index into items_, whose three texts go right-aligned into fields
// of 4, 9 and 9 bytes. The detail text shares the same paper line, to the right of them.
void StmtText::ItemLine(int item, const QString& detail, bool withDetail) {
  const auto& v = items_[size_t(item)];
  Begin();
  Add(QString(form_.indent, QLatin1Char(' ')) + Stmt_Right(v[0], 4) + QStringLiteral("  ") + Stmt_Right(v[1], 9) +
      QStringLiteral("  ") + Stmt_Right(v[2], 9));
  if (withDetail) Add(QStringLiteral("  ") + detail);
  End();
}

// Prints one detail line beside the next item line, opening and closing pages as needed. With
// headerItems 4 and lastBody 36, items 1 to 4 are printed without detail and each page takes 32
// detail lines, on items 5 to 36.
void StmtText::Body(const QString& detail) {
  anyBody_ = true;
  if (itemsOnPage_ == 0) {
    pageLines_ = 0;
    if (form_.header) form_.header(*this);
    for (int i = 1; i <= form_.headerItems; ++i) ItemLine(i, QString(), false);
    itemsOnPage_ = form_.headerItems;
  }
  ++itemsOnPage_;
  ItemLine(itemsOnPage_, detail, true);
  // The last detail line of a page triggers the remaining item lines, the footer and the padding
  // to 84 lines. The footer must run before page_ is increased, because it prints the number of
  // the page being closed.
  if (itemsOnPage_ == form_.lastBody) {
    for (int i = form_.lastBody + 1; i <= form_.lastItem; ++i) ItemLine(i, QString(), false);
    if (form_.footer) form_.footer(*this);
    PadTo(84);
    // The item figures belong on page 1 alone. Clearing them afterwards lets later pages run
    // through the same item lines with blank figures.
    if (page_ == 1)
      for (auto& it : items_) it = {};
    ++page_;
    // Zero means no page is open: the next Body starts a new one, and Complete has nothing to do.
    itemsOnPage_ = 0;
  }
}

// Feeds empty detail lines until Body closes the page. If the last line filled its page exactly,
// or Body was never called, nothing is added, so no blank page follows and an empty statement
// yields no bytes.
void StmtText::Complete() {
  if (itemsOnPage_ == 0) return;
  while (itemsOnPage_ != 0) Body(QString());
}

QByteArray StmtText::Bytes() const { return out_; }

// --- output -------------------------------------------------------------------------------------

bool Stmt_Send(const QString& progPath, const QByteArray& bytes, QString* err) {
  const QString folder = progPath.isEmpty() ? App_Path() : progPath;
  const QString file = Path_Local(folder + QStringLiteral("\\Print.txt"));
  // An existing Print.txt in the program folder diverts the output: it is overwritten with this
  // statement and the printer is not used. The file is never created here, so without it the bytes
  // go raw to LPT1. Each statement replaces the one before it in the file.
  if (QFileInfo::exists(file)) {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
      if (err) *err = QStringLiteral("Print.txt 에 쓸 수 없습니다.");
      return false;
    }
    return true;
  }
  return Raw_Print(QStringLiteral("LPT1."), bytes, err);
}

namespace {

StatementPrinter* g_installed = nullptr;
frmAskInf* g_window = nullptr;
std::unique_ptr<TextStatementPrinter> g_owned;

// Reads the statement's figures from the claim window.
struct Source {
  Spread& g;
  Spread* dis;
  Spread* ps;
  QString cell(int row, int col) const { return g.GetText(row, col); }
  double num(int row, int col) const { return Val(Trim(g.GetText(row, col))); }
};

// Item table keys beyond the category rows.
enum : int { kAh200 = 200, kRows2526 = 225, kMgmt = 301, kTest = 302, kCt = 500, kMri = 501 };

using Mapping = std::map<int, int>;  // source -> item line

// Fills up to 50 item lines of three figures each, by default from columns 3 to 5 of the grid row
// given as the source. Keys from 200 up stand for figures that are combined, split or taken from
// elsewhere. Any result of zero or less becomes an empty text, so its field prints blank.
StmtText::Items BuildItems(const Source& s, const Mapping& m, bool ah200) {
  std::array<std::array<double, 3>, 51> v{};
  auto put3 = [&](int item, int row) {
    for (int k = 0; k < 3; ++k) v[size_t(item)][size_t(k)] = s.num(row, 3 + k);
  };
  for (const auto& [src, item] : m) {
    if (item < 1 || item > 50) continue;
    auto& iv = v[size_t(item)];
    switch (src) {
      case 4:
      case 21:
        iv[1] = s.num(src, 4);
        iv[2] = s.num(src, 5);
        break;
      case kRows2526:
        for (int k = 0; k < 3; ++k) iv[size_t(k)] = s.num(25, 3 + k) + s.num(26, 3 + k);
        break;
      case kMgmt:
      case kTest: {
        const double c4 = s.num(30, 4);
        // Row 30 holds one amount that includes a tenth on top, split here over two item lines:
        // 11000 gives 10000 and 1000. Taking the second part as the rounded whole minus the first
        // keeps the two adding up, as with 1234, which gives 1122 and 112.
        const double test = Stmt_RoundEven(c4 / 1.1);
        if (src == kTest) {
          iv[0] = s.num(30, 3);
          iv[1] = test;
        } else {
          iv[1] = Stmt_RoundEven(c4) - test;
        }
        break;
      }
      case kCt: iv[2] = Hap_CtTotal; break;
      case kMri: iv[2] = Hap_MriTotal; break;
      case kAh200: break;
      case 36:
      case 37:
        iv[1] = s.num(src, 4);
        iv[2] = s.num(src, 5);
        break;
      case 38:
      case 39:
      case 40:
      case 41:
      case 42: iv[2] = s.num(src, 5); break;
      default: put3(item, src); break;
    }
  }
  // Moves the AH200 fee lines out of row 4's item into their own. The amount in column 16 goes to
  // the second or third figure according to whether column 9 holds 1 or 2. This has to follow the
  // mapping loop, which loads the row 4 figures that are reduced here, and the total of both items
  // stays the same.
  if (ah200 && m.count(kAh200)) {
    auto& a = v[size_t(m.at(kAh200))];
    for (int r = 2; r <= s.g.MaxRows(); ++r) {
      const QString code = Trim(s.cell(r, 6));
      if (code.isEmpty()) break;
      if (code != QLatin1String("01") || Trim(s.cell(r, 7)) != QLatin1String("03") ||
          !Trim(s.cell(r, 10)).startsWith(QLatin1String("AH200")))
        continue;
      a[0] += s.num(r, 15);
      const int c = int(s.num(r, 9));
      if (c == 1 || c == 2) a[size_t(c)] += s.num(r, 16);
    }
    if (m.count(4)) {
      auto& r4 = v[size_t(m.at(4))];
      r4[1] -= a[1];
      r4[2] -= a[2];
    }
  }
  StmtText::Items items;
  for (size_t i = 0; i < v.size(); ++i)
    for (size_t k = 0; k < 3; ++k) items[i][k] = v[i][k] > 0 ? Stmt_NumText(v[i][k]) : QString();
  return items;
}

// The category headings: code, the paper statements' heading, the car-insurance statement's where it
// differs (nullptr: the same).
struct CategoryHeading {
  const char* code;
  const char* paper;
  const char* car;
};
constexpr CategoryHeading kCategoryHeadings[] = {
    {"01", "1. 진찰료", nullptr},
    {"02", "2. 입원료", nullptr},
    {"03", "3. 투약 및 처방전료", nullptr},
    {"04", "4. 주사료", nullptr},
    {"05", "5. 마취료", nullptr},
    {"06", "6. 이학요법료", nullptr},
    {"07", "7. 정신요법료", nullptr},
    {"08", "8. 처치 및 수술료", "8. 처치및 수술료"},
    {"09", "9. 검사료", nullptr},
    {"10", "10. 영상진단 및 방사선치료료", nullptr},
    {"C", "10. 영상진단 및 방사선치료료", nullptr},
    {"M", "10. 영상진단 및 방사선치료료", nullptr},
    {"11", "", "11. 기타"},
    {"12", "", "12. 식대"},
    {"MO", "< 추가메모 >", nullptr},
    {"MA", "< 마취전문의 >", nullptr},
};

// Both width sets in use keep a fee line at 66 bytes: 10 + 28 + 8 + 6 + 4 + 10 by default and 10 +
// 29 + 8 + 6 + 4 + 9 for inpatients. The subtotal line matches, as 28 + 4 + 24 + 10 or 28 + 4 + 26
// + 8. A change to one width needs the opposite change in another.
struct FeeWidths {
  int name = 28, amount = 10, memo = 38, subGap = 24, subAmount = 10;
};

// Walks the fee rows from row 2 and treats neighbouring rows with the same code in column 6 as a
// group, so the rows must already be sorted by code. A blank code ends the list.
void FeeSection(StmtText& t, const Source& s, const FeeWidths& fw) {
  QString current;
  double subtotal = 0;
  auto subLine = [&] {
    t.Body(QString(28, QLatin1Char('-')) + QStringLiteral("소계") + Stmt_Blanks(fw.subGap) +
           Stmt_Right(Stmt_NumText(subtotal), fw.subAmount));
    subtotal = 0;
  };
  for (int r = 2; r <= s.g.MaxRows(); ++r) {
    const QString code = Trim(s.cell(r, 6));
    if (code != current) {
      // The change to a blank code also passes here, so the last group gets its subtotal before
      // the return below. The check after the loop serves a grid that is filled to its last row.
      if (subtotal > 0) subLine();
      subtotal = 0;
      current = code;
      const QString h = Stmt_CategoryHeading(code);
      if (!h.isEmpty()) t.Body(h);
    }
    if (code.isEmpty()) return;
    const QString fee = s.cell(r, 10);
    // Memo rows print their text without touching the subtotal, so these groups end without a
    // subtotal line.
    if (code == QLatin1String("MO") || code == QLatin1String("MA")) {
      t.Body(Stmt_Left(s.cell(r, 12), fw.memo));
      continue;
    }
    // This kind of test row prints as two lines, the test and a management fee of one tenth. The
    // amounts are computed from price and days rather than read from column 16: 5000 for 2 days
    // gives 10000 and, before Round_Won, 1000. Both go into the subtotal.
    if (code == QLatin1String("09") && Trim(s.cell(r, 7)) == QLatin1String("02")) {
      const double p = Stmt_RoundEven(s.num(r, 13));
      const double d = Stmt_RoundEven(s.num(r, 15));
      const double test = p * d;
      const double mgmt = Round_Won(Currency::FromDouble(p * 0.1 * d)).ToDouble();
      t.Body(Stmt_Left(fee, 10) + Stmt_Left(s.cell(r, 12), fw.name) + Stmt_Right(Stmt_NumText(s.num(r, 13)), 8) +
             Stmt_Right(QStringLiteral("1"), 6) + Stmt_Right(Stmt_NumText(s.num(r, 15)), 4) +
             Stmt_Right(Stmt_NumText(test), fw.amount));
      t.Body(Stmt_Left(fee, 10) + Stmt_Left(QStringLiteral("위탁검사관리료"), fw.name) +
             Stmt_Right(Stmt_NumText(p), 8) + Stmt_Right(QStringLiteral(".1"), 6) + Stmt_Right(Stmt_NumText(d), 4) +
             Stmt_Right(Stmt_NumText(mgmt), fw.amount));
      subtotal = Stmt_RoundEven(subtotal + test + mgmt);
      continue;
    }
    const QString note = s.cell(r, 24);
    const QString name = note.isEmpty() ? s.cell(r, 12) : QStringLiteral("(") + note + QStringLiteral(")") + s.cell(r, 12);
    const double amount = s.num(r, 16);
    t.Body(Stmt_Left(fee, 10) + Stmt_Left(name, fw.name) + Stmt_Right(Stmt_NumText(s.num(r, 13)), 8) +
           Stmt_Right(Stmt_NumText(s.num(r, 14)), 6) + Stmt_Right(Stmt_NumText(s.num(r, 15)), 4) +
           Stmt_Right(Stmt_NumText(amount), fw.amount));
    subtotal = Stmt_RoundEven(subtotal + amount);
  }
  if (subtotal > 0) subLine();
}

// Prints the prescriptions in two passes over the same rows: first a heading per prescription with
// the check number, then the drug lines. The list ends at the first row where columns 1 and 6 are
// both blank. Without a grid or rows nothing is printed.
void PsSection(StmtText& t, const Source& s) {
  if (!s.ps) return;
  Spread& p = *s.ps;
  int rows = 0;
  for (int r = 1; r <= p.MaxRows(); ++r) {
    if (Trim(p.GetText(r, 1)).isEmpty() && Trim(p.GetText(r, 6)).isEmpty()) break;
    rows = r;
  }
  if (rows == 0) return;
  auto key = [&](int r) { return p.GetText(r, 1) + QStringLiteral("-") + p.GetText(r, 2); };
  const QString dash(66, QLatin1Char('-')), equal(66, QLatin1Char('='));
  int64_t check = 0;
  QString prev;
  for (int r = 1; r <= rows; ++r) {
    // Rows are grouped by comparison with the row before, so the rows of one prescription must be
    // adjacent. Column 2 is added to the check number once per group, not once per drug.
    if (r == 1 || key(r) != prev) {
      check += int64_t(Val(Trim(p.GetText(r, 2))));
      t.Body(Stmt_Left(QStringLiteral("처방전교부번호  ") + key(r), 38) + Stmt_Blanks(10) + QStringLiteral("처방일수") +
             Stmt_Right(p.GetText(r, 11), 5));
      t.Body(dash);
    }
    prev = key(r);
  }
  if (check > 0) {
    // The last five digits of the sum, padded with zeros: 120003 prints as 20003 and 42 as 00042.
    t.Body(Stmt_Left(QStringLiteral("점  검  번  호  ") + QStringLiteral("%1").arg(check % 100000, 5, 10, QLatin1Char('0')),
                     38));
    t.Body(equal);
  }
  for (int r = 1; r <= rows; ++r) {
    if (r > 1 && key(r) != key(r - 1)) t.Body(dash);
    QString name = p.GetText(r, 4);
    // Drops a leading part in brackets from the drug name, so "(A)B" prints as "B". A bracket that
    // is never closed leaves the name unchanged.
    if (name.startsWith(QLatin1Char('('))) {
      const int close = name.indexOf(QLatin1Char(')'));
      if (close >= 0) name = name.mid(close + 1);
    }
    t.Body(Stmt_Left(p.GetText(r, 6), 10) + Stmt_Left(name, 28) +
           Stmt_Right(Stmt_NumText(Val(Trim(p.GetText(r, 7)))), 8) +
           Stmt_Right(Stmt_NumText(Val(Trim(p.GetText(r, 8)))), 6) +
           Stmt_Right(Stmt_NumText(Val(Trim(p.GetText(r, 9)))), 4));
  }
  t.Body(equal);
}

QString StmtNumber(const QString& no, int page) {
  // For number 12 this gives "12" on the first page and "12-2" on the second.
  return page == 1 ? no : no + QStringLiteral("-") + QString::number(page);
}

// The kind-and-chart line; `copayVariants` on the outpatient forms.
void KindLine(StmtText& t, const Source& s, const QString& consigned, const QString& chartNo, bool copayVariants) {
  t.Begin();
  const int kind = int(s.num(101, 2));
  if (kind == 2) {
    t.Add(QStringLiteral(" 의료보호"));
  } else if (kind == 3) {
    if (!copayVariants) {
      t.Add(QStringLiteral(" 건강보험"));
    } else {
      const int copay = int(s.num(110, 2));
      if (copay == 1) t.Add(QStringLiteral(" 건강보험 정율"));
      else if (copay == 21) t.Add(QStringLiteral(" 건강보험 정율&정액-율"));
      else if (copay == 22 || copay == 23) t.Add(QStringLiteral(" 건강보험 정율&정액-액"));
      else t.Add(QStringLiteral(" 건강보험 정액"));
    }
  }
  const int flag = int(Val(Trim(consigned)));
  // "(위탁분)" takes 8 bytes in code page 949, the same as the 8 blanks, so the chart number starts
  // in the same column in both cases.
  if (flag == 0) t.Add(Stmt_Blanks(8) + Stmt_Blanks(33) + chartNo);
  else if (flag == 1) t.Add(QStringLiteral("(위탁분)") + Stmt_Blanks(33) + chartNo);
  t.End();
}

struct DisRow {
  QString code, name, start, dept, result, special, cause;
  bool s = false;
};

DisRow ReadDis(const Source& s, int i) {
  DisRow d;
  // Without a diagnosis grid the row stays blank, which makes DiagnosisLines print six blank lines
  // and ResultMark fall back to its default position.
  if (!s.dis) return d;
  Spread& g = *s.dis;
  d.code = g.GetText(i, 1);
  d.name = g.GetText(i, 2);
  d.start = g.GetText(i, 4);
  d.s = int(Val(Trim(g.GetText(i, 5)))) == 1;
  d.dept = g.GetText(i, 6);
  d.result = Trim(g.GetText(i, 7));
  d.special = g.GetText(i, 8);
  d.cause = g.GetText(i, 9);
  return d;
}

// Line (1..6) and blanks of the treatment-result mark from row 1's result.
std::pair<int, int> ResultMark(const Source& s) {
  const DisRow d1 = ReadDis(s, 1);
  const int r = Trim(d1.code).isEmpty() || d1.result.isEmpty() ? 0 : int(Val(d1.result.left(1)));
  // The first digit of row 1's result picks the box on the form: 1 to 3 lie side by side on the
  // second diagnosis line, 4 on the fourth. A blank code, a blank result or another digit takes
  // the second box of the fourth line.
  switch (r) {
    case 1: return {2, 2};
    case 2: return {2, 4};
    case 3: return {2, 7};
    case 4: return {4, 2};
    default: return {4, 4};
  }
}

// The diagnosis lines; `inpatient` selects the 88-byte layout. firstDate and days go on line 1.
void DiagnosisLines(StmtText& t, const Source& s, bool inpatient, const QString& firstDate, int days) {
  const auto mark = ResultMark(s);
  for (int i = 1; i <= 6; ++i) {
    const DisRow d = ReadDis(s, i);
    QString text;
    if (Trim(d.code).isEmpty()) {
      // An empty row is as wide as a filled one, 88 or 87 bytes, because the result mark is
      // appended at the end of the line and must land in the same column either way. A changed
      // field width below has to be matched here.
      text = Stmt_Blanks(inpatient ? 88 : 87);
    } else {
      // The first diagnosis also gets the mark when ChoJe is 9, even if its own flag is not set.
      const bool sMark = d.s || (i == 1 && Ask_Run.ChoJe == 9);
      const QString date = i == 1 ? firstDate : d.start;
      if (inpatient) {
        text = Stmt_Left(d.name, 42) + QStringLiteral(" ") + Stmt_Left(d.code, 8) +
               (sMark ? QStringLiteral("9 ") : Stmt_Blanks(2)) + Stmt_Blanks(3) + Stmt_Left(d.dept, 2) + Stmt_Blanks(3) +
               Stmt_Left(d.cause, 6) + Stmt_Left(d.special, 6) + QStringLiteral(" ") + Stmt_Left(date, 10) +
               (i == 1 ? Stmt_Right(QString::number(days), 4) : Stmt_Blanks(4));
      } else {
        text = Stmt_Left(d.name, 41) + QStringLiteral(" ") + Stmt_Left(d.code, 8) +
               (sMark ? QStringLiteral("9 ") : Stmt_Blanks(2)) + Stmt_Blanks(2) + Stmt_Left(d.dept, 2) + Stmt_Blanks(3) +
               Stmt_Left(d.cause, 6) + Stmt_Left(d.special, 6) + QStringLiteral(" ") + Stmt_Left(date, 10) +
               (i == 1 ? Stmt_Right(QString::number(days), 4) + QStringLiteral(" ") : Stmt_Blanks(5));
      }
    }
    if (i == mark.first) text += Stmt_Blanks(mark.second) + QStringLiteral("0");
    t.Line(text);
  }
}

// Lines 1 to 15 of every form.
void TopLines(StmtText& t, const Source& s, bool aid, int indent, int residentGap, bool gongje) {
  // The first eight lines stay blank, and exactly seven lines follow, so the page stands at 15
  // when the caller pads to its diagnosis block. An added or removed line here would shift that
  // block unless the padding absorbs it.
  t.PadTo(8);
  const QString in = Stmt_Blanks(indent);
  QString l9 = in + Stmt_Left(s.cell(100, 2), 22);
  QString l11 = in + Stmt_Left(s.cell(102, 2), 22);
  if (aid) l11 += Stmt_Blanks(20) + s.cell(105, 2);
  if (gongje) {
    l9 += Stmt_Blanks(5) + Person_Tt2;
    l11 += Stmt_Blanks(5) + Stmt_Cut(Person_Tt3, 22);
  }
  t.Line(l9);
  t.Begin();
  t.Add(Stmt_Blanks(75));
  t.AddDouble(Setting_InstitutionNo());
  if (gongje) {
    t.Add(Stmt_Blanks(74));
    t.AddDouble(Setting_MutualAidNo());
  }
  t.End();
  t.Line(l11);
  t.Line();
  t.Line(in + Stmt_Left(s.cell(104, 2), 22) + Stmt_Blanks(20) + s.cell(103, 2));
  t.Line(Stmt_Blanks(75) + Stmt_Cut(Setting_ClinicName(), 21));
  const QString jumin = s.cell(107, 2);
  t.Begin();
  t.Add(in + Stmt_Left(s.cell(106, 2), 22) + Stmt_Blanks(residentGap));
  t.AddDouble(jumin.left(6) + Stmt_Blanks(2) + jumin.mid(6));
  t.End();
}

Mapping OutMapping(int kind) {
  // columns: health 2002, aid 2002, health older, aid older
  static const int table[][5] = {
      {2, 1, 1, 1, 1},        {3, 2, 3, 2, 3},        {4, 4, 5, 4, 5},        {kAh200, 7, 9, 0, 0},
      {14, 8, 10, 6, 9},      {15, 9, 11, 7, 11},     {16, 10, 13, 8, 13},    {17, 11, 14, 9, 14},
      {18, 12, 15, 10, 15},   {19, 13, 16, 11, 16},   {20, 14, 17, 12, 17},   {21, 15, 18, 13, 18},
      {22, 17, 20, 14, 19},   {23, 18, 21, 15, 20},   {24, 19, 22, 16, 21},   {kRows2526, 21, 23, 18, 22},
      {27, 16, 19, 19, 23},   {28, 22, 24, 20, 24},   {29, 23, 25, 22, 25},   {kMgmt, 24, 26, 23, 26},
      {kTest, 25, 27, 24, 27}, {31, 26, 28, 26, 28},  {32, 28, 29, 28, 29},   {33, 30, 30, 30, 30},
      {34, 32, 31, 32, 31},   {kCt, 34, 32, 34, 32},  {kMri, 36, 34, 36, 34}, {36, 38, 36, 38, 36},
      {37, 40, 38, 40, 38},   {38, 42, 40, 42, 40},   {39, 44, 42, 44, 42},   {40, 0, 44, 0, 44},
      {42, 46, 46, 46, 46},
  };
  // The first number of a table row is the source and kind picks the column after it; 0 means the
  // form has no such line. Source 21 goes to item 15, 18, 13 or 18 for kinds 0 to 3.
  Mapping m;
  for (const auto& r : table)
    if (r[1 + kind] > 0) m[r[0]] = r[1 + kind];
  return m;
}

// Kind 0 is the health form and 1 the aid form, which alone has lines for rows 35, 40 and 41.
// There is no kAh200 entry, so those fees remain in the item of row 4.
Mapping InMapping(int kind) {
  static const int table[][3] = {
      {2, 1, 1},     {3, 2, 2},     {4, 4, 3},     {7, 6, 5},     {8, 7, 7},     {9, 8, 8},
      {10, 9, 9},    {11, 10, 10},  {13, 11, 11},  {35, 0, 12},   {14, 12, 14},  {15, 13, 15},
      {16, 14, 16},  {17, 15, 17},  {18, 16, 18},  {19, 17, 19},  {20, 18, 20},  {21, 19, 21},
      {22, 20, 22},  {23, 21, 23},  {24, 22, 24},  {kRows2526, 23, 25}, {27, 24, 26}, {28, 25, 27},
      {29, 26, 28},  {kMgmt, 27, 29}, {kTest, 28, 30}, {31, 29, 31}, {32, 30, 32}, {33, 32, 33},
      {34, 34, 34},  {kCt, 36, 35}, {kMri, 38, 36}, {36, 40, 37}, {37, 42, 39}, {38, 44, 41},
      {39, 46, 43},  {40, 0, 45},   {41, 0, 47},   {42, 48, 49},
  };
  Mapping m;
  for (const auto& r : table)
    if (r[1 + kind] > 0) m[r[0]] = r[1 + kind];
  return m;
}

}  // namespace

// Codes "11" and "12" have an empty heading on the paper forms, and unknown codes return an empty
// text. FeeSection then skips the heading but still prints the fee lines.
QString Stmt_CategoryHeading(const QString& code, bool carInsurance) {
  for (const CategoryHeading& h : kCategoryHeadings)
    if (code == QLatin1String(h.code)) return QString::fromUtf8(carInsurance && h.car ? h.car : h.paper);
  return QString();
}

// --- outpatient ---------------------------------------------------------------------------------

QByteArray TextStatementPrinter::OutpatientText(int kind, const QString& no, const QString& col43,
                                                const QString& chartNo) {
  Source s{*w_.SumPriceSpread(), w_.AskDisSpread(), w_.SpPs};
  const bool aid = kind == 1 || kind == 3;
  const bool form2002 = kind <= 1;
  const bool gongje = !aid && w_.chkGongje();
  const StmtText::Items items = BuildItems(s, OutMapping(kind), form2002);

  // visit days and days of care
  int visits = 0, firstDay = 0;
  for (int d = 1; d <= 31; ++d)
    if (Ask_Run.Day_Visited[size_t(d)] == 1) {
      ++visits;
      if (firstDay == 0) firstDay = d;
    }
  const QString ym = w_.AskComBo(6).left(4) + w_.AskComBo(7).left(2);
  // The date of the first visited day, such as 20020105 for day 5 of January 2002, replaces the
  // start date of the first diagnosis. It stays empty when no day is marked.
  const QString firstDate = firstDay ? ym + QStringLiteral("%1").arg(firstDay, 2, 10, QLatin1Char('0')) : QString();
  std::array<int, 32> n{};
  for (int d = 1; d <= 31; ++d) n[size_t(d)] = int(s.num(120 + d, 2));
  const bool sum = Setup_Yes(Setup_Ary(259));  // 진료기간 총투여일수
  // Grid rows 121 to 151 hold the days supplied on days 1 to 31. The days of care can't be fewer
  // than the visits, so three visits without any supply still give 3.
  const int care = std::max(visits, Stmt_CareDays(n, sum));

  StmtText::Form f;
  f.indent = 1;
  f.headerItems = 4;
  f.lastBody = aid ? 38 : 36;
  f.lastItem = 46;
  // The callbacks refer to this function's locals, such as s, firstDate and care, and run whenever
  // Body opens or closes a page. The StmtText must therefore finish its work before the function
  // returns.
  f.header = [&, aid, gongje](StmtText& t) {
    TopLines(t, s, aid, 5, 5, gongje);
    t.PadTo(aid ? 18 : 17);
    DiagnosisLines(t, s, false, firstDate, care);
    t.PadTo(24);
    // The visit line is printed on the first page alone; on later pages the padding to 28 fills
    // the gap, so the item lines start at the same height on every page.
    if (t.Page() == 1) {
      t.Begin();
      t.Add(QStringLiteral(" %1 ").arg(visits));
      for (int d = 1; d <= 31; ++d) {
        t.Tab(Stmt_DayColumn(d));
        if (Ask_Run.Day_Visited[size_t(d)] == 1) t.Add(QStringLiteral("0"));
      }
      t.End();
    }
    t.PadTo(28);
  };
  f.footer = [&](StmtText& t) {
    t.Line();
    t.Begin();
    t.Tab(5);
    t.Add(StmtNumber(no, t.Page()));
    t.End();
    t.Line();
    KindLine(t, s, col43, chartNo, true);
  };
  StmtText t(f, items, Stmt_Margin());
  PsSection(t, s);
  FeeSection(t, s, FeeWidths{});
  t.Complete();
  return t.Bytes();
}

// --- inpatient ----------------------------------------------------------------------------------

QByteArray TextStatementPrinter::InpatientText(int kind, const QString& no, const QString& col43,
                                               const QString& chartNo) {
  Source s{*w_.SumPriceSpread(), w_.AskDisSpread(), w_.SpPs};
  const bool aid = kind == 1;
  const StmtText::Items items = BuildItems(s, InMapping(kind), false);
  const QString stay = Trim(Ask_Run.Stmt_PeriodDays);
  int prescribed = 0;
  for (int r = 121; r <= 151; ++r) prescribed += int(s.num(r, 2));
  // The larger of the stay and the summed supplies counts: a stay of 5 with supplies adding up to
  // 7 prints 7 on the first diagnosis line.
  const int days = std::max(int(Val(stay)), prescribed);

  StmtText::Form f;
  f.indent = 2;
  f.headerItems = 3;
  f.lastBody = aid ? 41 : 38;
  f.lastItem = aid ? 49 : 48;
  f.header = [&, aid](StmtText& t) {
    TopLines(t, s, aid, 6, 3, false);
    t.PadTo(aid ? 18 : 17);
    DiagnosisLines(t, s, true, s.cell(114, 2), days);
    t.PadTo(24);
    if (t.Page() == 1)
      t.Line(Stmt_Blanks(2) + Stmt_Left(stay, 4) + Stmt_Blanks(40) + QStringLiteral("최초입원일:") + s.cell(112, 2));
    t.PadTo(27);
  };
  f.footer = [&](StmtText& t) {
    t.Line();
    t.Begin();
    t.Tab(5);
    t.Add(StmtNumber(no, t.Page()));
    t.End();
    t.Line();
    KindLine(t, s, col43, chartNo, false);
  };
  StmtText t(f, items, Stmt_Margin());
  FeeSection(t, s, FeeWidths{29, 9, 39, 26, 8});
  t.Complete();
  return t.Bytes();
}

// --- the printer ----------------------------------------------------------------------------------

namespace {

// A statement without bytes is skipped silently. A failed send is added to the failure list with
// the current row and chart number, and the function returns normally, so the caller gets no error
// back.
void SendOrList(frmAskInf& w, const QByteArray& bytes, const QString& chartNo) {
  if (bytes.isEmpty()) return;
  QString err;
  if (!Stmt_Send(w.Prog_Path, bytes, &err)) {
    ClaimRunFailure f;
    f.row = Ask_Row;
    f.chartNo = chartNo;
    f.written = true;  // the statement is stored; only its paper is missing
    f.step = QStringLiteral("명세서 인쇄") + (err.isEmpty() ? QString() : QStringLiteral(": ") + err);
    Ask_Run.failures.push_back(f);
  }
}

}  // namespace

void TextStatementPrinter::PrintBohumWe200201(const QString& no, const QString& col43, const QString& chartNo) {
  SendOrList(w_, OutpatientText(0, no, col43, chartNo), chartNo);
}

void TextStatementPrinter::PrintBohoWe200201(const QString& no, const QString& col43, const QString& chartNo) {
  SendOrList(w_, OutpatientText(1, no, col43, chartNo), chartNo);
}

void TextStatementPrinter::PrintBohumWe(const QString& no, const QString& col43, const QString& chartNo,
                                        const QString& yyyymm) {
  // The comparison is by text, which matches the order of dates as long as both have six digits:
  // "200112" sorts before "200201" and takes the older form. The same rule applies to the aid form
  // below.
  if (yyyymm < QLatin1String("200201")) SendOrList(w_, OutpatientText(2, no, col43, chartNo), chartNo);
  else PrintBohumWe200201(no, col43, chartNo);
}

void TextStatementPrinter::PrintBohoWe(const QString& no, const QString& col43, const QString& chartNo,
                                       const QString& yyyymm) {
  if (yyyymm < QLatin1String("200201")) SendOrList(w_, OutpatientText(3, no, col43, chartNo), chartNo);
  else PrintBohoWe200201(no, col43, chartNo);
}

void TextStatementPrinter::PrintBohumIp(const QString& no, const QString& col43, const QString& chartNo) {
  SendOrList(w_, InpatientText(0, no, col43, chartNo), chartNo);
}

void TextStatementPrinter::PrintBohoIp(const QString& no, const QString& col43, const QString& chartNo) {
  SendOrList(w_, InpatientText(1, no, col43, chartNo), chartNo);
}

void TextStatementPrinter::PrintJaboIp(const QString& no, const QString& col31, const QString& col27,
                                       const QString& period, const QString& col33, const QString& chartNo) {
  Jabo_Print(w_, true, JaboArgs{no, col31, col27, period, col33, chartNo});
}

void TextStatementPrinter::PrintJaboWe(const QString& no, const QString& col31, const QString& col27,
                                       const QString& period, const QString& chartNo) {
  Jabo_Print(w_, false, JaboArgs{no, col31, col27, period, QString(), chartNo});
}

void TextStatementPrinter::Sanje_Statement_Print(int16_t outpatient, int32_t no, const QString& col31, int32_t col27,
                                                 const QString& period, const QString& col29, const QString& col30,
                                                 const QString& col28, const QString& col32) {
  // The values are matched by position to the fields of SanjeStmtArgs, so their order matters. The
  // date columns arrive as 29, 30 and 28, not in ascending order.
  const SanjeStmtArgs a{outpatient, no, col31, col27, period, col29, col30, col28, col32};
  SendOrList(w_, Sanje_StatementText(*w_.SumPriceSpread(), w_.AskDisSpread(), a, Stmt_Margin()), Ask_Run.chartNo);
}

void StmtPrint_Install(frmAskInf& w) {
  // The first installation wins: if a printer is already set, this one is not created and g_window
  // keeps its value. A later uninstall from the window that was refused then changes nothing.
  if (Ask_Printer) return;
  g_owned = std::make_unique<TextStatementPrinter>(w);
  g_installed = g_owned.get();
  g_window = &w;
  Ask_Printer = g_installed;
}

void StmtPrint_Uninstall(frmAskInf& w) {
  if (g_window != &w) return;
  // Ask_Printer is cleared only while it still points to this printer, so a replacement set by
  // others is kept. This must come before g_owned.reset, which destroys the object and would leave
  // the pointer dangling.
  if (Ask_Printer == g_installed) Ask_Printer = nullptr;
  g_installed = nullptr;
  g_window = nullptr;
  g_owned.reset();
}

}  // namespace qel
