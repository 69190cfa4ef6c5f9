/*
 * Opens the search and statistics windows, each a local object that lives until its modal run
 * ends, and ties them to the hooks and to the right button of the status bar.
 */
#include "reception/reception_searches.h"

#include <QStatusBar>

#include "platform/ui/dialogs.h"
#include "reception/chart_cover_menu.h"
#include "reception/command_bar.h"
#include "reception/frm_ip_stats.h"
#include "reception/frm_per_list.h"
#include "reception/frm_person_cnt.h"
#include "reception/frm_post_list.h"
#include "reception/frmperson.h"

namespace qel {

void PerList_Show(QWidget* parent) {
  frmPerList frm(parent);
  Show_Modal(&frm);
}

void PostList_Show(QWidget* parent) {
  frmPostList frm(parent);
  Show_Modal(&frm);
}

void PersonCnt_Show(QWidget* parent) {
  frmPersonCnt frm(parent);
  frm.Form_Load();
  Show_Modal(&frm);
}

void ReceptionSearches_Install(frmperson& w) {
  // Both hooks are filled only when empty, so one that the program installed earlier stays in
  // force.
  if (!FrmIpStats_Show) FrmIpStats_Show = [] { FrmIpStats_Open(); };
  if (!FrmPerList_Show) FrmPerList_Show = [](QWidget* parent) { PerList_Show(parent); };
  if (!w.StatusBar1) return;
  w.StatusBar1->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(w.StatusBar1, &QWidget::customContextMenuRequested, &w, [&w] { PersonCnt_Show(&w); });
  // the panels lie over the bar: their right button is the bar's
  for (QWidget* panel : w.StatusBar1->findChildren<QWidget*>()) {
    // Only panels that exist at this moment are found, so the bar must have its panels before this
    // runs.
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(panel, &QWidget::customContextMenuRequested, &w, [&w] { PersonCnt_Show(&w); });
  }
}

}  // namespace qel
