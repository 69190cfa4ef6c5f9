/*
 * Shows a WebPage inside a widget: its own view when it has one, otherwise its HTML redrawn in a
 * text browser at each PageComplete.
 */
#include "services/web_browser.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/outside/web_page.h"

namespace qel {

WebBrowser::WebBrowser(std::unique_ptr<WebPage> page, QWidget* parent) : QWidget(parent), page_(std::move(page)) {
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  if (QWidget* view = page_->View()) {
    // The layout makes this widget the view's Qt parent, which the destructor undoes.
    lay->addWidget(view);
  } else {
    text_ = new QTextBrowser(this);
    text_->setOpenLinks(false);
    lay->addWidget(text_);
    connect(page_.get(), &WebPage::PageComplete, this, [this](bool) { text_->setHtml(page_->OuterHtml()); });
  }
}

WebBrowser::~WebBrowser() {
  // the page's own view goes with the page, not with this widget
  if (QWidget* view = page_->View()) view->setParent(nullptr);
}

}  // namespace qel
