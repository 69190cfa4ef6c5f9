/*
 * Checks one month's slip pages before the claim and hands what it finds to SimsaErr_Write.
 * Simsa_Run tests the period, opens a batch and starts SimsaWalk, which copies the databases,
 * prepares the month's error file, opens its queries and reads the pages ordered by resident
 * number, date, chart number and page. Row passes a page through the diagnosis, header and line
 * checks, and the line checks collect its drugs for the drug review. State carried from page to
 * page shows where a visit or patient changes, so the checks depend on that order.
 */
#include "review/simsa_run.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "claim/ask_copy.h"
#include "core/code_helpers.h"
#include "core/jumin.h"
#include "core/patient_helpers.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/prescription/usage_codes.h"
#include "fee/inpatient_days.h"
#include "fee/money_round.h"
#include "core/records/claim_records.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "services/class_dur.h"
#include "services/insurer/class_m3.h"
#include "review/simsa_cfg.h"
#include "core/setting_names.h"

namespace qel {

namespace {

void Simsa_ErrBox(const DbError& e) {
  Msg_Box(QStringLiteral("오류번호 : ") + QString::number(e.code) + QStringLiteral("\r\n오류설명 : ") + e.text, vbExclamation,
          QStringLiteral("오류발생"));
}

bool Simsa_In(int v, std::initializer_list<int> set) {
  for (int x : set)
    if (x == v) return true;
  return false;
}

// The title of the progress window, put back however the run ends.
class SimsaCaptionKeep {
 public:
  // A null window is accepted, and Set then does nothing. The pointer is not owned, so the window
  // has to outlive the run.
  explicit SimsaCaptionKeep(QWidget* w) : w_(w), saved_(w ? w->windowTitle() : QString()) {}
  ~SimsaCaptionKeep() {
    if (w_) w_->setWindowTitle(saved_);
  }
  void Set(const QString& text) const {
    if (w_) w_->setWindowTitle(text);
  }

 private:
  QWidget* w_;
  QString saved_;
};

// A prepared query whose columns are read by name through indexes found once.
class SimsaRows {
 public:
  SimsaRows(Database& db, const QString& sql) : q_(db, sql) {}
  Query& Q() { return q_; }
  bool Ok() const { return q_.Ok(); }
  // A column the table lacks gives a negative index, which is remembered like any other. Text then
  // returns an empty string and Num 0, so a check on a missing column sees a blank value instead
  // of an error.
  int At(const QString& name) {
    auto it = idx_.constFind(name);
    if (it != idx_.constEnd()) return *it;
    const int i = q_.ColumnIndex(name);
    idx_.insert(name, i);
    return i;
  }
  bool Has(const QString& name) { return At(name) >= 0; }
  QString Text(const QString& name) {
    const int i = At(name);
    return i < 0 ? QString() : q_.Value(i).toString();
  }
  double Num(const QString& name) {
    const int i = At(name);
    return i < 0 ? 0.0 : q_.Value(i).toDouble();
  }
  // The first row of the query with the values bound; false when there is none or on failure.
  bool Seek(const QVariantList& values) {
    // The prepared query is reset before it takes new values. After a true return the row stays
    // current, and Text and Num read from it until the next Seek. False covers both no row and a
    // failure, so callers look at Error() to tell them apart.
    q_.Reset();
    q_.BindAll(values);
    return q_.Next();
  }

 private:
  Query q_;
  QHash<QString, int> idx_;
};

// One slip row as the checks read it.
struct SimsaPage {
  QString ymd, code, nm, no, johap, boho, jumin, pnm;
  int gb1 = 0, gb2 = 0, gb3 = 0, gb6 = 0, johapBun = 0;
  double cho = 0;
  // The slip has 30 lines numbered from 1; index 0 stays unused in the five arrays.
  std::array<QString, 31> lineCode, lineYb;
  std::array<double, 31> dos{}, day{}, sw{}, bun{};
};

class SimsaWalk {
 public:
  SimsaWalk(const QString& from, const QString& to, int16_t kindFilter, const SimsaCaptionKeep& caption)
      : from_(from), to_(to), kindFilter_(kindFilter), yymm_(from.mid(2, 4)), caption_(caption) {}
  bool Run();
  int Walked() const { return walked_; }  // visits (first pages) checked

 private:
  bool Copies();
  bool ErrorDb_Prepare();
  bool Open();
  void Row(SimsaPage& p);
  void Diagnoses(const SimsaPage& p, bool dated);
  void Diagnosis_Master(const SimsaPage& p, const QString& code);
  void PsPresence();
  void Header(const SimsaPage& p);
  void Lines(const SimsaPage& p);
  void Drug_Review(const SimsaPage& p);
  void Stays_WithoutApproval();
  void Person_Ins(const QString& chartNo, const QString& ymd);
  void Write(const SimsaPage& p, const QString& message, int kind) { SimsaErr_Write(p.ymd, p.code, p.nm, message, kind); }

  int walked_ = 0;
  QString from_, to_;
  int16_t kindFilter_;
  QString yymm_, chartCopy_, psLive_, mediCopy_;
  const SimsaCaptionKeep& caption_;

  // The databases are declared before the queries that run on them. Members are destroyed in
  // reverse order, so the queries go first; swapping the two declarations would close a database
  // under its open queries.
  std::unique_ptr<Database> chart_, medi_, disMaster_, ipinf_, memo_, ps_, person_;
  std::unique_ptr<SimsaRows> personSeek_, dis_, disDay_, mediSeek_, masterCode_, masterMy_, ipSeek_, memoSeek_;
  bool perSlotClasses_ = false, memoTried_ = false, psCount_ = false;
  UsageLists yb_;
  Class_DUR dur_;

  // the visit being walked
  QString curYmd_, curCode_, curName_;
  // outRx_ counts the lines of the current visit that belong on an outside prescription, over all
  // its pages. Above 0, PsPresence looks for the prescription when the visit ends.
  int curGb1_ = 0, curGb3_ = 0, outRx_ = 0;
  bool haveCur_ = false;
  // the last finished row and the previous header row
  QString lastCode_, lastYmd_;
  int lastGb1_ = -1;
  QString prevHdrCode_, prevHdrJumin_;
};

bool SimsaWalk::Copies() {
  const QString folder = Setting_ClaimFolder();
  chartCopy_ = folder + QStringLiteral("\\ch") + yymm_ + QStringLiteral(".mdb");
  if (!Ask_CopyFile(Setting_ChartDb() + yymm_ + QStringLiteral(".mdb"), chartCopy_,
                    QStringLiteral("청구전용 디렉토리가 없거나 청구용 챠트화일이 없습니다."), false))
    return false;
  psLive_ = Setting_PrescriptionDb() + yymm_ + QStringLiteral(".mdb");
  // a month without prescriptions has no file: asked about, not reported as a failed copy too
  const bool psCopied =
      File_Exists(psLive_) && Ask_CopyFile(psLive_, folder + QStringLiteral("\\ps") + yymm_ + QStringLiteral(".mdb"), QString(), false);
  // With the setting beginning with "1" the clerk decides whether to go on; otherwise a missing
  // prescription file passes without a word. PsPresence later reads psLive_ and not this copy.
  if (!psCopied && Setting_DrugSeparation().startsWith(QLatin1Char('1'))) {
    if (Msg_Box(QStringLiteral("청구전용 디렉토리가 없거나 청구용 처방전화일이 없습니다.\r\n심사를 진행하시겠습니까?"),
                vbYesNo | vbExclamation, QStringLiteral("확인")) == vbNo)
      return false;
  }
  mediCopy_ = folder + QStringLiteral("\\medi.mdb");
  return Ask_CopyFile(Db_Medi + QStringLiteral(".mdb"), mediCopy_,
                      QStringLiteral("청구전용 디렉토리가 없거나 청구용 수가자료화일이 없습니다."), true);
}

bool SimsaWalk::ErrorDb_Prepare() {
  const QString base = Setting_ReviewErrorDb();
  const QString file = base + yymm_ + QStringLiteral(".mdb"), templ = base + QStringLiteral(".mdb");
  const QDate fromDate = QDate::fromString(from_, QStringLiteral("yyyyMMdd"));
  const QDate toDate = QDate::fromString(to_, QStringLiteral("yyyyMMdd"));
  // True for 20240201 to 20240229, false for 20240201 to 20240228, since the last day is taken
  // from the calendar of that month.
  const bool wholeMonth = fromDate.isValid() && toDate.isValid() && fromDate.day() == 1 && toDate.day() == toDate.daysInMonth();
  // A whole month, or a month without a file, starts from a fresh copy of the empty-named
  // template, which drops the month's old findings at once. A part of a month must keep the
  // findings of the other days, so there the rows of the period are deleted instead.
  if (!File_Exists(file) || wholeMonth) {
    if (Ask_CopyFile(templ, file, templ + QStringLiteral(" 데이타베이스 확인"), false)) return true;
    // without the month's file every finding would fail on its own: the run ends after one message;
    // a file that stays loses at least the period's old findings
    if (!File_Exists(file)) return false;
  }
  DbError e;
  auto db = Database::Open(file, Database::ReadWrite, &e);
  // A failure here is shown but does not stop the run: findings met again replace their rows by
  // key, while outdated ones of the period may remain.
  if (!db || !db->Exec(QStringLiteral("DELETE FROM simsa_err WHERE ymd >= ? AND ymd <= ?"), {from_, to_}, &e)) Simsa_ErrBox(e);
  return true;
}

bool SimsaWalk::Open() {
  DbError e;
  auto fail = [&e] {
    Simsa_ErrBox(e);
    return false;
  };
  medi_ = Database::Open(mediCopy_, Database::ReadOnly, &e);
  if (!medi_) return fail();
  // the per-slot classes as the fee engine reads them (Medi_Ver: the fee master has column BR75)
  perSlotClasses_ = Medi_Ver >= 2;
  mediSeek_ = std::make_unique<SimsaRows>(*medi_, QStringLiteral("SELECT * FROM medi WHERE code = ?"));
  chart_ = Database::Open(chartCopy_, Database::ReadOnly, &e);
  if (!chart_) return fail();
  dis_ = std::make_unique<SimsaRows>(*chart_, QStringLiteral("SELECT * FROM dis WHERE Key = ?"));
  // Dates are compared as yyyymmdd text, which sorts like the calendar. For earlier periods
  // disDay_ stays null, and Row tests it before choosing the dated list.
  if (from_ >= QLatin1String("20070701")) disDay_ = std::make_unique<SimsaRows>(*chart_, QStringLiteral("SELECT * FROM DisDay WHERE Key = ?"));
  disMaster_ = Database::Open(Db_Dis + QStringLiteral(".mdb"), Database::ReadOnly, &e);
  if (!disMaster_) return fail();
  masterCode_ = std::make_unique<SimsaRows>(*disMaster_, QStringLiteral("SELECT * FROM dis WHERE code = ?"));
  masterMy_ = std::make_unique<SimsaRows>(*disMaster_, QStringLiteral("SELECT * FROM dis WHERE Mycode = ?"));
  ipinf_ = Database::Open(Db_IpInf + QStringLiteral(".mdb"), Database::ReadOnly, &e);
  if (!ipinf_) return fail();
  // Finds the stay that covers the visit date (?2): admitted by then, not yet discharged or with a
  // blank discharge date, and within ChoStartil to ChoEndil. When several fit, the highest no
  // comes first and is the one Seek returns.
  ipSeek_ = std::make_unique<SimsaRows>(
      *ipinf_, QStringLiteral("SELECT * FROM ipinf WHERE code = ?1 AND inil <= ?2 AND (?2 <= outil OR rtrim(outil) = '') AND "
                              "ChoStartil <= ?2 AND ?2 <= ChoEndil AND bun = ?3 ORDER BY no DESC"));
  // The statements are tested before the first page is read, so a missing table or column ends the
  // run here instead of failing on every page. disDay_ may be null and is skipped.
  for (SimsaRows* r : {mediSeek_.get(), dis_.get(), disDay_.get(), masterCode_.get(), masterMy_.get(), ipSeek_.get()}) {
    if (r && !r->Ok()) {
      e = r->Q().Error();
      return fail();
    }
  }
  // The patient master is optional at this point: without the connection, or when the statement
  // fails, personSeek_ stays null and Person_Ins uses the shared reader Person_InsRead.
  person_ = Database::Open(Db_Person + QStringLiteral(".mdb"), Database::ReadOnly);
  if (person_) {
    QStringList cols{QStringLiteral("id")};
    for (int k = 1; k <= 5; ++k)
      cols << QStringLiteral("jk%1").arg(k) << QStringLiteral("jh%1").arg(k) << QStringLiteral("jhid%1").arg(k) << QStringLiteral("pnm%1").arg(k);
    personSeek_ = std::make_unique<SimsaRows>(*person_, QStringLiteral("SELECT %1 FROM person WHERE code = ?").arg(cols.join(QStringLiteral(", "))));
    if (!personSeek_->Ok()) personSeek_.reset();
  }
  // No error is raised for a missing prescription file. psCount_ then stays false, and PsPresence
  // reports the visits that have outside lines.
  if (File_Exists(psLive_)) ps_ = Database::Open(psLive_, Database::ReadOnly);
  psCount_ = ps_ && ps_->TableExists(QStringLiteral("psslip"));
  Read_Yb(yb_);
  return true;
}

bool SimsaWalk::Run() {
  if (!Copies()) return false;
  if (!ErrorDb_Prepare() || !Open()) return false;

  const QString filter = Simsa_KindSql(kindFilter_);
  const QString where = QStringLiteral(" FROM slip WHERE ymd >= ? AND ymd <= ? AND gb1 <> 0 AND gb1 <> 6") + filter;
  DbError e;
  // Counts first pages (No '01') and not all pages; the number serves the progress title alone.
  const int visits = chart_->Scalar(QStringLiteral("SELECT count(*)") + where + QStringLiteral(" AND No = '01'"), {from_, to_}, &e).toInt();
  if (e.Failed()) {
    Simsa_ErrBox(e);
    return false;
  }
  // The order carries several checks. Equal resident numbers under different chart numbers come
  // next to each other for the duplicate test in Header, and the pages of one visit follow one
  // another for the visit boundary in Row.
  SimsaRows pages(*chart_, QStringLiteral("SELECT *") + where + QStringLiteral(" ORDER BY jumin, ymd, code, No"));
  if (!pages.Ok()) {
    Simsa_ErrBox(pages.Q().Error());
    return false;
  }
  pages.Q().BindAll({from_, to_});
  std::array<int, 31> cCode{}, cDos{}, cDay{}, cSw{}, cBun{}, cYb{};
  bool colsRead = false;
  int row = 0;
  SimsaPage p;
  while (true) {
    if (!pages.Q().Next()) {
      // a page that cannot be read ends the walk: going on would meet the same failure again
      if (pages.Q().Error().Failed()) {
        Simsa_ErrBox(pages.Q().Error());
        return false;
      }
      break;
    }
    // The indexes of the 180 line columns are looked up once, on the first row, and kept in plain
    // arrays; the loop would otherwise build and hash 180 names for each page.
    if (!colsRead) {
      for (int n = 1; n <= 30; ++n) {
        const QString k = QString::number(n);
        cCode[size_t(n)] = pages.At(QStringLiteral("code") + k);
        cDos[size_t(n)] = pages.At(QStringLiteral("dos") + k);
        cDay[size_t(n)] = pages.At(QStringLiteral("day") + k);
        cSw[size_t(n)] = pages.At(QStringLiteral("sw") + k);
        cBun[size_t(n)] = pages.At(QStringLiteral("bun") + k);
        cYb[size_t(n)] = pages.At(QStringLiteral("yb") + k);
      }
      colsRead = true;
    }
    Query& q = pages.Q();
    p.ymd = Trim(pages.Text(QStringLiteral("YMD")));
    p.code = pages.Text(QStringLiteral("code"));
    p.nm = pages.Text(QStringLiteral("Nm"));
    p.no = Trim(pages.Text(QStringLiteral("No")));
    p.gb1 = int(pages.Num(QStringLiteral("gb1")));
    p.gb2 = int(pages.Num(QStringLiteral("gb2")));
    p.gb3 = int(pages.Num(QStringLiteral("gb3")));
    p.gb6 = int(pages.Num(QStringLiteral("gb6")));
    p.johap = pages.Text(QStringLiteral("Johap"));
    p.johapBun = int(pages.Num(QStringLiteral("Johap_Bun")));
    p.boho = pages.Text(QStringLiteral("Boho_Sung"));
    p.jumin = pages.Text(QStringLiteral("Jumin"));
    p.pnm = pages.Text(QStringLiteral("PNm"));
    p.cho = pages.Num(QStringLiteral("Cho"));
    for (int n = 1; n <= 30; ++n) {
      const size_t i = size_t(n);
      // A negative index marks a column the slip lacks; the line then reads as blank or 0.
      p.lineCode[i] = cCode[i] < 0 ? QString() : q.Value(cCode[i]).toString();
      p.lineYb[i] = cYb[i] < 0 ? QString() : q.Value(cYb[i]).toString();
      p.dos[i] = cDos[i] < 0 ? 0 : q.Value(cDos[i]).toDouble();
      p.day[i] = cDay[i] < 0 ? 0 : q.Value(cDay[i]).toDouble();
      p.sw[i] = cSw[i] < 0 ? 0 : q.Value(cSw[i]).toDouble();
      p.bun[i] = cBun[i] < 0 ? 0 : q.Value(cBun[i]).toDouble();
    }
    ++row;
    Row(p);
    if (p.no == QLatin1String("01")) ++walked_;
    // row counts pages while visits counts first pages, so with continuation pages the title
    // reaches 100% early and is left alone from then on. With 200 visits, page 50 shows 25%. The
    // test also prevents a division by zero when visits is 0.
    if (row <= visits)
      caption_.Set(QStringLiteral("일반심사 : Total(") + QString::number(visits) + QStringLiteral(")") +
                   QString::number(int(double(row) / visits * 100)) + QStringLiteral("%"));
    // Lets the window repaint during the long loop. It also delivers clicks and other events, so
    // their handlers can run between two pages.
    QCoreApplication::processEvents();
  }
  // the last visit of the period
  if (haveCur_ && outRx_ > 0) PsPresence();
  // Runs once after the pages, because it looks through the stays themselves and not through the
  // slip.
  Stays_WithoutApproval();
  return true;
}

void SimsaWalk::Row(SimsaPage& p) {
  // special case
  if (p.gb3 == 2 && p.ymd >= QLatin1String("20041201")) Write(p, QStringLiteral("진료구분('불임수술') 착오"), 25);
  // diagnoses: a standing list once for a patient and class, a dated list for every page
  const bool dated = !Hosp_Kind && disDay_ && p.ymd >= QLatin1String("20070701") && ((p.gb1 >= 0 && p.gb1 <= 5) || p.gb1 == 16);
  // A standing list belongs to patient and class, so it is read again when either changes from the
  // page before. A dated list hangs on the visit date and is read for each page.
  if (p.code != lastCode_ || p.gb1 != lastGb1_ || dated) Diagnoses(p, dated);
  // the visit boundary
  if (!haveCur_ || p.code != curCode_ || p.ymd != curYmd_) {
    // The finished visit is judged before its fields are overwritten below; PsPresence reads
    // curCode_, curYmd_ and curName_. The last visit has no successor, so Run makes the same call
    // after its loop.
    if (haveCur_ && outRx_ > 0) PsPresence();
    curYmd_ = p.ymd;
    curCode_ = p.code;
    curName_ = p.nm;
    // Class and kind come from the visit's first page and hold for its further pages when Lines
    // decides which lines count for the prescription.
    curGb1_ = p.gb1;
    curGb3_ = p.gb3;
    outRx_ = 0;
    haveCur_ = true;
  }
  if (int(Val(p.no)) == 1) Header(p);
  // consultation kind of every page
  if (p.gb2 <= 0) Write(p, QStringLiteral("초재진 구분없음"), 36);
  Lines(p);
  // Set after the checks, because Diagnoses is chosen and Header's inpatient check is limited by
  // comparing with the page before.
  lastCode_ = p.code;
  lastGb1_ = p.gb1;
  lastYmd_ = p.ymd;
}

void SimsaWalk::Diagnoses(const SimsaPage& p, bool dated) {
  SimsaRows& rows = dated ? *disDay_ : *dis_;
  // For chart number 123 on 20240315 the dated key is "123^01^20240315". The standing key is
  // "123^" followed by the code Visit_SwCode makes from the class; before 20080401 gb6 is passed
  // as 0.
  const QString key = dated ? Trim(p.code) + QStringLiteral("^01^") + Trim(p.ymd)
                            : Trim(p.code) + QLatin1Char('^') +
                                  Visit_SwCode(int16_t(p.gb1), int16_t(p.gb3), int16_t(p.ymd < QLatin1String("20080401") ? 0 : p.gb6));
  const bool found = rows.Seek({key});
  if (!found) {
    if (rows.Q().Error().Failed()) Simsa_ErrBox(rows.Q().Error());
    Write(p, QStringLiteral("병명이 없습니다."), 1);
    return;
  }
  std::array<QString, 13> codes, days, tuks, sangs;
  for (int i = 1; i <= 12; ++i) {
    const QString k = QString::number(i);
    codes[size_t(i)] = rows.Text(QStringLiteral("code") + k);
    days[size_t(i)] = Trim(rows.Text(QStringLiteral("day") + k));
    tuks[size_t(i)] = rows.Text(QStringLiteral("tuk") + k);
    if (i <= 6) sangs[size_t(i)] = rows.Text(QStringLiteral("sang") + k);
  }
  const bool shortCodesOk = int(Val(Setting_ChartDiseaseEntry().left(2))) == 2;
  int endedAt = 0;
  for (int i = 1; i <= 12; ++i) {
    const QString code = Trim(codes[size_t(i)]);
    bool reported = false;
    // Codes of one or two characters are accepted when the entry setting starts with 2. Otherwise
    // the slot is reported, and its other fields are not looked at.
    if ((code.size() == 1 || code.size() == 2) && !shortCodesOk) {
      Write(p, code + QStringLiteral(" 병명코드 착오"), 2);
      reported = true;
    } else {
      const QString tuk = Trim(tuks[size_t(i)]).toUpper();
      // A filled mark must have four characters and begin with F or V: "V193" passes, "193" is
      // reported. The first fault found in a slot ends its tests, so a wrong mark hides a wrong
      // sang.
      if (!tuk.isEmpty() && (tuk.size() != 4 || (!tuk.startsWith(QLatin1Char('F')) && !tuk.startsWith(QLatin1Char('V'))))) {
        Write(p, tuk + QStringLiteral(" 특정기호 착오"), 3);
        reported = true;
      } else if (i <= 6) {
        const QString sang = Trim(sangs[size_t(i)]).toUpper();
        if (!sang.isEmpty() && !QStringList{"V", "W", "X", "Y", "E", "D", "G"}.contains(sang)) {
          Write(p, sang + QStringLiteral(" 상해외인 착오"), 4);
          reported = true;
        }
      }
    }
    // The first blank code ends the list, unless its slot was just reported for a stray mark; then
    // the later slots are still read.
    if (!reported && code.isEmpty()) {
      endedAt = i;
      break;
    }
    // The master is searched after the cheap tests and only with kind 32 at 1, which saves up to
    // two queries for each code.
    if (SimsaCfg_Switch(32) == 1 && !code.isEmpty()) Diagnosis_Master(p, code);
  }
  // The list ended in its first slot, so the record exists without a diagnosis. It gets the same
  // finding as a missing record, and the onset test is left out.
  if (endedAt == 1) {
    Write(p, QStringLiteral("병명이 없습니다."), 1);
    return;
  }
  bool onset = false;
  // One diagnosis that began on or before the visit is enough. For a visit on 20240315, onset
  // dates 20240320 and 20240301 pass because of the second; blank dates do not count.
  for (int j = 1; j <= 12 && !onset; ++j) onset = !days[size_t(j)].isEmpty() && days[size_t(j)] <= p.ymd;
  if (!onset) Write(p, QStringLiteral("개시일 착오(") + p.ymd + QStringLiteral(" 진료일 해당 병명 없음)"), 26);
}

void SimsaWalk::Diagnosis_Master(const SimsaPage& p, const QString& code) {
  QString bare = code;
  // One trailing sign is dropped for the search, so "A09-" is looked up as "A09". The findings
  // still show the code as it was written.
  if (bare.endsWith(QLatin1Char('-')) || bare.endsWith(QLatin1Char('+')) || bare.endsWith(QLatin1Char('*'))) bare.chop(1);
  SimsaRows* hit = nullptr;
  bool byCode = false;
  if (masterCode_->Seek({bare})) {
    hit = masterCode_.get();
    byCode = true;
  } else {
    if (masterCode_->Q().Error().Failed()) Simsa_ErrBox(masterCode_->Q().Error());
    if (masterMy_->Seek({bare})) hit = masterMy_.get();
    else if (masterMy_->Q().Error().Failed()) Simsa_ErrBox(masterMy_->Q().Error());
  }
  if (!hit) return;
  const QString psw = Trim(hit->Text(QStringLiteral("Psw"))), ssw = Trim(hit->Text(QStringLiteral("Ssw")));
  // The row is used only if its deciding column is filled: Mycode when it was found by code and
  // own codes are switched on, code otherwise.
  const QString stands = byCode && Setting_OwnDiseaseCodesOn() ? hit->Text(QStringLiteral("Mycode")) : hit->Text(QStringLiteral("code"));
  if (Trim(stands).isEmpty()) return;
  const QString s567 = Setting_IncompleteDiseaseCheck();
  // An empty setting counts as switched on; a filled one needs a first digit of 2 or more.
  if (psw == QLatin1String("N") && (s567.isEmpty() || Val(s567.left(1)) >= 2)) Write(p, code + QStringLiteral(" - 불완전 상병코드"), 32);
  const QString jumin = Trim(p.jumin);
  if (jumin.size() == 13) {
    // The seventh digit of a resident number tells the sex: 1, 3 and 9 are male, 2, 4 and 0
    // female. A code marked X is reported for the first group, one marked Y for the second.
    // Numbers of another length are not tested, nor are the digits 5 to 8.
    const QChar sex = jumin.at(6);
    if ((QStringLiteral("139").contains(sex) && ssw == QLatin1String("X")) || (QStringLiteral("240").contains(sex) && ssw == QLatin1String("Y")))
      Write(p, code + QStringLiteral(" - 상병 성별착오"), 32);
  }
}

void SimsaWalk::PsPresence() {
  // the month's prescription database itself: prescriptions issued since the copy count
  int count = 0;
  if (psCount_) {
    DbError e;
    count = ps_->Scalar(QStringLiteral("SELECT count(*) FROM psslip WHERE chtno = ? AND ymd = ? AND mbr1 > 1"), {curCode_, curYmd_}, &e).toInt();
    // The open connection gave an error, possibly a lock; PsSlip_Count opens the file anew and
    // repeats while it is locked.
    if (e.Failed()) count = PsSlip_Count(psLive_, curCode_, curYmd_);
  }
  if (count == 0)
    SimsaErr_Write(curYmd_, curCode_, curName_, QStringLiteral("처방전자료 누락."), 5);
}

void SimsaWalk::Header(const SimsaPage& p) {
  const QString johap = Trim(p.johap), boho = Trim(p.boho), jumin = Trim(p.jumin), code = Trim(p.code);
  // insurer code
  if ((p.gb1 >= 1 && p.gb1 <= 5) || (p.gb1 >= 7 && p.gb1 <= 11)) {
    const bool health = Simsa_In(p.gb1, {0, 1, 6, 7});
    const QString quoted = QStringLiteral("조합 '") + johap + QLatin1Char('\'');
    // The length of the insurer code decides which johapBun and visit class fit it. No code at
    // all, 8 or 11 characters need johapBun 3, and 7 characters need 2. A 7-character code with
    // johapBun 3 therefore gives kind 7, and a length without a case here, such as 6, gives kind
    // 9.
    switch (johap.size()) {
      case 0:
        if (boho.isEmpty()) {
          Write(p, QStringLiteral("사업장기호 또는 보험증번호 누락."), 6);
          break;
        }
        if (p.johapBun != 3) Write(p, QStringLiteral("조합분류 착오."), 7);
        if (!health) Write(p, QStringLiteral("진료구분 착오"), 8);
        break;
      case 4:
        if (boho.isEmpty()) Write(p, QStringLiteral("보험증번호 누락."), 6);
        if (!health) Write(p, QStringLiteral("진료구분 착오"), 8);
        break;
      case 5:
        if (p.johapBun == 2) Write(p, quoted + QStringLiteral("의 보장기관기호 착오."), 9);
        break;
      case 7:
        if (p.johapBun != 2) Write(p, quoted + QStringLiteral("의 조합분류 착오."), 7);
        if (Simsa_In(p.gb1, {1, 6, 7}) || p.gb1 > 11) Write(p, QStringLiteral("진료구분 착오"), 8);
        break;
      case 8:
      case 11:
        if (p.johapBun != 3) Write(p, quoted + QStringLiteral("의 조합분류 착오."), 7);
        if (!health) Write(p, QStringLiteral("진료구분 착오"), 8);
        break;
      default:
        Write(p, quoted + QStringLiteral("의 조합기호 착오."), 9);
        break;
    }
  }
  // resident number
  if (jumin.size() != 13) Write(p, QStringLiteral("주민번호(") + jumin + QStringLiteral(") 착오."), 10);
  // Compares with the header before it, which suffices because the pages are sorted by resident
  // number. Further visits of the same chart number are not duplicates and skip the test. The
  // message names the chart number met first of the two.
  if (code != prevHdrCode_) {
    if (jumin == prevHdrJumin_) Write(p, QStringLiteral("주민번호가 동일한 환자가 있습니다.(") + prevHdrCode_ + QStringLiteral(")"), 11);
    else prevHdrJumin_ = jumin;
  }
  prevHdrCode_ = code;
  // A failed check is reported for seventh digits below 5; 5 to 8, used for registered foreigners,
  // and 9 are left out.
  if (Jumin_Check(jumin) == 9 && Val(jumin.mid(6, 1)) < 5) Write(p, QStringLiteral("주민번호 착오"), 30);
  // claim amount
  if (Simsa_In(int(Val(Setting_InstitutionKind().left(2))), {0, 4, 5}) && p.cho <= 0 && !Simsa_In(p.gb3, {2, 7, 23}))
    Write(p, QStringLiteral("청구액이(") + QString::number(qlonglong(p.cho)) + QStringLiteral(") 입니다. 진료비가 0이거나 오류일 수 있습니다."), 12);
  // insured name
  const bool carOrAccident = p.gb1 >= 12 && p.gb1 <= 15;
  if (Trim(p.pnm).isEmpty() && !carOrAccident) Write(p, QStringLiteral("가입자명이 없습니다."), 13);
  // inpatient episode, on the patient's first header row
  if (Simsa_In(p.gb1, {6, 7, 8, 9, 10, 11, 13, 15, 17}) && code != Trim(lastCode_)) {
    // Translates the visit class into the bun of the stay table; classes 9, 10 and 11 share bun 9.
    // The classes listed in the condition above must have an entry here, because a missing one
    // would be searched as 0, the bun of class 6.
    static const QHash<int, int> bunOf{{6, 0}, {7, 1}, {8, 8}, {9, 9}, {10, 9}, {11, 9}, {13, 3}, {15, 5}, {17, 7}};
    if (!ipSeek_->Seek({code, p.ymd, bunOf.value(p.gb1)})) {
      if (ipSeek_->Q().Error().Failed()) Simsa_ErrBox(ipSeek_->Q().Error());
      else Write(p, QStringLiteral("입원정보 기재누락"), 31);
    }
  }
  // medical-aid approval
  if (p.gb1 >= 2 && p.gb1 <= 5 && p.ymd >= QLatin1String("20070701")) {
    DbError e;
    int r = 0;
    // When the function Simsa_M3Compare is set it does the comparison; otherwise a Class_M3 made
    // for this visit does.
    if (Simsa_M3Compare) {
      r = Simsa_M3Compare(code, p.ymd, &e);
    } else {
      Class_M3 m3;
      r = m3.M3_Compare(code, p.ymd, QString(), false, &e);
    }
    static const char* const kRe[] = {"주민번호 상이", "수진자명 상이", "기관기호 상이", "진료형태 상이", "내원일수 상이",
                                      "투약일수 상이", "본인부담총액 상이", "기관부담금 상이", "처방전교부번호 상이"};
    // A negative result is an error, 1 a missing approval, and 6 to 14 pick the differing item: 6
    // is the first text of kRe, 14 the ninth. Other results write nothing. The texts and the range
    // have to change together.
    if (r < 0) Simsa_ErrBox(e);
    else if (r == 1) Write(p, QStringLiteral("진료확인번호 누락"), 33);
    else if (r >= 6 && r <= 14 && !Setting_EligibilityArsOn())
      Write(p, QStringLiteral("진료확인번호 재승인 대상(") + QString::fromUtf8(kRe[r - 6]) + QLatin1Char(')'), 34);
  }
  // patient master
  Person_Ins(code, p.ymd);
  // Person_Ins has just put the master's values into the Ins_ globals. When the patient has none
  // they are empty, so a filled slip field is reported as different.
  if (Ins_Jh != johap) Write(p, QStringLiteral("사업장기호가 신상자료의 것과 틀립니다."), 14);
  if (Ins_Jhid != boho) Write(p, QStringLiteral("증번호가 신상자료의 것과 틀립니다."), 15);
  // Both names are cut to 8 bytes before they are compared, so a difference beyond that does not
  // count.
  if (Str_CutByte(Ins_Pnm, 8) != Str_CutByte(Trim(p.pnm), 8) && !carOrAccident)
    Write(p, QStringLiteral("가입자명이 신상자료의 것과 틀립니다."), 16);
  // two consultations
  if ((p.gb2 >= 7 && p.gb2 <= 14) || (p.gb2 >= 19 && p.gb2 <= 22)) Write(p, QStringLiteral("진찰료 2회이상 산정"), 28);
}

// Person_InsRead over one connection for the whole walk (a header a visit); the same rule: the
// newest of the five insurance slots whose date is not after the visit, none past an empty date.
void SimsaWalk::Person_Ins(const QString& chartNo, const QString& ymd) {
  if (!personSeek_) {
    Person_InsRead(chartNo, ymd);
    return;
  }
  // Cleared first, since the globals still hold the patient before; a patient without a row must
  // not be compared with those values.
  Ins_Id.clear();
  Ins_Jh.clear();
  Ins_Jhid.clear();
  Ins_Pnm.clear();
  Query& q = personSeek_->Q();
  q.Reset();
  q.Bind(1, chartNo);
  if (!q.Next()) {
    // a lock or a failure: the shared reader with its repeats
    if (q.Error().Failed()) Person_InsRead(chartNo, ymd);
    return;
  }
  if (!Trim(q.Value(0).toString()).isEmpty()) Ins_Id = Trim(q.Value(0).toString());
  for (int k = 5; k >= 1; --k) {
    // Column 0 is the id, then come four columns for each slot, in the order Open lists them. Slot
    // 1 starts at column 1 and slot 5 at 17, so jh5, jhid5 and pnm5 are columns 18, 19 and 20.
    const int base = 1 + (k - 1) * 4;
    const QString jk = Trim(q.Value(base).toString());
    if (jk.isEmpty()) return;
    if (Val(jk) <= Val(ymd)) {
      Ins_Jh = Trim(q.Value(base + 1).toString());
      Ins_Jhid = Trim(q.Value(base + 2).toString());
      Ins_Pnm = Trim(q.Value(base + 3).toString());
      return;
    }
  }
}

void SimsaWalk::Lines(const SimsaPage& p) {
  // dur_ is used for the whole walk, so the drugs of the page before have to go before new ones
  // are added.
  dur_.Clear();
  // the client's age checks need the patient's resident number
  dur_.durJuMin = Trim(p.jumin);
  const bool drugPage = !((p.gb1 >= 12 && p.gb1 <= 15) || (p.gb1 >= 20 && p.gb1 <= 21));
  const QString marker = Setting_FullCopayCodes();
  const double ymdNum = Val(p.ymd);
  int drugRows = 0;
  SimsaRows& m = *mediSeek_;
  for (int n = 1; n <= 30; ++n) {
    const size_t i = size_t(n);
    const QString code = Trim(p.lineCode[i]);
    const int bun = int(p.bun[i]);
    if (code.isEmpty() || Simsa_In(bun, {43, 44, 45, 50, 53})) continue;
    // These lines are skipped before the fee master is searched; they would otherwise be reported
    // as unknown codes.
    if (code.endsWith(QLatin1Char('+')) || code.endsWith(QLatin1Char('-')) || (!marker.isEmpty() && code.endsWith(marker)) ||
        code.startsWith(QStringLiteral("**")) || int(p.sw[i]) == 1)
      continue;
    if (!m.Seek({code})) {
      if (m.Q().Error().Failed()) Simsa_ErrBox(m.Q().Error());
      else Write(p, QStringLiteral("수가,약품 코드 '") + code + QStringLiteral("'가 수가자료에 없습니다."), 17);
      continue;
    }
    int s = 5;
    // Takes the highest-numbered price slot whose date is not after the visit. With jk5 = 20250101
    // and jk4 = 20240101 a visit on 20240315 uses slot 4. If no slot fits, s stays 5.
    for (int k = 5; k >= 1; --k) {
      if (Val(m.Text(QStringLiteral("jk") + QString::number(k))) <= ymdNum) {
        s = k;
        break;
      }
    }
    const QString sk = QString::number(s);
    auto cls = [&](int k) {
      // Class 2 in slot 3 is column br23 when the master keeps classes for each slot, and br2 when
      // it has one for all of them.
      return int(m.Num(perSlotClasses_ ? QStringLiteral("br") + QString::number(k) + sk : QStringLiteral("br") + QString::number(k)));
    };
    const int class1 = cls(1), class2 = cls(2), class4 = cls(4);
    const QString ycode = m.Text(QStringLiteral("ycode") + sk);
    // outsourced test
    if ((class1 == 30 || class1 == 31) && class2 >= 2 && class2 <= 6) {
      const QString s438 = Setting_AgentChangeDate();
      // The second laboratory setting holds from the change date on. The date must have eight
      // characters, because it is compared as text and a shorter one would sort wrongly. Either
      // the laboratory or the item's own unit is enough to avoid the finding.
      const QString inst = s438.size() == 8 && p.ymd >= s438 ? Setting_OutsideLabInstitution2() : Setting_OutsideLabInstitution();
      if (Trim(m.Text(QStringLiteral("unit"))).isEmpty() && inst.isEmpty())
        Write(p, QLatin1Char('\'') + code + QStringLiteral("'의 수탁검사실시 요양기관 없음"), 18);
    }
    bool priced;
    if ((p.gb1 == 14 || p.gb1 == 15) && Setting_EdiPartnerIdIndustrial().size() == 8) {
      // Differs from the list for other visits in class 52, which is checked for price here and
      // exempt there.
      priced = !(Simsa_In(class1, {0, 1, 43, 44, 45, 50, 53}) || (class1 >= 56 && class1 <= 64));
      DbError e;
      // Fills the shared Rec_IpInf that the next lines read. This runs for each line that gets
      // here, but the message names only the chart number, so the repeats share one key and leave
      // one row.
      if (!Findipinf(Trim(p.code), p.ymd, &e) && e.Failed()) Simsa_ErrBox(e);
      const IpInfRecord& ip = Rec_IpInf;
      if (!Trim(ip.AsCode).isEmpty() &&
          (ip.Jinkulga == 0 || ip.Chirokulga == 0 || Trim(ip.Startil).isEmpty() || Trim(ip.Sungil).isEmpty() ||
           Trim(ip.Balil).isEmpty() || Trim(ip.Officenm).isEmpty() || Trim(ip.Dispart).isEmpty()))
        Write(p, QLatin1Char('\'') + Trim(p.code) + QStringLiteral("'산재 입원정보 기재누락"), 29);
    } else {
      priced = !(Simsa_In(class1, {0, 1, 43, 44, 45, 50, 52, 53}) || (class1 >= 56 && class1 <= 64));
    }
    if (priced) {
      // Lines with class2 28 skip the claim code and price tests but still need a quantity and a
      // number of days.
      if (class2 != 28) {
        if (Trim(ycode).size() < 4)
          Write(p, QLatin1Char('\'') + code + QStringLiteral("'의 청구코드(") + ycode + QStringLiteral(") 산정 착오."), 19);
        if (m.Num(QStringLiteral("price1") + sk) == 0 && m.Num(QStringLiteral("price2") + sk) == 0)
          Write(p, QStringLiteral("수가,약품 코드 '") + code + QStringLiteral("'의 단가가 없습니다."), 20);
      }
      if (p.dos[i] <= 0) Write(p, QStringLiteral("수가,약품 코드 '") + code + QStringLiteral("'의 Dos가 '0'입니다."), 21);
      if (p.day[i] <= 0) Write(p, QStringLiteral("수가,약품 코드 '") + code + QStringLiteral("'의 Day가 '0'입니다."), 22);
    }
    if (Trim(ycode).toUpper() == QLatin1String("AH200") && Simsa_In(p.gb2, {1, 2, 3, 7, 8, 11, 13, 19, 20, 21, 22}))
      Write(p, QStringLiteral("만성질환관리료 초진시 산정 불가"), 27);
    // the lines that go on the outside prescription
    if (Setting_DrugSeparation().startsWith(QLatin1Char('1')) && p.ymd >= QLatin1String("20000801")) {
      // Uses the visit's class and kind from its first page. Classes in the first list qualify
      // with many kinds, the remaining ones only with 19, 26 or 27.
      const bool qualifies = (Simsa_In(curGb1_, {0, 1, 2, 3, 4, 5, 12, 14, 16}))
                                 ? Simsa_In(curGb3_, {0, 1, 2, 3, 4, 6, 7, 8, 19, 20, 21, 23, 25, 26, 27})
                                 : Simsa_In(curGb3_, {19, 26, 27});
      if (qualifies) {
        const bool outside2 = class2 < 16 || class2 > 28;
        bool counts = false;
        if (class1 >= 12 && class1 <= 15) counts = outside2;
        else if ((class1 >= 16 && class1 <= 20) || (class1 == 21 && class4 != 1)) {
          const QString s385 = Setting_InjectionInFrom();
          // Before the setting's date, or without one, these classes follow the same class2 rule
          // as 12 to 15. From that date on only class2 29 counts: class1 17 with class2 5 counts
          // before it and no longer after it.
          counts = !s385.isEmpty() && p.ymd >= s385 ? class2 == 29 : outside2;
        }
        if (counts) ++outRx_;
      }
    }
    // the page's drugs for the review
    if (drugPage && !Simsa_In(bun, {-1, 0, 1})) {
      const QString claim = Trim(m.Text(QStringLiteral("ycode") + sk));
      // Only claim codes of nine characters with class4 3 or 7 go to the drug review; other lines
      // leave drugRows unchanged, so the rows passed on are numbered without gaps.
      if (claim.size() == 9 && (class4 == 3 || class4 == 7)) {
        ++drugRows;
        double f = Val(YbText_Out(yb_, 0, p.lineYb[i].left(1)));
        // A usage text without a number gives 0, and 1 takes its place to avoid a division by
        // zero. The daily quantity is divided by f: 3 a day with f = 3 is a dose of 1.
        if (f == 0) f = 1;
        const double dose = Round_Dec2(float(p.dos[i] / f));
        dur_.InsertMedicine(1, drugRows, class4 == 3 ? QStringLiteral("3") : QStringLiteral("5"));
        // Lines with class4 7 go in under type "5" with claim code and name left blank, so they
        // are known by their ingredient from field 4 alone.
        dur_.InsertMedicine(2, drugRows, class4 == 3 ? claim : QString());
        dur_.InsertMedicine(3, drugRows, class4 == 3 ? Trim(m.Text(QStringLiteral("nmk") + sk)) : QString());
        dur_.InsertMedicine(4, drugRows, Trim(m.Text(QStringLiteral("Sungbun") + sk)));
        dur_.InsertMedicine(5, drugRows, QString::number(n));
        dur_.InsertMedicine(6, drugRows, QString::number(dose));
        dur_.InsertMedicine(7, drugRows, QString::number(f));
        dur_.InsertMedicine(8, drugRows, QString::number(p.day[i]));
      }
    }
  }
  // Pages without a suitable drug make no call to the drug review.
  if (drugRows > 0) Drug_Review(p);
}

void SimsaWalk::Drug_Review(const SimsaPage& p) {
  dur_.Check();
  if (!dur_.isDur) return;
  // the reasons the visit already has
  std::vector<std::pair<QString, QString>> memos;
  if (!memoTried_) {
    // Set before the attempt, so a memo file that is missing or cannot be opened is tried once in
    // the run and its error is shown once, not for each page with findings.
    memoTried_ = true;
    const QString path = Setting_ClaimDb() + QStringLiteral("_memo.mdb");
    if (File_Exists(path)) {
      DbError e;
      memo_ = Database::Open(path, Database::ReadOnly, &e);
      if (memo_) {
        // The prefix JT011 takes in the three reason codes JT0111 to JT0113 used below; MT017
        // belongs to finding kind 5. A new reason code has to fit this condition too, or its memos
        // are not read.
        memoSeek_ = std::make_unique<SimsaRows>(*memo_, QStringLiteral("SELECT MemoCode_T, memo1_t FROM ask_memo WHERE chartno_t = ? AND "
                                                                       "ymd_t = ? AND (memocode_t = 'MT017' OR substr(memocode_t, 1, 5) = 'JT011')"));
        if (!memoSeek_->Ok()) {
          Simsa_ErrBox(memoSeek_->Q().Error());
          memoSeek_.reset();
        }
      } else {
        Simsa_ErrBox(e);
      }
    }
  }
  if (memoSeek_) {
    Query& q = memoSeek_->Q();
    q.Reset();
    q.BindAll({Trim(p.code), p.ymd});
    while (q.Next()) memos.emplace_back(Trim(q.Value(0).toString()), Trim(q.Value(1).toString()));
    if (q.Error().Failed()) Simsa_ErrBox(q.Error());
  }
  DurResultSet& rs = dur_.durResultSet;
  rs.Rewind();
  while (rs.Next()) {
    const DurFinding& f = rs.Current();
    QString reason, text;
    int kind = 0;
    const QString drug = f.ClaimCode1 + QLatin1Char('(') + f.ProductName1 + QStringLiteral(") / ") + Trim(f.IngredientCode1);
    switch (f.Kind) {
      case 0: reason = QStringLiteral("JT0111"), kind = 24, text = QStringLiteral("병용금기성분- ") + drug; break;
      case 1: reason = QStringLiteral("JT0112"), kind = 23, text = f.AgeLimit + QStringLiteral(" 연령 금기성분- ") + drug; break;
      case 2: reason = QStringLiteral("JT0113"), kind = 23, text = QStringLiteral("급여중지- ") + drug; break;
      case 5: reason = QStringLiteral("MT017"), kind = 35, text = QStringLiteral("저함량배수처방금지- ") + drug; break;
      // Continues the while loop, not the switch, so finding kinds without a case write nothing.
      default: continue;
    }
    // A finding is excused by a memo with the same reason code and the same claim code. A memo for
    // another drug, or for another reason on the same drug, does not help.
    bool excused = false;
    for (const auto& [memoCode, claim] : memos)
      if (memoCode == reason && claim == Trim(f.ClaimCode1)) excused = true;
    if (!excused) Write(p, text, kind);
  }
  rs.Rewind();
}

void SimsaWalk::Stays_WithoutApproval() {
  // Takes stays by the month of the run in ascode, so a run from 20240310 looks for 202403
  // whatever its days. Stays whose officenm is not 23 characters long are reported.
  SimsaRows q(*ipinf_, QStringLiteral("SELECT * FROM ipinf WHERE ascode = ? AND (bun = 8 OR bun = 9) AND "
                                      "length(rtrim(coalesce(officenm, ''))) <> 23 AND ChoStartil >= '20070701'"));
  if (!q.Ok()) {
    Simsa_ErrBox(q.Q().Error());
    return;
  }
  q.Q().BindAll({from_.left(6)});
  while (q.Q().Next())
    SimsaErr_Write(Trim(q.Text(QStringLiteral("ChoStartil"))), Trim(q.Text(QStringLiteral("code"))), q.Text(QStringLiteral("Nm")),
                   QStringLiteral("입원 진료확인번호 누락"), 33);
  if (q.Q().Error().Failed()) Simsa_ErrBox(q.Q().Error());
}

}  // namespace

QString Simsa_KindSql(int16_t kindFilter) {
  // The text begins with " AND" because it is added to a finished WHERE clause; Run uses the same
  // one for the count and the pages. An unknown filter adds nothing and takes the visits in whole.
  switch (kindFilter) {
    case 1: return QStringLiteral(" AND (gb1 <> 12 AND gb1 <> 13 AND gb1 <> 14 AND gb1 <> 15)");
    case 2: return QStringLiteral(" AND (gb1 = 12 OR gb1 = 13)");
    case 3: return QStringLiteral(" AND (gb1 = 14 OR gb1 = 15)");
    default: return QString();
  }
}

bool Simsa_Run(const QString& from, const QString& to, int16_t kindFilter, QWidget* caption) {
  const QString f = Trim(from), t = Trim(to);
  // Dates of another length end the run without a message.
  if (f.size() != 8 || t.size() != 8) return false;
  // one month a run: the copies are the month of the first date
  if (f.left(6) != t.left(6)) {
    Msg_Box(QStringLiteral("심사 기간은 한 달 안에서 정하십시오.\r\n(시작일자와 끝 일자가 같은 달이어야 합니다.)"), vbExclamation,
            QStringLiteral("확인"));
    return false;
  }
  SimsaCfg_Load();
  Simsa_LastCounts = SimsaRunCounts{};
  bool ok = false;
  {
    // The order of these three matters. The walk holds a reference to keep and writes into the
    // batch, so it is destroyed first. The batch then writes its remainder, and the title is
    // restored last.
    SimsaCaptionKeep keep(caption);
    SimsaErr_Batch batch;
    SimsaWalk walk(f, t, kindFilter, keep);
    ok = walk.Run();
    Simsa_LastCounts.visits = walk.Walked();
  }
  // the findings of the period as the review list shows them, once every one is written
  const QString errDb = Setting_ReviewErrorDb() + f.mid(2, 4) + QStringLiteral(".mdb");
  // Done even after a run that stopped early, since findings written up to then are in the file.
  // The number comes from the database, so a finding met several times counts once.
  if (File_Exists(errDb)) {
    DbError e;
    if (auto db = Database::Open(errDb, Database::ReadOnly, &e)) {
      const QVariant n = db->Scalar(QStringLiteral("SELECT count(*) FROM simsa_err WHERE ymd >= ? AND ymd <= ?"), {f, t}, &e);
      if (!e.Failed()) Simsa_LastCounts.findings = n.toInt();
    }
    // -1 stands for a count that could not be read, as distinct from 0 findings; Simsa_CountText
    // shows its own text for it.
    if (e.Failed()) Simsa_LastCounts.findings = -1;
  }
  return ok;
}

QString Simsa_CountText(const SimsaRunCounts& c) {
  return QStringLiteral("심사한 진료 ") + QString::number(c.visits) + QStringLiteral("건, 기록된 심사내역 ") +
         (c.findings < 0 ? QStringLiteral("(읽지 못함)") : QString::number(c.findings) + QStringLiteral("건"));
}

int16_t PsSlip_Count(const QString& path, const QString& chartNo, const QString& ymd) {
  if (Trim(path).isEmpty() || !File_Exists(path)) return 0;
  // Up to 20 attempts, each with a fresh connection and a pause after it, but only while the error
  // is a lock. Any other error gives 0 at once.
  for (int attempt = 1; attempt <= 20; ++attempt) {
    DbError e;
    auto db = Database::Open(path, Database::ReadOnly, &e);
    if (db) {
      const QVariant n = db->Scalar(QStringLiteral("SELECT count(*) FROM psslip WHERE chtno = ? AND ymd = ? AND mbr1 > 1"),
                                    {chartNo, ymd}, &e);
      if (!e.Failed()) return int16_t(n.toInt());
    }
    if (!e.IsLock()) return 0;
    Db_LockPause();
  }
  return 0;
}

}  // namespace qel
