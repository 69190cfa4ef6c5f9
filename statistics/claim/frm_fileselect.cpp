/*
 * Offers a file list with two buttons and lets the caller read the outcome from the list itself.
 * FileAsk_Set fills the list, the caller runs the dialog modally, a button hides it, and Chosen
 * then collects what is still selected. No result code is set by the buttons; cancelling shows up
 * as an empty selection.
 */
#include "statistics/claim/frm_fileselect.h"

#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/win/path_local.h"

namespace qel {

FrmFileselect::FrmFileselect(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmFileselect"));
  setWindowTitle(QStringLiteral("청구마스터파일 선택"));
  // no minimise or maximise box, not in the task bar
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* v = new QVBoxLayout(this);
  FileAsk = new QListWidget(this);
  FileAsk->setObjectName(QStringLiteral("FileAsk"));
  FileAsk->setSelectionMode(QAbstractItemView::MultiSelection);
  v->addWidget(FileAsk);
  Lblfs = new QLabel(QStringLiteral("참조)       ASK:일반청구 ASKRE:보완청구 ASKAD:추가청구"), this);
  Lblfs->setObjectName(QStringLiteral("Lblfs"));
  v->addWidget(Lblfs);
  auto* row = new QHBoxLayout;
  const char* const captions[] = {"확인", "취소"};
  for (int i = 0; i < 2; ++i) {
    Cmdfs[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
    Cmdfs[size_t(i)]->setObjectName(QStringLiteral("Cmdfs_%1").arg(i));
    connect(Cmdfs[size_t(i)], &QPushButton::clicked, this, [this, i] { Cmdfs_Click(i); });
    row->addWidget(Cmdfs[size_t(i)]);
  }
  v->addLayout(row);
  resize(320, 360);
  // centred on the screen
  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

void FrmFileselect::FileAsk_Set(const QString& folder, const QString& pattern) {
  folder_ = folder;
  FileAsk->clear();
  // Path_Local is applied just for the lookup; folder_ keeps the path as it was given, so Folder()
  // returns the caller's own spelling.
  QDir dir(Path_Local(folder));
  if (!dir.exists()) return;
  FileAsk->addItems(dir.entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QStringList FrmFileselect::Chosen() const {
  QStringList out;
  // Walking the rows by index gives list order, whatever order the user clicked them in.
  for (int i = 0; i < FileAsk->count(); ++i)
    if (FileAsk->item(i)->isSelected()) out << FileAsk->item(i)->text();
  return out;
}

void FrmFileselect::Cmdfs_Click(int index) {
  // Clearing the selection must come before the caller calls Chosen(), because that is how cancel
  // is told from confirm.
  if (index == 1) FileAsk->clearSelection();
  hide();
}

}  // namespace qel
