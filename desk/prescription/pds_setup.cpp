/*
 * Builds the modal dialog for the electronic prescription settings and shows one of three pages,
 * picked by the caption: send folder, receiving pharmacy or help. The pharmacy page cuts a
 * received fixed-width file into records, stores them in PharmList.mdb and reads them back into
 * two grids, one on screen and one kept as the complete copy. Filters query the database again and
 * refill the visible grid only, while header sorting reorders the rows already there. Loading and
 * importing call each other, and importing_ ends that cycle. Saving writes to ps.ini, and for the
 * pharmacy also to the shared Pds_ values.
 */
#include "desk/prescription/pds_setup.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "core/ini_files.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "desk/prescription/pds_message.h"
#include "platform/db/database.h"
#include "platform/outside/pds_client.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const QString kTitleFolder = QStringLiteral("전자처방전 디렉토리 설정");
const QString kTitlePharmacy = QStringLiteral("전자처방전 수신약국 지정");
const QString kTitleHelp = QStringLiteral("전자처방전 도움말");
const QString kOk = QStringLiteral("확인");
// The codes are dialling codes without their leading 0, so readers put "0" in front: "31" is
// compared as "031". The row order is also the order of the area box, whose index picks a row
// here.
const char* const kAreas[][2] = {{"서울", "2"},   {"경기", "31"}, {"인천", "32"}, {"강원", "33"}, {"충남", "41"},
                                 {"대전", "42"},  {"충북", "43"}, {"부산", "51"}, {"울산", "52"}, {"대구", "53"},
                                 {"경북", "54"},  {"경남", "55"}, {"전남", "61"}, {"광주", "62"}, {"전북", "63"},
                                 {"제주", "64"}};
// Headings for grid columns 1 to 7. Row_Of must deliver its cells in the same order.
const char* const kHeads[] = {"지역", "약국명", "휴무여부", "약국ID", "전화번호", "주소", "우편번호"};

// The list row of a pharmacy.
QStringList Row_Of(const PharmRecord& p) {
  // The number is joined without a separator because Pharm_Parse stores TelNum with a leading
  // dash: "02" and "-1234567" give "02-1234567". Later code relies on these positions: area and
  // name for sorting, cells 1, 2 and 4 for a clicked row.
  return {Pharm_AreaName(p.telarea), p.PharmNm, Trim(p.Rest) == QLatin1String("1") ? QStringLiteral("휴무") : QString(),
          p.PharmID, p.telarea + p.TelNum, p.Addr, p.Post};
}

// Columns are taken by position, counted from 0, so the order here must follow the column list of
// kSelect.
PharmRecord Read_Pharm(const Query& q) {
  const auto s = [&](int i) { return q.Value(i).toString(); };
  return {s(0), s(1), s(2), s(3), s(4), s(5), s(6)};
}

// Ends right after the table name, so callers append their own clause and must start it with a
// space.
const QString kSelect = QStringLiteral("SELECT PharmID, PharmNm, telarea, TelNum, Addr, Post, Rest FROM pharmlist");

// Lets the progress bar and title repaint during long loops. User input is handled too, so a
// button or grid handler can run before the calling loop goes on.
void Serve() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace

// Cuts one 160-byte record by byte position, counted from 1. The whole record is decoded first,
// and the cuts are then made with the byte-based helpers, because a Hangul character takes two
// bytes in code page 949 and character positions would drift. Bytes 52 and 160 are not read.
PharmRecord Pharm_Parse(const QByteArray& record) {
  const QString t = Cp949_Decode(record);
  PharmRecord p;
  p.PharmID = Str_CutByte(Str_MidByte(t, 1, 8), 8);
  p.PharmNm = Str_MidByte(t, 9, 30);
  QString area = Str_MidByte(t, 39, 3);
  // Brings area codes to the form Pharm_AreaName and the area filter compare with: "31" becomes
  // "031", and "002" is reduced to "02".
  if (!area.startsWith(QLatin1Char('0'))) area = (QStringLiteral("0") + area).left(3);
  if (area == QLatin1String("002")) area = QStringLiteral("02");
  p.telarea = area;
  QString tel = Str_MidByte(t, 42, 10);
  // The dash separates the number from the area code when the two are joined for display or
  // search. The result is held to ten characters, dash included.
  if (!tel.startsWith(QLatin1Char('-'))) tel = (QStringLiteral("-") + tel).left(10);
  p.TelNum = tel;
  p.Addr = Str_MidByte(t, 53, 99);
  p.Post = Str_MidByte(t, 152, 7);
  p.Rest = Str_MidByte(t, 159, 1);
  return p;
}

QString Pharm_DbPath() {
  // The length comes from the prescription setting, the text from the stock setting. This gives a
  // folder as long as both have folder parts of equal length and the former ends in a
  // two-character stem: with "C:\A\ps", 7 - 2 = 5 characters leave "C:\A\". The lower bound of 0
  // covers a setting shorter than two characters.
  const int n = std::max<int>(0, int(Setting_PrescriptionDb().size()) - 2);
  return Setting_StockDb().left(n) + QStringLiteral("PharmList.mdb");
}

QString Pharm_AreaName(const QString& telarea) {
  const QString code = Trim(telarea);
  // The comparison is exact after trimming, so "02" matches the row with "2", while a code outside
  // the table falls through to an empty name.
  for (const auto& a : kAreas)
    if (code == QStringLiteral("0") + QString::fromLatin1(a[1])) return QString::fromUtf8(a[0]);
  return QString();
}

const QStringList& Pharm_Areas() {
  // Built once, on the first call, in table order. Sorting or filtering this list would break the
  // index that cboPds_Click uses on kAreas.
  static const QStringList areas = [] {
    QStringList l;
    for (const auto& a : kAreas) l << QString::fromUtf8(a[0]);
    return l;
  }();
  return areas;
}

// Read from the ini on each call; a missing entry gives an empty text, which leaves the help page
// without a working link.
QString Pds_HelpAddress() { return Ini_Get(Pds_PsIni, Pds_Section, QStringLiteral("홈페이지"), QString()); }
QString Pds_HelpPhone() { return Ini_Get(Pds_PsIni, Pds_Section, QStringLiteral("콜센터"), QString()); }

// Empty text stays empty, so a cancelled choice is not turned into a lone backslash.
QString PdsSetup_AddSlash(const QString& text) {
  if (text.isEmpty() || text.endsWith(QLatin1Char('\\'))) return text;
  return text + QLatin1Char('\\');
}

// Creates the widgets of all three pages whatever the caption, so handlers can use any of them
// without asking which page is shown. Widgets first given this dialog as parent move to their page
// when they are added to its layout.
FrmPdsSetup::FrmPdsSetup(const QString& fcap, QWidget* parent) : QDialog(parent), FCap(fcap) {
  setObjectName(QStringLiteral("frmPdsSetup"));
  setWindowTitle(FCap);
  auto* top = new QVBoxLayout(this);
  for (int i = 0; i < 6; ++i) {
    txtPds[i] = new QLineEdit(this);
    txtPds[i]->setObjectName(QStringLiteral("txtPds_%1").arg(i));
    txtPds[i]->installEventFilter(this);
  }
  // The position in this array is the index that cmdExecute_Click switches on; a new order here
  // needs the same change there.
  const char* const buttons[] = {"저장", "창닫기", "...", "저장", "창닫기", "약국리스트 갱신", "약국데이터 DB Insert",
                                 "전체리스트"};
  for (int i = 0; i < 8; ++i) {
    cmdExecute[i] = new QPushButton(QString::fromUtf8(buttons[i]), this);
    cmdExecute[i]->setObjectName(QStringLiteral("cmdExecute_%1").arg(i));
    // Auto-default buttons in a QDialog are pressed by Return, which here has to start a search
    // from the text boxes instead.
    cmdExecute[i]->setAutoDefault(false);
    connect(cmdExecute[i], &QPushButton::clicked, this, [this, i] { cmdExecute_Click(i); });
  }
  for (int i = 0; i < 3; ++i) {
    pnlSet[i] = new QWidget(this);
    pnlSet[i]->setObjectName(QStringLiteral("pnlSet_%1").arg(i));
    pnlSet[i]->installEventFilter(this);
    top->addWidget(pnlSet[i]);
  }
  // folder page
  auto* f = new QGridLayout(pnlSet[0]);
  f->addWidget(new QLabel(QStringLiteral("생성된 송신파일이 저장될 디렉토리")), 0, 0, 1, 3);
  f->addWidget(txtPds[0], 1, 0, 1, 2);
  f->addWidget(cmdExecute[2], 1, 2);
  f->addWidget(cmdExecute[0], 2, 1);
  f->addWidget(cmdExecute[1], 2, 2);
  // pharmacy page
  auto* p = new QVBoxLayout(pnlSet[1]);
  auto* filters = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    cboPds[i] = new QComboBox(this);
    cboPds[i]->setObjectName(QStringLiteral("cboPds_%1").arg(i));
    // The activated signal comes from a choice by the user, not from a change in code, so filling
    // the boxes further down starts no search.
    connect(cboPds[i], &QComboBox::activated, this, [this, i] { cboPds_Click(i); });
  }
  filters->addWidget(cboPds[0]);
  filters->addWidget(txtPds[2]);
  filters->addWidget(cboPds[1]);
  filters->addWidget(txtPds[3]);
  filters->addWidget(txtPds[4]);
  filters->addWidget(txtPds[5]);
  p->addLayout(filters);
  spPharmList = new Spread(0, 7, this);
  spPharmList->setObjectName(QStringLiteral("spPharmList"));
  // Gets no view of its own: it holds the complete list, from which button 7 restores the visible
  // grid after a filter.
  spAllList = new Spread(0, 7, this);
  spAllList->setObjectName(QStringLiteral("spAllList"));
  for (int c = 1; c <= 7; ++c) {
    // Row 0 is the heading row; data rows start at 1.
    spPharmList->SetText(0, c, QString::fromUtf8(kHeads[c - 1]));
    spAllList->SetText(0, c, QString::fromUtf8(kHeads[c - 1]));
  }
  spPharmListView = new SpreadView(spPharmList, pnlSet[1]);
  p->addWidget(spPharmListView, 1);
  connect(spPharmList, &Spread::Click, this, [this](int col, int row) { spPharmList_Click(col, row); });
  auto* pick = new QHBoxLayout;
  pick->addWidget(new QLabel(QStringLiteral("수신약국ID :")));
  pick->addWidget(txtPds[1]);
  pick->addWidget(new QLabel(QStringLiteral("수신약국명 :")));
  lblPsd = new QLabel(this);
  lblPsd->setObjectName(QStringLiteral("lblPsd_0"));
  pick->addWidget(lblPsd, 1);
  for (int i : {7, 3, 5, 6, 4}) pick->addWidget(cmdExecute[i]);
  p->addLayout(pick);
  pnlStatus = new QProgressBar(this);
  pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
  pnlStatus->setRange(0, 100);
  p->addWidget(pnlStatus);
  p->addWidget(new QLabel(QStringLiteral("○ 수신약국을 지정하면 지정한 약국에서만 전자처방전을 수신할 수 있습니다.")));
  p->addWidget(new QLabel(QStringLiteral("○ 수신약국약국의 ID(요양기관기호)를 알면 직접입력후 저장버튼을 눌러 저장할 수 있습니다.")));
  pnlInfo = new QLabel(this);
  pnlInfo->setObjectName(QStringLiteral("pnlInfo"));
  pnlInfo->setAlignment(Qt::AlignCenter);
  p->addWidget(pnlInfo);
  // help page
  auto* h = new QVBoxLayout(pnlSet[2]);
  const QString address = Pds_HelpAddress();
  const QString phone = Pds_HelpPhone();
  const QString texts[22] = {QStringLiteral("⊙ 전자처방전 사용안내"),
                             QStringLiteral("1. 전자처방전을 이용에 앞서 전자처방전사용신청을"),
                             QStringLiteral("해야합니다."),
                             QStringLiteral("<< 전자처방전사용신청 방법 >>"),
                             QStringLiteral("① 콜센터에 전화로 신청 : ") + phone,
                             QStringLiteral("② 웹사이트에서 신청"),
                             address,
                             QStringLiteral("접속"),
                             QStringLiteral("[서비스안내] 메뉴중 [서비스소개] 선택"),
                             QStringLiteral("▼"),
                             QStringLiteral("좌측메뉴중 [전자처방전] 선택"),
                             QStringLiteral("▼"),
                             QStringLiteral("페이지 하단의 버튼중 바로 가입신청."),
                             QStringLiteral("▼"),
                             QStringLiteral("또는 양식을 다운받아서 신청"),
                             QStringLiteral("③ 본사 또는 지사를 통한 신청"),
                             QStringLiteral("가입신청서를 작성하여 본사 또는 지사로 "),
                             QStringLiteral("팩스를 보낸다."),
                             QStringLiteral("2. 프로그램적용 사항"),
                             QStringLiteral("① 설정 488(전자처방전사용) - YES"),
                             QStringLiteral("② 설정 267(EDI 거래처 ID)"),
                             QStringLiteral("③ 처방전 출력시에만 전자처방전 송신")};
  // Label 6 carries the home page address and is the one lblHelp_Click reacts to, so texts
  // inserted before it would move the link.
  for (int i = 0; i < 22; ++i) {
    lblHelp[i] = new QLabel(texts[i], pnlSet[2]);
    lblHelp[i]->setObjectName(QStringLiteral("lblHelp_%1").arg(i));
    lblHelp[i]->installEventFilter(this);
    h->addWidget(lblHelp[i]);
  }
  lblHelp[6]->setToolTip(QStringLiteral("클릭하면 홈페이지로 연결됩니다."));
  lblHelp[6]->setCursor(Qt::PointingHandCursor);

  // Held as a replaceable function. The constructor assigns it, so a replacement has to be set
  // after the dialog exists. An empty result means that nothing was chosen.
  PdsSetup_BrowseFolder = [](QWidget* w, const QString& title) {
    QFileDialog dlg(w, title);
    dlg.setObjectName(QStringLiteral("PdsFolderDialog"));
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly, true);
    Show_Modal(&dlg);
    const QString dir = dlg.result() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first() : QString();
    return dir.isEmpty() ? QString() : PdsSetup_AddSlash(QDir::toNativeSeparators(dir));
  };
  Open_Url = [](const QString& url) {
    if (!QDesktopServices::openUrl(QUrl::fromUserInput(url)))
      Msg_Box(QStringLiteral("홈페이지를 열 수 없습니다.\r\n(") + url + QStringLiteral(")"), vbExclamation, QStringLiteral("확인"));
  };

  // Opening: the page of the title; the filters; the boxes.
  const int page = FCap == kTitlePharmacy ? 1 : FCap == kTitleHelp ? 2 : 0;
  // A caption that is neither the pharmacy title nor the help title leads to the folder page.
  for (int i = 0; i < 3; ++i) pnlSet[i]->setVisible(i == page);
  if (parent) Form_CenterOn(parent, this);
  pnlInfo->hide();
  cboPds[0]->addItems(Pharm_Areas());
  cboPds[1]->addItems({QString(), QStringLiteral("휴무")});
  cmdExecute[6]->hide();
  // FolderSetting keeps the value as stored, even when blank. The default folder is then only
  // displayed and reaches the ini when the user saves.
  FolderSetting = Ini_Get(Pds_PsIni, Pds_Section, QStringLiteral("전자처방전디렉토리"), QString());
  txtPds[0]->setText(Trim(FolderSetting).isEmpty() ? QStringLiteral("C:\\Qel\\PDS") : FolderSetting);
  // Shows the pharmacy currently in use from the shared state, not a fresh read of the ini.
  txtPds[1]->setText(Pds_PharmacyId);
  lblPsd->setText(Pds_PharmacyName);
}

FrmPdsSetup::~FrmPdsSetup() = default;

// Loads the list on the first show only; activated_ is set before loading because the load opens
// message boxes and processes events. The title has to be compared before loading, which adds a
// progress text to it.
void FrmPdsSetup::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (activated_) return;
  activated_ = true;
  if (windowTitle() == kTitlePharmacy) PdsSetup_LoadList();
}

// Serves the pages, help labels and text boxes, which have no handlers of their own. A double
// click on a page and Return in a box are consumed; a mouse release on a label is passed on after
// the click has been handled.
bool FrmPdsSetup::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick)
    for (QWidget* page : pnlSet)
      if (o == page) {
        close();
        return true;
      }
  if (e->type() == QEvent::MouseButtonRelease)
    for (int i = 0; i < 22; ++i)
      if (o == lblHelp[i]) lblHelp_Click(i);
  if (e->type() == QEvent::KeyPress)
    for (int i = 0; i < 6; ++i)
      if (o == txtPds[i] && Vb_KeyCode(static_cast<QKeyEvent*>(e)) == vbKeyReturn) {
        // Returning true keeps Return from reaching the dialog's own key handling, also in the
        // folder box, where it starts nothing.
        txtPds_KeyDown(i, vbKeyReturn);
        return true;
      }
  return QDialog::eventFilter(o, e);
}

void FrmPdsSetup::cmdExecute_Click(int index) {
  switch (index) {
    case 0: {
      const QString folder = Trim(txtPds[0]->text());
      // Changes the ini entry and FolderSetting; Pds_Folder is not touched here.
      Ini_Put(Pds_PsIni, Pds_Section, QStringLiteral("전자처방전디렉토리"), folder);
      FolderSetting = folder;
      Msg_Box(QStringLiteral("디렉토리가 변경되었습니다."), vbOKOnly | vbInformation, kOk);
      break;
    }
    case 1:
    case 4:
      close();
      break;
    case 2: {
      QString chosen = PdsSetup_BrowseFolder ? PdsSetup_BrowseFolder(this, QStringLiteral("생성된 송신파일이 저장될 디렉토리를 선택하세요."))
                                             : QString();
      // Takes off the backslash that the browse function added, so the box shows the folder
      // without one. An empty result empties the box.
      if (chosen.endsWith(QLatin1Char('\\'))) chosen.chop(1);
      txtPds[0]->setText(chosen);
      break;
    }
    case 3:
      // Stores the ID and the name as a pair, then copies both to the shared values so that they
      // apply without reading the ini again.
      Ini_Put(Pds_PsIni, Pds_Section, QStringLiteral("수신약국ID"), Trim(txtPds[1]->text()));
      Ini_Put(Pds_PsIni, Pds_Section, QStringLiteral("수신약국명"), Trim(lblPsd->text()));
      Pds_PharmacyId = Trim(txtPds[1]->text());
      Pds_PharmacyName = Trim(lblPsd->text());
      break;
    case 5:
      // A result of 0 leaves the displayed list as it is.
      if (Pds_Client().AutoUpgrade(2, QString()) != 0) PdsSetup_LoadList();
      break;
    case 6:
      PdsSetup_ImportPharmacies();
      break;
    case 7: {
      // Restores the full list without a database query. With false the complete copy is only
      // read, not written.
      const std::vector<QStringList> rows = Rows_Of(*spAllList);
      Fill(rows, false);
      break;
    }
    default:
      break;
  }
}

// The box index doubles as the column code of PdsSetup_Search. Box 1 only looks up the name for a
// typed ID; boxes 2 to 5 filter the list.
void FrmPdsSetup::txtPds_KeyDown(int index, int keyCode) {
  if (keyCode != vbKeyReturn) return;
  if (index == 1) PdsSetup_Search(1, Trim(txtPds[1]->text()), true);
  if (index >= 2 && index <= 5) PdsSetup_Search(index, Trim(txtPds[index]->text()), false);
}

void FrmPdsSetup::cboPds_Click(int index) {
  // Codes 10 and 11 stay clear of the text box indexes. With no selection the index is -1, and the
  // first area is used; index 1 searches for "031".
  if (index == 0) PdsSetup_Search(10, QStringLiteral("0") + QString::fromLatin1(kAreas[std::max(0, cboPds[0]->currentIndex())][1]), false);
  // The blank entry also filters: it asks for "0", pharmacies not marked as closed, and does not
  // bring back the whole list.
  if (index == 1) PdsSetup_Search(11, cboPds[1]->currentIndex() == 1 ? QStringLiteral("1") : QStringLiteral("0"), false);
}

// Row 0 sorts, other rows select. The first click on a heading sorts upwards, the next one on the
// same heading downwards, and another heading starts upwards again.
void FrmPdsSetup::spPharmList_Click(int col, int row) {
  if (row == 0) {
    if (col < 1) return;
    sortDesc_ = col == sortCol_ ? !sortDesc_ : false;
    sortCol_ = col;
    std::vector<QStringList> rows = Rows_Of(*spPharmList);
    // Cells are compared as text. Descending order swaps the comparison rather than negating it,
    // since a negated one would call equal cells smaller than each other, which std::stable_sort
    // does not allow.
    std::stable_sort(rows.begin(), rows.end(), [&](const QStringList& a, const QStringList& b) {
      return sortDesc_ ? a.value(col - 1) > b.value(col - 1) : a.value(col - 1) < b.value(col - 1);
    });
    Fill(rows, false);
    return;
  }
  if (row < 1 || row > spPharmList->MaxRows()) return;
  // Fills the two boxes only; nothing is stored until the save button runs.
  txtPds[1]->setText(Trim(spPharmList->GetText(row, 4)));
  lblPsd->setText(Trim(spPharmList->GetText(row, 1)) + QLatin1Char('-') + Trim(spPharmList->GetText(row, 2)));
}

void FrmPdsSetup::lblHelp_Click(int index) {
  if (index == 6 && !Trim(lblHelp[6]->text()).isEmpty() && Open_Url) Open_Url(Trim(lblHelp[6]->text()));
}

// Turns the grid's 1-based cells into 0-based lists. Each row gets exactly seven cells, which lets
// SortByAreaAndName index them directly.
std::vector<QStringList> FrmPdsSetup::Rows_Of(const Spread& grid) const {
  std::vector<QStringList> rows;
  for (int r = 1; r <= grid.MaxRows(); ++r) {
    QStringList cells;
    for (int c = 1; c <= 7; ++c) cells << grid.GetText(r, c);
    rows.push_back(cells);
  }
  return rows;
}

// QString compares by code unit, which puts precomposed Hangul syllables in Korean alphabetical
// order. Rows with the same area and name keep the order they came in.
void FrmPdsSetup::SortByAreaAndName(std::vector<QStringList>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const QStringList& a, const QStringList& b) {
    return a[0] != b[0] ? a[0] < b[0] : a[1] < b[1];
  });
}

// Only PdsSetup_LoadList passes true for both. Filters and sorting pass false, otherwise a
// filtered subset would replace the complete copy.
void FrmPdsSetup::Fill(const std::vector<QStringList>& rows, bool both) {
  for (Spread* g : {spPharmList, both ? spAllList : nullptr}) {
    if (!g) continue;
    // Setting the row count first drops rows left over from a longer list.
    g->SetMaxRows(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
      for (int c = 0; c < 7; ++c) g->SetText(r + 1, c + 1, rows[r].value(c));
  }
  pnlStatus->setValue(0);
}

// Needs the received file first, then the database, then rows in it. A missing file leads to an
// offer to fetch it, an empty table to an import, and both routes come back here through
// PdsSetup_ImportPharmacies. The grids are emptied at the start, so an early return leaves them
// blank.
void FrmPdsSetup::PdsSetup_LoadList() {
  const QString caption = windowTitle();
  pnlStatus->setValue(0);
  spPharmList->SetMaxRows(0);
  spAllList->SetMaxRows(0);
  if (!QFileInfo::exists(Path_Local(Pds_PharmacyFile))) {
    if (Msg_Box(QStringLiteral("수신한 약국데이터가 없습니다.\r\n\r\n약국데이터를 수신하시겠습니까?"),
                vbYesNo | vbInformation, kOk) == vbYes) {
      pnlInfo->setText(QStringLiteral("약국데이터를 수신중입니다..."));
      pnlInfo->show();
      Serve();
      Pds_Client().AutoUpgrade(2, QString());
      // Whether the file now exists decides about the import, not the client's return value.
      if (QFileInfo::exists(Path_Local(Pds_PharmacyFile))) PdsSetup_ImportPharmacies();
      pnlInfo->hide();
    }
    return;
  }
  if (!QFileInfo::exists(Path_Local(Pharm_DbPath()))) {
    Msg_Box(QStringLiteral("약국수신테이터베이스[PharmList.mdb]가 없습니다."), vbOKOnly | vbCritical, kOk);
    return;
  }
  setWindowTitle(caption + QStringLiteral(" - 약국데이터 리스트로 읽어오는 중..."));
  auto db = Database::Open(Pharm_DbPath(), Database::ReadOnly);
  // A database that could not be opened counts as 0 rows and takes the same route as an empty
  // table.
  const int count = db ? db->Scalar(QStringLiteral("SELECT count(*) FROM pharmlist")).toInt() : 0;
  if (count == 0) {
    // The read-only connection is closed and the title restored before the import, which opens the
    // database for writing and saves the current title as its own.
    db.reset();
    setWindowTitle(caption);
    // During an import this call is skipped. Without the check, a table that stays empty would
    // make the two methods call each other without end.
    if (!importing_) PdsSetup_ImportPharmacies();  // it loads the list again
    return;
  }
  std::vector<QStringList> rows;
  {
    // The order by ID survives the later stable sort as the order among equal area and name. The
    // inner block ends the query before its connection is released.
    Query q(*db, kSelect + QStringLiteral(" ORDER BY PharmID"));
    while (q.Next()) {
      rows.push_back(Row_Of(Read_Pharm(q)));
      pnlStatus->setValue(int(rows.size() * 100 / std::max(1, count)));
      Serve();
    }
  }
  db.reset();
  SortByAreaAndName(rows);
  Fill(rows, true);
  setWindowTitle(caption);
}

// Asks first, then updates or inserts each record and reloads the list. Returns the number of
// records stored, or -1 when the user declines or the database or file cannot be opened.
int FrmPdsSetup::PdsSetup_ImportPharmacies() {
  if (Msg_Box(QStringLiteral("데이터를 Insert하는데 3~5분정도 소요될수 있습니다.\r\n\r\n데이터를 Insert하시겠습니까?"),
              vbYesNo | vbInformation, kOk) != vbYes)
    return -1;
  QFile file(Path_Local(Pds_PharmacyFile));
  DbError e;
  auto db = Database::Open(Pharm_DbPath(), Database::ReadWrite, &e);
  if (!db || !file.open(QIODevice::ReadOnly)) {
    Msg_Box(QStringLiteral("약국데이터를 읽을 수 없습니다.\r\n") + e.text, vbOKOnly | vbExclamation, kOk);
    return -1;
  }
  const QString caption = windowTitle();
  setWindowTitle(caption + QStringLiteral(" - 약국데이터 Insert 중..."));
  importing_ = true;
  // The records stand back to back in the first line, so only that line is read. Its line end is
  // removed, as it would otherwise count as the start of another record.
  QByteArray line = file.readLine();
  while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
  const int total = int(line.size());
  int written = 0;
  // Steps in bytes of the undecoded line: 320 bytes give records at 0 and 160. A tail shorter than
  // 160 bytes is still parsed as a record, and an empty line gives none.
  for (int start = 0; start < total; start += 160) {
    const PharmRecord p = Pharm_Parse(line.mid(start, 160));
    DbError w;
    // Each record has its own transaction, so a failing one is rolled back and left out of the
    // count while the others stay stored.
    bool ok = db->Begin(&w);
    if (ok) {
      const QVariant have = db->Scalar(QStringLiteral("SELECT count(*) FROM pharmlist WHERE PharmID = ?"), {p.PharmID}, &w);
      // One value list serves both statements, which is why PharmID comes last: the UPDATE needs
      // it in its WHERE clause, and the INSERT names its columns in the same order.
      const QVariantList v{p.PharmNm, p.telarea, p.TelNum, p.Addr, p.Post, p.Rest, p.PharmID};
      // The error is checked before the count is used, because a failed query would look like 0
      // rows and lead to an INSERT.
      ok = !w.Failed() &&
           (have.toInt() > 0
                ? db->Exec(QStringLiteral("UPDATE pharmlist SET PharmNm = ?, telarea = ?, TelNum = ?, Addr = ?, Post = ?, "
                                          "Rest = ? WHERE PharmID = ?"),
                           v, &w)
                : db->Exec(QStringLiteral("INSERT INTO pharmlist (PharmNm, telarea, TelNum, Addr, Post, Rest, PharmID) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           v, &w));
      if (ok) ok = db->Commit(&w);
      if (!ok) db->Rollback();
    }
    if (ok) ++written;
    // Widened to 64 bits because start times 100 would overflow an int beyond about 21 million
    // bytes.
    pnlStatus->setValue(int(qint64(start + 1) * 100 / std::max(1, total)));
    Serve();
  }
  file.close();
  // The write connection is released and the title restored before the reload, which opens the
  // database again and takes its caption from the title.
  db.reset();
  setWindowTitle(caption);
  pnlStatus->setValue(0);
  PdsSetup_LoadList();
  // Cleared only after the reload, since the flag has to be set while PdsSetup_LoadList runs.
  importing_ = false;
  return written;
}

// With lookUp set, only the name label changes, to the first pharmacy whose ID contains the text;
// otherwise the visible grid is refilled with the hits. Unknown column codes do nothing.
void FrmPdsSetup::PdsSetup_Search(int column, const QString& text, bool lookUp) {
  const char* col = nullptr;
  switch (column) {
    case 1: col = "PharmID"; break;
    case 2: col = "PharmNm"; break;
    case 3: col = "PharmID"; break;
    // Searches area and number as one text, as the grid shows them, so "02-12" finds "02-1234567".
    case 4: col = "telarea || TelNum"; break;
    case 5: col = "Addr"; break;
    case 10: col = "telarea"; break;
    case 11: col = "Rest"; break;
    default: return;
  }
  auto db = QFileInfo::exists(Path_Local(Pharm_DbPath())) ? Database::Open(Pharm_DbPath(), Database::ReadOnly) : nullptr;
  if (lookUp) {
    // Clearing the ID clears the name as well, even when there is no database.
    if (text.isEmpty()) {
      lblPsd->clear();
      return;
    }
    if (!db) return;
    Query q(*db, kSelect + QStringLiteral(" WHERE instr(PharmID, ?) > 0"));
    q.Bind(1, text);
    if (q.Next()) {
      const PharmRecord p = Read_Pharm(q);
      const QString area = Pharm_AreaName(p.telarea);
      lblPsd->setText(area.isEmpty() ? QString() : area + QLatin1Char('-') + Trim(p.PharmNm));
    }
    return;
  }
  if (!db) return;
  // the typed text is a value, never part of the statement
  const bool exact = column == 10 || column == 11;
  // Area and closed state are compared whole, the other columns by containment. A NULL Rest counts
  // as "0", so those pharmacies appear among the open ones. Only the fixed column names from the
  // switch are put into the statement text.
  Query q(*db, kSelect + QStringLiteral(" WHERE ") +
                   (exact ? (column == 11 ? QStringLiteral("coalesce(trim(Rest), '0') = ?")
                                          : QStringLiteral("trim(telarea) = ?"))
                          : QStringLiteral("instr(") + QString::fromLatin1(col) + QStringLiteral(", ?) > 0")));
  q.Bind(1, column == 11 && text == QLatin1String("0") ? QStringLiteral("0") : text);
  std::vector<QStringList> rows;
  while (q.Next()) {
    rows.push_back(Row_Of(Read_Pharm(q)));
    Serve();
  }
  SortByAreaAndName(rows);
  Fill(rows, false);
}

// The dialog is a local object, so its widgets and both grids last only for this one modal run,
// and the next call starts from the stored values.
void FrmPdsSetup_Show(QWidget* parent, const QString& fcap) {
  FrmPdsSetup w(fcap, parent);
  Show_Modal(&w);
}

}  // namespace qel
