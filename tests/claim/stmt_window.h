// The claim window as the paper statements read it: an empty clinic, no printer, the statement grids
// at the run's sizes, and the text of a printed statement split into its lines.
#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <memory>

#include "claim/claim_run.h"
#include "claim/frm_ask_inf.h"
#include "claim/print/stmt_text.h"
#include "core/app_build.h"
#include "core/settings.h"
#include "fee/stmt_totals.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "tests/support/temp_root.h"

namespace qel::test {

// The lines of a statement's text, without the empty one after the last line end.
inline QStringList Stmt_Lines(const QByteArray& bytes) {
  QStringList out = Cp949_Decode(bytes).split(QStringLiteral("\r\n"));
  if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
  return out;
}

// Compares a printed text with tests/claim/golden/<file>; on a difference the text printed is left in the
// temp folder.
inline void Same_Golden(const char* file, const QByteArray& got) {
  QFile f(QString(QEL_SOURCE_DIR "/tests/claim/golden/") + file);
  const QByteArray want = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  if (got != want) {
    QFile out(QDir::temp().filePath(QString("qel_golden_") + file));
    if (out.open(QIODevice::WriteOnly)) out.write(got);
  }
  EXPECT_TRUE(got == want) << file << " (the text printed is in the temp folder)";
}

class StmtWindow : public ::testing::Test {
 protected:
  // The claim window on an empty clinic, statements handed to no printer.
  void OpenWindow() {
    App_Build = AppBuild::Qel_Ask;
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>(false);
    script_ = std::make_unique<Dialog_Script>();
    Ask_Printer = nullptr;
    w_ = std::make_unique<frmAskInf>();
  }
  // Empty fee, disease and prescription grids at the run's sizes, and a fresh run on its first row.
  void SizeGrids() {
    g().SetMaxCols(29);
    g().SetMaxRows(160);
    w_->AskDisSpread()->SetMaxCols(13);
    w_->AskDisSpread()->SetMaxRows(12);
    w_->SpPs->SetMaxCols(13);
    w_->SpPs->SetMaxRows(0);
    Ask_Run = ClaimRun{};
    Ask_Row = 1;
  }
  // The printing tab's claim month: 2008-05.
  void PrintMonth() {
    w_->AskComBo_[6]->clear();
    w_->AskComBo_[6]->addItem("2008년");
    w_->AskComBo_[7]->clear();
    w_->AskComBo_[7]->addItem("05월");
  }
  void CloseWindow() {
    w_.reset();
    Ask_Printer = nullptr;
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
  }

  Spread& g() { return *w_->SumPriceSpread(); }
  void Ps(int row, const QString& date, const QString& serial, const QString& name, const QString& code,
          const QString& dose, const QString& times, const QString& days, const QString& total) {
    Spread& p = *w_->SpPs;
    if (p.MaxRows() < row) p.SetMaxRows(row);
    p.SetText(row, 1, date);
    p.SetText(row, 2, serial);
    p.SetText(row, 4, name);
    p.SetText(row, 6, code);
    p.SetText(row, 7, dose);
    p.SetText(row, 8, times);
    p.SetText(row, 9, days);
    p.SetText(row, 11, total);
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<frmAskInf> w_;
};

}  // namespace qel::test
