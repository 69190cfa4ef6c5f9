// The disease search window frmDisList and the fee and drug search window FrmMediList, shown
// modally by the chart's order entry: the caller clears the Sel_* globals, sets Sel_Kind (3 diseases,
// 4 fees and drugs) and Sel_Code, shows the window, and finds the chosen code in Sel_Code ("" when
// the window was closed without a choice) and its name in Sel_Name.
#pragma once
#include <QDialog>

class QLineEdit;

namespace qel {

class Spread;
class SpreadView;

class SearchList : public QDialog {
  Q_OBJECT
 public:
  // Lists the rows whose code or name contains the text (letter case ignored; the text is bound
  // and its wildcards escaped). At most 300 rows; a database that cannot be read lists none.
  void Search(const QString& text);
  // Takes the result row: its code into Sel_Code, its name into Sel_Name, and closes.
  void Choose(int row);
  // Rows found by the last search.
  int Found() const { return found_; }

  QLineEdit* Text1 = nullptr;
  Spread* ListSp = nullptr;

 protected:
  SearchList(const QString& name, const QString& caption, QWidget* parent);
  struct Row {
    QString code, name, own;
  };
  virtual QList<Row> Rows(const QString& pattern) = 0;
  virtual QString Chosen_Code(const Row& row) const { return row.code; }
  void showEvent(QShowEvent* e) override;
  virtual void Form_Activate() {}
  void reject() override;

 private:
  SpreadView* view_ = nullptr;
  QList<Row> rows_;
  int found_ = 0;
};

// Diseases of Db_Dis by standard code, own code and names; the chosen code is the own code when
// setting 132 begins "02" or "03" and the row has one, else the standard code; the name by setting
// 110 (Korean with "YES").
class frmDisList : public SearchList {
  Q_OBJECT
 public:
  explicit frmDisList(QWidget* parent = nullptr);
 protected:
  QList<Row> Rows(const QString& pattern) override;
  QString Chosen_Code(const Row& row) const override;
};

// Fees and drugs of Db_Medi by code and newest names; the name by setting 111 (Korean with "YES").
// On activation a Sel_Code of two characters or more is searched at once without its first
// character, and Sel_Code is emptied.
class FrmMediList : public SearchList {
  Q_OBJECT
 public:
  explicit FrmMediList(QWidget* parent = nullptr);
 protected:
  QList<Row> Rows(const QString& pattern) override;
  void Form_Activate() override;
};

}  // namespace qel
