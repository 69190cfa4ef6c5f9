/*
 * Simulates a web page that forms can be filled in on, and encodes form data for posting. Post and
 * Get both go through Load, which records the request and later puts the prepared page for the
 * URL's path in place, reads its form fields and emits PageComplete. The element calls work on
 * those fields, so they see the new page only after that signal. WebPage_Create prefers a page
 * from the factory.
 */
#include "platform/outside/web_page.h"

#include <QDesktopServices>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include "platform/win/codepage.h"

namespace qel {

namespace {

const char kWebErrorPage[] = "<html><body>404</body></html>";

// name -> value of the named form elements of a document
QMap<QString, QString> WebSim_Fields(const QString& html) {
  static const QRegularExpression tag(QStringLiteral("<(input|select|textarea|button)\\b([^>]*)>"),
                                      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression attr(QStringLiteral("\\b(name|value)\\s*=\\s*(\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
                                       QRegularExpression::CaseInsensitiveOption);
  QMap<QString, QString> out;
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const QString attrs = it.next().captured(2);
    QString name, value;
    for (auto a = attr.globalMatch(attrs); a.hasNext();) {
      const auto m = a.next();
      // Groups 3, 4 and 5 are the double-quoted, single-quoted and bare forms. Testing for null,
      // not empty, keeps value="" as a real empty value.
      const QString v = !m.captured(3).isNull() ? m.captured(3) : !m.captured(4).isNull() ? m.captured(4) : m.captured(5);
      if (m.captured(1).compare(QLatin1String("name"), Qt::CaseInsensitive) == 0) name = v;
      else value = v;
    }
    // Only attributes of the opening tag count, so text inside a textarea is not read. When a name
    // occurs twice, the later element wins.
    if (!name.isEmpty()) out.insert(name, value);
  }
  return out;
}

}  // namespace

void WebPageSim::Post(const QUrl& url, const QByteArray& body, const QString& header) {
  Load({QStringLiteral("POST"), url, header, body});
}

void WebPageSim::Get(const QUrl& url) { Load({QStringLiteral("GET"), url, QString(), QByteArray()}); }

void WebPageSim::Load(const Request& r) {
  requests_.push_back(r);
  const int serial = ++serial_;
  const QString path = r.url.path();
  const QUrl url = r.url;
  QPointer<WebPageSim> self(this);
  QTimer::singleShot(0, this, [self, serial, path, url] {
    // A newer load cancels an older one: after two loads in a row serial_ is 2, the callback
    // holding 1 returns, and PageComplete comes once.
    if (!self || serial != self->serial_) return;
    self->url_ = url;
    // Pages are looked up by path alone; host and query play no part.
    const bool ok = self->pages_.contains(path);
    self->html_ = ok ? self->pages_.value(path) : QString::fromLatin1(kWebErrorPage);
    self->fields_ = WebSim_Fields(self->html_);
    emit self->PageComplete(ok);
  });
}

bool WebPageSim::FindElement(const QString& name) { return fields_.contains(name); }

bool WebPageSim::SetValue(const QString& name, const QString& value) {
  if (!fields_.contains(name)) return false;
  fields_[name] = value;
  return true;
}

bool WebPageSim::Click(const QString& name) {
  if (!fields_.contains(name)) return false;
  clicked << name;
  return true;
}

QString WebPageSim::FieldValue(const QString& name, bool* ok) {
  if (ok) *ok = fields_.contains(name);
  return fields_.value(name);
}

bool WebPageSim::RunScript(const QString& script) {
  const auto it = scripts_.constFind(script.trimmed());
  if (it == scripts_.constEnd()) return false;
  // "check(1)" yields "check", which must occur in the page's text, so a registered script still
  // fails on a page that lacks its function.
  const QString function = script.trimmed().section(QLatin1Char('('), 0, 0).trimmed();
  if (function.isEmpty() || !html_.contains(function)) return false;
  // May also add names that the form did not have; FindElement then reports them.
  for (auto f = it->constBegin(); f != it->constEnd(); ++f) fields_[f.key()] = f.value();
  return true;
}

std::unique_ptr<WebPage> WebPage_Create() {
  if (WebPage_Factory)
    if (auto page = WebPage_Factory()) return page;
  return std::make_unique<WebPageSim>();
}

QByteArray Web_FormEncode(const QVector<std::pair<QString, QString>>& pairs) {
  QByteArray out;
  for (const auto& [name, value] : pairs) {
    if (!out.isEmpty()) out += '&';
    // Converted to code page 949 before escaping, so the escapes stand for those bytes and not
    // UTF-8. The pair "a b", "1&2" becomes "a%20b=1%262"; a space is never "+".
    out += Cp949_Encode(name).toPercentEncoding("", "", '%');
    out += '=';
    out += Cp949_Encode(value).toPercentEncoding("", "", '%');
  }
  return out;
}

bool Web_OpenDefault(const QUrl& url) {
  if (Web_OpenDefaultHook) return Web_OpenDefaultHook(url);
  return QDesktopServices::openUrl(url);
}

}  // namespace qel
