// The claim cover sheets (SpPrint066, SpPrint062 and the older SpPrint) laid as forms, filled by the
// claim writer and printed; the claim summary SpHead; the save command, the EDI client start, the
// order and numbering of a loaded list and the relay's replies.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <utility>
#include <vector>

#include "core/app_build.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "drg/drg_claim.h"
#include "drg/drg_grids.h"
#include "drg/drg_master.h"
#include "drg/drg_setup.h"
#include "drg/frm_drg.h"
#include "platform/outside/edi_client.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "reception/relay_reply.h"
#include "core/setting_names.h"

namespace qel {

namespace {

struct DrgCell {
  int row, col;
  const char* text;
};

// The captions of the cover sheet, in reading order around the cells the writer fills.
const DrgCell kDrgCoverCommon[] = {
    {1, 1, "서식번호"}, {1, 33, "※접수번호"}, {2, 15, "(      년    월분)"}, {2, 24, "보험자"}, {2, 26, "종별구분"},
    {3, 12, "요양급여비용심사청구서"}, {4, 1, "①기  호"}, {4, 13, "②명칭"}, {4, 27, "③전화번호"}, {5, 1, "⑤소재지"},
    {5, 20, "④청구단위구분"}, {5, 27, "⑥우편번호"}, {6, 1, "작성자"}, {6, 5, "⑦성명"}, {6, 18, "(서명 또는 날인)"},
    {6, 22, "대행청구"}, {6, 27, "⑨기호"}, {7, 5, "⑧주민등록번호"}, {7, 22, "단    체"}, {7, 27, "⑩명칭"},
    {8, 1, "구  분"}, {8, 8, "⑪건수"}, {8, 33, "본인부담상한액"}, {8, 38, "진료비총액"}, {8, 43, "보훈청구액"},
    {10, 1, "계"}, {11, 1, "한방"}, {12, 1, "조 산"}, {18, 1, "D R G"}, {19, 1, "종합병원"}, {20, 1, "진료분야"},
    {21, 1, "내과"}, {21, 5, "외과"}, {21, 9, "산.소아과"}, {21, 13, "안.이비인후과"}, {21, 18, "피부.비뇨기과"},
    {21, 23, "치과"}, {21, 27, "한방"}, {23, 1, "차등수가적용기준"}, {23, 10, "차등지수"}, {23, 20, "진료일수"},
    {25, 1, "□국민건강보험법 시행규칙 제12조 제1항의 규정에 의거 요양급여비용의 심사를 청구합니다."},
    {26, 1, "□한국보훈복지공단법 시행령 제15조의3의 규정에 의거 진료비용의 심사를 청구합니다."},
    {33, 1, "첨  부 :"}, {33, 5, "요양급여비용명세서"}, {33, 12, "전산매체(        )"}, {34, 5, "처      방      전"},
    {36, 12, "청구일자 :"}, {38, 12, "청 구 인 :"}, {38, 25, "(서명 또는 날인)"}, {40, 1, "□건강보험심사평가원장 귀하"},
    {41, 1, "□국민건강보험공단이사장 귀하"}, {42, 1, "□한국보훈복지의료공단이사장 귀하"}, {44, 1, "주 :"},
    {45, 1, "1.※란은 건강보험심사평가원이 기재합니다."},
    {46, 1, "2.종합병원이 진료분야별로 나누어 청구하는 경우에는 해당 진료분야란에 표시합니다."},
    {47, 1, "3.보험자종별구분란은 건강보험은 기재하지 않으며, 보훈위탁진료 요양기관의 보훈국비환자 진료분은 7을 기재합니다."},
    {48, 1, "4.'진료비총액', '보훈청구액'은 보훈위탁진료 요양기관의 '보훈국비환자' 진료분인 경우에 한하여 기재합니다."}};
// Four of its heads run over two lines, each second line under its own first: 요양급여/비용총액,
// 본인일부/부담금, 차등수가/청구액 and 본인부담상한액/초과금총액 (the earlier sheet's one-line names).
const DrgCell kDrgCover066[] = {{8, 12, "⑫요양급여"}, {8, 16, "⑬본인일부"}, {8, 20, "지원금"}, {8, 24, "⑭청구액"},
                                {8, 28, "⑮차등수가"}, {9, 12, "비용총액"}, {9, 16, "부담금"}, {9, 28, "청구액"},
                                {9, 33, "초과금총액"}};
const DrgCell kDrgCover062[] = {{8, 13, "⑫요양급여비용"}, {8, 18, "⑬본인일부부담금"}, {8, 23, "⑭청구액"},
                                {8, 28, "⑮차등수가청구액"}, {9, 33, "총  액"}, {9, 36, "초과금총액"}};
const DrgCell kDrgCoverOlder[] = {
    {1, 1, "서식번호"}, {3, 12, "요양급여비용심사청구서"}, {4, 1, "①기  호"}, {4, 13, "②명칭"}, {4, 27, "③전화번호"},
    {5, 1, "④소재지"}, {5, 27, "⑤우편번호"}, {8, 1, "구  분"}, {8, 8, "⑩건수"}, {8, 13, "⑪요양급여비용"},
    {8, 18, "⑫본인일부부담금"}, {8, 23, "⑬청구액"}, {8, 28, "⑭차등수가청구액"}, {10, 1, "계"}};

void DrgCover_Lay(Spread* g, const DrgCell* cells, size_t n) {
  if (g->MaxRows() < 48) g->SetMaxRows(48);
  if (g->MaxCols() < 45) g->SetMaxCols(45);
  for (size_t i = 0; i < n; ++i) g->SetText(cells[i].row, cells[i].col, QString::fromUtf8(cells[i].text));
}

// The boxes of the sheet as the medical-aid sheet draws its own: the cells' border lines, which the
// grid's print draws. A box is the outline of a block of cells; each caption and value stands in one.
struct DrgBox {
  int row1, col1, row2, col2;
};

void DrgCover_Box(Spread* g, const DrgBox& b) {
  const auto add = [g](int r, int c, int side) {
    g->SetRow(r);
    g->SetCol(c);
    g->SetCellBorder(g->CellBorder() | side);
  };
  for (int c = b.col1; c <= b.col2; ++c) {
    add(b.row1, c, Spread::BorderTop);
    add(b.row2, c, Spread::BorderBottom);
  }
  for (int r = b.row1; r <= b.row2; ++r) {
    add(r, b.col1, Spread::BorderLeft);
    add(r, b.col2, Spread::BorderRight);
  }
}

// The amount table: its heads over rows 8 and 9 (a head of two lines split where the sheet splits
// it), and every row of kinds from 10 to 18 a box under each head.
void DrgCover_Table(Spread* g, const std::vector<std::pair<int, int>>& columns, int lastRow) {
  for (const auto& [c1, c2] : columns) {
    DrgCover_Box(g, {8, c1, 9, c2});
    for (int r = 10; r <= lastRow; ++r) DrgCover_Box(g, {r, c1, r, c2});
  }
}

// The common boxes of the two current editions: head, institution, writer and agency, the general
// hospital's departments, the differential fee, the declarations and the signature.
const DrgBox kDrgBoxesCommon[] = {
    {1, 1, 3, 45},   {1, 33, 1, 45},  {2, 24, 2, 28},  {2, 29, 2, 32},                                    // head
    {4, 1, 4, 8},    {4, 9, 4, 12},   {4, 13, 4, 15},  {4, 16, 4, 26},  {4, 27, 4, 30}, {4, 31, 4, 45},   // row 4
    {5, 1, 5, 8},    {5, 9, 5, 19},   {5, 20, 5, 26},  {5, 27, 5, 30},  {5, 31, 5, 45},                   // row 5
    {6, 1, 7, 4},    {6, 5, 6, 11},   {6, 12, 6, 21},  {7, 5, 7, 11},   {7, 12, 7, 21},                   // writer
    {6, 22, 7, 26},  {6, 27, 6, 30},  {6, 31, 6, 45},  {7, 27, 7, 30},  {7, 31, 7, 45},                   // agency
    {19, 1, 21, 45}, {21, 1, 21, 4},  {21, 5, 21, 8},  {21, 9, 21, 12}, {21, 13, 21, 17},                 // departments
    {21, 18, 21, 22}, {21, 23, 21, 26}, {21, 27, 21, 30},
    {23, 1, 23, 9},  {23, 10, 23, 19}, {23, 20, 23, 45},                                                  // differential fee
    {25, 1, 42, 45}};                                                                                     // declarations

void DrgCover_Rule(Spread* g, bool f066) {
  for (const DrgBox& b : kDrgBoxesCommon) DrgCover_Box(g, b);
  if (f066) {
    DrgCover_Table(g, {{1, 7}, {8, 11}, {12, 15}, {16, 19}, {20, 23}, {24, 27}, {28, 32}, {33, 37}, {38, 42}, {43, 45}}, 18);
    return;
  }
  DrgCover_Table(g, {{1, 7}, {8, 12}, {13, 17}, {18, 22}, {23, 27}, {28, 32}, {33, 37}, {38, 42}, {43, 45}}, 18);
  // the upper limit's two parts under its head
  DrgCover_Box(g, {8, 33, 8, 37});
  DrgCover_Box(g, {9, 33, 9, 35});
  DrgCover_Box(g, {9, 36, 9, 37});
}

// The captions and the boxes of the current sheet of the build.
void DrgCover_LayEdition(Spread* g, bool f066) {
  DrgCover_Lay(g, kDrgCoverCommon, std::size(kDrgCoverCommon));
  if (f066) DrgCover_Lay(g, kDrgCover066, std::size(kDrgCover066));
  else DrgCover_Lay(g, kDrgCover062, std::size(kDrgCover062));
  DrgCover_Rule(g, f066);
}

// The older edition: head, the institution's two rows, and the amount table with its total row.
void DrgCover_RuleOlder(Spread* g) {
  for (const DrgBox& b : {DrgBox{1, 1, 3, 45}, DrgBox{4, 1, 4, 8}, DrgBox{4, 9, 4, 12}, DrgBox{4, 13, 4, 15},
                          DrgBox{4, 16, 4, 26}, DrgBox{4, 27, 4, 30}, DrgBox{4, 31, 4, 45}, DrgBox{5, 1, 5, 8},
                          DrgBox{5, 9, 5, 26}, DrgBox{5, 27, 5, 30}, DrgBox{5, 31, 5, 45}})
    DrgCover_Box(g, b);
  DrgCover_Table(g, {{1, 7}, {8, 12}, {13, 17}, {18, 22}, {23, 27}, {28, 45}}, 10);
}

void DrgHead_Lay(Spread* h) {
  if (h->MaxCols() < 4) h->SetMaxCols(4);
  if (h->MaxRows() < 17) h->SetMaxRows(17);
  const char* captions[] = {"요양기관번호", "요양기관명칭", "청구일자", "진료년월", "청구인", "작성자", "작성자주민번호"};
  for (int i = 0; i < 7; ++i) h->SetText(i + 2, 1, QString::fromUtf8(captions[i]));
  const char* sums[] = {"청구건수", "총진료비", "본인부담금", "청구액", "진료비총액", "보훈청구액", "지원금"};
  for (int i = 0; i < 7; ++i) h->SetText(i + 11, 1, QString::fromUtf8(sums[i]));
  h->SetText(10, 3, QStringLiteral("건강보험"));
  h->SetText(10, 4, QStringLiteral("보훈국비"));
}

QString DrgHead_Or11(const QString& v) {
  return v.isEmpty() ? Setting_DirectorName() : v;
}

void DrgHead_Fill(FrmDRG* w, const QStringList& values) {
  Spread* h = w->SpHead;
  DrgHead_Lay(h);
  const QStringList info{Setting_InstitutionNo(), Setting_ClinicName(), Clock_Today().toString(QStringLiteral("yyyy-MM-dd")),
                         w->CmbFind[0]->currentText() + QLatin1Char(' ') + w->CmbFind[1]->currentText(), DrgHead_Or11(Setting_DiskClaimantName()),
                         DrgHead_Or11(Setting_DiskWriterName()), Setting_DiskWriterResident()};
  for (int i = 0; i < info.size(); ++i) h->SetText(i + 2, 3, info[i]);
  const int col = w->Insurer() == 1 ? 4 : 3;
  for (int r = 11; r <= 17; ++r) h->SetText(r, col == 3 ? 4 : 3, QString());
  for (int i = 0; i < values.size(); ++i) h->SetText(11 + i, col, values[i]);
}

}  // namespace

void FrmDRG::ClaimSheet(const DrgClaimSums& s) {
  const bool f066 = App_Build != AppBuild::Qel_RER3_200803;
  Spread* g = f066 ? SpPrint066 : SpPrint062;
  DrgCover_LayEdition(g, f066);
  const QString sp = QStringLiteral(" ");
  g->SetText(2, 15, QStringLiteral("(") + CmbFind[0]->currentText() + sp + CmbFind[1]->currentText() + QStringLiteral("분)"));
  g->SetText(2, 29, CmbFind[4]->currentText().startsWith(QLatin1Char('1')) ? QStringLiteral("    7") : QString());
  g->SetText(4, 9, sp + Setting_InstitutionNo());
  g->SetText(4, 16, sp + Setting_ClinicName());
  g->SetText(4, 31, sp + Setting_ClinicPhone());
  g->SetText(5, 9, sp + Setting_ClinicAddress1() + sp + Setting_ClinicAddress2());
  g->SetText(5, 31, Setting_ClinicPostCode());
  g->SetText(6, 12, DrgHead_Or11(Setting_DiskWriterName()));
  g->SetText(6, 31, Setting_AgentGroup());
  const QString reg = Setting_DiskWriterResident();
  if (!reg.isEmpty()) g->SetText(7, 12, reg.contains(QLatin1Char('-')) ? reg : reg.left(6) + QLatin1Char('-') + reg.mid(6));
  for (int row : {10, 18}) {
    g->SetText(row, 8, DrgClaim_Amount(s.count));
    if (f066) {
      g->SetText(row, 12, DrgClaim_Amount(s.total));
      g->SetText(row, 16, DrgClaim_Amount(s.share));
      g->SetText(row, 20, DrgClaim_Amount(s.support.WholeWon()));
      g->SetText(row, 24, DrgClaim_Amount(s.claimed));
    } else {
      g->SetText(row, 13, DrgClaim_Amount(s.total));
      g->SetText(row, 18, DrgClaim_Amount(s.share));
      g->SetText(row, 23, DrgClaim_Amount(s.claimed));
    }
    g->SetText(row, 28, QString());
    g->SetText(row, 33, QString());
    g->SetText(row, 38, DrgClaim_Amount(0));
    g->SetText(row, 43, DrgClaim_Amount(0));
  }
  g->SetText(33, 17, QString::number((s.count + 1999) / 2000));
  g->SetText(36, 18, Clock_Today().toString(QStringLiteral("yyyy-MM-dd")));
  g->SetText(38, 18, DrgHead_Or11(Setting_DiskClaimantName()));
  QStringList values{QString::number(s.count), QString::number(s.total), QString::number(s.share),
                     QString::number(s.claimed), QStringLiteral("0"), QStringLiteral("0")};
  if (f066) values << s.support.ToString();
  DrgHead_Fill(this, values);
}

void FrmDRG::SumHead() {
  const bool current = App_Build != AppBuild::Qel_RER3_200803;
  int64_t count = 0, sums[5] = {0, 0, 0, 0, 0};
  Currency support;
  const int cols[5] = {DrgCol_Total, DrgCol_Share, DrgCol_Claimed, DrgCol_FeeTotal, DrgCol_Veterans};
  for (int r = 1; r <= SpList->MaxRows(); ++r) {
    if (!RowMarked(r)) continue;
    ++count;
    for (int i = 0; i < 5; ++i) sums[i] += int64_t(Fix(Val(SpList->GetText(r, cols[i]))));
    if (current) support += Currency::FromDouble(Val(SpList->GetText(r, DrgCol_Support)));
  }
  QStringList values{QString::number(count)};
  for (int64_t v : sums) values << QString::number(v);
  if (current) values << support.ToString();
  DrgHead_Fill(this, values);
}

namespace {

// The sheet as a form on paper: the title larger, each column as wide as the captions and values that
// start in it need, so that every box reads at the printed size and none runs into the next.
void DrgCover_Form(Spread* g) {
  g->SetRow(3);
  g->SetCol(12);
  g->SetFontSize(14);
  g->SetFontBold(true);
  g->SetRowHeight(3, 24);
  Grid_FitColumnsToTexts(g, 0, 0, 0.5);
}

}  // namespace

PageDocument FrmDRG::CoverSheetDocument(bool older) {
  GridPrintOptions o;  // no border, headings or grid lines; the sheet's full extent
  if (older) {
    if (SpPrint->MaxRows() == 0) {
      DrgCover_Lay(SpPrint, kDrgCoverOlder, std::size(kDrgCoverOlder));
      DrgCover_RuleOlder(SpPrint);
    }
    DrgCover_Form(SpPrint);
    return Grid_PrintMoved(*SpPrint, o, 0, 0);
  }
  const bool f066 = App_Build != AppBuild::Qel_RER3_200803;
  Spread* g = f066 ? SpPrint066 : SpPrint062;
  if (g->MaxRows() == 0) {
    // printed before any claim: the form's captions and boxes alone
    DrgCover_LayEdition(g, f066);
  }
  DrgCover_Form(g);
  // left margin 0.5 cm, top margin 2 cm
  return Grid_PrintMoved(*g, o, 283.5, 1134);
}

void FrmDRG::CmdHeadPrint_Click() {
  QString err;
  if (!Print_Document(CoverSheetDocument(false), PrinterChoice(), &err))
    Msg_Box(QStringLiteral("청구서를 출력하지 못했습니다.\r\n") + err, vbExclamation, QStringLiteral("출력오류"));
}

void FrmDRG::CmdHeadPrint_MouseDown(int button) {
  if (button != 2) return;
  QString err;
  if (!Print_Document(CoverSheetDocument(true), PrinterChoice(), &err))
    Msg_Box(QStringLiteral("청구서를 출력하지 못했습니다.\r\n") + err, vbExclamation, QStringLiteral("출력오류"));
}

void FrmDRG::SaveCommand() {
  const QString folder = Setting_DrgFolder();
  if (SpList->MaxRows() == 0 && !folder.isEmpty() && QFileInfo(Path_Local(folder)).isDir()) {
    Msg_Box(QStringLiteral("저장할 자료가 없습니다."), vbInformation, QStringLiteral("확인"));
    return;
  }
  // SaveFile tells a missing folder, a file of another month or one that cannot be written
  if (!SaveFile()) return;
  const DrgClaimResult r = App_Build == AppBuild::Qel_RER3_200803 ? Askin_063() : Askin_066();
  if (r != DrgClaimResult::Written) {
    Msg_Box(Msg_Lines(ClaimMessage + QStringLiteral("[]마스터파일은 저장되었습니다.")), vbExclamation, QStringLiteral("확인"));
    return;
  }
  QString copy;
  if (!Drg_MasterCopy(&copy)) {
    Msg_Box(Msg_Lines(QStringLiteral("청구파일과 마스터파일은 저장되었으나 청구번호를 붙인 마스터파일 사본을 만들지 못했습니다.[]") +
                      copy),
            vbExclamation, QStringLiteral("확인"));
  } else {
    Msg_Box(QStringLiteral("저장완료        "), vbInformation, QStringLiteral("확인"));
  }
  // the stays the claim left out are told last, so that the clerk prices them and saves again
  if (!ClaimLeftOut.isEmpty()) Msg_Box(ClaimLeftOutText(), vbExclamation, QStringLiteral("청구 제외"));
}

void FrmDRG::StartEdiClient() {
  // only a drive letter names the client's drive; anything else starts nothing, as a missing client
  const QString s268 = Setting_EdiFolder();
  if (s268.isEmpty()) return;
  const QChar drive = s268[0].toUpper();
  if (drive < QLatin1Char('A') || drive > QLatin1Char('Z')) return;
  const QString bin = QString(drive) + QStringLiteral(":\\ktedi\\ui\\bin\\");
  EdiClient& client = Edi_Client();
  if (client.Present(bin, QStringLiteral("KTWEBEDI.exe"))) client.Start(bin, QStringLiteral("KTWEBEDI.exe"), {});
  else if (client.Present(bin, QStringLiteral("sendui.exe"))) client.Start(bin, QStringLiteral("sendui.exe"), {QStringLiteral("1")});
  else  // no client there: the clerk learns which programs to install, as in the claim program
    Msg_Box(QStringLiteral("EDI 전송 프로그램이 없습니다.\r\n(") + bin + QStringLiteral("KTWEBEDI.exe, ") + bin + QStringLiteral("sendui.exe)"),
            vbExclamation, QStringLiteral("확인"));
}

void FrmDRG::ListOrder() {
  if (Val(DrgIni_SortOrder) == 1) {
    SpList->SortRows(1, 1, SpList->MaxRows(), SpList->MaxCols(), {{DrgCol_Name}, {DrgCol_ChartNo}});
    // the detail lines follow their stay; the leading zeros keep a moved line from matching a later row
    for (int j = 1; j <= SpList->MaxRows(); ++j) {
      const QString loaded = SpList->GetText(j, DrgCol_LoadRow);
      for (int m = 1; m <= tmpEdiMemo->MaxRows(); ++m)
        if (tmpEdiMemo->GetText(m, 6) == loaded) tmpEdiMemo->SetText(m, 6, QStringLiteral("000") + QString::number(j));
    }
    if (tmpEdiMemo->MaxRows() > 0) {
      tmpEdiMemo->SortRows(1, 1, tmpEdiMemo->MaxRows(), tmpEdiMemo->MaxCols(), {{6}, {5}});
    }
  }
  int n = 0;
  for (int r = 1; r <= SpList->MaxRows(); ++r) {
    n = r > 1 && SpList->GetText(r, DrgCol_InsurerLabel) == SpList->GetText(r - 1, DrgCol_InsurerLabel) ? n + 1 : 1;
    SpList->SetText(r, 0, QString::number(n));
    SpList->SetText(r, DrgCol_StmtNo, QString::number(n).rightJustified(5, QLatin1Char('0')));
  }
}

void FrmDRG::Winsock1_DataArrival() {
  while (Winsock1->hasPendingDatagrams()) {
    const QNetworkDatagram d = Winsock1->receiveDatagram();
    // only the relay host of setting 476 answers, and only while a request waits
    Relay_TakeReply(d, SockR_text);
  }
}

}  // namespace qel
