#include "services/vaccination/vacc_web.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "core/ini_files.h"
#include "core/text_width.h"
#include "platform/outside/web_page.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"

namespace qel {

namespace {

// The simulator's hosts, which a new installation starts with.
QString VaccWeb_DefaultHost(VaccServer s) {
  switch (s) {
    case VaccServer::Register: return QStringLiteral("sim://vacc-register");
    case VaccServer::Report: return QStringLiteral("sim://vacc-report");
    case VaccServer::Support: return QStringLiteral("sim://vacc-support");
  }
  return QString();
}

bool VaccWeb_IsSimHost(const QString& host) { return host.startsWith(QLatin1String("sim://"), Qt::CaseInsensitive); }

// The registration page's stand-in: a request carrying StrUsrInf and strVcnInf is registered as
// posted, and the page's answer fields hold the request with the operation letter in item 0: "I" for a
// person or dose (person, birth order, kind, dose; the yearly dose also by its year) this program has
// not registered before, "U" for one it has. An empty field, or one without the person or the dose, gets no answer.
class VaccRegisterSim : public WebPageSim {
 public:
  VaccRegisterSim() { View_Make(); }
  ~VaccRegisterSim() override { delete view_; }
  QWidget* View() override { return view_; }
  // The clerk's answer (the form below the page): the dose of the person typed, as the registry would
  // send it back after registering ("I"), correcting ("U") or deleting ("D") it on its own pages. The rest
  // of the dose's items are those the window last posted for that dose, else the simulator's lot's.
  void Answer_Send() {
    const QString pperid = Trim(formPperid_->text()), vcode = Trim(formVcode_->text());
    const QString dose = Trim(formDose_->text()), date = Trim(formDate_->text());
    const QString op = formOp_->currentText().left(1);
    QStringList it = lastVcn_.value(pperid + QLatin1Char('|') + vcode + QLatin1Char('|') + dose).split(QLatin1Char('|'));
    if (it.size() < 35) {
      it = QString(34, QLatin1Char('|')).split(QLatin1Char('|'));
      const QStringList u = lastUser_.split(QLatin1Char('|'));
      const bool posted = Trim(u.value(1)) == pperid;  // the person the window posted: the birth order and guardian
      it[2] = posted && !Trim(u.value(26)).isEmpty() ? Trim(u.value(26)) : QStringLiteral("1");
      it[3] = posted ? Trim(u.value(27)) : QString();
      it[4] = posted ? Trim(u.value(4)) : QString();
      const QStringList lot{QStringLiteral("SIMLOT002"), QStringLiteral("20281231"), QStringLiteral("A01"),
                            QStringLiteral("인플루엔자백신"), QStringLiteral("V9"), QStringLiteral("모의제약"),
                            QStringLiteral("0.5ml")};
      for (int k = 0; k < lot.size(); ++k) it[10 + k] = lot[k];
      it[22] = QStringLiteral("1");
    }
    it[0].clear();
    it[1] = pperid;
    it[5] = vcode;
    it[6] = dose;
    it[7] = date;
    // the dose's identity repeated as the layout has it
    it[26] = it[1], it[27] = it[2], it[28] = it[3], it[29] = it[4], it[30] = it[5], it[31] = it[6], it[32] = it[7];
    const QString request = it.join(QLatin1Char('|'));
    QStringList key{QStringLiteral("V"), pperid, Trim(it[2]), vcode, dose};
    if (op == QLatin1String("D")) Registered().remove(key.join(QLatin1Char('|')));
    else Registered().insert(key.join(QLatin1Char('|')), date);
    answers_.clear();
    answers_.insert(VaccField_User, QString());
    answers_.insert(VaccField_Vaccination, op + request);
    Serve(VaccPage_Register, RegisterPage(QString(), op + request));
    // the page comes again with the answer in its answer element, as the registry's does
    WebPageSim::Get(QUrl(VaccWeb_Host(VaccServer::Register) + VaccPage_Register));
  }

  void Post(const QUrl& url, const QByteArray& body, const QString& header) override {
    Answer(url, body);
    WebPageSim::Post(url, body, header);
  }
  void Get(const QUrl& url) override {
    Answer(url, url.query(QUrl::FullyEncoded).toLatin1());
    WebPageSim::Get(url);
  }
  // The answer of the page last asked for; the page's own field otherwise (its HTML holds the values
  // escaped, which the page's fields would give back as written)
  QString FieldValue(const QString& name, bool* ok) override {
    const auto it = answers_.constFind(name);
    if (it == answers_.constEnd()) return WebPageSim::FieldValue(name, ok);
    if (ok) *ok = FindElement(name);
    return *it;
  }

 private:
  // The registry's memory of this program run: person -> posted, dose -> date.
  static QHash<QString, QString>& Registered() {
    static QHash<QString, QString> r;
    return r;
  }
  static QString Op(const QString& key, const QString& value) {
    QHash<QString, QString>& r = Registered();
    const QString op = r.contains(key) ? QStringLiteral("U") : QStringLiteral("I");
    r.insert(key, value);
    return op;
  }
  void Answer(const QUrl& url, const QByteArray& form) {
    answers_.clear();
    if (url.path() != VaccPage_Register) return;
    QString user, vcn;
    bool asked = false;
    for (const QByteArray& pair : form.split('&')) {
      const qsizetype eq = pair.indexOf('=');
      if (eq < 0) continue;
      const QString name = Cp949_Decode(QByteArray::fromPercentEncoding(pair.left(eq)));
      const QString value = Cp949_Decode(QByteArray::fromPercentEncoding(pair.mid(eq + 1)));
      if (name == VaccField_User) user = value, asked = true;
      else if (name == VaccField_Vaccination) vcn = value, asked = true;
    }
    if (!asked) return;
    const QStringList u = user.split(QLatin1Char('|'));
    const QStringList v = vcn.split(QLatin1Char('|'));
    // what the clerk's answer form fills its answer from
    if (!Trim(u.value(1)).isEmpty()) lastUser_ = user;
    if (!Trim(v.value(1)).isEmpty())
      lastVcn_.insert(Trim(v.value(1)) + QLatin1Char('|') + Trim(v.value(5)) + QLatin1Char('|') + Trim(v.value(6)), vcn);
    // a request starts with "|" (item 0 is the answer's)
    QString userAnswer, vcnAnswer;
    if (user.startsWith(QLatin1Char('|')) && !Trim(u.value(1)).isEmpty())
      userAnswer = Op(QStringLiteral("P|") + Trim(u.value(1)) + QLatin1Char('|') + Trim(u.value(26)), user) + user;
    if (vcn.startsWith(QLatin1Char('|')) && !Trim(v.value(1)).isEmpty() && !Trim(v.value(5)).isEmpty() &&
        !Trim(v.value(6)).isEmpty())
    {
      QStringList key{QStringLiteral("V"), Trim(v.value(1)), Trim(v.value(2)), Trim(v.value(5)), Trim(v.value(6))};
      // the yearly dose (kind 0901, dose 3) is one a year
      if (key[3] == QLatin1String("0901") && key[4] == QLatin1String("3")) key << Trim(v.value(7)).left(4);
      vcnAnswer = Op(key.join(QLatin1Char('|')), Trim(v.value(7))) + vcn;
    }
    answers_.insert(VaccField_User, userAnswer);
    answers_.insert(VaccField_Vaccination, vcnAnswer);
    Serve(VaccPage_Register, RegisterPage(userAnswer, vcnAnswer));
  }
  QHash<QString, QString> answers_;
  QString lastUser_;
  QHash<QString, QString> lastVcn_;

  // The page's text, and below it on the registration page the clerk's answer form.
  void View_Make() {
    view_ = new QWidget;
    view_->setObjectName(QStringLiteral("VaccSimView"));
    auto* lay = new QVBoxLayout(view_);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* text = new QTextBrowser(view_);
    text->setOpenLinks(false);
    lay->addWidget(text, 1);
    auto* form = new QGroupBox(QStringLiteral(" 모의 등록시스템: 등록시스템에서 보낼 응답 "), view_);
    form->setObjectName(QStringLiteral("VaccSimAnswer"));
    auto* g = new QGridLayout(form);
    auto box = [&](QLineEdit** e, const char* name, const char* label, int col, const QString& value) {
      g->addWidget(new QLabel(QString::fromUtf8(label), form), 0, col * 2);
      *e = new QLineEdit(value, form);
      (*e)->setObjectName(QLatin1String(name));
      g->addWidget(*e, 0, col * 2 + 1);
    };
    box(&formPperid_, "simPperid", "주민번호", 0, QString());
    box(&formVcode_, "simVcode", "백신코드", 1, QStringLiteral("0901"));
    box(&formDose_, "simDose", "차수", 2, QStringLiteral("1"));
    box(&formDate_, "simDate", "접종일자(yyyymmdd)", 3, QString());
    formOp_ = new QComboBox(form);
    formOp_->setObjectName(QStringLiteral("simOp"));
    formOp_->addItems({QStringLiteral("I 등록"), QStringLiteral("U 수정"), QStringLiteral("D 삭제")});
    g->addWidget(formOp_, 0, 8);
    auto* send = new QPushButton(QStringLiteral("응답 보내기"), form);
    send->setObjectName(QStringLiteral("simSend"));
    send->setAutoDefault(false);
    g->addWidget(send, 0, 9);
    g->addWidget(new QLabel(QStringLiteral("등록시스템이 이 사람의 이 접종을 등록(I)·수정(U)·삭제(D)했다고 응답합니다. "
                                           "챠트가 보낸 것과 다른 사람이나 다른 날짜도 보낼 수 있습니다."),
                            form),
                 1, 0, 1, 10);
    lay->addWidget(form);
    form->setVisible(false);
    connect(send, &QPushButton::clicked, view_, [this] { Answer_Send(); });
    connect(this, &WebPage::PageComplete, view_, [this, text, form](bool) {
      text->setHtml(OuterHtml());
      const bool registration = Url().path() == VaccPage_Register;
      form->setVisible(registration);
      // the person the window posted, for the clerk to start from
      const QString posted = Trim(lastUser_.split(QLatin1Char('|')).value(1));
      if (registration && formPperid_->text().isEmpty() && !posted.isEmpty()) formPperid_->setText(posted);
      if (registration && formDate_->text().isEmpty()) formDate_->setText(Clock_Today().toString(QStringLiteral("yyyyMMdd")));
    });
  }
  QWidget* view_ = nullptr;
  QLineEdit *formPperid_ = nullptr, *formVcode_ = nullptr, *formDose_ = nullptr, *formDate_ = nullptr;
  QComboBox* formOp_ = nullptr;

 public:
  // The registration page; the answers shown to the user as well as held in the answer form.
  static QString RegisterPage(const QString& userAnswer, const QString& vcnAnswer) {
    QString shown;
    if (!userAnswer.isEmpty() || !vcnAnswer.isEmpty())
      shown = QStringLiteral("<p>모의 등록시스템의 응답 (I 등록, U 수정):</p><p>피접종자: ") + userAnswer.toHtmlEscaped() +
              QStringLiteral("</p><p>접종: ") + vcnAnswer.toHtmlEscaped() + QStringLiteral("</p>");
    return QStringLiteral("<html><body><h3>예방접종등록 (모의)</h3>"
                          "<p>예방접종 등록시스템의 모의 화면입니다. 실제 등록시스템에 연결되지 않았으며, 여기서 "
                          "등록한 것은 이 프로그램을 끝내면 잊혀집니다.</p>"
                          "<p>로그인은 vacc.ini [URL]의 ID와 PW로 자동으로 했습니다. 바꾸려면 예방접종 창의 "
                          "[ID/PW 확인]을 누르십시오.</p>"
                          "<p>접종은 이 창을 [종료]로 닫고 예방접종 창(챠트의 예방접종 단추를 오른쪽 단추로 누름)에서 "
                          "백신 줄의 차수 칸을 눌러 접종일자와 차수를 넣고 [확인]으로 저장합니다. [이상반응신고], "
                          "[전염병신고]는 신고 화면(모의)을 엽니다.</p>"
                          "<p>실제 등록시스템을 쓰려면 vacc.ini [URL] 예방접종등록 에 그 https 주소를 넣으십시오.</p>") +
           shown +
           QStringLiteral("<form name=\"login_form\"><input type=\"text\" name=\"id\" value=\"\">"
                          "<input type=\"password\" name=\"pwd\" value=\"\"><button name=\"login\">로그인</button></form>"
                          "<div id=\"vcn_regist\"><form name=\"vcn_regist\">"
                          "<input type=\"hidden\" name=\"vcn_regist\" value=\"\">"
                          "<input type=\"hidden\" name=\"StrUsrInf\" value=\"") +
           userAnswer.toHtmlEscaped() + QStringLiteral("\"><input type=\"hidden\" name=\"strVcnInf\" value=\"") +
           vcnAnswer.toHtmlEscaped() + QStringLiteral("\"></form></div></body></html>");
  }
};

}  // namespace

QString VaccWeb_HostKey(VaccServer s) {
  switch (s) {
    case VaccServer::Register: return QStringLiteral("예방접종등록");
    case VaccServer::Report: return QStringLiteral("이상반응,전염병신고");
    case VaccServer::Support: return QStringLiteral("Support");
  }
  return QString();
}

QString VaccWeb_Host(VaccServer s, QString* error) {
  const QString key = VaccWeb_HostKey(s);
  QString host = Trim(Ini_Get(QStringLiteral("vacc.ini"), QStringLiteral("URL"), key, VaccWeb_DefaultHost(s)));
  while (host.endsWith(QLatin1Char('/'))) host.chop(1);
  QString why;
  if (host.isEmpty()) {
    why = QStringLiteral("vacc.ini [URL] %1 에 예방접종 사이트 주소가 없습니다.").arg(key);
  } else if (!VaccWeb_IsSimHost(host)) {
    // patients' names and resident numbers go to these pages: only over an encrypted connection
    const QUrl url(host);
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty())
      why = QStringLiteral("vacc.ini [URL] %1 의 주소(%2)는 https 주소가 아닙니다.\r\n"
                           "예방접종 사이트는 https 주소로만 연결합니다.")
                .arg(key, host);
  }
  if (error) *error = why;
  return why.isEmpty() ? host : QString();
}

QUrl VaccWeb_Page(VaccServer s, const QString& path, QString* error) {
  const QString host = VaccWeb_Host(s, error);
  return host.isEmpty() ? QUrl() : QUrl(host + path);
}

bool VaccWeb_OnServer(const QUrl& url, VaccServer s) {
  const QUrl host(VaccWeb_Host(s));
  return !host.isEmpty() && !url.isEmpty() && url.scheme().compare(host.scheme(), Qt::CaseInsensitive) == 0 &&
         url.host().compare(host.host(), Qt::CaseInsensitive) == 0 && url.port() == host.port();
}

bool VaccWeb_OnRegistry(const QUrl& url) {
  for (VaccServer s : {VaccServer::Register, VaccServer::Report, VaccServer::Support})
    if (VaccWeb_OnServer(url, s)) return true;
  return false;
}

bool VaccWeb_Simulated() {
  const QString host = Trim(Ini_Get(QStringLiteral("vacc.ini"), QStringLiteral("URL"), VaccWeb_HostKey(VaccServer::Register),
                                     VaccWeb_DefaultHost(VaccServer::Register)));
  return VaccWeb_IsSimHost(host) || !WebPage_Factory;
}

std::unique_ptr<WebPage> VaccWeb_MakePage() {
  if (VaccWeb_Simulated()) {
    auto sim = std::make_unique<VaccRegisterSim>();
    VaccWeb_SimPages(*sim);
    return sim;
  }
  return WebPage_Create();
}

void VaccWeb_SimPages(WebPageSim& sim) {
  // Each page says that it is the simulator's and what the user does next on the clinic's side.
  sim.Serve(VaccPage_Register, VaccRegisterSim::RegisterPage(QString(), QString()));
  const QString reportLogin = QStringLiteral(
      "<form name=\"frmLogOn\"><input type=\"text\" name=\"txtID\" value=\"\">"
      "<input type=\"password\" name=\"txtPW\" value=\"\"><button name=\"bt_login\">로그인</button></form>");
  const QString reportNote = QStringLiteral(
      "<p>신고 화면의 모의입니다. 실제로 신고되지 않습니다. [예방접종등록]을 누르면 등록 화면으로 돌아갑니다.</p>");
  sim.Serve(VaccPage_AdverseReport, QStringLiteral("<html><body><h3>예방접종 후 이상반응 신고 (모의)</h3>") + reportNote +
                                        reportLogin + QStringLiteral("</body></html>"));
  sim.Serve(VaccPage_DiseaseReport, QStringLiteral("<html><body><h3>전염병 신고 (모의)</h3>") + reportNote + reportLogin +
                                        QStringLiteral("</body></html>"));
  // one lot: lot, expiry, unit, product code, product name, maker code, maker name
  sim.Serve(VaccPage_LotLookup,
            QStringLiteral("<html><body><h3>제조번호 조회 (모의)</h3>"
                           "<p>모의 화면의 제조번호 하나입니다. [적용]을 누르면 접종입력의 백신코드와 제조번호에 "
                           "들어갑니다.</p><table><tr>"
                           "<td><font size=2>SIMLOT002</font></td><td><font size=2>20281231</font></td>"
                           "<td><font size=2>0.5ml</font></td><td><font size=2>A01</font></td>"
                           "<td><font size=2>인플루엔자백신</font></td><td><font size=2>V9</font></td>"
                           "<td><font size=2>모의제약</font></td>"
                           "</tr></table></body></html>"));
}

}  // namespace qel
