#include "platform/web/web_engine_page.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QWebEngineHttpRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "platform/outside/web_page.h"

namespace qel {

namespace {

// A page script's answer waited for on the event loop; a page that does not answer within the time
// gives an invalid value.
QVariant WebEngine_RunSync(QWebEnginePage* page, const QString& js) {
  QVariant result;
  bool done = false;
  QEventLoop loop;
  QPointer<QEventLoop> guard(&loop);
  page->runJavaScript(js, [&result, &done, guard](const QVariant& v) {
    result = v;
    done = true;
    if (guard) guard->quit();
  });
  if (!done) {
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return result;
}

// The name as a script's argument list: JSON quoting keeps any character of the name inside the text.
QString WebEngine_Arg(const QString& a, const QString& b = QString()) {
  QJsonArray args{a};
  if (!b.isNull()) args.append(b);
  return QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact));
}

class WebEnginePage : public WebPage {
 public:
  WebEnginePage() {
    // no history entry, nothing read from or written to the cache: the registration pages answer
    // per post
    profile_ = new QWebEngineProfile(&holder_);
    profile_->setHttpCacheType(QWebEngineProfile::NoCache);
    view_ = new QWebEngineView();
    page_ = new QWebEnginePage(profile_, view_);
    view_->setPage(page_);
    QObject::connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) { emit PageComplete(ok); });
  }
  ~WebEnginePage() override {
    // the view may sit in a window's layout; it goes with the page either way
    delete view_;
  }

  void Post(const QUrl& url, const QByteArray& body, const QString& header) override {
    QWebEngineHttpRequest r(url, QWebEngineHttpRequest::Post);
    for (const QString& line : header.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
      const qsizetype colon = line.indexOf(QLatin1Char(':'));
      if (colon > 0) r.setHeader(line.left(colon).trimmed().toLatin1(), line.mid(colon + 1).trimmed().toLatin1());
    }
    r.setPostData(body);
    view_->load(r);
  }
  void Get(const QUrl& url) override { view_->load(url); }

  bool FindElement(const QString& name) override {
    return WebEngine_RunSync(page_, QStringLiteral("(function(a){return document.getElementsByName(a[0]).length > 0;})(") +
                                        WebEngine_Arg(name) + QStringLiteral(")"))
        .toBool();
  }
  bool SetValue(const QString& name, const QString& value) override {
    return WebEngine_RunSync(page_, QStringLiteral("(function(a){var e=document.getElementsByName(a[0])[0];"
                                                   "if(!e)return false;e.value=a[1];return true;})(") +
                                        WebEngine_Arg(name, value) + QStringLiteral(")"))
        .toBool();
  }
  bool Click(const QString& name) override {
    return WebEngine_RunSync(page_, QStringLiteral("(function(a){var e=document.getElementsByName(a[0])[0];"
                                                   "if(!e)return false;e.click();return true;})(") +
                                        WebEngine_Arg(name) + QStringLiteral(")"))
        .toBool();
  }
  QString FieldValue(const QString& name, bool* ok) override {
    const QVariant v = WebEngine_RunSync(
        page_, QStringLiteral("(function(a){var e=document.getElementsByName(a[0])[0];"
                              "return e ? String(e.value) : null;})(") +
                   WebEngine_Arg(name) + QStringLiteral(")"));
    if (ok) *ok = v.isValid() && !v.isNull();
    return v.toString();
  }
  bool RunScript(const QString& script) override {
    // the page's own function; its errors stay in the page
    return WebEngine_RunSync(page_, QStringLiteral("try{") + script + QStringLiteral("true;}catch(e){false;}")).toBool();
  }
  QString OuterHtml() override {
    return WebEngine_RunSync(page_, QStringLiteral("document.documentElement.outerHTML")).toString();
  }
  QWidget* View() override { return view_; }
  QUrl Url() override { return view_->url(); }

 private:
  QObject holder_;
  QWebEngineProfile* profile_ = nullptr;
  QPointer<QWebEngineView> view_;
  QWebEnginePage* page_ = nullptr;
};

}  // namespace

void WebEngine_Install() {
  WebPage_Factory = [] { return std::unique_ptr<WebPage>(new WebEnginePage()); };
}

}  // namespace qel
