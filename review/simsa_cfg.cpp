/*
 * Holds the on/off switches of the review's check kinds, turns findings into rows of the month's
 * error database and runs the options window that edits the switches. A finding passes its switch
 * first, is then built in the shared record Rec_SimsaErr, and is either saved at once or kept in
 * one process-wide store while a SimsaErr_Batch lives. Flush empties that store file by file.
 * Saving the options window updates the ini file and the switches in memory together, so the next
 * finding follows the new choice.
 */
#include "review/simsa_cfg.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include "core/ini_files.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/record_layout.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "core/setting_names.h"

namespace qel {

namespace {

struct SimsaKindRow {
  const char* category;
  const char* name;
};
// The position in the table is the kind number: kind 1 is the first row, kind 36 the last. The
// numbers are also the ini keys and the constants passed to SimsaErr_Write, so inserting or moving
// a row would attach stored switches and findings to another text.
constexpr SimsaKindRow kSimsaKindRows[kSimsaKinds] = {
    {"오류", "병명누락"},
    {"오류", "병명코드 착오"},
    {"오류", "특정기호 착오"},
    {"오류", "상해외인 착오"},
    {"오류", "처방전자료 누락"},
    {"오류", "조합기호 또는 보험증번호 누락"},
    {"오류", "조합분류 착오"},
    {"오류", "진료구분 착오"},
    {"오류", "보장기관기호 착오"},
    {"오류", "주민번호 착오"},
    {"오류", "주민번호 동일인 검색"},
    {"오류", "청구액 마이너스"},
    {"오류", "피보험자 성명 착오"},
    {"오류", "조합기호 & 신상자료 상이"},
    {"오류", "증번호 & 신상자료 상이"},
    {"오류", "피보험자성명 & 신상자료 상이"},
    {"오류", "수가/약품 코드 부재"},
    {"오류", "수탁검사실시 요양기관 누락"},
    {"오류", "수가/약품 연합코드 산정 착오"},
    {"오류", "수가/약품 단가 착오"},
    {"오류", "수가/약품 Dos 착오"},
    {"오류", "수가/약품 Day 착오"},
    {"정보", "연령금기 성분 확인"},
    {"정보", "병용금기 성분 확인"},
    {"정보", "2005년 1월 불임수술 청구 착오"},
    {"정보", "진료개시일 착오"},
    {"정보", "만성질환관리료 초진시 산정 확인"},
    {"정보", "진찰료 2회이상 내역 확인"},
    {"오류", "산재입원정보 기재 누락"},
    {"정보", "주민번호 착오"},
    {"정보", "입원정보 누락"},
    {"정보", "상병 불완전코드,성별착오 검색"},
    {"에러", "진료확인번호 누락"},
    {"에러", "진료확인번호 재승인 대상"},
    {"정보", "저함량 배수처방 금지 품목"},
    {"정보", "초재진 구분없음"},
};

const QString kSimsaIni = QStringLiteral("SimsaCfg.ini");

// The findings a batch keeps: per file (path with ".mdb"), key order of arrival.
struct SimsaErrPending {
  // Number of living batches; above 0 the findings are kept instead of saved. Batches may nest,
  // but the end of an inner one already writes everything kept so far.
  int depth = 0;
  // Distinct keys over the kept files together, the figure tested against 500.
  int count = 0;
  QMap<QString, QMap<QString, SimsaErrRecord>> rows;
};
SimsaErrPending& SimsaErr_Pending() {
  static SimsaErrPending p;
  return p;
}

struct SimsaSwitches {
  // Until the first load the zeros in "on" would read as every kind switched off, so
  // SimsaCfg_Switch tests this flag first.
  bool loaded = false;
  std::array<int16_t, kSimsaKinds + 1> on{};
};
SimsaSwitches& Simsa_SwitchState() {
  static SimsaSwitches s;
  return s;
}

}  // namespace

QString Simsa_KindCategory(int kind) {
  return kind >= 1 && kind <= kSimsaKinds ? QString::fromUtf8(kSimsaKindRows[kind - 1].category) : QString();
}
QString Simsa_KindName(int kind) {
  return kind >= 1 && kind <= kSimsaKinds ? QString::fromUtf8(kSimsaKindRows[kind - 1].name) : QString();
}

void SimsaCfg_Load() {
  SimsaSwitches& s = Simsa_SwitchState();
  for (int k = 1; k <= kSimsaKinds; ++k) {
    const QString def = k == kSimsaKinds ? QStringLiteral("0") : QStringLiteral("1");
    s.on[size_t(k)] = int16_t(Val(Ini_Get(kSimsaIni, QStringLiteral("simsa"), QString::number(k), def)));
  }
  s.loaded = true;
}

int16_t SimsaCfg_Switch(int kind) {
  // A kind outside 1 to 36 counts as off, so SimsaErr_Write drops such a finding and the array is
  // not indexed past its end.
  if (kind < 1 || kind > kSimsaKinds) return 0;
  SimsaSwitches& s = Simsa_SwitchState();
  if (!s.loaded) SimsaCfg_Load();
  return s.on[size_t(kind)];
}

void SimsaCfg_Save(const std::array<int16_t, kSimsaKinds + 1>& switches) {
  SimsaSwitches& s = Simsa_SwitchState();
  for (int k = 1; k <= kSimsaKinds; ++k) {
    Ini_Put(kSimsaIni, QStringLiteral("simsa"), QString::number(k), QString::number(switches[size_t(k)]));
    s.on[size_t(k)] = switches[size_t(k)];
  }
  s.loaded = true;
}

void SimsaErr_Write(const QString& ymd, const QString& chartNo, const QString& name, const QString& message, int kind) {
  if (SimsaCfg_Switch(kind) == 0) return;
  const QString category = Simsa_KindCategory(kind);
  // Kind 24 gives "※정보 " and the message, kind 5 "◎오류 " and kind 33 "◎에러 ". The prefixed text goes
  // into the key below, so changing a prefix or a message makes a new row beside the old one
  // instead of replacing it.
  const QString text = (category == QStringLiteral("정보") ? QStringLiteral("※정보 ") : QStringLiteral("◎") + category + QLatin1Char(' ')) +
                       message;
  // Characters 3 to 6 of the visit date pick the file: 20240315 gives the ending 2403.
  Db_SimsaErr = Setting_ReviewErrorDb() + ymd.mid(2, 4);
  Clear_SimsaErr();
  // the stored key is the one the row is found by again
  const QString key = Str_FixWidth(Fixed_Text(ymd + chartNo + QLatin1Char('^') + text, 90), 0);
  Rec_SimsaErr.Key = key;
  Rec_SimsaErr.code = chartNo;
  Rec_SimsaErr.YMD = ymd;
  Rec_SimsaErr.Nm = name;
  Rec_SimsaErr.Errt = text;
  Rec_SimsaErr.Erri = 0;
  // One clock reading serves both the time and the date below, so the two cannot fall on different
  // sides of midnight.
  const QDateTime now = Clock_Now();
  Rec_SimsaErr.Tme = now.toString(QStringLiteral("HH:mm:ss"));
  Rec_SimsaErr.tn[1] = int16_t(kind);
  Rec_SimsaErr.tn[2] = 0;
  Rec_SimsaErr.Tt[1] = now.toString(QStringLiteral("yyyyMMdd"));
  Rec_SimsaErr.Tt[2] = QString();
  SimsaErrPending& pending = SimsaErr_Pending();
  if (pending.depth > 0) {
    auto& rows = pending.rows[Db_SimsaErr + QStringLiteral(".mdb")];
    // A key already kept has its record replaced without raising the count, so repeats do not
    // bring the next write forward.
    if (!rows.contains(key)) ++pending.count;
    rows.insert(key, Rec_SimsaErr);
    if (pending.count >= 500) SimsaErr_Batch::Flush();
    return;
  }
  if (Save_Data(45, key, Db_SimsaErr + QStringLiteral(".mdb"), 1) > 0) Msg_Box(Db_SimsaErr + QStringLiteral(" 데이타베이스 확인"));
}

SimsaErr_Batch::SimsaErr_Batch() { ++SimsaErr_Pending().depth; }

SimsaErr_Batch::~SimsaErr_Batch() {
  // Writes the remainder that did not reach 500. Whoever counts the findings in the database must
  // therefore let the batch end first.
  Flush();
  --SimsaErr_Pending().depth;
}

bool SimsaErr_Batch::Flush() {
  SimsaErrPending& pending = SimsaErr_Pending();
  // The kept rows are taken out and the counter cleared before anything is written, so a finding
  // added meanwhile starts a new group and leaves the loop's map alone.
  const auto rows = std::move(pending.rows);
  pending.rows.clear();
  pending.count = 0;
  bool ok = true;
  for (auto file = rows.begin(); file != rows.end(); ++file) {
    std::vector<JointStep> steps;
    for (auto r = file->begin(); r != file->end(); ++r) {
      JointStep step;
      step.path = file.key();
      step.tableNo = 45;
      step.key = r.key();
      step.indexNo = 1;
      // Rec_SimsaErr is one shared record, so each step carries its own copy and puts it there
      // when fill is called.
      const SimsaErrRecord rec = r.value();
      step.fill = [rec] { Rec_SimsaErr = rec; };
      steps.push_back(std::move(step));
    }
    if (Save_Joint(steps) != 0) {
      ok = false;
      Msg_Box(file.key().left(file.key().size() - 4) + QStringLiteral(" 데이타베이스 확인"));
    }
  }
  return ok;
}

// ---------------------------------------------------------------------------------------------


FrmSimsaCfg::FrmSimsaCfg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmSimsaCfg"));
  setWindowTitle(QStringLiteral("심사 대상에 체크하세요"));
  sp1 = new Spread(kSimsaKinds, 4, this);
  sp1View = new SpreadView(sp1, this);
  connect(sp1, &Spread::RightClick, this, [this](int clickType, int, int, int, int) {
    if (clickType != 0) return;
    QMenu menu(QStringLiteral("선택메뉴"), this);
    QAction* all = menu.addAction(QStringLiteral("전체 선택"));
    QAction* none = menu.addAction(QStringLiteral("전체 선택 취소"));
    QAction* picked = menu.exec(QCursor::pos());
    // A menu closed without a choice returns null, which matches neither entry, and the grid stays
    // as it is.
    if (picked == all) SelectAll(true);
    else if (picked == none) SelectAll(false);
  });
  auto* box = new QVBoxLayout(this);
  box->addWidget(sp1View, 1);
  auto* row = new QHBoxLayout;
  Command1[0] = new QPushButton(QStringLiteral("확인"), this);
  Command1[1] = new QPushButton(QStringLiteral("취소"), this);
  row->addStretch(1);
  for (int i = 0; i < 2; ++i) {
    row->addWidget(Command1[size_t(i)]);
    connect(Command1[size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
  box->addLayout(row);
  resize(520, 640);
  Form_Load();
}

void FrmSimsaCfg::Form_Load() {
  Spread& g = *sp1;
  g.SetMaxRows(kSimsaKinds);
  g.SetMaxCols(4);
  g.SetText(0, 1, QStringLiteral("구분"));
  g.SetText(0, 2, QStringLiteral("심사 대상"));
  g.SetText(0, 3, QStringLiteral("적용"));
  g.SetText(0, 4, QStringLiteral("번호"));
  g.SetColWidth(2, 30);
  for (int r = 1; r <= kSimsaKinds; ++r) {
    g.SetText(r, 1, Simsa_KindCategory(r));
    g.SetText(r, 2, Simsa_KindName(r));
    g.SetText(r, 4, QString::number(r));
    g.SetRow(r);
    g.SetCol(3);
    g.SetCellType(CellType::CheckBox);
    const QString def = r == kSimsaKinds ? QStringLiteral("0") : QStringLiteral("1");
    // Shown from the file rather than from the switches in memory, with the same default as
    // SimsaCfg_Load.
    g.SetText(r, 3, Ini_Get(kSimsaIni, QStringLiteral("simsa"), QString::number(r), def));
  }
}

void FrmSimsaCfg::SelectAll(bool on) {
  for (int r = 1; r <= sp1->MaxRows(); ++r) sp1->SetText(r, 3, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void FrmSimsaCfg::Command1_Click(int index) {
  if (index == 0) {
    std::array<int16_t, kSimsaKinds + 1> s{};
    // Until this point the ticks, SelectAll's included, live in the grid alone. A blank cell reads
    // as 0 and so switches its kind off.
    for (int r = 1; r <= kSimsaKinds; ++r) s[size_t(r)] = int16_t(Val(sp1->GetText(r, 3)));
    SimsaCfg_Save(s);
    accept();
    return;
  }
  reject();
}

}  // namespace qel
