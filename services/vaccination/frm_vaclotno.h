// Vaccine lot numbers for the dose entry: the registry's lot page frmvaclotnoWeb ("제조번호검색"),
// whose seven values are stored in tlotno_s, and the search of the stored lots frmvaclotno
// ("제조번호 검색"), which can also start the outside lot download program. Both hand the product
// code and the lot number to the entry's two text boxes.
#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qel {

class Spread;
class SpreadView;
class WebBrowser;
struct DbError;

// The lot's values in the order of the page's boxes: lot, expiry, unit, product code, product name,
// maker code, maker name.
using LotValues = std::array<QString, 7>;
enum class LotPageRead {
  NoValues,  // no "</FONT>" from the 7th character on: nothing to read
  Partial,   // fewer than seven values: nothing taken
  Whole,
};
// Reads the seven values of a lot page's HTML ("size=2>" then the text up to "</FONT>", letter case
// ignored). *out is written only when the result is Whole.
LotPageRead LotPage_Values(const QString& html, LotValues* out);
// Adds the lot to tlotno_s, or rewrites the row of its lot number, in one transaction (values
// trimmed and bound). False with err filled when nothing was written.
bool LotNo_Store(const LotValues& v, DbError* err);

struct LotRow {
  QString Vacode, Lotno, VANAME, VENDORNAME, lopperid, Unit;
};
// The stored lots whose column (0 product code, 1 lot, 2 product name, 3 maker name) contains the
// trimmed text anywhere (letter case ignored, the text taken literally), by maker, then lot
// descending. Empty when none matches or the file cannot be read.
std::vector<LotRow> LotNo_Search(int column, const QString& text);
// An expiry of 8 characters as yyyy.mm.dd, any other as stored.
QString LotNo_ExpiryShow(const QString& expiry);

inline const QString LotNo_Downloader = QStringLiteral("c:\\vaccine\\vlotno.exe");

class frmvaclotnoWeb : public QDialog {
  Q_OBJECT
 public:
  // centreOn: the vaccination window; vacode, lotno: the entry's boxes that receive the lot.
  frmvaclotnoWeb(QWidget* centreOn, QLineEdit* vacode, QLineEdit* lotno, QWidget* parent = nullptr);

  WebBrowser* WebBrowser1 = nullptr;
  std::array<QLineEdit*, 7> Text1{};
  std::array<QPushButton*, 3> cmdExecute{};  // "저장", "적용", "종료"

  // Every completed page: its seven values into the boxes.
  void LotPage_Read();
  void cmdExecute_Click(int index);

 private:
  bool Lot_Save();
  QLineEdit* vacode_;
  QLineEdit* lotno_;
};

class frmvaclotno : public QDialog {
  Q_OBJECT
 public:
  frmvaclotno(QWidget* centreOn, QLineEdit* vacode, QLineEdit* lotno, QWidget* parent = nullptr);

  std::array<QLineEdit*, 4> txtsearch{};  // product code, lot, product name, maker name
  Spread* spL = nullptr;
  SpreadView* spLView = nullptr;
  QLabel* cvtPanel = nullptr;
  QPushButton* SSCommand1 = nullptr;  // "확인"
  QPushButton* SSCommand2 = nullptr;  // "취소"
  QPushButton* SSCommand3 = nullptr;  // "제조번호 다운로드"

  // The activation: box 0 from the entry's product code (3 characters), searched.
  void Form_Activate();
  void Search(int index);
  void SSCommand1_Click();
  void SSCommand2_Click();
  void SSCommand3_Click();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QLineEdit* vacode_;
  QLineEdit* lotno_;
  bool activated_ = false;
};

}  // namespace qel
