/*
 * Keeps the report margins in two arrays in memory and carries them to and from one row of
 * prnset.mdb. Tbl_Margins_Load fills the arrays, Tbl_Margin_Show and Tbl_Margin_Store exchange
 * single values with the text boxes, and Tbl_Margins_Save writes all slots at once. Storing a box
 * changes memory alone, so an edit outlasts the program only through a later save.
 */
#include "statistics/frame/tbl_margins.h"

#include <QLineEdit>

#include "core/vb_convert.h"

#include <QFileInfo>

#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

const QString kPrnSet = QStringLiteral("c:\\qel\\prnset.mdb");
const QString kPrnTemplate = QStringLiteral("c:\\qel\\ask.mdb");
const QString kPrnKey = QStringLiteral("qeltable");

// Slot 12 has its left margin in column i12 and its top margin in column ii12.
QString Margin_LeftColumn(int slot) { return QStringLiteral("i") + QString::number(slot); }
QString Margin_TopColumn(int slot) { return QStringLiteral("ii") + QString::number(slot); }

void Margin_Message(const QString& what) {
  Msg_Box(QStringLiteral("인쇄 여백을 ") + what + QStringLiteral(" 못했습니다. '") + kPrnSet +
          QStringLiteral("'를 확인 하세요."));
}

}  // namespace

bool Tbl_Margins_Load() {
  Tbl_MarginLeft.fill(0);
  Tbl_MarginTop.fill(0);
  if (!QFileInfo(Path_Local(kPrnSet)).isFile()) return true;

  auto db = Database::Open(kPrnSet, Database::ReadOnly);
  if (!db) {
    Margin_Message(QStringLiteral("읽지"));
    return false;
  }
  Query q(*db, QStringLiteral("select * from ask_head where \"key\" = ?"));
  q.Bind(1, kPrnKey);
  if (!q.Ok()) {
    Margin_Message(QStringLiteral("읽지"));
    return false;
  }
  // No row and a failed read both make Next return false; the query's error tells them apart.
  if (!q.Next()) {
    if (!q.Error().Failed()) return true;
    Margin_Message(QStringLiteral("읽지"));
    return false;
  }
  for (int i = 1; i <= Tbl_MarginSlots; ++i) {
    const int l = q.ColumnIndex(Margin_LeftColumn(i)), t = q.ColumnIndex(Margin_TopColumn(i));
    if (l < 0 || t < 0) {
      // One absent column voids the whole load, and the slots already copied are zeroed so that no
      // half-read set remains.
      Tbl_MarginLeft.fill(0);
      Tbl_MarginTop.fill(0);
      Margin_Message(QStringLiteral("읽지"));
      return false;
    }
    Tbl_MarginLeft[i] = q.Value(l).toFloat();
    Tbl_MarginTop[i] = q.Value(t).toFloat();
  }
  return true;
}

bool Tbl_Margins_Save() {
  if (!QFileInfo(Path_Local(kPrnSet)).isFile()) {
    if (!QFileInfo(Path_Local(kPrnTemplate)).isFile()) {
      // Nothing to lose while every margin is 0; otherwise the user hears that they were not kept.
      bool any = false;
      for (int i = 1; i <= Tbl_MarginSlots; ++i) any = any || Tbl_MarginLeft[i] != 0 || Tbl_MarginTop[i] != 0;
      if (any) Margin_Message(QStringLiteral("저장하지"));
      return false;
    }
    if (!Db_BackupCopy(kPrnTemplate, kPrnSet)) {
      Margin_Message(QStringLiteral("저장하지"));
      return false;
    }
  }

  auto db = Database::Open(kPrnSet, Database::ReadWrite);
  DbError err;
  if (!db || !db->Begin(&err)) {
    Margin_Message(QStringLiteral("저장하지"));
    return false;
  }
  // The count chooses between update and insert below; a failure of this query shows in err, which
  // is tested before the count is used.
  const QVariant found = db->Scalar(QStringLiteral("select count(*) from ask_head where \"key\" = ?"), {kPrnKey}, &err);
  QStringList columns;
  QVariantList values;
  // Names and values are built in the same order, i1, ii1, i2, ii2 and so on, because the
  // statements bind by position: 120 margins, plus the key.
  for (int i = 1; i <= Tbl_MarginSlots; ++i) {
    columns << Margin_LeftColumn(i) << Margin_TopColumn(i);
    values << double(Tbl_MarginLeft[i]) << double(Tbl_MarginTop[i]);
  }
  bool ok = !err.Failed();
  if (ok && found.toInt() > 0) {
    QStringList sets;
    for (const QString& c : columns) sets << c + QStringLiteral(" = ?");
    // The key is the last placeholder of the update but the first of the insert, so it is appended
    // here and prepended there.
    values << kPrnKey;
    ok = db->Exec(QStringLiteral("update ask_head set ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" where \"key\" = ?"),
                  values, &err);
  } else if (ok) {
    values.prepend(kPrnKey);
    ok = db->Exec(QStringLiteral("insert into ask_head (\"key\", ") + columns.join(QStringLiteral(", ")) +
                      QStringLiteral(") values (?") + QStringLiteral(", ?").repeated(columns.size()) + QStringLiteral(")"),
                  values, &err);
  }
  if (ok) ok = db->Commit(&err);
  if (!ok) {
    db->Rollback();
    Margin_Message(QStringLiteral("저장하지"));
  }
  return ok;
}

void Tbl_Margin_Show(int slot, QLineEdit* left, QLineEdit* top) {
  if (slot < 1 || slot > Tbl_MarginSlots) return;
  left->setText(QString::number(double(Tbl_MarginLeft[size_t(slot)])));
  top->setText(QString::number(double(Tbl_MarginTop[size_t(slot)])));
}

void Tbl_Margin_Store(int slot, int index, const QString& text) {
  if (slot < 1 || slot > Tbl_MarginSlots) return;
  const float v = float(Val(text));
  if (index == 0) Tbl_MarginLeft[size_t(slot)] = v;
  else Tbl_MarginTop[size_t(slot)] = v;
}

}  // namespace qel
