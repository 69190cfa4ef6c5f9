// The DRG main window's own lookups into the fee master and the disease master, its two rounding
// rules, and the claim-month preparation that every tool command starts with.
#include <QDir>
#include <QFile>

#include "core/code_helpers.h"
#include "core/paths.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "drg/drg_load.h"
#include "drg/drg_setup.h"
#include "drg/frm_drg.h"
#include "fee/medi_slot.h"
#include "fee/money_round.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// A six-character month stands for its first day.
QString DrgLookup_Date(const QString& ymd) { return ymd.size() == 6 ? ymd + QStringLiteral("01") : ymd; }

// A column the table does not have reads as empty text, just like an empty cell, so callers test
// the value and not the table's layout.
QString DrgLookup_Text(const Query& q, const QString& column) {
  const int i = q.ColumnIndex(column);
  return i < 0 ? QString() : q.Value(i).toString();
}

}  // namespace

DrgMediSeek::DrgMediSeek(Database& db)
    : exact_(std::make_unique<Query>(db, QStringLiteral("select * from medi where code = ? order by rowid limit 1"))),
      folded_(std::make_unique<Query>(
          db, QStringLiteral("select * from medi where upper(rtrim(code)) = ? order by rowid limit 1"))) {}

DrgMediSeek::~DrgMediSeek() = default;

// The key is trimmed and put in capitals, so "zx30 " seeks "ZX30". A row stored in capitals wins
// even when a differently written twin stands earlier in the table. The pointer belongs to this
// object and must not outlive it. A blank code gives nullptr without running a query.
Query* DrgMediSeek::Seek(const QString& code) {
  const QString key = Trim(code).toUpper();
  if (key.isEmpty()) return nullptr;
  // the master's own capitals through its index first; a code stored in other letters by a full pass
  exact_->Reset();
  // The statements are reused from call to call, so each is reset before it takes a new key.
  exact_->Bind(1, key);
  if (exact_->Next()) return exact_.get();
  folded_->Reset();
  folded_->Bind(1, key);
  return folded_->Next() ? folded_.get() : nullptr;
}

QString Drg_FeeDbPath(const QString& mediCopyDb) {
  return (mediCopyDb.isEmpty() ? Setting_FeeDb() : mediCopyDb) + QStringLiteral(".mdb");
}

// The number returned picks the column suffix for the caller: slot 3 means nmk3, price13 and
// price23 of the same row.
int Drg_MediSlot(const Query& row, const QString& date) {
  // the fee engine's rule for the slot in force, over this row's start dates
  MediRecord m;
  for (int k = 1; k <= 5; ++k) m.jk[k] = Trim(DrgLookup_Text(row, QStringLiteral("jk%1").arg(k)));
  return Medi_SlotInForce(m, date);
}

// The seek goes first because its queries were made on the database behind lookupDb_. After this,
// Find_Danga opens the fee master itself on each call.
void FrmDRG::EndLookups() {
  lookupSeek_.reset();
  lookupDb_ = nullptr;
}

void Drg_MakeFolder(const QString& path) { QDir().mkpath(Path_Local(path)); }

// Returns the price in force on TYMD, or 0 when the database, the code or a dated slot is missing.
// In those cases JerioGB and name keep what the caller put in them, so a caller that reads them
// should preset them.
float FrmDRG::Find_Danga(const QString& tcode, const QString& TYMD, int16_t& JerioGB, QString& name) {
  const QString date = DrgLookup_Date(TYMD);
  // Declared before ownSeek so that it is destroyed after it; the queries must be gone before
  // their database closes.
  std::unique_ptr<Database> own;
  std::unique_ptr<DrgMediSeek> ownSeek;
  DrgMediSeek* seek = lookupSeek_.get();
  // With a shared database set, the seek is made on first use and kept for later calls until
  // EndLookups.
  if (lookupDb_ && !seek) {
    lookupSeek_ = std::make_unique<DrgMediSeek>(*lookupDb_);
    seek = lookupSeek_.get();
  }
  if (!seek) {
    own = Database::Open(Drg_FeeDbPath(Medi_Copy_DB), Database::ReadOnly);
    if (!own) return 0;
    ownSeek = std::make_unique<DrgMediSeek>(*own);
    seek = ownSeek.get();
  }
  const Query* row = seek->Seek(tcode);
  if (!row) return 0;
  const Query& q = *row;
  const int k = Drg_MediSlot(q, date);
  if (k == 0) return 0;
  name = Trim(DrgLookup_Text(q, QStringLiteral("nmk%1").arg(k)));
  const float p1 = float(Val(DrgLookup_Text(q, QStringLiteral("price1%1").arg(k))));
  // With br4 at 1 the row holds points, which are multiplied by Point_Danga: 120 points at 50 put
  // 6000 through RoundPrice. Codes beginning with zx are left out because they hold the rates
  // themselves; Point_Danga is loaded from zx30 through this very method and must not be
  // multiplied by its own earlier value.
  if (!tcode.toLower().startsWith(QLatin1String("zx")) && Val(DrgLookup_Text(q, QStringLiteral("br4"))) == 1) {
    const float p2 = float(Val(DrgLookup_Text(q, QStringLiteral("price2%1").arg(k))));
    Currency price = RoundPrice(Point_Danga * p2);
    JerioGB = 2;
    // No price from the second column falls back to the first, and JerioGB tells the caller which
    // of the two was used.
    if (price == Currency()) {
      price = RoundPrice(Point_Danga * p1);
      JerioGB = 1;
    }
    return float(price.ToDouble());
  }
  JerioGB = 1;
  return p1;
}

float FrmDRG::Find_Danga(const QString& tcode, const QString& TYMD) {
  int16_t kind = 0;
  QString name;
  return Find_Danga(tcode, TYMD, kind, name);
}

// Reads one chosen price column as Currency, without the passage through float that Find_Danga
// makes. It opens the fee master anew on each call and does not use the shared seek.
Currency FrmDRG::Find_ZX(const QString& tcode, const QString& TYMD, int16_t JerioGB) {
  const QString date = DrgLookup_Date(TYMD);
  auto db = Database::Open(Drg_FeeDbPath(Medi_Copy_DB), Database::ReadOnly);
  if (!db) return Currency();
  DrgMediSeek seek(*db);
  const Query* row = seek.Seek(tcode);
  if (!row) return Currency();
  const Query& q = *row;
  const int k = Drg_MediSlot(q, date);
  if (k == 0) return Currency();
  // JerioGB becomes the first digit of the column name and the slot the second: 1 with slot 5
  // reads price15. A value outside 1 to 5 would name no such price column. The message appears
  // only once the code and its slot have been found.
  if (JerioGB < 1 || JerioGB > 5) {
    Msg_Box(QStringLiteral("find_zx function error"));
    return Currency();
  }
  return Currency::FromDouble(Val(DrgLookup_Text(q, QStringLiteral("price%1%2").arg(JerioGB).arg(k))));
}

Currency FrmDRG::RoundPrice(float Pricex) { return Round_Won10(Pricex); }

Currency FrmDRG::SaSa_O_Ip(Currency KumYek) { return Round_Won(KumYek); }

// 1 to 4 keep their digit, 5 and 6 share "8", and anything else, such as 0 or 7, becomes "1".
QString FrmDRG::CodeGb(int16_t val1) {
  if (val1 >= 1 && val1 <= 4) return QString::number(val1);
  if (val1 == 5 || val1 == 6) return QStringLiteral("8");
  return QStringLiteral("1");
}

// Returns a name for a typed code. A nonzero FIndex looks in the fee master and leaves both codes
// alone; 0 looks in the disease master, rewrites Fcode to its dotted form and sets FYCode to the
// form without a dot. A blank Fcode returns at once with nothing changed.
QString FrmDRG::FindData(int16_t FIndex, QString& Fcode, QString& FYCode) {
  if (Trim(Fcode).isEmpty()) return QString();
  if (FIndex != 0) {
    auto db = Database::Open(Drg_FeeDbPath(Medi_Copy_DB), Database::ReadOnly);
    if (!db) return QString();
    // codes compare without regard to letter case, as the original engine compared them
    Query q(*db, QStringLiteral("select nmk5 from medi where upper(rtrim(ycode5)) = ? order by rowid"));
    q.Bind(1, Trim(Fcode).toUpper());
    return q.Next() ? q.Value(0).toString() : QString();
  }
  if (Fcode.endsWith(QLatin1Char('-')) || Fcode.endsWith(QLatin1Char('+')) || Fcode.endsWith(QLatin1Char('*')))
    Fcode.chop(1);
  // "J1890-" has lost its mark by now and becomes "J18.90". Codes of three characters or fewer, or
  // with a dot already, stay as they are.
  const QString t = Trim(Fcode);
  if (t.size() > 3 && !t.contains(QLatin1Char('.'))) Fcode = t.left(3) + QLatin1Char('.') + t.mid(3);
  const bool own = Setting_ChartDiseaseEntryNo() == 2;
  QString name;
  bool found = false;
  if (auto db = Database::Open(Setting_DiseaseDb() + QStringLiteral(".mdb"), Database::ReadOnly)) {
    const auto seek = [&](const char* column) {
      Query q(*db, QStringLiteral("select code, nmk from dis where upper(rtrim(%1)) = ? order by rowid")
                       .arg(QString::fromLatin1(column)));
      q.Bind(1, Trim(Fcode).toUpper());
      if (!q.Next()) return false;
      FYCode = Trim(q.Value(0).toString());
      name = Trim(q.Value(1).toString());
      return true;
    };
    // With the setting at 2, the mycode column is tried before the code column. Either way FYCode
    // receives the code column of the row found.
    found = own ? (seek("mycode") || seek("code")) : seek("code");
  }
  // On a miss, or when the disease master cannot be opened, the typed code stands in and the name
  // stays empty. This comes before the dot is removed so that both outcomes end in the same form,
  // "J18.90" as "J1890".
  if (!found) FYCode = Fcode;
  if (Trim(FYCode).size() > 3 && FYCode.contains(QLatin1Char('.'))) FYCode.remove(FYCode.indexOf(QLatin1Char('.')), 1);
  return name;
}

// Deletes the files directly in the folder, not its subfolders. A blank or missing folder gives
// false, an empty one true. It stops at the first file it cannot delete, and those earlier in name
// order are already gone.
bool FrmDRG::FileS_Delete(const QString& folder) {
  const QString path = Trim(folder);
  if (path.isEmpty()) return false;
  QDir dir(Path_Local(path));
  if (!dir.exists()) return false;
  const QStringList files = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& name : files) {
    const QString local = Path_Local(path + QStringLiteral("\\") + name);
    // a read-only file stays, as it does on the clinic's machines
    const bool readOnly = !(QFile::permissions(local) & QFileDevice::WriteOwner);
    // The permission is tested apart from the removal because on some systems the folder's rights,
    // not the file's, decide whether a file can be deleted.
    if (readOnly || !QFile::remove(local)) {
      Msg_Box(QStringLiteral("DB를 삭제하는중 에러가 발생했습니다.\r\nDB : ") + name, vbOKOnly, QStringLiteral("에러.."));
      return false;
    }
  }
  return true;
}

// Unlike FileS_Delete, this passes over files it cannot remove and shows no message.
void FrmDRG::CopyFolder_Empty() {
  const QString s310 = Setting_DrgFolder();
  // Without this, an empty setting would make the path "\Copy_DB" and empty a folder outside the
  // DRG folder.
  if (s310.isEmpty()) return;
  QDir dir(Path_Local(s310 + QStringLiteral("\\Copy_DB")));
  if (!dir.exists()) return;
  for (const QString& name : dir.entryList(QDir::Files | QDir::NoDotAndDotDot)) dir.remove(name);
}

// Index 0 does the whole preparation, index 4 reloads the rates without the folder and copy steps,
// and other values refresh just the zx153 and zx154 amounts and the layout. False means the caller
// must not go on.
bool FrmDRG::ClaimPrepare(int index) {
  if (index == 0) {
    const QString s310 = Setting_DrgFolder();
    if (s310.isEmpty() || !QDir(Path_Local(s310)).exists()) {
      Msg_Box(QStringLiteral("DRG 청구 디렉토리를 확인하세요 - 설정310"), vbOKOnly, QStringLiteral("에러.."));
      return false;
    }
    const QString copyFolder = s310 + QStringLiteral("\\Copy_DB");
    if (DrgIni_UseCopy == 1) {
      // The folder is made first because FileS_Delete answers false for a missing one.
      Drg_MakeFolder(copyFolder);
      if (!FileS_Delete(copyFolder)) return false;
    }
    QString fee = Setting_FeeDb() + QStringLiteral(".mdb");
    if (DrgIni_UseCopy == 1) {
      const QString copy = copyFolder + QStringLiteral("\\medi.mdb");
      Kill_IfExists(copy);
      // without its copy every lookup of the claim would price 0
      if (!Db_BackupCopy(fee, copy)) {
        Msg_Box(QStringLiteral("기준 수가 자료를 복사하지 못했습니다.\r\nDB : ") + fee, vbExclamation, QStringLiteral("에러.."));
        return false;
      }
      fee = copy;
    }
    // Cuts the four bytes of ".mdb", which Drg_FeeDbPath adds again. It is set before the rates
    // are read because lookups without a shared database open this path.
    Medi_Copy_DB = Str_CutByte(fee, int16_t(Str_ByteLen(fee) - 4));
  }
  // Year and month make six characters, which the lookups take as the first of the month: 202403
  // is sought as 20240301.
  const QString month = ClaimYear() + ClaimMonth();
  if (index == 0 || index == 4) {
    Point_Danga = Find_Danga(QStringLiteral("zx30"), month);
    Kasan_Rate = Find_Danga(QStringLiteral("zx40"), month);
    Bonin_Rate = Find_Danga(QStringLiteral("zx43"), month);
    Zx46_Rate = Find_Danga(QStringLiteral("zx46"), month);
    Zx121_Rate = Find_Danga(QStringLiteral("zx121"), month);
  }
  Zx153_Rate = Find_ZX(QStringLiteral("zx153"), month, 1);
  Zx154_Rate = Find_ZX(QStringLiteral("zx154"), month, 1);
  if (index == 0) {
    // The years are compared as text, which gives the right order as long as they have four
    // digits.
    if (ClaimYear() < QLatin1String("2003")) {
      SpBody[2]->SetText(1, 1, QStringLiteral("올해점수당단가"));
      SpBody[2]->SetText(2, 1, QStringLiteral("작년점수당단가"));
      SpBody[2]->SetText(1, 2, QString());
      SpBody[2]->SetText(2, 2, QString());
      ReadSetup();
    } else {
      SpBody[2]->SetText(1, 1, QStringLiteral("DRG점수당단가"));
      SpBody[2]->SetText(2, 1, QString());
      SpBody[2]->SetText(1, 2, QString());
      SpBody[2]->SetText(2, 2, QString());
    }
  }
  LoadLayout();
  return true;
}

}  // namespace qel
