/*
 * Builds a small dialog that shows a version line and the clinic's identification lines read from
 * the settings. The constructor only creates the widgets; the first showEvent runs Form_Load,
 * which places the window and fills in the texts. An event filter on the text box hands its focus
 * to a one-pixel line edit.
 */
#include "core/frm_about.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"

namespace qel {

FrmAbout::FrmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmAbout"));
  setWindowTitle(QStringLiteral("About"));
  // The widgets are children of the dialog, so Qt deletes them with it.
  PnVer = new QLabel(this);
  PnVer->setObjectName(QStringLiteral("PnVer"));
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  Text1->setTextInteractionFlags(Qt::NoTextInteraction);
  Text1->installEventFilter(this);
  Text2 = new QLineEdit(this);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->setFixedSize(1, 1);  // takes the focus so that no caret shows in Text1
  auto* box = new QVBoxLayout(this);
  box->addWidget(PnVer);
  box->addWidget(Text1);
  box->addWidget(Text2);
  resize(420, 240);
}

QString FrmAbout::aboutSetupCheck(int16_t code) { return Setup_ReadMain(code); }

QString FrmAbout::Version_Line(AppBuild build, int major, int minor, int revision) {
  const QString maj = QString::number(major);
  const QString rev = QString::number(revision);
  // Pads a short major number to a four-digit year: 8 gives "200" + "8" = 2008, 15 gives "20" +
  // "15" = 2015.
  const QString year = Left(QStringLiteral("2000"), 4 - maj.size()) + maj;
  if (build == AppBuild::QelTable)
    return QStringLiteral("업데이트 날짜 : ") + year + "/" + QString::number(minor) + "/" + Left(rev, 2) + "  No." + Mid(rev, 3);
  if (build == AppBuild::Tarv_Eye)
    return QStringLiteral("Update date : ") + year + "." + QString::number(minor) + "." + Left(rev, 2) + "  Seq " + Mid(rev, 3);
  return QStringLiteral("Version : ") + maj + "." + QString::number(minor) + "." + rev;
}

QString FrmAbout::Identification_Text(AppBuild build) {
  struct Item {
    const char* label;
    int16_t code;
  };
  static const Item items[] = {
      {"요양기관번호", 2}, {"사 업 자번호", 4}, {"병   원   명", 6}, {"원   장   명", 11}, {"전 화  번 호", 10},
  };
  const QString sep = build == AppBuild::QelTable ? QStringLiteral(" : ") : QStringLiteral(" | ");
  QString text;
  // Every entry starts with a line break, so the text opens with an empty line.
  for (const Item& it : items) text += "\n   " + QString::fromUtf8(it.label) + sep + aboutSetupCheck(it.code);
  return text;
}

void FrmAbout::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A dialog hidden and shown again gets another show event; the flag keeps its position and texts
  // from being set twice.
  if (!loaded_) {
    loaded_ = true;
    Form_Load();
  }
}

void FrmAbout::Form_Load() {
  // Centred over the caller; an edge that would fall off the screen (below 0) is centred on the screen.
  if (frmx) Form_CenterOn(frmx, this);
  else Form_CenterScreen(this);
  // Each axis is corrected separately: with 1920 pixels available from 0 and a width of 420, a
  // negative x becomes 750 while a valid y stays.
  if (x() < 0 || y() < 0) {
    if (QScreen* s = QGuiApplication::primaryScreen()) {
      const QRect r = s->availableGeometry();
      int nx = x(), ny = y();
      if (nx < 0) nx = r.x() + (r.width() - width()) / 2;
      if (ny < 0) ny = r.y() + (r.height() - height()) / 2;
      move(nx, ny);
    }
  }
  // A missing version part reads as an empty string and so becomes 0.
  const QStringList v = QCoreApplication::applicationVersion().split('.');
  PnVer->setText(Version_Line(App_Build, v.value(0).toInt(), v.value(1).toInt(), v.value(2).toInt()));
  Text1->setPlainText(Identification_Text(App_Build));
  Text2->setFocus();
}

bool FrmAbout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1) {
    if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() == Qt::Key_Escape) return false;  // reaches the window, which closes
      return true;  // dropped
    }
    // The event is not consumed here; it still goes on to the base class filter.
    if (event->type() == QEvent::FocusIn) Text2->setFocus();
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qel
