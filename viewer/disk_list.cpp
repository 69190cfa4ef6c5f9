#include "viewer/disk_list.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <vector>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid_heads.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "viewer/disk_statement.h"
#include "viewer/eye_check.h"
#include "viewer/eye_files.h"
#include "viewer/eye_layouts.h"
#include "viewer/frm_ask_eye_bun.h"

namespace qel {

namespace {

// ---- header grids -----------------------------------------------------------------------------

#define DISK_HEAD_A(blankHidden)                                                                            \
  {"요양기관기호", 8}, {"명세서 일련번호", 5}, {"확장번호", 4}, {"자료구분", 1}, {"서식", 2},               \
      {"보험자종별구분", 1}, {"수록사양번호", 2}, {"진료분야", 2}, {"청구구분", 1}, {"의료급여 진료구분", 1}, \
      {"한글코드 구분", 1}, {"진료구분", 1}, {"진료형태", 1}, {"청구단위구분", 1}, {"공란", 18, blankHidden},   \
      {"진료년월", 6}, {"청구일자", 8}, {"청구인", 12}, {"작성자 성명", 12}, {"작성자 주민번호", 13},         \
      {"청구내역 청구건수", 6}, {"  총진료비", 12}, {"  본인부담금", 12}, {"  청구액", 12},                    \
      {"  본인상한액초과금총액", 12}, {"  장애인기금", 12}, {"공란", 1, blankHidden}, {"차등수가청구액", 10},  \
      {"차등지수", 8}

constexpr EyeField kDiskHead060[] = {DISK_HEAD_A(false), {"진료일수", 4}, {"의사수", 4}, {"대행청구단체기호", 5}, {"검사승인번호", 35}};
constexpr EyeField kDiskHead065[] = {DISK_HEAD_A(true), {"진료일수", 6},    {"의사수", 4},    {"대행청구단체기호", 5},
                                 {"검사승인번호", 35}, {"진료비총액", 12}, {"보훈청구액", 12}};
constexpr EyeField kDiskHead066[] = {DISK_HEAD_A(false), {"진료일수", 6},    {"의사수", 4},     {"대행청구단체기호", 5},
                                 {"검사승인번호", 35},  {"진료비총액", 12}, {"보훈청구액", 12}, {"지원금", 12}};
#undef DISK_HEAD_A

#define DISK_HEAD_GROUP(label) \
  {label " 청구건수", 5}, {"  총진료비", 10}, {"  본인부담금", 10}, {"  청구액", 10}, {"  장애인기금", 10}
constexpr EyeField kDiskHeadOld[] = {{"요양기관기호", 8},    {"명세서 일련번호", 5}, {"확장번호", 3},    {"자료구분", 1},
                                 {"서식", 2},            {"보험자종별구분", 1},  {"수록사양번호", 2}, {"진료분야", 2},
                                 {"청구구분", 1},        {"의료보호 진료구분", 1}, {"한글코드 구분", 1}, {"공란", 22},
                                 {"진료년월", 6},        {"청구일자", 8},        {"청구인", 12},      {"작성자", 12},
                                 {"작성자 주민번호", 13}, DISK_HEAD_GROUP("청구내역"), DISK_HEAD_GROUP("(입원)"),
                                 DISK_HEAD_GROUP("(외래)"), {"차등수가청구액", 10}, {"차등지수", 8}, {"진료일수", 4},
                                 {"의사수", 4},          {"자료구분", 1}};
#undef DISK_HEAD_GROUP

// ---- the list ---------------------------------------------------------------------------------

// List columns of the record codes.
int DiskList_CodeColumn(QChar code, bool oldForm) {
  switch (code.unicode()) {
    case '2': return 6;
    case '3': return 7;
    case '4': return oldForm ? 8 : 0;
    case '5': return 9;
    case '8': return 10;
    default: return 0;
  }
}

struct DiskListFields {
  int classAt, nameAt, rrnAt;  // classAt 0: the form has no fixed-sum or fixed-rate kind
};

DiskListFields DiskList_Fields(DiskReader reader, const QString& ver2) {
  const bool general = ver2.endsWith(QLatin1Char('1'));
  switch (reader) {
    case DiskReader::Old: return {93, 54, 66};
    case DiskReader::F060: return general ? DiskListFields{86, 55, 67} : DiskListFields{0, 56, 68};
    default: return general ? DiskListFields{89, 58, 70} : DiskListFields{0, 59, 71};
  }
}

// The widths of the layouts each record is shown with, by record code: a record shorter than its
// layout is shown as far as it reaches and counted.
int DiskList_LayoutWidth(DiskReader reader, const QString& ver2, QChar code) {
  const bool general = ver2.endsWith(QLatin1Char('1'));
  const bool old = reader == DiskReader::Old;
  switch (code.unicode()) {
    case '0':
      return old ? 262 : reader == DiskReader::F060 ? 233 : reader == DiskReader::F065 ? 259 : 271;
    case '1':
      if (old) return 298;
      if (reader == DiskReader::F060) return general ? 235 : 182;
      if (reader == DiskReader::F065) return general ? 255 : 212;
      return general ? 265 : 222;
    case '2': return old ? 82 : 78;
    case '3':
    case '4':
    case '5':
      if (old) return 214;
      // the psychiatric prescription lines of forms 060, 065 and 066 are the short layout
      if (!general && code == QLatin1Char('5') && (reader != DiskReader::F065 || ver2 == QLatin1String("H2"))) return 98;
      return 118;
    case '8':
      if (old) return 72;
      return (reader == DiskReader::F065 && ver2.startsWith(QLatin1Char('H'))) || reader == DiskReader::F066 ? 745 : 732;
    default: return 0;
  }
}

void DiskList_FillHeader(Spread& g, DiskReader reader, const QString& line) {
  Spread::Batch batch(&g);
  const int width = Str_ByteLen(line);
  for (int r = 1; r <= g.MaxRows(); ++r) {
    const int start = Layout_RowStart(g, r);
    g.SetText(r, 5, width >= start ? Str_MidByte(line, int16_t(start), int16_t(Val(g.GetText(r, 2)))) : QString());
  }
  if (reader == DiskReader::Old || g.MaxRows() < 31) return;
  auto point = [&g](int row, int after) { g.SetText(row, 5, Left(g.GetText(row, 5), after) + QLatin1Char('.') + Mid(g.GetText(row, 5), after + 1)); };
  point(29, 1);
  point(30, reader == DiskReader::F060 ? 2 : 4);
  point(31, 2);
}

// The record key (institution 8, serial 5, extension number 4 or 3 digits) as the writer writes it:
// digits only. A line too short for it is not a record the list takes.
bool DiskList_KeyDigits(const QByteArray& bytes, bool oldForm) {
  const int end = oldForm ? 16 : 17;
  if (bytes.size() < end) return false;
  for (int k = 0; k < end; ++k)
    if (bytes[k] < '0' || bytes[k] > '9') return false;
  return true;
}

bool DiskList_FileExists(const QString& path) { return QFileInfo(Path_Local(path)).isFile(); }

// Statement and detail grids of the tab, and the header grids.
const char* const kDiskDetailGrids[] = {"SpDisk(2)",   "SpDisk6(2)", "SpDisk7(2)", "SpDisk62(2)", "SpDiskJ62(2)",
                                        "SpDisk66(1)", "SpDiskJ66(0)", "SpDisk(3)", "SpDisk(4)",   "SpDisk6(1)",
                                        "SpDisk6(3)",  "SpDisk6(4)",  "SpDisk6(5)", "SpDisk6(6)",  "SpDisk7(4)"};
const char* const kDiskHeaderGrids[] = {"SpDisk(0)", "SpDisk6(0)", "SpDisk62(0)", "SpDisk66(0)"};

struct DiskLoadRow {
  const char* statement;
  const char* details[3];
  const char* header;
};

DiskLoadRow DiskList_LoadRow(const QString& ver, const QString& ver2) {
  const bool first = ver2.endsWith(QLatin1Char('1'));
  if (ver == QLatin1String("060"))
    return {first ? "SpDisk6(2)" : "SpDisk7(2)", {"SpDisk6(3)", "SpDisk6(4)", "SpDisk6(5)"}, "SpDisk6(0)"};
  if (ver == QLatin1String("062") || ver == QLatin1String("064"))
    return {first ? "SpDisk62(2)" : "SpDiskJ62(2)", {"SpDisk6(3)", "SpDisk6(4)", "SpDisk6(5)"}, "SpDisk62(0)"};
  if (ver == QLatin1String("065"))
    return {first ? "SpDisk62(2)" : "SpDiskJ62(2)", {"SpDisk6(1)", first ? "SpDisk6(4)" : "SpDisk7(4)", "SpDisk6(6)"}, "SpDisk62(0)"};
  if (ver == QLatin1String("066"))
    return {first ? "SpDisk66(1)" : "SpDiskJ66(0)", {"SpDisk6(1)", first ? "SpDisk6(4)" : "SpDisk7(4)", "SpDisk6(6)"}, "SpDisk66(0)"};
  return {"SpDisk(2)", {"SpDisk(3)", "SpDisk(4)", nullptr}, "SpDisk(0)"};
}

}  // namespace

DiskReader DiskList_Reader(const QString& ver) {
  if (ver == QLatin1String("060")) return DiskReader::F060;
  if (ver == QLatin1String("062") || ver == QLatin1String("064") || ver == QLatin1String("065")) return DiskReader::F065;
  if (ver == QLatin1String("066")) return DiskReader::F066;
  return DiskReader::Old;
}

DiskListResult DiskList_Read(const DiskListRun& run) {
  DiskListResult r;
  Spread& list = *run.list;
  Spread& store = *run.store;
  list.SetMaxRows(0);
  store.SetMaxRows(0);
  // an earlier file's header (its counts and totals) must not stay beside a claim that is refused
  if (run.header && run.header->MaxRows() >= 1) run.header->ClearRange(1, 5, run.header->MaxRows(), 5, true);
  if (run.pump) run.pump();
  const bool old = run.reader == DiskReader::Old;
  const int codeAt = old ? 17 : 18;
  const DiskListFields fields = DiskList_Fields(run.reader, run.ver2);
  int storeRows = 0, listRows = 0;
  // Rows are added in blocks and cut at the end: a grid resized once per row copies its rows each time.
  auto storeLine = [&](const QString& line) {
    if (storeRows == store.MaxRows()) store.SetMaxRows(storeRows + 1024);
    store.SetText(++storeRows, 1, line);
    return storeRows;
  };
  QStringList paths;
  for (int i = 1; i <= 50; ++i) {
    const QString path = run.file ? run.file(i) : QString();
    if (Trim(path).isEmpty()) break;
    paths << path;
  }
  // a damaged claim would list believable wrong statements: it is told and not listed
  r.damage = run.reader == DiskReader::Old ? DiskFilesOld_Check(paths) : DiskFiles_Check(paths);
  if (!r.damage.isEmpty()) return r;
  for (const QString& path : paths) {
    QFile f(Path_Local(path));
    // a file that is there but cannot be read is told, and nothing of the claim is listed
    if (!f.open(QIODevice::ReadOnly)) {
      r.damage = EyeCheck_CannotOpen(path);
      store.SetMaxRows(0);
      list.SetMaxRows(0);
      return r;
    }
    ++r.files;
    bool ended = false;
    while (!f.atEnd()) {
      QByteArray bytes = f.readLine();
      while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);
      const QString line = Cp949_Decode(bytes);
      // the end record is the file's last: a record after it tells of a damaged record code
      if (ended) {
        if (!Trim(line).isEmpty()) ++r.afterEnd;
        continue;
      }
      const QChar code = line.size() >= codeAt ? line[codeAt - 1] : QChar();
      // a damaged key would list a wrong serial or file the record under the wrong statement
      if (!Trim(line).isEmpty() && code != QChar() && !DiskList_KeyDigits(bytes, old)) {
        ++r.badNumbers;
        continue;
      }
      if (code == QLatin1Char('9')) {
        ended = true;
        continue;
      }
      const int width = DiskList_LayoutWidth(run.reader, run.ver2, code);
      if (code == QLatin1Char('0')) {
        if (bytes.size() < width) ++r.shortRecords;
        if (run.header) DiskList_FillHeader(*run.header, run.reader, line);
        continue;
      }
      if (code == QLatin1Char('1')) {
        if (bytes.size() < width) ++r.shortRecords;
        const int row = storeLine(line);
        if (listRows == list.MaxRows()) list.SetMaxRows(listRows + 256);
        ++listRows;
        ++r.statements;
        list.SetText(listRows, 0, QString::number(qint64(Val(Str_MidByte(line, 9, 5)))));
        if (fields.classAt) list.SetText(listRows, 1, Str_MidByte(line, int16_t(fields.classAt), 1));
        // the list follows the reading
        list.SetActiveCell(listRows, 1);
        if (run.pump) run.pump();
        list.SetText(listRows, 2, Str_MidByte(line, int16_t(fields.nameAt), 12));
        list.SetText(listRows, 3, Str_MidByte(line, int16_t(fields.rrnAt), 13));
        list.SetText(listRows, 4, path);
        list.SetText(listRows, 5, QString::number(row));
        continue;
      }
      const int col = DiskList_CodeColumn(code, old);
      if (col == 0) {
        // a blank line and code "4" of the later forms are passed over as the forms have them
        if (!Trim(line).isEmpty() && code != QLatin1Char('4')) ++r.unknownCodes;
        continue;
      }
      // detail records before the claim's first statement belong to none
      if (listRows == 0) continue;
      if (bytes.size() < width) ++r.shortRecords;
      const int row = storeLine(line);
      const QString cell = list.GetText(listRows, col);
      list.SetText(listRows, col, Trim(cell).isEmpty() ? QString::number(row) : cell + QLatin1Char(',') + QString::number(row));
    }
  }
  store.SetMaxRows(storeRows);
  list.SetMaxRows(listRows);
  if (listRows > 0) list.SetActiveCell(1, 1);
  return r;
}

QString DiskList_BadMessage(const DiskListResult& r) {
  if (!r.damage.isEmpty()) return r.damage;
  if (r.shortRecords == 0 && r.unknownCodes == 0 && r.badNumbers == 0 && r.afterEnd == 0) return {};
  QString text = QStringLiteral("청구파일에 읽을 수 없는 부분이 있어 읽은 데까지만 보여 줍니다.");
  if (r.shortRecords > 0) text += QStringLiteral("\n짧은 줄 : %1 줄").arg(r.shortRecords);
  if (r.unknownCodes > 0) text += QStringLiteral("\n알 수 없는 자료구분의 줄 : %1 줄").arg(r.unknownCodes);
  if (r.badNumbers > 0)
    text += QStringLiteral("\n기관기호, 일련번호나 확장번호 자리에 숫자가 아닌 글자가 있어 뺀 줄 : %1 줄").arg(r.badNumbers);
  if (r.afterEnd > 0) text += QStringLiteral("\n끝 레코드 뒤에 남은 줄 : %1 줄").arg(r.afterEnd);
  return text;
}

QString DiskList_FileName(const frmAskEye_Bun* w, DiskReader reader, const QString& unit, int i) {
  static const char* const kPrefix[] = {"", "RE", "AD", "DR"};
  static const char* const kLetter[] = {"A", "B", "C", "M", "D"};
  const DiskChoice c = w->Disk_Choice();
  QString name = (c.claimKindIndex >= 0 && c.claimKindIndex < 4) ? QString::fromLatin1(kPrefix[c.claimKindIndex]) : QString();
  name += Mid(c.year, 3, 2) + Left(c.month, 2) + unit + QLatin1Char('.');
  const int letters = reader == DiskReader::Old ? 3 : reader == DiskReader::F060 ? 4 : 5;
  if (c.insurerIndex >= 0 && c.insurerIndex < letters) {
    name += QString::fromLatin1(kLetter[c.insurerIndex]);
    const QString p = Left(c.patient, 1);
    if (reader == DiskReader::Old) {
      name += p == QLatin1String("1") ? QString::number(i + 50) : QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    } else {
      name += p == QLatin1String("1") ? QStringLiteral("5") : p == QLatin1String("2") ? QStringLiteral("0")
              : p == QLatin1String("3") ? QStringLiteral("3") : QString();
      name += QString::number(i);
    }
  }
  return Trim(c.folder) + QLatin1Char('\\') + name;
}

void DiskList_Design(frmAskEye_Bun* w) {
  Layout_FieldRows(*w->SpDisk(0), kDiskHeadOld);
  Layout_FieldRows(*w->Grid(QStringLiteral("SpDisk6(0)")), kDiskHead060);
  Layout_FieldRows(*w->Grid(QStringLiteral("SpDisk62(0)")), kDiskHead065);
  Layout_FieldRows(*w->Grid(QStringLiteral("SpDisk66(0)")), kDiskHead066);
  for (const char* n : kDiskHeaderGrids) {
    Spread* g = w->Grid(QString::fromLatin1(n));
    g->SetText(0, 1, QStringLiteral("항    목"));
    g->SetText(0, 5, QStringLiteral("내    용"));
    g->SetColWidth(1, 24);
    g->SetColWidth(5, 40);
  }
  Spread* list = w->SpDisk(1);
  list->SetMaxCols(10);
  const char* const heads[] = {"율액", "수진자", "주민번호", "파일명", "일반내역", "병명내역", "진료내역", "위탁내용", "처방내역", "메모내역"};
  for (int c = 1; c <= 10; ++c) list->SetText(0, c, QString::fromUtf8(heads[c - 1]));
  const double widths[] = {6.25, 1.87, 7.12, 15};
  for (int c = 0; c <= 3; ++c) list->SetColWidth(c, widths[c]);
  list->SetColHidden(3, false);
  Grid_WidenToTitles(*list, 1, 4);
  // the store rows of each record kind are for the display, not for reading
  for (int c = 5; c <= 10; ++c) {
    list->SetColWidth(c, 13.37);
    list->SetColHidden(c, true);
  }
  w->SpDisk(5)->SetMaxCols(1);
}

namespace {

// A claim file refused before it is read: nothing of an earlier claim stays on the tab (list, store,
// header values, statement grids), then the message.
void DiskTab_Refuse(frmAskEye_Bun* w, const QString& message) {
  w->SpDisk(1)->SetMaxRows(0);
  w->SpDisk(5)->SetMaxRows(0);
  for (const char* n : kDiskHeaderGrids) {
    Spread* g = w->Grid(QString::fromLatin1(n));
    if (g->MaxRows() >= 1 && g->MaxCols() >= 5) g->ClearRange(1, 5, g->MaxRows(), 5, true);
  }
  for (const char* n : kDiskDetailGrids) w->Grid_Show(QString::fromLatin1(n), false);
  Msg_Box(message, vbExclamation, frmAskEye_Bun::Base_Caption());
}

}  // namespace

void DiskList_Load(frmAskEye_Bun* w) {
  w->setWindowTitle(frmAskEye_Bun::Base_Caption());
  w->SamDisk_ver.clear();
  w->DiskFile_Version();
  {
    // a claim file that is there but cannot be read, or holds no header record, is told, not shown as
    // an empty claim
    QString unit;
    const QString found = DiskFile_Find(w->Disk_Choice(), &unit);
    QFile f(Path_Local(found));
    if (!found.endsWith(QLatin1Char('\\')) && QFileInfo(f).isFile()) {
      if (!f.open(QIODevice::ReadOnly)) return DiskTab_Refuse(w, EyeCheck_CannotOpen(found));
      if (f.readLine().trimmed().isEmpty()) return DiskTab_Refuse(w, DiskFiles_Check({found}));
    }
  }
  const DiskLoadRow row = DiskList_LoadRow(w->SamDisk_ver, w->SamDisk_ver2);
  for (const char* n : kDiskDetailGrids) w->Grid_Show(QString::fromLatin1(n), false);
  for (const char* n : kDiskHeaderGrids)
    if (QLatin1String(n) != QLatin1String(row.header)) w->Grid_Show(QString::fromLatin1(n), false);
  w->Grid_Show(QString::fromLatin1(row.statement), true);
  for (const char* n : row.details)
    if (n) w->Grid_Show(QString::fromLatin1(n), true);

  const DiskReader reader = DiskList_Reader(w->SamDisk_ver);
  DiskListRun run;
  run.reader = reader;
  run.ver2 = w->SamDisk_ver2;
  run.list = w->SpDisk(1);
  run.store = w->SpDisk(5);
  run.header = w->Grid(QString::fromLatin1(row.header));
  run.pump = [] { QCoreApplication::processEvents(); };
  const DiskChoice choice = w->Disk_Choice();
  bool read = true;
  if (choice.driveIndex > 0) {
    QString unit;
    const QString path = DiskFile_Find(choice, &unit);
    // no "*.???" in the drive's root: the list keeps its rows
    if (path.endsWith(QLatin1Char('\\'))) read = false;
    run.file = [path](int i) { return i == 1 ? path : QString(); };
  } else {
    const QString unitText = w->Sam_Unit;
    run.file = [w, reader, unitText](int i) {
      if (reader == DiskReader::F065 || reader == DiskReader::F066) {
        const QString withUnit = DiskList_FileName(w, reader, QString::number(qint64(Val(unitText))), i);
        if (DiskList_FileExists(withUnit)) return withUnit;
        const QString without = DiskList_FileName(w, reader, QString(), i);
        return DiskList_FileExists(without) ? without : QString();
      }
      const QString name = DiskList_FileName(w, reader, unitText, i);
      return DiskList_FileExists(name) ? name : QString();
    };
  }
  if (read) {
    const DiskListResult r = DiskList_Read(run);
    const QString bad = DiskList_BadMessage(r);
    if (!bad.isEmpty()) Msg_Box(bad, vbExclamation, frmAskEye_Bun::Base_Caption());
  }
  Spread* list = w->SpDisk(1);
  // the grid's active cell is never the heading row, so a first click on row 1 would change nothing:
  // the first statement is shown at once
  if (read && list->MaxRows() >= 1) DiskStmt_Dispatch(w, 1);
  // a refused, unreadable or missing claim leaves no earlier statement on screen
  else if (list->MaxRows() == 0) DiskStmt_Dispatch(w, 0);
  if (w->Sam_Unit >= QLatin1String("0") && list->MaxRows() >= 1 && w->CmbDisk[5]->currentIndex() == 1)
    w->setWindowTitle(w->windowTitle() + QStringLiteral("       *** 일자별 ***"));
}

}  // namespace qel
