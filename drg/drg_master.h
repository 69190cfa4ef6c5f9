// DRG master files: the month's classified stays as 436-byte lines "<setting 310>\<yyyy><mm>.<b|d>d<k>",
// their numbered copies and the path helpers the master-file work uses.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace qel {

// The master file the last load read (empty when none) and the one the last save wrote.
inline QString Drg_MasterOpened, Drg_MasterSaved;
// The claim number the EDI claim writer accepted last (empty until then).
inline QString Drg_ClaimNo;

// The file dialog of the master files: save or open, initial folder and name (system paths), filter
// text. Returns the chosen path or "" when cancelled. Tests replace it.
inline std::function<QString(QWidget* parent, bool save, const QString& folder, const QString& name,
                              const QString& filter)>
    DrgMaster_FileDialog;

// The standard master path of the choices: yyyy, mm, insurer index (0 "b", 1 "d"), claim kind "0"/"1".
QString DrgMaster_File(const QString& folder, const QString& year, const QString& month, int insurer,
                       const QString& kind);
// The month (yyyymm, "" when the name does not tell it), insurer letter and claim kind of a master
// file name, standard (200803.bd0) or numbered (08030012.bd0). False for another extension.
bool DrgMaster_NameParts(const QString& path, QString* month, QString* insurer, QString* kind);

// Text before the last backslash ("" without one); text after it (a single trailing one ignored).
QString Drg_PathFolder(const QString& path);
QString Drg_PathName(const QString& path);

// The name of the numbered copy of a master file name for a claim number (four digits kept).
QString Drg_NumberedName(const QString& name, const QString& claimNo);
// Copies Drg_MasterSaved beside itself under the numbered name of Drg_ClaimNo. False, with the target
// in *target, when the copy could not be made (an earlier copy of that name stays then); true also
// when there is no saved master or the target is the master itself.
bool Drg_MasterCopy(QString* target = nullptr);

// Writes lines (CR LF each, code page 949) to a system path through a temporary file that replaces
// the target only when complete. False when it could not.
bool DrgMaster_WriteLines(const QString& path, const QStringList& lines);

}  // namespace qel
