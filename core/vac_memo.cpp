/*
 * Reads and rewrites the file of clinic-defined states, and maps state numbers, state texts and
 * site codes onto one another. Numbers 0 to 3 are fixed here; from 4 on a number is a position in
 * the file, so moving or deleting a line changes what later numbers mean. Nothing is cached: each
 * lookup reads the file again.
 */
#include "core/vac_memo.h"

#include <QFile>
#include <QSaveFile>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/win/codepage.h"
#include "core/paths.h"
#include "platform/win/path_local.h"

namespace qel {

QStringList VacMemo_Lines() {
  QFile f(Path_Local(VacMemo_File));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QString text = Cp949_Decode(f.readAll());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Must follow the CR LF replacement: done first, it would turn each CR LF into two breaks and
  // the extra empty lines would shift the state numbers.
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList lines = text.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

QList<VacMemo> VacMemo_Read() {
  QList<VacMemo> out;
  for (const QString& line : VacMemo_Lines()) {
    const int comma = line.indexOf(QLatin1Char(','));
    VacMemo m;
    m.text = Trim(comma < 0 ? line : line.left(comma));
    m.colour = comma < 0 ? 0 : VbColor(Val(line.mid(comma + 1)));
    out << m;
  }
  return out;
}

bool VacMemo_Write(const QList<VacMemo>& memos) {
  QString text;
  for (const VacMemo& m : memos) text += m.text + QLatin1Char(',') + QString::number(m.colour) + QStringLiteral("\r\n");
  Create_Folders(Path_Folder(VacMemo_File));
  QSaveFile f(Path_Local(VacMemo_File));
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(Cp949_Encode(text));
  // commit() also fails after an earlier write error, so the result of write() needs no check of
  // its own.
  return f.commit();
}

QStringList Vac_FixedStates() {
  return {QStringLiteral("0.예정"), QStringLiteral("1.좌측"), QStringLiteral("2.우측"), QStringLiteral("3.기타")};
}

QString Vac_StateText(int n) {
  if (n < 0) return QString();
  if (n <= 3) return Vac_FixedStates().value(n);
  return VacMemo_Lines().value(n - 4);
}

int16_t Vac_StateNo(const QString& stateText) {
  const QString t = Trim(stateText);
  if (t.isEmpty()) return 0;
  const int dot = t.indexOf(QLatin1Char('.'));
  // Memo texts usually carry no number, so "4" or more comes back only from a text with its own
  // prefix, as "5.x" gives 5.
  if (dot < 0) return 3;
  return CInt(Val(t.left(dot)));
}

bool Vac_DoseDone(const QString& stateText) {
  const QString t = Trim(stateText);
  return !t.isEmpty() && t[0].isDigit() && t[0] != QLatin1Char('0');
}

QStringList VacMemo_Texts() {
  QStringList out;
  for (const VacMemo& m : VacMemo_Read()) out << m.text;
  return out;
}

QString VacSite_Text(int code) {
  switch (code) {
    case 1: return QStringLiteral("좌측");
    case 2: return QStringLiteral("우측");
    case 3: return QStringLiteral("기타");
    default: break;
  }
  return code >= 4 ? VacMemo_Texts().value(code - 4) : QString();
}

}  // namespace qel
