/*
 * Gathers the visits of the marked patients from several read-only databases into PosRecord values
 * and writes each as raw port bytes, a Windows printer page or a label program. ChartRec_PosPrint
 * drives this: Pos_Records collects all the records first, then Pos_RecordMode picks the writer
 * for each. A value whose database or row is not found keeps its empty or zero default, and the
 * writers print from that. The label path goes through one shared SRP command buffer, which
 * Pos_LabelProgram resets and fills and Srp_Send must send before the next label is built. The
 * writers build their texts separately, so a change to what a record shows has to be made in each
 * of them.
 */
#include "statistics/document/doc_pos_record.h"

#include <QApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <memory>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vac_memo.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/outside/srp770.h"
#include "platform/print/page_document.h"
#include "platform/print/page_printer.h"
#include "platform/print/raw_print.h"
#include "platform/print/srp_buffer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "statistics/document/doc_lists.h"
#include "statistics/document/doc_record.h"
#include "statistics/document/frm_tbl1.h"
#include "statistics/frame/tbl_dates.h"
#include "statistics/frame/tbl_pos_port.h"
#include "statistics/frame/tbl_setup.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const QByteArray kCrLf("\r\n");
// These bytes go into the output as they are, beside the text that PosRec_Bytes converts.
const char kSO = 0x0E, kDC3 = 0x13, kESC = 0x1B, kLF = 0x0A, kTAB = 0x09;
const QString kNoSrp = QStringLiteral("SRP-770 드라이버가 설치되어 있지 않습니다. 드라이브 설치후 실행하세요.");

// In code page 949 a Hangul syllable takes two bytes, so a width counted in characters differs
// from one counted in bytes. The two cutting helpers below differ in just that.
QByteArray PosRec_Bytes(const QString& text) { return Cp949_Encode(text); }

// yy.mm.dd of a visit date.
QString PosRec_Date(const QString& ymd) { return ymd.mid(2, 2) + QLatin1Char('.') + ymd.mid(4, 2) + QLatin1Char('.') + ymd.mid(6, 2); }
QString PosRec_Kind(const PosRecord& r) { return r.gb1 == 0 ? QStringLiteral("일    반") : Doc_ClassText(r.gb1); }
// Format 'f' with no decimals keeps large amounts out of exponent form: 1234567 prints as
// "1234567".
QString PosRec_Money(double v) { return QString::number(v, 'f', 0); }
// Pads or cuts to n characters, not bytes: "12345678" at 6 gives "123456" and "12" gives "12" with
// four spaces. This keeps columns even for codes and numbers, whose characters take one column
// each.
QString PosRec_LeftCut(const QString& text, int n) { return Trim(text).leftJustified(n, QLatin1Char(' '), true); }
// Names may hold Hangul, so this width counts bytes. As many spaces as the whole width are added
// before the cut, so even an empty name fills its column and the dose after it does not shift.
QString PosRec_NameCut(const QString& text, int bytes) {
  return Str_MidByte(Trim(text) + QString(bytes, QLatin1Char(' ')), 1, int16_t(bytes));
}

// The order lines a record prints (setting 239 leaves class 56 out).
std::vector<PosOrder> PosRec_Orders(const PosRecord& r) {
  std::vector<PosOrder> out;
  // The kept lines are copied in their stored order and r.orders stays whole. The writers all take
  // their order lines from here, so the filter applies to every layout.
  for (const PosOrder& o : r.orders)
    if (!(Setting_PrescriptionNoCautionsOn() && o.bun == 56)) out.push_back(o);
  return out;
}

// How many highlight rules hold for an order line.
int PosRec_Highlights(const PosOrder& o) {
  // The rules are counted one by one and their ranges overlap: a line with bun 30 counts 2 when
  // both the lab and the physio setting are on. The port layouts turn the count into repeated
  // marks; the page and the label do not use it.
  int n = 0;
  if (Setting_InjectionOrdersRedOn() && o.bun >= 16 && o.bun <= 21) ++n;
  if (Setting_LabOrdersRedOn() && (o.bun == 30 || o.bun == 31)) ++n;
  if (Setting_XrayOrdersRedOn() && o.bun >= 32 && o.bun <= 39) ++n;
  if (Setting_PhysioOrdersRedOn() && o.bun > 23) ++n;
  return n;
}

// The decision rests on the case (gb3 other than 5 and 9 to 18) and on the setting's first
// character.
bool PosRec_PsPrinted(const PosRecord& r) {
  return r.gb3 != 5 && (r.gb3 < 9 || r.gb3 > 18) && Setting_DrugSeparation().startsWith(QLatin1Char('1'));
}
// A psDate of "20240315" with psSeq "00012" is shown as 2024-03-15-00012.
QString PosRec_PsLine(const PosRecord& r) {
  const QString d = r.psDate;
  return QStringLiteral("원외처방전 교부번호: ") + d.left(4) + QLatin1Char('-') + d.mid(4, 2) + QLatin1Char('-') + d.mid(6, 2) +
         QLatin1Char('-') + r.psSeq;
}
// Just the last six characters of the number are shown, so "1234567890" prints as "567890"; a
// shorter number prints whole.
QString PosRec_ApprovalLine(const PosRecord& r) {
  return QStringLiteral("진료확인번호: ") + r.approvalNo.right(6) + QStringLiteral(" 구분코드:") + r.tjCode;
}
// True selects the short end of a record: 6 line feeds instead of 10 in mode 1 and on the page,
// and 5 line ends with an ESC P sequence in modes 0 and 3.
bool PosRec_Feed() { return Setting_PosLineSkipValue() != 0; }

// The extension is compared without regard to case, so a path ending in ".MDB" is not given a
// second one.
QString PosRec_Db(const QString& setting) {
  return setting.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive) ? setting : setting + QStringLiteral(".mdb");
}

// The newest basic-examination value of item n recorded on or before the visit.
void PosRec_Basic(PosRecord& r) {
  const int n = int(Setting_BasicTestOrderColumnsValue());
  // n becomes part of a column name and of a caption index further down, so anything outside nm1
  // to nm20 has to be turned away here.
  if (Setting_BasicTestOrderColumns().isEmpty() || n < 1 || n > 20) return;
  const QString base = Setting_LabEtcDb();
  if (base.isEmpty()) return;
  // a print reads only: a missing yearly file gives no value
  const QString path = Setting_LabEtcYearlyOn() ? base + r.ymd.left(4) + QStringLiteral(".mdb") : PosRec_Db(base);
  if (!File_Exists(path)) return;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return;
  // A column name cannot be bound as a parameter, so it is built into the statement; the range
  // check above limits it to twenty names.
  const QString field = QStringLiteral("nm%1").arg(n);
  // Rows where this item is blank are left out before the newest is taken. For a visit on
  // 20240315, a blank row of 20240310 is passed over and the value of 20240301 is used. Dates
  // compare correctly as text because yyyymmdd sorts by time. With yearly files the search stays
  // within the year of the visit.
  const QVariant v = db->Scalar(QStringLiteral("select ") + Db_QuoteName(field) + QStringLiteral(" from labetc where code = ? and sw = ? and ymd <= ? and trim(") +
                                    Db_QuoteName(field) + QStringLiteral(") <> '' order by ymd desc, no desc limit 1"),
                                {r.chartNo, QStringLiteral("기"), r.ymd});
  if (v.isNull()) return;
  r.basicValue = Trim(v.toString());
  // Captions start at index 51 for item 1, hence 50 + n. DocRec_Exams reads the same captions from
  // 51 and 61.
  r.basicLabel = Trim(Setup_Ary(50 + n));
}

// The prescription number, the visit-list values and the approval of a record.
void PosRec_Visit(PosRecord& r, const QString& yymm) {
  const QString ps = Setting_PrescriptionDb() + yymm + QStringLiteral(".mdb");
  if (!Setting_PrescriptionDb().isEmpty() && File_Exists(ps)) {
    if (auto db = Database::Open(ps, Database::ReadOnly)) {
      // Both the chart number and the date must match; if a visit has several prescriptions, the
      // first row returned is used.
      Query q(*db, QStringLiteral("select ymd, seq from pshead where chtno = ? and ymd = ?"));
      q.BindAll({r.chartNo, r.ymd});
      if (q.Ok() && q.Next()) {
        r.psDate = Trim(q.Value(0).toString());
        r.psSeq = Trim(q.Value(1).toString());
      }
    }
    const QString list = Tbl_DbListPrefix + r.ymd.left(4) + QStringLiteral(".mdb");
    if (File_Exists(list))
      if (auto db = Database::Open(list, Database::ReadOnly)) {
        Query q(*db, QStringLiteral("select tn3, sprice, mprice, tme from list where key = ?"));
        // The list key is the date followed directly by the chart number, the same form as the key
        // of the present table in Pos_Records.
        q.Bind(1, r.ymd + r.chartNo);
        if (q.Ok() && q.Next()) {
          r.orderNo = q.Value(0).toInt();
          // The amount is rounded to single precision on the way. Whole amounts up to 16,777,216
          // survive this exactly.
          r.paid = double(float(q.Value(1).toDouble()));
          r.unpaid = double(float(q.Value(2).toDouble()));
          r.time = Trim(q.Value(3).toString());
        }
      }
  }
  // Classes 2 to 5 and 8 to 11 are looked up for an approval; the rest keep empty approval fields.
  // DocRec_Month uses the same ranges for its confirmation line.
  if ((r.gb1 >= 2 && r.gb1 <= 5) || (r.gb1 >= 8 && r.gb1 <= 11)) {
    const QString path = Tbl_DataFolder + QStringLiteral("M3Approval.mdb");
    if (File_Exists(path))
      if (auto db = Database::Open(path, Database::ReadOnly)) {
        Query q(*db, QStringLiteral("select Ret_cfhcCfrNO, TJCode from M3Approval where code = ? and ymd = ?"));
        q.BindAll({r.chartNo, r.ymd});
        if (q.Ok() && q.Next()) {
          r.approvalNo = Trim(q.Value(0).toString());
          r.tjCode = Trim(q.Value(1).toString());
        }
      }
  }
}

// The yyyymmdd of a grid date text.
QString PosRec_GridDate(const QString& text) {
  QString d = text;
  d.remove(QRegularExpression(QStringLiteral("[^0-9]")));
  // "2024-03-15" becomes "20240315". The test is on the number of digits, not on the calendar, and
  // anything else comes back empty.
  return d.size() == 8 ? d : QString();
}

}  // namespace

QString Vac_UsageText(const QString& yb) {
  if (!yb.startsWith(QStringLiteral("VAC"))) return yb;
  const QString rest = yb.mid(3);
  const int n = int(Val(rest));
  // Slot 0 is empty so that the number after "VAC" can index the table directly: "VAC2" gives "우측"
  // and "VAC4" the first memo text. With two memo texts the table has six entries, so "VAC9" is
  // out of range and comes back unchanged.
  QStringList table{QString(), QStringLiteral("좌측"), QStringLiteral("우측"), QStringLiteral("기타")};
  table << VacMemo_Texts();
  return n >= 0 && n < table.size() ? table[n] : yb;
}

// The label printer is tried first and wins over the port setting whenever the named printer is
// installed. *device is written just for result 4, and device may be null.
int Pos_RecordMode(QString* device) {
  const QString name = Setting_PrescriptionPrinterSamsung();
  if (!name.isEmpty() && Srp770().Printer_DeviceNames().contains(name)) {
    if (device) *device = name;
    return 4;
  }
  const int mode = int(Val(Setting_PosPrinterWoojinChoice()));
  return mode <= 3 ? mode : -1;
}

// Loops over patients, then months, then slip pages, and yields one record per slip page. A visit
// with two pages therefore gives two records with the same symptoms and visit values.
std::vector<PosRecord> Pos_Records(const FrmTbl1& w, const TblPeriod& search, int classPos) {
  std::vector<PosRecord> out;
  const Spread& g = *w.SpTbl0;
  // Row 0 asks for the marked range. An empty grid gives {1, 0}, so the loop below does not run.
  const auto [first, last] = Doc_Record_Rows(g, 0);
  const QString kind = classPos > 6 ? QStringLiteral("02") : QStringLiteral("01");
  const QStringList months = Doc_SearchMonths(search);
  for (int row = first; row <= last; ++row) {
    const QString chart = Trim(g.GetText(row, 1));
    // The patient's own dates limit the pages, while the search period decides which monthly files
    // are opened. A page has to fall within both to be printed.
    const QString from = PosRec_GridDate(g.GetText(row, 4)), to = PosRec_GridDate(g.GetText(row, 5));
    QString tel, memo;
    {
      // The patient is read once, before any chart database, and the values are copied into each
      // of their records. If this database does not open, the patient is passed over.
      auto db = Database::Open(PosRec_Db(Db_Person), Database::ReadOnly);
      if (!db) continue;
      Query q(*db, QStringLiteral("select tel, mm from person where code = ?"));
      q.Bind(1, chart);
      if (!q.Ok() || !q.Next()) continue;
      tel = Trim(q.Value(0).toString());
      memo = Trim(q.Value(1).toString());
    }
    for (const QString& yyyymm : months) {
      // "202403" becomes "2403", the form used in the names of the monthly chart and prescription
      // files.
      const QString yymm = yyyymm.mid(2);
      const QString path = Tbl_DbChartPrefix + yymm + QStringLiteral(".mdb");
      if (!File_Exists(path)) continue;
      auto db = Database::Open(path, Database::ReadOnly);
      if (!db) continue;
      std::vector<std::pair<QString, QString>> diagnoses;
      {
        // One row holds the month's diagnoses of this kind, keyed like "1234^01". They are read
        // once per month and repeated in every record of that month.
        Query q(*db, QStringLiteral("select * from dis where key = ?"));
        q.Bind(1, chart + QLatin1Char('^') + kind);
        if (q.Ok() && q.Next())
          for (int n = 1; n <= 12; ++n) {
            const QString code = Trim(q.Value(QStringLiteral("code%1").arg(n)).toString());
            // The first empty code ends the list, so slots after a gap are not read. The order and
            // symptom slots below follow the same rule.
            if (code.isEmpty()) break;
            diagnoses.emplace_back(code, Trim(q.Value(QStringLiteral("nm%1").arg(n)).toString()));
          }
      }
      Query q(*db, QStringLiteral("select * from slip where code = ? and ymd >= ? and ymd <= ? order by ymd asc, no asc"));
      q.BindAll({chart, from, to});
      while (q.Ok() && q.Next()) {
        PosRecord r;
        auto text = [&](const char* f) { return Trim(q.Value(QString::fromLatin1(f)).toString()); };
        r.ymd = text("YMD");
        r.chartNo = chart;
        r.nm = text("Nm");
        r.johap = text("Johap");
        r.pnm = text("PNm");
        r.bohoSung = text("Boho_Sung");
        r.jumin = text("Jumin");
        // The age call gets a separate copy, so r.ymd stays as it was read whatever the call does
        // with its argument.
        QString at = r.ymd;
        r.age = Tbl_Age_YearMonth(r.jumin, at);
        r.gb1 = q.Value(QStringLiteral("gb1")).toInt();
        r.gb2 = q.Value(QStringLiteral("gb2")).toInt();
        r.gb3 = q.Value(QStringLiteral("gb3")).toInt();
        r.tel = tel;
        r.memo = memo;
        r.diagnoses = diagnoses;
        for (int n = 1; n <= 30; ++n) {
          const QString code = Trim(q.Value(QStringLiteral("code%1").arg(n)).toString());
          if (code.isEmpty()) break;
          PosOrder o;
          o.code = code;
          o.nm = Trim(q.Value(QStringLiteral("nm%1").arg(n)).toString());
          // Format 'g' with 7 digits drops trailing zeros, so 1.50 becomes "1.5" and 3 stays "3".
          // A null gives "0" here, whereas DocRec_Number leaves it empty.
          o.dos = QString::number(q.Value(QStringLiteral("dos%1").arg(n)).toDouble(), 'g', 7);
          o.day = QString::number(q.Value(QStringLiteral("day%1").arg(n)).toDouble(), 'g', 7);
          o.yb = Trim(q.Value(QStringLiteral("yb%1").arg(n)).toString());
          o.bun = q.Value(QStringLiteral("bun%1").arg(n)).toInt();
          r.orders.push_back(o);
        }
        {
          Query p(*db, QStringLiteral("select * from present where key = ?"));
          p.Bind(1, r.ymd + chart);
          if (p.Ok() && p.Next())
            for (int n = 1; n <= 30; ++n) {
              const QString line = Trim(p.Value(QStringLiteral("pre%1").arg(n)).toString());
              if (line.isEmpty()) break;
              r.symptoms << line;
            }
        }
        // This must come after ymd, chartNo and gb1 are set: the queries are built from the first
        // two, and gb1 decides whether an approval is looked up.
        PosRec_Visit(r, yymm);
        PosRec_Basic(r);
        out.push_back(std::move(r));
      }
    }
  }
  return out;
}

// Builds the whole record in memory so that the caller can send it in one piece. Mode 1 has its
// own layout and returns early; the code after it serves mode 0 and treats any other value as mode
// 3.
QByteArray Pos_RecordBytes(const PosRecord& r, int mode) {
  QByteArray b;
  // Mode 1 ends its lines with a single LF, the other modes with CR LF.
  const QByteArray end = mode == 1 ? QByteArray(1, kLF) : kCrLf;
  auto put = [&](const QString& t) { b += PosRec_Bytes(t); };
  auto line = [&](const QString& t) { b += PosRec_Bytes(t) + end; };
  // The third byte goes out raw, so the calls differ on purpose: esc('r', 1) sends the byte 0x01,
  // while esc('W', '1') sends the character "1".
  auto esc = [&](char c, char v) { b += kESC; b += c; b += v; };
  const QString consult = Doc_KindText(r.gb2);
  const bool fullDx = Setting_PrescriptionDiseaseNamesOn();
  if (mode == 1) {
    // ESC @ is the ESC/POS reset. It clears colour, width and tab stops left over from an earlier
    // job.
    b += kESC; b += '@'; b += kESC; b += '@';
    esc('r', 1); esc('!', 0x20); put(QStringLiteral("진료기록") + PosRec_Date(r.ymd)); esc('r', 0); b += kLF; esc('!', 0);
    line(r.chartNo + QLatin1Char(' ') + r.nm);
    line(QStringLiteral("OrNo.") + QString::number(r.orderNo) + QStringLiteral(" 주민번호:") + r.jumin);
    line(QStringLiteral(" 조합:") + r.johap + QStringLiteral(" 증번:") + r.bohoSung);
    line(QStringLiteral("피보:") + r.pnm + QStringLiteral(" Tel:") + r.tel);
    line(r.age + QLatin1Char(' ') + PosRec_Kind(r) + QLatin1Char(' ') + consult);
    if (Setting_MemoOnOrdersOn()) { esc('r', 1); b += kDC3; put(r.memo); esc('r', 0); b += kLF; }
    if (!Setting_PrescriptionNoSymptomsOn()) {
      esc('r', 1); put(QStringLiteral("증상) ")); esc('r', 0);
      // The heading has no line end of its own, because the first symptom continues its line.
      // Without symptoms the LF is sent here, or the next heading would run on behind this one.
      if (r.symptoms.isEmpty()) b += kLF;
      for (int i = 0; i < r.symptoms.size(); ++i) line((i ? QStringLiteral("     ") : QString()) + r.symptoms[i]);
    }
    esc('r', 1); put(QStringLiteral("병명)")); esc('r', 0);
    for (const auto& [code, nm] : r.diagnoses) line(QStringLiteral(" ") + code + (fullDx ? QStringLiteral(" ") + nm : QString()));
    b += kLF;
    esc('r', 1); put(QStringLiteral("처방 명칭") + QString(10, QLatin1Char(' ')) + QStringLiteral("투여량 일수 용법")); esc('r', 0); b += kLF;
    for (const PosOrder& o : PosRec_Orders(r)) {
      const int h = PosRec_Highlights(o);
      // In ESC/POS, ESC r 1 selects the second colour and ESC r 0 the normal one. Repeating it
      // changes nothing further, so here the count matters just as zero or not zero.
      esc('r', 0);
      for (int i = 0; i < h; ++i) esc('r', 1);
      put(PosRec_LeftCut(o.code, 6) + PosRec_NameCut(o.nm, 14));
      // ESC D sets a tab stop at 0x15 = 21, and the zero byte ends its list. Code and name fill 6
      // + 14 = 20 columns, so the tab leaves one blank column and every dose starts at the same
      // place. Changing either width means moving this stop.
      b += kESC; b += 'D'; b += char(0x15); b += char(0);
      b += kTAB;
      put(PosRec_LeftCut(o.dos, 4) + QLatin1Char(' ') + PosRec_LeftCut(o.day, 2) + QLatin1Char(' ') + Vac_UsageText(o.yb));
      b += kLF;
      for (int i = 0; i < h; ++i) esc('r', 0);
    }
    // The reset after the rule also removes the tab stop set by the order lines.
    esc('r', 1); put(QString(32, QLatin1Char('-'))); esc('r', 0); b += kLF; b += kESC; b += '@';
    if (Setting_PrescriptionReceivedOn())
      line(QStringLiteral("#") + PosRec_Money(r.paid) + (r.unpaid > 0 ? QStringLiteral("  미수금 : #") + PosRec_Money(r.unpaid) : QString()));
    if (!r.basicValue.isEmpty()) { put(QStringLiteral(":") + r.basicLabel); line(r.basicValue); }
    line(QStringLiteral("Dr. ") + Setting_DirectorName());
    if (Setting_PrescriptionTimeOn()) line(QStringLiteral(" Time : ") + r.time.left(5));
    else b += kLF;
    line(QStringLiteral("    ") + QString(19, QLatin1Char('-')));
    if (PosRec_PsPrinted(r)) line(PosRec_PsLine(r));
    line(PosRec_ApprovalLine(r));
    b += QByteArray(PosRec_Feed() ? 6 : 10, kLF);
    return b;
  }
  // modes 0 and 3
  if (mode == 0) {
    // The title and the rest of the layout differ by mode in small ways, so mode is asked again at
    // each such place below.
    b += kDC3; esc('W', '1'); put(QStringLiteral("진료기록부 ") + PosRec_Date(r.ymd)); esc('W', '0'); b += end;
  } else {
    b += kSO; b += kDC3; line(QStringLiteral("진료기록부 ") + PosRec_Date(r.ymd));
  }
  b += kSO;
  line(r.chartNo + QLatin1Char(' ') + r.nm);
  line(QStringLiteral("OrNo.") + QString::number(r.orderNo) + QStringLiteral(" 주민번호:") + r.jumin + QStringLiteral(" 조합:") + r.johap);
  line(QStringLiteral("피보:") + r.pnm + QStringLiteral(" 증번:") + r.bohoSung + QStringLiteral(" Tel:") + r.tel);
  line(r.age + QLatin1Char(' ') + PosRec_Kind(r) + QLatin1Char(' ') + consult);
  if (Setting_MemoOnOrdersOn()) { b += kDC3; line(r.memo); }
  if (!Setting_PrescriptionNoSymptomsOn()) {
    if (mode == 0) {
      b += kDC3; put(QStringLiteral("증상) "));
      for (int i = 0; i < r.symptoms.size(); ++i) line((i ? QStringLiteral("     ") : QString()) + r.symptoms[i]);
    } else {
      for (int i = 0; i < r.symptoms.size(); ++i) {
        if (i == 0) { b += kDC3; line(QStringLiteral("증상)") + r.symptoms[i]); }
        else line(QStringLiteral("     ") + r.symptoms[i]);
      }
    }
  }
  if (mode == 0) {
    b += kDC3; put(QStringLiteral("병명)"));
    if (fullDx) {
      for (const auto& [code, nm] : r.diagnoses) line(QStringLiteral(" ") + code + QStringLiteral(" ") + nm);
    } else {
      // With codes only, mode 0 puts all diagnoses on the heading's line, as in "병명) J00 K29", and
      // ends the line once after the loop.
      for (const auto& [code, nm] : r.diagnoses) put(QStringLiteral(" ") + code);
      b += end;
    }
  } else if (fullDx) {
    // In mode 3 the diagnoses are printed just when disease names are switched on.
    for (size_t i = 0; i < r.diagnoses.size(); ++i) {
      const QString dx = r.diagnoses[i].first + QLatin1Char(' ') + r.diagnoses[i].second;
      if (i == 0) { b += kDC3; line(QStringLiteral("병명)") + dx); }
      else line(QStringLiteral("     ") + dx);
    }
  }
  b += kDC3; line(QStringLiteral("처방 명칭") + QString(15, QLatin1Char(' ')) + QStringLiteral("투여량 일수 용법"));
  for (const PosOrder& o : PosRec_Orders(r)) {
    // The mark is repeated once per rule that holds; a count of 0 gives an empty array and so a
    // plain line. Nothing has to switch it off afterwards, unlike in mode 1.
    b += QByteArray(PosRec_Highlights(o), kDC3);
    // Code and name take 6 + 18 = 24 columns, matching the heading above: 9 columns of text and 15
    // spaces. The two must be changed together.
    line(PosRec_LeftCut(o.code, 6) + PosRec_NameCut(o.nm, 18) + QLatin1Char(' ') + PosRec_LeftCut(o.dos, 5) + QLatin1Char(' ') +
         PosRec_LeftCut(o.day, 3) + QLatin1Char(' ') + Vac_UsageText(o.yb));
  }
  b += kDC3; line(QString(40, QLatin1Char('-')));
  // Mode 0 sends a backslash, whose byte 0x5C Korean fonts show as the won sign; mode 3 writes the
  // word after the amount instead.
  if (Setting_PrescriptionReceivedOn()) {
    if (mode == 0)
      line(QStringLiteral("\\") + PosRec_Money(r.paid) + (r.unpaid > 0 ? QStringLiteral("  미수금 : \\") + PosRec_Money(r.unpaid) : QString()));
    else
      line(PosRec_Money(r.paid) + QStringLiteral("원") +
           (r.unpaid > 0 ? QStringLiteral("  미수금 : ") + PosRec_Money(r.unpaid) + QStringLiteral("원") : QString()));
  }
  if (!r.basicValue.isEmpty()) { put(QStringLiteral(":") + r.basicLabel); line(r.basicValue); }
  line(QStringLiteral("Dr. ") + Setting_DirectorName() + (Setting_PrescriptionTimeOn() ? QStringLiteral(" Time : ") + r.time.left(5) : QStringLiteral(" ")));
  if (mode == 0) line(QStringLiteral("    ") + QString(27, QLatin1Char('-')));
  else put(QString(40, QLatin1Char('-')));
  if (PosRec_PsPrinted(r)) line(PosRec_PsLine(r));
  line(PosRec_ApprovalLine(r));
  if (PosRec_Feed()) {
    for (int i = 0; i < 5; ++i) b += end;
    // The last byte of the sequence differs by mode: the character "0" in mode 0 and a zero byte
    // in mode 3.
    b += kESC; b += 'P'; b += mode == 0 ? '0' : char(0);
    b += end;
  } else {
    for (int i = 0; i < 10; ++i) b += end;
  }
  return b;
}

// Each Print call makes one line, and empty ones are used for spacing. The text follows mode 1,
// but there are no colour marks for highlighted orders.
PageDocument Pos_RecordPage(const PosRecord& r) {
  PageDocument d;
  PrintFont f;
  // The columns are padded with spaces, so they line up only in a fixed-pitch font such as this
  // one.
  f.name = QStringLiteral("굴림체");
  f.size = 12;
  f.bold = false;
  d.SetFont(f);
  d.Print(QStringLiteral("진료기록 ") + PosRec_Date(r.ymd));
  // Applies from the next line on, so the title alone keeps size 12.
  d.SetFontSize(9.25);
  d.Print(r.chartNo + QLatin1Char(' ') + r.nm);
  d.Print(QStringLiteral("OrNo.") + QString::number(r.orderNo) + QStringLiteral(" 주민번호:") + r.jumin);
  d.Print(QStringLiteral(" 조합:") + r.johap + QStringLiteral(" 증번:") + r.bohoSung);
  d.Print(QStringLiteral("피보:") + r.pnm + QStringLiteral(" Tel:") + r.tel);
  d.Print(r.age + QLatin1Char(' ') + PosRec_Kind(r) + QLatin1Char(' ') + Doc_KindText(r.gb2));
  if (Setting_MemoOnOrdersOn()) d.Print(r.memo);
  if (!Setting_PrescriptionNoSymptomsOn()) {
    if (r.symptoms.isEmpty()) d.Print(QString());
    for (int i = 0; i < r.symptoms.size(); ++i) d.Print((i ? QStringLiteral("     ") : QStringLiteral("증상) ")) + r.symptoms[i]);
  }
  for (const auto& [code, nm] : r.diagnoses)
    d.Print(QStringLiteral("병명) ") + code + (Setting_PrescriptionDiseaseNamesOn() ? QStringLiteral(" ") + nm : QString()));
  d.Print(QString());
  d.Print(QStringLiteral("처방 명칭") + QString(10, QLatin1Char(' ')) + QStringLiteral("투여량 일수 용법"));
  for (const PosOrder& o : PosRec_Orders(r))
    d.Print(PosRec_LeftCut(o.code, 6) + PosRec_NameCut(o.nm, 14) + PosRec_LeftCut(o.dos, 4) + QLatin1Char(' ') +
            PosRec_LeftCut(o.day, 2) + QLatin1Char(' ') + Vac_UsageText(o.yb));
  d.Print(QString(32, QLatin1Char('-')));
  if (Setting_PrescriptionReceivedOn())
    d.Print(QStringLiteral("#") + PosRec_Money(r.paid) + (r.unpaid > 0 ? QStringLiteral("  미수금 : #") + PosRec_Money(r.unpaid) : QString()));
  if (!r.basicValue.isEmpty()) {
    d.Print(QStringLiteral(":") + r.basicLabel);
    d.Print(r.basicValue);
  }
  d.Print(QStringLiteral("Dr. ") + Setting_DirectorName() + (Setting_PrescriptionTimeOn() ? QStringLiteral(" Time : ") + r.time.left(5) : QString()));
  d.Print(QStringLiteral("    ") + QString(19, QLatin1Char('-')));
  if (PosRec_PsPrinted(r)) d.Print(PosRec_PsLine(r));
  d.Print(PosRec_ApprovalLine(r));
  for (int i = 0; i < (PosRec_Feed() ? 6 : 10); ++i) d.Print(QString());
  return d;
}

// The style is an agreement with Pos_LabelProgram: "B" for headings, "C" for an order line that is
// cut into columns by byte position, and "" for plain text. A plain line that starts with ten
// dashes is drawn as a rule.
std::vector<std::pair<QString, QString>> Pos_LabelLines(const PosRecord& r) {
  std::vector<std::pair<QString, QString>> l;
  const QString rule10(10, QLatin1Char('-')), rule40(40, QLatin1Char('-'));
  l.emplace_back(QString(10, QLatin1Char(' ')) + QStringLiteral("진료기록부 ") + PosRec_Date(r.ymd), QStringLiteral("B"));
  l.emplace_back(r.chartNo + QLatin1Char(' ') + r.nm, QStringLiteral("B"));
  l.emplace_back(rule10, QString());
  l.emplace_back(QStringLiteral("OrNo.") + QString::number(r.orderNo) + QStringLiteral("   주민번호:") + r.jumin + QStringLiteral("   조합:") + r.johap, QString());
  l.emplace_back(QStringLiteral("피보:") + r.pnm + QStringLiteral("   증번:") + r.bohoSung + QStringLiteral(" Tel:") + r.tel, QString());
  l.emplace_back(r.age + QLatin1Char(' ') + PosRec_Kind(r) + QLatin1Char(' ') + Doc_KindText(r.gb2), QString());
  if (Setting_MemoOnOrdersOn()) l.emplace_back(r.memo, QString());
  if (!Setting_PrescriptionNoSymptomsOn())
    for (int i = 0; i < r.symptoms.size(); ++i) l.emplace_back((i ? QStringLiteral("     ") : QStringLiteral("증상)")) + r.symptoms[i], QString());
  if (Setting_PrescriptionDiseaseNamesOn()) {
    l.emplace_back(rule10, QString());
    for (size_t i = 0; i < r.diagnoses.size(); ++i)
      l.emplace_back((i ? QStringLiteral("     ") : QStringLiteral("병명)")) + r.diagnoses[i].first + QLatin1Char(' ') + r.diagnoses[i].second,
                     QString());
  }
  l.emplace_back(rule10, QString());
  l.emplace_back(QStringLiteral("처방 명칭") + QString(12, QLatin1Char(' ')) + QStringLiteral("투여량  일수  용법"), QStringLiteral("B"));
  l.emplace_back(rule10, QString());
  // These widths fix the byte positions that Pos_LabelProgram cuts at: code 1 to 10, name 11 to
  // 44, dose from 45 + 3 = 48, days from 55 + 4 = 59, usage from 64 + 5 = 69. A changed width or
  // gap needs the same change in its cols table.
  for (const PosOrder& o : PosRec_Orders(r))
    l.emplace_back(PosRec_LeftCut(o.code, 10) + PosRec_NameCut(o.nm, 34) + QStringLiteral("   ") + PosRec_LeftCut(o.dos, 7) +
                       QStringLiteral("    ") + PosRec_LeftCut(o.day, 5) + QStringLiteral("     ") + Vac_UsageText(o.yb),
                   QStringLiteral("C"));
  l.emplace_back(rule40, QString());
  if (Setting_PrescriptionReceivedOn())
    l.emplace_back(PosRec_Money(r.paid) + QStringLiteral("원") +
                       (r.unpaid > 0 ? QStringLiteral("  미수금 : ") + PosRec_Money(r.unpaid) + QStringLiteral("원") : QString()),
                   QString());
  if (!r.basicValue.isEmpty()) {
    l.emplace_back(QStringLiteral(":") + r.basicLabel, QString());
    l.emplace_back(r.basicValue, QString());
  }
  l.emplace_back(QStringLiteral("Dr. ") + Setting_DirectorName(), QString());
  l.emplace_back(Setting_PrescriptionTimeOn() ? QStringLiteral(" Time : ") + r.time.left(5) : QStringLiteral(" "), QString());
  l.emplace_back(rule40, QString());
  if (PosRec_PsPrinted(r)) l.emplace_back(PosRec_PsLine(r), QString());
  return l;
}

void Pos_LabelProgram(const std::vector<std::pair<QString, QString>>& lines) {
  // The command buffer is shared, so it must be emptied first or the previous label's commands
  // would be sent again.
  Srp_Reset();
  int y = 0;
  auto cmd = [](const QString& c) { Srp_Cmd(c + QLatin1Char('\r')); };
  for (const char* c : {"CB", "SB0", "SD20", "SW816", "SM50,0", "SOT", "CS0,0"}) cmd(QString::fromLatin1(c));
  // The text is taken by value, so Srp_Text works on a local copy and the caller's lines stay as
  // they are.
  auto text = [](const QString& head, QString t) {
    Srp_Cmd(head);
    Srp_Text(t);
  };
  // y is the top of the next line: text moves it by 35 and a rule by 20. Two headings and a rule
  // stand at 0, 35 and 70, and the next line at 90.
  for (const auto& [t, style] : lines) {
    if (style == QStringLiteral("B")) {
      text(QStringLiteral("T10,%1,a,2,2,0,0,N,B,").arg(y), Trim(t));
      y += 35;
    } else if (style == QStringLiteral("C")) {
      // x is the position across the label, p the first byte of the column in the line and q its
      // width. Placing each piece separately keeps the columns straight whatever the font's
      // character widths.
      const struct { int x, p, q; } cols[] = {{10, 1, 10}, {100, 11, 34}, {390, 48, 7}, {530, 59, 5}, {620, 69, 0}};
      for (const auto& c : cols) text(QStringLiteral("T%1,%2,a,1,2,0,0,N,B,").arg(c.x).arg(y), Trim(Str_MidByte(t, int16_t(c.p), int16_t(c.q))));
      y += 35;
    } else if (t.startsWith(QString(10, QLatin1Char('-')))) {
      cmd(QStringLiteral("BD0,%1,720,%2,O").arg(y + 10).arg(y + 13));
      y += 20;
    } else {
      text(QStringLiteral("T10,%1,a,1,2,0,0,N,B,").arg(y), t);
      y += 35;
    }
  }
  // The final y is known only after all lines are placed, so this command cannot move up to the
  // other settings at the top.
  cmd(QStringLiteral("SL%1,30,C").arg(y));
  cmd(QStringLiteral("P1"));
}

void ChartRec_PosPrint(FrmTbl1& w) {
  if (w.SpTbl0->MaxRows() < 1) return;
  // All records are gathered before the first is printed, so events handled between two records
  // cannot change the list.
  const std::vector<PosRecord> records = Pos_Records(w, w.Print_Input().search, w.SCombo0[0]->currentIndex());
  const QString port = Tbl_PosPort_Record();
  for (const PosRecord& r : records) {
    QString device;
    const int mode = Pos_RecordMode(&device);
    // A missing label printer skips this record and goes on, while a failed print or a missing
    // port ends the whole run.
    if (mode < 0) {
      Msg_Box(kNoSrp, vbOKOnly);
      continue;
    }
    QString err;
    if (mode == 4) {
      if (!Srp770().Printer_DeviceNames().contains(device)) {
        Msg_Box(kNoSrp, vbOKOnly);
        continue;
      }
      Pos_LabelProgram(Pos_LabelLines(r));
      Srp_Send(device);
    } else if (mode == 2) {
      if (!Print_Document(Pos_RecordPage(r), Printer_Default(), &err)) {
        Msg_Box(err, vbExclamation, QStringLiteral("확인"));
        return;
      }
    } else {
      // codes 1, 3, 7 and others name no port: nothing is opened
      if (port.isEmpty()) {
        Msg_Box(Tbl_PosNoPortText(), vbExclamation, QStringLiteral("확인"));
        return;
      }
      if (!Raw_Print(port, Pos_RecordBytes(r, mode), &err)) {
        Msg_Box(err, vbExclamation, QStringLiteral("확인"));
        return;
      }
    }
    // Lets windows repaint between records. User input is held back, so no click can start a
    // second print from inside this loop.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
}

}  // namespace qel
