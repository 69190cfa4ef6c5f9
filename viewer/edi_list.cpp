#include "viewer/edi_list.h"

#include <QFile>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "viewer/eye_check.h"

namespace qel {

namespace {

constexpr EdiListLayout kList065{42, 106, 179, 189, 209};
constexpr EdiListLayout kList060{39, 103, 176, 186, 206};
constexpr EdiListLayout kListOld{931, 73, 959, 969, 979, 12, 19, 24, "001", true};

// The numeric value of a field: the number its text begins with, blanks ignored; 0 when none.
int64_t EdiList_Number(const QString& line, int at, int width) {
  return int64_t(Val(Str_MidByte(line, int16_t(at), int16_t(width))));
}

// A numeric field as the writer writes it: digits only. A field the line does not reach is a short
// line, counted as such.
bool EdiList_Digits(const QByteArray& bytes, int at, int width) {
  if (bytes.size() < at - 1 + width) return true;
  for (int k = at - 1; k < at - 1 + width; ++k)
    if (bytes[k] < '0' || bytes[k] > '9') return false;
  return true;
}

}  // namespace

const EdiListLayout* EdiList_Layout(const QString& ver) {
  if (ver == QLatin1String("066") || ver == QLatin1String("065")) return &kList065;
  if (ver == QLatin1String("064") || ver == QLatin1String("062") || ver == QLatin1String("060")) return &kList060;
  return nullptr;
}

const EdiListLayout& EdiList_LayoutOld() { return kListOld; }

QString EdiList_Amount(int64_t v) {
  if (v == 0) return {};
  QString digits = QString::number(v < 0 ? -v : v);
  for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
  return v < 0 ? QLatin1Char('-') + digits : digits;
}

QString EdiList_Progress(const QString& percent, const EdiListResult& r) {
  return percent + QStringLiteral("%  총진료비 : ") + EdiList_Amount(r.total) + QStringLiteral("   본인부담 : ") +
         EdiList_Amount(r.share) + QStringLiteral("   청구액 : ") + EdiList_Amount(r.claim) +
         QStringLiteral(" ( Count : ") + QString::number(r.count) + QStringLiteral(" )");
}

QString EdiList_BadMessage(const EdiListResult& r) {
  if (!r.damage.isEmpty()) return r.damage;
  if (r.shortLines == 0 && r.badBytes == 0 && r.badNumbers == 0) return {};
  QString text = QStringLiteral("청구파일에 읽을 수 없는 부분이 있어 읽은 데까지만 보여 줍니다.");
  if (r.shortLines > 0) text += QStringLiteral("\n짧은 줄 : %1 줄").arg(r.shortLines);
  if (r.badBytes > 0) text += QStringLiteral("\n한글 코드(949)가 아닌 글자가 있는 줄 : %1 줄").arg(r.badBytes);
  if (r.badNumbers > 0)
    text += QStringLiteral("\n일련번호나 금액 자리에 숫자가 아닌 글자가 있는 줄 : %1 줄 (그 줄은 합계에서 뺐습니다)").arg(r.badNumbers);
  return text;
}

EdiListResult EdiList_Read(const QString& path, const QString& ver, EdiListRun& run) {
  const EdiListLayout* lay = EdiList_Layout(ver);
  if (lay == nullptr) {
    run.list->SetMaxRows(0);
    run.store->SetMaxRows(0);
    return {};
  }
  return EdiList_ReadLayout(path, *lay, run);
}

EdiListResult EdiList_ReadLayout(const QString& path, const EdiListLayout& layout, EdiListRun& run) {
  EdiListResult r;
  Spread& list = *run.list;
  Spread& store = *run.store;
  list.SetMaxRows(0);
  store.SetMaxRows(0);
  const EdiListLayout* lay = &layout;
  if (path.isEmpty()) return r;
  QFile f(Path_Local(path));
  // a file that is there but cannot be read is told, not shown as an empty claim
  if (!f.open(QIODevice::ReadOnly)) {
    if (f.exists()) r.damage = EyeCheck_CannotOpen(path);
    return r;
  }
  r.opened = true;
  // a damaged file would list believable wrong statements and totals: it is told and not listed
  r.damage = EdiFile_Check(path);
  if (!r.damage.isEmpty()) return r;
  const double length = double(f.size());
  // The last byte the list cuts from a general record.
  const int recordEnd = lay->claimAt + 9;
  double progress = 0;  // bytes read times 100
  double lastSerial = 0;
  int storeRows = 0, listRows = 0;
  // Rows are added in blocks: a grid resized once per row would copy its rows each time.
  auto storeRow = [&](const QString& line) {
    if (storeRows == store.MaxRows()) store.SetMaxRows(storeRows + 1024);
    store.SetText(++storeRows, 1, line);
  };
  while (!f.atEnd()) {
    QByteArray bytes = f.readLine();
    while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);
    const QString line = Cp949_Decode(bytes);
    const bool header = storeRows == 0;
    // bytes the code page has no character for come out as replacement or substitute characters
    if (line.contains(QChar::ReplacementCharacter) || line.contains(QChar(0x1A))) ++r.badBytes;
    const QLatin1String mark(lay->mark);
    const int markEnd = lay->markAt + int(mark.size()) - 1;
    if (!header && bytes.size() < markEnd) ++r.shortLines;
    // a serial that is no number would file the line under another statement, or none
    if (!header && !EdiList_Digits(bytes, lay->serialAt, 5)) {
      ++r.badNumbers;
      progress += double(bytes.size()) * 100;
      continue;
    }
    // the head of a record is single-byte, so characters and bytes agree there
    const double s = Val(line.mid(lay->serialAt - 1, 5));
    const bool inRange = run.first <= s && s <= run.last;
    if (storeRows < 2 || inRange) storeRow(line);
    if (!header && storeRows > 1) {
      const bool general = line.mid(lay->markAt - 1, mark.size()) == mark;
      if (general) ++r.count;
      if (inRange) {
        if (general && bytes.size() < recordEnd) ++r.shortLines;
        if (listRows > 0 && s == lastSerial) {
          list.SetText(listRows, 3, list.GetText(listRows, 3) + QLatin1Char(',') + QString::number(storeRows));
        } else {
          if (listRows == list.MaxRows()) list.SetMaxRows(listRows + 256);
          ++listRows;
          list.SetText(listRows, 0, QString::number(lay->oldLayout ? qint64(r.count) : qint64(s)));
          list.SetText(listRows, 1, Str_MidByte(line, int16_t(lay->nameAt), int16_t(lay->nameWidth)));
          list.SetText(listRows, 2, Str_MidByte(line, int16_t(lay->classAt), 1));
          list.SetText(listRows, 3, QString::number(storeRows));
          // amounts of a damaged line would make believable wrong totals: they are left out and told
          // (byte positions: the head of the line may hold double-byte names)
          if (EdiList_Digits(bytes, lay->totalAt, 10) && EdiList_Digits(bytes, lay->shareAt, 10) &&
              EdiList_Digits(bytes, lay->claimAt, 10)) {
            r.total += EdiList_Number(line, lay->totalAt, 10);
            r.share += EdiList_Number(line, lay->shareAt, 10);
            r.claim += EdiList_Number(line, lay->claimAt, 10);
          } else {
            ++r.badNumbers;
          }
          lastSerial = s;
        }
      }
      if (s > run.last) break;
    }
    progress += double(bytes.size()) * 100;
    if (lay->oldLayout) {
      if (run.progress) run.progress(EdiList_Progress(QString::number(qint64(progress / length) + 1), r));
    } else if (r.count % 20 == 0) {
      if (run.progress) run.progress(EdiList_Progress(QString::number(qint64(progress / length) + 1), r));
      if (run.pump) run.pump();
    }
  }
  f.close();
  store.SetMaxRows(storeRows);
  list.SetMaxRows(listRows);
  if (run.progress && !lay->oldLayout) run.progress(EdiList_Progress(QStringLiteral("100"), r));
  return r;
}

}  // namespace qel
