// The print preview of a page document: its pages as drawn, maximised, with "인쇄" (the whole document
// on the default printer; a refusal is said) and "닫기". Shown through Show_Modal by the prints that
// let the user look before printing.
#pragma once
#include <QDialog>

#include "platform/print/page_document.h"

class QPushButton;

namespace qel {

class PagePreview : public QDialog {
  Q_OBJECT
 public:
  PagePreview(const PageDocument& doc, const QString& title, QWidget* parent = nullptr);
  const PageDocument& Document() const { return doc_; }
  void Print_Click();
  QPushButton* cmdPrint = nullptr;

 private:
  PageDocument doc_;
};

}  // namespace qel
