/*
 * Draws each page of its own copy of the document into a scrolling column of labels, with buttons
 * to print and to close. The copy lets the dialog outlive the caller's document, and printing
 * sends that same copy.
 */
#include "platform/print/page_preview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"

namespace qel {

PagePreview::PagePreview(const PageDocument& doc, const QString& title, QWidget* parent) : QDialog(parent), doc_(doc) {
  setObjectName(QStringLiteral("PagePreview"));
  setWindowTitle(title);
  auto* top = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  cmdPrint = new QPushButton(QStringLiteral("인쇄"), this);
  cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
  auto* close = new QPushButton(QStringLiteral("닫기"), this);
  connect(cmdPrint, &QPushButton::clicked, this, [this] { Print_Click(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(cmdPrint);
  buttons->addWidget(close);
  buttons->addStretch();
  top->addLayout(buttons);
  auto* scroll = new QScrollArea(this);
  auto* pages = new QWidget(scroll);
  auto* pl = new QVBoxLayout(pages);
  for (int p = 1; p <= doc_.PageCount(); ++p) {
    auto* l = new QLabel(pages);
    // Pages count from 1, and 72 dpi makes one pixel a point.
    l->setPixmap(QPixmap::fromImage(Page_Image(doc_, p, 72)));
    pl->addWidget(l);
  }
  // Set only after the labels are in the layout, because the scroll area takes the widget's size
  // from it.
  scroll->setWidget(pages);
  top->addWidget(scroll);
  setWindowState(Qt::WindowMaximized);
}

void PagePreview::Print_Click() {
  QString err;
  // An empty choice makes Print_Document look up the default printer. The dialog stays open either
  // way.
  if (!Print_Document(doc_, PrinterChoice{}, &err)) Msg_Box(err, vbExclamation, QStringLiteral("출력오류"));
}

}  // namespace qel
