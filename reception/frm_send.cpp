/*
 * Sends and receives short text messages between workstations over UDP, and uses the same window
 * as a timed banner. Form_Load binds the socket to the port of the program's role; Command2_Click
 * sends to the selected stations and Winsock1_DataArrival sorts what comes in into chat, chime or
 * waiting-room messages. Station names and addresses live in fixed-length CP949 records, shared by
 * the station list and the own-name file. BannerSw decides which of the two layouts Form_Activate
 * shows, while WTimer and STimer time the banner. FrmSend_Open creates the single window and must
 * run before the hooks and the waiting system can use it.
 */
#include "reception/frm_send.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QThread>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHostAddress>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QNetworkDatagram>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QUdpSocket>
#include <QVBoxLayout>

#include "core/db_upgrade.h"
#include "core/ini_files.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/command_bar.h"
#include "reception/patient_call.h"
#include "reception/reception_globals.h"
#include "reception/waitsys.h"
#include "reception/reception_small.h"
#include "reception/tool_menu.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const QString kOwnFile = QStringLiteral("c:\\qel\\MyIpNm.dat");
const QString kInLog = QStringLiteral("c:\\qel\\SendInput.dat");
const QString kOutLog = QStringLiteral("c:\\qel\\SendOutput.dat");
// Sizes in bytes, not characters: a record is a 20-byte name followed by a 20-byte address.
constexpr int kRecord = 40, kField = 20;


// Pads with spaces to exactly kField bytes, since the records have no separators and one short
// field would shift those behind it. A Hangul syllable takes two bytes in CP949, so ten of them
// fill a field.
QByteArray Field(const QString& text) {
  QByteArray b = Cp949_Encode(Str_CutByte(Trim(text), kField));
  if (b.size() > kField) b.truncate(kField);
  return b + QByteArray(kField - int(b.size()), ' ');
}

// Records count from 1: number 2 has its name in bytes 40 to 59 and its address in 60 to 79.
// Beyond the end of the data, mid gives nothing and the station comes back empty.
Station Record_At(const QByteArray& all, int n) {
  const QByteArray r = all.mid((n - 1) * kRecord, kRecord);
  return {Trim(Cp949_Decode(r.left(kField))), Trim(Cp949_Decode(r.mid(kField, kField)))};
}

// A log that cannot be opened is skipped silently, so logging does not hold up a message.
void Log_Append(const QString& path, const QString& line) {
  QFile f(Path_Local(path));
  if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write(Cp949_Encode(line) + "\r\n");
}

QStringList Log_Lines(const QString& path) {
  QFile f(Path_Local(path));
  QStringList out;
  if (!f.open(QIODevice::ReadOnly)) return out;
  while (!f.atEnd()) {
    // Decoding line by line is possible because the second byte of a CP949 character is never a
    // line feed.
    QString l = Cp949_Decode(f.readLine());
    while (l.endsWith('\n') || l.endsWith('\r')) l.chop(1);
    out << l;
  }
  return out;
}

// Text that is no address parses to a null QHostAddress and matches nobody, so blank settings are
// harmless here. The conversion lets an IPv4 sender reported in IPv6-mapped form match its plain
// IPv4 entry.
bool Same_Address(const QHostAddress& a, const QString& text) {
  const QHostAddress b(Trim(text));
  return !b.isNull() && a.isEqual(b, QHostAddress::ConvertV4MappedToIPv4);
}

}  // namespace

QString Station_ListPath() {
  const QString s26 = Setting_PersonDb();
  // Replaces the last six characters of the setting, which therefore must end in a six-character
  // file name for the list to land in the same folder. A setting of six characters or fewer leaves
  // the bare file name.
  return s26.left(qMax(0, int(s26.size()) - 6)) + QStringLiteral("QelSend.Dat");
}

// Returns kStationCount entries whatever the file holds, blank ones where it is missing or short,
// so callers may index the full range. Names and addresses come back in upper case.
std::vector<Station> Station_ListRead() {
  std::vector<Station> out(kStationCount);
  QFile f(Path_Local(Station_ListPath()));
  if (!f.open(QIODevice::ReadOnly)) return out;
  const QByteArray all = f.readAll();
  for (int n = 1; n <= kStationCount; ++n) {
    Station s = Record_At(all, n);
    out[size_t(n - 1)] = {s.name.toUpper(), s.address.toUpper()};
  }
  return out;
}

// Rewrites the whole file. Entries missing from the vector become blank records and surplus ones
// are dropped, which keeps the file at kStationCount records.
bool Station_ListWrite(const std::vector<Station>& stations) {
  QByteArray all;
  for (int n = 0; n < kStationCount; ++n) {
    const Station s = n < int(stations.size()) ? stations[size_t(n)] : Station{};
    all += Field(s.name) + Field(s.address);
  }
  QFile f(Path_Local(Station_ListPath()));
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(all) == all.size();
}

Station OwnName_Read() {
  QFile f(Path_Local(kOwnFile));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return Record_At(f.read(kRecord), 1);
}

bool OwnName_Write(const Station& own) {
  QFile f(Path_Local(kOwnFile));
  // ReadWrite creates a missing file but does not truncate an existing one: the first 40 bytes are
  // replaced and anything after them stays.
  if (!f.open(QIODevice::ReadWrite)) return false;
  const QByteArray rec = Field(own.name) + Field(own.address);
  return f.seek(0) && f.write(rec) == rec.size();
}

// The leading "(To:" is also the mark by which Winsock1_DataArrival recognises a chat message, so
// both must change together. For recipient DESK2, text "ok" and sender ROOM1 the lines are
// "(To:DESK2)", "ok" and "[09:05:07 From:ROOM1]".
QString Chat_Text(const QString& recipient, const QString& text, const QTime& time, const QString& ownName) {
  return QStringLiteral("(To:") + recipient + ")\r\n" + Trim(text) + "\r\n" + "[" +
         time.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" From:") + Trim(ownName) + "]\r\n";
}

// Accepts the addresses in settings 262 to 266 and those of named stations in the list. The list
// file is read again on a call that gets that far, so a saved change counts from the next datagram
// on.
bool Chat_SenderAllowed(const QHostAddress& sender) {
  for (int n = 262; n <= 266; ++n)
    if (Same_Address(sender, Setup_Ary(n))) return true;
  for (const Station& s : Station_ListRead())
    if (!s.name.isEmpty() && Same_Address(sender, s.address)) return true;
  return false;
}

// ---------------------------------------------------------------------------------------------

frmSend::frmSend(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmSend"));
  setWindowTitle(QStringLiteral("메세지 전송 및 수신"));
  auto* outer = new QVBoxLayout(this);

  PanelBanner = new QFrame(this);
  PanelBanner->setObjectName(QStringLiteral("PanelBanner"));
  auto* bl = new QVBoxLayout(PanelBanner);
  for (int i = 0; i < 2; ++i) {
    LeadBanner[size_t(i)] = new QLabel(PanelBanner);
    LeadBanner[size_t(i)]->setObjectName(QStringLiteral("LeadBanner_%1").arg(i));
    LeadBanner[size_t(i)]->setAlignment(Qt::AlignCenter);
    LeadBanner[size_t(i)]->setScaledContents(true);
    bl->addWidget(LeadBanner[size_t(i)], i == 0 ? 3 : 1);
  }
  auto* links = new QHBoxLayout;
  url = new QLabel(QStringLiteral("광고"), PanelBanner);
  url->setObjectName(QStringLiteral("url"));
  tarvo = new QLabel(QStringLiteral("Qel"), PanelBanner);
  tarvo->setObjectName(QStringLiteral("tarvo"));
  links->addWidget(url);
  links->addStretch();
  links->addWidget(tarvo);
  bl->addLayout(links);
  outer->addWidget(PanelBanner);

  Messenger = new QWidget(this);
  auto* g = new QGridLayout(Messenger);
  IPSpread = new Spread(kStationCount, 2, this);
  IPSpread->setObjectName(QStringLiteral("IPSpread"));
  IPSpread->SetText(0, 1, QStringLiteral("컴퓨터 이름"));
  IPSpread->SetText(0, 2, QStringLiteral("컴퓨터 IP주소"));
  IPSpread->SetColWidth(1, 16);
  IPSpread->SetColWidth(2, 16);
  IPSpreadView = new SpreadView(IPSpread, Messenger);
  IPSpreadView->setObjectName(QStringLiteral("IPSpread"));
  Command[1] = new QPushButton(QStringLiteral("컴퓨터 IP주소 설정 저장"), Messenger);
  auto* left = new QVBoxLayout;
  left->addWidget(IPSpreadView);
  left->addWidget(Command[1]);
  g->addLayout(left, 0, 0, 4, 1);

  auto* namePanel = new QLabel(QStringLiteral("내 컴퓨터 이름"), Messenger);
  MyNamePanel = new QLabel(Messenger);
  MyNamePanel->setObjectName(QStringLiteral("MyNamePanel"));
  MyNamePanel->setFrameShape(QFrame::Panel);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(namePanel);
  nameRow->addWidget(MyNamePanel, 1);
  g->addLayout(nameRow, 0, 1, 1, 2);

  // Builds one message column: heading, Delete button and read-only text. The text box is passed
  // by reference because the member pointer itself is set here, and the number tells which Command
  // slot gets the button.
  auto box = [&](QPlainTextEdit*& t, const char* name, const QString& title, int col, int button) {
    auto* v = new QVBoxLayout;
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(title, Messenger));
    Command[size_t(button)] = new QPushButton(QStringLiteral("Delete"), Messenger);
    head->addStretch();
    head->addWidget(Command[size_t(button)]);
    v->addLayout(head);
    t = new QPlainTextEdit(Messenger);
    t->setObjectName(QString::fromLatin1(name));
    t->setReadOnly(true);
    v->addWidget(t);
    g->addLayout(v, 1, col);
  };
  box(Text1, "Text1", QStringLiteral("수신한 List"), 1, 4);
  box(Text2, "Text2", QStringLiteral("발신한 List"), 2, 5);

  auto* choose = new QVBoxLayout;
  choose->addWidget(new QLabel(QStringLiteral("발신할 상대편 선택"), Messenger));
  Option1 = new QRadioButton(QStringLiteral("모든 Qel 사용자에 발송"), Messenger);
  Option1->setObjectName(QStringLiteral("Option1"));
  Option2 = new QRadioButton(QStringLiteral("아래에서 선택된 사용자에게 전송"), Messenger);
  Option2->setObjectName(QStringLiteral("Option2"));
  Option2->setChecked(true);
  choose->addWidget(Option1);
  choose->addWidget(Option2);
  List1 = new QListWidget(Messenger);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setSelectionMode(QAbstractItemView::MultiSelection);
  choose->addWidget(List1);
  g->addLayout(choose, 2, 1);

  auto* entry = new QVBoxLayout;
  entry->addWidget(new QLabel(QStringLiteral("발신할 내용"), Messenger));
  Text3 = new QLineEdit(Messenger);
  Text3->setObjectName(QStringLiteral("Text3"));
  entry->addWidget(Text3);
  Command[2] = new QPushButton(QStringLiteral("발 신 [F12]"), Messenger);
  Command[3] = new QPushButton(QStringLiteral("종 료 [Esc]"), Messenger);
  entry->addWidget(Command[2]);
  entry->addWidget(Command[3]);
  entry->addStretch();
  g->addLayout(entry, 2, 2);
  outer->addWidget(Messenger);

  // Runs after the layout code, because the five buttons are created in different places above and
  // must exist by now.
  for (int i = 1; i <= 5; ++i) Command[size_t(i)]->setObjectName(QStringLiteral("Command%1").arg(i));
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Winsock1 = new QUdpSocket(this);
  Winsock1->setObjectName(QStringLiteral("Winsock1"));

  connect(Command[1], &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command[2], &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command[3], &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command[4], &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command[5], &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
  connect(Text3, &QLineEdit::returnPressed, this, [this] { Command2_Click(); });
  connect(IPSpread, &Spread::RightClick, this, [this](int type, int, int row, int, int) {
    if (type == 0) IPSpread_RightClick(row);
  });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connect(Winsock1, &QUdpSocket::readyRead, this, [this] { Winsock1_DataArrival(); });
  // Labels and frames have no clicked signal, so eventFilter picks their mouse releases out
  // instead.
  for (QWidget* w : {static_cast<QWidget*>(PanelBanner), static_cast<QWidget*>(LeadBanner[0]),
                     static_cast<QWidget*>(LeadBanner[1]), static_cast<QWidget*>(url), static_cast<QWidget*>(tarvo)})
    w->installEventFilter(this);
}

frmSend::~frmSend() {
  // The hooks set in FrmSend_Open test this pointer, and a cleared one lets the next FrmSend_Open
  // build a new window.
  if (FrmSend == this) FrmSend = nullptr;
  // the waiting-system messages go on without the messenger's socket, not through a freed one
  if (WaitSys_Socket == Winsock1) WaitSys_Socket = nullptr;
}

void frmSend::Form_Load() {
  // Both logs start empty with each load, so they hold the messages since then.
  Kill_IfExists(kInLog);
  Kill_IfExists(kOutLog);
  role_ = Run_Part;
  const quint16 port = role_ == QStringLiteral("진료") ? Chat_Ports[0] : Chat_Ports[1];
  const QString bindTo = Setting_InnerNetworkIp();
  const QHostAddress address = bindTo.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(bindTo);
  // A socket can be bound only while unconnected, so a repeated load has to close it first.
  if (Winsock1->state() != QAbstractSocket::UnconnectedState) Winsock1->close();
  // another program of this role on the workstation keeps the port: this window then only sends
  Winsock1->bind(address, port, QUdpSocket::DontShareAddress);
  setWindowTitle(QStringLiteral("메세지 전송 및 수신") + QStringLiteral(" 컴퓨터 IP주소-") + Trim(Local_IP));
  if (File_Exists(kOwnFile)) MyNamePanel->setText(OwnName_Read().name);
  Station_List_Load();
}

void frmSend::Station_List_Load() {
  IPSpread->ClearRange(1, 1, kStationCount, 2, true);
  List1->clear();
  if (File_Exists(Station_ListPath())) {
    const std::vector<Station> list = Station_ListRead();
    for (int n = 1; n <= kStationCount; ++n) {
      const Station& s = list[size_t(n - 1)];
      IPSpread->SetText(n, 1, s.name);
      IPSpread->SetText(n, 2, s.address);
      // Command2_Click splits this entry at "^" into address and name. Nameless stations are left
      // out, so a list index is not a grid row.
      if (!s.name.isEmpty()) List1->addItem(s.address + "^" + s.name);
    }
  }
  for (const QString& l : Log_Lines(kInLog)) Text_Append(Text1, Trim(l));
  for (const QString& l : Log_Lines(kOutLog)) Text_Append(Text2, Trim(l));
}

void frmSend::Text_Append(QPlainTextEdit* box, const QString& text) {
  box->setPlainText(box->toPlainText() + "\r\n" + text);
  // setPlainText puts the view back at the top, so the newest line has to be scrolled into sight
  // again.
  box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
}

// Takes the grid as the source for both the send list and the file. Rebuilding List1 drops the
// current selection of recipients.
void frmSend::Command1_Click() {
  std::vector<Station> list(kStationCount);
  List1->clear();
  for (int n = 1; n <= kStationCount; ++n) {
    list[size_t(n - 1)] = {Trim(IPSpread->GetText(n, 1)), Trim(IPSpread->GetText(n, 2))};
    if (!list[size_t(n - 1)].name.isEmpty()) List1->addItem(list[size_t(n - 1)].address + "^" + list[size_t(n - 1)].name);
  }
  if (!Station_ListWrite(list))
    Msg_Box(Station_ListPath() + QStringLiteral(" 파일에 저장할 수 없습니다."), vbExclamation);
}

// Makes the clicked station this computer's own. The name then signs outgoing messages and keeps
// Command2_Click from sending to itself.
void frmSend::IPSpread_RightClick(int row) {
  if (row < 1 || Trim(IPSpread->GetText(row, 1)).isEmpty()) return;
  const Station own{Trim(IPSpread->GetText(row, 1)), Trim(IPSpread->GetText(row, 2))};
  MyNamePanel->setText(own.name);
  if (!OwnName_Write(own)) Msg_Box(kOwnFile + QStringLiteral(" 파일에 저장할 수 없습니다."), vbExclamation);
}

void frmSend::Option1_Click() {
  // Sending looks at the selected entries and not at the radio buttons, so "all" has to be turned
  // into a selection here.
  for (int i = 0; i < List1->count(); ++i) List1->item(i)->setSelected(true);
}

void frmSend::Command2_Click() {
  // Taken once before the loop, so the final selection in Text2 covers the messages to all
  // recipients of this send, not just the last.
  const int oldLength = int(Text2->toPlainText().size());
  const QString own = Trim(MyNamePanel->text());
  const QString local = Trim(Local_IP);
  for (int i = 0; i < List1->count(); ++i) {
    if (!List1->item(i)->isSelected()) continue;
    const QString item = Trim(List1->item(i)->text());
    const int caret = item.indexOf('^');
    if (item.isEmpty() || caret < 0) return;  // the rest is not sent; the entry keeps its text
    const QString name = Trim(item.mid(caret + 1));
    const QString address = item.left(caret);
    if (name == own) continue;
    const QString text = Chat_Text(name, Text3->text(), Clock_Now().time(), own);
    const QByteArray bytes = Cp949_Encode(text);
    const QHostAddress to(Trim(address));
    bool ok = !to.isNull();
    // The recipient's role is not known, so the message goes to both ports. On this computer the
    // port of the own role is left out: with role "진료" the first port is skipped and the second
    // still used.
    if (ok && !(role_ == QStringLiteral("진료") && Trim(address) == local))
      ok = Winsock1->writeDatagram(bytes, to, Chat_Ports[0]) >= 0;
    if (ok && !(role_ == QStringLiteral("접수") && Trim(address) == local))
      ok = Winsock1->writeDatagram(bytes, to, Chat_Ports[1]) >= 0;
    // A false result means a bad address or a local send error; UDP does not report whether the
    // message arrived. Returning here stops the remaining recipients and leaves Text3 filled,
    // while messages already sent stay logged.
    if (!ok) {
      Msg_Box(QStringLiteral("전송할 대상자가 없거나 설정 잘못 되었습니다."));
      return;
    }
    Log_Append(kOutLog, text);
    Text2->setPlainText(Text2->toPlainText() + "\r\n\r\n" + text);
    QTextCursor c = Text2->textCursor();
    c.setPosition(oldLength);
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    Text2->setTextCursor(c);
  }
  Text3->clear();
  Text3->setFocus();
}

void frmSend::Command3_Click() { showMinimized(); }

void frmSend::Command4_Click() {
  // The log and the box are cleared together, otherwise Station_List_Load would bring the old
  // lines back.
  if (!File_Exists(kInLog)) return;
  Kill_IfExists(kInLog);
  Text1->clear();
}

void frmSend::Command5_Click() {
  if (!File_Exists(kOutLog)) return;
  Kill_IfExists(kOutLog);
  Text2->clear();
}

// Pushes the limit below the elapsed count, so the next tick of Timer1 ends the banner: 10 becomes
// -90, which STimer has already passed.
void frmSend::Banner_Click() { WTimer -= 100; }

void frmSend::Winsock1_DataArrival() {
  // One readyRead may stand for several waiting datagrams, so the queue is emptied here. Receiving
  // comes before the sender check because that is what takes a refused datagram off the queue.
  while (Winsock1->hasPendingDatagrams()) {
    const QNetworkDatagram d = Winsock1->receiveDatagram();
    // Only the clinic's stations may write into the received box or onto the waiting-room board.
    if (!Chat_SenderAllowed(d.senderAddress())) continue;
    QString text = Cp949_Decode(d.data());
    if (text.startsWith(QStringLiteral("(To:"))) {
      text += "\r\n";
      const int oldLength = int(Text1->toPlainText().size());
      Log_Append(kInLog, text);
      Text1->setPlainText(Text1->toPlainText() + "\r\n\r\n" + text);
      QTextCursor c = Text1->textCursor();
      // Selects the text from the old end onwards, which marks the new message and brings it into
      // view.
      c.setPosition(oldLength);
      c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
      Text1->setTextCursor(c);
      // Brings the window back if it was minimised.
      showNormal();
      for (int i = 0; i < 3; ++i) QApplication::beep();
    } else if (text.startsWith(QStringLiteral("sound"))) {
      const QString folder = Setting_VoiceCallPath();
      // Adds the backslash only when the folder setting lacks it.
      const QString bell = folder + (folder.endsWith('\\') ? "" : "\\") + QStringLiteral("dingdong.wav");
      // The chime needs three things: the ini file, a non-zero "use" in it, and the wave file
      // itself.
      if (File_Exists(QStringLiteral("c:\\qel\\db\\ini\\sound.ini")) &&
          Val(Ini_Get(QStringLiteral("sound.ini"), QStringLiteral("sound"), QStringLiteral("use"), QStringLiteral("0"))) != 0 &&
          File_Exists(bell))
        Sound_Play(Path_Local(bell), true);
    } else if (WaitMessage) {
      // Anything else goes to the waiting-room handler, or is dropped when none is set.
      WaitMessage(text);
    }
  }
}

void frmSend::Top_Set(bool on) {
  // Also ends a loop: showing the window again runs Form_Activate, which calls Top_Set with the
  // same value and returns here.
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) return;
  // a changed flag hides the window: it is shown again
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  // Deferred, so the window is shown after the caller has finished its layout.
  if (shown) QTimer::singleShot(0, this, [this] { show(); });
}

void frmSend::Layout_Messenger() {
  PanelBanner->hide();
  Messenger->show();
  Top_Set(false);
  setGeometry(Twips(450), y(), Twips(14490), Twips(8400));
}

// Runs on each show event and directly from FrmSend_LastShow, and picks the layout by BannerSw. In
// banner mode it also sets the count back to zero, so showing the window again starts the time
// afresh.
void frmSend::Form_Activate() {
  if (BannerSw) {
    // Lets the window appear without taking the keyboard from the one being worked in.
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    Top_Set(true);
    Messenger->hide();
    PanelBanner->show();
    resize(Twips(7815), Twips(6405));
    if (QScreen* s = screen()) move(s->geometry().center() - rect().center());
    Form_DualOffset(this);
    for (int i = 0; i < 2; ++i) {
      // A file that cannot be read gives a null pixmap and the label stays blank.
      const QPixmap image(Path_Local(FrmSend_BannerImage[i]));
      LeadBanner[size_t(i)]->setPixmap(image);
    }
    STimer = 0;
    if (!Setting_NoBannerOn()) Timer1->start(1000);
  } else {
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    Layout_Messenger();
  }
  Text1->moveCursor(QTextCursor::End);
  Text2->moveCursor(QTextCursor::End);
}

void frmSend::Timer1_Timer() {
  if (!BannerSw) return;
  ++STimer;
  // Ticks come once a second, so WTimer counts seconds: with 10 the banner ends on the tenth tick.
  if (STimer < WTimer) return;
  Timer1->stop();
  if (Setting_MessageProgramOn()) {
    Layout_Messenger();
    showMinimized();
  } else {
    hide();
  }
  BannerSw = false;
}

void frmSend::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Form_Activate();
}

void frmSend::closeEvent(QCloseEvent* e) {
  // the window stays for the program run: closing it only minimises it
  e->ignore();
  showMinimized();
}

void frmSend::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F12) return Command2_Click();
  if (e->key() == Qt::Key_Escape) return Command3_Click();
  QWidget::keyPressEvent(e);
}

bool frmSend::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return false;
  if (watched == PanelBanner || watched == LeadBanner[0]) {
    Banner_Click();
  } else if (watched == LeadBanner[1] || watched == url) {
    Page_OpenTold(this, FrmSend_AdPage, url->text());
  } else if (watched == tarvo) {
    Page_OpenTold(this, FrmSend_VendorPage, tarvo->text());
  }
  // The release is only watched, not consumed, so the widget still gets it.
  return false;
}
frmSend& FrmSend_Open() {
  if (FrmSend) return *FrmSend;
  // Without a parent the window belongs to no other widget and remains until it is deleted; its
  // destructor then clears FrmSend.
  FrmSend = new frmSend();
  FrmSend->Form_Load();
  // The hooks read FrmSend when they are called instead of keeping the pointer, so they do nothing
  // after the window is gone.
  Upgrade_FrmSendClose = [] {
    if (FrmSend) FrmSend->hide();
  };
  Upgrade_FrmSendShow = [] {
    if (FrmSend) FrmSend->show();
  };
  FrmSend_BannerSw = [] { return FrmSend && FrmSend->BannerSw && FrmSend->isVisible(); };
  // Lends the messenger's socket to the waiting system; the destructor takes it back.
  WaitSys_Socket = FrmSend->Winsock1;
  return *FrmSend;
}

void FrmSend_StartShow() {
  frmSend& w = FrmSend_Open();
  // Both values must be set before show, because the show event starts the banner with them. With
  // the banner and the message program switched off the window stays hidden, but its socket
  // already receives.
  w.WTimer = 10;
  if (!Setting_NoBannerOn()) {
    w.BannerSw = true;
    w.show();
  } else if (Setting_MessageProgramOn()) {
    w.show();
  }
}

void FrmSend_LastShow() {
  if (FrmSend) {
    frmSend& w = *FrmSend;
    if (Setting_NoBannerOn()) {
      w.hide();
      w.BannerSw = false;
      w.WTimer = 0;
    } else {
      w.BannerSw = true;
      w.WTimer = 2;
    }
    // show on a visible window sends no show event, so the layout has to be started directly in
    // that case.
    if (w.isVisible())
      w.Form_Activate();
    else
      w.show();
    // Lets the pending show and paint events through now, because the wait below runs no event
    // loop and the window would stay unpainted.
    QCoreApplication::processEvents();
  }
  // a monotonic clock: the wait ends on time also over midnight
  QElapsedTimer t;
  // Blocks the calling thread for about a second in steps of 20 ms, also when there is no
  // messenger window. Timer1 does not tick during this time.
  t.start();
  while (t.elapsed() < 1000) QThread::msleep(20);
}

}  // namespace qel
