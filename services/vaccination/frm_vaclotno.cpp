/*
 * Finds a vaccine lot and puts its vaccine code and lot number into two line edits of the caller.
 * frmvaclotnoWeb shows the registry's lot page, cuts the values out of its HTML into boxes and
 * saves them to table tlotno_s through LotNo_Store. frmvaclotno searches that table by one of four
 * columns and hands over the chosen row. Both dialogs keep plain pointers to the line edits: null
 * is allowed, but an edit that is given must outlive the dialog.
 */
#include "services/vaccination/frm_vaclotno.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/paths.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/outside/outside_program.h"
#include "platform/outside/web_page.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "reception/tool_menu.h"
#include "services/vaccination/vacc_db.h"
#include "services/vaccination/vacc_fields.h"
#include "services/vaccination/vacc_web.h"
#include "services/web_browser.h"

namespace qel {

namespace {
// The closing tag that ends a value on the page. Searches for it ignore case, so a lower-case tag
// ends a value too.
const QString kLotEnd = QStringLiteral("</FONT>");
const QString kLotCaption = QStringLiteral("확인");
}  // namespace

// Walks through the page once per value: find the mark, take the text up to the closing tag, go
// on. *out is written only when all values were found, so NoValues and Partial leave the caller's
// values as they were.
LotPageRead LotPage_Values(const QString& html, LotValues* out) {
  if (html.indexOf(kLotEnd, 6, Qt::CaseInsensitive) < 0) return LotPageRead::NoValues;
  LotValues v;
  int at = 0;
  for (QString& value : v) {
    const int mark = html.indexOf(VaccLot_Mark, at, Qt::CaseInsensitive);
    if (mark < 0) return LotPageRead::Partial;
    const int start = mark + int(VaccLot_Mark.size());
    const int end = html.indexOf(kLotEnd, start, Qt::CaseInsensitive);
    if (end < 0) return LotPageRead::Partial;
    value = html.mid(start, end - start);
    // The next search starts where this value starts, already behind its mark, so the same mark is
    // never found twice. With a mark of 10 characters at 100 and the closing tag at 118, the value
    // is characters 110 to 117 and the search goes on from 110.
    at = start;
  }
  *out = v;
  return LotPageRead::Whole;
}

// Updates the lot if its number is already stored, otherwise inserts it, in one transaction. False
// means that nothing was kept; the reason is in err when the caller passed one.
bool LotNo_Store(const LotValues& v, DbError* err) {
  auto db = VaccDb_Open(true, err);
  if (!db) return false;
  LotValues t;
  // Trimmed before the lookup, so that the number searched for and the number stored are the same
  // text.
  for (size_t i = 0; i < v.size(); ++i) t[i] = Trim(v[i]);
  if (!db->Begin(err)) return false;
  const bool exists = db->Scalar(QStringLiteral("SELECT count(*) FROM tlotno_s WHERE Lotno = ?"), {t[0]}, err).toInt() > 0;
  // A failed count could read as 0 and lead to the INSERT, so the error is looked at before
  // choosing a statement.
  bool ok = !err || !err->Failed();
  // The lot number comes last because it fills the WHERE of the UPDATE; the INSERT names its
  // columns in the same order, so one list serves both.
  const QVariantList vals{t[1], t[2], t[3], t[4], t[5], t[6], t[0]};
  if (ok && exists)
    ok = db->Exec(QStringLiteral("UPDATE tlotno_s SET lopperid = ?, Unit = ?, Vacode = ?, VANAME = ?, vendorcode = ?, "
                                 "VENDORNAME = ? WHERE Lotno = ?"),
                  vals, err);
  else if (ok)
    ok = db->Exec(QStringLiteral("INSERT INTO tlotno_s (lopperid, Unit, Vacode, VANAME, vendorcode, VENDORNAME, Lotno) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  vals, err);
  if (ok) ok = db->Commit(err);
  // Reached after a failed statement and after a failed commit alike, so no transaction is left
  // open.
  if (!ok) db->Rollback();
  return ok;
}

// Finds lots whose chosen column contains the text, ignoring letter case: ab finds XAB1. The
// column name cannot be bound, so it comes from a fixed list by index, in the order of the
// txtsearch boxes. An index outside 0 to 3 or a database that does not open gives an empty result.
std::vector<LotRow> LotNo_Search(int column, const QString& text) {
  static const char* const kCols[4] = {"Vacode", "Lotno", "VANAME", "VENDORNAME"};
  std::vector<LotRow> out;
  if (column < 0 || column > 3) return out;
  auto db = VaccDb_Open(false);
  if (!db) return out;
  // instr takes the text as it stands: no wildcard of the user's reaches the match
  Query q(*db, QStringLiteral("SELECT Vacode, Lotno, VANAME, VENDORNAME, lopperid, Unit FROM tlotno_s "
                              "WHERE instr(upper(ifnull(%1, '')), upper(?)) > 0 ORDER BY VENDORNAME, Lotno DESC")
                   .arg(QLatin1String(kCols[column])));
  q.Bind(1, Trim(text));
  while (q.Ok() && q.Next()) {
    LotRow r;
    r.Vacode = Trim(q.Value(0).toString());
    r.Lotno = Trim(q.Value(1).toString());
    r.VANAME = Trim(q.Value(2).toString());
    r.VENDORNAME = Trim(q.Value(3).toString());
    r.lopperid = Trim(q.Value(4).toString());
    r.Unit = Trim(q.Value(5).toString());
    out.push_back(r);
  }
  return out;
}

// Only a text of exactly eight characters gets dots, 12345678 becoming 1234.56.78; anything else
// is shown as stored.
QString LotNo_ExpiryShow(const QString& expiry) {
  if (expiry.size() != 8) return expiry;
  return expiry.left(4) + QLatin1Char('.') + expiry.mid(4, 2) + QLatin1Char('.') + expiry.mid(6, 2);
}

// --- the registry's lot page ------------------------------------------------------------------------

frmvaclotnoWeb::frmvaclotnoWeb(QWidget* centreOn, QLineEdit* vacode, QLineEdit* lotno, QWidget* parent)
    : QDialog(parent), vacode_(vacode), lotno_(lotno) {
  setObjectName(QStringLiteral("frmvaclotnoWeb"));
  setWindowTitle(QStringLiteral("제조번호검색"));
  auto* lay = new QGridLayout(this);
  WebBrowser1 = new WebBrowser(VaccWeb_MakePage(), this);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  lay->addWidget(WebBrowser1, 0, 0, 1, 7);
  // The boxes follow the order of LotValues, on which LotNo_Store and the hand-over rely: 0 is the
  // lot number, 1 the expiry, 3 the vaccine code. Moving a caption means moving its value
  // everywhere.
  const char* captions[7] = {"제조번호", "유효기간", "약품규격", "백신약품코드", "백신명", "제조사코드", "제조사명"};
  for (int i = 0; i < 7; ++i) {
    auto* cap = new QLabel(QString::fromUtf8(captions[i]), this);
    cap->setObjectName(QStringLiteral("Panel_%1").arg(i));
    cap->setFrameStyle(QFrame::Panel | QFrame::Raised);
    lay->addWidget(cap, 1, i);
    Text1[size_t(i)] = new QLineEdit(this);
    Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
    lay->addWidget(Text1[size_t(i)], 2, i);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  const char* names[3] = {"저장", "적용", "종료"};
  for (int i = 0; i < 3; ++i) {
    cmdExecute[size_t(i)] = new QPushButton(QString::fromUtf8(names[i]), this);
    cmdExecute[size_t(i)]->setObjectName(QStringLiteral("cmdExecute_%1").arg(i));
    cmdExecute[size_t(i)]->setAutoDefault(false);
    buttons->addWidget(cmdExecute[size_t(i)]);
    connect(cmdExecute[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdExecute_Click(i); });
  }
  lay->addLayout(buttons, 3, 0, 1, 7);
  resize(760, 520);
  Form_CenterOn(centreOn, this);
  Form_DualOffset(this);

  // Connected before the page is requested, so that its completion is not missed. Every page
  // completed later is read too, which is how a lookup made inside the browser reaches the boxes.
  connect(&WebBrowser1->Page(), &WebPage::PageComplete, this, [this](bool) { LotPage_Read(); });
  QString why;
  const QUrl url = VaccWeb_Page(VaccServer::Support, VaccPage_LotLookup, &why);
  // Without an address the reason is shown and the window stays usable: the boxes can still be
  // filled by hand.
  if (url.isEmpty())
    Msg_Box(why, vbExclamation, kLotCaption);
  else
    WebBrowser1->Page().Get(url);
}

// The boxes change only for a whole, undamaged set of values; in every other case they keep what
// they held. A page with no values is passed over silently, since pages without a lot on them
// complete as well.
void frmvaclotnoWeb::LotPage_Read() {
  LotValues v;
  switch (LotPage_Values(WebBrowser1->Page().OuterHtml(), &v)) {
    case LotPageRead::NoValues: return;
    case LotPageRead::Partial:
      // a page of another shape: nothing of it is taken, so no lot is stored half filled
      Msg_Box(QStringLiteral("제조번호 정보를 모두 찾지 못해 읽지 않았습니다."), vbInformation, kLotCaption);
      return;
    case LotPageRead::Whole:
      // a damaged value goes into no box: the clerk would save it as the lot's
      if (const QString damage = VaccLot_Damage(v, QStringLiteral("제조번호 조회 응답")); !damage.isEmpty()) {
        Msg_Box(damage + QStringLiteral(" 읽지 않았습니다.\r\n제조번호 조회 화면에서 다시 조회하세요."), vbExclamation,
                kLotCaption);
        return;
      }
      for (size_t i = 0; i < v.size(); ++i) Text1[i]->setText(v[i]);
      return;
  }
}

// An empty lot number returns false without a message, as it is the key of the stored row. Every
// other failure has been told to the user by the time this returns.
bool frmvaclotnoWeb::Lot_Save() {
  if (Trim(Text1[0]->text()).isEmpty()) return false;
  LotValues v;
  for (size_t i = 0; i < v.size(); ++i) v[i] = Text1[i]->text();
  // the boxes can be typed into: held to the lot's layout as the page's values are
  if (const QString damage = VaccLot_Damage(v, QStringLiteral("제조번호 입력")); !damage.isEmpty()) {
    Msg_Box(damage + QStringLiteral(" 저장하지 않았습니다."), vbExclamation, kLotCaption);
    return false;
  }
  DbError err;
  if (!LotNo_Store(v, &err)) {
    Msg_Box(QStringLiteral("제조번호를 저장하지 못했습니다.\r\n") + err.text, vbExclamation, kLotCaption);
    return false;
  }
  Msg_Box(QStringLiteral("저장이 완료되었습니다."), vbInformation, kLotCaption);
  return true;
}

// Button 0 saves and leaves the window open, button 1 saves, hands the lot over and closes, button
// 2 closes without a hand-over.
void frmvaclotnoWeb::cmdExecute_Click(int index) {
  switch (index) {
    case 0: Lot_Save(); return;
    case 1:
      // a lot that could not be saved stays on screen with its message; an empty one is handed on
      if (!Trim(Text1[0]->text()).isEmpty() && !Lot_Save()) return;
      // Box 3 is the vaccine code and box 0 the lot number, trimmed here just as LotNo_Store trims
      // what it saves.
      if (vacode_) vacode_->setText(Trim(Text1[3]->text()));
      if (lotno_) lotno_->setText(Trim(Text1[0]->text()));
      accept();
      return;
    default: reject(); return;
  }
}

// --- the stored lots --------------------------------------------------------------------------------

frmvaclotno::frmvaclotno(QWidget* centreOn, QLineEdit* vacode, QLineEdit* lotno, QWidget* parent)
    : QDialog(parent), vacode_(vacode), lotno_(lotno) {
  setObjectName(QStringLiteral("frmvaclotno"));
  setWindowTitle(QStringLiteral("제조번호 검색"));
  auto* lay = new QGridLayout(this);
  const char* labels[4] = {"약품코드", "제조번호", "백신명", "제조사명"};
  for (int i = 0; i < 4; ++i) {
    lay->addWidget(new QLabel(QString::fromUtf8(labels[i]), this), 0, i);
    txtsearch[size_t(i)] = new QLineEdit(this);
    txtsearch[size_t(i)]->setObjectName(QStringLiteral("txtsearch_%1").arg(i));
    // The filter lets eventFilter see Enter together with the box it was pressed in, which decides
    // the column to search.
    txtsearch[size_t(i)]->installEventFilter(this);
    lay->addWidget(txtsearch[size_t(i)], 1, i);
  }
  spL = new Spread(0, 6, this);
  spL->setObjectName(QStringLiteral("spL"));
  // The first four columns stand in the same order as the search boxes above them; Search fills
  // the cells in this order.
  const char* heads[6] = {"약품코드", "제조번호", "백신명", "제조사명", "유효기간", "단위"};
  const double widths[6] = {8, 14, 16, 14, 10, 6};
  for (int c = 1; c <= 6; ++c) {
    spL->SetText(0, c, QString::fromUtf8(heads[c - 1]));
    spL->SetColWidth(c, widths[c - 1]);
  }
  spL->SetRow(-1);
  spL->SetCol(-1);
  spL->SetLock(true);
  spL->SetOperationMode(Spread::OperationModeRow);
  spLView = new SpreadView(spL, this);
  spLView->setObjectName(QStringLiteral("spLView"));
  lay->addWidget(spLView, 2, 0, 1, 4);
  cvtPanel = new QLabel(this);
  cvtPanel->setObjectName(QStringLiteral("cvtPanel"));
  lay->addWidget(cvtPanel, 3, 0);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  SSCommand3 = new QPushButton(QStringLiteral("제조번호 다운로드"), this);
  SSCommand3->setObjectName(QStringLiteral("SSCommand3"));
  SSCommand1 = new QPushButton(QStringLiteral("확인"), this);
  SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
  SSCommand2 = new QPushButton(QStringLiteral("취소"), this);
  SSCommand2->setObjectName(QStringLiteral("SSCommand2"));
  for (QPushButton* b : {SSCommand3, SSCommand1, SSCommand2}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  lay->addLayout(buttons, 3, 1, 1, 3);
  connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
  connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
  connect(SSCommand3, &QPushButton::clicked, this, [this] { SSCommand3_Click(); });
  // Row 0 is the title row, so a double click there chooses nothing. SSCommand1_Click takes the
  // grid's active row.
  connect(spL, &Spread::DblClick, this, [this](int, int row) {
    if (row >= 1) SSCommand1_Click();
  });
  resize(640, 420);
  Form_CenterOn(centreOn, this);
  Form_DualOffset(this);
}

// Only the first show fills the box and searches; a later one keeps the user's text and results.
void frmvaclotno::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!activated_) Form_Activate();
}

void frmvaclotno::Form_Activate() {
  // Set before the search, because Search processes events and another show event arriving then
  // would start it again.
  activated_ = true;
  // The search starts from the first three characters of the caller's code: ABC123 gives ABC.
  // Without a line edit the box starts empty.
  txtsearch[0]->setText(Left(Trim(vacode_ ? vacode_->text() : QString()), 3));
  txtsearch[0]->setCursorPosition(int(txtsearch[0]->text().size()));
  Search(0);
}

bool frmvaclotno::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      for (int i = 0; i < 4; ++i)
        if (o == txtsearch[size_t(i)]) {
          Search(i);
          // True ends the key press here, so that Enter does not travel on to the dialog.
          return true;
        }
    }
  }
  return QDialog::eventFilter(o, e);
}

// Fetches all rows first, then adds them one at a time while the panel counts up: three rows show
// 33, 66 and 100 percent. With no rows the loop does not run, so there is no division by zero.
void frmvaclotno::Search(int index) {
  const std::vector<LotRow> rows = LotNo_Search(index, txtsearch[size_t(index)]->text());
  // with no rows the range 1..0 would reach the title row
  if (spL->MaxRows() > 0) spL->ClearRange(1, 1, spL->MaxRows(), spL->MaxCols(), true);
  spL->SetMaxRows(0);
  const int n = int(rows.size());
  for (int i = 0; i < n; ++i) {
    const LotRow& r = rows[size_t(i)];
    spL->SetMaxRows(i + 1);
    const QString cells[6] = {r.Vacode, r.Lotno, r.VANAME, r.VENDORNAME, LotNo_ExpiryShow(r.lopperid), r.Unit};
    for (int c = 1; c <= 6; ++c) spL->SetText(i + 1, c, cells[c - 1]);
    cvtPanel->setText(QStringLiteral("%1%").arg((i + 1) * 100 / n));
    // Lets the panel repaint during the loop. User input is held back, so no click or key can
    // start another search or close the window while rows are being added.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  // The first hit becomes the active row, so the confirm button works straight after a search.
  if (n > 0) spL->SetActiveCell(1, 1);
}

void frmvaclotno::SSCommand1_Click() {
  const int row = spL->ActiveRow();
  // With no valid active row, as in an empty grid, nothing is handed over and the window stays
  // open.
  if (row < 1 || row > spL->MaxRows()) return;
  if (vacode_) vacode_->setText(spL->GetText(row, 1));
  if (lotno_) lotno_->setText(spL->GetText(row, 2));
  accept();
}

void frmvaclotno::SSCommand2_Click() { reject(); }

void frmvaclotno::SSCommand3_Click() {
  // Checked first so that a missing program gets a message naming its file; the window stays open
  // either way.
  if (!File_Exists(LotNo_Downloader)) {
    Msg_Box(QStringLiteral("C:\\vaccine\\vlotno.exe 파일이 존재하지 않습니다."), vbExclamation, kLotCaption);
    return;
  }
  Program_StartTold(LotNo_Downloader, {});  // a file that will not start is told too
}

}  // namespace qel
