#include "core/ipinf_grid.h"

#include "core/grid_helpers.h"
#include "core/record_store.h"
#include "core/records/claim_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// "####-##-##": an eight-digit date with its dashes; anything else as it stands, trimmed.
QString Date_Dashed(const QVariant& v) {
  const QString t = Trim(v.toString());
  if (t.size() == 8) return t.left(4) + '-' + t.mid(4, 2) + '-' + t.mid(6, 2);
  return t;
}

QString Text_Of(const Query& q, const char* col) { return Trim(q.Value(QString::fromLatin1(col)).toString()); }
int Int_Of(const Query& q, const char* col) { return int(Val(q.Value(QString::fromLatin1(col)).toString())); }

void Put(Spread& g, int row, int col, const QString& text) { g.SetText(row, col, text); }

void Put_Combo(Spread& g, int row, int col, int position) {
  g.SetRow(row);
  g.SetCol(col);
  g.SetTypeComboBoxCurSel(position);
}

// tn2 of an industrial-accident episode: 3, 5, 7 are the list places 1 to 3.
int SanKind_Position(int tn2) {
  switch (tn2) {
    case 3: return 1;
    case 5: return 2;
    case 7: return 3;
    default: return 0;
  }
}

void Stopped(const DbError& e) {
  Msg_Box(QStringLiteral("실행이 중단되었습니다.\n확인후 다시 실행하시기 바랍니다. [") + Err_Proc + '/' + Err_Key +
              QStringLiteral("]\n\n오류번호 : ") + QString::number(e.code) + QStringLiteral("\n오류설명 : ") + e.text,
          vbInformation);
}

}  // namespace

bool IpInf_IsMedAid(int bun, const QString& choStartil) {
  return (bun == 8 || bun == 9) && Trim(choStartil) >= QLatin1String("20070701");
}

void IpInf_Search(Spread& g, const QString& chartNo, std::vector<IpInfColumn>* columns) {
  Err_Proc = QStringLiteral("IpInf_Search");
  if (columns) columns->clear();
  Err_Key.clear();
  Sp_BlockAction(g, 1, 1, g.MaxCols(), g.MaxRows(), Spread::ActionClearText, g.MaxRows(), 1, 1);

  DbError err;
  auto db = Database::Open(Db_IpInf + ".mdb", Database::ReadOnly, &err);
  if (!db) {
    Stopped(err);
    return;
  }
  // Numbered episodes in their number order (the text column alone puts "10" before "2").
  Query q(*db, QStringLiteral("SELECT * FROM ipinf WHERE code = ? ORDER BY CAST(No AS INTEGER), No"));
  q.Bind(1, Trim(chartNo));
  int i = 0;
  while (q.Next()) {
    ++i;
    Err_Key = Text_Of(q, "Key");
    // five prepared columns stay to the right of the episodes, laid out as the last one
    g.SetMaxCols(i + 5);
    g.SetColWidth(i + 5, g.ColWidth(1));
    // a column added here is numbered as the designed ones are
    if (g.GetText(0, i + 5).isEmpty() && !g.GetText(0, 1).isEmpty()) g.SetText(0, i + 5, QString::number(i + 5));
    g.SetCol(i + 4);
    g.SetRow(1);
    g.SetCol2(i + 4);
    g.SetRow2(g.MaxRows());
    g.SetDestCol(i + 5);
    g.SetDestRow(1);
    g.SetBlockMode(true);
    g.SetAction(Spread::ActionCopyRange);
    g.SetBlockMode(false);

    // The episode goes into the next column by order: its number may be 0, blank or repeated.
    const int c = i;
    if (columns) columns->push_back({Text_Of(q, "Key"), Text_Of(q, "No")});
    const int bun = Int_Of(q, "Bun");
    Put_Combo(g, 1, c, bun);
    Put(g, 2, c, Date_Dashed(q.Value("Inil")));
    Put(g, 3, c, Date_Dashed(q.Value("Outil")));
    const int jin = Int_Of(q, "Jinkulga");
    Put_Combo(g, 4, c, jin == 9 ? 6 : jin);
    Put(g, 5, c, Text_Of(q, "IpBil"));
    Put(g, 6, c, Text_Of(q, "Iproom"));
    Put(g, 7, c, Date_Dashed(q.Value("ChoStartil")));
    Put(g, 8, c, Date_Dashed(q.Value("ChoEndil")));
    Put(g, 9, c, Text_Of(q, "AsCode"));
    Put_Combo(g, 10, c, Int_Of(q, "AsCodeBun"));
    const QString office = Text_Of(q, "Officenm");
    g.SetRow(12);
    g.SetCol(c);
    if (IpInf_IsMedAid(bun, q.Value("ChoStartil").toString())) {
      g.SetCellType(CellType::Button);
      g.SetTypeButtonText(office.isEmpty() ? QStringLiteral("승인요청") : QStringLiteral("승인취소"));
      Put(g, 11, c, office);
      Rec_IpInf.Officenm = office;
    } else {
      g.SetCellType(CellType::Edit);
      Put(g, 21, c, office);
    }
    Put(g, 13, c, Text_Of(q, "Nursenm"));
    Put(g, 14, c, Text_Of(q, "Drnm"));
    Put(g, 15, c, QString::number(Int_Of(q, "tn1")));
    Put(g, 16, c, Date_Dashed(q.Value("Startil")));
    Put(g, 17, c, Date_Dashed(q.Value("Sungil")));
    Put(g, 18, c, Date_Dashed(q.Value("Balil")));
    Put_Combo(g, 19, c, Int_Of(q, "Chirokulga"));
    Put(g, 20, c, Text_Of(q, "Dispart"));
    // The later columns may be missing from an old file: their rows stay empty then.
    if (Setting_EdiPartnerIdIndustrialValue() > 0) {
      Put(g, 22, c, Text_Of(q, "SanSaup"));
      Put(g, 23, c, Text_Of(q, "SanYoyang"));
    }
    Put_Combo(g, 24, c, SanKind_Position(Int_Of(q, "tn2")));
    Put_Combo(g, 25, c, Int_Of(q, "tn3"));
    if (Setting_CopayCeilingOn()) {
      static const char* const kSums[] = {"SHTot", "SHBonin", "SHChung", "SHChogwa", "SHBonginSil"};
      for (int k = 0; k < 5; ++k) {
        const QVariant v = q.Value(QString::fromLatin1(kSums[k]));
        if (!v.isNull()) Put(g, 26 + k, c, QString::number(v.toDouble()));
      }
    }
  }
  if (q.Error().Failed()) {
    Stopped(q.Error());
    return;
  }
  if (i > 0) {
    g.SetCol(i);
    g.SetRow(1);
    g.SetAction(Spread::ActionActiveCell);
  }
}

}  // namespace qel
