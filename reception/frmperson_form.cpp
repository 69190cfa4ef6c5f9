/*
 * Adapts the reception window to the PersonForm interface, so that registration, banner and grid
 * code can read and change its controls without knowing the window class. The adapter keeps a
 * reference to the window and caches nothing: reads give the control's present text and writes go
 * straight to it. State values are handed out as references, so a caller's assignment changes the
 * window at once. Actions go either to the window's own methods or to free functions that are
 * given its grids or its waiting-list state.
 */
#include "reception/frmperson_form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/text_width.h"
#include "fee/stmt_totals.h"
#include "platform/ui/spread.h"
#include "reception/chart_cover_menu.h"
#include "reception/frmperson.h"
#include "reception/mask_edit.h"
#include "reception/month_calendar.h"
#include "reception/patient_call.h"
#include "reception/person_lists.h"
#include "reception/side_records.h"
#include "reception/visit_write.h"
#include "reception/wait_edit.h"

namespace qel {

namespace {

// An index is cast and used on the window's arrays as it stands, so callers must pass one that
// exists there. StatusPanel alone checks its number and answers an empty text outside 1 to 3.
class WindowForm : public PersonForm {
 public:
  explicit WindowForm(frmperson& w) : w_(w) {}

  Spread& PersonSpread(int index) override { return *w_.PersonSpread[size_t(index)]; }
  QString PersonMask(int index) const override { return w_.PersonMask[size_t(index)]->Text(); }
  void SetPersonMask(int index, const QString& text) override { w_.PersonMask[size_t(index)]->SetText(text); }
  QString PersonText(int index) const override { return w_.PersonText[size_t(index)]->text(); }
  void SetPersonText(int index, const QString& text) override { w_.PersonText[size_t(index)]->setText(text); }
  // The reception kind (3) is its number, whatever its place in the list: the settings may leave gaps.
  int16_t PersonCombo(int index) const override {
    QComboBox* c = w_.PersonCombo[size_t(index)];
    // No choice answers -1. Otherwise the number is read from the entry's text, so an entry
    // numbered 5 that stands at place 3 answers 5, while the other boxes answer their place.
    if (index == 3) return c->currentIndex() < 0 ? int16_t(-1) : Item_Number(c->currentText());
    return int16_t(c->currentIndex());
  }
  QString PersonComboText(int index) const override { return w_.PersonCombo[size_t(index)]->currentText(); }
  void SetPersonCombo(int index, int16_t item) override {
    QComboBox* c = w_.PersonCombo[size_t(index)];
    if (index == 3) {
      // The reverse of PersonCombo: the entries' texts are gathered so that the kind's number can
      // be turned into its place before the box is set.
      QStringList items;
      for (int k = 0; k < c->count(); ++k) items << c->itemText(k);
      c->setCurrentIndex(Item_IndexOfNumber(items, item));
      return;
    }
    c->setCurrentIndex(item);
  }
  QString Caption() const override { return w_.windowTitle(); }
  void SetCaption(const QString& text) override { w_.setWindowTitle(text); }
  QString SSPanel20() const override { return w_.SSPanel20->text(); }
  void SetSSPanel20(const QString& text) override { w_.SSPanel20->setText(text); }
  QString SSPanel23() const override { return w_.SSPanel23->text(); }
  void SetSSPanel23(const QString& text) override { w_.SSPanel23->setText(text); }
  QString StatusPanel(int n) const override {
    return n >= 1 && n <= 3 ? w_.StatusPanel[size_t(n)]->text() : QString();
  }
  QString LastYmdPanel() const override { return w_.LastYmdPanel->text(); }
  void SSMonth1_SetDayStyle(const QDate& day, const QString& styleSet) override { w_.SSMonth1->SetDayStyle(day, styleSet); }
  void SetFocusTo(const QString& objectName) override { w_.Focus_ByName(objectName); }
  void ChartBox_FocusKeep() override { w_.ChartBox_FocusKeep(); }

  // These references point into the window itself, so they must not be kept longer than it lives.
  QString& Person_FirstYmd() override { return w_.Person_FirstYmd; }
  QString& Person_SavedCode() override { return w_.Person_SavedCode; }
  bool& Record_Changed() override { return w_.Record_Changed; }
  Currency& Misu_Total() override { return w_.Misu_Total; }
  int32_t& Today_Row() override { return w_.Today_Row; }
  bool& Drop_Done() override { return w_.Wait.Drop_Done; }
  // The row comes from the namespace's shared variable, not from the window. The prefix is needed
  // because the method's own name hides it.
  int32_t Drop_Row() const override { return qel::Drop_Row; }
  bool& Johap_Found() override { return w_.Johap_Found; }
  bool& Ins_Changed() override { return w_.Ins_Changed; }

  void Person_FromScreen() override { w_.Person_FromScreen(); }
  void Family_ApplyChanges() override { w_.Family_ApplyChanges(); }
  void Johap_AddNew() override { w_.Johap_AddNew(); }
  void List_Search() override { w_.List_Search(); }
  void WaitList_AfterDrop() override {
    // The free function sees only the waiting-list state, so the list date is put there first; the
    // lists are drawn again once it has finished.
    w_.Wait.receptionDate = w_.List_Date();
    qel::WaitList_AfterDrop(w_.Wait);
    w_.Lists_Show();
  }
  void PayWait_Search() override { w_.PayWait_Search(); }
  void ChartCover_Print() override { ChartCover_PrintWindow(w_); }
  void Call_Board(const QString& text) override {
    // Filled anew for each call. The pointers are borrowed from the window, which goes on owning
    // the waiting state and the board's port.
    CallWindow window;
    window.name = QStringLiteral("frmperson");
    window.reception = &w_.Wait;
    window.CommBoard = w_.CommBoard.get();
    qel::Call_Board(window, text);
  }
  void ComCardWrite_Click() override { w_.ComCardWrite_Click(); }
  void PersonMask_KeyDown(int index, int keyCode, int shift) override { w_.PersonMask_KeyDown(index, keyCode, shift); }
  void Unload() override { w_.close(); }
  // Without the namespace prefix the name would find this method instead of the free function.
  void VisitGrid_Format() override { qel::VisitGrid_Format(*w_.PersonSpread[4]); }
  void VisitPay_History_Load(const QString& chartNo) override {
    // The free function fills the visit grid and returns the text for LastYmdPanel, so grid and
    // panel change together.
    w_.LastYmdPanel->setText(qel::VisitPay_History_Load(*w_.PersonSpread[4], chartNo, true));
  }
  // The insurer services' reader once installed; "NULL" until then.
  QString M2_SbrdnType_Read(const QString& ymd, const QString& id) override { return qel::M2_SbrdnType_Read(ymd, id); }
  LabEtcWrite LabEtc_Row_Write(int grid, int row, const QString& kind, const QString& dateBox, const QString& chartNo,
                        const QString& name, const QString& rowDate, const QString& key, bool onlyIfStored) override {
    return qel::LabEtc_Row_Write(*w_.PersonSpread[size_t(grid)], row, kind, dateBox, chartNo, name, rowDate, key,
                                 onlyIfStored);
  }

 private:
  frmperson& w_;
};

}  // namespace

std::unique_ptr<PersonForm> PersonForm_Of(frmperson& window) { return std::make_unique<WindowForm>(window); }

}  // namespace qel
