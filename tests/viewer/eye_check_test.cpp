// Claim files written by the claim program's own writers (EDI and diskette of forms 065 and 066, the
// industrial-accident and fixed-sum EDI sets), damaged in each way the format shows, read through the
// viewer's readers and its window: every damaged file is told by a message naming the file and nothing
// of it is listed; the undamaged files list their statements with the header's totals.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <map>

#include "claim/files/claim_files.h"
#include "claim/files/disk_write.h"
#include "claim/files/edi_detail.h"
#include "claim/files/edi_write.h"
#include "claim/files/jungsin_write.h"
#include "claim/files/record_grids.h"
#include "claim/files/record_layouts.h"
#include "claim/files/sanje_edi.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/claim/claim_paths.h"
#include "tests/claim/statement_grids.h"
#include "tests/viewer/disk_list_one.h"
#include "tests/viewer/eye_window_fixture.h"
#include "viewer/edi_list.h"
#include "viewer/eye_check.h"

namespace qel {
namespace eye_check_test {

// The viewer's record tables are the writer's layouts: every field's name, type and width.
TEST(EyeRecords, TheCheckTablesAreTheWritersLayouts) {
  struct Family {
    ClaimFamily claim;
    EyeRecFamily eye;
    std::vector<int> sets;
  };
  const Family families[] = {{ClaimFamily::Edi, EyeRecFamily::Edi, {620, 621, 622, 623, 624, 625}},
                             {ClaimFamily::Disk, EyeRecFamily::Disk, {620, 621, 622, 623, 624, 625, 6210, 6230}},
                             {ClaimFamily::Jungsin, EyeRecFamily::Fixed, {620, 621, 622, 623, 624}},
                             {ClaimFamily::Sanje, EyeRecFamily::Sanje, {0, 1, 2, 3, 4}}};
  for (const Family& f : families)
    for (int set : f.sets)
      for (ClaimForm form : {ClaimForm::F065, ClaimForm::F066}) {
        const ClaimLayout* l = Claim_Layout(f.claim, int16_t(set), form);
        ASSERT_NE(l, nullptr) << set;
        const auto eye = EyeRec_Fields(f.eye, set, form == ClaimForm::F066);
        size_t k = 0;
        for (const ClaimField& c : l->fields) {
          if (!*c.type) break;
          ASSERT_LT(k, eye.size()) << set;
          EXPECT_EQ(QString::fromUtf8(eye[k].name), QString::fromUtf8(c.name)) << set;
          // the industrial-accident claim number (digits, or yymm "A" and three digits) and a line's
          // period (blank dates when it has none) are numeric fields the writer writes otherwise; the
          // fixed-sum resident number is digits or blanks, written as text
          const char type = (eye[k].type == 'K' || eye[k].type == 'H') ? '9' : eye[k].type == 'R' ? 'X' : eye[k].type;
          EXPECT_EQ(type, c.type[0]) << set << " " << c.name;
          EXPECT_EQ(eye[k].width, Claim_FieldWidth(c)) << set << " " << c.name;
          ++k;
        }
        EXPECT_EQ(k, eye.size()) << set;
      }
}

// Forms 060 and 062 are no claim program's any more: their files are the writer's 065 files laid out
// in the records the viewer reads those forms by (Edi_Older).
enum class Kind { Edi065, Edi066, Disk065, Disk066, Sanje, Fixed, Edi060, Edi062, Disk060, Disk062, Fixed060, Fixed062 };
const char* Kind_Name(Kind k) {
  static const char* const names[] = {"EDI 065", "EDI 066", "diskette 065", "diskette 066", "industrial accident", "fixed-sum",
                                      "EDI 060", "EDI 062", "diskette 060", "diskette 062", "fixed-sum 060", "fixed-sum 062"};
  return names[int(k)];
}
bool Kind_Fixed(Kind k) { return k == Kind::Fixed || k == Kind::Fixed060 || k == Kind::Fixed062; }
bool Kind_Set(Kind k) { return k == Kind::Sanje || Kind_Fixed(k); }
EyeRecFamily Kind_FixedFamily(Kind k) {
  return k == Kind::Fixed060 ? EyeRecFamily::Fixed060 : k == Kind::Fixed062 ? EyeRecFamily::Fixed062 : EyeRecFamily::Fixed;
}
bool Kind_Disk(Kind k) { return k == Kind::Disk065 || k == Kind::Disk066 || k == Kind::Disk060 || k == Kind::Disk062; }
EyeRecFamily Kind_DiskFamily(Kind k) {
  return k == Kind::Disk060 ? EyeRecFamily::Disk060 : k == Kind::Disk062 ? EyeRecFamily::Disk062 : EyeRecFamily::Disk;
}
bool Kind_Edi(Kind k) { return k == Kind::Edi065 || k == Kind::Edi066 || k == Kind::Edi060 || k == Kind::Edi062; }
EyeRecFamily Kind_EdiFamily(Kind k) {
  return k == Kind::Edi060 ? EyeRecFamily::Edi060 : k == Kind::Edi062 ? EyeRecFamily::Edi062 : EyeRecFamily::Edi;
}
const char* Kind_Ver(Kind k) {
  return k == Kind::Edi060 ? "060" : k == Kind::Edi062 ? "062" : k == Kind::Edi066 ? "066" : "065";
}

// The files of one claim in file order: name and bytes.
using ClaimFiles = std::vector<std::pair<QString, QByteArray>>;

// A record of the writer laid out in another record: each field takes the writer's field of its name
// (the same occurrence of that name), a number its last digits, a text its first bytes; a field the
// writer has not is zeros or blanks.
QByteArray Record_Laid(std::span<const EyeRecField> from, std::span<const EyeRecField> to, const QByteArray& line) {
  QByteArray out;
  std::map<QString, int> seen;
  for (const EyeRecField& t : to) {
    const QString name = QString::fromUtf8(t.name);
    const int occurrence = seen[name]++;
    const bool number = t.type == '9' || t.type == 'Y';
    QByteArray v(t.width, number ? '0' : ' ');
    int at = 0, n = 0;
    for (const EyeRecField& f : from) {
      if (QString::fromUtf8(f.name) == name && n++ == occurrence) {
        v = line.mid(at, f.width);
        break;
      }
      at += f.width;
    }
    if (v.size() > t.width) v = number ? v.right(t.width) : v.left(t.width);
    else if (v.size() < t.width) v = number ? v.rightJustified(t.width, '0') : v.leftJustified(t.width, ' ');
    out += v;
  }
  return out;
}

// The writer's diskette file of form 065 (general statements) as a file of form 060 or 062: every record
// laid out in its record of the older form, the header's form code that form's (D1, E1).
QByteArray Disk_Older(const QByteArray& f065, EyeRecFamily family) {
  QList<QByteArray> lines = f065.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  QByteArray out;
  for (QByteArray l : lines) {
    l.chop(1);
    const char c = l.size() > 17 ? l[17] : '0';
    const int set = c == '0' ? 620 : c == '1' ? 621 : c == '2' ? 622 : c == '8' ? 624 : c == '9' ? 625 : 623;
    l = Record_Laid(EyeRec_Fields(EyeRecFamily::Disk, set, false), EyeRec_Fields(family, set, false), l);
    if (set == 620) l.replace(21, 1, family == EyeRecFamily::Disk060 ? "D" : "E");
    out += l + "\r\n";
  }
  return out;
}

// The writer's EDI claim of form 065 as a claim of form 060 or 062: every record laid out in its
// record of the older form, the header's versions that form's.
QByteArray Edi_Older(const QByteArray& f065, EyeRecFamily family) {
  QList<QByteArray> lines = f065.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  const QByteArray ver = family == EyeRecFamily::Edi060 ? "060" : "062";
  QByteArray out;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QByteArray l = lines[i];
    l.chop(1);
    const int set = i == 0 ? 620 : 621 + (l[15] - 'A');
    l = Record_Laid(EyeRec_Fields(EyeRecFamily::Edi, set, false), EyeRec_Fields(family, set, false), l);
    if (i == 0) l.replace(0, 6, ver + ver);
    out += l + "\r\n";
  }
  return out;
}

// The ways a file is damaged.
enum class Damage { ByteInserted, ByteRemoved, LineDropped, LineDoubled, CutShort, LineEnds, NotDigit, CodeChanged,
                    HeaderNumber, EndDropped, CannotOpen, Count };
const char* Damage_Name(Damage d) {
  static const char* const names[] = {"byte inserted", "byte removed", "line dropped", "line doubled", "cut short", "line ends",
                                      "non-digit", "code or mark", "header count or sum", "end dropped", "cannot open"};
  return names[int(d)];
}

// What the viewer showed: the list and caption, and the messages.
struct Seen {
  QString listed;
  QStringList messages;
};

QList<QByteArray> Lines(const QByteArray& b);

class EyeCheck : public test::EyeWindowTest, protected test::StatementGrids {
 protected:
  EyeCheck() : StatementGrids(14) {}
  void SetUp() override {
    test::EyeWindowTest::SetUp();
    Setup_Ary.Clear();
    Claim_WriterClinic();
    Setup_Ary(42) = kEdi;
    Setup_Ary(41) = kDisk;
    Setup_Ary(416) = "12345678";
    Hosp_Kind = false;
    Approval_No.clear();
    Ask_ReferText.clear();
    test::EdiDetail_StandIn();
    savedInput_ = EdiDetail_Input;
    test::EdiDetail_InputNone();
    QDir().mkpath(Path_Local(kEdi));
    QDir().mkpath(Path_Local(kDisk));
  }
  void TearDown() override {
    EdiDetail_Input = savedInput_;
    Setup_Ary.Clear();
    test::EyeWindowTest::TearDown();
  }

  QString Folder(Kind k) const { return Kind_Disk(k) ? kDisk : kEdi; }

  // Three statements of March 2008 through the writers of the kind; the files written.
  ClaimFiles Write(Kind k) {
    if (k == Kind::Edi060 || k == Kind::Edi062) {
      ClaimFiles files = Write(Kind::Edi065);
      for (auto& f : files) f.second = Edi_Older(f.second, Kind_EdiFamily(k));
      return files;
    }
    if (k == Kind::Fixed060 || k == Kind::Fixed062) {
      // file k of the set by the last digit of its name: each record laid out in that file's record
      ClaimFiles files = Write(Kind::Fixed);
      const EyeRecFamily family = Kind_FixedFamily(k);
      for (auto& [name, bytes] : files) {
        const int set = 620 + name.right(1).toInt();
        QByteArray out;
        for (QByteArray l : Lines(bytes)) {
          l = Record_Laid(EyeRec_Fields(EyeRecFamily::Fixed, set, false), EyeRec_Fields(family, set, false), l);
          if (set == 620) l.replace(0, 6, k == Kind::Fixed060 ? "060060" : "062062");
          out += l + "\r\n";
        }
        bytes = out;
      }
      return files;
    }
    if (k == Kind::Disk060 || k == Kind::Disk062) {
      ClaimFiles files = Write(Kind::Disk065);
      for (auto& f : files) f.second = Disk_Older(f.second, Kind_DiskFamily(k));
      return files;
    }
    for (const QString& name : QDir(Path_Local(Folder(k))).entryList(QDir::Files)) QFile::remove(Path_Local(Folder(k)) + "/" + name);
    const bool f066 = k == Kind::Edi066 || k == Kind::Disk066;
    ClaimRecordGrids grids(f066 ? ClaimForm::F066 : ClaimForm::F065);
    ClaimFilesRun run;
    run.edi = k != Kind::Disk065 && k != Kind::Disk066;
    run.yymm = "0803";
    run.ediNo = "0012";
    run.sanje = k == Kind::Sanje;
    if (k == Kind::Sanje) run.kind = 6;
    if (k == Kind::Fixed) run.kind = 9;
    EXPECT_TRUE(ClaimFiles_Begin(grids, run));
    list_.Reset();
    list_.SetMaxRows(3);
    list_.SetMaxCols(50);
    const char* names[] = {"홍길동", "KIM", "이순신"};
    if (k == Kind::Sanje) {
      SanjeGroupState g;
      for (int row = 1; row <= 3; ++row) {
        ClearStatement();
        list_.SetText(row, 0, QString::number(row));
        list_.SetText(row, 3, "81 산재");
        list_.SetText(row, 4, QString::number(200 + row));
        list_.SetText(row, 37, "20080310");
        list_.SetText(row, 38, "20080310");
        fee_.SetText(3, 3, "1");
        fee_.SetText(3, 4, QString::number(9000 * row));
        fee_.SetText(42, 5, QString::number(9000 * row));
        fee_.SetText(106, 2, names[row - 1]);
        fee_.SetText(107, 2, "7001011234567");
        fee_.SetText(113, 2, "1");
        fee_.SetText(2, 6, "01");
        fee_.SetText(2, 7, "02");
        fee_.SetText(2, 8, "1");
        fee_.SetText(2, 9, "1");
        fee_.SetText(2, 10, "AA254");
        fee_.SetText(2, 12, "재진진찰료" + QString(23, ' '));
        fee_.SetText(2, 13, QString::number(9000 * row));
        fee_.SetText(2, 14, "1");
        fee_.SetText(2, 15, "1");
        fee_.SetText(2, 16, QString::number(9000 * row));
        dis_.SetText(1, 1, "S93.4");
        dis_.SetText(1, 2, "발목염좌");
        SanjeStmt st;
        st.list = &list_;
        st.row = row;
        st.fee = &fee_;
        st.dis = &dis_;
        st.yyyymm = "200803";
        st.ediNo = "0012";
        st.group = 2;
        st.instCode = "1234567";
        st.workDb = "C:\\QEL\\ASK\\ask0803.mdb";
        EXPECT_TRUE(Sanje_Edi_Write(grids, st, g)) << grids.Record_Refused.toStdString();
      }
      SanjeHeadArgs a;
      a.yyyymm = "200803";
      a.yymm = "0803";
      a.group = 2;
      a.today = "20080415";
      a.ediNo = "0012";
      a.instCode = "1234567";
      a.outCount = 3;
      EXPECT_TRUE(SanjeHead_Call(grids, a, g));
    } else if (k == Kind::Fixed) {
      JungsinGroupState g;
      ClearStatement();
      fee_.SetText(100, 2, "31100001");
      fee_.SetText(103, 2, "CARD");
      fee_.SetText(104, 2, "보호자");
      fee_.SetText(105, 2, "1");
      fee_.SetText(107, 2, "8001011234567");
      fee_.SetText(113, 2, "4");
      dis_.SetText(1, 1, "F20.0");
      Spread memo(0, 6);
      for (int row = 1; row <= 3; ++row) {
        list_.SetText(row, 3, "32 보호");
        list_.SetText(row, 4, QString("P%1").arg(row));
        fee_.SetText(106, 2, names[row - 1]);
        JungsinRunValues v;
        v.list = &list_;
        v.row = row;
        v.fee = &fee_;
        v.dis = &dis_;
        v.ps = &ps_;
        v.memo = &memo;
        v.yyyymm = "200803";
        v.ediNo = "0012";
        JungsinStmt s;
        s.Kind = 2;
        s.BenefitDays = 6;
        s.StartYmd = "20080303";
        s.InDrugDays = 3;
        s.ClassCode = "41";
        s.Total = 20000 * row;
        s.CoPay = 2000 * row;
        s.ClaimAmt = 18000 * row;
        EXPECT_TRUE(JungsinEdi_Write(grids, v, s, g)) << grids.Record_Refused.toStdString();
        g.totals.day.Add(s);
      }
      JungsinHeadArgs a;
      a.yyyymm = "200803";
      a.ediNo = "0012";
      a.runDate = "20080405";
      a.group = 2;
      a.totals = g.totals;
      EXPECT_TRUE(JungsinHead_Fill(grids, a));
    } else {
      Write_ThreeOutpatients(grids, run.edi);
    }
    QStringList written, failed;
    EXPECT_TRUE(ClaimFiles_Write(grids, run, &written, &failed));
    ClaimFiles files;
    for (const QString& name : written) {
      QFile f(Path_Local(Folder(k) + "\\" + name));
      EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
      files.emplace_back(name, f.readAll());
    }
    return files;
  }

  void Put(Kind k, const ClaimFiles& files) {
    for (const auto& [name, bytes] : files) {
      const QString p = Path_Local(Folder(k) + "\\" + name);
      QDir(p).removeRecursively();
      QFile::remove(p);
      if (bytes == "<dir>") {
        QDir().mkpath(p);
        continue;
      }
      QFile f(p);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(bytes);
    }
  }

  static QString Rows(const Spread& list, int cols) {
    QString s;
    for (int r = 1; r <= list.MaxRows(); ++r) {
      for (int c = 0; c <= cols; ++c) s += list.GetText(r, c) + "|";
      s += "\n";
    }
    return s;
  }

  // The claim read by the viewer's reader of its kind (the sets through the window).
  Seen Read(Kind k, const ClaimFiles& files) {
    Put(k, files);
    const QString first = Folder(k) + "\\" + files[0].first;
    if (Kind_Edi(k)) {
      Spread list(0, 3), store(0, 1);
      EdiListRun run;
      run.list = &list;
      run.store = &store;
      const EdiListResult r = EdiList_Read(first, QString::fromLatin1(Kind_Ver(k)), run);
      const QString bad = EdiList_BadMessage(r);
      return {Rows(list, 3) + EdiList_Progress("100", r), bad.isEmpty() ? QStringList() : QStringList{bad}};
    }
    if (Kind_Disk(k)) {
      Spread list(0, 10), store(0, 1);
      const char* ver = k == Kind::Disk066 ? "066" : k == Kind::Disk060 ? "060" : k == Kind::Disk062 ? "062" : "065";
      const char* ver2 = k == Kind::Disk060 ? "D1" : k == Kind::Disk062 ? "E1" : "I1";
      const DiskListResult r = test::DiskList_OneFile(first, ver, ver2, &list, &store);
      const QString bad = DiskList_BadMessage(r);
      return {Rows(list, 10) + QString::number(store.MaxRows()), bad.isEmpty() ? QStringList() : QStringList{bad}};
    }
    return ReadWindow(k, 2);
  }

  // The EDI tab of the window on the claim's folder: kind, visit type, " O p e n".
  Seen ReadWindow(Kind k, int visit) {
    Dialog_Script script;
    if (!w_) Open("EDI 2008년 03월");
    frmAskEye_Bun& w = *w_;
    w.TextEDI[0]->setText(Folder(k));
    const int insurer = k == Kind::Sanje ? 3 : Kind_Fixed(k) ? 4 : 1;
    w.CmbEDI[2]->setCurrentIndex(insurer);
    w.CmbEDI_Click(2);
    w.CmbEDI[5]->setCurrentIndex(visit - 1);
    w.CmbEDI_Click(5);
    w.SSCommand3_Click();
    // the statement shown looks its disease names up, which these tests do not hold
    QStringList told;
    for (const QString& m : script.Messages())
      if (!m.startsWith("병명자료가 없습니다") && !m.startsWith("수가자료가 없습니다")) told << m;
    return {Rows(*w.SpEdi(1), 3) + w.windowTitle(), told};
  }

  EdiDetailInputFn savedInput_;
};

// The record of a line, for the numeric fields a damage may reach.
std::span<const EyeRecField> Record_Of(Kind k, int file, int line, const QByteArray& text) {
  switch (k) {
    case Kind::Edi065:
    case Kind::Edi066:
    case Kind::Edi060:
    case Kind::Edi062: {
      const bool f066 = k == Kind::Edi066;
      if (line == 0) return EyeRec_Fields(Kind_EdiFamily(k), 620, f066);
      const char m = text.size() > 15 ? text[15] : 'A';
      return EyeRec_Fields(Kind_EdiFamily(k), 621 + (m - 'A'), f066);
    }
    case Kind::Disk065:
    case Kind::Disk066:
    case Kind::Disk060:
    case Kind::Disk062: {
      const bool f066 = k == Kind::Disk066;
      const char c = text.size() > 17 ? text[17] : '0';
      const int set = c == '0' ? 620 : c == '1' ? 621 : c == '2' ? 622 : c == '8' ? 624 : c == '9' ? 625 : 623;
      return EyeRec_Fields(Kind_DiskFamily(k), set, f066);
    }
    case Kind::Sanje: return EyeRec_Fields(EyeRecFamily::Sanje, file, false);
    case Kind::Fixed:
    case Kind::Fixed060:
    case Kind::Fixed062: return EyeRec_Fields(Kind_FixedFamily(k), 620 + file, false);
  }
  return {};
}

// Lines of a file without their CR LF (the writer ends every line with one).
QList<QByteArray> Lines(const QByteArray& b) {
  QList<QByteArray> l = b.split('\n');
  if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
  for (QByteArray& x : l) x.chop(1);
  return l;
}
QByteArray Joined(const QList<QByteArray>& lines) {
  QByteArray b;
  for (const QByteArray& l : lines) b += l + "\r\n";
  return b;
}

// One damage of the claim; false when the claim has nothing it could reach. seeable: a line dropped
// is a line the format counts or numbers (a statement's general record), and the EDI file, which has
// no end record, loses none at its end.
bool Damaged(Kind k, ClaimFiles& files, Damage d, QRandomGenerator& rnd, bool seeable = false) {
  // the files that hold lines
  std::vector<int> withLines;
  for (int i = 0; i < int(files.size()); ++i)
    if (!files[size_t(i)].second.isEmpty()) withLines.push_back(i);
  int fi = withLines[size_t(rnd.bounded(int(withLines.size())))];
  // the header and statement files of a set hold what a damage must reach first
  if (Kind_Set(k) && (d == Damage::HeaderNumber)) fi = 0;
  // a header the folder listing passes over is no claim of the list; the set's other files can be held
  if (Kind_Set(k) && d == Damage::CannotOpen && fi == 0) fi = 1;
  if (Kind_Set(k) && (d == Damage::EndDropped || (seeable && d == Damage::LineDropped))) fi = 1;
  const bool edi = Kind_Edi(k);
  if (seeable && edi && d == Damage::EndDropped) return false;
  QByteArray& bytes = files[size_t(fi)].second;
  QList<QByteArray> lines = Lines(bytes);
  int li = rnd.bounded(int(lines.size()));
  if (seeable && d == Damage::LineDropped && !Kind_Set(k)) {
    const int at = edi ? 15 : 17;
    const char general = edi ? 'A' : '1';
    while (lines[li].size() <= at || lines[li][at] != general) li = rnd.bounded(int(lines.size()));
  }
  QByteArray& line = lines[li];
  switch (d) {
    case Damage::ByteInserted: line.insert(rnd.bounded(int(line.size()) + 1), char('0' + rnd.bounded(10))); break;
    case Damage::ByteRemoved: line.remove(rnd.bounded(int(line.size())), 1); break;
    case Damage::LineDropped: lines.removeAt(li); break;
    case Damage::LineDoubled: lines.insert(li, line); break;
    case Damage::CutShort: bytes = bytes.left(rnd.bounded(int(bytes.size()) - 1) + 1); return true;
    case Damage::LineEnds: bytes.replace("\r\n", "\n"); return true;
    case Damage::NotDigit: {
      // a set's file is its record's by the last digit of its name (a claim without prescriptions has no file 3)
      const auto rec = Record_Of(k, files[size_t(fi)].first.right(1).toInt(), li, line);
      std::vector<std::pair<int, int>> numeric;
      int at = 0;
      for (const EyeRecField& f : rec) {
        if (f.type == '9' || f.type == 'K') numeric.emplace_back(at, f.width);
        at += f.width;
      }
      const auto [pos, width] = numeric[size_t(rnd.bounded(int(numeric.size())))];
      static const char kNot[] = " .-+eEdD,xA";
      line[pos + rnd.bounded(width)] = kNot[rnd.bounded(int(sizeof kNot - 1))];
      break;
    }
    case Damage::CodeChanged: {
      if (Kind_Set(k)) return false;  // a set's records carry no code: their file says what they are
      if (li == 0) return false;
      const int at = edi ? 15 : 17;
      const char was = line[at];
      char now = was;
      while (now == was) now = edi ? char('A' + rnd.bounded(6)) : char('0' + rnd.bounded(10));
      line[at] = now;
      break;
    }
    case Damage::HeaderNumber: {
      // the header's count or an amount: another number of digits
      QByteArray& head = Kind_Set(k) ? line : lines[0];
      const int at = k == Kind::Sanje ? 30 : Kind_Disk(k) ? 100 : 41;
      const int width = k == Kind::Sanje ? 6 : 6;
      const int pos = at + rnd.bounded(width);
      head[pos] = char('0' + (head[pos] - '0' + 1 + rnd.bounded(9)) % 10);
      break;
    }
    case Damage::EndDropped: lines.removeLast(); break;
    case Damage::CannotOpen: bytes = "<dir>"; return true;
    case Damage::Count: break;
  }
  bytes = Joined(lines);
  return true;
}

// Each kind written by its writers is listed with the header's totals and no message.
TEST_F(EyeCheck, UndamagedFilesListTheirStatements) {
  struct Case {
    Kind kind;
    const char* caption;
  };
  const Case cases[] = {{Kind::Edi065, "100%  총진료비 : 60,000   본인부담 : 18,000   청구액 : 42,000 ( Count : 3 )"},
                        {Kind::Edi066, "100%  총진료비 : 60,000   본인부담 : 18,000   청구액 : 42,000 ( Count : 3 )"},
                        {Kind::Edi062, "100%  총진료비 : 60,000   본인부담 : 18,000   청구액 : 42,000 ( Count : 3 )"},
                        {Kind::Edi060, "100%  총진료비 : 60,000   본인부담 : 18,000   청구액 : 42,000 ( Count : 3 )"},
                        {Kind::Disk065, ""},
                        {Kind::Disk066, ""},
                        {Kind::Disk062, ""},
                        {Kind::Disk060, ""},
                        {Kind::Sanje, "100%   청구액 : 54,000 ( Count : 3 )"},
                        {Kind::Fixed, "100%  총진료비 : 120,000   본인부담 : 12,000   청구액 : 108,000 ( Count : 3 )"},
                        {Kind::Fixed062, "100%  총진료비 : 120,000   본인부담 : 12,000   청구액 : 108,000 ( Count : 3 )"},
                        {Kind::Fixed060, "100%  총진료비 : 120,000   본인부담 : 12,000   청구액 : 108,000 ( Count : 3 )"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Kind_Name(c.kind));
    const ClaimFiles files = Write(c.kind);
    ASSERT_FALSE(files.empty());
    const Seen seen = Read(c.kind, files);
    EXPECT_TRUE(seen.messages.isEmpty()) << seen.messages.join("\n").toStdString();
    EXPECT_TRUE(seen.listed.contains("\n3|") || seen.listed.contains("|\n") ) << seen.listed.toStdString();
    EXPECT_TRUE(seen.listed.endsWith(c.caption)) << seen.listed.toStdString();
  }
}

// A statement whose own treatment lines disagree with its total: its only line dropped, or a line's
// amount raised above the total. Told by the statement's general record, naming its file, line and field.
TEST_F(EyeCheck, AStatementsTotalAgainstItsOwnLines) {
  struct Case {
    Kind kind;
    bool raise;        // raise the line's amount instead of dropping it
    const char* told;  // in the message
  };
  const Case cases[] = {
      {Kind::Edi065, false, "080300012.B02 2번째 줄: 명세서일련번호 1의 요양급여비용총액 10000원에 진료내역 줄이 하나도 없습니다"},
      {Kind::Edi066, false, "080300012.B02 2번째 줄: 명세서일련번호 1의 요양급여비용총액 10000원에 진료내역 줄이 하나도 없습니다"},
      {Kind::Edi066, true, "2번째 줄: 명세서일련번호 1의 요양급여비용총액 10000원이 진료내역 1줄의 금액 합 9010000원과 맞지 않습니다"},
      {Kind::Edi062, false, "080300012.B02 2번째 줄: 명세서일련번호 1의 요양급여비용총액 10000원에 진료내역 줄이 하나도 없습니다"},
      {Kind::Edi060, true, "2번째 줄: 명세서일련번호 1의 요양급여비용총액 10000원이 진료내역 1줄의 금액 합 9010000원과 맞지 않습니다"},
      {Kind::Disk065, false, "2번째 줄: 명세서일련번호 1의 요양급여비용총액 10000원에 진료내역 줄이 하나도 없습니다"},
      {Kind::Disk066, true, "2번째 줄: 명세서일련번호 1의 요양급여비용총액 10000원이 진료내역 1줄의 금액 합 9010000원과 맞지 않습니다"},
      {Kind::Disk060, false, "2번째 줄: 명세서일련번호 1의 요양급여비용총액 10000원에 진료내역 줄이 하나도 없습니다"},
      {Kind::Disk062, true, "2번째 줄: 명세서일련번호 1의 요양급여비용총액 10000원이 진료내역 1줄의 금액 합 9010000원과 맞지 않습니다"},
      {Kind::Sanje, false, "08030012.S21 1번째 줄: 명세서일련번호 1의 청구액 9000원에 진료내역 줄이 하나도 없습니다"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Kind_Name(c.kind)) + (c.raise ? " raised" : " dropped"));
    const ClaimFiles good = Write(c.kind);
    ClaimFiles bad = good;
    const bool edi = Kind_Edi(c.kind);
    // the statement's treatment lines: EDI mark "C", diskette code "3", the set's file 4
    const size_t fi = c.kind == Kind::Sanje ? 4 : 0;
    ASSERT_LT(fi, bad.size());
    QList<QByteArray> lines = Lines(bad[fi].second);
    const int at = edi ? 15 : c.kind == Kind::Sanje ? -1 : 17;
    const char mark = edi ? 'C' : '3';
    const bool older = c.kind == Kind::Edi060 || c.kind == Kind::Edi062;
    const int amountAt = older ? 54 : edi ? 61 : c.kind == Kind::Sanje ? 179 : 67;
    int hit = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const bool first = (at < 0 || lines[i][at] == mark) && lines[i].mid(at < 0 ? 8 : (edi ? 10 : 8), 5) == "00001";
      if (!first) continue;
      ++hit;
      if (c.raise) lines[i][amountAt + 3] = '9';  // 10,000 becomes 9,010,000
      else lines.removeAt(i);
      break;
    }
    ASSERT_EQ(hit, 1);
    bad[fi].second = Joined(lines);
    const Seen seen = Read(c.kind, bad);
    ASSERT_FALSE(seen.messages.isEmpty()) << seen.listed.toStdString();
    EXPECT_TRUE(seen.messages.join("\n").contains(QString::fromUtf8(c.told))) << seen.messages.join("\n").toStdString();
    EXPECT_FALSE(seen.listed.contains("|\n")) << seen.listed.toStdString();
    Put(c.kind, good);
  }
}

// A table of damages by kinds: each damaged claim is told, names its file and lists nothing.
TEST_F(EyeCheck, EveryDamageOfEveryKindIsTold) {
  QRandomGenerator rnd(159);
  const Kind kinds[] = {Kind::Edi065, Kind::Edi066, Kind::Disk065, Kind::Disk066, Kind::Sanje, Kind::Fixed,
                        Kind::Edi062, Kind::Edi060, Kind::Disk062, Kind::Disk060, Kind::Fixed062, Kind::Fixed060};
  for (Kind k : kinds) {
    const ClaimFiles good = Write(k);
    for (int d = 0; d < int(Damage::Count); ++d)
      for (int round = 0; round < 3; ++round) {
        ClaimFiles bad = good;
        if (!Damaged(k, bad, Damage(d), rnd, true)) continue;
        const Seen seen = Read(k, bad);
        SCOPED_TRACE(std::string(Kind_Name(k)) + ", " + Damage_Name(Damage(d)));
        ASSERT_FALSE(seen.messages.isEmpty()) << seen.listed.toStdString();
        const QString m = seen.messages.join("\n");
        bool named = false;
        for (const auto& f : good) named = named || m.contains(f.first);
        EXPECT_TRUE(named) << m.toStdString();
        EXPECT_FALSE(seen.listed.contains("|\n")) << seen.listed.toStdString();
      }
    Put(k, good);
  }
}

// The figure: over many damaged files of each kind (QEL_EYE_DAMAGE_FILES a kind, 30 by default), how
// many are told and how many silent, by damage. What stays silent is what the format cannot show: a
// diagnosis, prescription or detail line of an EDI statement dropped (a treatment line dropped shows in
// its statement's total).
TEST_F(EyeCheck, DamagedFilesToldAndSilent) {
  const int perKind = qEnvironmentVariableIntValue("QEL_EYE_DAMAGE_FILES") > 0 ? qEnvironmentVariableIntValue("QEL_EYE_DAMAGE_FILES") : 30;
  QRandomGenerator rnd(1590);
  const Kind kinds[] = {Kind::Edi065, Kind::Edi066, Kind::Disk065, Kind::Disk066, Kind::Sanje, Kind::Fixed,
                        Kind::Edi062, Kind::Edi060, Kind::Disk062, Kind::Disk060, Kind::Fixed062, Kind::Fixed060};
  for (Kind k : kinds) {
    const ClaimFiles good = Write(k);
    const Seen undamaged = Read(k, good);
    int told = 0, silentSame = 0, silentOther = 0, wrongTotals = 0, n = 0;
    const QString caption = undamaged.listed.section('\n', -1);
    std::map<std::string, int> silentBy;
    for (int i = 0; n < perKind; ++i) {
      ClaimFiles bad = good;
      const Damage d = Damage(i % int(Damage::Count));
      if (!Damaged(k, bad, d, rnd)) continue;
      ++n;
      const Seen seen = Read(k, bad);
      if (!seen.messages.isEmpty()) {
        ++told;
        continue;
      }
      ++silentBy[Damage_Name(d)];
      if (seen.listed == undamaged.listed) ++silentSame;
      else ++silentOther;
      if (seen.listed.section('\n', -1) != caption) ++wrongTotals;
      // nothing the format can show is silent: only lines it neither counts, numbers nor sums are lost
      // unseen (an EDI statement's diagnosis, prescription or detail line, a set's diagnosis line or a
      // fixed-sum detail, a set cut exactly after a line), and a diskette line's code 3 and 5 (a
      // treatment and an outside-prescription line of one layout) stand for each other
      const bool disk = Kind_Disk(k);
      const bool unseen = disk ? d == Damage::CodeChanged
                               : d == Damage::LineDropped || (Kind_Set(k) && (d == Damage::EndDropped || d == Damage::CutShort));
      EXPECT_TRUE(unseen) << Kind_Name(k) << " " << Damage_Name(d)
                                                                                             << "\n" << seen.listed.toStdString();
    }
    Put(k, good);
    std::string by;
    for (const auto& [name, count] : silentBy) by += " " + name + " " + std::to_string(count);
    std::printf("%s: %d damaged, %d told, %d silent (%d listed as written, %d otherwise, %d with wrong totals:%s)\n",
                Kind_Name(k), n, told, silentSame + silentOther, silentSame, silentOther, wrongTotals, by.c_str());
    EXPECT_GT(told, n * 8 / 10);
  }
}

}  // namespace eye_check_test
}  // namespace qel

namespace qel {
namespace eye_check_test {

// A resident number with a letter in a statement's general record, as a clerk's typing leaves it: told
// naming the field, and nothing listed, in every kind that lists it.
TEST_F(EyeCheck, AResidentNumberWithALetterIsTold) {
  const Kind kinds[] = {Kind::Disk065, Kind::Disk066, Kind::Disk062, Kind::Disk060, Kind::Edi065, Kind::Edi066,
                        Kind::Edi062, Kind::Edi060, Kind::Fixed, Kind::Fixed062, Kind::Fixed060, Kind::Sanje};
  for (Kind k : kinds) {
    SCOPED_TRACE(Kind_Name(k));
    const ClaimFiles good = Write(k);
    ClaimFiles bad = good;
    const bool disk = Kind_Disk(k);
    const size_t fi = Kind_Set(k) ? 1 : 0;
    QList<QByteArray> lines = Lines(bad[fi].second);
    // the first statement's general record
    qsizetype li = 0;
    if (!Kind_Set(k))
      while (li < lines.size() && lines[li].mid(disk ? 17 : 15, 1) != (disk ? "1" : "A")) ++li;
    ASSERT_LT(li, lines.size());
    const auto rec = Record_Of(k, int(fi), int(li), lines[li]);
    int at = 0, width = 0;
    for (const EyeRecField& f : rec) {
      if (QString::fromUtf8(f.name).contains("주민등록번호") || QString::fromUtf8(f.name).contains("주민번호")) {
        width = f.width;
        break;
      }
      at += f.width;
    }
    ASSERT_EQ(width, 13);
    lines[li][at + 6] = 'A';
    bad[fi].second = Joined(lines);
    const Seen seen = Read(k, bad);
    ASSERT_FALSE(seen.messages.isEmpty()) << seen.listed.toStdString();
    EXPECT_TRUE(seen.messages.join("\n").contains(QStringLiteral("(%1~%2바이트)에 숫자가 아닌 글자가 있습니다").arg(at + 1).arg(at + 13)))
        << seen.messages.join("\n").toStdString();
    EXPECT_FALSE(seen.listed.contains("|\n")) << seen.listed.toStdString();
    Put(k, good);
  }
}

}  // namespace eye_check_test
}  // namespace qel
