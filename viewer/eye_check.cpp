#include "viewer/eye_check.h"

#include <QFile>
#include <QFileInfo>
#include <array>
#include <map>
#include <optional>

#include "core/josa.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

constexpr int kCheckShown = 8;  // problems named in the message; the rest are counted

QString Check_FileName(const QString& path) {
  QString p = path;
  return p.replace(QLatin1Char('/'), QLatin1Char('\\')).section(QLatin1Char('\\'), -1);
}

// The problems found, each naming its file and line.
struct CheckFindings {
  QStringList items;
  int more = 0;
  void Add(const QString& file, int line, const QString& what) {
    if (items.size() >= kCheckShown) {
      ++more;
      return;
    }
    items << (line > 0 ? QStringLiteral("%1 %2번째 줄: %3").arg(file).arg(line).arg(what) : QStringLiteral("%1: %2").arg(file, what));
  }
  QString Message() const {
    if (items.isEmpty()) return {};
    QString text = QStringLiteral("청구파일이 손상되어 보여 주지 않습니다.\n") + items.join(QLatin1Char('\n'));
    if (more > 0) text += QStringLiteral("\n그 밖에 %1 군데").arg(more);
    return text;
  }
};

// The whole file; nullopt (and told) when it cannot be read.
std::optional<QByteArray> Check_Read(const QString& path, CheckFindings& f) {
  QFile file(Path_Local(path));
  if (!file.open(QIODevice::ReadOnly)) {
    f.Add(Check_FileName(path), 0, QStringLiteral("파일을 열 수 없습니다"));
    return std::nullopt;
  }
  return file.readAll();
}

// The lines of a file as the writer writes them, each ended by CR LF: another line end, or a last line
// without one (a file cut short), is told.
QList<QByteArray> Check_Lines(const QByteArray& bytes, const QString& file, CheckFindings& f) {
  QList<QByteArray> lines;
  qsizetype start = 0;
  bool toldEnds = false;
  while (start < bytes.size()) {
    const qsizetype lf = bytes.indexOf('\n', start);
    const qsizetype cr = bytes.indexOf('\r', start);
    if (lf < 0 && cr < 0) {
      lines << bytes.mid(start);
      f.Add(file, int(lines.size()), QStringLiteral("줄 끝(CR LF)이 없습니다. 파일이 끝까지 쓰이지 않았습니다"));
      break;
    }
    const qsizetype end = (lf < 0) ? cr : (cr < 0 ? lf : std::min(lf, cr));
    lines << bytes.mid(start, end - start);
    if (bytes.mid(end, 2) == "\r\n") {
      start = end + 2;
    } else {
      if (!toldEnds) f.Add(file, int(lines.size()), QStringLiteral("줄 끝이 CR LF가 아닙니다"));
      toldEnds = true;
      start = end + 1;
    }
  }
  return lines;
}

int Rec_Width(std::span<const EyeRecField> rec) {
  int w = 0;
  for (const EyeRecField& x : rec) w += x.width;
  return w;
}

// Start byte (from 1) and width of the first field of that name; {0, 0} when none.
struct FieldPos {
  int at = 0, width = 0;
};
FieldPos Rec_Field(std::span<const EyeRecField> rec, const char* name) {
  int at = 1;
  for (const EyeRecField& x : rec) {
    if (QString::fromUtf8(x.name) == QString::fromUtf8(name)) return {at, x.width};
    at += x.width;
  }
  return {};
}

bool Check_Digits(const QByteArray& line, int at, int width) {
  if (line.size() < at - 1 + width) return false;
  for (int k = at - 1; k < at - 1 + width; ++k)
    if (line[k] < '0' || line[k] > '9') return false;
  return true;
}

int64_t Check_Number(const QByteArray& line, FieldPos p) {
  if (p.width == 0 || !Check_Digits(line, p.at, p.width)) return 0;
  return line.mid(p.at - 1, p.width).toLongLong();
}

// The line's width and numeric fields against its record; false when anything is wrong (told once).
bool Check_Record(std::span<const EyeRecField> rec, const char* title, const QByteArray& line, const QString& file, int n,
                  CheckFindings& f) {
  const int width = Rec_Width(rec);
  if (line.size() != width) {
    f.Add(file, n, QStringLiteral("%1 레코드의 길이가 %2바이트입니다 (%3바이트여야 합니다)").arg(QString::fromUtf8(title)).arg(line.size()).arg(width));
    return false;
  }
  int at = 1;
  for (const EyeRecField& x : rec) {
    const QByteArray v = line.mid(at - 1, x.width);
    const bool digits = Check_Digits(line, at, x.width);
    bool ok = true;
    // 'Y' a resident number: the writer fills it out with zeros, so it is digits like a number
    if (x.type == '9' || x.type == 'Y') ok = digits;
    else if (x.type == 'R') ok = digits || v.trimmed().isEmpty();
    else if (x.type == 'Z') ok = digits || v.trimmed().isEmpty();
    else if (x.type == 'H') ok = (Check_Digits(v, 1, 6) || v.left(6).trimmed().isEmpty()) && (Check_Digits(v, 7, 6) || v.mid(6).trimmed().isEmpty());
    else if (x.type == 'K') ok = digits || (v.size() == 8 && v[4] == 'A' && Check_Digits(v.left(4) + v.mid(5), 1, 7));
    if (!ok) {
      f.Add(file, n, QStringLiteral("%1 레코드의 %2(%3~%4바이트)에 숫자가 아닌 글자가 있습니다")
                         .arg(QString::fromUtf8(title), QString::fromUtf8(x.name))
                         .arg(at)
                         .arg(at + x.width - 1));
      return false;
    }
    at += x.width;
  }
  return true;
}

// One amount of the header against the sum of the statements.
struct CheckSum {
  const char* label;     // as the message names it
  FieldPos head, stmt;   // stmt width 0: the statement count
  int64_t sum = 0;
};

void Check_Sums(std::span<CheckSum> sums, const QByteArray& header, const QString& file, CheckFindings& f) {
  for (const CheckSum& s : sums) {
    const int64_t h = Check_Number(header, s.head);
    if (h != s.sum)
      f.Add(file, 1, QStringLiteral("청구서의 %1 %2 명세서의 %3 다릅니다").arg(QString::fromUtf8(s.label)).arg(Josa(QString::number(h), QStringLiteral("이/가"))).arg(Josa(QString::number(s.sum), QStringLiteral("과/와"))));
  }
}

// A statement's total against the amounts of its own treatment lines. The total is the lines' amounts with
// the institution's surcharge on some of them, cut down to tens of won (an inpatient total less the
// meals): never more than the lines with the surcharge on all of them, and for an outpatient never less
// than the lines. The surcharge of the file is not in it; ceiling is the largest it can be.
struct StmtLines {
  int line = 0;          // of the statement's general record
  int serial = 0;
  const char* field = "";
  int64_t total = 0;
  int64_t sum = 0;       // of its lines' amounts
  int lines = 0;
  int details = 0;       // its other detail records (diagnoses, prescriptions, ...)
  bool outpatient = false;
  double ceiling = 1.0;  // 1 + the largest surcharge rate
  const char* detail = "진료내역";
};

void Check_StmtLines(const StmtLines& s, const QString& file, CheckFindings& f) {
  if (s.line == 0) return;
  const QString field = QString::fromUtf8(s.field);
  // a statement with a total and detail records but no treatment line has lost its lines; a general
  // record alone is not judged (hand-made and older claims hold such)
  if (s.lines == 0) {
    if (s.total > 0 && s.details > 0)
      f.Add(file, s.line, QStringLiteral("명세서일련번호 %1의 %2 %3원에 %4 줄이 하나도 없습니다").arg(s.serial).arg(field).arg(s.total).arg(QString::fromUtf8(s.detail)));
    return;
  }
  // each line's amount is written in whole won: its rounding is within a won a line
  const bool over = double(s.total) > double(s.sum) * s.ceiling + 10 + s.lines;
  const bool under = s.outpatient && s.sum - s.total >= 10 + s.lines;
  if (over || under)
    f.Add(file, s.line, QStringLiteral("명세서일련번호 %1의 %2 %3원이 %4 %5줄의 금액 합 %6원과 맞지 않습니다 (줄이 빠졌거나 금액이 다릅니다)")
                            .arg(s.serial)
                            .arg(field)
                            .arg(s.total)
                            .arg(QString::fromUtf8(s.detail))
                            .arg(s.lines)
                            .arg(s.sum));
}

// No institution's surcharge on the covered fees reaches half of them.
constexpr double kSurchargeCeiling = 1.5;

QString Set_File(const QString& path, int k) { return path.left(path.size() - 1) + QString::number(k); }

// ---- the EDI layouts before 060, as the viewer lists and shows them ----------------------------

// A field of a line by first byte and width, named for the message.
struct OldField {
  const char* name;
  int at, width;
};

bool Old_Digits(const QByteArray& line, const OldField& x, const char* record, const QString& file, int n, CheckFindings& f) {
  if (Check_Digits(line, x.at, x.width)) return true;
  f.Add(file, n, QStringLiteral("%1 레코드의 %2(%3~%4바이트)에 숫자가 아닌 글자가 있습니다")
                     .arg(QString::fromUtf8(record), QString::fromUtf8(x.name))
                     .arg(x.at)
                     .arg(x.at + x.width - 1));
  return false;
}

bool Old_Width(const QByteArray& line, int width, const char* record, const QString& file, int n, CheckFindings& f) {
  if (line.size() == width) return true;
  f.Add(file, n, QStringLiteral("%1 레코드의 길이가 %2바이트입니다 (%3바이트여야 합니다)").arg(QString::fromUtf8(record)).arg(line.size()).arg(width));
  return false;
}

// The header layouts by the first three bytes: the institution code, the claim's count and amounts of
// the "01.계" row (count, total, patient share, claimed), the other numbers the header grid shows as
// numbers, and the last byte the header grid reads.
struct OldHead {
  OldField institution;
  OldField count, total, share, claimed;
  std::array<OldField, 10> numbers;  // width 0: none
  int last;
};
const OldHead& Old_Head(const QByteArray& ver) {
  static const OldHead k050{{"요양기관지정번호", 24, 8}, {"청구건수", 94, 6}, {"총진료비", 100, 12}, {"본인부담금", 112, 12},
                            {"청구액", 124, 12}, {}, 269};
  static const OldHead k040{{"요양기관지정번호", 21, 8}, {"청구건수", 91, 6}, {"총진료비", 97, 12}, {"본인부담금", 109, 12},
                            {"청구액", 121, 12}, {}, 266};
  // the other layout's three rows of 45 bytes (the claim, inpatients, outpatients), each written as numbers
  static const OldHead kOther{{"요양기관지정번호", 11, 8},
                              {"청구건수", 70, 5},
                              {"총진료비", 75, 10},
                              {"본인부담금", 85, 10},
                              {"청구액", 95, 10},
                              {{{"장애인기금", 105, 8},
                                {"입원 청구건수", 115, 5},
                                {"입원 총진료비", 120, 10},
                                {"입원 본인부담금", 130, 10},
                                {"입원 청구액", 140, 10},
                                {"입원 장애인기금", 150, 8},
                                {"외래 청구건수", 160, 5},
                                {"외래 총진료비", 165, 10},
                                {"외래 본인부담금", 175, 10},
                                {"외래 청구액", 185, 10}}},
                              515};
  return ver == "050" ? k050 : ver == "040" ? k040 : kOther;
}

constexpr int kOldGeneral = 1115, kOldLines = 35 + 9 * 262, kOldMemo = 35 + 50 * 35, kOldPrescription = 78;
constexpr OldField kOldSerial{"명세서일련번호", 19, 5}, kOldExt{"확장번호", 24, 3};
constexpr OldField kOldTotal{"요양급여비용총액", 959, 10}, kOldShare{"본인일부부담금", 969, 10}, kOldClaimed{"청구액", 979, 10};
constexpr OldField kOldPrescNumbers[] = {{"처방일수", 49, 3},  {"반복조제횟수", 52, 2}, {"줄번호", 54, 3},
                                         {"1회투약량", 67, 7}, {"1일투여횟수", 74, 2},  {"총투약일수", 76, 3}};

// An EDI claim of the layouts before 060: the header of its layout, then statements each opened by its
// general record (extension 001) with its further records numbered 002 and on; every record of its
// width, the numbers the viewer lists, sums or shows as numbers digits, each statement's total against
// its treatment lines, and the header's count and amounts equal to the statements'.
void EdiOld_Check(const QList<QByteArray>& lines, const QString& file, CheckFindings& f) {
  const QByteArray& header = lines[0];
  const OldHead& head = Old_Head(header.left(3));
  if (header.size() < head.last) {
    f.Add(file, 1, QStringLiteral("청구서 레코드의 길이가 %1바이트입니다 (%2바이트 이상이어야 합니다)").arg(header.size()).arg(head.last));
    return;
  }
  bool headOk = true;
  for (const OldField& x : {head.count, head.total, head.share, head.claimed}) headOk = Old_Digits(header, x, "청구서", file, 1, f) && headOk;
  for (const OldField& x : head.numbers)
    if (x.width > 0) headOk = Old_Digits(header, x, "청구서", file, 1, f) && headOk;
  const QByteArray institution = header.mid(head.institution.at - 1, head.institution.width);
  CheckSum sums[] = {{"청구건수", {head.count.at, head.count.width}, {}},
                     {"총진료비", {head.total.at, head.total.width}, {kOldTotal.at, kOldTotal.width}},
                     {"본인부담금", {head.share.at, head.share.width}, {kOldShare.at, kOldShare.width}},
                     {"청구액", {head.claimed.at, head.claimed.width}, {kOldClaimed.at, kOldClaimed.width}}};
  int serial = 0, ext = 0;
  StmtLines stmt;
  for (int i = 1; i < lines.size(); ++i) {
    const QByteArray& line = lines[i];
    const int n = i + 1;
    if (line == lines[i - 1]) {
      f.Add(file, n, QStringLiteral("앞 줄과 같은 줄이 한 번 더 있습니다"));
      continue;
    }
    if (line.size() < 35 || !Old_Digits(line, kOldSerial, "명세서", file, n, f) || !Old_Digits(line, kOldExt, "명세서", file, n, f)) {
      if (line.size() < 35) f.Add(file, n, QStringLiteral("레코드의 길이가 %1바이트입니다 (명세서 레코드가 아닙니다)").arg(line.size()));
      continue;
    }
    if (line.mid(10, 8) != institution) {
      f.Add(file, n, QStringLiteral("요양기관기호 %1 청구서의 %2 다릅니다").arg(Josa(QString::fromLatin1(line.mid(10, 8)), QStringLiteral("이/가")), Josa(QString::fromLatin1(institution), QStringLiteral("과/와"))));
      continue;
    }
    const int s = line.mid(18, 5).toInt(), e = line.mid(23, 3).toInt();
    if (e == 1) {
      if (!Old_Width(line, kOldGeneral, "일반내역", file, n, f)) continue;
      if (serial > 0 && s != serial + 1) f.Add(file, n, QStringLiteral("명세서일련번호 %1 앞 명세서 %2 다음 번호가 아닙니다").arg(Josa(QString::number(s), QStringLiteral("이/가"))).arg(serial));
      serial = s;
      ext = 1;
      Check_StmtLines(stmt, file, f);
      stmt = {};
      bool ok = true;
      for (const OldField& x : {kOldTotal, kOldShare, kOldClaimed}) ok = Old_Digits(line, x, "일반내역", file, n, f) && ok;
      if (!ok) continue;
      stmt = {n, s, "요양급여비용총액", Check_Number(line, {kOldTotal.at, kOldTotal.width}), 0, 0, 0, false, kSurchargeCeiling};
      ++sums[0].sum;
      for (int j = 1; j < 4; ++j) sums[j].sum += Check_Number(line, sums[j].stmt);
      continue;
    }
    const char mark = line[29];
    const char* title = mark == '+' ? "처방전교부내역" : mark == '*' ? "메모" : "진료내역";
    if (serial == 0 || s != serial) {
      f.Add(file, n, QStringLiteral("%1 레코드의 명세서일련번호 %2에 일반내역(확장번호 001)이 없습니다").arg(QString::fromUtf8(title)).arg(s));
      continue;
    }
    // the records of a statement are numbered one after another: a record left out or doubled shows
    if (e != ext + 1) f.Add(file, n, QStringLiteral("확장번호 %1 앞 레코드 %2 다음 번호가 아닙니다").arg(Josa(QString::number(e), QStringLiteral("이/가"))).arg(ext));
    ext = e;
    if (mark == '+') {
      if (!Old_Width(line, kOldPrescription, title, file, n, f)) continue;
      for (const OldField& x : kOldPrescNumbers) Old_Digits(line, x, title, file, n, f);
      ++stmt.details;
    } else if (mark == '*') {
      Old_Width(line, kOldMemo, title, file, n, f);
      ++stmt.details;
    } else {
      if (!Old_Width(line, kOldLines, title, file, n, f)) continue;
      for (int k = 0; k < 9; ++k) {
        const int at = 36 + 262 * k;
        if (line.mid(at - 1, 2) == "  ") continue;  // an empty line of the record
        const bool subtotal = line[at - 1 + 4] == '0';
        const OldField price{subtotal ? "금액 I" : "단가", at + 18, 9}, dose{"일투", at + 27, 7}, days{"총투", at + 34, 3},
            amount{subtotal ? "금액 II" : "금액", at + 37, 8};
        bool ok = Old_Digits(line, price, title, file, n, f) && Old_Digits(line, amount, title, file, n, f);
        if (!subtotal) ok = ok && Old_Digits(line, dose, title, file, n, f) && Old_Digits(line, days, title, file, n, f);
        if (!ok || subtotal || stmt.line == 0) continue;
        stmt.sum += Check_Number(line, {amount.at, amount.width});
        ++stmt.lines;
      }
    }
  }
  Check_StmtLines(stmt, file, f);
  if (headOk) Check_Sums(sums, header, file, f);
}

}  // namespace

QString EyeCheck_CannotOpen(const QString& path) {
  return QStringLiteral("청구파일을 열 수 없습니다: %1\n다른 프로그램이 쓰고 있거나 읽을 권한이 없습니다.").arg(path);
}

QString EyeCheck_NoHeader(const QString& path) {
  CheckFindings f;
  f.Add(Check_FileName(path), 1, QStringLiteral("청구서 레코드가 없습니다 (첫 줄이 비어 있습니다)"));
  return f.Message();
}

QString EdiFile_Check(const QString& path) {
  CheckFindings f;
  const QString file = Check_FileName(path);
  const auto bytes = Check_Read(path, f);
  if (!bytes) return f.Message();
  const QList<QByteArray> lines = Check_Lines(*bytes, file, f);
  if (lines.isEmpty()) {
    f.Add(file, 0, QStringLiteral("빈 파일입니다"));
    return f.Message();
  }
  const QByteArray& header = lines[0];
  if (header.trimmed().isEmpty()) {
    f.Add(file, 1, QStringLiteral("청구서 레코드가 없습니다 (첫 줄이 비어 있습니다)"));
    return f.Message();
  }
  const QByteArray ver = header.left(3);
  // a first line that is a statement's general record: the header is missing
  if (header.size() >= 16 && header.size() <= 268 && header.mid(15, 1) == "A" && Check_Digits(header, 1, 15)) {
    f.Add(file, 1, QStringLiteral("첫 줄이 청구서 레코드가 아니라 일반내역(A)입니다. 청구서 레코드가 없습니다"));
    return f.Message();
  }
  // every form is checked against the layout the viewer reads it with
  EyeRecFamily family = EyeRecFamily::Edi;
  if (ver == "060" || ver == "061") family = EyeRecFamily::Edi060;
  else if (ver == "062" || ver == "064") family = EyeRecFamily::Edi062;
  else if (ver != "065" && ver != "066") {
    EdiOld_Check(lines, file, f);
    return f.Message();
  }
  const bool f066 = ver == "066";
  const auto head = EyeRec_Fields(family, 620, f066);
  Check_Record(head, "청구서", header, file, 1, f);
  const QByteArray claimNo = header.mid(6, 10);
  const auto general = EyeRec_Fields(family, 621, f066);
  CheckSum sums[] = {{"건수", Rec_Field(head, "건수"), {}},
                     {"요양급여비용총액", Rec_Field(head, "요양급여비용총액"), Rec_Field(general, "요양급여비용총액")},
                     {"본인일부부담금", Rec_Field(head, "본인일부부담금"), Rec_Field(general, "본인일부부담금")},
                     {"청구액", Rec_Field(head, "청구액"), Rec_Field(general, "청구액")}};
  static const char* const kTitles[] = {"일반내역", "상병내역", "진료내역", "처방전교부내역", "특정내역"};
  int serial = 0;  // of the current statement
  char lastMark = 0;
  int cLine = 0;   // the statement's treatment lines are numbered from 1: one left out or doubled shows
  const FieldPos total = Rec_Field(general, "요양급여비용총액");
  const FieldPos amount = Rec_Field(EyeRec_Fields(family, 623, f066), "금액");
  StmtLines stmt;
  for (int i = 1; i < lines.size(); ++i) {
    const QByteArray& line = lines[i];
    const int n = i + 1;
    if (line == lines[i - 1]) {
      f.Add(file, n, QStringLiteral("앞 줄과 같은 줄이 한 번 더 있습니다"));
      continue;
    }
    const char mark = line.size() >= 16 ? line[15] : 0;
    if (mark < 'A' || mark > 'E') {
      f.Add(file, n, QStringLiteral("내역구분(16바이트) %1 청구파일의 레코드가 아닙니다").arg(Josa("'" + QString::fromLatin1(line.mid(15, 1)) + "'", QStringLiteral("은/는"))));
      continue;
    }
    const int k = mark - 'A';
    if (!Check_Record(EyeRec_Fields(family, 621 + k, f066), kTitles[k], line, file, n, f)) continue;
    if (line.left(10) != claimNo) {
      f.Add(file, n, QStringLiteral("청구번호 %1 청구서의 %2 다릅니다").arg(Josa(QString::fromLatin1(line.left(10)), QStringLiteral("이/가")), Josa(QString::fromLatin1(claimNo), QStringLiteral("과/와"))));
      continue;
    }
    const int s = line.mid(10, 5).toInt();
    if (mark == 'A') {
      if (serial > 0 && s != serial + 1) f.Add(file, n, QStringLiteral("명세서일련번호 %1 앞 명세서 %2 다음 번호가 아닙니다").arg(Josa(QString::number(s), QStringLiteral("이/가"))).arg(serial));
      serial = s;
      lastMark = 'A';
      cLine = 0;
      Check_StmtLines(stmt, file, f);
      // forms H021 and H031 are outpatient statements
      stmt = {n, s, "요양급여비용총액", Check_Number(line, total), 0, 0, 0, line.mid(16, 4).endsWith('1'), kSurchargeCeiling};
      ++sums[0].sum;
      for (int j = 1; j < 4; ++j) sums[j].sum += Check_Number(line, sums[j].stmt);
      continue;
    }
    if (serial == 0 || s != serial) {
      f.Add(file, n, QStringLiteral("%1 레코드의 명세서일련번호 %2에 일반내역(A)이 없습니다").arg(QString::fromUtf8(kTitles[k])).arg(s));
      continue;
    }
    if (mark < lastMark) f.Add(file, n, QStringLiteral("%1 레코드가 명세서 안의 차례(A, B, C, D, E)를 벗어났습니다").arg(QString::fromUtf8(kTitles[k])));
    lastMark = mark;
    if (mark == 'C') {
      const int no = line.mid(20, 4).toInt();
      if (no != cLine + 1) f.Add(file, n, QStringLiteral("진료내역의 줄번호 %1 앞 줄 %2 다음 번호가 아닙니다").arg(Josa(QString::number(no), QStringLiteral("이/가"))).arg(cLine));
      cLine = no;
      stmt.sum += Check_Number(line, amount);
      ++stmt.lines;
    } else {
      ++stmt.details;
    }
  }
  Check_StmtLines(stmt, file, f);
  Check_Sums(sums, header, file, f);
  return f.Message();
}

QString DiskFiles_Check(const QStringList& paths) {
  CheckFindings f;
  if (paths.isEmpty()) return {};
  std::span<const EyeRecField> head, general, genPsych;
  EyeRecFamily family = EyeRecFamily::Disk;
  bool f066 = false, psych = false, started = false, ended = false;
  QByteArray header;
  QString headerFile;
  CheckSum sums[4] = {};
  int serial = 0, ext = 0;
  // the general statements' totals against their treatment lines (a psychiatric fixed-sum statement's
  // prescription lines carry no amounts)
  FieldPos total, amount;
  StmtLines stmt;
  QString stmtFile;
  for (int p = 0; p < paths.size(); ++p) {
    const QString file = Check_FileName(paths[p]);
    const auto bytes = Check_Read(paths[p], f);
    if (!bytes) return f.Message();
    const QList<QByteArray> lines = Check_Lines(*bytes, file, f);
    for (int i = 0; i < lines.size(); ++i) {
      const QByteArray& line = lines[i];
      const int n = i + 1;
      if (ended) {
        f.Add(file, n, QStringLiteral("끝 레코드(자료구분 9) 뒤에 줄이 있습니다"));
        break;
      }
      if (!started) {
        started = true;
        // the first line of a claim is its header, and its width tells the form: 233 bytes 060, 259 062
        // to 065 (form codes E and F 062 and 064, H 065), 271 066
        if (line.size() != 233 && line.size() != 259 && line.size() != 271) {
          f.Add(file, n, QStringLiteral("청구서 레코드의 길이가 %1바이트입니다 (233, 259 또는 271바이트여야 합니다)").arg(line.size()));
          return f.Message();
        }
        f066 = line.size() == 271;
        if (line.size() == 233) family = EyeRecFamily::Disk060;
        else if (line.size() == 259 && line.mid(21, 1) != "H") family = EyeRecFamily::Disk062;
        head = EyeRec_Fields(family, 620, f066);
        general = EyeRec_Fields(family, 621, f066);
        genPsych = EyeRec_Fields(family, 6210, f066);
        psych = line.mid(22, 1) == "2";
        header = line;
        headerFile = file;
        if (line.mid(17, 1) != "0" || line.mid(8, 9) != "000000000") f.Add(file, n, QStringLiteral("첫 줄이 청구서 레코드(자료구분 0)가 아닙니다"));
        else Check_Record(head, "청구서", line, file, n, f);
        const auto gen = psych ? genPsych : general;
        sums[0] = {"청구건수", Rec_Field(head, "청구건수"), {}};
        sums[1] = {"요양급여비용총액", Rec_Field(head, "요양급여비용총액"), Rec_Field(gen, "요양급여비용총액")};
        sums[2] = {"본인일부부담금", Rec_Field(head, "본인일부부담금"), Rec_Field(gen, "본인일부부담금")};
        sums[3] = {"청구액", Rec_Field(head, "청구액"), Rec_Field(gen, "청구액")};
        if (!psych) {
          total = Rec_Field(general, "요양급여비용총액");
          amount = Rec_Field(EyeRec_Fields(family, 623, f066), "금액");
        }
        continue;
      }
      if (i > 0 && line == lines[i - 1]) {
        f.Add(file, n, QStringLiteral("앞 줄과 같은 줄이 한 번 더 있습니다"));
        continue;
      }
      const char code = line.size() >= 18 ? line[17] : 0;
      int set = 0;
      const char* title = "";
      switch (code) {
        case '1': set = psych ? 6210 : 621; title = "일반내역"; break;
        case '2': set = 622; title = "상병내역"; break;
        case '3': set = 623; title = "진료내역"; break;
        // the psychiatric prescription lines of form 062 have the treatment lines' layout
        case '5': set = psych && family != EyeRecFamily::Disk062 ? 6230 : 623; title = psych ? "정신과처방내역" : "진료내역"; break;
        case '8': set = 624; title = "특정내역"; break;
        case '9': set = 625; title = "끝"; break;
        default: break;
      }
      if (set == 0) {
        f.Add(file, n, QStringLiteral("자료구분(18바이트) %1 청구파일의 레코드가 아닙니다").arg(Josa("'" + QString::fromLatin1(line.mid(17, 1)) + "'", QStringLiteral("은/는"))));
        continue;
      }
      // a general record whose key is sound still opens its statement, so that one damaged field is told once
      if (!Check_Record(EyeRec_Fields(family, set, f066), title, line, file, n, f) && !(code == '1' && Check_Digits(line, 1, 17)))
        continue;
      if (line.left(8) != header.left(8)) {
        f.Add(file, n, QStringLiteral("요양기관기호가 청구서와 다릅니다"));
        continue;
      }
      const int s = line.mid(8, 5).toInt(), e = line.mid(13, 4).toInt();
      if (code == '9') {
        if (s != 99999 || e != 9999) f.Add(file, n, QStringLiteral("끝 레코드의 번호가 99999 9999가 아닙니다"));
        ended = true;
        continue;
      }
      if (code == '1') {
        if (serial > 0 && s != serial + 1) f.Add(file, n, QStringLiteral("명세서일련번호 %1 앞 명세서 %2 다음 번호가 아닙니다").arg(Josa(QString::number(s), QStringLiteral("이/가"))).arg(serial));
        if (e != 1) f.Add(file, n, QStringLiteral("일반내역의 확장번호가 %1입니다 (1이어야 합니다)").arg(e));
        serial = s;
        ext = e;
        Check_StmtLines(stmt, stmtFile, f);
        stmt = {};
        // 서식 03 is an outpatient statement
        if (total.width > 0) stmt = {n, s, "요양급여비용총액", Check_Number(line, total), 0, 0, 0, line.mid(18, 2) == "03", kSurchargeCeiling};
        stmtFile = file;
        ++sums[0].sum;
        for (int j = 1; j < 4; ++j) sums[j].sum += Check_Number(line, sums[j].stmt);
        continue;
      }
      if (serial == 0 || s != serial) {
        f.Add(file, n, QStringLiteral("%1 레코드의 명세서일련번호 %2에 일반내역이 없습니다").arg(QString::fromUtf8(title)).arg(s));
        continue;
      }
      // the records of a statement are numbered one after another: a record left out or doubled shows
      if (e != ext + 1) f.Add(file, n, QStringLiteral("확장번호 %1 앞 레코드 %2 다음 번호가 아닙니다").arg(Josa(QString::number(e), QStringLiteral("이/가"))).arg(ext));
      ext = e;
      if (stmt.line > 0 && (code == '3' || code == '5')) {
        stmt.sum += Check_Number(line, amount);
        ++stmt.lines;
      } else {
        ++stmt.details;
      }
    }
  }
  Check_StmtLines(stmt, stmtFile, f);
  if (!started) {
    f.Add(Check_FileName(paths[0]), 0, QStringLiteral("빈 파일입니다"));
    return f.Message();
  }
  if (!ended) f.Add(Check_FileName(paths.last()), 0, QStringLiteral("끝 레코드(자료구분 9)가 없습니다. 파일이 끝까지 쓰이지 않았습니다"));
  Check_Sums(sums, header, headerFile, f);
  return f.Message();
}

QString DiskFilesOld_Check(const QStringList& paths) {
  CheckFindings f;
  int serial = 0;
  bool started = false;
  // the header's whole-claim group (count, total, share, claimed) against the statements of every file;
  // a header each file repeats is held to the whole claim
  constexpr OldField kHeadNumbers[] = {{"청구건수", 101, 5}, {"총진료비", 106, 10}, {"본인부담금", 116, 10}, {"청구액", 126, 10}};
  constexpr OldField kStmtAmounts[] = {{"총진료비", 151, 10}, {"본인일부부담금", 161, 10}, {"청구액", 171, 10}};
  struct Head {
    QString file;
    int line;
    std::array<int64_t, 4> numbers;
  };
  QList<Head> heads;
  std::array<int64_t, 4> sums{};
  for (const QString& path : paths) {
    const QString file = Check_FileName(path);
    const auto bytes = Check_Read(path, f);
    if (!bytes) return f.Message();
    const QList<QByteArray> lines = Check_Lines(*bytes, file, f);
    for (int i = 0; i < lines.size(); ++i) {
      const QByteArray& line = lines[i];
      const int n = i + 1;
      const char code = line.size() >= 17 ? line[16] : 0;
      // the reader reads a file up to its end record
      if (code == '9') break;
      const auto width = [&](const char* title, int w) {
        if (line.size() == w) return true;
        f.Add(file, n, QStringLiteral("%1 레코드의 길이가 %2바이트입니다 (%3바이트여야 합니다)").arg(QString::fromUtf8(title)).arg(line.size()).arg(w));
        return false;
      };
      switch (code) {
        case '0': {
          started = true;
          if (!width("청구서", 262)) break;
          Head h{file, n, {}};
          bool digits = true;
          for (size_t j = 0; j < 4; ++j) {
            digits = Old_Digits(line, kHeadNumbers[j], "청구서", file, n, f) && digits;
            h.numbers[j] = line.mid(kHeadNumbers[j].at - 1, kHeadNumbers[j].width).toLongLong();
          }
          if (digits) heads << h;
          break;
        }
        case '1': {
          if (!width("일반내역", 298)) break;
          // what the list shows of the statement: its serial, the patient's name and resident number
          if (!Old_Digits(line, {"명세서일련번호", 9, 5}, "일반내역", file, n, f)) break;
          Old_Digits(line, {"주민번호", 66, 13}, "일반내역", file, n, f);
          ++sums[0];
          for (size_t j = 0; j < 3; ++j)
            if (Old_Digits(line, kStmtAmounts[j], "일반내역", file, n, f)) sums[j + 1] += line.mid(kStmtAmounts[j].at - 1, 10).toLongLong();
          const QString name = Cp949_Decode(line.mid(53, 12));
          bool clean = Cp949_Encode(name) == line.mid(53, 12);
          for (QChar c : name)
            clean = clean && c.category() != QChar::Other_Control && c.category() != QChar::Other_Format &&
                    c.category() != QChar::Other_PrivateUse && c != QChar::ReplacementCharacter;
          if (!clean) f.Add(file, n, QStringLiteral("일반내역 레코드의 수진자 성명(54~65바이트)에 쓸 수 없는 글자가 있습니다"));
          const int s = line.mid(8, 5).toInt();
          if (serial > 0 && s != serial + 1) f.Add(file, n, QStringLiteral("명세서일련번호 %1 앞 명세서 %2 다음 번호가 아닙니다").arg(Josa(QString::number(s), QStringLiteral("이/가"))).arg(serial));
          serial = s;
          if (!started) f.Add(file, n, QStringLiteral("청구서 레코드(자료구분 0) 앞에 명세서가 있습니다"));
          break;
        }
        case '2': width("상병내역", 82); break;
        case '3':
        case '4':
        case '5': width("진료내역", 214); break;
        default: break;  // memos and codes the reader passes over
      }
    }
  }
  for (const Head& h : heads)
    for (size_t j = 0; j < 4; ++j)
      if (h.numbers[j] != sums[j])
        f.Add(h.file, h.line, QStringLiteral("청구서의 %1 %2 명세서의 %3 다릅니다")
                                  .arg(QString::fromUtf8(kHeadNumbers[j].name))
                                  .arg(Josa(QString::number(h.numbers[j]), QStringLiteral("이/가")))
                                  .arg(Josa(QString::number(sums[j]), QStringLiteral("과/와"))));
  return f.Message();
}

namespace {

// The family of a fixed-sum set by its header's version (bytes 1-3); nullopt for the forms before 060,
// which have other layouts. A header of the writer's width whose version is damaged is the writer's.
std::optional<EyeRecFamily> Fixed_Family(const QByteArray& header) {
  const QByteArray v = header.left(3);
  if (v == "065" || v == "066") return EyeRecFamily::Fixed;
  if (v == "062" || v == "064") return EyeRecFamily::Fixed062;
  if (v == "060" || v == "061") return EyeRecFamily::Fixed060;
  if (header.size() == Rec_Width(EyeRec_Fields(EyeRecFamily::Fixed, 620, false))) return EyeRecFamily::Fixed;
  return std::nullopt;
}

// A fixed-sum set of the forms before 060, files 0 to 3, as the viewer lists and shows it: the header of
// its layout ("050" or any other, by bytes 1-3) up to the last byte its card reads, with its claim number
// and the "01.계" count and amounts digits; statements of 1,950 bytes (the remark included; 200 without
// it), serial and amounts digits (the resident number digits or blank), numbered in order; diagnoses of 20 and prescriptions of 28 bytes, each
// of a listed statement in the statements' order; every record of the header's claim number; the
// header's count and amounts equal to the statements'.
void FixedOld_Check(const QString& path, CheckFindings& f) {
  QList<QByteArray> files[4];
  for (int k = 0; k < 4; ++k) {
    const QString p = Set_File(path, k);
    // a claim without records of a kind has no file of its digit
    if (k >= 1 && !QFileInfo(Path_Local(p)).exists()) continue;
    const auto bytes = Check_Read(p, f);
    if (!bytes) return;
    files[k] = Check_Lines(*bytes, Check_FileName(p), f);
  }
  const QString headFile = Check_FileName(Set_File(path, 0));
  if (files[0].size() != 1) f.Add(headFile, 0, QStringLiteral("청구서 파일에 줄이 %1개 있습니다 (1개여야 합니다)").arg(files[0].size()));
  const QByteArray header = files[0].value(0);
  const bool v050 = header.left(3) == "050";
  const int last = v050 ? 243 : 208;
  const OldField claimNo = v050 ? OldField{"청구번호", 7, 10} : OldField{"청구번호", 4, 10};
  constexpr OldField kHead[] = {{"청구건수", 94, 6}, {"총진료비", 100, 12}, {"본인부담금", 112, 12}, {"청구액", 124, 12}};
  constexpr OldField kStmt[] = {{"보호비용총액", 136, 10}, {"본인일부부담금", 146, 10}, {"청구액", 156, 10}};
  bool headSound = header.size() >= last;
  if (!headSound)
    f.Add(headFile, 1, QStringLiteral("청구서 레코드의 길이가 %1바이트입니다 (%2바이트 이상이어야 합니다)").arg(header.size()).arg(last));
  for (const OldField& x : kHead) headSound = headSound && Old_Digits(header, x, "청구서", headFile, 1, f);
  const QByteArray claim = header.mid(claimNo.at - 1, claimNo.width);
  std::array<int64_t, 4> sums{};
  QList<int> serials;
  for (int k = 1; k < 4; ++k) {
    const QString file = Check_FileName(Set_File(path, k));
    const char* title = k == 1 ? "일반내역" : k == 2 ? "상병내역" : "처방내역";
    int lastSerial = 0;
    for (int i = 0; i < files[k].size(); ++i) {
      const QByteArray& line = files[k][i];
      const int n = i + 1;
      if (k == 1 ? (line.size() != 1950 && line.size() != 200) : !Old_Width(line, k == 2 ? 20 : 28, title, file, n, f)) {
        if (k == 1)
          f.Add(file, n, QStringLiteral("일반내역 레코드의 길이가 %1바이트입니다 (1950바이트, 참조란이 없으면 200바이트여야 합니다)").arg(line.size()));
        continue;
      }
      if (line.left(10) != claim) {
        f.Add(file, n, QStringLiteral("청구번호 %1 청구서의 %2 다릅니다").arg(Josa(QString::fromLatin1(line.left(10)), QStringLiteral("이/가")), Josa(QString::fromLatin1(claim), QStringLiteral("과/와"))));
        continue;
      }
      if (!Old_Digits(line, {"명세서일련번호", 11, 5}, title, file, n, f)) continue;
      const int s = line.mid(10, 5).toInt();
      if (k == 1) {
        if (!serials.isEmpty() && s != serials.last() + 1)
          f.Add(file, n, QStringLiteral("명세서일련번호 %1 앞 명세서 %2 다음 번호가 아닙니다").arg(Josa(QString::number(s), QStringLiteral("이/가"))).arg(serials.last()));
        serials << s;
        ++sums[0];
        for (size_t j = 0; j < 3; ++j)
          if (Old_Digits(line, kStmt[j], title, file, n, f)) sums[j + 1] += line.mid(kStmt[j].at - 1, 10).toLongLong();
        // the resident number is written as text: its digits, or blanks when the patient has none
        if (!line.mid(84, 13).trimmed().isEmpty()) Old_Digits(line, {"수진자주민등록번호", 85, 13}, title, file, n, f);
        continue;
      }
      // the detail shows a statement's records from its first up to the first of a later statement
      if (!serials.contains(s)) f.Add(file, n, QStringLiteral("명세서일련번호 %1의 명세서가 없습니다").arg(s));
      else if (s < lastSerial) f.Add(file, n, QStringLiteral("명세서일련번호 %1 앞 줄 %2보다 작습니다").arg(Josa(QString::number(s), QStringLiteral("이/가"))).arg(lastSerial));
      lastSerial = s;
    }
  }
  if (!headSound) return;
  for (size_t j = 0; j < 4; ++j) {
    const int64_t h = header.mid(kHead[j].at - 1, kHead[j].width).toLongLong();
    if (h != sums[j])
      f.Add(headFile, 1, QStringLiteral("청구서의 %1 %2 명세서의 %3 다릅니다").arg(QString::fromUtf8(kHead[j].name)).arg(Josa(QString::number(h), QStringLiteral("이/가"))).arg(Josa(QString::number(sums[j]), QStringLiteral("과/와"))));
  }
}

}  // namespace

QString EdiSetFiles_Check(const QString& path, bool sanje, int files) {
  CheckFindings f;
  EyeRecFamily family = sanje ? EyeRecFamily::Sanje : EyeRecFamily::Fixed;
  bool older = false;  // a fixed-sum set of the forms before 060: files 0 to 3 by their own layouts
  if (!sanje) {
    QFile head(Path_Local(Set_File(path, 0)));
    if (head.open(QIODevice::ReadOnly)) {
      QByteArray first = head.readLine();
      while (first.endsWith('\n') || first.endsWith('\r')) first.chop(1);
      const auto fam = Fixed_Family(first);
      if (fam) family = *fam;
      else older = true;
    }
  }
  const int base = sanje ? 0 : 620;
  const int claimWidth = sanje ? 8 : 10;
  static const char* const kSanjeTitles[] = {"청구서", "일반내역", "상병내역", "진료내역소계", "진료내역"};
  static const char* const kFixedTitles[] = {"청구서", "일반내역", "상병내역", "처방전교부내역", "특정내역"};
  const auto head = EyeRec_Fields(family, base, false);
  const auto general = EyeRec_Fields(family, base + 1, false);
  CheckSum fixedSums[] = {{"건수", Rec_Field(head, "건수"), {}},
                          {"요양급여비용총액", Rec_Field(head, "요양급여비용총액"), Rec_Field(general, "의료급여비용총액")},
                          {"본인일부부담금", Rec_Field(head, "본인일부부담금"), Rec_Field(general, "본인일부부담금")},
                          {"청구액", Rec_Field(head, "청구액"), Rec_Field(general, "청구액")}};
  CheckSum sanjeSums[] = {{"청구건수계", Rec_Field(head, "청구건수계"), {}},
                          {"청구액계", Rec_Field(head, "청구액계"), Rec_Field(general, "청구액")}};
  const std::span<CheckSum> sums = sanje ? std::span<CheckSum>(sanjeSums) : std::span<CheckSum>(fixedSums);
  QByteArray header, claimNo;
  QList<int> serials;  // of the statements, in file order
  // an industrial-accident statement's claim against its subtotals (file 3) and its lines (file 4), by
  // its own surcharge rate
  std::map<int, std::array<StmtLines, 2>> sanjeStmts;
  const FieldPos claimAmt = Rec_Field(general, "청구액"), rate = Rec_Field(general, "가산율");
  const FieldPos subA = Rec_Field(EyeRec_Fields(family, 3, false), "기본진료약제및특정재료");
  const FieldPos subB = Rec_Field(EyeRec_Fields(family, 3, false), "진료행위");
  const FieldPos lineAmt = Rec_Field(EyeRec_Fields(family, 4, false), "금액");
  for (int k = 0; k < files; ++k) {
    const QString p = Set_File(path, k);
    const QString file = Check_FileName(p);
    // a claim without records of a kind has no file of its digit; the header and the statements it counts must be there
    if (k >= 1 && !QFileInfo(Path_Local(p)).exists()) {
      if (k == 1 && Check_Number(header, sums[0].head) > 0) f.Add(file, 0, QStringLiteral("명세서 파일이 없습니다"));
      continue;
    }
    const auto bytes = Check_Read(p, f);
    if (!bytes) return f.Message();
    const char* title = (sanje ? kSanjeTitles : kFixedTitles)[k];
    const auto rec = EyeRec_Fields(family, base + k, false);
    // a header file without its record is no claim: neither its form nor its counts can be known
    if (k == 0 && bytes->left(bytes->indexOf('\n') < 0 ? bytes->size() : bytes->indexOf('\n')).trimmed().isEmpty()) {
      f.Add(file, bytes->isEmpty() ? 0 : 1, bytes->isEmpty() ? QStringLiteral("빈 파일입니다 (청구서 레코드가 없습니다)")
                                                             : QStringLiteral("청구서 레코드가 없습니다 (첫 줄이 비어 있습니다)"));
      return f.Message();
    }
    if (older) {
      FixedOld_Check(path, f);
      return f.Message();
    }
    const QList<QByteArray> lines = Check_Lines(*bytes, file, f);
    if (k == 0) {
      if (lines.size() != 1) {
        f.Add(file, 0, QStringLiteral("청구서 파일에 줄이 %1개 있습니다 (1개여야 합니다)").arg(lines.size()));
        if (lines.isEmpty()) return f.Message();
      }
      header = lines[0];
      // the fixed-sum header begins with its two form versions
      claimNo = sanje ? header.left(claimWidth) : header.mid(6, claimWidth);
      Check_Record(rec, title, header, file, 1, f);
      continue;
    }
    int last = 0;
    int lineNo = 0;  // the industrial-accident treatment lines are numbered from 1 in each statement
    for (int i = 0; i < lines.size(); ++i) {
      const QByteArray& line = lines[i];
      const int n = i + 1;
      if (i > 0 && line == lines[i - 1]) {
        f.Add(file, n, QStringLiteral("앞 줄과 같은 줄이 한 번 더 있습니다"));
        continue;
      }
      // a statement whose serial is sound still counts, so that one damaged field is told once
      if (!Check_Record(rec, title, line, file, n, f) && !(k == 1 && Check_Digits(line, claimWidth + 1, 5))) continue;
      if (line.left(claimWidth) != claimNo) {
        f.Add(file, n, QStringLiteral("청구번호 %1 청구서의 %2 다릅니다").arg(Josa(QString::fromLatin1(line.left(claimWidth)), QStringLiteral("이/가")), Josa(QString::fromLatin1(claimNo), QStringLiteral("과/와"))));
        continue;
      }
      const int s = line.mid(claimWidth, 5).toInt();
      if (k == 1) {
        if (!serials.isEmpty() && s != serials.last() + 1)
          f.Add(file, n, QStringLiteral("명세서일련번호 %1 앞 명세서 %2 다음 번호가 아닙니다").arg(Josa(QString::number(s), QStringLiteral("이/가"))).arg(serials.last()));
        serials << s;
        if (sanje) {
          StmtLines st{n, s, "청구액", Check_Number(line, claimAmt), 0, 0, 0, false, 1 + double(Check_Number(line, rate) + 1) / 100};
          sanjeStmts[s] = {st, st};
          sanjeStmts[s][0].detail = "진료내역소계";
        }
        ++sums[0].sum;
        for (qsizetype j = 1; j < sums.size(); ++j) sums[j].sum += Check_Number(line, sums[j].stmt);
        continue;
      }
      if (!serials.contains(s)) f.Add(file, n, QStringLiteral("명세서일련번호 %1의 명세서가 없습니다").arg(s));
      else if (s < last) f.Add(file, n, QStringLiteral("명세서일련번호 %1 앞 줄 %2보다 작습니다").arg(Josa(QString::number(s), QStringLiteral("이/가"))).arg(last));
      if (s != last) lineNo = 0;
      last = s;
      if (sanje && sanjeStmts.count(s)) {
        auto& both = sanjeStmts[s];
        if (k == 3 || k == 4) {
          StmtLines& st = both[size_t(k - 3)];
          st.sum += k == 3 ? Check_Number(line, subA) + Check_Number(line, subB) : Check_Number(line, lineAmt);
          ++st.lines;
        }
        // a statement's lines without subtotals are judged by the lines alone
        ++both[1].details;
      }
      if (sanje && k == 4) {
        const int no = line.mid(19, 3).toInt();
        if (no != lineNo + 1) f.Add(file, n, QStringLiteral("진료내역의 줄번호 %1 앞 줄 %2 다음 번호가 아닙니다").arg(Josa(QString::number(no), QStringLiteral("이/가"))).arg(lineNo));
        lineNo = no;
      }
    }
  }
  const QString generalFile = Check_FileName(Set_File(path, 1));
  for (const auto& entry : sanjeStmts) {
    const auto& both = entry.second;
    // a statement told by its subtotals is not told again by its lines
    const qsizetype told = f.items.size() + f.more;
    Check_StmtLines(both[0], generalFile, f);
    if (f.items.size() + f.more == told) Check_StmtLines(both[1], generalFile, f);
  }
  if (!header.isEmpty()) Check_Sums(sums, header, Check_FileName(Set_File(path, 0)), f);
  return f.Message();
}

}  // namespace qel
