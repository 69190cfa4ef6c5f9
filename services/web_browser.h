// The browser control of the programme and registry windows: shows a WebPage, either the page's own
// view (the embedded browser) or, for a page without one (the simulator), its document as text,
// refreshed at each completed load. The control owns its page.
#pragma once
#include <QWidget>
#include <memory>

class QTextBrowser;

namespace qel {

class WebPage;

class WebBrowser : public QWidget {
  Q_OBJECT
 public:
  explicit WebBrowser(std::unique_ptr<WebPage> page, QWidget* parent = nullptr);
  ~WebBrowser() override;
  WebPage& Page() { return *page_; }

 private:
  std::unique_ptr<WebPage> page_;
  QTextBrowser* text_ = nullptr;
};

}  // namespace qel
