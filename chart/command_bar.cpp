// The chart window's command bar: its buttons, right clicks, tool cell and room cell, and the
// routine save.
#include "chart/command_bar.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QDesktopServices>
#include <vector>

#include "chart/chart_globals.h"
#include "chart/chart_inpatient.h"
#include "chart/chart_side.h"
#include "chart/chart_write.h"
#include "chart/frmchart.h"
#include "chart/order_entry.h"
#include "chart/order_grid.h"
#include "chart/recalc.h"
#include "chart/routine_save.h"
#include "chart/save_side.h"
#include "chart/visit_calc.h"
#include "chart/visit_delete.h"
#include "core/choice_dialogs.h"
#include "core/vac_paste.h"
#include "platform/io/clipboard_channel.h"
#include "platform/win/codepage.h"
#include "core/patient_helpers.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/settings.h"
#include "core/startup_tables.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/earlier_calc.h"
#include "fee/fee_grid.h"
#include "fee/stmt_totals.h"
#include "fee/visit_prepare.h"
#include "fee/visit_record.h"
#include "platform/outside/capture_program.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/path_local.h"
#include "reception/chart_cover_menu.h"
#include "reception/command_bar.h"
#include "reception/mask_edit.h"
#include "reception/month_calendar.h"
#include "reception/reception_globals.h"
#include "reception/reception_searches.h"
#include "reception/tool_menu.h"
#include "reception/waitsys.h"
#include "chart/chart_small.h"
#include "chart/lab_panel.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Accepts 1 to 10 ASCII letters or digits: "A12" passes, while a blank, "*", "A-1" or an
// 11-character text fails. Text from another window must pass this before it is typed into the
// order grid as a code.
bool Code_Plain(const QString& code) {
  if (code.isEmpty() || code.size() > 10) return false;
  for (QChar c : code)
    if (!c.isLetterOrNumber() || c.unicode() > 127) return false;
  return true;
}

// CaptureChtNo_Write and CaptureChtNo_Remove both walk this list, so a place added here is both
// written and cleaned up. The second path exists only when the picture folder is set.
QStringList Capture_Files() {
  QStringList files{QStringLiteral("c:\\qel\\Capture_ChtNo.txt")};
  const QString folder = Setting_ChartPictureFolder();  // 화상(챠트그림) 디렉토리
  if (!folder.isEmpty()) files << folder + QStringLiteral("\\Capture_ChtNo.txt");
  return files;
}

// The chart's order grid as the vaccination paste sees it.
struct ChartOrderGrid : OrderGridWindow {
  // The adapter keeps only a reference, so it must not outlive the chart window. Keys go through
  // the chart's own ChtSp_KeyDown, so a pasted code is handled like a typed one.
  explicit ChartOrderGrid(frmchart& w) : w_(w) {}
  Spread* OrderGrid() override { return w_.ChtSp[ChtGrid::Order]; }
  void ChtSp_KeyDown(int index, int& keyCode, int shift) override { w_.ChtSp_KeyDown(index, keyCode, shift); }
  void OrderGrid_SetFocus() override { w_.ChtSpView[ChtGrid::Order]->setFocus(); }
  frmchart& w_;
};

}  // namespace

// Returns null when the window is not a chart, so callers have to test the result. The caller owns
// the adapter but not the window behind it.
std::unique_ptr<OrderGridWindow> Chart_OrderGridOf(QWidget* window) {
  auto* chart = qobject_cast<frmchart*>(window);
  if (!chart) return nullptr;
  return std::make_unique<ChartOrderGrid>(*chart);
}

// Writes two CP949 lines, the chart number and then the name, replacing earlier content. Without
// both values nothing is written; a file that cannot be opened is skipped and is missing from the
// returned list.
QStringList CaptureChtNo_Write(const QString& chartNo, const QString& name) {
  QStringList written;
  const QString c = Trim(chartNo), n = Trim(name);
  if (c.isEmpty() || n.isEmpty()) return written;
  // in the install folder, not at the drive's root where every user and program can read it
  for (const QString& f : Capture_Files()) {
    QFile file(Path_Local(f));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      file.write(Cp949_Encode(c + QStringLiteral("\r\n") + n + QStringLiteral("\r\n")));
      written << f;
    }
  }
  return written;
}

void CaptureChtNo_Remove() {
  for (const QString& f : Capture_Files()) Kill_IfExists(f);
}

// Reads a room window's caret-separated answer; whatever stands before the first caret is dropped.
// Kind 11 is a plain list of codes, kind 21 is groups of three put into Tab30 columns 1, 3 and 5.
// For kind 21, "x^A1^2^3^B2^1^5" gives row 1 = A1, 2, 3 and row 2 = B2, 1, 5, with groups = 2.
// Another kind or a text without a caret returns valid = false and leaves Tab30 alone.
RoomAnswer Room_ParseAnswer(const QString& kind, const QString& clipText) {
  RoomAnswer a;
  const QString text = Trim(clipText);
  if ((kind != QLatin1String("11") && kind != QLatin1String("21")) || !text.contains('^')) return a;
  QStringList items = text.split('^');
  items.removeFirst();
  a.valid = true;
  if (kind == QLatin1String("11")) {
    for (const QString& it : items) {
      const QString code = Trim(it);
      if (code == QLatin1String("*") || !Code_Plain(code)) continue;
      a.codes << code;
    }
    return a;
  }
  // This wipes the shared table, so the kind 21 branch must not run while Tab30 still holds an
  // answer someone needs.
  Clear_Tab30();
  int row = 0, k = 0;
  for (int i = 0; i < items.size(); ++i) {
    const QString it = Trim(items[i]);
    if (k == 0) {
      // A 31st group ends the loop before it could be written past row 30.
      if (row == 30) break;
      ++row;
      // A refused code still takes up its row as a blank, which keeps the two values after it from
      // sliding into the next group. Room_Hand passes over rows with a blank code.
      Tab30(row, 1) = it == QLatin1String("*") || !Code_Plain(it) ? QString() : it;
    } else if (k == 1) {
      Tab30(row, 3) = it;
    } else {
      Tab30(row, 5) = it;
    }
    k = (k + 1) % 3;
  }
  a.groups = row;
  return a;
}

// A joint step that removes an order set's row of one of its tables (39, 41, 43 of Db_SetPre).
JointStep Routine_RemoveStep(const QString& path, int16_t table, const QString& key) {
  JointStep s;
  s.path = path;
  const QString name = Db_QuoteName(QString::fromLatin1(Table_Def(table)->table));
  // The name and key are captured by value because the step runs later, inside Save_Joint. The key
  // is a bound parameter; only the quoted table name and the schema become part of the SQL text.
  s.run = [name, key](Database& db, const QString& schema, DbError* err) {
    return db.Exec(QStringLiteral("DELETE FROM ") + schema + QLatin1Char('.') + name + QStringLiteral(" WHERE key = ?"), {key},
                   err);
  };
  return s;
}

// Stores the order set shown in the two grids. In the order grid, row 1 holds the key, the default
// days and the group, row 0 column 1 holds the price, and the lines start at row 2. Returns false
// when there are too many text lines or the joint save fails.
bool Routine_Write(const Spread& dx, const Spread& order) {
  // The key is upper-cased and cut to 20 characters, and the same form is used for all three
  // tables.
  const QString key = Trim(order.GetText(1, 1)).toUpper().left(20);
  const QString path = Db_SetPre + QStringLiteral(".mdb");
  // a routine holds 30 text lines: more are refused before anything is written
  int texts = 0;
  // A text line is a row with a blank code and something in column 2. Counting them first also
  // keeps the pre index below within its 30 places.
  for (int r = 2; r <= order.MaxRows(); ++r)
    if (Trim(order.GetText(r, 1)).isEmpty() && !Trim(order.GetText(r, 2)).isEmpty()) ++texts;
  if (texts > 30) {
    Msg_Box(QStringLiteral("약속입력의 내용은 30줄까지 저장할 수 있습니다."), vbExclamation, QStringLiteral("확인"));
    return false;
  }
  bool ok = true;
  auto told = [&](int16_t result) {
    if (result > 0) {
      Msg_Box(Db_SetPre + QStringLiteral(" 데이타베이스 확인"));
      ok = false;
    }
  };
  // The record is a shared global, so it is emptied first; otherwise the diagnosis rows skipped
  // below would keep values from an earlier use.
  Clear_ChtDisOld();
  Rec_ChtDisOld.Key = key;
  Rec_ChtDisOld.Sw = QStringLiteral("01");
  for (int n = 1; n <= 6; ++n) {
    // The grid row is also the slot number, so gaps are kept: diagnoses in rows 1 and 3 fill Dx[1]
    // and Dx[3] and leave Dx[2] empty.
    if (Trim(dx.GetText(n, 1)).isEmpty()) continue;
    DisLine& d = Rec_ChtDisOld.Dx[n];
    d.code = Trim(dx.GetText(n, 1)).toUpper().left(6);
    d.nm = dx.GetText(n, 2);
    d.day = dx.GetText(n, 4);
    d.susul = CInt(Val(dx.GetText(n, 5)));
    d.kwa = CInt(Val(dx.GetValue(n, 6)));
    d.kulka = CInt(Val(dx.GetValue(n, 7)));
    d.tuk = dx.GetText(n, 8);
    Rec_ChtDisOld.sang[n] = dx.GetText(n, 9);
    d.gb = CInt(Val(dx.GetValue(n, 10)));
    d.way = CInt(Val(dx.GetValue(n, 11)));
    d.wayy = CInt(Val(dx.GetValue(n, 12)));
  }
  Clear_Present43();
  Clear_Slip41();
  Rec_Present43.Key = key;
  Rec_Slip41.Key = key;
  Rec_Slip41.No = QStringLiteral("01");
  Rec_Slip41.DefDay = Trim(order.GetText(1, 2));
  Rec_Slip41.tt[1] = Trim(order.GetText(1, 3));
  // The price from the heading row, which Routine_Save fills just before calling here.
  Rec_Slip41.tt[2] = Trim(order.GetText(0, 1));
  int pre = 0, line = 0;
  // Splits the rows into two numbered lists. Code A, a text, then code B become Ln[1], pre[1] and
  // Ln[2], so the position of a text between the codes is not stored.
  for (int r = 2; r <= order.MaxRows(); ++r) {
    const QString code = Trim(order.GetText(r, 1));
    if (code.isEmpty()) {
      const QString text = Trim(order.GetText(r, 2));
      if (!text.isEmpty()) Rec_Present43.pre[++pre] = text;
      continue;
    }
    // Goes on instead of leaving the loop, because text lines below the 30th code still have to be
    // collected.
    if (line == 30) continue;
    SlipLine& l = Rec_Slip41.Ln[++line];
    l.code = code;
    l.nm = order.GetText(r, 2);
    l.dos = float(Val(order.GetText(r, 3)));
    l.day = float(Val(order.GetText(r, 4)));
    l.yb = order.GetText(r, 5);
    l.sw = CInt(Val(order.GetText(r, 6)));
    l.bun = CInt(Val(order.GetText(r, 10)));
  }
  // the set's three rows are one write: a kill or a failure leaves the old set or the new one, never
  // new diagnoses beside old orders
  told(Save_Joint({JointStep{path, 39, key, 1, {}},
                   pre == 0 ? Routine_RemoveStep(path, 43, key) : JointStep{path, 43, key, 1, {}},
                   JointStep{path, 41, key, 1, {}}}));
  return ok;
}

// ---------------------------------------------------------------------------------------------
// the buttons

void frmchart::ChtComSpread_ButtonClicked(int col, int row, int buttonDown) {
  (void)row;
  (void)buttonDown;
  const QString chartNo = Trim(ChtMask[0]->Text()), date = Trim(ChtMask[1]->Text()), name = Trim(Text1->text());
  // The visit date must be complete, eight characters, before the buttons that depend on it go any
  // further, such as the deletion (4) and the dated list (10).
  if ((col == 0 || col == 2 || col == 4 || col == 10) && date.size() != 8) {
    Msg_Box(QStringLiteral("진료일자를 확인하세요!"), vbOKOnly, QStringLiteral("확인"));
    return;
  }
  Stmt_StartDate.clear();
  Stmt_EndDate.clear();
  switch (col) {
    case 4: {
      if (chartNo.isEmpty() || name.isEmpty()) return;
      if (Msg_Box(QStringLiteral("챠트번호:") + chartNo + QStringLiteral("인 환자 ") + name + QStringLiteral("의 ") + Dashed(date) +
                      QStringLiteral("일자 챠트자료를 지웁니다."),
                  vbOKCancel + vbExclamation + vbDefaultButton2, QStringLiteral("챠트삭제")) != vbOK)
        return;
      // Asked after the confirmation and before anything is gathered, so either refusal leaves the
      // visit untouched.
      if (!DeletePassword_Ok(this)) return;
      VisitDeleteInput in;
      in.chartNo = chartNo;
      in.date = date;
      // A combo without a selection has index -1, which is passed on as 0.
      in.gb1 = std::max(0, ChtComBo[0]->currentIndex());
      in.gb3 = std::max(0, ChtComBo[2]->currentIndex());
      in.gb6 = std::max(0, ChtComBo[5]->currentIndex());
      for (int r = 1; r <= PersonSpread[4]->MaxRows(); ++r) {
        const QString d = Trim(PersonSpread[4]->GetText(r, 1));
        if (d.isEmpty()) break;
        in.visitDates << d;
      }
      // One marked row is enough; the loop ends at the first one found. The mark is the background
      // colour of column 5, so recolouring that column changes what the deletion is told.
      for (int r = 1; r <= HotLabSp->MaxRows() && !in.labMarked; ++r) in.labMarked = HotLabSp->Format(r, 5).backColor == 33023;
      if (!Visit_Delete(in).ran) return;
      break;
    }
    case 5:
      Routine_Save();
      break;
    case 6:
    case 7:
    case 10: {
      List_Tab = col == 6 ? 2 : col == 7 ? 1 : 0;
      Sel_Ymd = date;
      Sel_Etc.clear();
      Sel_Code.clear();
      Sel_Name.clear();
      // Sel_Code carries the patient into the list window and the choice out of it. Whatever it
      // holds afterwards is opened, so a prefilled number left unchanged opens the same chart
      // again.
      if (col == 6) {
        Sel_Code = chartNo;
        Sel_Name = name;
        Res_FromReception = false;
      } else if (col == 7 && !name.isEmpty()) {
        Sel_Code = chartNo;
      }
      FrmList_Show(this);
      if (!Trim(Sel_Code).isEmpty()) Open_ChartNo(Trim(Sel_Code));
      else ChtSpView[ChtGrid::Order]->setFocus();
      break;
    }
    case 8:
    case 15:
      if (Visit_NotOpenTold()) return;
      if (Visit_SaveBlocked()) return;
      Visit_Save(col);
      break;
    case 9: {
      Sel_Mode = 3;
      Sel_Ymd = date;
      Sel_Code.clear();
      Sel_Name.clear();
      Sel_Etc.clear();
      FrmPerList_Show(this);
      const QString chosen = Trim(Sel_Code);
      if (chosen.isEmpty()) {
        ChtSpView[ChtGrid::Order]->setFocus();
        return;
      }
      if (ChtTab[4] && ChtTab[4]->currentIndex() == 2) {
        Spread& list = *ChoSpread[0];
        // Looks below the active row first and then from the top, so choosing the same patient
        // again steps through that patient's rows. With matches in rows 3 and 9 and row 7 active,
        // it goes to 9, and the next time to 3.
        auto find = [&](int from, int to) {
          for (int r = from; r <= to; ++r)
            if (Trim(list.GetText(r, 4)) == chosen) return r;
          return 0;
        };
        int r = find(list.ActiveRow() + 1, list.MaxRows());
        if (r == 0) r = find(1, list.MaxRows());
        if (r > 0) list.SetActiveCell(r, 4);
      }
      Open_ChartNo(chosen);
      break;
    }
    case 11:
      Program_ActivateOrStart(Chart_PictureProgram);
      break;
    case 12:
      Caption_Command();
      break;
    case 13:
      Vaccination(false);
      break;
    case 14:
      // The true marks the laboratory button, the one caller for which Room_Hand accepts a kind 21
      // answer straight from Tab30.
      Room_Hand(QStringLiteral("검사"), true);
      break;
    case 16:
      Frmipinf_Show();
      Inpatient->Load(chartNo);
      break;
    case 17:
      PreClaim_Review();
      break;
    case 18:
      Lab_Panel();
      break;
    case 19:
      Exit_Window(false);
      break;
    default:
      break;
  }
}

void frmchart::SSCommand3_MouseDown(int button) {
  if (button != 2) return;
  Chart_BarHooks.FrmSimsaCfg_Show(this);
}

void frmchart::ChtComSpread_RightClick(int clickType, int col, int row) {
  (void)row;
  if (clickType != 0) return;
  const QString chartNo = Trim(ChtMask[0]->Text()), name = Trim(Text1->text());
  switch (col) {
    case 5:
      Routine_Reprice();
      break;
    case 6:
      if (chartNo.isEmpty() || name.isEmpty()) return;
      FrmRes_Show(chartNo, name, SSMonth1->selectedDate());
      break;
    case 13:
      if (Setting_VaccinationRegistryOn()) Vaccination(true);
      break;
    case 16:
      FrmIpStats_Show();
      break;
    case 19:
      Exit_Window(true);
      break;
    default:
      break;
  }
}

// Button 12 does whatever its caption says: hand over to a room, start the capture or prescription
// program, or open the report window. A caption that matches none of these toggles the keypad, so
// a renamed caption must be changed here as well.
void frmchart::Caption_Command() {
  const QString caption = Button_Text(12);
  const QString chartNo = Trim(ChtMask[0]->Text()), name = Trim(Text1->text());
  // Room names are paired with captions because they cannot be cut out of them: "물리치F7" stands for
  // "물리치료".
  static const std::pair<const char*, const char*> kRooms[] = {
      {"방사선F7", "방사선"}, {"캐스트F7", "캐스트"}, {"물리치F7", "물리치료"}, {"접수F7", "접수"}};
  for (const auto& [c, room] : kRooms)
    if (caption == QString::fromUtf8(c)) {
      // The room is put into the room cell and its Change handler called, so the button and a pick
      // from the list take the same path into Room_Hand.
      ChtComSpread->SetText(1, 14, QString::fromUtf8(room));
      ChtComSpread_Change(14, 1);
      return;
    }
  if (caption == QStringLiteral("켑쳐F7")) {
    const QString program = Setting_CaptureProgram();
    if (program.isEmpty() || !File_Exists(program)) {
      Msg_Box(QStringLiteral("'") + Setting_CaptureProgram() + QStringLiteral("' 가 존재하지 않습니다."), vbExclamation, QStringLiteral("확인"));
      return;
    }
    // The patient files are written before the start, so they are in place when the program comes
    // up. With no patient open nothing is written, yet the program still starts.
    CaptureChtNo_Write(chartNo, name);
    if (Capture_Program().Start(program, {}, false) <= 0) Program_Refused(program);  // there but will not start
    return;
  }
  if (caption == QStringLiteral("처방전F7")) {
    if (!File_Exists(Chart_RxProgram)) {
      Msg_Box(QStringLiteral("'") + Chart_RxProgram + QStringLiteral("' 가 존재하지 않습니다."), vbExclamation, QStringLiteral("확인"));
      return;
    }
    Program_StartTold(Chart_RxProgram, {});  // a file that will not start is told too
    return;
  }
  if (caption == QStringLiteral("소견서F7")) {
    Clear_XrayCall();
    XrayCall.Code = chartNo;
    XrayCall.Name = name;
    XrayCall.Key = Trim(ChtMask[1]->Text());
    Chart_BarHooks.Frm_XrayReport_Show(this);
    return;
  }
  Keypad_Toggle();
}

// Passes the patient to a vaccination window through the Sel_ globals and takes the result back
// through the clipboard. A right click (registryEntry) goes to the registry entry window; a left
// click uses the plain window when the registry is off, and otherwise posts to the registry, or
// falls back to local entry without a connection.
void frmchart::Vaccination(bool registryEntry) {
  const QString chartNo = Trim(ChtMask[0]->Text()), name = Trim(Text1->text());
  Sel_Code = chartNo;
  Sel_Name = name;
  Sel_Ymd = Trim(ChtMask[1]->Text());
  Sel_Date = Sel_Ymd;  // the vaccination window's visit date
  Sel_Etc = ChtSp[0]->GetText(8, 2);
  // Emptied before a window opens so that the paste at the end cannot pick up text the user had
  // copied earlier.
  Clip_Set(QString());
  if (registryEntry) {
    if (!VaccDb_Check()) return;
    Frmvacnew_Show();
  } else if (!Setting_VaccinationRegistryOn()) {
    Frmvac_Show();
  } else {
    if (!VaccDb_Check() || (chartNo.isEmpty() && name.isEmpty())) return;
    // Cleared first, so that a refusal seen after the patient write belongs to this write and not
    // to an earlier one.
    Vacc_Refused = false;
    Vacc_Patient_Write(chartNo);
    if (!Vacc_Refused) {
      if (Internet_Connected()) {
        Vacc_Register_Post(this, QString());
      } else {
        Msg_Box(QStringLiteral("국가필수예방접종시스템 사용에 필수적인 인터넷연결에 장애가 발생했습니다.\r\n\r\n로컬에서 입력하셔도 "
                               "인터넷연결이 정상화 된 후에는\r\n웹상으로 반드시 재입력하셔야 합니다."),
                vbInformation, QStringLiteral("확인"));
        Frmvacnew_Show();
      }
    }
  }
  ChartOrderGrid grid(*this);
  ChtSp_PasteVac(&grid, QString(), QString());
  Clip_Set(QString());
  Sel_Etc.clear();
}

// Runs the pre-claim check over the period chosen in a dialog, with a recalculation first if
// Sel_Mode comes back as 1. Calc_Mode is 1 while recalculating, 2 while checking and 0 again at
// the end.
void frmchart::PreClaim_Review() {
  Sel_Mode = 0;
  Sel_Ymd.clear();
  Sel_Code.clear();
  Sel_Name.clear();
  Sel_Etc.clear();
  Simsa_From.clear();
  Simsa_To.clear();
  Chart_BarHooks.frmSimSaInf_Show(this);
  // The period was cleared before the dialog, so an empty start means nothing was chosen. Leaving
  // here comes before the timer is stopped, so there is nothing to restart.
  if (Simsa_From.isEmpty()) return;
  // Stopped for the whole run so that its handler cannot work on the chart while visits are being
  // processed; the last line starts it again.
  Timer1->stop();
  QString counts;
  if (Sel_Mode == 1) {
    Calc_Mode = 1;
    ChtSpView[3]->hide();
    ChtSpView[0]->hide();
    Simsa_Recalc(*this);
    Calc_Mode = 2;
    counts = Chart_BarHooks.Simsa_Run();
    ChtSpView[3]->show();
    ChtSpView[0]->show();
  } else {
    Calc_Mode = 2;
    counts = Chart_BarHooks.Simsa_Run();
  }
  // the clerk sees whether anything was checked, not only that the run ended
  Msg_Box(Simsa_From + QStringLiteral(" 부터 ") + Simsa_To + QStringLiteral(" 까지 심사완료") +
          (counts.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + counts));
  Calc_Mode = 0;
  Simsa_DisGen = Simsa_PsOpt = Simsa_PayOpt = false;
  ChtSpView[10]->show();
  Timer1->start();
}

void frmchart::Lab_Panel() {
  // The layouts and item list are loaded on the first opening and kept, so later openings only
  // toggle the panel.
  if (!labLoaded_) {
    HotLabSp->LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\LabTemp.ss2"));
    LabListSpread->LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\ChtLabList.ss2"));
    for (int c : {1, 2, 3, 4, 10}) HotLabSp->SetColHidden(c, true);
    Chart_SideHooks.HotLab_Items_Load(*HotLabSp);
    labLoaded_ = true;
  }
  if (HotPanel[2]->isVisible()) {
    HotPanel[2]->hide();
    return;
  }
  HotPanel[2]->show();
  HotPanel[2]->raise();
  if (!Trim(ChtMask[0]->Text()).isEmpty() && !Trim(Text1->text()).isEmpty())
    Chart_SideHooks.HotLab_Results_Load(*LabListSpread, Trim(ChtMask[0]->Text()));
}

// ---------------------------------------------------------------------------------------------
// the tool cell and the room cell

void frmchart::ChtComSpread_Lists() {
  // The list cells act on the pick, through the grid's Change. Only a cell the layout made a list counts.
  SpreadView_PickRuns(ChtComSpreadView, [this](int col, int row) {
    return row == 1 && (col == 3 || col == 14) && ChtComSpread->Format(1, col).type == CellType::ComboBox;
  });
}

// Both list cells fall back to a resting caption once the pick has been handled: column 3 here,
// column 14 inside Room_Hand.
void frmchart::ChtComSpread_Change(int col, int row) {
  (void)row;
  if (col == 3) {
    Chart_BarHooks.FrmDv1_Unload();
    Tool_Run(ChtComSpread->GetText(1, 3));
    ChtComSpread->SetText(1, 3, QStringLiteral("Charting"));
  } else if (col == 14) {
    Room_Hand(ChtComSpread->GetText(1, 14), false);
  }
}

void frmchart::Tool_Run(const QString& entry) {
  const QString chartNo = Trim(ChtMask[0]->Text()), name = Trim(Text1->text());
  if (entry == QStringLiteral("기본자료")) {
    Program_ActivateOrStart(Tool_BaseDataProgram);
  } else if (entry == QStringLiteral("접수")) {
    Chart_BarHooks.frmperson_Show(false);
    // With a patient open, the window title is rebuilt from the base caption after the reception
    // window was shown.
    if (!chartNo.isEmpty() && !name.isEmpty()) {
      setWindowTitle(Chart_BaseCaption);
      Chart_CaptionSet();
    }
  } else if (entry == QStringLiteral("진단서")) {
    // The certificate program is handed the patient through the clipboard, for example "DIAG1234"
    // for chart 1234, so this must come before the program is activated.
    Clip_Set(Trim(QStringLiteral("DIAG") + chartNo));
    Program_ActivateOrStart(Chart_CertProgram);
  } else if (entry == QStringLiteral("통계")) {
    Program_ActivateOrStart(Chart_StatProgram);
  } else if (entry == QStringLiteral("청구")) {
    Program_ActivateOrStart(Chart_ClaimProgram);
  } else if (entry == QStringLiteral("설정")) {
    Chart_BarHooks.frmsetup_Show(this);
  } else if (entry == QStringLiteral("사이버AS센터") || entry == QStringLiteral("쇼핑몰")) {
    Page_OpenTold(this, entry == QStringLiteral("쇼핑몰") ? Tool_ShopPage : Tool_SupportPage, entry);
  } else if (entry == QStringLiteral("고/당비용신청")) {
    if (!Setting_ChronicRegistryOn()) return;
    Chart_BarHooks.Frm_GoDangCost_Show(this);
  }
}

// Sends the open chart to a room's window and enters the orders that come back. The request goes
// out on the clipboard, the window answers through Sel_Code (the kind) and the clipboard or Tab30,
// and the answer is typed into the order grid only if the same chart is still open.
void frmchart::Room_Hand(const QString& room, bool labButton) {
  const QString chartNo = Trim(ChtMask[0]->Text());
  const QString shown = ChtMask[0]->Text();
  // the room's window is asked for this chart through the clipboard
  Sel_Kind = 1;
  // Emptied so that a kind found here after the window closes was set during this request.
  Sel_Code.clear();
  // For chart 1234 this reads "Search^1^1234". It is kept in a variable because an unchanged
  // clipboard is later taken to mean that no answer came.
  const QString request = QStringLiteral("Search^") + QString::number(Sel_Kind) + QStringLiteral("^") + shown;
  Clip_Set(QString());
  Clip_Set(request);
  Yield();
  // Rows left from an earlier request would otherwise be entered as this one's laboratory orders.
  Clear_Tab30();
  // open the room's window
  if (room == QStringLiteral("검사") || room == QStringLiteral("방사선") || room == QStringLiteral("캐스트") ||
      room == QStringLiteral("물리치료")) {
    RoomWindow_Show(room, this);
  } else if (room == QStringLiteral("접수")) {
    PersonIn_ChartNo = chartNo;
    Chart_BarHooks.frmperson_Show(true);
  } else if (room == QStringLiteral("판독소견서 작성")) {
    Clear_XrayCall();
    XrayCall.Code = chartNo;
    XrayCall.Name = Trim(Text1->text());
    XrayCall.Key = ChtMask[1]->Text();
    Chart_BarHooks.Frm_XrayReport_Show(this);
  }
  // the waiting lists refreshed and the rooms told
  Side->DeGi_Refresh();
  WaitSys_Send(QStringLiteral("All"), 0, QStringLiteral("Jin"), 0, 0);
  ChtComSpread->SetText(1, 14, QStringLiteral("지시"));
  // an answer is taken only from a room window of this request, for the chart still open
  const QString clip = Clip_Text();
  const bool ours = Trim(ChtMask[0]->Text()) == chartNo && !chartNo.isEmpty() && clip != request;
  // the laboratory button's kind 21 answers in the order table the laboratory window left
  const bool labTable = labButton && ours && Trim(Sel_Code) == QLatin1String("21");
  // The laboratory table must not reach Room_ParseAnswer: its kind 21 branch clears Tab30, which
  // is exactly where that answer lies.
  const RoomAnswer a = ours && !labTable ? Room_ParseAnswer(Trim(Sel_Code), clip) : RoomAnswer{};
  if (labTable) {
    Clip_Set(QString());
    Lab_TableEnter();
  }
  if (a.valid) {
    Clip_Set(QString());
    Spread& o = *ChtSp[ChtGrid::Order];
    // A row counts as used by its column 2, not by its code. Row 1 is the heading, so an empty
    // grid returns 1 and the first order goes into row 2.
    auto lastUsed = [&] {
      for (int r = o.MaxRows(); r >= 2; --r)
        if (!Trim(o.GetText(r, 2)).isEmpty()) return r;
      return 1;
    };
    auto present = [&](const QString& code) {
      for (int r = 2; r <= o.MaxRows(); ++r)
        if (Trim(o.GetText(r, 1)).toUpper() == code.toUpper()) return true;
      return false;
    };
    // Types a code into the next free row and sends Return through the grid's key handler, as if
    // the user had entered it. Returns the row, or 0 when the grid is full.
    auto enter = [&](const QString& code) {
      const int r = lastUsed() + 1;
      if (r > o.MaxRows()) {
        ChtSpView[ChtGrid::Order]->setFocus();
        return 0;
      }
      o.SetText(r, 1, code);
      o.SetActiveCell(r, 1);
      int key = vbKeyReturn;
      ChtSp_KeyDown(ChtGrid::Order, key, 0);
      Yield();
      return r;
    };
    bool full = false;
    QStringList untyped;
    if (!a.codes.isEmpty()) {
      ChartOrderGrid grid(*this);
      // Returns the codes that could not be entered; any left over means the grid is treated as
      // full.
      untyped = Order_TypeCodes(grid, a.codes);
      full = !untyped.isEmpty();
    } else {
      // Decides about codes already in the grid. Yes adds everything from here on without asking;
      // No adds this one and asks again at the next duplicate; Cancel drops this code and all
      // later ones, new codes included. With the setting off, duplicates go in unasked.
      enum { Ask, All, None } mode = Setting_SameFeeCheckOn() ? Ask : All;
      for (int g = 1; g <= a.groups && !full; ++g) {
        const QString code = Trim(Tab30(g, 1));
        if (mode == Ask && !code.isEmpty() && present(code)) {
          const int answer = Msg_Box(QStringLiteral("동일한 수가가 있습니다. 모두 추가하시겠습니까?"),
                                     vbYesNoCancel + vbQuestion + vbDefaultButton3, QStringLiteral("확인"));
          if (answer == vbYes) mode = All;
          else if (answer == vbCancel) mode = None;
        }
        if (code.isEmpty() || mode == None) continue;
        const int r = enter(code);
        if (r == 0) {
          full = true;
          // the room stored them: the doctor must know which ones the chart did not take
          for (int rest = g; rest <= a.groups; ++rest)
            if (!Trim(Tab30(rest, 1)).isEmpty()) untyped << Trim(Tab30(rest, 1));
          break;
        }
        // Written after Return has been handled, so the room's values are the ones that stay. A
        // blank value leaves what the row already shows.
        if (!Trim(Tab30(g, 3)).isEmpty()) o.SetText(r, 3, Tab30(g, 3));
        if (!Trim(Tab30(g, 5)).isEmpty()) o.SetText(r, 5, Tab30(g, 5));
      }
    }
    Order_Untyped_Report(untyped);
    if (!full) {
      if (o.ActiveRow() + 1 < o.MaxRows()) o.SetActiveCell(o.ActiveRow() + 1, 1);
      else o.SetActiveCell(o.ActiveRow(), 1);
      ChtSpView[ChtGrid::Order]->setFocus();
    }
  }
  // a shown third tab is drawn again
  if (ChtTab[1] && ChtTab[1]->currentIndex() == 2) {
    // Qt ignores a change to the index already shown, so the tab is switched away and back to
    // force the redraw.
    ChtTab[1]->setCurrentIndex(0);
    ChtTab[1]->setCurrentIndex(2);
  }
}

// Enters the table the laboratory window left in Tab30: column 1 a code, column 2 a text, columns
// 3 to 6 the values for the same grid columns. The first row with neither code nor text ends the
// table.
void frmchart::Lab_TableEnter() {
  Spread& o = *ChtSp[ChtGrid::Order];
  auto lastUsed = [&] {
    for (int r = o.MaxRows(); r >= 2; --r)
      if (!Trim(o.GetText(r, 2)).isEmpty()) return r;
    return 1;
  };
  auto present = [&](int col, const QString& text) {
    for (int r = 2; r <= o.MaxRows(); ++r)
      if (Trim(o.GetText(r, col)).toUpper() == Trim(text).toUpper()) return true;
    return false;
  };
  for (int i = 1; i <= 30; ++i) {
    const QString code = Trim(Tab30(i, 1)), text = Trim(Tab30(i, 2));
    if (code.isEmpty() && text.isEmpty()) break;
    const int r = lastUsed() + 1;
    // With the grid full, this row and the remaining ones are reported, each by its code or,
    // lacking one, its text.
    if (r > o.MaxRows()) {
      ChtSpView[ChtGrid::Order]->setFocus();
      QStringList untyped;
      for (int rest = i; rest <= 30; ++rest) {
        const QString c = Trim(Tab30(rest, 1)), t = Trim(Tab30(rest, 2));
        if (c.isEmpty() && t.isEmpty()) break;
        untyped << (c.isEmpty() ? t : c);
      }
      Order_Untyped_Report(untyped);
      return;
    }
    if (!code.isEmpty()) {
      // Unlike the clipboard answer in Room_Hand, a code already in the grid is passed over
      // without a question.
      if (!Code_Plain(code) || present(1, code)) continue;
      o.SetText(r, 1, code);
      o.SetActiveCell(r, 1);
      int key = vbKeyReturn;
      ChtSp_KeyDown(ChtGrid::Order, key, 0);
      Yield();
      // Blank values are copied too, so they overwrite whatever handling the code put into these
      // cells.
      for (int c = 3; c <= 6; ++c) o.SetText(r, c, Tab30(i, c));
    } else if (!present(2, text)) {
      o.SetText(r, 2, text);
    }
  }
  if (o.ActiveRow() + 1 < o.MaxRows()) o.SetActiveCell(o.ActiveRow() + 1, 1);
  ChtSpView[ChtGrid::Order]->setFocus();
}

// ---------------------------------------------------------------------------------------------
// routines

void frmchart::Routine_Save() {
  // Cleared so that names from an earlier save cannot pass the check after Routine_AskName.
  RouCode.clear();
  RouG.clear();
  RouName.clear();
  Spread& o = *ChtSp[ChtGrid::Order];
  const bool patient = !Trim(ChtMask[0]->Text()).isEmpty() && !Trim(Text1->text()).isEmpty();
  QString kept[3];
  if (patient) {
    Routine_AskName();
    if (Trim(RouCode).isEmpty() || Trim(RouName).isEmpty()) return;
    // With a patient open, heading row 1 is only borrowed for the routine's key, name and group;
    // its own texts are kept here and put back at the end. Without a patient, row 1 already holds
    // the routine's heading.
    for (int c = 1; c <= 3; ++c) kept[c - 1] = o.GetText(1, c);
    o.SetText(1, 1, Trim(RouCode));
    o.SetText(1, 2, Trim(RouName));
    o.SetText(1, 3, Trim(RouG));
  }
  if (Trim(o.GetText(1, 1)).isEmpty() || Trim(o.GetText(1, 2)).isEmpty()) {
    if (patient)
      for (int c = 1; c <= 3; ++c) o.SetText(1, c, kept[c - 1]);
    return;
  }
  // the open visit keeps its class and its fee grid: the routine is priced as a general visit
  const int keptClass = ChtComBo[0]->currentIndex();
  Spread& fee = *SumPriceSpread;
  // The pricing below writes into the visible fee grid, so its texts are saved row by row. The
  // restoring loop must run in the same order, as it reads them back with a single running index.
  std::vector<QString> feeTexts;
  feeTexts.reserve(size_t(fee.MaxRows() * fee.MaxCols()));
  for (int r = 1; r <= fee.MaxRows(); ++r)
    for (int c = 1; c <= fee.MaxCols(); ++c) feeTexts.push_back(fee.GetText(r, c));
  const int16_t keptMode = Calc_Mode;
  Calc_Mode = 1;
  ChartFeeWindow win(*this);
  ChtSp_Gather(win);
  const QString date = Date_Plain(ChtMask[1]->Text());
  // If the preparation fails, both pricing and saving are skipped, but the restoring below still
  // runs.
  bool priced = Visit_Prepare(date);
  if (priced) {
    Calc_Reset(win);
    ChtComBo[0]->setCurrentIndex(0);
    Room_DaysDone = 0;
    Visit_Code = Trim(ChtMask[0]->Text());
    Visit_DefDay = o.GetText(1, 2);
    QString d = date;
    SumPrice_Calc(win, d, QString(), 0, 0, 0, Visit_DefDay, 0);
    Yield();
    ChtSumPrice_Hap(win, date, 0, 0, 0, 0);
    // The two sums together make the routine's price: 3500 and 1200 give "4700". Row 0 column 1 is
    // where Routine_Write picks it up.
    const QString price = QString::number(CLng(Sum_Bonin + Sum_Bi));
    o.SetText(0, 1, price);
    if (Calc_Mode == 1) ChtSp[8]->SetText(ChtSp[8]->ActiveRow(), 5, price);
  }
  // Restored before the test below, which must see the caller's mode. During Routine_Reprice that
  // is 1, so the routine list is not reloaded while it is being stepped through.
  Calc_Mode = keptMode;
  if (priced) {
    Routine_Write(*ChtSp[ChtGrid::Dis], o);
    if (Calc_Mode == 0) PickList_Load(8);
  }
  if (patient) {
    ChtComBo[0]->setCurrentIndex(keptClass);
    size_t i = 0;
    for (int r = 1; r <= fee.MaxRows(); ++r)
      for (int c = 1; c <= fee.MaxCols(); ++c) fee.SetText(r, c, feeTexts[i++]);
    for (int c = 1; c <= 3; ++c) o.SetText(1, c, kept[c - 1]);
  } else {
    ChtMask[0]->setFocus();
  }
}

// Reprices every routine by opening each list row as a user would and saving it again. It runs
// only with no patient open, because it clears and refills the order grids and Routine_Save would
// otherwise ask for a name each time.
void frmchart::Routine_Reprice() {
  if (!Trim(ChtMask[0]->Text()).isEmpty() && !Trim(Text1->text()).isEmpty()) return;
  if (Msg_Box(QStringLiteral("약속입력 금액을 모두 다시 계산 하시겠습니까?"), vbYesNo + vbQuestion, QStringLiteral("약속입력 다시계산")) != vbYes)
    return;
  const int16_t keptMode = Calc_Mode;
  Calc_Mode = 1;
  Side->ChtPan_Click(14);
  Spread& list = *ChtSp[8];
  for (int r = 1; r <= list.MaxRows(); ++r) {
    ChtMask_GotFocus(0);
    Yield();
    ChtSp_Clear(2);
    // The row must be active before Routine_Save runs, since that writes the new price into column
    // 5 of the active row.
    list.SetActiveCell(r, 1);
    if (Trim(list.GetText(r, 1)).isEmpty()) break;
    // Click and double click load the routine into the grids; the Yield after each lets pending
    // events finish before the next step relies on them.
    emit list.Click(3, r);
    Yield();
    ChtSp_DblClick(8, 3, r);
    Yield();
    Routine_Save();
  }
  Calc_Mode = keptMode;
  Side->ChtPan_Click(9);
  ChtMask_GotFocus(0);
  Yield();
  Msg_Box(QStringLiteral("약속입력 금액 다시계산 완료 !"), vbInformation, QStringLiteral("약속입력 다시계산"));
}

}  // namespace qel
