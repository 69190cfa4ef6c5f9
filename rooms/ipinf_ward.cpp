#include "rooms/ipinf_ward.h"

#include <QDate>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <cmath>

#include "core/grid_helpers.h"
#include "core/patient_helpers.h"
#include "core/joint_write.h"
#include "core/record_store.h"
#include "core/records/claim_records.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/print/receipt_amounts.h"
#include "fee/claim_list.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "rooms/ipinf_charges.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// yyyymmdd of a typed date ("yyyy-mm-dd" or yyyymmdd); "" for an empty cell; false for no real day.
bool WardDate_Ymd(const QString& text, QString* ymd) {
  QString t = Trim(text);
  t.remove('-');
  ymd->clear();
  if (t.isEmpty()) return true;
  if (t.size() != 8 || !QDate::fromString(t, QStringLiteral("yyyyMMdd")).isValid()) return false;
  *ymd = t;
  return true;
}

QString WardCell(const Spread& g, int r, int c) { return Trim(g.GetText(r, c)); }

// The number of the first n characters of a list cell (blank gives 0).
int16_t WardFirst(const Spread& g, int r, int c, int n) { return int16_t(Val(WardCell(g, r, c).left(n))); }

bool WardAmount(const QString& text, int32_t* v) {
  const QString t = Trim(text).remove(',');
  if (t.isEmpty()) {
    *v = 0;
    return true;
  }
  bool ok = false;
  const double d = t.toDouble(&ok);
  if (!ok || std::abs(d) > 2e9) return false;
  *v = int32_t(std::llround(d));
  return true;
}

constexpr int kWardDateRows[] = {2, 3, 7, 8, 16, 17, 18};
constexpr int kMisuKeyWidth = 25;  // misu.Key

}  // namespace

// --- room file and list ---------------------------------------------------------------------------

QString RoomFile_Path() {
  const QString s = Setting_ChartDb();
  return s.left(std::max<qsizetype>(0, s.size() - 2)) + QStringLiteral("Room_Inf.dat");
}

namespace {

std::vector<RoomLine> RoomFile_Lines(const QByteArray& bytes) {
  std::vector<RoomLine> out;
  for (QByteArray raw : bytes.split('\n')) {
    raw.replace('\r', "");
    const QString line = Cp949_Decode(raw);
    if (Trim(line).isEmpty()) continue;
    RoomLine l;
    const int first = line.indexOf('^');
    if (first < 0) {
      l.grade = Trim(line);
    } else {
      const int second = line.indexOf('^', first + 1);
      const int last = line.lastIndexOf('^');
      l.ward = Trim(line.left(first));
      l.room = second < 0 ? QString() : Trim(line.mid(first + 1, second - first - 1));
      l.grade = Trim(line.mid(last + 1));
    }
    out.push_back(l);
  }
  return out;
}

}  // namespace

RoomFileRead RoomFile_Take(const QString& path) {
  RoomFileRead r;
  QFile f(Path_Local(path));
  r.exists = f.open(QIODevice::ReadOnly);
  if (r.exists) r.bytes = f.readAll();
  return r;
}

std::vector<RoomLine> RoomFile_Read(const QString& path) { return RoomFile_Lines(RoomFile_Take(path).bytes); }

bool RoomFile_Save(const Spread& editor, const QString& path, QString* msg, RoomFileRead* read, bool* stale) {
  if (stale) *stale = false;
  QByteArray out;
  for (int r = 1; r <= editor.MaxRows(); ++r) {
    const QString ward = WardCell(editor, r, 1);
    if (ward.isEmpty()) continue;
    if (ward.contains('^') || WardCell(editor, r, 2).contains('^') || WardCell(editor, r, 3).contains('^')) {
      *msg = QString::number(r) + QStringLiteral("행 : 입원실에 \"^\"는 쓸 수 없습니다.");
      return false;
    }
    out += Cp949_Encode(ward + '^' + WardCell(editor, r, 2) + '^' + WardCell(editor, r, 3)) + "\r\n";
  }
  // desks saving the file at once take turns: the file is compared and replaced under its lock
  QLockFile lock(Path_Local(path) + QStringLiteral(".lck"));
  if (read) {
    lock.setStaleLockTime(30000);
    if (!lock.tryLock(std::max(1000, Db_BusyTimeoutMs))) {
      *msg = path + QStringLiteral(" 파일을 다른 곳에서 저장하고 있어 저장하지 못했습니다.\r\n잠시 후 다시 저장하세요.");
      return false;
    }
    const RoomFileRead now = RoomFile_Take(path);
    if (now.exists != read->exists || now.bytes != read->bytes) {
      if (stale) *stale = true;
      *msg = QStringLiteral("입원실 목록(") + path +
             QStringLiteral(")이 이 화면에서 읽은 뒤 다른 곳에서 바뀌어 저장하지 않았습니다.\r\n"
                            "파일에 저장된 목록을 다시 보여 드립니다. 바꿀 내용은 다시 입력하세요.");
      return false;
    }
  }
  // the new file replaces the old one only when written whole
  QSaveFile f(Path_Local(path));
  if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit()) {
    *msg = path + QStringLiteral(" 파일을 저장하지 못했습니다.");
    return false;
  }
  if (read) *read = RoomFileRead{true, out};
  return true;
}

QString IpList_Sql(int combo1, int combo2) {
  QString s = QStringLiteral("select * from ipinf where trim(inil) <> ''");
  if (combo1 == 10) s += QStringLiteral(" and bun = 0");
  else if (combo1 > 0) s += QStringLiteral(" and bun = ") + QString::number(combo1);
  if (combo2 == 1) s += QStringLiteral(" and tn1 = 0 and trim(outil) = ''");
  else if (combo2 == 2) s += QStringLiteral(" and tn1 = 0 and trim(outil) <> ''");
  else if (combo2 == 3) s += QStringLiteral(" and tn1 = 1 and trim(outil) <> ''");
  return s + QStringLiteral(" order by inil");
}

namespace {

void IpList_Sort(Spread& g, int k1, int k2) {
  if (g.MaxRows() < 1) return;
  g.SortRows(1, 1, g.MaxRows(), g.MaxCols(), {{k1}, {k2}});
}

void IpList_Fill(Spread& g, int r, const Query& q) {
  const int bun = int(Val(q.Value(QStringLiteral("Bun")).toString()));
  auto v = [&q](const char* n) { return Trim(q.Value(QString::fromLatin1(n)).toString()); };
  g.SetText(r, 1, v("IpBil"));
  g.SetText(r, 2, v("Iproom"));
  g.SetText(r, 3, v("code"));
  g.SetText(r, 4, v("nm"));
  g.SetText(r, 5, v("Outil") > QLatin1String("1") ? QStringLiteral("퇴") : QString());
  g.SetText(r, 6, (bun == 2 || bun == 3) ? v("Jinkulga") : v("Chirokulga"));
  g.SetText(r, 7, v("Startil"));
  g.SetText(r, 8, v("Sungil"));
  g.SetText(r, 9, v("Balil"));
  g.SetText(r, 10, v("Officenm"));
  g.SetText(r, 11, v("Dispart"));
  g.SetText(r, 12, v("Inil") + v("Outil"));
  g.SetText(r, 14, v("Tt1") == QLatin1String("9") ? QStringLiteral("9") : QString());
}

}  // namespace

void IpList_Load(Spread& list, Spread& editor, int combo1, int combo2, RoomFileRead* read) {
  list.SetMaxRows(0);
  const QString path = RoomFile_Path();
  const RoomFileRead file = RoomFile_Take(path);
  if (read) *read = file;
  if (file.exists) {
    const std::vector<RoomLine> lines = RoomFile_Lines(file.bytes);
    editor.SetMaxRows(0);
    editor.SetMaxRows(int(lines.size()));
    list.SetMaxRows(int(lines.size()));
    for (int i = 0; i < int(lines.size()); ++i) {
      list.SetText(i + 1, 1, lines[size_t(i)].ward);
      list.SetText(i + 1, 2, lines[size_t(i)].room);
      editor.SetText(i + 1, 1, lines[size_t(i)].ward);
      editor.SetText(i + 1, 2, lines[size_t(i)].room);
      editor.SetText(i + 1, 3, lines[size_t(i)].grade);
    }
    if (lines.empty()) editor.SetMaxRows(20);
    IpList_Sort(list, 1, 2);
    IpList_Sort(editor, 1, 2);
  }
  auto db = Database::Open(Db_IpInf + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return;
  Query q(*db, IpList_Sql(combo1, combo2));
  while (q.Next()) {
    if (int(Val(q.Value(QStringLiteral("tn1")).toString())) == 0) {
      const QString ward = Trim(q.Value(QStringLiteral("IpBil")).toString()).toUpper();
      const QString room = Trim(q.Value(QStringLiteral("Iproom")).toString()).toUpper();
      bool matched = false;
      for (int r = 1; r <= list.MaxRows(); ++r) {
        const QString w = WardCell(list, r, 1), rm = WardCell(list, r, 2);
        if (w.isEmpty() && rm.isEmpty()) break;
        if (w.toUpper() == ward && rm.toUpper() == room) {
          IpList_Fill(list, r, q);
          matched = true;
        }
      }
      if (!matched) {
        list.SetMaxRows(list.MaxRows() + 1);
        IpList_Fill(list, list.MaxRows(), q);
      }
    } else {
      list.SetMaxRows(list.MaxRows() + 1);
      const int r = list.MaxRows();
      IpList_Fill(list, r, q);
      list.SetRow(r);
      list.SetCol(-1);
      list.SetBackColor(kIpClosedColor);
    }
  }
}

// --- admission records --------------------------------------------------------------------------

namespace {

// The episode as column c of the ward grid shows it (only the fields the grid writes); false with msg
// for a date that is no day.
bool Ward_Episode(const Spread& g, int c, const QString& name, IpInfRecord* e, QString* msg) {
  QString dates[31];
  for (int row : kWardDateRows) {
    if (!WardDate_Ymd(g.GetText(row, c), &dates[row])) {
      if (msg) *msg = WardCell(g, row, 0) + QStringLiteral(" : 날짜를 확인하세요. (예: 2008-01-05)");
      return false;
    }
  }
  *e = IpInfRecord{};
  e->Nm = Trim(name);
  e->Bun = WardFirst(g, 1, c, 1);
  e->Inil = dates[2];
  e->Outil = dates[3];
  e->Jinkulga = WardFirst(g, 4, c, 1);
  e->IpBil = WardCell(g, 5, c).left(10);
  e->Iproom = WardCell(g, 6, c).left(10);
  e->ChoStartil = dates[7];
  e->ChoEndil = dates[8];
  e->AsCode = WardCell(g, 9, c).left(15);
  e->AsCodeBun = WardFirst(g, 10, c, 1);
  e->Nursenm = WardCell(g, 13, c).left(12);
  e->Drnm = WardCell(g, 14, c).left(12);
  e->tn[1] = int16_t(Val(WardCell(g, 15, c)));
  e->Startil = dates[16];
  e->Sungil = dates[17];
  e->Balil = dates[18];
  e->Chirokulga = WardFirst(g, 19, c, 1);
  e->Dispart = WardCell(g, 20, c).left(10);
  if (Setting_EdiPartnerIdIndustrialValue() > 0) {
    e->SanSaup = WardCell(g, 22, c).left(10);
    e->SanYoyang = WardCell(g, 23, c).left(3);
  }
  e->tn[2] = WardFirst(g, 24, c, 2);
  e->tn[3] = WardFirst(g, 25, c, 2);
  if (Setting_CopayCeilingOn()) e->SHBonin = float(Val(WardCell(g, 27, c)));
  e->Officenm = (IpInf_IsMedAid(e->Bun, e->ChoStartil) ? WardCell(g, 11, c) : WardCell(g, 21, c)).left(60);
  return true;
}

QString Ward_FieldText(const QString& v) { return Trim(v); }
QString Ward_FieldText(int16_t v) { return QString::number(v); }
QString Ward_FieldText(float v) { return QString::number(double(v)); }

// The fields the ward grid writes, each with the grid row whose title names it (0: the name; the
// office row is 21, or 11 for a medical-aid approval).
struct WardField {
  int row;
  QString (*get)(const IpInfRecord&);
  void (*put)(IpInfRecord& to, const IpInfRecord& from);
};
#define QEL_WARDF(row, m)                                                     \
  WardField {                                                                 \
    row, [](const IpInfRecord& e) { return Ward_FieldText(e.m); },            \
        [](IpInfRecord& d, const IpInfRecord& s) { d.m = s.m; }               \
  }
const WardField kWardFields[] = {
    QEL_WARDF(0, Nm),          QEL_WARDF(1, Bun),         QEL_WARDF(2, Inil),       QEL_WARDF(3, Outil),
    QEL_WARDF(4, Jinkulga),    QEL_WARDF(5, IpBil),       QEL_WARDF(6, Iproom),     QEL_WARDF(7, ChoStartil),
    QEL_WARDF(8, ChoEndil),    QEL_WARDF(9, AsCode),      QEL_WARDF(10, AsCodeBun), QEL_WARDF(13, Nursenm),
    QEL_WARDF(14, Drnm),       QEL_WARDF(15, tn[1]),      QEL_WARDF(16, Startil),   QEL_WARDF(17, Sungil),
    QEL_WARDF(18, Balil),      QEL_WARDF(19, Chirokulga), QEL_WARDF(20, Dispart),   QEL_WARDF(22, SanSaup),
    QEL_WARDF(23, SanYoyang),  QEL_WARDF(24, tn[2]),      QEL_WARDF(25, tn[3]),     QEL_WARDF(27, SHBonin),
    QEL_WARDF(21, Officenm),
};
#undef QEL_WARDF

}  // namespace

std::vector<WardEpisodeRead> Admission_ReadColumns(const Spread& g, const std::vector<IpInfColumn>& columns) {
  const QString path = Db_IpInf + QStringLiteral(".mdb");
  std::vector<WardEpisodeRead> read(columns.size());
  for (size_t i = 0; i < columns.size(); ++i) {
    if (Trim(columns[i].key).isEmpty()) continue;
    Clear_IpInf();
    if (!Find_Data(61, Trim(columns[i].key), path, 1)) continue;
    read[i].stored = Rec_IpInf;
    // the name is the patient's panel, not a grid row: as read, it is the stored one
    read[i].known = Ward_Episode(g, int(i) + 1, Rec_IpInf.Nm, &read[i].shown, nullptr);
  }
  return read;
}

bool Admission_Save(Spread& g, int c, int r, const QString& chartNo, const QString& name, const QString& kind,
                    QString* msg, const QString& storedKey, const QString& storedNo, WardEpisodeRead* read,
                    bool* stale) {
  if (stale) *stale = false;
  const QString code = Trim(chartNo), nm = Trim(name);
  if (code.isEmpty() || nm.isEmpty() || c < 1) return true;
  IpInfRecord shown;
  if (!Ward_Episode(g, c, nm, &shown, msg)) return false;
  if (r == 5 && !shown.IpBil.isEmpty()) {
    Rec_IpInf.IpBil = shown.IpBil;  // the ward the free room is looked for in
    Ward_FreeRoom(g, [&g, c] {
      g.SetRow(6);
      g.SetCol(c);
    });
    shown.Iproom = WardCell(g, 6, c).left(10);
  }
  // an admission read from the file keeps its own row (the loader packs the columns); a new one is No c
  const bool stored = !Trim(storedKey).isEmpty();
  const QString no = stored ? Trim(storedNo) : QStringLiteral("%1").arg(c, 5, 10, QLatin1Char('0'));
  const QString key = stored ? Trim(storedKey) : code + '^' + no;
  const QString path = Db_IpInf + QStringLiteral(".mdb");
  const bool known = stored && read && read->known;
  // the fields changed in the grid since the column was read: only those are written over the row as
  // it stands, so what another desk (or the chart's inpatient page) stored meanwhile in the others stays
  std::vector<const WardField*> changed;
  const bool industrial = Setting_EdiPartnerIdIndustrialValue() > 0, ceiling = Setting_CopayCeilingOn();
  for (const WardField& f : kWardFields) {
    // rows the grid does not show under these settings are never written
    if ((f.row == 22 || f.row == 23) && !industrial) continue;
    if (f.row == 27 && !ceiling) continue;
    if (!known || f.get(shown) != f.get(read->shown)) changed.push_back(&f);
  }
  if (changed.empty()) return true;
  // a confirmed discharge turns the patient back to the kind before the stay, in the discharge's own write
  std::vector<JointStep> kinds;
  if (shown.tn[1] == 1) {
    const int k = int(Val(Trim(kind).left(1)));
    if (k == 0 || k == 1) Person_SetGbSteps(code, int16_t(k), -1, -1, &kinds);
    else if (k == 8 || k == 9) Person_SetGbSteps(code, int16_t(k - 6), -1, -1, &kinds);
  }
  int16_t saved = 0;
  bool taken = false, gone = false;
  QString elsewhere;  // the titles of the fields another desk changed
  for (int attempt = 0; attempt < 20; ++attempt) {
    QVariantList before;
    Clear_IpInf();
    if (stored) {
      // what other programs wrote into the row (tn4, tn5, tt1 .. tt5, the SH amounts) stays; a read
      // that failed would write those columns blank, so the save stops
      const bool readOk = Row_Values(path, QStringLiteral("ipinf"), QStringLiteral("Key"), key, &before);
      if (!readOk || !Find_Data(61, key, path, 1)) {
        if (!readOk || Data_Err.Failed() || !before.isEmpty()) {
          *msg = Db_IpInf + QStringLiteral(" 데이타베이스 확인 : 입원 기록을 읽지 못해 저장하지 않았습니다.");
          return false;
        }
        gone = true;
        break;
      }
      QStringList titles;
      for (const WardField* f : changed)
        if (known && f->get(Rec_IpInf) != f->get(read->stored) && f->get(Rec_IpInf) != f->get(shown))
          titles << (f->row == 0 ? QStringLiteral("이름") : WardCell(g, f->row, 0));
      if (!titles.isEmpty()) {
        titles.removeAll(QString());
        elsewhere = titles.isEmpty() ? QStringLiteral("일부") : titles.join(QStringLiteral(", "));
        break;
      }
    }
    Rec_IpInf.Key = key;
    Rec_IpInf.code = code;
    Rec_IpInf.No = no;
    for (const WardField* f : changed) f->put(Rec_IpInf, shown);
    // inside the write: a stored row untouched since it was read just now; a new admission is only
    // ever inserted, a row another desk stored under the key meanwhile stays
    bool moved = false;
    JointStep check{path, 0, QString(), 1, [&](Database& db, const QString& schema, DbError* e) {
                      QVariantList now;
                      if (!Row_Values(db, schema + QStringLiteral(".ipinf"), QStringLiteral("Key"), key, &now, e)) return false;
                      if (stored) {
                        moved = now != before;
                        return !moved;
                      }
                      taken = !now.isEmpty();
                      return !taken;
                    }};
    std::vector<JointStep> steps{check, JointStep{path, 61, key, 1, {}}};
    steps.insert(steps.end(), kinds.begin(), kinds.end());
    saved = Save_Joint(steps);
    if (saved != -1 || !moved) break;
    saved = 0;  // another desk wrote the row between the read and the write: read it again
  }
  if (taken) {
    *msg = QString::number(c) + QStringLiteral("번째 입원은 다른 곳에서 먼저 저장되었습니다. 환자를 다시 불러 확인하세요.");
    if (stale) *stale = true;
    return false;
  }
  if (gone || !elsewhere.isEmpty()) {
    *msg = (gone ? QStringLiteral("이 입원 정보는 다른 곳에서 지워졌습니다.")
                 : QStringLiteral("이 입원 정보의 ") + elsewhere + QStringLiteral(" 항목이 다른 곳에서 바뀌었습니다.")) +
           QStringLiteral("\n\n다시 읽은 입원 정보를 확인하세요.");
    if (stale) *stale = true;
    return false;
  }
  if (saved < 0) saved = 9;
  if (saved == 0 && read) {
    // what is stored now is what the column was read as
    if (!read->known) read->stored = Rec_IpInf;
    for (const WardField* f : changed) f->put(read->stored, shown);
    read->shown = shown;
    read->known = true;
  }
  if (saved > 0) {
    *msg = Db_IpInf + QStringLiteral(" 데이타베이스 확인");
    return false;
  }
  return true;
}

int Admission_Find(const Spread& g, const QString& key) {
  for (int c = g.MaxCols(); c >= 1; --c) {
    QString in, out;
    WardDate_Ymd(g.GetText(2, c), &in);
    WardDate_Ymd(g.GetText(3, c), &out);
    const QString joined = in + out;
    if (key.isEmpty() ? !joined.isEmpty() : joined == key) return c;
  }
  return 0;
}

QString Admission_Hosil(const Spread& g, int c) {
  const QString ward = WardCell(g, 5, c);
  return ward + (ward.isEmpty() ? QString() : QStringLiteral("-")) + WardCell(g, 6, c);
}

// --- schedule -----------------------------------------------------------------------------------

QString Schedule_SlotLabel(int n) {
  const int minutes = (n - 1) * 30;
  int h = minutes / 60;
  const bool pm = h >= 12;
  if (h > 12) h -= 12;
  return QStringLiteral("%1:%2").arg(h, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0')) +
         (pm ? QStringLiteral("오후") : QStringLiteral("오전"));
}

QStringList Schedule_Days(const QString& chartNo) {
  QStringList days;
  auto db = Database::Open(Db_Holiday + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return days;
  Query q(*db, QStringLiteral("select ymd, mem from schedule where code = ? order by ymd asc, no asc"));
  q.Bind(1, QStringLiteral("^") + Trim(chartNo));
  QString prev;
  while (q.Next()) {
    if (Trim(q.Value(1).toString()).isEmpty()) continue;
    const QString ymd = Trim(q.Value(0).toString());
    if (ymd == prev) continue;
    QString ok;
    if (WardDate_Ymd(ymd, &ok) && !ok.isEmpty()) {
      days << ok;
      prev = ymd;
    } else {
      prev.clear();
    }
  }
  return days;
}

namespace {

QStringList Slots_Of(Database& db, const QString& schema, const QString& chartNo, const QString& ymd) {
  QStringList slotTexts;
  for (int i = 0; i <= 48; ++i) slotTexts << QString();
  Query q(db, QStringLiteral("select no, mem from ") + schema +
                  QStringLiteral("schedule where code = ? and trim(ymd) = ? order by no asc"));
  q.Bind(1, QStringLiteral("^") + Trim(chartNo));
  q.Bind(2, Trim(ymd));
  while (q.Next()) {
    const int n = int(Val(q.Value(0).toString()));
    if (n >= 1 && n <= 48) slotTexts[n] = Trim(q.Value(1).toString());
  }
  return slotTexts;
}

}  // namespace

QStringList Schedule_Slots(const QString& chartNo, const QString& ymd) {
  auto db = Database::Open(Db_Holiday + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) {
    QStringList slotTexts;
    for (int i = 0; i <= 48; ++i) slotTexts << QString();
    return slotTexts;
  }
  return Slots_Of(*db, QString(), chartNo, ymd);
}

int16_t Schedule_Store(const QString& chartNo, const QString& name, const QString& ymd, int slot, const QString& text,
                       const QString* read, QString* held) {
  const QString code = Trim(chartNo);
  const QString no = QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
  const QString key = QStringLiteral("^") + ymd + code + QStringLiteral("^") + no;
  Clear_Schedule();
  Rec_Schedule.Key = key;
  Rec_Schedule.code = QStringLiteral("^") + code;
  Rec_Schedule.YMD = ymd;
  Rec_Schedule.Nm = Trim(name);
  Rec_Schedule.No = no;
  Rec_Schedule.Mem = text.left(kScheduleMemoWidth);
  const QString path = Db_Holiday + QStringLiteral(".mdb");
  if (!read) return Save_Data(65, key, path, 1);
  // the slot as it stands is read in the write that stores it: a text another desk stored since this
  // desk read the slot is never replaced
  const QString expected = Trim(*read);
  bool changed = false;
  QString now;
  JointStep check{path, 0, QString(), 1, [&](Database& db, const QString& schema, DbError* err) {
                    const QVariant v = db.Scalar(
                        QStringLiteral("SELECT Mem FROM ") + schema + QStringLiteral(".schedule WHERE Key = ?"), {key}, err);
                    if (err->Failed()) return false;
                    now = v.isValid() && !v.isNull() ? Trim(v.toString()) : QString();
                    changed = now != expected;
                    return !changed;
                  }};
  const int16_t saved = Save_Joint({check, JointStep{path, 65, key, 1, {}}});
  if (changed) {
    if (held) *held = now;
    return -1;
  }
  return saved;
}

bool Schedule_DeleteDay(const QString& chartNo, const QString& ymd, const QStringList* read, bool* changed) {
  if (changed) *changed = false;
  bool moved = false;
  DbError e;
  const bool ok = Data_Transact(Db_Holiday + QStringLiteral(".mdb"), [&](Database& db, DbError* err) {
    // the day goes only as this desk read it: a slot another desk stored since stays, and is shown
    if (read && Slots_Of(db, QStringLiteral("main."), chartNo, ymd) != *read) {
      moved = true;
      return false;
    }
    return db.Exec(QStringLiteral("delete from schedule where code = ? and ymd = ?"),
                   {QStringLiteral("^") + Trim(chartNo), ymd}, err);
  }, &e);
  if (changed) *changed = moved;
  return ok && !moved;
}

// --- payments and total -------------------------------------------------------------------------

std::vector<WardPayment> Payments_Read(const QString& chartNo, int column, int64_t* paid) {
  std::vector<WardPayment> out;
  *paid = 0;
  auto db = Database::Open(Db_Misu + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return out;
  Query q(*db, QStringLiteral("select ymd, sprice, dc, bprice, key from misu where code = ? and tn1 = ? "
                              "order by ymd asc, key asc"));
  q.Bind(1, Trim(chartNo));
  q.Bind(2, column);
  while (q.Next()) {
    WardPayment p;
    p.ymd = Trim(q.Value(0).toString());
    p.sprice = int32_t(q.Value(1).toLongLong());
    p.dc = int32_t(q.Value(2).toLongLong());
    p.bprice = int32_t(q.Value(3).toLongLong());
    p.key = Trim(q.Value(4).toString());
    *paid += int64_t(p.sprice) + p.dc;
    out.push_back(p);
  }
  return out;
}

bool Payment_LastSeq(Database& db, const QString& schema, const QString& stem, qlonglong* seq, DbError* e) {
  Query q(db, QStringLiteral("SELECT key FROM ") + schema + QStringLiteral(".misu WHERE substr(key, 1, ?) = ?"));
  q.BindAll({int(stem.size()), stem});
  *seq = 0;
  while (q.Next()) {
    bool ok = false;
    const qlonglong n = Trim(q.Value(0).toString()).mid(stem.size()).toLongLong(&ok, 36);
    if (ok) *seq = std::max(*seq, n);
  }
  if (q.Error().Failed()) {
    *e = q.Error();
    return false;
  }
  return true;
}

bool Payment_Store(const QString& chartNo, const QString& name, int column, const QString& date,
                   const QString& amount, const QString& discount, const QString& oldKey, QString* msg,
                   QString* key, bool* stale, const WardPayment* read) {
  QString unusedKey;
  if (!key) key = &unusedKey;
  key->clear();
  if (stale) *stale = false;
  const QString code = Trim(chartNo);
  const QString path = Db_Misu + QStringLiteral(".mdb");
  QString ymd;
  if (!WardDate_Ymd(date, &ymd)) {
    *msg = QStringLiteral("입금일자 : 날짜를 확인하세요. (예: 2008-01-05)");
    return false;
  }
  const QString old = Trim(oldKey);
  if (ymd.isEmpty()) {
    if (old.isEmpty()) {
      // nothing stored yet: the row waits for its date
      if (!Trim(amount).isEmpty() || !Trim(discount).isEmpty()) *msg = QStringLiteral("입금일자를 먼저 입력하세요.");
      return msg->isEmpty();
    }
    if (Erase_Data(21, old, path, 1) > 0) {
      *msg = path + QStringLiteral("데이타베이스 확인");
      return false;
    }
    return true;
  }
  int32_t sprice = 0, dc = 0;
  if (!WardAmount(amount, &sprice)) {
    *msg = QStringLiteral("입금액 : 숫자를 입력하세요.");
    return false;
  }
  if (!WardAmount(discount, &dc)) {
    *msg = QStringLiteral("할인액 : 숫자를 입력하세요.");
    return false;
  }
  auto fill = [&] {
    Rec_Misu.code = code;
    Rec_Misu.YMD = ymd;
    Rec_Misu.SPrice = sprice;
    Rec_Misu.Dc = dc;
    Rec_Misu.tn[1] = int16_t(column);
    Rec_Misu.tt[1] = Trim(name).left(10);
  };
  const QString changedElsewhere =
      QStringLiteral("이 입금은 다른 곳에서 바뀌었거나 지워졌습니다.\n\n다시 읽은 입금 내역을 확인하세요.");
  // The stored row the edit starts from must still be there inside the write: a row another desk
  // moved or deleted meanwhile is neither written again nor moved a second time.
  bool gone = false;
  // A key freed by a move may be taken again by another payment of that date, so where the row as
  // read is known its amounts must still be the ones read.
  auto oldStillThere = [&](Database& db, const QString& schema, DbError* e) {
    Query q(db, QStringLiteral("SELECT SPrice, Dc FROM ") + schema + QStringLiteral(".misu WHERE key = ?"));
    q.Bind(1, old);
    if (!q.Next()) {
      if (q.Error().Failed()) {
        *e = q.Error();
        return false;
      }
      gone = true;
      return false;
    }
    gone = read && (q.Value(0).toLongLong() != read->sprice || q.Value(1).toLongLong() != read->dc);
    return !gone;
  };
  // the other columns of a stored row (BPrice ...) go with it
  Clear_Misu();
  if (!old.isEmpty()) Find_Data(21, old, path, 1);
  fill();
  // a listed row of the same date keeps its key
  if (!old.isEmpty() && old.startsWith(ymd)) {
    Rec_Misu.Key = old;
    std::vector<JointStep> steps(2);
    steps[0] = JointStep{path, 0, QString(), 1, oldStillThere};
    steps[1] = JointStep{path, 21, old, 1, {}};
    const int16_t r = Save_Joint(steps);
    if (r == 0) {
      *key = old;
      return true;
    }
    if (stale) *stale = gone;
    *msg = gone ? changedElsewhere : path + QStringLiteral("데이타베이스 확인");
    return false;
  }
  // any other gets a key of its own: date, chart number, "^" and a serial in base 36 that fills the
  // key's width; the serial is taken and the row inserted in one write transaction, so two desks
  // never take the same key and no stored payment is replaced. A listed row whose date changed is
  // moved in that same write: its old row goes as the new one comes, so the sum paid stays.
  const QString stem = ymd + code + '^';
  const int room = kMisuKeyWidth - int(stem.size());
  if (room < 1) {
    *msg = QStringLiteral("챠트번호가 너무 깁니다 : ") + code;
    return false;
  }
  std::vector<JointStep> steps(2);
  bool full = false;
  steps[0] = JointStep{path, 0, QString(), 1, [&](Database& db, const QString& schema, DbError* e) {
                         if (!old.isEmpty()) {
                           if (!oldStillThere(db, schema, e)) return false;
                           if (!db.Exec(QStringLiteral("DELETE FROM ") + schema + QStringLiteral(".misu WHERE key = ?"), {old}, e))
                             return false;
                         }
                         qlonglong seq = 0;
                         if (!Payment_LastSeq(db, schema, stem, &seq, e)) return false;
                         const QString serial = QString::number(seq + 1, 36).toUpper();
                         if (serial.size() > room) {
                           full = true;
                           return false;
                         }
                         // the record step below writes under this key; no row holds it inside this lock
                         steps[1].key = stem + serial;
                         Rec_Misu.Key = steps[1].key;
                         return true;
                       }};
  steps[1] = JointStep{path, 21, QString(), 1, {}};
  const int16_t r = Save_Joint(steps);
  if (r == 0) {
    *key = steps[1].key;
    return true;
  }
  if (stale) *stale = gone;
  *msg = gone   ? changedElsewhere
         : full ? QStringLiteral("입금일자 : 이 날짜의 입금이 너무 많습니다. 다른 날짜로 입력하세요.")
                : path + QStringLiteral("데이타베이스 확인");
  return false;
}

int64_t IpTotal_Round(int64_t d) { return Inpatient_Round(d, int(Val(Setting_InpatientRounding().left(2)))); }

QStringList Stay_Months(const QString& start, const QString& end) {
  QStringList out;
  int y = start.left(4).toInt(), m = start.mid(4, 2).toInt();
  const int ey = end.left(4).toInt(), em = end.mid(4, 2).toInt();
  if (y <= 0 || m < 1 || m > 12) return out;
  while ((y < ey || (y == ey && m <= em)) && out.size() < 1200) {
    out << QStringLiteral("%1%2").arg(y % 100, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
    if (++m > 12) {
      m = 1;
      ++y;
    }
  }
  return out;
}

}  // namespace qel
