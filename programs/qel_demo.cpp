// Makes the demo clinic under QEL_ROOT: qel_demo <data/demo folder>.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "chart/visit_details.h"
#include "core/demo_clinic.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "desk/card/card_setup.h"
#include "desk/ledger/ledger_layouts.h"
#include "platform/db/database.h"
#include "platform/outside/edi_client.h"
#include "platform/win/path_local.h"
#include "programs/startup_report.h"
#include "reception/visit_write.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  qel::Startup_FileMode();  // the clinic is installed for its users' group
  if (argc < 2) {
    std::fprintf(stderr, "usage: qel_demo <demo folder>\n");
    return 2;
  }
  QString err;
  if (!qel::Demo_Create(QString::fromLocal8Bit(argv[1]), &err)) {
    std::fprintf(stderr, "%s\n", err.toLocal8Bit().constData());
    return 1;
  }
  // The demo clinic has an outside program that reads the visit list: its list.dbf is installed.
  const QString mirror = qel::Setup_ReadMain(255);
  if (!mirror.isEmpty()) qel::ListDbf_Create(mirror);
  // The memo database of the claim memos and specific details is installed with its table.
  const QString memo = qel::Setup_ReadMain(33);
  if (!memo.isEmpty()) qel::AskMemo_CreateDb(memo + "_memo.mdb");
  // The card terminal's library folder, as the simulator stands in for it.
  qel::Card_SimInstall();
  // The empty claim database that every claim run starts from, installed with the claim programs.
  if (!memo.isEmpty()) {
    auto ask = qel::Database::Open(memo + ".mdb", qel::Database::Create);
    if (!ask || !qel::Schema_CreateTable(*ask, 25) || !qel::Schema_CreateTable(*ask, 27)) {
      std::fprintf(stderr, "%s.mdb\n", memo.toLocal8Bit().constData());
      return 1;
    }
  }
  // The folders of the diskette and EDI claim files.
  for (int code : {41, 42}) {
    const QString folder = qel::Setup_ReadMain(code);
    if (!folder.isEmpty()) QDir().mkpath(qel::Path_Local(folder));
  }
  // The EDI claim client's programs and send folder, as its simulator stands in for it.
  const QString ediSend = qel::Setup_ReadMain(268);
  if (!ediSend.isEmpty()) qel::EdiClient_SimInstall(ediSend);
  // The payment ledger's grid layouts are installed in the clinic's layout folder.
  qel::Ledger_LayoutFiles();
  return 0;
}
