/*
 * Asks for each doctor's number of treatment days in a claim period and for the reference text of
 * the claim, and keeps the days in ExamList.mdb. On its first show the dialog fills the grid from
 * the rows stored for the period; if there are none, it proposes the doctors of the previous
 * period with the days counted in the chart file. Confirming checks the rows and the text,
 * replaces the period's rows in one transaction and only then sets Confirmed and hides the dialog.
 * The period comes from the shared values AskYY, AskMM and Ask_Week, which must be set before the
 * dialog is shown; the text is handed back in AskRefer and the sum of days in TotalDays.
 */
#include "claim/frm_exam_list.h"

#include <QCloseEvent>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QToolButton>
#include <QVBoxLayout>

#include "claim/files/edi_write.h"
#include "core/jumin.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "core/year_templates.h"
#include "fee/claim_list.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_color.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// VbColor holds blue in the high byte and red in the low one, the reverse of the usual RRGGBB
// order.
constexpr VbColor kSavedColor = 0x00C00000;     // blue
constexpr VbColor kProposedColor = 0x000000C0;  // red

int16_t Whole(const QString& text) { return CInt(Val(Trim(text))); }

// The week part of a key is a single digit, "0" when no week is set, which stands for a claim of
// the whole month. An empty Ask_Week must not give an empty digit, or the key would lose its fixed
// layout.
QString Week_Digit() {
  const QString w = Left(Trim(Ask_Week), 1);
  return w.isEmpty() ? QStringLiteral("0") : w;
}

// Line breaks of the box (CR LF as the system writes them, or a bare LF) as one kind.
QString Crlf_Text(const QString& text) {
  // CR LF is reduced to LF first, so that the second replacement does not turn an existing CR LF
  // into CR CR LF. "a\r\nb\nc" becomes "a\r\nb\r\nc".
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return t;
}

// Shown in this order in Label_Info 0 to 3; the constructor's loop runs to 4 and must follow a
// change in the number of entries.
const char* const kNotices[] = {
    "※ 의사 인력 변동(채용, 퇴직, 근무형태 변경)은 청구 전에 심사평가원에 신고하여야 합니다.",
    "※ 비상근, 격일제 근무 의사는 해당 기간 진료일수의 1/2(소수점 이하 반올림)로 입력합니다. 월 15일, "
    "주단위 청구는 3일을 넘을 수 없으며 주 3일 이상, 20시간 이상 근무하는 경우에만 입력합니다.",
    "※ 참조란에 입력한 내용은 청구서의 참조란에 기재됩니다.",
    "※ 참조란은 한글 875자까지 입력할 수 있습니다.",
};

}  // namespace

// --- ExamList.mdb ---------------------------------------------------------------------------------

QString ExamList_Path() {
  // The file lies in the folder of Db_Chart: "c:\data\chart" gives "c:\data\ExamList.mdb". Without
  // a backslash lastIndexOf returns -1, the folder part is empty and the bare file name is left.
  const int cut = Db_Chart.lastIndexOf(QLatin1Char('\\'));
  return Db_Chart.left(cut + 1) + QStringLiteral("ExamList.mdb");
}

// Makes the file from the Db_List template on first use and returns true if it is already there.
// Exists also counts as success, as the file may appear between the check and the copy. The
// message is set only on failure and may be null.
bool ExamList_Create(QString* message) {
  const QString path = ExamList_Path();
  if (File_Exists(path)) return true;
  // The last four characters, ".mdb", are cut off because the copy takes its names without the
  // extension, as Db_List is given.
  const TemplateCopy r = Template_Copy(Db_List, path.left(path.size() - 4), SchemaFamily::List);
  if (r == TemplateCopy::Made || r == TemplateCopy::Exists) return true;
  if (message)
    *message = r == TemplateCopy::NoTemplate
                   ? QStringLiteral("원본 파일(") + Db_List + QStringLiteral(".mdb)이 없어 ExamList.mdb를 만들 수 없습니다.")
                   : QStringLiteral("ExamList.mdb를 만들 수 없습니다.\n\n경로 : ") + path;
  return false;
}

// Reads the rows whose key starts with prefix, in order of name. A key is yyyymm, '^', the week
// digit and the name, so "200803^0" selects the whole-month rows of March 2008. On failure rows is
// empty and false is returned; true with empty rows means that nothing is stored.
bool ExamList_Read(const QString& prefix, bool oldForm, std::vector<ExamRow>* rows, QString* message) {
  rows->clear();
  DbError e;
  auto db = Database::Open(ExamList_Path(), Database::ReadOnly, &e);
  if (!db) {
    if (message) *message = QStringLiteral("ExamList.mdb를 열 수 없습니다.\n\n") + e.text;
    return false;
  }
  QString sql = QStringLiteral("SELECT code, Id, gb1 FROM list WHERE Key LIKE ? ESCAPE '\\'");
  // Older keys have the name right after yyyymm. A bare month as prefix would match both forms, so
  // keys with '^' as their seventh character are left out here.
  if (oldForm) sql += QStringLiteral(" AND substr(Key, 7, 1) <> '^'");
  sql += QStringLiteral(" ORDER BY code");
  Query q(*db, sql);
  // The prefix is escaped so that a '%' or '_' in it is matched literally; only the '%' added here
  // is a wildcard.
  q.Bind(1, Db_LikeEscape(prefix) + QLatin1Char('%'));
  while (q.Next()) {
    const QString name = Trim(q.Value(0).toString());
    // the doctor settings' number wins over what an earlier confirmation stored
    QString licence = ExamList_Licence(name);
    if (licence.isEmpty()) licence = Trim(q.Value(1).toString());
    rows->push_back({name, licence, int16_t(q.Value(2).toInt())});
  }
  if (q.Error().Failed()) {
    rows->clear();
    if (message) *message = QStringLiteral("ExamList.mdb를 읽을 수 없습니다.\n\n") + q.Error().text;
    return false;
  }
  return true;
}

// Looks the name up first as the head doctor of the main settings, then in the setup files of the
// further doctors, numbered from 2 to Dr_Count and read only when Dr_Multi is set. Files that are
// absent or do not open are passed over. An empty result means no number was found, and
// ExamList_Read then keeps the stored one.
QString ExamList_Licence(const QString& name) {
  const QString n = Trim(name);
  if (n.isEmpty()) return {};
  if (Setting_DirectorName() == n) return Setting_LicenceNo();
  for (int i = 2; Dr_Multi && i <= Dr_Count; ++i) {
    const QString file = QStringLiteral("c:\\qel\\setup%1.mdb").arg(i);
    if (!File_Exists(file)) continue;
    auto db = Database::Open(file, Database::ReadOnly);
    if (!db) continue;
    QString doctor, licence;
    // The settings are rows of code and value: code 11 holds the doctor's name, code 3 the licence
    // number. The rows may come in either order, so the name is compared only after both are read.
    Query q(*db, QStringLiteral("SELECT code, Nm FROM setup WHERE code = 3 OR code = 11"));
    while (q.Next()) (q.Value(0).toInt() == 11 ? doctor : licence) = Trim(q.Value(1).toString());
    if (doctor == n) return licence;
  }
  return {};
}

// Counts the different dates on the matching slips of the month's chart file; "200803" gives the
// file "ch0803.mdb". A weekly claim counts only dates from Ask_PeriodFrom to Ask_PeriodTo, both
// included. A file that is absent or unreadable gives 0, which the user has to correct, since
// confirming refuses 0 days for a named doctor.
int16_t ExamList_ChartDays(const QString& yyyymm) {
  const QString path = Setting_ClaimFolder() + QStringLiteral("\\ch") + Mid(yyyymm, 3, 4) + QStringLiteral(".mdb");
  if (!File_Exists(path)) return 0;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return 0;
  QString sql = QStringLiteral(" select ymd from slip where (gb1 = 1 or gb1 = 16)");
  QVariantList args;
  if (Week_Digit() != QLatin1String("0")) {
    sql += QStringLiteral(" and ymd >= ? and ymd <= ?");
    args << Ask_PeriodFrom << Ask_PeriodTo;
  }
  // One row for each date, so several slips on a day count once.
  sql += QStringLiteral(" group by ymd");
  Query q(*db, sql);
  q.BindAll(args);
  int32_t n = 0;
  while (q.Next()) ++n;
  return q.Error().Failed() ? int16_t(0) : int16_t(std::min<int32_t>(n, 32767));
}

// Returns the sum of the stored days, or -1 on failure. Deleting and writing share one
// transaction, so a failure part of the way leaves the earlier rows of the period in place. Rows
// without a name are neither stored nor counted.
int32_t ExamList_Store(const QString& yyyymm, const QString& week, const std::vector<ExamRow>& rows, QString* message) {
  if (!ExamList_Create(message)) return -1;
  DbError e;
  auto db = Database::Open(ExamList_Path(), Database::ReadWrite, &e);
  const QString prefix = yyyymm + QLatin1Char('^') + week;
  int32_t total = 0;
  // Also reached when the file did not open, so db may be null here.
  auto fail = [&](const DbError& err) {
    if (db && db->InTransaction()) db->Rollback();
    if (message) *message = QStringLiteral("진료일수를 저장하지 못했습니다.\n\n") + err.text;
    return -1;
  };
  if (!db || !db->Begin(&e)) return fail(e);
  // The period's rows are replaced as a whole: earlier periods are never touched.
  if (!db->Exec(QStringLiteral("DELETE FROM list WHERE Key LIKE ? ESCAPE '\\'"), {Db_LikeEscape(prefix) + QLatin1Char('%')}, &e))
    return fail(e);
  for (const ExamRow& r : rows) {
    const QString name = Trim(r.name);
    if (name.isEmpty()) continue;
    const QString key = prefix + name;
    const QVariantList values{key, name, yyyymm, Trim(r.licence), r.days};
    // The period's rows were just deleted, so this finds a row only when the same name occurs
    // twice in the list; the later entry then overwrites the earlier one instead of adding a
    // second row with the same key.
    if (!db->Exec(QStringLiteral("UPDATE list SET Key = ?, code = ?, YMD = ?, Id = ?, gb1 = ? WHERE Key = ?"),
                  QVariantList(values) << key, &e))
      return fail(e);
    if (db->Changes() == 0 &&
        !db->Exec(QStringLiteral("INSERT INTO list (Key, code, YMD, Id, gb1) VALUES (?, ?, ?, ?, ?)"), values, &e))
      return fail(e);
    total += r.days;
  }
  if (!db->Commit(&e)) return fail(e);
  return total;
}

// --- the window -----------------------------------------------------------------------------------

FrmExamList::FrmExamList(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmExamList"));
  setWindowTitle(QStringLiteral("차등수가 진료일수 & 참조란 입력"));
  auto* v = new QVBoxLayout(this);

  Panel_Title[0] = new QLabel(this);
  Panel_Title[0]->setObjectName(QStringLiteral("Panel_Title_0"));
  Panel_Title[0]->setFrameShape(QFrame::Panel);
  v->addWidget(Panel_Title[0]);
  for (int i = 0; i < 10; ++i) {
    Label_Info[i] = new QLabel(this);
    Label_Info[i]->setObjectName(QStringLiteral("Label_Info_%1").arg(i));
    Label_Info[i]->setWordWrap(true);
  }
  // Label 9 is the status line that Info writes: it tells stored days from proposed ones.
  v->addWidget(Label_Info[9]);

  auto* gridRow = new QHBoxLayout;
  v->addLayout(gridRow, 3);
  Sp_List = new Spread(this);
  Sp_List->setObjectName(QStringLiteral("Sp_List"));
  Sp_List->SetMaxCols(3);
  Sp_List->SetMaxRows(0);
  Sp_List->SetText(0, 1, QStringLiteral("성명"));
  Sp_List->SetText(0, 2, QStringLiteral("면허번호"));
  Sp_List->SetText(0, 3, QStringLiteral("진료일수"));
  Sp_List->SetColWidth(1, 12);
  Sp_List->SetColWidth(2, 10);
  Sp_List->SetColWidth(3, 8);
  Sp_ListView = new SpreadView(Sp_List, this);
  Sp_ListView->setObjectName(QStringLiteral("Sp_ListView"));
  gridRow->addWidget(Sp_ListView, 1);
  connect(Sp_List, &Spread::Change, this, &FrmExamList::Sp_List_Change);
  connect(Sp_List, &Spread::KeyDown, this, [this](int& key, int) { Sp_List_KeyDown(key); });
  // The names are typed in Hangul.
  connect(Sp_List, &Spread::GotFocus, this, [this] { Set_ImeMode(Sp_ListView, 1); });

  auto* side = new QVBoxLayout;
  gridRow->addLayout(side);
  static const char* listButtons[] = {"추가(&A)", "삭제(&D)"};
  for (int i = 0; i < 2; ++i) {
    Cmd_List[i] = new QPushButton(QString::fromUtf8(listButtons[i]), this);
    Cmd_List[i]->setObjectName(QStringLiteral("Cmd_List_%1").arg(i));
    // In a QDialog an auto-default button is pressed by Enter. It is switched off for the push
    // buttons because Enter is used in the grid to go on to the next row.
    Cmd_List[i]->setAutoDefault(false);
    side->addWidget(Cmd_List[i]);
    connect(Cmd_List[i], &QPushButton::clicked, this, [this, i] { Cmd_List_Click(i); });
  }
  side->addStretch();

  for (int i = 0; i < 4; ++i) {
    Label_Info[i]->setText(QString::fromUtf8(kNotices[i]));
    v->addWidget(Label_Info[i]);
  }

  auto* referHead = new QHBoxLayout;
  v->addLayout(referHead);
  referHead->addWidget(new QLabel(QStringLiteral("참조란"), this));
  referHead->addStretch();
  static const char* tips[] = {"가져오기", "내용저장"};
  for (int i = 0; i < 2; ++i) {
    Cmd_Refer[i] = new QToolButton(this);
    Cmd_Refer[i]->setObjectName(QStringLiteral("Cmd_Refer_%1").arg(i));
    Cmd_Refer[i]->setText(QString::fromUtf8(tips[i]));
    Cmd_Refer[i]->setToolTip(QString::fromUtf8(tips[i]));
    referHead->addWidget(Cmd_Refer[i]);
    connect(Cmd_Refer[i], &QToolButton::clicked, this, [this, i] { Cmd_Refer_Click(i); });
  }
  Text_Refer = new QPlainTextEdit(this);
  Text_Refer->setObjectName(QStringLiteral("Text_Refer"));
  v->addWidget(Text_Refer, 2);

  auto* bottom = new QHBoxLayout;
  v->addLayout(bottom);
  bottom->addStretch();
  static const char* buttons[] = {"확인(&K)", "취소(&C)"};
  for (int i = 0; i < 2; ++i) {
    Cmd_ExamList[i] = new QPushButton(QString::fromUtf8(buttons[i]), this);
    Cmd_ExamList[i]->setObjectName(QStringLiteral("Cmd_ExamList_%1").arg(i));
    Cmd_ExamList[i]->setAutoDefault(false);
    bottom->addWidget(Cmd_ExamList[i]);
    connect(Cmd_ExamList[i], &QPushButton::clicked, this, [this, i] { Cmd_ExamList_Click(i); });
  }

  // Both file choosers return the selected path, or an empty string when cancelled, which
  // Cmd_Refer_Click takes as "do nothing".
  auto fileDialog = [](QWidget* w, bool save) {
    QFileDialog dlg(w);
    dlg.setNameFilter(QStringLiteral("Text(*.txt)"));
    dlg.setOption(QFileDialog::ReadOnly, false);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setObjectName(QStringLiteral("ExamListFileDialog"));
    Show_Modal(&dlg);
    return dlg.result() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first() : QString();
  };
  CmDialog_Open = [fileDialog](QWidget* w) { return fileDialog(w, false); };
  CmDialog_Save = [fileDialog](QWidget* w) { return fileDialog(w, true); };
  resize(520, 560);
}

// Only the first show loads; showing the dialog again after a hide keeps what was typed.
void FrmExamList::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!loaded_) Form_Load();
}

void FrmExamList::Form_Load() {
  loaded_ = true;
  Form_CenterScreen(this);
  // The rows come before the title, because the title shows the TotalDays set while loading.
  ExamList_Load();
  ExamList_Title();
  Text_Refer->clear();
}

void FrmExamList::Info(const QString& text, int vbColor) {
  QLabel* l = Label_Info[9];
  l->setText(text);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, To_QColor(VbColor(vbColor)));
  l->setPalette(p);
}

// Fills the grid with the given doctors. With ownDays each row shows its own stored days,
// otherwise all rows get the same days, as for a proposal.
void FrmExamList::Rows_Show(const std::vector<ExamRow>& rows, bool ownDays, int16_t days) {
  Sp_List->SetMaxRows(int(rows.size()));
  for (int r = 1; r <= int(rows.size()); ++r) {
    const ExamRow& x = rows[size_t(r - 1)];
    Sp_List->SetText(r, 1, x.name);
    Sp_List->SetText(r, 2, x.licence);
    Sp_List->SetText(r, 3, QString::number(ownDays ? x.days : days));
  }
}

// Tries the sources in order: the rows stored for this period, the doctors of the previous period,
// the older keys of the previous month, and last the head doctor alone. Stored rows keep their
// days and end the search; for the others only names and licence numbers are taken over and the
// days come from the chart.
void FrmExamList::ExamList_Load() {
  Sp_List->SetMaxRows(0);
  TotalDays = 0;
  const QString yyyymm = AskYY + AskMM;
  const QString week = Week_Digit();
  QString message;
  std::vector<ExamRow> rows;
  if (!ExamList_Create(&message) || !ExamList_Read(yyyymm + QLatin1Char('^') + week, false, &rows, &message)) {
    // The proposal below still lets the user enter the days; the failure is told.
    Msg_Box(message, vbExclamation);
    rows.clear();
  }
  if (!rows.empty()) {
    Rows_Show(rows, true, 0);
    int32_t sum = 0;
    for (const ExamRow& r : rows) sum += r.days;
    // The sum is built in 32 bits and limited to the range of int16_t, so a large total stops at
    // 32767 instead of wrapping round.
    TotalDays = int16_t(std::clamp<int32_t>(sum, -32768, 32767));
    Info(QStringLiteral("※ 이미 저장된 진료일수입니다."), int(kSavedColor));
    return;
  }

  // The doctors of the previous claim period.
  const QString prevMonth = QDate(int(Val(AskYY)), std::clamp(int(Val(AskMM)), 1, 12), 1).addMonths(-1).toString(QStringLiteral("yyyyMM"));
  if (week != QLatin1String("0")) {
    QString month, prevWeek;
    // For a weekly claim the previous period may lie in the same month, so month and week are
    // worked out together.
    Week_Prev(Ask_PeriodMonth, week, month, prevWeek);
    // No message is asked for: a failed read leaves rows empty and the next source is tried.
    ExamList_Read(month + QLatin1Char('^') + prevWeek, false, &rows, nullptr);
  } else {
    ExamList_Read(prevMonth + QStringLiteral("^0"), false, &rows, nullptr);
  }
  if (rows.empty()) ExamList_Read(prevMonth, true, &rows, nullptr);
  const int16_t days = ExamList_ChartDays(yyyymm);
  if (!rows.empty()) {
    Rows_Show(rows, false, days);
  } else {
    // the head doctor with the licence number of the settings (never a birth date from a resident number)
    ExamRow head;
    head.name = Setting_DirectorName();
    head.licence = Setting_LicenceNo();
    Rows_Show({head}, false, days);
  }
  Info(QStringLiteral("※ 차트에서 가져온 진료일수입니다. 확인이 필요합니다."), int(kProposedColor));
}

void FrmExamList::ExamList_Title() {
  QString t = QString(12, QLatin1Char(' ')) + AskYY + QStringLiteral("년 ") + AskMM + QStringLiteral("월 ");
  // A text comparison: an empty week and "0" both add nothing to the title.
  if (Ask_Week > QLatin1String("0")) t += Ask_Week + QStringLiteral("주 ");
  t += QStringLiteral("의사별 진료일수 입력 ");
  if (TotalDays > 0) t += QStringLiteral("(총 ") + QString::number(TotalDays) + QStringLiteral("일)");
  Panel_Title[0]->setText(t);
}

// Sums the days column anew after each change or added or deleted row, and renews the title that
// shows it.
void FrmExamList::Total_Recount() {
  int32_t sum = 0;
  for (int r = 1; r <= Sp_List->MaxRows(); ++r) sum += Whole(Sp_List->GetText(r, 3));
  TotalDays = int16_t(std::clamp<int32_t>(sum, -32768, 32767));
  ExamList_Title();
}

void FrmExamList::Sp_List_Change(int col, int) {
  if (col == 3) Total_Recount();
}

// Enter in the days column of the last row adds a row, so a list can be typed without the mouse.
// The key is then set to 0 so that the grid does not act on it as well; other keys and cells pass
// unchanged.
void FrmExamList::Sp_List_KeyDown(int& keyCode) {
  if (keyCode != vbKeyReturn) return;
  if (Sp_List->ActiveCol() != 3 || Sp_List->ActiveRow() != Sp_List->MaxRows()) return;
  if (Sp_List->IsEditMode()) Sp_List->SetEditMode(false);
  Cmd_List_Click(0);
  keyCode = 0;
}

// Index 0 adds an empty row and puts the cursor on its name; the other button deletes the active
// row, if there is one.
void FrmExamList::Cmd_List_Click(int index) {
  if (index == 0) {
    Sp_List->SetMaxRows(Sp_List->MaxRows() + 1);
    Sp_List->SetActiveCell(Sp_List->MaxRows(), 1);
  } else {
    const int row = Sp_List->ActiveRow();
    if (row >= 1 && row <= Sp_List->MaxRows()) {
      Sp_List->DeleteRows(row, 1);
      // DeleteRows moves the later rows up but leaves the row count, so the empty row at the end
      // is taken off here.
      Sp_List->SetMaxRows(Sp_List->MaxRows() - 1);
    }
  }
  Total_Recount();
  Sp_ListView->setFocus();
}

// Index 0 confirms, the other button only hides the dialog and stores nothing. The checks stop at
// the first row at fault and rows without a name are passed over. If a row fails both checks, the
// message about the days replaces the one about the licence number.
void FrmExamList::Cmd_ExamList_Click(int index) {
  if (index != 0) {
    hide();
    return;
  }
  // every named doctor goes to the claim file with a licence number and days: none is left out unseen
  QString message;
  for (int r = 1; r <= Sp_List->MaxRows(); ++r) {
    const QString name = Trim(Sp_List->GetText(r, 1));
    if (name.isEmpty()) continue;
    const QString licence = Trim(Sp_List->GetText(r, 2));
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    if (licence.isEmpty()) message = name + QStringLiteral(" 선생님의 면허번호를 입력해 주세요.");
    else if (!digits.match(licence).hasMatch()) message = QStringLiteral("면허번호는 6자리 이내의 숫자로 입력해 주세요.");
    if (Val(Trim(Sp_List->GetText(r, 3))) <= 0) message = QStringLiteral("진료일수를 정확히 입력해 주세요.");
    if (!message.isEmpty()) break;
  }
  // line breaks and pasted tabs as blanks: the text goes into fixed-width fields of the claim header
  AskRefer = Edi_ReferText(Text_Refer->toPlainText());
  if (!message.isEmpty()) {
    Msg_Box(message);
    return;
  }
  // what the header's fields cannot hold is refused here, while it can still be shortened
  qsizetype leftOut = 0;
  Edi_ReferFields(AskRefer, &leftOut);
  if (leftOut > 0) {
    Msg_Box(Edi_ReferTooLong(leftOut) + QStringLiteral(" 참조란을 줄여 주세요."), vbExclamation);
    Text_Refer->setFocus();
    return;
  }
  // Confirmed is set only once the rows are stored; after a failed save the dialog stays open.
  if (!ExamList_Save()) return;
  Confirmed = true;
  hide();
}

// Passes the grid to ExamList_Store as it stands; TotalDays then holds the sum that was really
// stored, without rows that have no name.
bool FrmExamList::ExamList_Save() {
  TotalDays = 0;
  std::vector<ExamRow> rows;
  for (int r = 1; r <= Sp_List->MaxRows(); ++r)
    rows.push_back({Trim(Sp_List->GetText(r, 1)), Trim(Sp_List->GetText(r, 2)), Whole(Sp_List->GetText(r, 3))});
  QString message;
  const int32_t total = ExamList_Store(AskYY + AskMM, Week_Digit(), rows, &message);
  if (total < 0) {
    // Nothing was changed: the dialog stays open so that the days are not lost.
    Msg_Box(message, vbExclamation);
    return false;
  }
  TotalDays = int16_t(std::clamp<int32_t>(total, -32768, 32767));
  return true;
}

// Index 0 loads a text file into the reference box, the other button writes the box to a file.
// Files are in code page 949 with CR LF line ends, while the box works with LF, so both ways
// convert.
void FrmExamList::Cmd_Refer_Click(int index) {
  if (index == 0) {
    const QString path = CmDialog_Open ? CmDialog_Open(this) : QString();
    if (path.isEmpty()) return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;
    // Splitting the raw bytes is possible because no second byte of a code page 949 character
    // equals a line feed.
    QList<QByteArray> raw = f.readAll().split('\n');
    // The piece after the file's final line break is no line.
    if (!raw.isEmpty() && raw.last().isEmpty()) raw.removeLast();
    QString text;
    for (QByteArray line : raw) {
      if (line.endsWith('\r')) line.chop(1);
      text += Cp949_Decode(line) + QStringLiteral("\r\n");
    }
    const QString box = Crlf_Text(Text_Refer->toPlainText());
    QString result = text;
    // A box with text asks whether to append; any answer but yes replaces its content, as happens
    // without a question when the box is blank.
    if (!Trim(box).isEmpty() &&
        Msg_Box(QStringLiteral("참조 내역란에 추가하시겠습니까 ?"), vbYesNo, QStringLiteral("확인")) == vbYes)
      result = box + QStringLiteral("\r\n") + text;
    Text_Refer->setPlainText(result.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return;
  }
  const QString box = Crlf_Text(Text_Refer->toPlainText());
  if (Trim(box).isEmpty()) return;
  QString path = CmDialog_Save ? CmDialog_Save(this) : QString();
  if (path.isEmpty()) return;
  // Only the file name is looked at, so a dot in a folder name does not count: "memo" becomes
  // "memo.txt", "memo.v1" stays.
  if (!QFileInfo(path).fileName().contains(QLatin1Char('.'))) path += QStringLiteral(".txt");
  QStringList lines = box.split(QStringLiteral("\r\n"));
  // The piece after the last line break is kept only if it holds text, so "a\r\n" is written as
  // one line and "a\r\nb" as two.
  const QString rest = lines.takeLast();
  if (!Trim(rest).isEmpty()) lines << rest;
  QByteArray bytes;
  for (const QString& l : lines) bytes += Cp949_Encode(l) + "\r\n";
  // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed write
  // leaves an existing file as it was.
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return;
  if (out.write(bytes) != bytes.size()) {
    out.cancelWriting();
    return;
  }
  out.commit();
}

void FrmExamList::closeEvent(QCloseEvent* e) {
  // The close box cancels as "취소(&C)" does.
  e->ignore();
  hide();
}

// Escape arrives here. Hiding instead of calling QDialog::reject makes it act like the cancel
// button, and hiding also ends a modal loop.
void FrmExamList::reject() { hide(); }

}  // namespace qel
