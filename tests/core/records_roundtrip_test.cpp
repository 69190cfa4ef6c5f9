// Every record of the catalogue: a record filled field by field is saved, blanked and found again,
// and holds exactly what was saved (in every program build that carries it).
#include "core/records/chart_records.h"
#include "core/records/claim_records.h"
#include "core/records/master_records.h"
#include "core/records/person_records.h"
#include "core/records/record_layout.h"
#include "tests/core/records_fixture.h"

namespace qel {
namespace {

using test::RecordsTest;

bool In_Table(const TableDef& t, const ColDesc& d) { return (d.part & t.part) && Col_InBuild(d); }

QVariant Field_Value(const LayoutColumn& c, void* rec) {
  const void* f = c.Field(rec);
  switch (c.desc->type) {
    case ColType::Text:
    case ColType::VarText: return *static_cast<const QString*>(f);
    case ColType::I2: return int(*static_cast<const int16_t*>(f));
    case ColType::I4: return int(*static_cast<const int32_t*>(f));
    case ColType::R4: return double(*static_cast<const float*>(f));
    case ColType::Cy: return qlonglong(static_cast<const Currency*>(f)->Raw());
  }
  return {};
}

// A text of its own for field i that fits the field: Hangul where there is room.
QString Sample_Text(int i, int width) {
  if (width >= 6) return QStringLiteral("가") + QString::number(i % 1000);
  return QString::number(i).right(width);
}

// Fills every field the table holds, the key field with the key; returns what a find must give back.
std::vector<std::pair<const LayoutColumn*, QVariant>> Fill(const TableDef& t, const QString& key) {
  const RecordLayout& layout = *t.layout;
  t.clear();
  std::vector<std::pair<const LayoutColumn*, QVariant>> expected;
  int i = 0;
  for (const LayoutColumn& c : Layout_Columns(layout)) {
    const ColDesc& d = *c.desc;
    if (!In_Table(t, d)) continue;
    ++i;
    void* f = c.Field(layout.rec);
    const bool isKey = c.lname == QString(t.index[0]);
    switch (d.type) {
      case ColType::Text:
        *static_cast<QString*>(f) = isKey ? key : c.lname == "ymd" ? QStringLiteral("20090101") : Sample_Text(i, d.width);
        break;
      case ColType::VarText: *static_cast<QString*>(f) = "tx" + QString::number(i); break;
      case ColType::I2: *static_cast<int16_t*>(f) = isKey ? int16_t(key.toInt()) : int16_t(i % 300 + 1); break;
      case ColType::I4: *static_cast<int32_t*>(f) = 100000 + i; break;
      case ColType::R4: *static_cast<float*>(f) = float(i) + 0.5f; break;
      case ColType::Cy: *static_cast<Currency*>(f) = Currency::FromDouble(i * 10 + 0.25); break;
    }
  }
  for (const LayoutColumn& c : Layout_Columns(layout)) {
    const ColDesc& d = *c.desc;
    if (!In_Table(t, d)) continue;
    QVariant v = Field_Value(c, layout.rec);
    if (d.type == ColType::Text) {
      v = Fixed_Text(v.toString(), d.width);
      // never read, or never written: a find gives the blank of a clear
      if (d.read == ColRead::Never || d.write == ColWrite::None) v = QString(d.width, ' ');
    }
    expected.push_back({&c, v});
  }
  return expected;
}

void Round_Trip(RecordsTest& fixture, const char* build, const std::vector<int16_t>& tables) {
  Medi_Ver = 2;
  for (int16_t no : tables.empty() ? Table_Numbers() : tables) {
    const TableDef& t = *Table_Def(no);
    if (!t.layout || no == 18) continue;
    const QString path = QStringLiteral("c:\\qel\\db\\T%1.mdb").arg(no);
    fixture.MakeDb(path, {no});
    const QString key = no == 9 ? QStringLiteral("12") : QStringLiteral("K%1").arg(no);
    const auto expected = Fill(t, key);
    EXPECT_GE(expected.size(), 2u) << no;
    ASSERT_EQ(Save_Data(no, key, path, 1), 0) << build << " table " << no;
    t.clear();
    ASSERT_TRUE(Find_Data(no, key, path, 1)) << build << " table " << no << " " << Data_Err.text.toStdString();
    int differing = 0;
    for (const auto& [c, v] : expected) {
      const QVariant got = Field_Value(*c, t.layout->rec);
      if (got != v && ++differing <= 3)
        ADD_FAILURE() << build << " table " << no << " " << c->name.toStdString() << ": "
                      << got.toString().toStdString() << " != " << v.toString().toStdString();
    }
    // saving the found record again changes nothing
    ASSERT_EQ(Save_Data(no, key, path, 1), 0);
    EXPECT_EQ(fixture.Scalar(path, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(t.table)).toInt(), 1);
  }
}

TEST_F(RecordsTest, EveryRecordIsFoundAsSaved) {
  // every table in the chart program; in the other builds the records that differ there
  const struct {
    AppBuild build;
    const char* name;
    std::vector<int16_t> tables;
  } builds[] = {{AppBuild::Qel, "Qel", {}},
                {AppBuild::Qel_Ask_200803, "Qel_Ask_200803", {17, 19, 35}},
                {AppBuild::QelSetting, "QelSetting", {35}}};
  for (const auto& [build, name, tables] : builds) {
    App_Build = build;
    Round_Trip(*this, name, tables);
    Data_CloseAll();
    for (int16_t no : Table_Numbers()) QFile::remove(root_->Local(QStringLiteral("c:\\qel\\db\\T%1.mdb").arg(no)));
  }
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
}

}  // namespace
}  // namespace qel
