/*
 * Reads finished claim files back, cuts their lines into fields by the record layouts, and
 * compares them with the rows of ask_head and with the header's own totals. The Read functions
 * list malformed lines as faults and leave them out; the Check functions gather a group's lines
 * and hand them to one shared comparison. That comparison goes through the lines once, in order,
 * so the header has to come first and a general record before the records that refer to it.
 * Differences go into `wrong` and the check still returns true; false with `error` means that a
 * file or the database could not be read.
 */
#include "claim/files/claim_file_read.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "claim/files/claim_files.h"
#include "claim/files/edi_write.h"
#include "claim/files/record_grids.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"

namespace qel {
namespace {

// The EDI writers take the second of two alternatives of a field.
constexpr int kEdiAlternative = 1;

// Gives the record set of an EDI line's mark; 0 stands for an unknown mark, which Read_Lines
// reports as a fault.
int Set_OfMark(char mark) {
  switch (mark) {
    case 'A': return 621;
    case 'B': return 622;
    case 'C': return 623;
    case 'D': return 624;
    case 'E': return 625;
    default: return 0;
  }
}

// The diskette marks lead to the same set numbers as the EDI marks, so the comparison can treat
// both alike; '3' and '5' share set 623.
int DiskSet_OfMark(char mark) {
  switch (mark) {
    case '1': return 621;
    case '2': return 622;
    case '3':
    case '5': return 623;
    case '8': return 624;
    case '9': return 625;
    default: return 0;
  }
}

// How the lines of a family name their record set and statement.
struct Read_Kind {
  ClaimFamily family;
  int alternative;  // of a field's "a|b" type and length
  int markAt;       // 0-based byte of the record kind
  int serialAt;     // 0-based byte of the statement serial (5 digits)
  int (*setOfMark)(char);
  int headerSet = 620;
  int fixedSet = -1;  // a file of one record kind (the industrial-accident files): every line that set
};

// An empty field, a blank or a sign fails, so a blank amount is reported instead of being taken as
// 0.
bool Digits(const QByteArray& b) {
  if (b.isEmpty()) return false;
  for (char c : b)
    if (c < '0' || c > '9') return false;
  return true;
}

// One amount field of a line; false (told) when it is not digits.
bool Amount(const ClaimFileLine& l, const char* name, qint64* v, const QString& who, QStringList* wrong) {
  for (size_t i = 0; i < l.fields.size(); ++i) {
    if (qstrcmp(l.layout->fields[i].name, name) != 0) continue;
    const QByteArray& b = l.fields[i];
    if (!Digits(b)) {
      *wrong << who + QStringLiteral(" %1: 숫자가 아닙니다 (\"%2\")").arg(QString::fromUtf8(name), Cp949_Decode(b));
      // *v is left as it was, so callers set it to 0 beforehand.
      return false;
    }
    *v = b.toLongLong();
    return true;
  }
  *v = 0;
  // A field that the layout does not have gives 0 and false without a fault. Callers can therefore
  // ask for an amount that only some forms carry and simply skip the comparison on false.
  return false;
}

bool Has_Field(const ClaimLayout& l, const char* name) {
  for (const ClaimField& f : l.fields)
    if (*f.type && qstrcmp(f.name, name) == 0) return true;
  return false;
}

// Rounds a stored amount to a whole number, halves away from zero (1234.5 gives "1235"), so it can
// be compared with the file's integer as text.
QString Money(double v) { return QString::number(static_cast<qint64>(std::llround(v))); }

}  // namespace

// A blank field and a field the layout lacks both give an empty text; use Has_Field where the
// difference matters.
QString ClaimFile_Field(const ClaimFileLine& line, const char* name) {
  for (size_t i = 0; i < line.fields.size(); ++i)
    if (qstrcmp(line.layout->fields[i].name, name) == 0) return Trim(Cp949_Decode(line.fields[i]));
  return {};
}

// Groups 1 to 4 follow the extension without regard to case; 0 means that the name is no EDI claim
// file.
int ClaimFile_EdiGroupOfName(const QString& name) {
  const QString ext = name.right(4).toUpper();
  if (ext == QLatin1String(".B01")) return 1;
  if (ext == QLatin1String(".B02")) return 2;
  if (ext == QLatin1String(".C01")) return 3;
  if (ext == QLatin1String(".C02")) return 4;
  return 0;
}

namespace {

bool Read_Lines(const QString& path, const Read_Kind& k, ClaimForm form, bool first, std::vector<ClaimFileLine>* lines,
                QStringList* faults) {
  // Only a failed open or read returns false. A malformed line is added to the faults and left out
  // of `lines`, and reading goes on, so one call reports the faults of the whole file.
  lines->clear();
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray all = f.readAll();
  if (f.error() != QFileDevice::NoError) return false;
  if (!all.isEmpty() && !all.endsWith("\r\n")) *faults << QStringLiteral("파일의 끝이 줄바꿈(CR LF)으로 끝나지 않습니다 (잘린 파일)");
  const QList<QByteArray> raw = all.split('\n');
  for (int i = 0; i < raw.size(); ++i) {
    QByteArray b = raw[i];
    if (i == raw.size() - 1 && b.isEmpty()) break;  // after the last CR LF
    const int n = i + 1;
    // A last piece without CR is not reported here, because the check of the file's end has
    // already told it.
    if (b.endsWith('\r')) b.chop(1);
    else if (i < raw.size() - 1) *faults << QStringLiteral("%1번째 줄: 줄바꿈이 CR LF가 아닙니다").arg(n);
    int set = k.headerSet;
    if (k.fixedSet >= 0) {
      set = k.fixedSet;
    } else if (n > 1 || !first) {
      // A line too short to reach the mark gets set 0 and is reported like an unknown mark.
      set = b.size() > k.markAt ? k.setOfMark(b.at(k.markAt)) : 0;
      if (!set) {
        *faults << QStringLiteral("%1번째 줄: 내역구분 \"%2\"을 알 수 없습니다 (%3바이트)")
                       .arg(n)
                       .arg(b.size() > k.markAt ? QString(QLatin1Char(b.at(k.markAt))) : QString())
                       .arg(b.size());
        continue;
      }
    }
    const ClaimLayout* layout = Claim_Layout(k.family, int16_t(set), form);
    if (!layout) continue;
    const int width = Claim_RecordWidth(*layout, k.alternative);
    // The width must match exactly, since fields are cut by position: one byte too many or too few
    // would shift every field behind it and give wrong amounts that still look like numbers.
    if (b.size() != width) {
      // The serial is named only when the line reaches its five digits and is not a header;
      // "00012" is shown as 12.
      const QString serial = set != k.headerSet && b.size() >= k.serialAt + 5
                                 ? QStringLiteral(", 명세서 %1").arg(b.mid(k.serialAt, 5).toInt())
                                 : QString();
      *faults << QStringLiteral("%1번째 줄(%2%3): 레코드 길이가 %4바이트입니다 (%5바이트여야 합니다)")
                     .arg(n)
                     .arg(QString::fromUtf8(layout->title), serial)
                     .arg(b.size())
                     .arg(width);
      continue;
    }
    ClaimFileLine l;
    l.line = n;
    l.layout = layout;
    int at = 0;
    for (const ClaimField& fd : layout->fields) {
      // The first field without a type ends the layout. Fields are pushed in layout order, so
      // fields[i] of a line belongs to layout->fields[i]; the lookups by name rely on this.
      if (!*fd.type) break;
      const int w = Claim_FieldWidth(fd, k.alternative);
      l.fields.push_back(b.mid(at, w));
      at += w;
    }
    lines->push_back(std::move(l));
  }
  return true;
}

// The EDI writers take the second of two alternatives of a field; the EDI key is the claim number (10)
// and the serial, then the record mark.
const Read_Kind kEdiRead{ClaimFamily::Edi, kEdiAlternative, 15, 10, Set_OfMark};

// The position is turned from 1-based to 0-based here, because Read_Lines indexes the bytes
// directly.
Read_Kind Disk_Read() { return {ClaimFamily::Disk, 0, ClaimFile_DiskKindAt() - 1, 8, DiskSet_OfMark}; }

// An industrial-accident file holds one record kind, named by the last digit of its extension; the
// statement key is the claim number (8) and the serial.
Read_Kind Sanje_Read(int set) { return {ClaimFamily::Sanje, 0, 0, 8, nullptr, 0, set}; }

}  // namespace

bool ClaimFile_ReadEdi(const QString& path, ClaimForm form, std::vector<ClaimFileLine>* lines, QStringList* faults) {
  return Read_Lines(path, kEdiRead, form, true, lines, faults);
}

bool ClaimFile_ReadDisk(const QString& path, ClaimForm form, bool first, std::vector<ClaimFileLine>* lines,
                        QStringList* faults) {
  return Read_Lines(path, Disk_Read(), form, first, lines, faults);
}

bool ClaimFile_ReadSanje(const QString& path, int set, std::vector<ClaimFileLine>* lines, QStringList* faults) {
  return Read_Lines(path, Sanje_Read(set), Claim_FormOfBuild(), true, lines, faults);
}

// The digit after ".S" gives the group (1 and 3 give 1, 2 and 4 give 2) and the last digit the
// record set: ".S23" is group 2, set 3. *set is written only when the name is accepted.
int ClaimFile_SanjeGroupOfName(const QString& name, int* set) {
  const QString ext = name.right(4).toUpper();
  if (ext.size() != 4 || ext[0] != QLatin1Char('.') || ext[1] != QLatin1Char('S')) return 0;
  const int d = ext[2].digitValue(), r = ext[3].digitValue();
  if (d < 1 || d > 4 || r < 0 || r > 4) return 0;
  if (set) *set = r;
  return d == 1 || d == 3 ? 1 : 2;
}

// The last character must be a digit from 1 to 9, so ".B51" is group 1 while ".B50" gives 0.
int ClaimFile_DiskGroupOfName(const QString& name) {
  const QString ext = name.right(4).toUpper();
  if (ext.size() != 4 || ext[0] != QLatin1Char('.') || !ext[3].isDigit() || (ext[3] == QLatin1Char('0'))) return 0;
  const QString kind = ext.mid(1, 2);
  if (kind == QLatin1String("B5")) return 1;
  if (kind == QLatin1String("B0")) return 2;
  if (kind == QLatin1String("C5")) return 3;
  if (kind == QLatin1String("C0")) return 4;
  return 0;
}

namespace {

// What the EDI and diskette checks differ in.
struct Check_Kind {
  bool disk = false;
  const char* countField;  // the header's statement count
  bool sanje = false;      // the industrial-accident files: each record kind a file of its own
  int headerSet = 620, generalSet = 621;
  const char* instField = nullptr;  // the institution code every statement record repeats
};

// Holds the lines of a group's file (or files, each line naming its own) against the claim database.
bool Check_Lines(const Check_Kind& k, const std::vector<ClaimFileLine>& lines, const QString& name, int group,
                 bool psychiatric, const QString& workDb, Spread& list, const std::set<int>& skip, QStringList* wrong,
                 QString* error) {
  const ClaimForm form = Claim_FormOfBuild();
  DbError err;
  auto db = Database::Open(workDb, Database::ReadOnly, &err);
  if (!db) {
    *error = workDb + QStringLiteral(": ") + err.text;
    return false;
  }
  // Prepared once and bound again for each statement; the column order is what the numbered reads
  // below count on, tx1 being 5 and tx3 being 6.
  Query head(*db, QStringLiteral("SELECT Tot, bu, Cho, Jang, Dae, tx1, tx3 FROM ask_head WHERE \"Key\" = ?"));

  // the statements of the run that belong in this file: serial -> (key, chart number, outpatient)
  struct Expected {
    QString key, chartNo;
    bool outpatient = false;
  };
  std::map<int, Expected> expected;
  ClaimFilesRun run;
  run.edi = !k.disk;
  run.sanje = k.sanje;
  run.kind = k.sanje ? 6 : psychiatric ? 9 : 0;
  for (int r = 1; r <= list.MaxRows(); ++r) {
    if (Trim(list.GetText(r, 11)).isEmpty()) break;  // the run ends at the first row without visit days
    const QString key = Trim(list.GetText(r, 49));
    const QString cat = Left(Trim(list.GetText(r, 3)), 2);
    // A row without a key, one in `skip`, or one whose category is not written is not expected.
    // Should its serial turn up in the file, it is reported as not belonging there.
    if (key.isEmpty() || skip.count(r) || !ClaimFile_GroupWritten(cat, run)) continue;
    if (ClaimFile_Group(cat, !k.disk, psychiatric, 0) != group) continue;
    // the diskette and industrial-accident writers number a statement by its row header, else by its row
    int serial = r;
    if (k.disk || k.sanje) {
      // For example, row 7 with the header text "3" is serial 3 in a diskette or
      // industrial-accident file, but serial 7 in an EDI file. An empty or zero header falls back
      // to the row.
      const int header = int(Val(Trim(list.GetText(r, 0))));
      if (header > 0) serial = header;
    }
    expected[serial] = Expected{key, Trim(list.GetText(r, 4)), k.sanje ? cat == QLatin1String("81") : Edi_IsOutpatient(cat)};
  }

  auto fileOf = [&](const ClaimFileLine& l) { return l.file.isEmpty() ? name : l.file; };
  const ClaimFileLine* header = nullptr;
  const ClaimFileLine* end = nullptr;
  QString claimNo, inst;
  // Also serves as the duplicate test and as the statement count: it holds each serial once, with
  // the line that came first.
  std::map<int, int> inFile;  // serial -> its general record's line
  qint64 sums[5] = {};
  const char* const kSums[5] = {"요양급여비용총액", "본인일부부담금", "본인부담상한액초과금", "청구액", "지원금"};
  // the header's 장애인의료비: the statements' fund and for EDI outpatients the deduction too; a diskette
  // header counts the deduction of every statement
  double disabled = 0;
  // the industrial-accident header counts and sums its inpatient and outpatient statements apart
  qint64 sanjeCount[2] = {}, sanjeClaim[2] = {};
  int serial = 0;
  for (const ClaimFileLine& l : lines) {
    const QString file = fileOf(l);
    const QString title = QString::fromUtf8(l.layout->title);
    // The claim number and institution code taken here are what the following lines are compared
    // with, so a record placed before the header would be held against empty texts.
    if (l.layout->set == k.headerSet) {
      header = &l;
      claimNo = ClaimFile_Field(l, "청구번호");
      if (k.instField) inst = ClaimFile_Field(l, k.instField);
      continue;
    }
    if (k.disk && end)
      *wrong << file + QStringLiteral(" %1번째 줄(%2): EOF 레코드 뒤에 있습니다").arg(l.line).arg(title);
    // Compared only once the header has given a code, and only for layouts that have the field.
    if (k.instField && !inst.isEmpty() && Has_Field(*l.layout, k.instField) && ClaimFile_Field(l, k.instField) != inst)
      *wrong << file + QStringLiteral(" %1번째 줄(%2) %3: %4, 청구서 %5")
                           .arg(l.line)
                           .arg(title, QString::fromUtf8(k.instField), ClaimFile_Field(l, k.instField), inst);
    // The closing record has fixed serial numbers and belongs to no statement, so it must leave
    // the loop before the claim number and serial checks.
    if (k.disk && l.layout->set == 625) {
      if (end) *wrong << file + QStringLiteral(" %1번째 줄: EOF 레코드가 두 번 있습니다").arg(l.line);
      end = &l;
      if (ClaimFile_Field(l, "명세서일련번호") != QLatin1String("99999") || ClaimFile_Field(l, "확장번호") != QLatin1String("9999"))
        *wrong << file + QStringLiteral(" %1번째 줄(EOF) 명세서일련번호/확장번호: %2/%3, 99999/9999여야 합니다")
                             .arg(l.line)
                             .arg(ClaimFile_Field(l, "명세서일련번호"), ClaimFile_Field(l, "확장번호"));
      continue;
    }
    const QString no = ClaimFile_Field(l, "청구번호");
    const int s = int(Val(ClaimFile_Field(l, "명세서일련번호")));
    if (no != claimNo)
      *wrong << file + QStringLiteral(" %1번째 줄(%2, 명세서 %3) 청구번호: %4, 청구서 %5").arg(l.line).arg(title).arg(s).arg(no, claimNo);
    if (l.layout->set != k.generalSet) {
      // an industrial-accident record of another kind is in a file of its own, after every general record
      if (k.sanje) {
        if (!inFile.count(s))
          *wrong << file + QStringLiteral(" %1번째 줄(%2) 명세서일련번호: %3, 일반내역에 없는 명세서입니다").arg(l.line).arg(title).arg(s);
      } else if (s != serial)
        *wrong << file + QStringLiteral(" %1번째 줄(%2) 명세서일련번호: %3, 앞의 일반내역은 명세서 %4").arg(l.line).arg(title).arg(s).arg(serial);
      continue;
    }
    // Set even for a repeated statement, so that the detail records after it are matched with it
    // and not reported against the one before.
    serial = s;
    auto e = expected.find(s);
    const QString who = file + QStringLiteral(" 명세서 %1").arg(s) +
                        (e != expected.end() ? QStringLiteral("(챠트번호 %1)").arg(e->second.chartNo) : QString());
    // A repeated statement is told once and then left out of the sums and the count, so the header
    // totals are held against distinct serials.
    if (inFile.count(s)) {
      *wrong << who + QStringLiteral(": 파일에 두 번 있습니다 (%1, %2번째 줄)").arg(inFile[s]).arg(l.line);
      continue;
    }
    inFile[s] = l.line;
    // The sums are built from the file before the statement is looked for in the database. The
    // header is thus tested against the file's own records, including a statement that the list
    // does not expect.
    qint64 v[5] = {};
    for (int i = 0; i < 5; ++i)
      if (Amount(l, kSums[i], &v[i], who, wrong)) sums[i] += v[i];
    if (k.sanje) {
      // Index 0 is inpatient and 1 outpatient. A statement unknown to the list takes its side from
      // the file's group, so it still counts towards the header's totals.
      const int out = e != expected.end() ? e->second.outpatient : group == 2;
      ++sanjeCount[out];
      // v[3] is 청구액, by the order of kSums; reordering that array would change what is summed
      // here.
      sanjeClaim[out] += v[3];
    }
    if (e == expected.end()) {
      *wrong << who + QStringLiteral(": 청구자료의 이 파일 명세서가 아닙니다");
      continue;
    }
    head.Reset();
    head.BindAll({e->second.key});
    if (!head.Next()) {
      // Next gives false both for a missing row and for a failed read. Only the failed read ends
      // the check; a missing row is a difference to report.
      if (head.Error().Failed()) {
        *error = workDb + QStringLiteral(": ") + head.Error().text;
        return false;
      }
      *wrong << who + QStringLiteral(": 청구자료에 명세서가 없습니다 (") + e->second.key + QStringLiteral(")");
      continue;
    }
    const double jang = head.Double(3), dae = head.Double(4);
    // With jang 5000 and dae 1000, a diskette statement or an EDI outpatient adds 6000, an EDI
    // inpatient 5000.
    disabled += jang + (k.disk || e->second.outpatient ? dae : 0.0);
    struct Pair {
      const char* field;
      bool compared;
      double stored;
    };
    // These two are stored as texts: an empty one means that nothing was stored and is not
    // compared, while "0" is compared as 0.
    const QString tx1 = Trim(head.Text(5)), tx3 = Trim(head.Text(6));
    const Pair pairs[] = {
        {"요양급여비용총액", true, head.Double(0)},
        {"본인일부부담금", true, head.Double(1)},
        {"청구액", true, head.Double(2)},
        {"본인부담상한액초과금", !tx1.isEmpty(), Val(tx1)},
        {"지원금", form == ClaimForm::F066 && !tx3.isEmpty(), Val(tx3)},
        {"장애인의료비", group == 3 || group == 4, k.disk ? jang + dae : jang},
        {"대불금", group == 3, dae},
    };
    for (const Pair& p : pairs) {
      // Needs both a stored value to compare and the field in this layout, so one table serves
      // every group and form.
      if (!p.compared || !Has_Field(*l.layout, p.field)) continue;
      qint64 inLine = 0;
      QStringList numberFault;
      if (!Amount(l, p.field, &inLine, who, &numberFault)) {
        if (qstrcmp(p.field, "본인부담상한액초과금") != 0 && qstrcmp(p.field, "지원금") != 0) *wrong << numberFault;
        continue;
      }
      // Both sides are whole numbers without leading zeros by now: a stored 12300.0 and a field
      // "0012300" both become "12300".
      if (Money(p.stored) != QString::number(inLine))
        *wrong << who + QStringLiteral(" %1: 파일 %2, 청구자료 %3").arg(QString::fromUtf8(p.field)).arg(inLine).arg(Money(p.stored));
    }
  }
  // The reverse direction: statements of the list that no general record named, told in order of
  // serial.
  for (const auto& [s, e] : expected)
    if (!inFile.count(s))
      *wrong << name + QStringLiteral(" 명세서 %1(챠트번호 %2): 청구자료에 있는 명세서가 파일에 없습니다").arg(s).arg(e.chartNo);
  if (k.disk && !end && !lines.empty()) *wrong << fileOf(lines.back()) + QStringLiteral(": 마지막 줄에 EOF 레코드가 없습니다");

  // Without a header the totals have nothing to be compared with. The result is still true, as the
  // files could be read; when there are no lines at all, the caller has already told why.
  if (!header) {
    if (!lines.empty()) *wrong << name + QStringLiteral(": 청구서(첫 줄)가 없습니다");
    return true;
  }
  const QString hwho = name + QStringLiteral(" 청구서");
  qint64 count = 0;
  const QString countName = QString::fromUtf8(k.countField);
  // The count is of distinct serials: a header count of 12 with one serial written twice among 12
  // general records is told as 12 against 11.
  if (Amount(*header, k.countField, &count, hwho, wrong) && count != qint64(inFile.size()))
    *wrong << hwho + QStringLiteral(" %1: %2, 명세서 %3건").arg(countName).arg(count).arg(inFile.size());
  for (int i = 0; i < 5; ++i) {
    // A total that this header form does not carry is passed over.
    if (!Has_Field(*header->layout, kSums[i])) continue;
    qint64 h = 0;
    if (Amount(*header, kSums[i], &h, hwho, wrong) && h != sums[i])
      *wrong << hwho + QStringLiteral(" %1: %2, 명세서의 합 %3").arg(QString::fromUtf8(kSums[i])).arg(h).arg(sums[i]);
  }
  if (k.sanje) {
    // The combined amount is the sum of both sides, so a claim put on the wrong side shows in the
    // separate amounts but not in 청구액계.
    const struct {
      const char* field;
      qint64 records;
    } heads[] = {
        {"입원건수", sanjeCount[0]},
        {"통원건수", sanjeCount[1]},
        {"청구액계", sanjeClaim[0] + sanjeClaim[1]},
        {"입원청구액", sanjeClaim[0]},
        {"통원청구액", sanjeClaim[1]},
    };
    for (const auto& p : heads) {
      qint64 h = 0;
      if (Amount(*header, p.field, &h, hwho, wrong) && h != p.records)
        *wrong << hwho + QStringLiteral(" %1: %2, 명세서의 합 %3").arg(QString::fromUtf8(p.field)).arg(h).arg(p.records);
    }
  }
  qint64 h = 0;
  // `disabled` is added up from ask_head, unlike the sums above, so this holds the header against
  // the database and not against the file.
  if (Amount(*header, "장애인의료비", &h, hwho, wrong) && QString::number(h) != Money(disabled))
    *wrong << hwho + QStringLiteral(" 장애인의료비: %1, 청구자료의 합 %2").arg(h).arg(Money(disabled));
  return true;
}

}  // namespace

bool ClaimFile_CheckEdi(const QString& path, int group, bool psychiatric, const QString& workDb, Spread& list,
                        const std::set<int>& skip, QStringList* wrong, QString* error) {
  const QString name = QFileInfo(path).fileName();
  std::vector<ClaimFileLine> lines;
  QStringList faults;
  if (!ClaimFile_ReadEdi(path, Claim_FormOfBuild(), &lines, &faults)) {
    *error = path + QStringLiteral(": 파일을 읽지 못했습니다");
    return false;
  }
  for (const QString& f : faults) *wrong << name + QStringLiteral(" ") + f;
  // Told only when there are no faults, since otherwise those already explain why no line was
  // left.
  if (lines.empty() && faults.isEmpty()) *wrong << name + QStringLiteral(": 청구서(첫 줄)가 없습니다");
  return Check_Lines({false, "건수"}, lines, name, group, psychiatric, workDb, list, skip, wrong, error);
}

namespace {

// Reads the files of a group in order into one list, each line naming its file; the faults of a file
// told under its name. False (with the reason) when a file cannot be read.
bool Read_Files(const QStringList& paths,
                const std::function<bool(int, const QString&, std::vector<ClaimFileLine>*, QStringList*)>& read,
                std::vector<ClaimFileLine>* all, QStringList* wrong, QString* error) {
  // Remembers a fault in any of the files, so that a group left without lines because they were
  // all malformed is not also reported as lacking its header.
  bool faulty = false;
  for (int i = 0; i < paths.size(); ++i) {
    const QString name = QFileInfo(paths[i]).fileName();
    std::vector<ClaimFileLine> lines;
    QStringList faults;
    if (!read(i, paths[i], &lines, &faults)) {
      *error = paths[i] + QStringLiteral(": 파일을 읽지 못했습니다");
      return false;
    }
    faulty = faulty || !faults.isEmpty();
    for (const QString& f : faults) *wrong << name + QStringLiteral(" ") + f;
    // Each line takes its file's name before the lists are joined, as its line number alone would
    // no longer say where it stands.
    for (ClaimFileLine& l : lines) {
      l.file = name;
      all->push_back(std::move(l));
    }
  }
  if (all->empty() && !faulty)
    *wrong << (paths.isEmpty() ? QString() : QFileInfo(paths[0]).fileName()) + QStringLiteral(": 청구서(첫 줄)가 없습니다");
  return true;
}

}  // namespace

bool ClaimFile_CheckDisk(const QStringList& paths, int group, const QString& workDb, Spread& list,
                         const std::set<int>& skip, QStringList* wrong, QString* error) {
  std::vector<ClaimFileLine> all;
  const auto read = [](int i, const QString& path, std::vector<ClaimFileLine>* lines, QStringList* faults) {
    // Only the first path starts with the header, so the paths have to come in the order in which
    // the files were written.
    return ClaimFile_ReadDisk(path, Claim_FormOfBuild(), i == 0, lines, faults);
  };
  if (!Read_Files(paths, read, &all, wrong, error)) return false;
  const QString first = paths.isEmpty() ? QString() : QFileInfo(paths[0]).fileName();
  return Check_Lines({true, "청구건수", false, 620, 621, "요양기관기호"}, all, first, group, false, workDb, list, skip,
                     wrong, error);
}

bool ClaimFile_CheckSanje(const QStringList& paths, int group, const QString& workDb, Spread& list,
                          const std::set<int>& skip, QStringList* wrong, QString* error) {
  // header, general records, then the records that name a statement of them
  QStringList ordered = paths;
  const auto setOf = [](const QString& path) {
    int set = -1;
    ClaimFile_SanjeGroupOfName(path, &set);
    return set;
  };
  // Sorting by the last digit puts ".S12", ".S10", ".S11" into the order 0, 1, 2: the header's
  // claim number is known before any record is compared, and the general records are in before
  // those that look up their serials. Being stable, the sort keeps the given order among files of
  // one set.
  std::stable_sort(ordered.begin(), ordered.end(), [&](const QString& a, const QString& b) { return setOf(a) < setOf(b); });
  std::vector<ClaimFileLine> all;
  const auto read = [&](int, const QString& path, std::vector<ClaimFileLine>* lines, QStringList* faults) {
    return ClaimFile_ReadSanje(path, setOf(path), lines, faults);
  };
  if (!Read_Files(ordered, read, &all, wrong, error)) return false;
  // the header file names the group; without it the first file read
  const QString first = ordered.isEmpty() ? QString() : QFileInfo(ordered[0]).fileName();
  // Sets 0 and 1 take the place of 620 and 621 as header and general record. With `disk` false no
  // closing record is asked for.
  return Check_Lines({false, "청구건수계", true, 0, 1, "의료기관코드"}, all, first, group, false, workDb, list, skip,
                     wrong, error);
}

}  // namespace qel
