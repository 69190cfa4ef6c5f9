/*
 * Builds electronic prescriptions as fixed-width data files with a key=value companion, hands them
 * to the transfer client, cancels earlier ones and records the outcome in the month's prescription
 * database. Pds_LoadState must run first, as it sets the sender, folder and pharmacy used here.
 * Pds_Send takes the files from Pds_Build, compares them with the earlier send, cancels that one
 * if the content changed, and then sends. It leaves the info file name and answer path in shared
 * variables, from which PsHead_SaveSendResult afterwards stores the message number. That number in
 * pshead is what marks a prescription as sent for Pds_IsSent, Pds_Send and Pds_CancelSend.
 */
#include "desk/prescription/pds_message.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "core/answer_fields.h"
#include "core/ini_files.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/outside/pds_client.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const QString kErrTitle = QStringLiteral("오류발생");

// A text cut to n bytes of code page 949 at the last whole character that fits.
QString Cut_Bytes(const QString& value, int n) {
  QString out;
  int used = 0;
  // Width is counted character by character so a two-byte one is never split: three Hangul
  // syllables cut to 5 bytes leave two, 4 bytes long, and Fixed_X then adds one space.
  for (QChar c : value) {
    const int w = Str_ByteLen(QString(c));
    if (used + w > n) break;
    out += c;
    used += w;
  }
  return out;
}

// The same, padded with spaces to n bytes.
QString Fixed_X(const QString& value, int n) {
  const QString out = Cut_Bytes(value, n);
  return out + QString(n - Str_ByteLen(out), QLatin1Char(' '));
}

// Keeps the rightmost n characters or pads on the left: for n = 3, "12345" gives "345" and "7"
// gives two spaces and "7".
QString Right_N(const QString& v, int n) { return v.size() > n ? v.right(n) : v.rightJustified(n, QLatin1Char(' ')); }

// "9" fields: N or N.M.
QString Fixed_9(const QString& raw, const QString& width) {
  // A blank value counts as 0, so a numeric field is never empty in the data file.
  const QString value = Trim(raw).isEmpty() ? QStringLiteral("0") : Trim(raw);
  const int dot = width.indexOf(QLatin1Char('.'));
  if (dot < 0) return Right_N(value, width.toInt());
  const int n = width.left(dot).toInt(), m = width.mid(dot + 1).toInt();
  const int vdot = value.indexOf(QLatin1Char('.'));
  const QString whole = vdot < 0 ? value : value.left(vdot);
  const QString decimals = vdot < 0 ? QString() : value.mid(vdot + 1);
  // Decimals are filled with zeros or cut, not rounded. At width 5.3, "1.25" becomes four spaces
  // and "1.250", and "0.3333" ends in "0.333".
  return Right_N(whole, n) + QLatin1Char('.') + (decimals + QString(m, QLatin1Char('0'))).left(m);
}

// The point takes a byte of its own: "5.3" is 5 + 1 + 3 = 9 bytes, "14" is 14.
int Width_Bytes(const QString& width) {
  const int dot = width.indexOf(QLatin1Char('.'));
  return dot < 0 ? width.toInt() : width.left(dot).toInt() + 1 + width.mid(dot + 1).toInt();
}

// Thirteen characters become six, a dash and seven. Any other length gives an empty string, which
// Pds_Build lists as missing when it is the patient's number.
QString Jumin_Dashed(const QString& raw) {
  const QString t = Trim(raw);
  return t.size() == 13 ? t.left(6) + QLatin1Char('-') + t.mid(6) : QString();
}

QString Two_Digits(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

QString Str(const QVariant& v) { return Trim(v.toString()); }

// The sections' layouts, in the order they are written.
const std::vector<PdsField> kP010 = {
    {"처방전교부번호", "X", "13"}, {"보험유형구분", "X", "2"},    {"기타보험유형", "X", "2"},
    {"보험특기사항유형", "X", "2"}, {"의료기관기호", "X", "15"},  {"명칭", "X", "50"},
    {"전화번호", "X", "20"},       {"팩스번호", "X", "20"},      {"이메일", "X", "35"},
    {"처방의료인성명", "X", "20"}, {"면허종별", "X", "20"},      {"면허번호", "X", "20"},
    {"환자성명", "X", "20"},       {"주민등록번호", "X", "14"},  {"보훈번호", "X", "13"},
    {"진료과목", "X", "2"},        {"질병분류기호1", "X", "5"},  {"질병분류기호2", "X", "5"},
    {"특정기호", "X", "4"},        {"조제내역사항용법", "X", "140"}, {"조제시참고사항", "X", "350"},
    {"사용기간", "X", "8"}};
// Pds_FormatFixed pairs values with these entries by position, so the order here and the order of
// the list in Pds_Build must change together. The widths add up to a line of 153 bytes.
const std::vector<PdsField> kP020 = {{"증번호/사업체성립번호(산재)", "X", "13"},
                                     {"조합기호/산재지정기관기호(산재)", "X", "16"},
                                     {"조합명칭/사업장명칭(산재)", "X", "64"},
                                     {"조합구분", "X", "16"},
                                     {"피보험자명/피재근로자명(산재)", "X", "20"},
                                     {"피보험자/피근로자(산재)주민번호", "X", "14"},
                                     {"피보험자와의관계", "X", "2"},
                                     {"재해발생일", "X", "8"}};
// Shared by the %%P030 and %%P040 sections, whose lines differ only in the values. Each 5.3 field
// takes nine bytes, which makes a line of 331.
const std::vector<PdsField> kP030 = {
    {"급여/비급여구분", "X", "2"}, {"약품분류코드", "X", "2"}, {"코드", "X", "9"},         {"처방의약품명칭", "X", "70"},
    {"약품기본함량", "9", "5.3"},  {"기본함량단위", "X", "2"}, {"약품기본용량", "9", "5.3"}, {"기본용량단위", "X", "2"},
    {"1회투약량", "9", "5.3"},     {"1회투약량단위", "X", "2"}, {"1일투여횟수", "9", "2"},   {"총투약일수", "9", "3"},
    {"용법", "X", "210"}};
struct InfoRow {
  const char* key;
  PdsField field;
};
// Eighteen rows, matched by index with infoValues in Pds_Build; a row added or moved here needs
// the same change there.
const InfoRow kInfo[] = {
    {"hptype", {"구분", "X", "2"}},          {"docname", {"서식종류", "X", "6"}},
    {"msgno", {"메세지ID", "X", "25"}},      {"orgmsgno", {"원메세지ID", "X", "25"}},
    {"preno", {"처방전교부번호", "X", "13"}}, {"orgno", {"원처방전교부번호", "X", "13"}},
    {"validdate", {"유효기간", "X", "8"}},   {"prestate", {"처방전상태", "X", "2"}},
    {"sndid", {"송신자ID", "X", "8"}},       {"rcvid", {"수신자ID", "X", "8"}},
    {"pname", {"환자명", "X", "20"}},        {"pregno", {"환자주민번호", "X", "14"}},
    {"ptel", {"환자전화번호", "X", "14"}},   {"psvctype", {"서비스구분", "X", "2"}},
    {"paddr", {"환자주소", "X", "80"}},      {"ppayamt", {"지불보장금액", "9", "10"}},
    {"rtntype", {"대체조제구분", "X", "2"}}, {"pdfile", {"D/F파일명", "X", "21"}}};

// A missing file gives null before Database::Open is tried; callers take null as the database not
// being there.
std::unique_ptr<Database> Open_Ro(const QString& path) {
  if (!QFileInfo::exists(Path_Local(path))) return nullptr;
  return Database::Open(path, Database::ReadOnly);
}

// ok tells a file that cannot be opened from one that is empty, since both return an empty list.
QStringList Read_Lines(const QString& systemPath, bool* ok) {
  QFile f(Path_Local(systemPath));
  *ok = f.open(QIODevice::ReadOnly);
  if (!*ok) return {};
  QStringList lines = Cp949_Decode(f.readAll()).split(QStringLiteral("\r\n"));
  // Write_Lines ends each line with CR LF, which leaves an empty piece after the split. Dropping
  // it lets Pds_Send compare line counts with the lists held in memory.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

bool Write_Lines(const QString& systemPath, const QStringList& lines, bool append) {
  QDir().mkpath(QFileInfo(Path_Local(systemPath)).absolutePath());
  QFile f(Path_Local(systemPath));
  if (!f.open(append ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QByteArray bytes;
  for (const QString& l : lines) bytes += Cp949_Encode(l) + "\r\n";
  return f.write(bytes) == bytes.size();
}

bool Copy_Replace(const QString& from, const QString& to) {
  // QFile::copy refuses to write over an existing file, so the old target has to go first.
  QFile::remove(Path_Local(to));
  QDir().mkpath(QFileInfo(Path_Local(to)).absolutePath());
  return QFile::copy(Path_Local(from), Path_Local(to));
}

QString Cancel_DbPath() { return Setting_PrescriptionDb() + QStringLiteral("Cancel.mdb"); }

// The file name and message number are set together. A single space in MsgID stands for "not
// sent", because the readers trim it before testing.
bool Header_SetSend(const QString& ymd, const QString& seq, const QString& chtno, const QString& piFilenm,
                    const QString& msgId, DbError* e) {
  auto db = Database::Open(Pds_PsDbPath(ymd), Database::ReadWrite, e);
  return db && db->Exec(QStringLiteral("UPDATE pshead SET PiFilenm = ?, MsgID = ? WHERE ymd = ? AND seq = ? AND chtno = ?"),
                        {piFilenm, msgId, Trim(ymd), Trim(seq), Trim(chtno)}, e);
}

}  // namespace

void Pds_LoadState() {
  Pds_SendMode = Setting_ElectronicPrescriptionOn();
  // Eight characters is the width of the sndid field, and this value also begins each file name.
  // Pds_Send counts on that length when it changes the letter at index 10 of an earlier name.
  Pds_SenderId = Setting_EdiPartnerId().left(8);
  Pds_Folder = Ini_Get(Pds_PsIni, Pds_Section, QStringLiteral("전자처방전디렉토리"), QStringLiteral("C:\\Qel\\PDS"));
  Pds_PharmacyId = Ini_Get(Pds_PsIni, Pds_Section, QStringLiteral("수신약국ID"), QString());
  Pds_PharmacyName = Ini_Get(Pds_PsIni, Pds_Section, QStringLiteral("수신약국명"), QString());
}

QString Pds_FormatFixed(const std::vector<PdsField>& fields, const QStringList& values) {
  QString line;
  for (size_t i = 0; i < fields.size(); ++i) {
    const QString type = QString::fromLatin1(fields[i].type);
    // An entry with an empty type ends the layout early.
    if (type.isEmpty()) break;
    const QString width = QString::fromLatin1(fields[i].width);
    // value() gives an empty string past the end of the list, so a short list still yields a
    // full-width line, with blanks or zeros in the rest.
    const QString v = values.value(int(i));
    line += type == QLatin1String("9") ? Fixed_9(v, width) : Fixed_X(v, width.toInt());
  }
  return line;
}

// Unlike the data lines, these are not padded: the width is only an upper limit. For preno the
// limit is 5 + 1 + 13 = 19 bytes, and an empty ppayamt stays "ppayamt=" instead of turning into 0.
QString Pds_FormatKey(const char* key, const PdsField& field, const QString& value) {
  const QString width = QString::fromLatin1(field.width);
  QString v;
  if (QString::fromLatin1(field.type) == QLatin1String("9"))
    v = Trim(value).isEmpty() ? QString() : Trim(Fixed_9(value, width));
  else
    v = Trim(value);
  return Cut_Bytes(QString::fromLatin1(key) + QLatin1Char('=') + v, int(qstrlen(key)) + 1 + Width_Bytes(width));
}

// Pds_Build empties the list at its start, and Pds_Send sends nothing while it holds an entry.
void Pds_AddMissing(const QString& entry) { Pds_Missing << entry; }

// One database per month: 20240315 gives 2403.mdb.
QString Pds_PsDbPath(const QString& ymd) { return Setting_PrescriptionDb() + Trim(ymd).mid(2, 4) + QStringLiteral(".mdb"); }

// Returns false with err untouched when the header row does not exist, which Pds_Send takes as
// nothing to send. Missing mandatory items do not make it fail; they are gathered in Pds_Missing
// and the files are still built.
bool Pds_Build(const QString& ymd, const QString& seq, const QString& chtno, const QString& dataFileName, PdsFiles* out,
               QString* err) {
  *out = PdsFiles{};
  Pds_Missing.clear();
  auto ps = Open_Ro(Pds_PsDbPath(ymd));
  if (!ps) {
    if (err) *err = QStringLiteral("처방전 데이터베이스를 열 수 없습니다: ") + Pds_PsDbPath(ymd);
    return false;
  }
  Query h(*ps, QStringLiteral("SELECT ymd, seq, ins, drnm, drbno, pnm, pid, dcode1, dcode2, uday, htel, hfax, hemail, tt2 "
                              "FROM pshead WHERE ymd = ? AND seq = ? AND chtno = ?"));
  h.BindAll({Trim(ymd), Trim(seq), Trim(chtno)});
  if (!h.Next()) return false;
  // Date and sequence are padded to 8 and 5 bytes, so the number has the 13 its field needs:
  // 20240315 and 12 give "2024031512" and three spaces.
  const QString issueNo = Fixed_X(Str(h.Value(0)), 8) + Fixed_X(Str(h.Value(1)), 5);
  const int ins = int(Val(h.Value(2).toString()));
  const QString drnm = Str(h.Value(3)), drbno = Str(h.Value(4)), pnm = Str(h.Value(5));
  const QString pid = Jumin_Dashed(h.Value(6).toString());
  const QString dept = Setting_Department().left(2);
  // The last day of use is the issue date plus uday: 20240315 and 3 give 20240318. A blank uday
  // counts as 0 days, and an unreadable date leaves useTo empty, which is listed as missing.
  const QDate date = QDate::fromString(Trim(ymd), QStringLiteral("yyyyMMdd"));
  const QString useTo = date.isValid() ? date.addDays(qint64(Val(h.Value(9).toString()))).toString(QStringLiteral("yyyyMMdd"))
                                       : QString();
  // Go by the use here, not the column names: the card number is taken from hfax, the insurer code
  // from htel, and further down the insured person's name from hemail and their number from tt2.
  // The clinic's own phone, fax and mail come from the settings.
  const QString cardNo = Str(h.Value(11)), insurer = Str(h.Value(10));

  // patient and insurer records
  QString tel, addr, insurerName, relation;
  if (auto person = Open_Ro(Setting_PersonDb() + QStringLiteral(".mdb"))) {
    Query p(*person, QStringLiteral("SELECT Tel, Addr1, Addr2, Fm5 FROM person WHERE code = ?"));
    p.Bind(1, Trim(chtno));
    if (p.Next()) {
      tel = Str(p.Value(0));
      addr = Trim(Str(p.Value(1)) + QLatin1Char(' ') + Str(p.Value(2)));
      // Fm5 counts from 0 and the field from 1, held between 1 and 5: 0 gives "01", 3 gives "04"
      // and 9 gives "05".
      relation = Two_Digits(std::clamp(int(Val(p.Value(3).toString())) + 1, 1, 5));
    }
  }
  if (!insurer.isEmpty())
    if (auto johap = Open_Ro(Setting_InsurerDb() + QStringLiteral(".mdb")))
      insurerName = Str(johap->Scalar(QStringLiteral("SELECT Nm FROM johap WHERE code = ?"), {insurer}));

  // The checks add to a list and do not stop at the first gap, so the desk sees every missing item
  // in one message.
  if (Trim(issueNo).isEmpty()) Pds_AddMissing(QStringLiteral("%%P010=처방전교부번호"));
  if (ins == 0) Pds_AddMissing(QStringLiteral("%%P010=보험유형구분"));
  if (Setting_ClinicName().isEmpty()) Pds_AddMissing(QStringLiteral("%%P010=의료기관명칭"));
  if (Setting_ClinicPhone().isEmpty()) Pds_AddMissing(QStringLiteral("%%P010=의료기관전화번호"));
  if (drnm.isEmpty()) Pds_AddMissing(QStringLiteral("%%P010=처방의료인성명"));
  if (drbno.isEmpty()) Pds_AddMissing(QStringLiteral("%%P010=처방의료인면허번호"));
  if (pnm.isEmpty()) Pds_AddMissing(QStringLiteral("%%P010=환자성명"));
  if (pid.isEmpty()) Pds_AddMissing(QStringLiteral("%%P010=환자주민등록번호"));
  if (Val(dept) == 0) Pds_AddMissing(QStringLiteral("진료과목"));
  if (useTo.isEmpty()) Pds_AddMissing(QStringLiteral("%%P010=사용기간"));
  // Either number is enough; only when both are blank is it reported.
  if (cardNo.isEmpty() && insurer.isEmpty()) Pds_AddMissing(QStringLiteral("%%P020=증번호"));

  QStringList s1{Fixed_X(QStringLiteral("%%PRESLP.020"), 12), Fixed_X(QStringLiteral("%%P010"), 6)};
  // Twenty-two values for the 22 fields of kP010. The empty strings hold the places of fields that
  // are not filled, so taking one out would shift the values after it into the wrong columns.
  s1 << Pds_FormatFixed(kP010, {issueNo, Two_Digits(ins), QStringLiteral("11"), QStringLiteral("  "), Pds_SenderId,
                                Setting_ClinicName(), Setting_ClinicPhone(), Setting_FaxNo(), Setting_Email(), drnm,
                                QStringLiteral("의사"), drbno, pnm, pid, QString(), dept, Str(h.Value(7)), Str(h.Value(8)),
                                QString(), QString(), QString(), useTo});
  QStringList s2{Fixed_X(QStringLiteral("%%P020"), 6)};
  s2 << Pds_FormatFixed(kP020, {cardNo, insurer, insurerName, QString(), Str(h.Value(12)), Jumin_Dashed(h.Value(13).toString()),
                                relation, QString()});

  // drug lines
  QStringList s3, s4;
  auto medi = Open_Ro(Setting_FeeDb() + QStringLiteral(".mdb"));
  const QString special = Setting_FullCopayCodes();
  Query l(*ps, QStringLiteral("SELECT tt1, mbr1, mcode, mnm, mcap, mdos, mday, mdoc FROM psslip WHERE ymd = ? AND seq = ? "
                              "AND chtno = ? ORDER BY rowno"));
  l.BindAll({Trim(ymd), Trim(seq), Trim(chtno)});
  while (l.Next()) {
    const QString tt1 = Str(l.Value(0));
    // The last character of tt1 may be a mark and not part of the code: "A123*" is looked up as
    // "A123". The special setting takes part only when it is set, and can match only if it is a
    // single character.
    const QString last = tt1.right(1);
    const bool marked = last == QLatin1String("-") || last == QLatin1String("+") || last == QLatin1String("*") ||
                        (!special.isEmpty() && last == special);
    const QString code = marked ? tt1.left(tt1.size() - 1) : tt1;
    if (!medi || code.isEmpty()) continue;
    QStringList cols;
    // Version 2 has five numbered sets of Br1, Br2, Br3 and jk, selected in groups of four, so set
    // n starts at index (n - 1) * 4. The older table has a single Br set.
    if (Medi_Ver == 2)
      for (int n = 1; n <= 5; ++n) cols << QStringLiteral("Br1%1, Br2%1, Br3%1, jk%1").arg(n);
    else
      cols << QStringLiteral("Br1, Br2, Br3, jk1, jk2, jk3, jk4, jk5");
    Query m(*medi, QStringLiteral("SELECT ") + cols.join(", ") + QStringLiteral(" FROM medi WHERE code = ?"));
    m.Bind(1, code);
    if (!m.Next()) continue;
    int b1 = 0, b2 = 0, b3 = 0;
    if (Medi_Ver == 2) {
      int slot = 5;
      // Searches from set 5 down for the first whose jk is not later than the prescription date,
      // compared as yyyymmdd text. With 20240401 in jk5, 20240101 in jk4 and a date of 20240315,
      // set 4 is used and its Br values are read from indexes 12 to 14. If all are later, set 5
      // stays.
      for (int n = 5; n >= 1; --n)
        if (Str(m.Value((n - 1) * 4 + 3)) <= Trim(ymd)) {
          slot = n;
          break;
        }
      b1 = int(Val(m.Value((slot - 1) * 4).toString()));
      b2 = int(Val(m.Value((slot - 1) * 4 + 1).toString()));
      b3 = int(Val(m.Value((slot - 1) * 4 + 2).toString()));
    } else {
      b1 = int(Val(m.Value(0).toString()));
      b2 = int(Val(m.Value(1).toString()));
      b3 = int(Val(m.Value(2).toString()));
    }
    // An asterisk and the special mark are treated alike. They give coverage "02" in all the
    // branches below, a minus or plus gives "03", and an unmarked drug gets "03" when b1 is 1 and
    // "01" otherwise.
    const bool star = last == QLatin1String("*") || (!special.isEmpty() && last == special);
    const QString general = star ? QStringLiteral("02") : (last == QLatin1String("-") || last == QLatin1String("+"))
                                                              ? QStringLiteral("03")
                                                              : QStringLiteral("01");
    const QString rule1 = star ? QStringLiteral("02") : QStringLiteral("03");
    const int mbr1 = int(Val(l.Value(1).toString()));
    int section = 0;
    QString coverage, klass;
    // Br1 and Br3 choose the section, and mbr1 or Br2 the class. With b1 = 1 and b3 = 3, an mbr1
    // of 4 gives class "02"; with b1 = 12, an mbr1 of 12 gives "01". In section 4 a b2 of 29 means
    // "02" and anything else "01".
    if (b1 == 1 && (b3 == 3 || b3 == 4)) {
      section = 3, coverage = rule1, klass = QStringLiteral("0") + QString::number(mbr1 - 2);
    } else if (b1 == 1 && b3 == 5) {
      section = 4, coverage = rule1, klass = b2 == 29 ? QStringLiteral("02") : QStringLiteral("01");
    } else if (b1 == 12 || b1 == 13) {
      section = 3, coverage = general, klass = QStringLiteral("0") + QString::number(mbr1 - 11);
    } else if (b1 >= 16 && b1 <= 21) {
      section = 4, coverage = general, klass = b2 == 29 ? QStringLiteral("02") : QStringLiteral("01");
    }
    // Rows that fit none of the branches, such as b1 = 1 with b3 = 1, do not belong in the file.
    if (section == 0) continue;
    const QString head = section == 3 ? QStringLiteral("%%P030") : QStringLiteral("%%P040");
    const QString name = Str(l.Value(3));
    if (coverage.isEmpty()) Pds_AddMissing(head + QStringLiteral("=급여/비급여구분"));
    if (klass.isEmpty()) Pds_AddMissing(head + QStringLiteral("=약품분류코드"));
    if (name.isEmpty()) Pds_AddMissing(head + QStringLiteral("=처방의약품명칭"));
    QStringList& target = section == 3 ? s3 : s4;
    // The section heading goes in with its first drug, so a section without drugs does not appear
    // at all.
    if (target.isEmpty()) target << Fixed_X(head, 6);
    target << Pds_FormatFixed(kP030, {coverage, klass, Str(l.Value(2)), name, QStringLiteral("0"), QString(),
                                      QStringLiteral("0"), QString(), l.Value(4).toString(), QString(),
                                      l.Value(5).toString(), l.Value(6).toString(), l.Value(7).toString()});
  }
  // A read error ends the loop just as the last row does. Without this test a drug list cut short
  // would pass for a complete one.
  if (l.Error().Failed()) {
    if (err) *err = l.Error().text;
    return false;
  }
  // Drugs keep their rowno order within a section, but the whole of %%P030 stands before %%P040
  // even where the rows alternate.
  out->data = s1 + s2 + s3 + s4;

  const QStringList infoValues = {QStringLiteral("01"), QStringLiteral("PRESLP"), QString(), QString(), issueNo, QString(),
                                  useTo, QStringLiteral("01"), Pds_SenderId, Trim(Pds_PharmacyId), pnm, pid, tel,
                                  QStringLiteral("01"), addr, QString(), QString(), dataFileName};
  for (int i = 0; i < 18; ++i) out->info << Pds_FormatKey(kInfo[i].key, kInfo[i].field, infoValues[i]);
  return true;
}

// Such names are joined to folder paths for reading, writing and deleting, so a separator, a drive
// colon or ".." could lead out of the folder. A blank name is refused as well.
bool Pds_BareName(const QString& name) {
  const QString t = Trim(name);
  return !t.isEmpty() && !t.contains(QLatin1Char('/')) && !t.contains(QLatin1Char('\\')) && !t.contains(QLatin1Char(':')) &&
         !t.contains(QStringLiteral(".."));
}

bool Pds_IsSent(const QString& ymd, const QString& seq, const QString& chtno) {
  auto ps = Open_Ro(Pds_PsDbPath(ymd));
  if (!ps) return false;
  const QVariant id = ps->Scalar(QStringLiteral("SELECT MsgID FROM pshead WHERE ymd = ? AND seq = ? AND chtno = ?"),
                                 {Trim(ymd), Trim(seq), Trim(chtno)});
  // Null, empty and the blank written by Header_SetSend all count as not sent.
  return !id.isNull() && !Trim(id.toString()).isEmpty();
}

// True does not mean that something was sent: it is also returned when there is no header row or
// nothing has changed. Only Pds_Sent tells whether the client accepted the prescription in this
// call. False with an empty err means the user has already been told which items are missing.
bool Pds_Send(const QString& ymd, const QString& seq, const QString& chtno, QString* err) {
  Pds_Sent = false;
  if (err) err->clear();
  // With a period of 3, a prescription of 20240315 can go out up to and including 20240318. A date
  // that cannot be read is refused the same way.
  const QDate date = QDate::fromString(Trim(ymd), QStringLiteral("yyyyMMdd"));
  // an expired prescription is not sent, and the desk is told so (no send is no success)
  if (!date.isValid() || Clock_Today() > date.addDays(qint64(Val(Ps_UsePeriod)))) {
    if (err)
      *err = QStringLiteral("사용기간이 지난 처방전이라 보내지 않았습니다. (교부일 ") + Trim(ymd) +
             QStringLiteral(", 사용기간 ") + Trim(Ps_UsePeriod) + QStringLiteral("일)");
    return false;
  }

  const QString day = QStringLiteral("\\") + ymd.left(4) + QStringLiteral("\\") + ymd.mid(4, 2) + QStringLiteral("\\") +
                      ymd.mid(6, 2);
  const QString archive = Trim(Pds_Folder) + day;
  QDir().mkpath(Path_Local(archive));

  PdsClient& client = Pds_Client();
  QString a, b;
  client.AssignFileName(Pds_SenderId, a, b);
  // The name keeps the client's part from the underscore on and replaces what stands before it
  // with the sender: with sender 12345678, "AB_pq001" becomes "12345678_pq001". The limit of 21 is
  // the width of the pdfile field.
  const QString infoName = Trim(Pds_SenderId + a.mid(a.indexOf(QLatin1Char('_')))).left(21);
  const QString dataName = Trim(Pds_SenderId + b.mid(b.indexOf(QLatin1Char('_')))).left(21);
  // The answer name skips the underscore and the two letters after it: an underscore at index 8
  // makes barB 9, and a is read from index 11. The position is taken from b, so both names need
  // their underscore in the same place.
  const int barB = b.indexOf(QLatin1Char('_')) + 1;  // 1-based position
  const QString answerName = (Pds_SenderId + QStringLiteral("_pm") + a.mid(barB + 2)).left(21);
  if (a.indexOf(QLatin1Char('_')) < 0 || b.indexOf(QLatin1Char('_')) < 0 || !Pds_BareName(infoName) ||
      !Pds_BareName(dataName) || !Pds_BareName(answerName)) {
    if (err) *err = QStringLiteral("전자처방전 파일 이름을 받지 못했습니다.");
    Msg_Box(QStringLiteral("전자처방전 파일 이름이 올바르지 않아 보내지 않았습니다."), vbOKOnly | vbExclamation, kErrTitle);
    return false;
  }
  // Kept for PsHead_SaveSendResult, which has no other way to learn the names of this send.
  Pds_LastInfoFile = infoName;
  Pds_AnswerPath = Pds_OutFolder + answerName;

  PdsFiles files;
  QString why;
  if (!Pds_Build(ymd, seq, chtno, dataName, &files, &why)) {
    if (err) *err = why;
    return why.isEmpty();  // no header row: nothing to send
  }
  const QString infoPath = archive + QStringLiteral("\\") + infoName;
  const QString dataPath = archive + QStringLiteral("\\") + dataName;
  // The archive is written before the checks for changes and missing items, so a prescription that
  // is held back also leaves its files there.
  if (!Write_Lines(dataPath, files.data, true) || !Write_Lines(infoPath, files.info, false)) {
    if (err) *err = QStringLiteral("전자처방전 파일을 쓸 수 없습니다: ") + archive;
    return false;
  }

  // sent before: changed?
  QString oldInfo, oldMsg;
  if (auto ps = Open_Ro(Pds_PsDbPath(ymd))) {
    Query q(*ps, QStringLiteral("SELECT PiFilenm, MsgID FROM pshead WHERE ymd = ? AND seq = ? AND chtno = ?"));
    q.BindAll({Trim(ymd), Trim(seq), Trim(chtno)});
    if (q.Next()) {
      oldInfo = Str(q.Value(0));
      oldMsg = Str(q.Value(1));
    }
  }
  bool changed = false;
  const bool sentBefore = !oldMsg.isEmpty();
  if (sentBefore) {
    // The data file's name is made below by replacing index 10, so at least 11 characters are
    // needed. The name is also used to delete files from the send folder.
    if (!Pds_BareName(oldInfo) || oldInfo.size() < 11) {
      if (err) *err = QStringLiteral("이전 전자처방전 파일 이름이 올바르지 않습니다: ") + oldInfo;
      Msg_Box(*err, vbOKOnly | vbExclamation, kErrTitle);
      return false;
    }
    bool ok = false;
    const QStringList before = Read_Lines(Pds_OutFolder + oldInfo, &ok);
    // Without the earlier files there is no telling whether the content changed, so nothing is
    // cancelled or sent.
    if (!ok) {
      if (err) *err = QStringLiteral("이전 전자처방전 파일이 없습니다: ") + oldInfo;
      return false;
    }
    changed = before.size() != files.info.size();
    for (int i = 0; !changed && i < before.size(); ++i) {
      // pdfile carries the name just assigned to this data file, so comparing it would make an
      // unchanged prescription look changed. msgno is passed over too.
      const QString key = files.info[i].section(QLatin1Char('='), 0, 0);
      if (key == QLatin1String("pdfile") || key == QLatin1String("msgno")) continue;
      changed = Trim(before[i]) != Trim(files.info[i]);
    }
    if (!changed) {
      QString oldData = oldInfo;
      // Both files of a send share their name except for this letter. After the eight-character
      // sender the underscore is at index 8, so "12345678_px001" leads to "12345678_pd001".
      oldData[10] = QLatin1Char('d');
      const QStringList dataBefore = Read_Lines(Pds_OutFolder + oldData, &ok);
      if (!ok) {
        if (err) *err = QStringLiteral("이전 전자처방전 파일이 없습니다: ") + oldData;
        return false;
      }
      changed = dataBefore.size() != files.data.size();
      for (int i = 0; !changed && i < dataBefore.size(); ++i) changed = Trim(dataBefore[i]) != Trim(files.data[i]);
    }
  }

  // Tested before the cancel, so an incomplete new version does not withdraw the one the pharmacy
  // already holds.
  if (!Pds_Missing.isEmpty()) {
    // the desk must know that nothing went
    Msg_Box(QStringLiteral("전자처방전의 필수 항목이 빠져 보내지 않았습니다.\r\n\r\n") + Pds_Missing.join(QStringLiteral("\r\n")),
            vbOKOnly | vbExclamation, QStringLiteral("확인"));
    return false;  // told above: nothing went
  }
  if (sentBefore && !changed) return true;
  // the pharmacy must never hold two live prescriptions: a refused cancel stops the resend
  if (changed && !Pds_CancelSend(ymd, seq, chtno, oldInfo, oldMsg)) {
    if (err)
      *err = QStringLiteral("이전에 보낸 전자처방전이 취소되지 않아 바뀐 처방전을 보내지 않았습니다.\r\n"
                            "약국에는 이전 처방전이 남아 있습니다.");
    return false;
  }
  // only this prescription's earlier files leave the send folder
  if (sentBefore) {
    QString oldData = oldInfo;
    oldData[10] = QLatin1Char('d');
    for (const QString& f : {oldInfo, oldData}) QFile::remove(Path_Local(Pds_OutFolder + f));
  }
  // Both files have to be in the send folder before the client is called, since it is given only
  // the info file's name.
  if (!Copy_Replace(infoPath, Pds_OutFolder + infoName) || !Copy_Replace(dataPath, Pds_OutFolder + dataName)) {
    if (err) *err = QStringLiteral("전자처방전 파일을 송신 폴더에 넣을 수 없습니다.");
    return false;
  }
  Pds_Sent = client.SendPrescription(infoName, 1) == 1;
  return true;
}

// Call it after Pds_Send, which sets the answer path and file name read here. It waits up to
// Pds_AnswerWaitMs for the answer file while still handling events, so the windows keep
// responding.
void PsHead_SaveSendResult(const QString& ymd, const QString& seq, const QString& chtno) {
  const QString path = Path_Local(Pds_AnswerPath);
  QElapsedTimer t;
  t.start();
  while (!QFileInfo::exists(path) && t.elapsed() < Pds_AnswerWaitMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  const QFileInfo f(path);
  // With no answer or an empty one the header stays as it was.
  if (!f.exists() || f.size() == 0) return;
  // one line is the answer: a file without a line end is not read whole
  QFile answer(path);
  if (!answer.open(QIODevice::ReadOnly)) return;
  QByteArray line = answer.readLine(64 * 1024);
  while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
  QString damage;
  const QString msgId = Pds_AnswerMessageId(line, &damage);
  if (!damage.isEmpty()) {
    // a message number that is not one cannot be cancelled later: the send is not recorded
    Msg_Box(Msg_Lines(QStringLiteral("전자처방전 전송 응답이 손상되어 기록하지 않았습니다.[]") + damage +
                      QStringLiteral("[]전자처방전 전송 여부를 확인하세요.")),
            vbOKOnly | vbExclamation, kErrTitle);
    return;
  }
  DbError e;
  // An answer that reports no acceptance gives an empty number and is stored as a blank, so the
  // prescription still counts as unsent.
  Header_SetSend(ymd, seq, chtno, Trim_Sp(Pds_LastInfoFile), msgId.isEmpty() ? QStringLiteral(" ") : msgId, &e);
}

// An empty result has two meanings, told apart by damage: if damage is empty too, the answer does
// not report an accepted send; otherwise the line could not be relied on. Positions count decoded
// characters, the flag being the 22nd and the number the 29th to 53rd.
QString Pds_AnswerMessageId(const QByteArray& line, QString* damage) {
  damage->clear();
  const QString text = Cp949_Decode(line);
  if (text.mid(21, 1) != QLatin1String("1")) return QString();
  const AnswerField rule{"메시지ID(29-53번째 글자)", AnswerKind::Text, 25, false, true};
  const QString id = text.mid(28, 25);
  QString why = Answer_FieldDamage(Cp949_Encode(id), rule);
  if (why.isEmpty() && Cp949_Decode(Cp949_Encode(text)) != text) why = QStringLiteral("줄에 읽을 수 없는 바이트가 있습니다");
  // Pds_CancelSend later uses the number as the name of a .cha file, hence the file name rules.
  // The padding is trimmed first, so only spaces inside it count, and a blank number after a
  // positive flag is damage too.
  if (why.isEmpty() && (!Pds_BareName(Trim(id)) || Trim(id).contains(QLatin1Char(' '))))
    why = QStringLiteral("파일 이름으로 쓸 수 없습니다");
  if (!why.isEmpty()) {
    *damage = Answer_Told(QStringLiteral("전자처방전 전송 응답"), rule, Answer_Shown(id), why);
    return QString();
  }
  return Trim(id);
}

QString Pds_CancelResult(const QByteArray& line, QString* damage) {
  damage->clear();
  const AnswerField rule{"취소결과", AnswerKind::Code, 10};
  // The checks run in turn and stop at the first reason found, so the message names one cause.
  QString why = Answer_FieldDamage(line, rule);
  // the value ends at a NUL for a library's buffer, not in a file: a NUL in the line is damage
  if (why.isEmpty() && line.contains('\0')) why = QStringLiteral("제어 문자가 있습니다");
  // nor is a line ending inside a character, as a buffer cut at its width may
  if (why.isEmpty() && Cp949_Encode(Cp949_Decode(line)) != line) why = QStringLiteral("읽을 수 없는 바이트가 있습니다");
  if (!why.isEmpty()) {
    *damage = Answer_Told(QStringLiteral("전자처방전 취소 응답"), rule, Answer_Shown(line), why);
    return QString();
  }
  return QString::fromLatin1(line.trimmed());
}

// Returns true only when there is no message to cancel or the answer is exactly "1". In any other
// case the header keeps its message number, so the prescription still counts as sent and Pds_Send
// holds back the new version.
bool Pds_CancelSend(const QString& ymd, const QString& seq, const QString& chtno, const QString& piFilenm,
                const QString& msgId) {
  if (Trim(msgId).isEmpty()) return true;
  const auto failed = [] {
    Msg_Box(QStringLiteral("전자처방전 취소 중에 오류가 발생했습니다.\r\n"), vbOKOnly | vbInformation, kErrTitle);
    return false;
  };
  if (!Pds_BareName(msgId)) return failed();
  if (Pds_Client().ChangeRequest(2, Trim(msgId), 1) == 0) return failed();
  // only the first line is the answer, read as the other answers are: at most 64 KB
  const QString chaPath = Pds_OutFolder + Trim(msgId) + QStringLiteral(".cha");
  // An answer file that cannot be opened, or a damaged line, leaves result empty; that is logged
  // like any other value and fails the test for "1" below.
  QString result, damage;
  QFile cha(Path_Local(chaPath));
  if (cha.open(QIODevice::ReadOnly)) {
    QByteArray line = cha.readLine(64 * 1024);
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    // a damaged one is not recorded as the cancel's result
    result = Pds_CancelResult(line, &damage);
  }
  if (!damage.isEmpty())
    Msg_Box(Msg_Lines(QStringLiteral("전자처방전 취소 응답이 손상되어 취소 결과를 기록하지 않았습니다.[]") + damage +
                      QStringLiteral("[]파일 : ") + chaPath),
            vbOKOnly | vbExclamation, kErrTitle);

  DbError e;
  // The log does not decide the outcome: if it is missing or cannot be written, the client's
  // answer alone settles whether the cancel succeeded.
  if (!QFileInfo::exists(Path_Local(Cancel_DbPath()))) {
    Msg_Box(QStringLiteral("전자처방전 취소 데이터베이스가 없습니다: ") + Cancel_DbPath(), vbOKOnly | vbExclamation, kErrTitle);
  } else if (auto db = Database::Open(Cancel_DbPath(), Database::ReadWrite, &e)) {
    if (db->Begin(&e)) {
      const QVariant have =
          db->Scalar(QStringLiteral("SELECT CancelRlt FROM pshead WHERE MsgID = ?"), {Trim(msgId)}, &e);
      // A failed query also gives a null value, so the error is tested first; otherwise a read
      // error would be taken for a missing row and lead to an insert.
      bool done = !e.Failed();
      if (done && have.isNull())
        done = db->Exec(QStringLiteral("INSERT INTO pshead (YMD, Seq, ChtNo, PiFilenm, MsgID, CancelRlt) VALUES (?, ?, ?, ?, ?, ?)"),
                        {Trim(ymd), Trim(seq), Trim(chtno), Trim(piFilenm), Trim(msgId), result}, &e);
      else if (done && Trim(have.toString()) != QLatin1String("1"))
        done = db->Exec(QStringLiteral("UPDATE pshead SET CancelRlt = ? WHERE MsgID = ?"), {result, Trim(msgId)}, &e);
      if (!done || !db->Commit(&e)) db->Rollback();
    }
  }
  if (result != QLatin1String("1")) return failed();
  // a cancelled message no longer counts as sent: an unchanged re-issue goes again
  Header_SetSend(ymd, seq, chtno, QStringLiteral(" "), QStringLiteral(" "), &e);
  return true;
}

void PsHead_AddPdsCols(const QString& yymm) {
  const QString path = Setting_PrescriptionDb() + Trim(yymm) + QStringLiteral(".mdb");
  if (!QFileInfo::exists(Path_Local(path))) return;
  // Static, so a failure is reported once per database for the life of the program, while each
  // later call still tries again.
  static QSet<QString> told;
  DbError e;
  auto db = Database::Open(path, Database::ReadWrite, &e);
  bool added = false;
  if (db) {
    // Column names are compared in capitals, since SQLite ignores their case and would refuse to
    // add MsgId beside MSGID.
    QSet<QString> have;
    Query c(*db, QStringLiteral("SELECT upper(name) FROM pragma_table_info('pshead')"));
    while (c.Next()) have << c.Value(0).toString();
    // the columns come from this table, never from outside
    const std::pair<const char*, const char*> cols[] = {{"PIFILENM", "ALTER TABLE pshead ADD COLUMN PiFilenm TEXT DEFAULT ' '"},
                                                        {"MSGID", "ALTER TABLE pshead ADD COLUMN MsgId TEXT DEFAULT ' '"}};
    for (const auto& [name, sql] : cols) {
      if (have.contains(QString::fromLatin1(name)) || e.Failed()) continue;
      if (db->Exec(QString::fromLatin1(sql), {}, &e)) added = true;
    }
    // Runs only after a column was added, giving existing rows the blanks that mean "not sent". On
    // a table that already had both columns it would wipe the recorded message numbers.
    if (added && !e.Failed()) db->Exec(QStringLiteral("UPDATE pshead SET PiFilenm = ' ', MsgId = ' '"), {}, &e);
  }
  if (e.Failed()) {
    if (!told.contains(path)) {
      told << path;
      Msg_Box(QStringLiteral("처방전 DATABASE에 [전자처방전]컬럼을 추가하지 못했습니다.\r\n") + path + QStringLiteral("\r\n") + e.text,
              vbOKOnly | vbExclamation, QStringLiteral("확인"));
    }
    return;
  }
  if (added)
    Msg_Box(QStringLiteral("처방전 DATABASE에 [전자처방전]컬럼을 성공적으로 추가하였습니다."), vbOKOnly | vbInformation,
            QStringLiteral("확인"));
}

// Moves a file to a name with a dash before its extension, replacing one set aside earlier:
// "a.txt" becomes "a-.txt". The name is cut at the first dot of the path and its last four
// characters are added back, so it expects a three-letter extension.
void File_SetAside(const QString& path) {
  const QString local = Path_Local(path);
  if (!QFileInfo::exists(local)) return;
  const int dot = path.indexOf(QLatin1Char('.'));
  const QString target = (dot < 0 ? path : path.left(dot)) + QLatin1Char('-') + path.right(4);
  QFile::remove(Path_Local(target));
  // The original goes only once the copy has succeeded, so a failed copy leaves it in place.
  if (QFile::copy(local, Path_Local(target))) QFile::remove(local);
}

}  // namespace qel
