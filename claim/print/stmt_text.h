// Paper claim statements as fixed-position text for the insurers' pre-printed forms: the page machine
// (margin, fields, item table, body lines with page header and footer, prescription and fee-line
// sections) and the health-insurance and medical-aid outpatient and inpatient forms. A statement is
// built whole and then sent in one piece ("Print.txt" in the program folder when it exists, else the
// port "LPT1."), so a failure never leaves half a statement on paper.
#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "claim/claim_run.h"

namespace qel {

class frmAskInf;
class Spread;

// The statement's CT and MRI totals as the fee engine leaves them; 0 until it sets them.
inline float Hap_CtTotal = 0, Hap_MriTotal = 0;

// Field helpers on code page 949 widths.
QString Stmt_Left(const QString& text, int n);   // padded and cut to exactly n bytes
QString Stmt_Right(const QString& text, int n);  // right-most n bytes of n blanks + text
QString Stmt_Cut(const QString& text, int n);    // Str_CutByte
QString Stmt_Blanks(int n);                      // n blanks, none below 1
QString Stmt_Margin();                           // the left margin of setting 340
// A number as plain decimal text: no separators, no trailing zeros, up to 15 significant digits.
QString Stmt_NumText(double v);
// The heading of a fee-line category code ("01" to "12", "C", "M", "MO", "MA") on the paper statements,
// or with car insurance on the car-insurance statement, whose table writes "8. 처치및 수술료" and heads
// "11" and "12" too; "" for a code without heading.
QString Stmt_CategoryHeading(const QString& code, bool carInsurance = false);
// Whole number, halves to the even neighbour.
double Stmt_RoundEven(double v);
// Column of day d (1..31) on the visit-day line.
int Stmt_DayColumn(int d);
// Days of care from the prescribed days n[1..31] (merged coverings, or their plain sum when `sum`).
int Stmt_CareDays(const std::array<int, 32>& n, bool sum);

// One statement as text: lines of bytes, each sent with CR LF.
class StmtText {
 public:
  struct Form {
    int indent = 1;        // blanks before value 1 of an item part
    int headerItems = 4;   // item lines that end the page header
    int lastBody = 36;     // L: the item line of the last body line
    int lastItem = 46;     // item lines of the table
    std::function<void(StmtText&)> header;  // lines up to the header's item lines (exclusive)
    std::function<void(StmtText&)> footer;  // lines after the footer's item lines
  };
  using Items = std::array<std::array<QString, 3>, 51>;

  StmtText(Form form, Items items, const QString& margin);

  // Line building: a new line starts with the margin.
  void Line(const QString& text = QString());
  void Begin();
  void Add(const QString& text);
  void AddDouble(const QString& text);  // ESC W 1, text, ESC W 0
  void Tab(int column);
  void End();

  void Body(const QString& detail);
  void Complete();
  int Page() const { return page_; }
  bool Empty() const { return !anyBody_; }
  QByteArray Bytes() const;
  // Empty lines up to line `line` of the page.
  void PadTo(int line);

 private:
  void ItemLine(int item, const QString& detail, bool withDetail);

  Form form_;
  Items items_;
  QString margin_;
  QByteArray out_, cur_;
  bool open_ = false, anyBody_ = false;
  int page_ = 1, itemsOnPage_ = 0, pageLines_ = 0;
};

// The printed statements of the claim window, installed as the run's printer.
class TextStatementPrinter : public StatementPrinter {
 public:
  explicit TextStatementPrinter(frmAskInf& w) : w_(w) {}
  void PrintBohumIp(const QString& no, const QString& col43, const QString& chartNo) override;
  void PrintBohoIp(const QString& no, const QString& col43, const QString& chartNo) override;
  void PrintBohumWe(const QString& no, const QString& col43, const QString& chartNo, const QString& yyyymm) override;
  void PrintBohoWe(const QString& no, const QString& col43, const QString& chartNo, const QString& yyyymm) override;
  void PrintBohumWe200201(const QString& no, const QString& col43, const QString& chartNo);
  void PrintBohoWe200201(const QString& no, const QString& col43, const QString& chartNo);
  void PrintJaboIp(const QString& no, const QString& col31, const QString& col27, const QString& period,
                   const QString& col33, const QString& chartNo) override;
  void PrintJaboWe(const QString& no, const QString& col31, const QString& col27, const QString& period,
                   const QString& chartNo) override;
  void Sanje_Statement_Print(int16_t outpatient, int32_t no, const QString& col31, int32_t col27,
                             const QString& period, const QString& col29, const QString& col30,
                             const QString& col28, const QString& col32) override;

  // The text of an outpatient (kind 0 health 2002, 1 aid 2002, 2 health older, 3 aid older) or inpatient
  // (kind 0 health, 1 aid) statement; empty when it has no body line.
  QByteArray OutpatientText(int kind, const QString& no, const QString& col43, const QString& chartNo);
  QByteArray InpatientText(int kind, const QString& no, const QString& col43, const QString& chartNo);

 private:
  frmAskInf& w_;
};

// Sends one statement: "Print.txt" in the program folder replaced when it exists, else the port
// "LPT1.". False with the reason when nothing could be sent.
bool Stmt_Send(const QString& progPath, const QByteArray& bytes, QString* err);

// Installs the window's statement printer as Ask_Printer when none is set; the uninstall clears it
// when it is this window's.
void StmtPrint_Install(frmAskInf& w);
void StmtPrint_Uninstall(frmAskInf& w);

}  // namespace qel
