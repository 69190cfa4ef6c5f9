/*
 * Shows the hypertension/diabetes programme's web pages in two modal windows, one to register a
 * visit and one to apply for the costs. Both share GoDangWebForm, which builds the layout and
 * calls First_Activate when the window is first shown; each window posts its own form there. In
 * the submit window, saving runs the page's script, reads the result from the page's fields and
 * stores a granted amount for the settlement. Without a server the same steps run against
 * simulated pages.
 */
#include "services/programme/frm_godang.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "core/ini_files.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/outside/web_page.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "services/programme/godang.h"
#include "services/web_browser.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const char kGoDangHeader[] = "Content-Type:application/x-www-form-urlencoded";
// Marks the built-in simulator's page (a test's own page serves what the test gives it).
const char kGoDangSimMark[] = "qelGoDangSim";

// The simulator's pages of the programme server, so the road can be walked without the server: the
// registration page answers result 1 with 3,000 won.
void GoDang_SimPages(WebPageSim& sim) {
  // The two hidden fields start empty, so reading them before the script has run gives no number
  // and counts as no answer.
  sim.Serve(QStringLiteral("/html/send_hospital.jsp"),
            QStringLiteral("<html><head><script>function xrw_hospitalIFSave() {}</script></head>"
                           "<body><h3>고혈압/당뇨병 등록 관리 시스템 (모의)</h3>"
                           "<form name=\"frm\"><input type=\"hidden\" name=\"hospital_result\" value=\"\">"
                           "<input type=\"hidden\" name=\"hospital_amt\" value=\"\"></form>"
                           "<p>등록 내용을 확인하고 『저장』을 누르십시오.</p></body></html>"));
  // The text must equal what cmdSave_Click runs, since the simulator is given the field values
  // under this script.
  sim.Script(QStringLiteral("xrw_hospitalIFSave();"),
             {{QStringLiteral("hospital_result"), QStringLiteral("1")}, {QStringLiteral("hospital_amt"), QStringLiteral("3000")}});
  // the cost page is made when the cost window posts (GoDang_CostSimPage)
  sim.setProperty(kGoDangSimMark, true);
  sim.Serve(QStringLiteral("/html/index.jsp"), QStringLiteral("<html><body>고혈압/당뇨병 등록 관리 시스템</body></html>"));
}

// The simulator's cost page: what the programme granted the clinic from the first of last month to
// today, as the server would list it for the application, or a line saying there is nothing to apply for.
QString GoDang_CostSimPage(const QString& institution, const QDate& today) {
  // The month is taken back from its first day, so the length of the months does not matter, and
  // in January the result is the first of December of the year before.
  const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
  const QString from = first.toString(QStringLiteral("yyyyMMdd")), to = today.toString(QStringLiteral("yyyyMMdd"));
  // Expects eight digits: YYYYMMDD becomes YYYY-MM-DD.
  auto day = [](const QString& ymd) { return ymd.left(4) + QLatin1Char('-') + ymd.mid(4, 2) + QLatin1Char('-') + ymd.mid(6, 2); };
  QString html = QStringLiteral("<html><body><h3>고혈압/당뇨병 지원금 비용 신청 (모의)</h3><p>요양기관기호: ") +
                 institution.toHtmlEscaped() + QStringLiteral(" &nbsp; 신청 기간: ") + day(from) + QStringLiteral(" ~ ") +
                 day(to) + QStringLiteral("</p>");
  std::vector<GoDangGrant> grants;
  DbError err;
  // A failed read and an empty list are shown as different lines, so that a file problem is not
  // mistaken for having nothing to apply for.
  if (!GoDang_Grants(from, to, &grants, &err)) {
    html += QStringLiteral("<p>등록 결과(GoDangResult.mdb)를 읽을 수 없습니다: ") + err.text.toHtmlEscaped() + QStringLiteral("</p>");
  } else if (grants.empty()) {
    html += QStringLiteral("<p>신청할 지원금 내역이 없습니다. 이 기간에 승인된 등록 진료가 없습니다.</p>");
  } else {
    html += QStringLiteral("<table border=\"1\"><tr><th>진료일자</th><th>챠트번호</th><th>지원금액</th></tr>");
    qint64 total = 0;
    for (const GoDangGrant& g : grants) {
      total += g.amount;
      // The chart number is escaped because it goes into the markup as stored. The English locale
      // groups the digits, so 3000 is shown as 3,000.
      html += QStringLiteral("<tr><td>") + day(g.ymd) + QStringLiteral("</td><td>") + g.chartNo.toHtmlEscaped() +
              QStringLiteral("</td><td align=\"right\">") + QLocale(QLocale::English).toString(qlonglong(g.amount)) +
              QStringLiteral("</td></tr>");
    }
    html += QStringLiteral("<tr><td colspan=\"2\">합계 ") + QString::number(grants.size()) + QStringLiteral("건</td><td align=\"right\">") +
            QLocale(QLocale::English).toString(total) + QStringLiteral("</td></tr></table>");
  }
  return html + QStringLiteral("</body></html>");
}

std::unique_ptr<WebPage> GoDang_MakePage() {
  // The simulator also steps in when no page factory is installed, whatever the server setting
  // says.
  if (GoDang_Server().startsWith(QLatin1String("sim:"), Qt::CaseInsensitive) || !WebPage_Factory) {
    auto sim = std::make_unique<WebPageSim>();
    GoDang_SimPages(*sim);
    return sim;
  }
  return WebPage_Create();
}

// A whole number of a page field: false for a missing field or any other text.
bool GoDang_FieldNumber(WebPage& page, const QString& name, int32_t* value) {
  bool present = false;
  const QString v = Trim(page.FieldValue(name, &present));
  // Nine digits at most keep the number within int32_t: 999999999 is below 2147483647. "3,000",
  // "1.5" and an empty text are refused, so that the caller sees a missing answer instead of a
  // zero.
  static const QRegularExpression whole(QStringLiteral("^[-+]?[0-9]{1,9}$"));
  if (!present || !whole.match(v).hasMatch()) return false;
  *value = int32_t(v.toInt());
  return true;
}

}  // namespace

GoDangWebForm::GoDangWebForm(QWidget* parent) : QDialog(parent) {
  auto* lay = new QVBoxLayout(this);
  // The browser must exist before the connection to Page() below, which goes through it.
  WebBrowser1 = new WebBrowser(GoDang_MakePage(), this);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  lay->addWidget(WebBrowser1, 1);
  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::StyledPanel);
  lay->addWidget(Frame1);
  auto* fl = new QHBoxLayout(Frame1);
  auto* notes = new QVBoxLayout;
  const QString texts[3] = {
      QStringLiteral("* 미승인 요양기관은『사이트 바로가기』를 이용하여 요양기관등록 후 이용하십시오."),
      QStringLiteral("* 사이트가 정상적으로 열리지 않으면 최초 한번 질병관리본부 사이트에 접속하여 암호화 프로그램을 "
                     "설치하시기 바랍니다."),
      QStringLiteral("* 사이트의 화면이 나타나지 않으면 해당 보건소의 고혈압·당뇨병 등록관리 담당자에게 문의하십시오.")};
  for (int i = 0; i < 3; ++i) {
    Label1[i] = new QLabel(texts[i], Frame1);
    Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    notes->addWidget(Label1[i]);
  }
  fl->addLayout(notes, 1);
  cmdSave = new QPushButton(QStringLiteral("저장"), Frame1);
  cmdSave->setObjectName(QStringLiteral("cmdSave"));
  cmdSite = new QPushButton(QStringLiteral("사이트 바로가기"), Frame1);
  cmdSite->setObjectName(QStringLiteral("cmdSite"));
  cmdCancel = new QPushButton(QStringLiteral("취소"), Frame1);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  for (QPushButton* b : {cmdSave, cmdSite, cmdCancel}) {
    // Otherwise Enter in the dialog could press one of these buttons, saving or closing without a
    // click.
    b->setAutoDefault(false);
    fl->addWidget(b);
  }
  // Only Cancel is wired here; what the other two buttons do is left to the derived windows.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  // every completed page lets the user save
  connect(&Page(), &WebPage::PageComplete, cmdSave, [this](bool) { cmdSave->setEnabled(true); });

  // the screen's top left at 1024 x 768, or the second screen's place
  setGeometry(0, 0, 1024, 768);
  // With "use" set to 1 only the position changes; move() keeps the size of 1024 x 768 set just
  // before.
  const QString f = QStringLiteral("dual.ini"), s = QStringLiteral("dual");
  if (Ini_Get(f, s, QStringLiteral("use"), QString()) == QLatin1String("1"))
    move(int(Val(Ini_Get(f, s, QStringLiteral("left"), QStringLiteral("0")))),
         int(Val(Ini_Get(f, s, QStringLiteral("top"), QStringLiteral("0")))));
}

WebPage& GoDangWebForm::Page() { return WebBrowser1->Page(); }

void GoDangWebForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A dialog gets a show event each time it is shown again; the flag keeps the form from being
  // posted a second time.
  if (activated_) return;
  activated_ = true;
  // Called from here and not from the constructor, where a virtual call would not reach the
  // derived window and SetValue would not have run yet.
  First_Activate();
}

frm_GoDangSubmit::frm_GoDangSubmit(QWidget* parent) : GoDangWebForm(parent) {
  setObjectName(QStringLiteral("frm_GoDangSubmit"));
  setWindowTitle(QStringLiteral("고혈압/당뇨병 등록 관리 시스템"));
  connect(cmdSave, &QPushButton::clicked, this, &frm_GoDangSubmit::cmdSave_Click);
  connect(cmdSite, &QPushButton::clicked, this, &frm_GoDangSubmit::cmdSite_Click);
}

// Only stores the values, so it has to be called before the window is shown: the first activation
// posts the body.
void frm_GoDangSubmit::SetValue(const QString& chartNo, const QString& ymd, const QString& body) {
  chartNo_ = Trim(chartNo);
  ymd_ = Trim(ymd);
  body_ = body;
}

void frm_GoDangSubmit::First_Activate() {
  // Disabled before the post, so that a page that completes during the call can enable the button
  // again without being overruled.
  cmdSave->setEnabled(false);
  Page().Post(GoDang_Page(QStringLiteral("/html/send_hospital.jsp")), GoDang_PostBytes(body_),
              QString::fromLatin1(kGoDangHeader));
}

void frm_GoDangSubmit::cmdSave_Click() {
  // Blocks a second click while the script runs. Each way out of this method enables the button
  // again.
  cmdSave->setEnabled(false);
  WebPage& page = Page();
  // The fields are read straight afterwards, so the script must have filled them by the time this
  // call returns.
  page.RunScript(QStringLiteral("xrw_hospitalIFSave();"));
  int32_t result = 0, amount = 0;
  const bool hasResult = GoDang_FieldNumber(page, QStringLiteral("hospital_result"), &result);
  // Result 2 ends the attempt without a message or a stored row, and the window stays open for
  // another try.
  if (hasResult && result == 2) {
    cmdSave->setEnabled(true);
    return;
  }
  QString msg;
  // The amount is required only with result 1; other results carry none that is used. The test
  // also fills amount for the save below.
  if (!hasResult || (result == 1 && !GoDang_FieldNumber(page, QStringLiteral("hospital_amt"), &amount))) {
    // an error page or a page without its answer: nothing was granted that the desk could deduct;
    // the window stays for another try
    cmdSave->setEnabled(true);
    Msg_Box(Msg_Lines(QStringLiteral("등록 사이트에서 결과를 받지 못했습니다.[][]"
                                     "페이지의 결과(hospital_result, hospital_amt)가 없거나 숫자가 아닙니다.[]"
                                     "페이지를 확인한 후 다시 저장하십시오.")),
            vbExclamation, QStringLiteral("확인"));
    return;
  }
  if (result == 1) {
    DbError e;
    // The stored row is what Class_GoDang::GetAMT later reads as the deduction. If saving fails,
    // the message says that no deduction will apply, and the window closes all the same.
    if (GoDang_SaveResult(chartNo_, ymd_, amount, &e))
      msg = QStringLiteral("정상승인되었습니다.[][]차감할 금액이 ") + QString::number(amount) +
            QStringLiteral(" 이며, 실수남금액에 적용됩니다.");
    else
      msg = QStringLiteral("승인 결과를 저장하지 못했습니다.[][]차감할 금액이 적용되지 않습니다.[]") + e.text;
  } else {
    // Reached by any whole number other than 1 and 2. No row is written, so this step adds no
    // deduction to the visit.
    msg = QStringLiteral("정상승인되었습니다.[][]차감할 금액이 없습니다.[][]  ==> 지원금 지급 대상(65세 이상)이 아니거나, "
                         "이미 해당월에 지원금액이 지급된 경우 입니다.");
  }
  cmdSave->setEnabled(true);
  Msg_Box(Msg_Lines(msg), vbOKOnly, QStringLiteral("확인"));
  accept();
}

void frm_GoDangSubmit::cmdSite_Click() {
  const QUrl page = GoDang_Page(QStringLiteral("/html/index.jsp"));
  if (!Web_OpenDefault(page))
    Msg_Box(QStringLiteral("'사이트 바로가기' 페이지를 열 수 없습니다.\r\n(") + page.toString() + QStringLiteral(")"), vbExclamation, QStringLiteral("확인"));
}

Frm_GoDangCost::Frm_GoDangCost(QWidget* parent) : GoDangWebForm(parent) {
  setObjectName(QStringLiteral("Frm_GoDangCost"));
  setWindowTitle(QStringLiteral("고혈압/당뇨병 비용 신청"));
  // the design's site button does nothing here, and saving is the page's own
  cmdSave->hide();
}

void Frm_GoDangCost::First_Activate() {
  // The posted value is the institution number, the letter A and today's date in eight digits,
  // joined without separators.
  const QString value = Setting_InstitutionNo() + QStringLiteral("A") + Clock_Today().toString(QStringLiteral("yyyyMMdd"));
  // the simulator lists what the clinic has to apply for, as the server's page does
  if (auto* sim = qobject_cast<WebPageSim*>(&Page()); sim && sim->property(kGoDangSimMark).toBool())
    sim->Serve(QStringLiteral("/html/send_pay_hospital.jsp"), GoDang_CostSimPage(Setting_InstitutionNo(), Clock_Today()));
  Page().Post(GoDang_Page(QStringLiteral("/html/send_pay_hospital.jsp")),
              Web_FormEncode({{QStringLiteral("cdc_pay_mng"), value}}), QString::fromLatin1(kGoDangHeader));
}

void GoDangSubmit_Show(const QString& chartNo, const QString& ymd, const QString& body) {
  frm_GoDangSubmit w(QApplication::activeWindow());
  // Must come before Show_Modal, since showing the window posts the body at once.
  w.SetValue(chartNo, ymd, body);
  Show_Modal(&w);
}

void GoDangCost_Show(QWidget* parent) {
  Frm_GoDangCost w(parent);
  // The window lives on the stack, so the call has to last until it is closed.
  Show_Modal(&w);
}

}  // namespace qel
