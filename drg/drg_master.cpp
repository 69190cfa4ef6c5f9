// Master files of the DRG main window: the line builder over a layout column, saving the completed
// stays, saving every row under a chosen name, and loading or merging a master file.
#include "drg/drg_master.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QSaveFile>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "core/settings.h"
#include "drg/drg_grids.h"
#include "drg/drg_layout.h"
#include "drg/frm_drg.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Returns the chosen path, or an empty string when the dialog is cancelled.
QString DrgMaster_QtDialog(QWidget* parent, bool save, const QString& folder, const QString& name, const QString& filter) {
  QFileDialog dlg(parent);
  dlg.setObjectName(QStringLiteral("DrgMasterDialog"));
  dlg.setDirectory(Path_Local(folder));
  dlg.selectFile(name);
  dlg.setNameFilter(filter);
  dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  Show_Modal(&dlg);
  return dlg.result() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first() : QString();
}

QString DrgMaster_Dialog(QWidget* parent, bool save, const QString& folder, const QString& name,
                         const QString& filter) {
  // When DrgMaster_FileDialog is set it answers in place of the Qt dialog, with the same
  // arguments.
  if (DrgMaster_FileDialog) return DrgMaster_FileDialog(parent, save, folder, name, filter);
  return DrgMaster_QtDialog(parent, save, folder, name, filter);
}

// One field of a line: numbers keep their last digits behind zeros, texts are padded and cut to bytes.
QString DrgMaster_Field(const QString& type, int width, const QString& text) {
  // At width 5, "12" becomes "00012" and "1234567" becomes "34567", so the leading digits of a
  // longer number are lost.
  if (type == QLatin1String("9")) {
    if (text == QLatin1String(" ")) return text;  // the claim kind of a general claim
    return (QString(width, QLatin1Char('0')) + text).right(width);
  }
  QString cut;
  int used = 0;
  for (QChar c : text) {
    const int w = Cp949_CharWidth(c);
    // A two-byte character that would cross the edge is left out whole and blanks fill the gap:
    // three Hangul syllables at width 5 give two syllables and one blank. ReadFromText cuts lines
    // by byte position, so a field must fill its width exactly.
    if (used + w > width) break;
    used += w;
    cut += c;
  }
  return cut + QString(width - used, QLatin1Char(' '));
}

}  // namespace

// Insurer 1 gives the letter d and any other b: 202403 with insurer 1 and kind 1 is named
// "202403.dd1". DrgMaster_NameParts takes such names apart again.
QString DrgMaster_File(const QString& folder, const QString& year, const QString& month, int insurer,
                       const QString& kind) {
  return folder + QLatin1Char('\\') + year + month + QLatin1Char('.') + (insurer == 1 ? QLatin1Char('d') : QLatin1Char('b')) +
         QLatin1Char('d') + kind;
}

// On an extension of another shape it returns false and leaves the outputs untouched. A good
// extension with an unrecognised stem returns true with an empty month, so callers must allow for
// that.
bool DrgMaster_NameParts(const QString& path, QString* month, QString* insurer, QString* kind) {
  const QString n = Drg_PathName(path).isEmpty() ? path : Drg_PathName(path);
  const QString ext = n.right(4).toLower();
  if (ext.size() != 4 || ext[0] != '.' || ext[2] != 'd' || (ext[1] != 'b' && ext[1] != 'd')) return false;
  *insurer = ext.mid(1, 1);
  *kind = ext.mid(3, 1);
  const QString stem = n.left(n.size() - 4);
  const auto digits = [](const QString& t) {
    for (QChar c : t)
      if (c < '0' || c > '9') return false;
    return !t.isEmpty();
  };
  month->clear();
  // Eight digits are the form Drg_NumberedName makes: two-digit year, month and four-digit claim
  // number. The century is taken as 20, so 24030012 gives 202403.
  if (stem.size() == 6 && digits(stem)) *month = stem;
  else if (stem.size() == 8 && digits(stem)) *month = QStringLiteral("20") + stem.left(4);
  return true;
}

QString Drg_PathFolder(const QString& path) {
  const qsizetype i = path.lastIndexOf(QLatin1Char('\\'));
  return i < 0 ? QString() : path.left(i);
}

// Only backslashes separate folders here, and one at the end is dropped first. A path without any
// gives an empty string, not the name itself.
QString Drg_PathName(const QString& path) {
  QString p = path;
  if (p.endsWith(QLatin1Char('\\'))) p.chop(1);
  const qsizetype i = p.lastIndexOf(QLatin1Char('\\'));
  return i < 0 ? QString() : p.mid(i + 1);
}

// A ten-character name loses its century and gains the claim number: "202403.dd1" with 12 becomes
// "24030012.dd1". A longer name is taken as numbered already and has its number replaced, so 15
// then gives "24030015.dd1". Of a claim number over four digits the last four remain.
QString Drg_NumberedName(const QString& name, const QString& claimNo) {
  const QString c = (QStringLiteral("0000") + claimNo).right(4);
  if (name.size() == 10) return name.mid(2, 4) + c + name.mid(6);
  return name.left(4) + c + name.mid(8);
}

// Copies the saved master file under its claim number in the same folder. With no saved file it
// returns true and leaves targetOut alone; otherwise targetOut is filled before the copying, so it
// is set on failure too.
bool Drg_MasterCopy(QString* targetOut) {
  const QString name = Drg_PathName(Drg_MasterSaved);
  if (name.isEmpty()) return true;
  const QString target = Drg_PathFolder(Drg_MasterSaved) + QLatin1Char('\\') + Drg_NumberedName(name, Drg_ClaimNo);
  if (targetOut) *targetOut = target;
  const QString from = Path_Local(Drg_MasterSaved);
  const QString to = Path_Local(target);
  // The saved file may already bear this claim number, and then there is nothing to copy.
  // Existence is tested first because the canonical path of a missing file is empty, and two
  // missing files would compare as equal.
  if (QFileInfo::exists(to) && QFileInfo(to).canonicalFilePath() == QFileInfo(from).canonicalFilePath()) return true;
  // made under a side name first, so that a failed copy leaves the earlier copy as it was
  const QString side = to + QStringLiteral(".part");
  // QFile::copy does not overwrite, so a side file left from an earlier run would make it fail.
  QFile::remove(side);
  if (!QFile::copy(from, side)) {
    QFile::remove(side);
    return false;
  }
  // QFile::rename does not overwrite either, so the earlier copy is removed, but not until the new
  // one is complete.
  if ((QFileInfo::exists(to) && !QFile::remove(to)) || !QFile::rename(side, to)) {
    QFile::remove(side);
    return false;
  }
  return true;
}

// QSaveFile writes to a temporary file and replaces the target on commit, so a failed write keeps
// the old file. The last line also ends in CR LF, which ReadFromText allows for.
bool DrgMaster_WriteLines(const QString& path, const QStringList& lines) {
  QByteArray bytes;
  for (const QString& l : lines) bytes += Cp949_Encode(l) + "\r\n";
  QSaveFile f(Path_Local(path));
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (f.write(bytes) != bytes.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

// Joins the fields of one layout column into a line, in layout order, until the layout has no more
// or 100 are done. It changes the grid as well as reading it.
QString FrmDRG::MakeSam(Spread* grid, int32_t row, int16_t column) {
  QString line, type;
  int width = 0;
  for (int i = 1; i <= 100 && Drg_LayoutField(i, column, &type, &width); ++i) {
    // The first two grid columns are not part of the master line, so its field 1 sits in column 3.
    // ReadFromText uses the same shift.
    const int col = column == DrgLay_Master ? i + 2 : i;
    // the formatted value stays in the cell, as later readers of the row expect
    const QString v = DrgMaster_Field(type, width, grid->GetText(row, col));
    grid->SetText(row, col, v);
    // Row and column share one key, the row above the low 16 bits: row 3, column 5 is 196613.
    if (grid == SpList) listMaxLen_.insert((qint64(row) << 16) | col, width);
    line += v;
  }
  return line;
}

// Writes the marked rows, renumbered, to the opened master file or else to the standard name for
// the chosen claim. An empty grid returns false without a message.
bool FrmDRG::SaveFile() {
  const QString folder = Setting_DrgFolder();
  if (folder.isEmpty() || !QFileInfo(Path_Local(folder)).isDir()) {
    Msg_Box(QStringLiteral("설정 '310' 확인하세요 !"), vbOKOnly, QStringLiteral("경로 오류"));
    return false;
  }
  if (SpList->MaxRows() == 0) return false;
  QString path = DrgMaster_File(folder, ClaimYear(), ClaimMonth(), Insurer(), ClaimKind());
  if (!Trim(Drg_MasterOpened).isEmpty()) {
    // a file opened for another month, insurer or claim kind would end up under the wrong claim
    QString month, insurer, kind;
    // The result need not be tested: a name that cannot be read leaves insurer empty, which
    // matches neither letter, and the save is refused below. An empty month alone does not block
    // the save.
    DrgMaster_NameParts(Drg_MasterOpened, &month, &insurer, &kind);
    const QString chosenMonth = ClaimYear() + ClaimMonth();
    const QString chosenInsurer = Insurer() == 1 ? QStringLiteral("d") : QStringLiteral("b");
    if ((!month.isEmpty() && month != chosenMonth) || insurer != chosenInsurer || kind != ClaimKind()) {
      const auto ym = [](const QString& m) {
        return m.isEmpty() ? QStringLiteral("?") : m.left(4) + QStringLiteral("년 ") + m.mid(4, 2) + QStringLiteral("월");
      };
      Msg_Box(Msg_Lines(QStringLiteral("열어 놓은 마스터파일은 ") + ym(month) + QStringLiteral(" (") +
                        Drg_PathName(Drg_MasterOpened) + QStringLiteral(") 자료이고,[]선택한 청구는 ") +
                        ym(chosenMonth) + QStringLiteral(" (") + Drg_PathName(path) +
                        QStringLiteral(") 입니다.[]청구년월, 보험구분, 청구구분을 맞춘 후 저장하세요.")),
              vbExclamation, QStringLiteral("저장 확인"));
      return false;
    }
    path = Drg_MasterOpened;
  }
  // Drg_MasterCopy takes this path as the source of its numbered copy.
  Drg_MasterSaved = path;
  QStringList lines;
  int n = 0;
  // With the first entry chosen the kind is a single blank, which DrgMaster_Field lets through
  // instead of filling it with zeros.
  const QString kindCell = CmbFind[2]->currentIndex() > 0 ? ClaimKind() : QStringLiteral(" ");
  for (int r = 1; r <= SpList->MaxRows(); ++r) {
    if (!RowMarked(r)) continue;
    // Numbers run over the marked rows without gaps: rows 1 and 3 become 00001 and 00002. They go
    // into the cells before MakeSam, which builds the line from those cells.
    ++n;
    SpList->SetText(r, 0, QString::number(n));
    SpList->SetText(r, DrgCol_StmtNo, QString::number(n).rightJustified(5, QLatin1Char('0')));
    SpList->SetText(r, DrgCol_ClaimKind, kindCell);
    lines << MakeSam(SpList, r, DrgLay_Master);
  }
  if (!DrgMaster_WriteLines(path, lines)) {
    Msg_Box(path + QStringLiteral(" 파일을 저장할 수 없습니다."), vbExclamation, QStringLiteral("저장 오류"));
    return false;
  }
  return true;
}

// Writes all rows, marked or not, with the statement numbers they already have. Drg_MasterSaved
// and Drg_MasterOpened stay as they are, so a later SaveFile does not follow the name chosen here.
void FrmDRG::SaveasFile() {
  if (SpList->MaxRows() == 0) return;
  const QString folder = Setting_DrgFolder();
  const QString letter = Insurer() == 1 ? QStringLiteral("d") : QStringLiteral("b");
  const QString name = Drg_PathName(DrgMaster_File(folder, ClaimYear(), ClaimMonth(), Insurer(), ClaimKind()));
  const QString path = DrgMaster_Dialog(this, true, folder, name, QStringLiteral("마스터파일(*.") + letter + QStringLiteral("d?)"));
  if (Trim(path).isEmpty()) return;
  QStringList lines;
  for (int r = 1; r <= SpList->MaxRows(); ++r) lines << MakeSam(SpList, r, DrgLay_Master);
  if (!DrgMaster_WriteLines(path, lines))
    Msg_Box(path + QStringLiteral(" 파일을 저장할 수 없습니다."), vbExclamation, QStringLiteral("저장 오류"));
}

// Mode 0 asks for a file, other modes take the standard name of the chosen claim, and mode 1 also
// asks before loading. Rows already in the grid stay unless a line of the file matches them.
void FrmDRG::ReadFromText(int16_t mode) {
  const QString folder = Setting_DrgFolder();
  const QString letter = Insurer() == 1 ? QStringLiteral("d") : QStringLiteral("b");
  QString path;
  if (mode == 0)
    path = DrgMaster_Dialog(this, false, folder, QStringLiteral("*.") + letter + QStringLiteral("d?"),
                            QStringLiteral("마스터파일(*.") + letter + QStringLiteral("d?)"));
  else
    path = DrgMaster_File(folder, ClaimYear(), ClaimMonth(), Insurer(), ClaimKind());
  if (Trim(path).isEmpty() || !QFileInfo(Path_Local(path)).isFile()) return;
  const QString ext = path.right(3).left(2).toUpper();
  if (ext != QLatin1String("BD") && ext != QLatin1String("DD")) return;
  if (mode == 1 &&
      Msg_Box(Msg_Lines(QStringLiteral("이미 저장되어 있는 마스터파일이 있습니다.[]마스터파일을 불러 오시겠습니까?")),
              vbOKCancel, QStringLiteral("확인")) == vbCancel)
    return;
  // From here on SaveFile writes back to this file and checks its name against the chosen claim.
  Drg_MasterOpened = path;
  PnlProgress->setText(QStringLiteral("0%"));
  // Matches are sought among the rows present before loading, so two lines of the file with the
  // same chart and admission do not overwrite each other when both are new.
  const int before = SpList->MaxRows();
  QFile f(Path_Local(path));
  if (!f.open(QIODevice::ReadOnly)) return;
  QList<QByteArray> raw = f.readAll().split('\n');
  f.close();
  // The line end closing the file leaves one empty piece after the split.
  if (!raw.isEmpty() && raw.back().isEmpty()) raw.removeLast();
  QString type;
  int width = 0;
  for (qsizetype li = 0; li < raw.size(); ++li) {
    QByteArray bytes = raw[li];
    if (bytes.endsWith('\r')) bytes.chop(1);
    const QString line = Cp949_Decode(bytes);
    // field i at its byte position
    QStringList fields;
    // Positions count bytes from 1: widths 5 and 3 put the first three fields at 1, 6 and 9.
    int pos = 1;
    for (int i = 1; Drg_LayoutField(i, DrgLay_Master, &type, &width); ++i) {
      fields << Str_MidByte(line, int16_t(pos), int16_t(width));
      pos += width;
    }
    // The number of fields comes from the layout, not from the line. This guards the fixed indexes
    // below, which count from 0 and reach 62.
    if (fields.size() < 64) continue;
    int row = 0;
    const QString chart = Trim(fields[62]);
    const QString admit = Trim(fields[53]);
    for (int r = 1; r <= before && row == 0; ++r)
      if (Trim(SpList->GetText(r, DrgCol_ChartNo)) == chart && Trim(SpList->GetText(r, DrgCol_AdmitDate)) == admit) row = r;
    if (row == 0) {
      row = SpList->MaxRows() + 1;
      SpList->SetMaxRows(row);
    }
    ColorRow(row, true);
    for (int i = 1; i <= fields.size(); ++i) SpList->SetText(row, i + 2, fields[i - 1]);
    // The row heading shows the number without its leading zeros, "00012" as 12.
    SpList->SetText(row, 0, QString::number(qint64(Val(fields[1]))));
    if (Trim(fields[3]) == QLatin1String("4")) SpList->SetText(row, DrgCol_InsurerLabel, QStringLiteral("4공단"));
    else if (Trim(fields[3]) == QLatin1String("7")) SpList->SetText(row, DrgCol_InsurerLabel, QStringLiteral("7보훈"));
    SpList->SetText(row, DrgCol_Name, fields[7]);
    PnlProgress->setText(QStringLiteral("%1%").arg(int((li + 1) * 100 / raw.size())));
    // Lets the window repaint the percentage during the loop; other waiting events are handled
    // here too.
    QCoreApplication::processEvents();
  }
  // Set once more for an empty file, or one whose last lines were skipped, where the loop never
  // shows 100%.
  PnlProgress->setText(QStringLiteral("100%"));
}

}  // namespace qel
