#include "core/fee_rates.h"

#include <array>

#include "core/app_build.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "core/setting_names.h"

namespace qel {

// ---------------------------------------------------------------------------------------------
// Slot choice: runs for nearly every fee line, so it parses the usual all-digit dates itself and
// leaves any other text to Val.

namespace {

// The numeric value of a text as Val reads it; plain digit runs (the stored dates) without Val.
double Text_Number(QStringView t) {
  if (t.isEmpty()) return 0;
  if (t.size() <= 15) {
    int64_t n = 0;
    bool digits = true;
    for (QChar c : t) {
      const char16_t u = c.unicode();
      if (u < u'0' || u > u'9') {
        digits = false;
        break;
      }
      n = n * 10 + (u - u'0');
    }
    if (digits) return static_cast<double>(n);
  }
  return Val(t.toString());
}

}  // namespace

double Rate_DateNumber(const QString& date) {
  if (date.size() == 10) {
    // yyyy-mm-dd read as yyyymmdd
    QChar ymd[8] = {date[0], date[1], date[2], date[3], date[5], date[6], date[8], date[9]};
    return Text_Number(QStringView(ymd, 8));
  }
  return Text_Number(date);
}

int Zx_Slot(int item, double dateNumber) {
  if (item < 1 || item > Zx_ItemCount) return 0;
  for (int s = 5; s >= 1; --s)
    if (Zx_TabJk(item, s) <= dateNumber) return s;
  return 0;
}

int Zx_Slot(int item, const QString& date) { return Zx_Slot(item, Rate_DateNumber(date)); }

int Zd_Slot(int item, double dateNumber) {
  if (item < 1 || item > Zd_ItemCount) return 0;
  const auto& jk = std::as_const(Zd_TabJk);
  for (int s = 5; s >= 1; --s)
    if (Text_Number(jk(item, s)) <= dateNumber) return s;
  return 0;
}

int Zd_Slot(int item, const QString& date) { return Zd_Slot(item, Rate_DateNumber(date)); }

// ---------------------------------------------------------------------------------------------
// Loads

namespace {

const QString kMediMissing = QStringLiteral("'수가자료'를 확인 하세요.");

// Item number k of a rate code "<prefix><k>" as the seeks of the loads find it: the code (letters in
// any case, trailing blanks ignored) must be exactly prefix + the number written with `digits`
// digits (0: without leading zeros). 0 when the code is no such row.
int Rate_Item(const QString& code, const QString& prefix, int digits, int maxItem) {
  const QString c = RTrim(code).toUpper();
  if (!c.startsWith(prefix)) return 0;
  const QString num = c.mid(prefix.size());
  bool ok = false;
  const int k = num.toInt(&ok);
  if (!ok || k < 1 || k > maxItem) return 0;
  const QString canonical = digits > 0 ? QString::number(k).rightJustified(digits, '0') : QString::number(k);
  return num == canonical ? k : 0;
}

// Column positions of the slot columns in a "select *" of medi (-1 where the layout lacks one).
struct SlotColumns {
  int jk[6];
  int price[6][6];  // [set][slot]
  explicit SlotColumns(const Query& q) {
    for (int s = 1; s <= 5; ++s) {
      jk[s] = q.ColumnIndex(QStringLiteral("jk%1").arg(s));
      for (int p = 1; p <= 5; ++p) price[p][s] = q.ColumnIndex(QStringLiteral("price%1%2").arg(p).arg(s));
    }
  }
};

float Price_Value(const Query& q, int col) { return col < 0 ? 0.0f : static_cast<float>(q.Value(col).toDouble()); }

}  // namespace

void Zx_TablesClear() {
  Zx_TabJk.Fill(0);
  Zx_Tab1.Fill(0);
  Zx_Tab2.Fill(0);
  Zx_Tab3.Fill(0);
  Zx_Tab4.Fill(0);
  Zx_Tab5.Fill(0);
}

void Zx_LoadRows(Database& medi, int lastItem) {
  // One pass over the ZX rows instead of 154 seeks; the first row of a code is the one a seek finds.
  Query q(medi, QStringLiteral("select * from medi where code like 'zx%'"));
  if (!q.Ok()) return;
  const SlotColumns col(q);
  const int codeCol = q.ColumnIndex(QStringLiteral("code"));
  if (codeCol < 0) return;
  std::array<bool, Zx_ItemCount + 1> seen{};
  RateGrid<float, Zx_ItemCount>* tabs[6] = {nullptr, &Zx_Tab1, &Zx_Tab2, &Zx_Tab3, &Zx_Tab4, &Zx_Tab5};
  while (q.Next()) {
    const int k = Rate_Item(q.Value(codeCol).toString(), QStringLiteral("ZX"), 0, Zx_ItemCount);
    if (k == 0 || k > lastItem || seen[k]) continue;
    seen[k] = true;
    for (int s = 1; s <= 5; ++s) {
      Zx_TabJk(k, s) = col.jk[s] < 0 ? 0 : CLng(Val(q.Value(col.jk[s]).toString()));
      for (int p = 1; p <= 5; ++p) (*tabs[p])(k, s) = Price_Value(q, col.price[p][s]);
    }
  }
}

void Load_ZdRates() {
  Zd_TabJk.Fill(QString());
  Zd_Tab1.Fill(0);
  Zd_Tab2.Fill(0);

  auto db = Database::Open(Db_Medi + ".mdb", Database::ReadOnly);
  if (!db) {
    Msg_Box(kMediMissing);
    App_End(1);
    return;
  }
  if (!db->TableExists(QStringLiteral("medi"))) {
    Msg_Box(kMediMissing);
    return;
  }
  {
    Query q(*db, QStringLiteral("select * from medi where code like 'zd%'"));
    const int codeCol = q.ColumnIndex(QStringLiteral("code"));
    if (q.Ok() && codeCol >= 0) {
      const SlotColumns col(q);
      std::array<bool, Zd_ItemCount + 1> seen{};
      while (q.Next()) {
        // ZD001 to ZD100: a row ZD101 is not loaded.
        const int k = Rate_Item(q.Value(codeCol).toString(), QStringLiteral("ZD"), 3, 100);
        if (k == 0 || seen[k]) continue;
        seen[k] = true;
        for (int s = 1; s <= 5; ++s) {
          Zd_TabJk(k, s) = col.jk[s] < 0 ? QString() : q.Value(col.jk[s]).toString();
          Zd_Tab1(k, s) = Price_Value(q, col.price[1][s]);
          Zd_Tab2(k, s) = Price_Value(q, col.price[2][s]);
        }
      }
    }
  }
  db.reset();
  // retries of a busy database step, read by the list readers
  if (Setting_DbOpenRetriesValue() == 0) Setup_Ary(553) = QStringLiteral("20");
}

int16_t Medi_Format() {
  auto db = Database::Open(Db_Medi + ".mdb", Database::ReadOnly);
  if (!db) return Medi_Ver;
  for (const QString& c : db->Columns(QStringLiteral("medi")))
    if (c.toUpper() == QLatin1String("BR75")) return 2;
  return 1;
}

// ---------------------------------------------------------------------------------------------
// Class_Zx

namespace {

// One dated slot of a medi row as stored (null where the row has no value).
struct Slot {
  QVariant jk, price[6], nmk, nme, ycode;
};

QString Slot_Column(const char* stem, int slot) { return QString::fromLatin1(stem) + QString::number(slot); }
QString Price_Column(int set, int slot) { return QStringLiteral("price%1%2").arg(set).arg(slot); }

// The row of a code (letters in any case, trailing blanks ignored): its rowid and slots.
bool Read_ZxRow(Database& db, const QString& code, qint64* rowid, Slot sl[6], DbError* err) {
  Query q(db, QStringLiteral("select rowid as qel_rowid, * from medi where upper(rtrim(code)) = ? order by rowid limit 1"));
  if (!q.Ok()) {
    *err = q.Error();
    return false;
  }
  q.Bind(1, RTrim(code).toUpper());
  if (!q.Next()) {
    *err = q.Error();
    return false;
  }
  *rowid = q.Value(0).toLongLong();
  for (int s = 1; s <= 5; ++s) {
    sl[s].jk = q.Value(Slot_Column("jk", s));
    for (int p = 1; p <= 5; ++p) sl[s].price[p] = q.Value(Price_Column(p, s));
    sl[s].nmk = q.Value(Slot_Column("nmk", s));
    sl[s].nme = q.Value(Slot_Column("nme", s));
    sl[s].ycode = q.Value(Slot_Column("ycode", s));
  }
  return true;
}


// "insert into medi (...) values (?, ...)" for the columns, all of them bound.
QString Medi_InsertSql(const QStringList& cols) {
  QStringList quoted, marks;
  for (const QString& c : cols) {
    quoted << Db_QuoteName(c);
    marks << QStringLiteral("?");
  }
  return "insert into medi (" + quoted.join(", ") + ") values (" + marks.join(", ") + ")";
}

}  // namespace

void Class_Zx::Clear() {
  YCode.clear();
  Jk.clear();
  Nmk.clear();
  Price1 = Price2 = Price3 = Price4 = Price5 = Currency();
}

bool Class_Zx::Insert() {
  dbPath_ = Db_Medi;
  bool result = false;
  DbError err;
  auto db = Database::Open(dbPath_ + ".mdb", Database::ReadWrite, &err);
  if (db) {
    qint64 rowid = 0;
    Slot sl[6];
    const bool exists = Read_ZxRow(*db, Code, &rowid, sl, &err);
    if (!exists && !err.Failed()) {
      const QString name = Str_CutByte(Trim(Nmk), 50);
      const Currency prices[6] = {{}, Price1, Price2, Price3, Price4, Price5};
      QStringList cols{QStringLiteral("code"), QStringLiteral("Br1"), QStringLiteral("Jk5"), QStringLiteral("Nmk5"),
                       QStringLiteral("Nme5")};
      QVariantList vals{Trim(Code), 1, Trim(Jk), name, name};
      for (int p = 1; p <= 5; ++p) {
        cols << Price_Column(p, 5);
        vals << prices[p].ToDouble();
      }
      if (db->Begin(&err)) {
        if (db->Exec(Medi_InsertSql(cols), vals, &err) && db->Commit(&err)) {
          result = true;
        } else {
          db->Rollback();
        }
      }
    }
  }
  db.reset();
  Clear();
  return result;
}

bool Class_Zx::Update() {
  dbPath_ = Db_Medi;
  auto db = Database::Open(dbPath_ + ".mdb", Database::ReadWrite);
  if (!db) {
    Clear();
    return false;
  }
  DbError err;
  qint64 rowid = 0;
  Slot sl[6];
  const bool exists = Read_ZxRow(*db, Code, &rowid, sl, &err);
  if (err.Failed()) {
    Clear();
    return false;
  }
  bool result = !exists;

  // Target slot: the slot of the same date, or the highest slot whose date is older (the slots below
  // it move down one place, slot 1 leaving).
  int target = 0;
  for (int c = 5; c >= 2 && target == 0; --c) {
    const QString d = Trim(sl[c].jk.toString());
    if (d == Jk) {
      target = c;
    } else if (d < Jk) {
      for (int i = 1; i <= c - 1; ++i) sl[i] = sl[i + 1];
      target = c;
    }
  }
  if (target == 0) {
    // Older than every dated slot from 2 up: writing it into slot 5 would overwrite the newest value.
    Msg_Box(Msg_Lines(QStringLiteral("자동수가 코드(ZX)의 적용일자가 등록된 적용일자보다 이전이므로 저장하지 않았습니다.[][]코드 : ") +
                      Code + QStringLiteral("[]적용일자 : ") + Jk + QStringLiteral("[]명칭 : ") + Nmk),
            vbExclamation, QStringLiteral("에러.."));
    Clear();
    return false;
  }

  const Currency prices[6] = {{}, Price1, Price2, Price3, Price4, Price5};
  const bool sameDate = Trim(sl[target].jk.toString()) == Jk;
  if (sameDate) {
    const Currency stored = Currency::FromDouble(sl[target].price[1].toDouble());
    if (Price1 > Currency() && Price1 != stored)
      Msg_Box(Msg_Lines(QStringLiteral("자동수가 코드(ZX) 또는 종별구분(설정13)을 확인하세요[][]코드 : ") + Code +
                        QStringLiteral("[]적용일자 : ") + Jk + QStringLiteral("[]명칭 : ") + Nmk),
              vbExclamation, QStringLiteral("에러.."));
  } else {
    Slot& t = sl[target];
    t.jk = Jk;
    for (int p = 1; p <= 5; ++p) t.price[p] = prices[p].ToDouble();
    t.nmk = t.nme = Str_CutByte(Trim(Nmk), 50);
    t.ycode = Trim(YCode);
    result = true;
  }

  // Save the row: code and class always; the slots when one was written.
  QStringList cols{QStringLiteral("code"), QStringLiteral("Br1")};
  QVariantList vals{Trim(Code), 1};
  if (!sameDate) {
    for (int s = 1; s <= 5; ++s) {
      if (!exists && s < target) continue;  // a new row's empty slots stay empty
      cols << Slot_Column("jk", s);
      vals << sl[s].jk;
      for (int p = 1; p <= 5; ++p) {
        cols << Price_Column(p, s);
        vals << sl[s].price[p];
      }
      cols << Slot_Column("nmk", s) << Slot_Column("nme", s) << Slot_Column("ycode", s);
      vals << sl[s].nmk << sl[s].nme << sl[s].ycode;
    }
  }
  bool saved;
  if (exists) {
    QStringList sets;
    for (const QString& c : cols) sets << Db_QuoteName(c) + " = ?";
    vals << rowid;
    saved = db->Exec("update medi set " + sets.join(", ") + " where rowid = ?", vals, &err);
  } else {
    saved = db->Exec(Medi_InsertSql(cols), vals, &err);
  }
  db.reset();
  Clear();
  return saved && result;
}

// ---------------------------------------------------------------------------------------------

void Zx_Update2008() {
  struct NewCode {
    const char* code;
    const char* jk;
    const char* nmk;
    int64_t price1, price2;
  };
  static const NewCode codes[] = {
      {"ZX122", "20070701", "의료급여 1종 본인부담금 1차기관(미발행/발행)", 1500, 1000},
      {"ZX123", "20070701", "의료급여 1종 본인부담금 2차기관(미발행/발행)", 2000, 1500},
      {"ZX124", "20070701", "의료급여 1종 CT 본인부담율 1차기관", 5, 0},
      {"ZX125", "20070701", "의료급여 1종 CT 본인부담율 2차기관", 5, 0},
      {"ZX126", "20070801", "6세미만 외래 본인부담율", 70, 0},
      {"ZX153", "20080101", "기본식대 본인부담율", 50, 0},
      {"ZX154", "20080101", "6세미만 입원 본인부담율", 10, 0},
  };
  Class_Zx zx;
  for (const NewCode& c : codes) {
    zx.Code = QString::fromUtf8(c.code);
    zx.Jk = QString::fromUtf8(c.jk);
    zx.Nmk = QString::fromUtf8(c.nmk);
    zx.Price1 = Currency::FromWon(c.price1);
    zx.Price2 = Currency::FromWon(c.price2);
    zx.Insert();
  }

  const double kind = Setting_InstitutionKindNo();
  const bool hospital = kind == 3 || kind == 6;
  const Currency factor = hospital ? Currency::FromRaw(622000) : Currency::FromRaw(621000);
  const QString notice = hospital ? QStringLiteral("병원급 점수당 단가 62.2원을 적용하였습니다.")
                                  : QStringLiteral("의원급 점수당 단가 62.1원을 적용하였습니다.");
  zx.Code = QStringLiteral("ZX30");
  zx.Jk = QStringLiteral("20080101");
  zx.Nmk = QStringLiteral("점수당 단가 (환산지수)");
  zx.Price1 = factor;
  if (zx.Update())
    Msg_Box(Msg_Lines(notice + QStringLiteral("[][]2008년도부터 유형별 분류에 따라 점수당단가 를 적용합니다.[][]"
                                              "종합병원,병원 및 요양병원 : 62.2원[]의원 : 62.1원 (변경없음)[]"
                                              "약국 : 63.1원[][][]* 이메세지는 다시 표시되지 않습니다.")),
            vbOKOnly, QStringLiteral("점수당단가 업데이트 알림"));
}

}  // namespace qel
