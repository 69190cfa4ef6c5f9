#include "services/search_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/choice_dialogs.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {
constexpr int kListRows = 300;
const QString kDisIni = QStringLiteral("c:\\qel\\dislist.ini");
const QString kMediIni = QStringLiteral("c:\\qel\\medilist.ini");


// The one line of an options file; empty when the file is missing.
QString Options_Line(const QString& path) {
  QFile f(Path_Local(path));
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return QString::fromLatin1(f.readLine()).trimmed();
}

void Options_Save(const QString& path, const QString& line) {
  const QString local = Path_Local(path);
  QDir().mkpath(QFileInfo(local).absolutePath());
  QFile f(local);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(line.toLatin1() + "\r\n");
}

// A search whose file cannot be opened or whose query fails says so: an empty grid would read as
// "no such code".
void SearchList_Fail(const QString& path, const DbError& err) {
  Msg_Box(path + QStringLiteral(" 파일을 읽을 수 없습니다.\n") + err.text, vbExclamation, QStringLiteral("확인"));
}

QString Starts_With(const QString& text) { return Db_LikeEscape(Trim(text)) + QStringLiteral("%"); }
QString Contains(const QString& text) { return QStringLiteral("%") + Db_LikeEscape(Trim(text)) + QStringLiteral("%"); }

// The number at the front of a combo item ("08.격리병실 입원료" gives 8).
int Item_Number(const QString& item) { return int(Val(item.section(QLatin1Char('.'), 0, 0))); }

QCheckBox* Box_Check(QWidget* parent, const QString& name, const QString& text) {
  auto* c = new QCheckBox(text, parent);
  c->setObjectName(name);
  return c;
}
QLineEdit* Box_Text(QWidget* parent, const QString& name) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  return t;
}
}  // namespace

bool DisList_ByCode(const QString& text) { return text < QLatin1String("Z99"); }

const QStringList& MediList_CategoryItems() {
  static const QStringList items = {
      "00.All", "01.일반적용", "02.응급의료관리료", "03.회송료", "04.진찰료기타", "05.일반입원료",
      "06.내,소,정신과 입원료", "07.집중치료실료", "08.격리병실 입원료", "09.분만관련 관리료", "10.무균치료",
      "11.입원료기타", "12.내복약", "13.외용약", "14.처방전 내복약", "15.처방전 외용약", "16.피하근육내 주사",
      "17.정맥내 주사", "18.수액제 100ml 미만", "19.수액제 100~500ml", "20.수액제 501ml 이상", "21.기타 주사",
      "22.주사 특정재료", "23.마취", "24.이학요법,물리치료", "25.정신요법", "26.처치", "27.수술", "28.수혈",
      "29.캐스트", "30.기능검사", "31.기타검사", "32.방사선촬명,판독 동시", "33.방사선 촬영", "34.방사선 판독",
      "35.방사선 재료", "36.방사선 치료", "37.방사선 특수 촬영", "38.CT", "39.MRI", "40.급여식대", "41.안치료",
      "42.보조기 장착료", "43.마취전문의번호", "44.마취전문의주민번호", "45.마취전문의 성명", "46.지정진료료",
      "47.보열,교정료", "48.확인수수료", "49.이송료", "50.특정기호", "51.퇴원후조제료", "52.자보,산재 기타",
      "53.명세서 메모", "54.캐스트재료(석고)", "55.캐스트재료(합성수지)", "56.주의사항", "57.EDI심사차수",
      "58.EDI묶음번호", "59.EDI접수번호", "60.EDI명세서일련번호", "61.EDI사유코드", "62.용법추가사항",
      "63.조제시주의사항", "64.대불금", "65.PET"};
  return items;
}

const QStringList& MediList_KindItems() {
  static const QStringList items = {"0.구분없음.", "1.수가", "2.준용", "3.국산보험등제약", "4.수입.원료.조(제)제약",
                                    "7.협약재료대", "8.일반재료대"};
  return items;
}

SqlWhere MediList_Where(const MediSearchInput& in, MediBy by, bool slotColumns) {
  SqlWhere w;
  QStringList parts;
  const QString cat = slotColumns ? QStringLiteral("br15") : QStringLiteral("br1");
  const QString kind = slotColumns ? QStringLiteral("br45") : QStringLiteral("br4");
  const QString nameCol = in.korean ? QStringLiteral("nmk5") : QStringLiteral("nme5");
  auto add = [&](const QString& sql, const QVariant& v) {
    parts << sql;
    w.args << v;
  };
  auto addBox = [&](MediBy b) {
    switch (b) {
      case MediBy::Code: add(QStringLiteral("code LIKE ? ESCAPE '\\'"), Starts_With(in.code)); break;
      case MediBy::Claim: add(QStringLiteral("ycode5 LIKE ? ESCAPE '\\'"), Starts_With(in.claim)); break;
      case MediBy::Name: add(nameCol + QStringLiteral(" LIKE ? ESCAPE '\\'"), Contains(in.name)); break;
      default: break;
    }
  };
  switch (by) {
    case MediBy::Code: case MediBy::Claim: case MediBy::Name: addBox(by); break;
    case MediBy::Category:
      if (in.category == 0) parts << cat + QStringLiteral(" <> -1");
      else add(cat + QStringLiteral(" = ?"), in.category);
      break;
    case MediBy::Kind:
      if (in.kind != 0) add(kind + QStringLiteral(" = ?"), in.kind);
      break;
  }
  if (in.combine) {
    const struct {
      MediBy by;
      const QString& text;
    } boxes[] = {{MediBy::Code, in.code}, {MediBy::Claim, in.claim}, {MediBy::Name, in.name}};
    for (const auto& b : boxes)
      if (b.by != by && !Trim(b.text).isEmpty()) addBox(b.by);
    if (by != MediBy::Category && in.category != 0) add(cat + QStringLiteral(" = ?"), in.category);
    if (by != MediBy::Kind && in.kind != 0) add(kind + QStringLiteral(" = ?"), in.kind);
  }
  if (in.ownOnly) parts << QStringLiteral("tn1 = 1");
  w.sql = parts.isEmpty() ? QStringLiteral("1 = 1") : parts.join(QStringLiteral(" AND "));
  return w;
}

// --- SearchList ---------------------------------------------------------------------------------

SearchList::SearchList(const QString& name, const QString& caption, QWidget* parent) : QDialog(parent) {
  setObjectName(name);
  setWindowTitle(caption);
  move(0, 0);
}

void SearchList::Grid_Make(int cols) {
  grid_ = new Spread(kListRows, cols, this);
  grid_->SetOperationMode(Spread::OperationModeSingle);
  view_ = new SpreadView(grid_, this);
  view_->setObjectName(objectName() == QLatin1String("frmDisList") ? QStringLiteral("DisSerSp")
                                                                    : QStringLiteral("vaSpread2"));
  connect(grid_, &Spread::DblClick, this, [this](int, int row) { Choose(row); });
  connect(grid_, &Spread::KeyDown, this, [this](int& key, int) {
    if (key != 13) return;
    key = 0;
    Choose(grid_->ActiveRow());
  });
}

void SearchList::Grid_Clear() {
  grid_->ClearRange(1, 1, grid_->MaxRows(), grid_->MaxCols(), false);
  grid_->SetMaxRows(kListRows);
  found_ = 0;
}

void SearchList::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (activated_) return;
  activated_ = true;
  Form_Activate();
}

void SearchList::reject() {
  Sel_Code.clear();
  QDialog::reject();
}

void SearchList::done(int r) {
  Options_Write();
  QDialog::done(r);
}

// --- frmDisList ---------------------------------------------------------------------------------

frmDisList::frmDisList(QWidget* parent) : SearchList(QStringLiteral("frmDisList"), QStringLiteral("병명찾기"), parent) {
  auto* box = new QGridLayout(this);
  Text3 = Box_Text(this, QStringLiteral("Text3"));
  Text4 = Box_Text(this, QStringLiteral("Text4"));
  Check5 = Box_Check(this, QStringLiteral("Check5"), QStringLiteral("한글명칭"));
  box->addWidget(new QLabel(QStringLiteral("코드"), this), 0, 0);
  box->addWidget(Text3, 0, 1);
  box->addWidget(new QLabel(QStringLiteral("명칭"), this), 0, 2);
  box->addWidget(Text4, 0, 3);
  box->addWidget(Check5, 0, 4);
  Grid_Make(4);
  DisSerSp = grid_;
  DisSerSp->SetText(0, 1, QStringLiteral("코드"));
  DisSerSp->SetText(0, 2, QStringLiteral("영문명칭"));
  DisSerSp->SetText(0, 3, QStringLiteral("한글명칭"));
  DisSerSp->SetText(0, 4, QStringLiteral("자체코드"));
  DisSerSp->SetColWidth(2, 37.88);
  DisSerSp->SetColWidth(3, 37.88);
  box->addWidget(view_, 1, 0, 1, 5);
  resize(760, 480);
  connect(Text3, &QLineEdit::returnPressed, this, [this] {
    if (!Trim(Text3->text()).isEmpty()) Code_Search();
  });
  connect(Text4, &QLineEdit::returnPressed, this, [this] {
    if (!Trim(Text4->text()).isEmpty()) Name_Search();
  });
  connect(Check5, &QCheckBox::toggled, this, [this] { Check5_Click(); });
  Check5_Click();
}

void frmDisList::Form_Activate() {
  if (File_Exists(kDisIni)) Check5->setChecked(Options_Line(kDisIni).left(1) == QLatin1String("1"));
  const QString handed = Sel_Code;
  Sel_Code.clear();
  if (handed.size() < 2) {
    Text3->setFocus();
    return;
  }
  Search(handed.mid(1).toUpper());
}

void frmDisList::Search(const QString& text) {
  if (DisList_ByCode(text)) {
    Text3->setText(text);
    Code_Search();
  } else {
    Text4->setText(text);
    Name_Search();
  }
}

void frmDisList::Code_Search() { Run(QStringLiteral("code LIKE ?1 ESCAPE '\\'"), Starts_With(Text3->text())); }

void frmDisList::Name_Search() {
  const QString col = Check5->isChecked() ? QStringLiteral("nmk") : QStringLiteral("nme");
  Run(col + QStringLiteral(" LIKE ?1 ESCAPE '\\'"), Contains(Text4->text()));
}

void frmDisList::Run(const QString& where, const QString& value) {
  Spread::Batch batch(DisSerSp);
  Grid_Clear();
  const QString path = Db_Dis + QStringLiteral(".mdb");
  DbError err;
  auto db = Database::Open(path, Database::ReadOnly, &err);
  if (!db) return SearchList_Fail(path, err);
  // an older master has no psw column
  bool psw = false;
  for (const QString& c : db->Columns(QStringLiteral("dis"))) psw = psw || c.toLower() == QLatin1String("psw");
  Query q(*db, QStringLiteral("SELECT code, nme, nmk, mycode, ") + (psw ? QStringLiteral("psw") : QStringLiteral("''")) +
                   QStringLiteral(" FROM dis WHERE ") + where + QStringLiteral(" ORDER BY code LIMIT ") +
                   QString::number(kListRows));
  if (!q.Ok()) return SearchList_Fail(path, q.Error());
  q.Bind(1, value);
  while (q.Next()) {
    const int r = ++found_;
    for (int c = 1; c <= 4; ++c) DisSerSp->SetText(r, c, Trim(q.Value(c - 1).toString()));
    if (Trim(q.Value(4).toString()).toUpper() == QLatin1String("N")) {
      DisSerSp->SetRow(r);
      for (int c = 1; c <= 4; ++c) {
        DisSerSp->SetCol(c);
        DisSerSp->SetForeColor(vbRed);
      }
    }
  }
  if (q.Error().Failed()) {
    Grid_Clear();
    return SearchList_Fail(path, q.Error());
  }
  if (found_ > 0) DisSerSp->SetActiveCell(1, 1);
  view_->setFocus();
}

void frmDisList::Check5_Click() {
  const bool korean = Check5->isChecked();
  Set_ImeMode(Text4, korean ? 1 : 0);
  DisSerSp->SetColHidden(2, korean);
  if (!korean) DisSerSp->SetColWidth(2, 37.88);
  Text4->setFocus();
}

void frmDisList::Choose(int row) {
  if (row < 1 || row > found_) return;
  const QString own = Trim(DisSerSp->GetText(row, 4));
  const int kind = int(Setting_ChartDiseaseEntryNo());
  Sel_Code = (kind == 2 || kind == 3) && !own.isEmpty() ? own : Trim(DisSerSp->GetText(row, 1));
  Sel_Name = Trim(DisSerSp->GetText(row, Setting_KoreanDiseaseNamesOn() ? 3 : 2));
  accept();
}

void frmDisList::Options_Write() { Options_Save(kDisIni, Check5->isChecked() ? QStringLiteral("1") : QStringLiteral("0")); }

// --- FrmMediList --------------------------------------------------------------------------------

FrmMediList::FrmMediList(QWidget* parent)
    : SearchList(QStringLiteral("FrmMediList"), QStringLiteral("수가&약가 찾기"), parent) {
  auto* box = new QGridLayout(this);
  Text5 = Box_Text(this, QStringLiteral("Text5"));
  Text6 = Box_Text(this, QStringLiteral("Text6"));
  Text7 = Box_Text(this, QStringLiteral("Text7"));
  for (int i : {5, 6}) {
    MediCombo[size_t(i)] = new QComboBox(this);
    MediCombo[size_t(i)]->setObjectName(QStringLiteral("MediCombo_%1").arg(i));
    MediCombo[size_t(i)]->installEventFilter(this);
  }
  MediCombo[5]->addItems(MediList_CategoryItems());
  MediCombo[6]->addItems(MediList_KindItems());
  MediCombo[5]->setCurrentIndex(0);
  MediCombo[6]->setCurrentIndex(0);
  Check6 = Box_Check(this, QStringLiteral("Check6"), QStringLiteral("한글명칭"));
  Check7 = Box_Check(this, QStringLiteral("Check7"), QStringLiteral("복합조건"));
  Check8 = Box_Check(this, QStringLiteral("Check8"), QStringLiteral("자기코드"));
  box->addWidget(new QLabel(QStringLiteral("코드"), this), 0, 0);
  box->addWidget(Text5, 0, 1);
  box->addWidget(new QLabel(QStringLiteral("청구코드"), this), 0, 2);
  box->addWidget(Text6, 0, 3);
  box->addWidget(new QLabel(QStringLiteral("명칭"), this), 0, 4);
  box->addWidget(Text7, 0, 5);
  box->addWidget(MediCombo[5], 1, 0, 1, 2);
  box->addWidget(MediCombo[6], 1, 2, 1, 2);
  box->addWidget(Check6, 1, 4);
  box->addWidget(Check7, 1, 5);
  box->addWidget(Check8, 1, 6);
  Grid_Make(4);
  vaSpread2 = grid_;
  vaSpread2->SetText(0, 1, QStringLiteral("코드"));
  vaSpread2->SetText(0, 2, QStringLiteral("청구코드"));
  vaSpread2->SetText(0, 3, QStringLiteral("영문명칭"));
  vaSpread2->SetText(0, 4, QStringLiteral("한글명칭"));
  vaSpread2->SetColWidth(3, 29.63);
  vaSpread2->SetColWidth(4, 29.63);
  box->addWidget(view_, 2, 0, 1, 7);
  resize(820, 520);
  const struct {
    QLineEdit* box;
    MediBy by;
  } boxes[] = {{Text5, MediBy::Code}, {Text6, MediBy::Claim}, {Text7, MediBy::Name}};
  for (const auto& b : boxes)
    connect(b.box, &QLineEdit::returnPressed, this, [this, b] {
      if (!Trim(b.box->text()).isEmpty()) Search_By(b.by);
    });
  connect(Check6, &QCheckBox::toggled, this, [this] { Check6_Click(); });
  Check6_Click();
  loading_ = false;
}

bool FrmMediList::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress && !loading_) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (o == MediCombo[5]) Search_By(MediBy::Category);
      else if (o == MediCombo[6]) Search_By(MediBy::Kind);
      else return QDialog::eventFilter(o, e);
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void FrmMediList::Form_Activate() {
  if (File_Exists(kMediIni)) {
    const QStringList v = Options_Line(kMediIni).split(QLatin1Char(','));
    if (!v.value(0).isEmpty()) {
      Check6->setChecked(Trim(v.value(0)) == QLatin1String("1"));
      Check7->setChecked(Trim(v.value(1)) == QLatin1String("1"));
      Check8->setChecked(Trim(v.value(2)) == QLatin1String("1"));
    }
  }
  const QString handed = Sel_Code;
  Sel_Code.clear();
  if (handed.size() < 2) {
    Text7->setFocus();
    return;
  }
  Search(handed.mid(1).toUpper());
}

void FrmMediList::Search(const QString& text) {
  Text7->setText(text);
  Search_By(MediBy::Name);
}

MediSearchInput FrmMediList::Input() const {
  MediSearchInput in;
  in.code = Text5->text();
  in.claim = Text6->text();
  in.name = Text7->text();
  in.category = Item_Number(MediCombo[5]->currentText());
  in.kind = Item_Number(MediCombo[6]->currentText());
  in.korean = Check6->isChecked();
  in.combine = Check7->isChecked();
  in.ownOnly = Check8->isChecked();
  return in;
}

void FrmMediList::Search_By(MediBy by) {
  Spread::Batch batch(vaSpread2);
  Grid_Clear();
  const QString path = Db_Medi + QStringLiteral(".mdb");
  DbError err;
  auto db = Database::Open(path, Database::ReadOnly, &err);
  if (!db) return SearchList_Fail(path, err);
  bool slotCols = false;
  for (const QString& c : db->Columns(QStringLiteral("medi"))) slotCols = slotCols || c.toLower() == QLatin1String("br15");
  const SqlWhere w = MediList_Where(Input(), by, slotCols);
  Query q(*db, QStringLiteral("SELECT code, ycode5, nme5, nmk5 FROM medi WHERE ") + w.sql +
                   QStringLiteral(" ORDER BY code LIMIT ") + QString::number(kListRows));
  if (!q.Ok()) return SearchList_Fail(path, q.Error());
  q.BindAll(w.args);
  while (q.Next()) {
    const int r = ++found_;
    for (int c = 1; c <= 4; ++c) vaSpread2->SetText(r, c, Trim(q.Value(c - 1).toString()));
  }
  if (q.Error().Failed()) {
    Grid_Clear();
    return SearchList_Fail(path, q.Error());
  }
  if (found_ > 0) vaSpread2->SetActiveCell(1, 1);
  view_->setFocus();
}

void FrmMediList::Check6_Click() {
  const bool korean = Check6->isChecked();
  Set_ImeMode(Text7, korean ? 1 : 0);
  vaSpread2->SetColHidden(3, korean);
  if (!korean) vaSpread2->SetColWidth(3, 29.63);
  Text7->setFocus();
}

void FrmMediList::Choose(int row) {
  if (row < 1 || row > found_) return;
  Sel_Code = Trim(vaSpread2->GetText(row, 1));
  Sel_Name = Trim(vaSpread2->GetText(row, Setting_KoreanFeeNamesOn() ? 4 : 3));
  accept();
}

void FrmMediList::Options_Write() {
  auto v = [](QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
  Options_Save(kMediIni, v(Check6) + QLatin1Char(',') + v(Check7) + QLatin1Char(',') + v(Check8));
}

}  // namespace qel
