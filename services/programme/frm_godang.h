// The programme's two browser windows: frm_GoDangSubmit registers a visit on the programme's page and
// stores the answer; Frm_GoDangCost opens the clinic's cost application. Both show the page made by
// WebPage_Create (the built-in simulator's pages when the server setting names "sim:").
#pragma once
#include <QDialog>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;

namespace qel {

class WebBrowser;
class WebPage;

// The layout both windows share: the browser control over most of the window, the buttons and the
// notes in Frame1 below it.
class GoDangWebForm : public QDialog {
  Q_OBJECT
 public:
  explicit GoDangWebForm(QWidget* parent = nullptr);
  WebPage& Page();

  WebBrowser* WebBrowser1 = nullptr;
  QFrame* Frame1 = nullptr;
  QPushButton* cmdSave = nullptr;  // "저장"
  QPushButton* cmdSite = nullptr;  // "사이트 바로가기"
  QPushButton* cmdCancel = nullptr;  // "취소"
  QLabel* Label1[3] = {};

 protected:
  void showEvent(QShowEvent* e) override;
  // The window's first activation: its post.
  virtual void First_Activate() = 0;

 private:
  bool activated_ = false;
};

class frm_GoDangSubmit : public GoDangWebForm {
  Q_OBJECT
 public:
  explicit frm_GoDangSubmit(QWidget* parent = nullptr);
  // The visit and the registration body (patient text, "&", treatment text), before the window shows.
  void SetValue(const QString& chartNo, const QString& ymd, const QString& body);

  void cmdSave_Click();
  void cmdSite_Click();

 protected:
  void First_Activate() override;

 private:
  QString chartNo_, ymd_, body_;
};

class Frm_GoDangCost : public GoDangWebForm {
  Q_OBJECT
 public:
  explicit Frm_GoDangCost(QWidget* parent = nullptr);

 protected:
  void First_Activate() override;
};

// The hooks' windows: the submit window of a visit, and the cost window, each shown modally.
void GoDangSubmit_Show(const QString& chartNo, const QString& ymd, const QString& body);
void GoDangCost_Show(QWidget* parent);

}  // namespace qel
