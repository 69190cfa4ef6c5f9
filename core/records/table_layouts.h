// Layouts of the tables kept without a fixed-length record: side files whose rows their windows read
// and write by column name. Each lists its columns with the declared types the installed files hold,
// so that a file made now matches one made by an earlier install column for column, and its indexes
// by their stored names. The schema creates them (Schema_CreateTableLayout).
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "core/schema_base.h"

namespace qel {

struct TableIndex {
  QString name;  // as stored: these files name their indexes without the table's prefix
  QStringList columns;
  bool unique = false;
};

struct TableLayout {
  QString name;
  std::vector<SchemaColumn> columns;  // type as declared ("" untyped), dflt "" for none
  std::vector<TableIndex> indexes;
};

// The e-prescription file PS<yymm>.mdb: the prescription heads and their lines.
const TableLayout& PsHead_Layout();
const TableLayout& PsSlip_Layout();
// The night-time marks of the order lines (<setting 33>_tj.mdb).
const TableLayout& AskTj_Layout();
// The obstetric record file's notes and the ear-nose-throat exam values.
const TableLayout& Ob_Layout();
const TableLayout& EntLab_Layout();
// The claim memo database: the columns of its first version; the upgrade's columns follow them.
const TableLayout& AskMemo_Layout();
// The physiotherapists of a room's config.mdb.
const TableLayout& Physio_Layout();
// The staff register.
const TableLayout& Employee_Layout();
// The delivery database: the pregnancy rows and the items of the delivery notes.
const TableLayout& PrgData_Layout();
const TableLayout& DvNote_Layout();

// The archive of deleted patients (person file + "D.mdb"): the stamp of a deletion, then (list only)
// the kind of row, then the columns copied from the patient or visit row. Untyped, as installed.
const QStringList& Archive_StampColumns();
const QStringList& PersonArchive_Copied();
const QStringList& ListArchive_Copied();
const TableLayout& PersonArchive_Layout();  // table person
const TableLayout& ListArchive_Layout();    // table list

}  // namespace qel
