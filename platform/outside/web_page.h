// A browser page as the programme and registry windows use it: navigate (POST with a header, or GET),
// a page-complete signal, the page's named elements (find, set an input's value, click, read a field),
// a page script, the document's outer HTML. One interface, the embedded browser of the programs
// (installed by the chart program's hook table through WebPage_Factory) and a built-in simulator.
//
// Simulator rules (WebPageSim, the page in use unless a factory is installed):
// - A navigation serves the fixture HTML stored for the address's path (Serve), or a small error page
//   ("<html><body>404</body></html>") for a path without one; the page completes on the next turn of
//   the event loop, with one PageComplete signal a navigation.
// - Elements are the page's <input>, <select>, <textarea> and <button> tags with a name attribute;
//   an input's value is its value attribute until SetValue changes it.
// - RunScript with a script stored by Script, on a page whose HTML names the script's function (the
//   text before its "("), sets the fields its answer names (fields missing from the page are added, as
//   a page's script fills hidden fields) and returns true; any other script, or a page without the
//   function (an error page), returns false and changes nothing.
// - Every request (method, address, header, body bytes) is kept in Requests, newest last.
#pragma once
#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVector>
#include <functional>
#include <memory>
#include <utility>

class QWidget;

namespace qel {

class WebPage : public QObject {
  Q_OBJECT
 public:
  ~WebPage() override = default;
  // Starts a POST of body (already encoded) with the header lines ("Name:value", several joined by
  // "\r\n"); the answer comes with PageComplete.
  virtual void Post(const QUrl& url, const QByteArray& body, const QString& header) = 0;
  virtual void Get(const QUrl& url) = 0;
  // True when the page holds an element of that name.
  virtual bool FindElement(const QString& name) = 0;
  // Sets the value of the named input; false when there is none.
  virtual bool SetValue(const QString& name, const QString& value) = 0;
  // Clicks the named element; false when there is none.
  virtual bool Click(const QString& name) = 0;
  // The value of the named form field; ok (optional) is false when the page has no such field.
  virtual QString FieldValue(const QString& name, bool* ok = nullptr) = 0;
  // Runs a page script; false when the page could not run it.
  virtual bool RunScript(const QString& script) = 0;
  virtual QString OuterHtml() = 0;
  // The address of the page shown (empty before the first page completes, or for a page that cannot
  // tell); windows that trust a page's answers check its host with it.
  virtual QUrl Url() { return QUrl(); }
  // The widget that shows the page, owned by the page; nullptr when the page has none of its own
  // (the simulator: the caller shows OuterHtml).
  virtual QWidget* View() { return nullptr; }

 signals:
  // A navigation finished (ok false: the page could not be loaded; the error page is the document).
  void PageComplete(bool ok);
};

class WebPageSim : public WebPage {
  Q_OBJECT
 public:
  struct Request {
    QString method;
    QUrl url;
    QString header;
    QByteArray body;
  };

  // Fixture HTML served for an address path ("/html/send_hospital.jsp").
  void Serve(const QString& path, const QString& html) { pages_[path] = html; }
  // The answer of a page script: the fields it sets (name -> value).
  void Script(const QString& script, const QMap<QString, QString>& sets) { scripts_[script] = sets; }
  const QVector<Request>& Requests() const { return requests_; }

  void Post(const QUrl& url, const QByteArray& body, const QString& header) override;
  void Get(const QUrl& url) override;
  bool FindElement(const QString& name) override;
  bool SetValue(const QString& name, const QString& value) override;
  bool Click(const QString& name) override;
  QString FieldValue(const QString& name, bool* ok = nullptr) override;
  bool RunScript(const QString& script) override;
  QString OuterHtml() override { return html_; }
  QUrl Url() override { return url_; }
  // Names of the elements clicked, in order.
  QStringList clicked;

 private:
  void Load(const Request& r);
  QMap<QString, QString> pages_;
  QMap<QString, QMap<QString, QString>> scripts_;
  QVector<Request> requests_;
  QString html_;
  QUrl url_;
  QMap<QString, QString> fields_;
  int serial_ = 0;  // a newer navigation replaces one not yet completed
};

// Makes the page a window shows; unset, the simulator. The chart program's hook table installs the
// embedded browser; a test installs a simulator it keeps a pointer to. The caller owns the page.
inline std::function<std::unique_ptr<WebPage>()> WebPage_Factory;
std::unique_ptr<WebPage> WebPage_Create();

// The form body of the pairs, each name and value converted to code page 949 and percent-encoded
// (letters, digits and "-._~" stay; a space is "%20"), joined "name=value&name=value".
QByteArray Web_FormEncode(const QVector<std::pair<QString, QString>>& pairs);

// Opens the address in the workstation's default browser; false when none took it. Tests set
// Web_OpenDefaultHook to see the address instead.
bool Web_OpenDefault(const QUrl& url);
inline std::function<bool(const QUrl&)> Web_OpenDefaultHook;

}  // namespace qel
