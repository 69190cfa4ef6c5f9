// The DRG claim-file writer of the main window: EDI claims (H010, D020.1 to D020.4) and diskette
// claims (".BD<n>") of the marked stays, in form 066 or, by the layout table, 065; the cover sheet and
// claim summary; the save command that runs master file, claim files and numbered copy in turn.
#include "drg/drg_claim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <tuple>

#include "core/app_build.h"
#include "core/code_helpers.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "drg/drg_grids.h"
#include "drg/drg_layout.h"
#include "drg/drg_master.h"
#include "drg/drg_setup.h"
#include "drg/frm_drg.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {

QString DrgClaim_Or11(const QString& v) {
  return v.isEmpty() ? Setting_DirectorName() : v;
}


// Only the first dash is taken out; a value without one passes unchanged.
QString DrgClaim_RegNo() {
  QString v = Setting_DiskWriterResident();
  const qsizetype dash = v.indexOf(QLatin1Char('-'));
  if (dash >= 0) v.remove(dash, 1);
  return v;
}

// Drops decimals and leading zeros: "00120" becomes "120", and an empty cell becomes "0".
QString DrgClaim_Number(const QString& text) { return QString::number(qint64(Val(text))); }

// "yyyymmdd" as "yyyy-mm-dd"; anything else as held.
QString DrgClaim_Dashed(const QDate& d, const QString& held) { return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : held; }

// One stay left out of the claim: chart number, name, period and why.
QString DrgClaim_LeftOutLine(const Spread& list, int row) {
  const QString admit = Trim(list.GetText(row, DrgCol_AdmitDate));
  const QDate first = QDate::fromString(admit, QStringLiteral("yyyyMMdd"));
  const int days = int(Val(list.GetText(row, DrgCol_Days)));
  // The admission day counts as day one, so 20240301 with 5 days reads 2024-03-01~2024-03-05.
  // Without a valid date or at least one day, the end stays blank.
  const QString period = DrgClaim_Dashed(first, admit) + QLatin1Char('~') +
                         (first.isValid() && days >= 1 ? DrgClaim_Dashed(first.addDays(days - 1), QString()) : QString());
  const QString drg = Trim(list.GetText(row, DrgCol_DrgNo));
  const QString why = drg.isEmpty() ? QStringLiteral("DRG번호가 없어 진료비가 계산되지 않았습니다")
                                    : QStringLiteral("진료비가 계산되지 않아 총진료비가 0원입니다 (DRG번호 %1)").arg(drg);
  return QStringLiteral("챠트번호 %1 %2 %3: %4")
      .arg(Trim(list.GetText(row, DrgCol_ChartNo)), Trim(list.GetText(row, DrgCol_Name)), period, why);
}

}  // namespace

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The sums and the check for an
// unpriced stay both use this rounding.
int64_t DrgClaim_Whole(const QString& text) { return int64_t(Round_HalfEven(Val(text))); }

// Commas go in from the right, so positions still to be handled do not shift: 1234567 becomes
// "1,234,567 ". The sign is added last so that it never counts as a digit, and the trailing space
// is part of the result.
QString DrgClaim_Amount(int64_t v) {
  QString digits = QString::number(v < 0 ? -v : v);
  for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
  return (v < 0 ? QStringLiteral("-") : QString()) + digits + QLatin1Char(' ');
}

// Sorts the detail lines into file order and drops repeats. Serials must be set first, because
// they lead the sort and a line without one is left out.
std::vector<DrgDetailLine> DrgClaim_Choose(std::vector<DrgDetailLine> lines) {
  std::stable_sort(lines.begin(), lines.end(), [](const DrgDetailLine& a, const DrgDetailLine& b) {
    return std::tie(a.serial, a.kind, a.col2, a.code, a.seq) < std::tie(b.serial, b.kind, b.col2, b.code, b.seq);
  });
  std::vector<DrgDetailLine> chosen;
  for (const DrgDetailLine& l : lines) {
    if (Trim(l.text).isEmpty() || Trim(l.serial).isEmpty()) continue;
    // Only neighbours are compared, and kind and col2 play no part. For one stay and code, texts
    // A, A, B leave A, B, while A, B, A in seq order all stay.
    if (!chosen.empty() && chosen.back().code == l.code && chosen.back().text == l.text && chosen.back().serial == l.serial)
      continue;
    chosen.push_back(l);
  }
  return chosen;
}

namespace {

// One run of the writer over the window's list.
struct DrgClaimRun {
  FrmDRG* w;
  Spread* list;
  bool f066;
  // Set once the claim number is known; it stays empty in a diskette run.
  QString id;  // claim identifier (EDI)
  // List rows of the stays being claimed, in ascending order. A stay's position here plus one is
  // its serial number in every file, so the list must not change once writing starts.
  std::vector<int> marked;
  // Open only while memos are read. Null means that no memo lines are added.
  std::unique_ptr<Database> memo;

  QString L(int row, int col) const { return list->GetText(row, col); }

  // Form 066 only: visit kind 2 gives H, 3 gives C, and others stay blank.
  QString SupportKind(int row) const {
    if (!f066) return {};
    const QString k = Trim(L(row, DrgCol_VisitKind));
    return k == QLatin1String("2") ? QStringLiteral("H") : k == QLatin1String("3") ? QStringLiteral("C") : QString();
  }
  QString Support(int row) const { return Currency::FromDouble(Val(L(row, DrgCol_Support))).ToString(); }

  // Once a row is added, s.count is that row's serial number. Callers rely on this and add the row
  // before they build its statement.
  void Add(DrgClaimSums& s, int row) const {
    ++s.count;
    s.total += DrgClaim_Whole(L(row, DrgCol_Total));
    s.share += DrgClaim_Whole(L(row, DrgCol_Share));
    s.claimed += DrgClaim_Whole(L(row, DrgCol_Claimed));
    if (f066) s.support += Currency::FromDouble(Val(L(row, DrgCol_Support)));
  }

  QStringList D0201(int row, int serial) const {
    QString approach;
    for (int c = DrgCol_Approach1; c < DrgCol_Approach1 + 5; ++c) approach += Trim(L(row, c));
    QString result = L(row, DrgCol_Result);
    // Result 5 is sent as 1 here, while the diskette statement writes the cell as held.
    if (Trim(result) == QLatin1String("5")) result = QStringLiteral("1");
    const QString route = Trim(L(row, DrgCol_Route));
    // Values are matched to the layout by position, so an added or removed entry shifts the fields
    // after it.
    QStringList v{id,
                  QString::number(serial),
                  QStringLiteral("D020"),
                  Setting_InstitutionNo(),
                  L(row, DrgCol_InsurerSymbol),
                  QString(),
                  SupportKind(row),
                  L(row, DrgCol_ClaimKind),
                  L(row, DrgCol_ReceiptNo),
                  L(row, DrgCol_OrigStmtNo),
                  L(row, DrgCol_Reason),
                  L(row, DrgCol_Insured),
                  L(row, DrgCol_CardNo),
                  L(row, DrgCol_Patient),
                  L(row, DrgCol_Jumin),
                  result,
                  L(row, DrgCol_Period),
                  L(row, DrgCol_Days),
                  route.left(1),
                  route.right(1),
                  L(row, DrgCol_DrgNo),
                  approach,
                  L(row, DrgCol_Total),
                  L(row, DrgCol_Share),
                  QString(),
                  L(row, DrgCol_Claimed)};
    // The support amount exists only in form 066 and has to sit just before the fee-for-service
    // number.
    if (f066) v << Support(row);
    v << DrgClaim_Number(L(row, DrgCol_FeeForService));
    return v;
  }

  // Needs the finished sums, so it is built after the last stay has been added.
  QStringList H010(const DrgClaimSums& s) const {
    const QString form = f066 ? QStringLiteral("066") : QStringLiteral("065");
    QStringList v{form, form, id, QStringLiteral("H010"), Setting_InstitutionNo(), QStringLiteral("1"), QStringLiteral("4"),
                  w->CmbFind[2]->currentIndex() != 0 ? w->ClaimKind() : QString(), QString(), QStringLiteral("1"),
                  QString(), QStringLiteral("1"), w->ClaimYear() + w->ClaimMonth(), QString::number(s.count),
                  QString::number(s.total), QString::number(s.share), QStringLiteral("0"), QString::number(s.claimed)};
    // Form 066 carries the support sum and seven zeros, form 065 a zero and six, so the date and
    // names that follow sit one field later in 066.
    v << (f066 ? s.support.ToString() : QStringLiteral("0"));
    for (int i = 0; i < (f066 ? 7 : 6); ++i) v << QStringLiteral("0");
    v << Clock_Today().toString(QStringLiteral("yyyyMMdd")) << DrgClaim_Or11(Setting_DiskClaimantName()) << DrgClaim_Or11(Setting_DiskWriterName()) << DrgClaim_RegNo()
      << Claim_ApprovalNo() << Setting_AgentGroup() << QString();
    return v;
  }

  QStringList DiskHead(const DrgClaimSums& s) const {
    QStringList v{Setting_InstitutionNo(), QStringLiteral("00000"), QStringLiteral("000"), QStringLiteral("01"), QStringLiteral("4"),
                  QStringLiteral("2"), QStringLiteral("A"), QString(), f066 ? QStringLiteral("B1") : QStringLiteral("A9"),
                  w->ClaimYear() + w->ClaimMonth(), Clock_Today().toString(QStringLiteral("yyyyMMdd")), DrgClaim_Or11(Setting_DiskClaimantName()),
                  DrgClaim_Or11(Setting_DiskWriterName()), DrgClaim_RegNo(), QString(), w->ClaimKind(), QString::number(s.count),
                  QString::number(s.total), QString::number(s.share), QString(), QString::number(s.claimed), QString(),
                  Setting_AgentGroup(), Claim_ApprovalNo(), QString(), QString(), QString()};
    // Both forms keep the same number of fields here; 065 leaves the support field blank.
    v << (f066 ? s.support.ToString() : QString()) << QString();
    return v;
  }

  QStringList DiskStmt(int row, int serial) const {
    QStringList v{L(row, DrgCol_Institution), QString::number(serial), QStringLiteral("001"), QStringLiteral("02"),
                  QStringLiteral("4"), L(row, DrgCol_InsurerSymbol), L(row, DrgCol_CardNo), L(row, DrgCol_Insured),
                  L(row, DrgCol_Patient), L(row, DrgCol_Jumin), QString(), L(row, DrgCol_ReceiptNo),
                  L(row, DrgCol_OrigStmtNo), L(row, DrgCol_Reason), L(row, DrgCol_ClaimKind)};
    // Copies one unbroken run of columns, from the first diagnosis to the fifth approach, and so
    // depends on the grid's column order.
    for (int c = DrgCol_Dis1; c < DrgCol_Approach1 + 5; ++c) v << L(row, c);
    v << QString() << L(row, DrgCol_Route) << L(row, DrgCol_Dept) << L(row, DrgCol_AdmitDate) << L(row, DrgCol_Days)
      << L(row, DrgCol_Period) << L(row, DrgCol_Result) << L(row, DrgCol_Total) << L(row, DrgCol_Share) << QString()
      << L(row, DrgCol_Claimed) << (f066 ? DrgClaim_Number(L(row, DrgCol_DrgNo)) : L(row, DrgCol_DrgNo))
      << DrgClaim_Number(L(row, DrgCol_FeeForService)) << L(row, DrgCol_ChartNo);
    // The tail is eight fields in form 066 and a single blank one in 065.
    if (f066) v << SupportKind(row) << QString() << QString() << QString() << QString() << QString() << Support(row) << QString();
    else v << QString();
    return v;
  }

  // The fixed specific details of a stay: injury cause, special codes 1 and 2.
  void Fixed(int row, std::vector<DrgDetailLine>& out) const {
    // Both special codes go out under MT002; seq keeps the first ahead of the second.
    const std::pair<int, const char*> cols[] = {{DrgCol_Injury, "MT001"}, {DrgCol_Special1, "MT002"}, {DrgCol_Special2, "MT002"}};
    for (const auto& [col, code] : cols) {
      if (Trim(L(row, col)).isEmpty()) continue;
      DrgDetailLine d;
      d.code = QString::fromLatin1(code);
      d.text = EdiField_Format(QStringLiteral("X"), col == DrgCol_Injury ? QStringLiteral("1") : QStringLiteral("4"), L(row, col)).toUpper();
      // Numbering goes on from whatever the vector already holds. Over a whole EDI claim it runs
      // across stays; on diskette it restarts with each stay, because the vector is new.
      d.seq = int(out.size()) + 1;
      d.row = row;
      out.push_back(d);
    }
  }

  // The claim memos dated within the stay.
  void Memos(int row, std::vector<DrgDetailLine>& out) const {
    if (!memo) return;
    const QString admit = Trim(L(row, DrgCol_AdmitDate));
    const QDate first = QDate::fromString(admit, QStringLiteral("yyyyMMdd"));
    // The last day is admission plus days minus one: 20240301 with 5 days ends at 20240305. With 0
    // days the range ends before it begins and matches no memo. An unreadable admission date is
    // used as both ends.
    const QString last = first.isValid() ? first.addDays(qint64(Val(L(row, DrgCol_Days))) - 1).toString(QStringLiteral("yyyyMMdd"))
                                         : admit;
    Query q(*memo, QStringLiteral("select memocode_t, memo1_t, memo2_t, memo3_t from ask_memo where chartno_t = ? and "
                                  "ymd_t >= ? and ymd_t <= ?"));
    q.BindAll({Trim(L(row, DrgCol_ChartNo)), L(row, DrgCol_AdmitDate), last});
    while (q.Next()) {
      const QString code = Trim(q.Value(0).toString()).toUpper();
      const QString m1 = Trim(q.Value(1).toString()), m2 = Trim(q.Value(2).toString()), m3 = Trim(q.Value(3).toString());
      DrgDetailLine d;
      const auto f9 = [](const char* n, const QString& v) { return EdiField_Format(QStringLiteral("9"), QString::fromLatin1(n), v); };
      if (code == QLatin1String("MS004")) d.text = f9("4", m1);
      else if (code == QLatin1String("MT003")) d.text = f9("8", m1) + QStringLiteral("/1");
      else if (code == QLatin1String("JT005")) d.text = f9("2", m1) + QStringLiteral("/") + f9("2", m2);
      else if (code == QLatin1String("MX999")) d.text = EdiField_Format(QStringLiteral("X"), QStringLiteral("700"), m1 + m2 + m3);
      else if (code == QLatin1String("MT014")) d.text = f9("10", m1);
      else continue;
      // JT005 memos leave under the code MT006; the other accepted codes keep their own.
      d.code = code == QLatin1String("JT005") ? QStringLiteral("MT006") : code;
      d.seq = int(out.size()) + 1;
      d.row = row;
      out.push_back(d);
    }
  }

  // The loaded lines of tmpEdiMemo (of one stay, or of every stay when row is 0).
  void Loaded(int row, std::vector<DrgDetailLine>& out) const {
    Spread* t = w->tmpEdiMemo;
    for (int r = 1; r <= t->MaxRows(); ++r) {
      // Column 6 holds the list row of the stay, which ties a loaded line to its statement.
      const int of = int(Val(t->GetText(r, 6)));
      if (row != 0 && of != row) continue;
      DrgDetailLine d;
      // Kind and col2 come only from these loaded lines. Fixed details and memos leave them empty,
      // so those sort ahead of loaded lines with a kind in the same stay.
      d.kind = t->GetText(r, 1);
      d.col2 = t->GetText(r, 2);
      d.code = t->GetText(r, 3);
      d.text = t->GetText(r, 4);
      d.seq = int(Val(t->GetText(r, 5)));
      d.row = of;
      d.serial = t->GetText(r, 7);
      out.push_back(d);
    }
  }

  // Serial numbers: the count of marked rows down to the line's row, when that row is marked.
  void Serials(std::vector<DrgDetailLine>& lines) const {
    // With rows 3, 7 and 9 marked, a line of row 7 gets 00002, while a line of row 5 gets no
    // serial and is later dropped. The zero padding makes text order equal number order. This also
    // replaces any serial loaded from the grid.
    for (DrgDetailLine& l : lines) {
      const auto it = std::find(marked.begin(), marked.end(), l.row);
      l.serial = it == marked.end() ? QString() : QString::number(it - marked.begin() + 1).rightJustified(5, QLatin1Char('0'));
    }
  }

  // Shows the lines as gathered, before sorting and dropping, in the same seven columns that
  // Loaded reads. The grid can therefore hold more lines than the file.
  void Mirror(const std::vector<DrgDetailLine>& lines) const {
    Spread* e = w->EdiMemo;
    e->SetMaxRows(int(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
      const DrgDetailLine& l = lines[i];
      const int r = int(i) + 1;
      const QString cells[7] = {l.kind, l.col2, l.code, l.text, QString::number(l.seq), QString::number(l.row), l.serial};
      for (int c = 0; c < 7; ++c) e->SetText(r, c + 1, cells[c]);
    }
  }
};

}  // namespace

// Names at most 20 stays and counts the rest: 23 left out give 20 lines and a closing line for 3.
QString FrmDRG::ClaimLeftOutText() const {
  if (ClaimLeftOut.isEmpty()) return {};
  QString t = QStringLiteral("청구파일에 넣지 않은 분류완료 입원 %1건:").arg(ClaimLeftOut.size());
  for (const QString& line : ClaimLeftOut.mid(0, 20)) t += QStringLiteral("\r\n") + line;
  if (ClaimLeftOut.size() > 20) t += QStringLiteral("\r\n외 %1건").arg(ClaimLeftOut.size() - 20);
  return t + QStringLiteral("\r\n진료비를 계산하고 분류완료한 뒤 다시 저장하세요.");
}

// Both entry points do the same work; Drg_BuildForm decides the form, not the method called.
DrgClaimResult FrmDRG::Askin_066() { return ClaimWrite(); }
DrgClaimResult FrmDRG::Askin_063() { return ClaimWrite(); }

// Selects the stays, then writes either the EDI set or the diskette files. Any result but Written
// leaves the reason in ClaimMessage and ClaimSums untouched. A failure partway leaves the files
// already written in the folder.
DrgClaimResult FrmDRG::ClaimWrite() {
  ClaimMessage.clear();
  ClaimLeftOut.clear();
  const QString folder = Setting_DrgFolder();
  if (folder.isEmpty() || !QFileInfo(Path_Local(folder)).isDir()) {
    ClaimMessage = QStringLiteral("설정 '310' 확인하세요 !");
    return DrgClaimResult::Failed;
  }
  DrgClaimRun run{this, SpList, Drg_BuildForm() == DrgForm::F066, {}, {}, {}};
  // a completed stay priced 0 is no statement: it is left out and named at the end of the run
  for (int r = 1; r <= SpList->MaxRows(); ++r) {
    if (!RowMarked(r)) continue;
    // The rounded total decides, so 0.4 counts as 0 and the stay is left out.
    if (DrgClaim_Whole(SpList->GetText(r, DrgCol_Total)) > 0) run.marked.push_back(r);
    else ClaimLeftOut << DrgClaim_LeftOutLine(*SpList, r);
  }
  if (run.marked.empty()) {
    ClaimMessage = QStringLiteral("진료비가 계산된 분류완료 입원이 없어 청구파일을 만들지 않았습니다.");
    if (!ClaimLeftOut.isEmpty()) ClaimMessage += QStringLiteral("\r\n") + ClaimLeftOutText();
    return DrgClaimResult::Refused;
  }
  const QString month = ClaimYear() + ClaimMonth();
  const QString memoPath = Setting_ClaimDb() + QStringLiteral("_memo.mdb");
  // With no claim database set or no memo file there, the claim goes on without memo lines.
  const auto openMemo = [&] {
    if (!Setting_ClaimDb().isEmpty() && QFileInfo(Path_Local(memoPath)).isFile())
      run.memo = Database::Open(memoPath, Database::ReadOnly);
  };
  // Sets the message itself, so callers only have to return Failed.
  const auto write = [&](const QString& name, const QStringList& lines) {
    const QString path = folder + QLatin1Char('\\') + name;
    if (DrgMaster_WriteLines(path, lines)) return true;
    ClaimMessage = path + QStringLiteral(" 파일을 저장할 수 없습니다.");
    return false;
  };
  DrgClaimSums sums;

  if (FileKind() == 1) {
    // the claim number; Cancel leaves without writing, and no number is proposed once 999 is taken
    QString proposal = Drg_NextClaimNo(month);
    if (Val(proposal) > 999) proposal.clear();
    QString answer;
    for (;;) {
      answer = Input_Box(QStringLiteral("청구번호를 입력하세요.\r\n청구번호는 1~999까지 입력가능합니다. "),
                         QStringLiteral("청구번호입력"), proposal);
      if (Trim(answer).isEmpty()) {
        ClaimMessage = QStringLiteral("청구번호를 입력하지 않아 청구파일을 만들지 않았습니다.");
        return DrgClaimResult::Cancelled;
      }
      const double n = Val(answer);
      if (n >= 1 && n <= 999) break;
    }
    // Pads to three digits: answer 7 in month 202403 gives 007, identifier 202403D007 and file
    // names starting 202403007. Drg_ClaimNo keeps the answer as typed.
    const QString nnn = (QStringLiteral("000") + answer).right(3);
    run.id = month + QStringLiteral("D") + nnn;
    const QString stem = month + nnn + ClaimKind();
    Drg_ClaimNo = answer;

    QStringList d1, d2, d3, d4;
    for (int row : run.marked) {
      run.Add(sums, row);
      d1 << Drg_LineWrite(DrgLay_D0201, run.D0201(row, sums.count));
    }
    if (!write(stem + QStringLiteral("D020.1"), d1)) return DrgClaimResult::Failed;
    if (!write(stem + QStringLiteral("H010"), {Drg_LineWrite(DrgLay_H010, run.H010(sums))})) return DrgClaimResult::Failed;
    std::vector<DrgDetailLine> details;
    int serial = 0;
    for (int row : run.marked) {
      // Counts again over the same rows in the same order, so each serial agrees with the one in
      // D020.1.
      ++serial;
      // The main diagnosis stands before admission date and department; the nine others follow
      // them.
      QStringList v{run.id, QString::number(serial), run.L(row, DrgCol_Dis1), run.L(row, DrgCol_AdmitDate), run.L(row, DrgCol_Dept)};
      for (int c = DrgCol_Dis1 + 1; c < DrgCol_Dis1 + 10; ++c) v << run.L(row, c);
      d2 << Drg_LineWrite(DrgLay_D0202, v);
      run.Fixed(row, details);
    }
    if (!write(stem + QStringLiteral("D020.2"), d2)) return DrgClaimResult::Failed;
    serial = 0;
    for (int row : run.marked) {
      ++serial;
      // Line numbers restart for each stay, and empty cells use none up.
      int line = 0;
      for (int c = DrgCol_Proc1; c < DrgCol_Approach1; ++c) {
        if (Trim(run.L(row, c)).isEmpty()) continue;
        // The category follows from the column's position, so procedure, test and image columns
        // must stay in that order.
        const QString cat = c < DrgCol_Test1 ? QStringLiteral("08") : c < DrgCol_Image1 ? QStringLiteral("09") : QStringLiteral("10");
        d3 << Drg_LineWrite(DrgLay_D0203, {run.id, QString::number(serial), cat, QString::number(++line), run.L(row, c)});
      }
    }
    if (!write(stem + QStringLiteral("D020.3"), d3)) return DrgClaimResult::Failed;
    openMemo();
    for (int row : run.marked) run.Memos(row, details);
    run.memo.reset();
    run.Loaded(0, details);
    // Serials come after all three sources are gathered and before DrgClaim_Choose, which would
    // otherwise drop every line lacking one.
    run.Serials(details);
    run.Mirror(details);
    for (const DrgDetailLine& l : DrgClaim_Choose(details))
      d4 << Drg_LineWrite(DrgLay_D0204, {run.id, l.serial, l.kind, l.col2, l.code, l.text});
    if (!write(stem + QStringLiteral("D020.4"), d4)) return DrgClaimResult::Failed;
  } else {
    if (Hosp_Kind) {
      Msg_Box(QStringLiteral("병원급은 디스켓청구 청구서식 062, 063버젼을 지원하지 않습니다."), vbOKOnly, QStringLiteral("에러.."));
      ClaimMessage = QStringLiteral("디스켓청구를 하지 않았습니다.");
      return DrgClaimResult::Refused;
    }
    openMemo();
    // Holds the first place for the header, whose sums are known only after the loop.
    QStringList lines{QString()};
    for (int row : run.marked) {
      std::vector<DrgDetailLine> details;
      run.Memos(row, details);
      run.Add(sums, row);
      lines << Drg_LineWrite(DrgLay_DiskStmt, run.DiskStmt(row, sums.count));
      run.Fixed(row, details);
      run.Loaded(row, details);
      run.Serials(details);
      int line = 1;
      for (const DrgDetailLine& l : DrgClaim_Choose(details))
        lines << Drg_LineWrite(DrgLay_DiskDetail, {run.L(row, DrgCol_Institution), QString::number(sums.count),
                                                   QString::number(++line), QString(), QStringLiteral("1"),
                                                   QStringLiteral("0000"), l.code, l.text});
    }
    run.memo.reset();
    lines[0] = Drg_LineWrite(DrgLay_DiskHead, run.DiskHead(sums));
    const QString stem = month + ClaimKind() + QStringLiteral(".BD");
    QDir dir(Path_Local(folder));
    // Old pieces go first; otherwise a shorter claim would leave the last pieces of a longer one
    // beside it.
    for (const QString& old : dir.entryList({stem + QStringLiteral("?")}, QDir::Files)) dir.remove(old);
    // Splits by line count alone: 4500 lines give .BD0 and .BD1 with 2000 each and .BD2 with 500.
    // Only the first piece holds the header, and a stay's details may run on into the next.
    for (qsizetype from = 0, n = 0; from < lines.size(); from += 2000, ++n)
      if (!write(stem + QString::number(n), lines.mid(from, 2000))) return DrgClaimResult::Failed;
  }
  // Reached only when every file has been written, so the cover sheet never shows sums of an
  // unfinished run.
  ClaimSums = sums;
  ClaimSheet(sums);
  return DrgClaimResult::Written;
}

}  // namespace qel
