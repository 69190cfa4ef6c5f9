#include "statistics/claim/psy_aid_qr.h"

#include <array>
#include <utility>

#include "core/code_helpers.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "statistics/claim/frm_tbl5.h"
#include "core/setting_names.h"

namespace qel {
namespace {

QString QrText(const Spread& g, int r, int c) { return Trim(g.GetText(r, c)); }
double QrNum(const Spread& g, int r, int c) { return Val(g.GetText(r, c)); }
QString QrWhole(double v) { return QString::number(int64_t(Fix(v))); }

QString Qr9(int n, const QString& v) { return EdiField_Format(QStringLiteral("9"), QString::number(n), v); }
QString QrX(int n, const QString& v) { return EdiField_Format(QStringLiteral("X"), QString::number(n), v); }

// The resident number without its dash: characters 1 to 6 and 8 to 14.
QString QrJumin(const QString& id) { return id.left(6) + id.mid(7, 7); }

// The applied fee class as the digit the sheet's own classes give it ("⑦" is 7): a 9(1) field stays
// one byte, so the record keeps its length.
QString QrClass(const QString& s) {
  if (s.size() == 1 && s[0].unicode() >= 0x2460 && s[0].unicode() <= 0x2468)
    return QString::number(s[0].unicode() - 0x2460 + 1);
  return s;
}

// Fields 3 to 10: serial, institution, facility, householder, patient, resident number, disease, day.
QString QrIdent(const Spread& g, int r, int serial) {
  return Qr9(6, QString::number(serial)) + QrX(8, QrText(g, r, 1)) + QrX(13, QrText(g, r, 3)) +
         QrX(12, QrText(g, r, 5)) + QrX(14, QrText(g, r, 6)) + Qr9(13, QrJumin(QrText(g, r, 7))) +
         QrX(5, QrText(g, r, 8)) + Qr9(8, QrText(g, r, 10));
}

QString QrInpatient(const Spread& g, int r, int serial) {
  return QStringLiteral("08") + Setting_InstitutionNo() + QrIdent(g, r, serial) + Qr9(3, QrWhole(QrNum(g, r, 12))) +
         Qr9(3, QrWhole(QrNum(g, r, 13))) + Qr9(1, QrText(g, r, 4)) + Qr9(10, QrWhole(QrNum(g, r, 14))) +
         Qr9(10, QrWhole(QrNum(g, r, 15))) + Qr9(10, QrWhole(QrNum(g, r, 18))) + Qr9(1, QrClass(QrText(g, r, 11))) +
         Qr9(8, QrWhole(QrNum(g, r, 17))) + Qr9(8, QrWhole(QrNum(g, r, 16))) + QStringLiteral("M");
}

// What one resident number's outpatient records sum so far.
struct QrOutSums {
  double visits = 0, drugDays = 0, monthDays = 0, total = 0, copay = 0, claim = 0, disabled = 0;
  double issued = 0, rxDays = 0, check = 0;
  std::array<QString, 10> numbers{};
};

QString QrOutpatient(const Spread& g, int r, int serial, const QrOutSums& s) {
  QString rec = Setting_InstitutionNo() + QrIdent(g, r, serial) + Qr9(3, QrWhole(s.visits)) + Qr9(3, QrWhole(s.drugDays)) +
                Qr9(3, QrWhole(s.monthDays)) + Qr9(1, QrText(g, r, 4)) + Qr9(10, QrWhole(s.total)) +
                Qr9(10, QrWhole(s.copay)) + Qr9(10, QrWhole(s.claim)) + Qr9(8, QrWhole(s.disabled)) +
                Qr9(2, QrWhole(s.issued)) + Qr9(3, QrWhole(s.rxDays)) + Qr9(6, QrWhole(s.check));
  for (const QString& n : s.numbers) rec += Qr9(13, n);
  return rec + QStringLiteral("M");
}

QString QrHead() {
  return QStringLiteral("서식번호 : 08") + QString(73, QLatin1Char(' ')) + QStringLiteral("요양기관번호 :") +
         Setting_InstitutionNo();
}

void QrPage_Head(PageDocument& doc, bool inpatient) {
  doc.SetScaleMode(PrintUnit::Twips);
  doc.TextAt(200, 200, QrHead());
  doc.TextAt(200, 600, inpatient ? QStringLiteral("정신과 정액 의료급여 비용명세서(입원)")
                                 : QStringLiteral("정신과 정액 의료급여 비용명세서(외래)"));
}

}  // namespace

PsyAidQrLayout PsyAidQr_Codes(const Spread& g, bool inpatient) {
  PsyAidQrLayout out;
  if (inpatient) {
    int j = 1, k = 0;
    for (int r = 1; r <= g.MaxRows(); ++r) {
      if (j > 7) {
        ++out.pages;
        j = 1;
      }
      if (QrNum(g, r, 12) <= 0) continue;
      ++k;
      ++j;
      out.codes.push_back({out.pages, 2000.0 * j - 2000, k, Cp949_Encode(QrInpatient(g, r, k))});
    }
    return out;
  }
  int p = 1, step = 1, serial = 0;
  QString lastId, text;
  QrOutSums sums;
  for (int r = 1; r <= g.MaxRows(); ++r) {
    if (QrNum(g, r, 11) <= 0) continue;
    if (p > 13) {
      ++out.pages;
      p = step = 1;
    }
    const QString id = QrText(g, r, 7);
    if (id != lastId) {
      text = QStringLiteral("08");
      sums = QrOutSums();
      lastId = id;
      p += step;
      ++serial;
    } else if (QrNum(g, r, 4) != 1) {
      p += step;
      ++serial;
    } else if (p == 1) {
      // a statement carried over to a new page takes its first slot, never the head's place
      p += step;
    }
    step = 2;
    sums.visits += QrNum(g, r, 11);
    sums.monthDays += QrNum(g, r, 14);
    sums.total += QrNum(g, r, 15);
    sums.copay += QrNum(g, r, 16);
    sums.disabled += QrNum(g, r, 17);
    sums.claim += QrNum(g, r, 18);
    if (r % 2 == 1) {
      sums.drugDays += QrNum(g, r, 12);
    } else {
      const QString issues = QrText(g, r, 13);
      const int commas = int(issues.count(QLatin1Char(',')));
      const QStringList items = issues.split(QLatin1Char(','));
      sums.issued += commas;
      sums.rxDays += QrNum(g, r, 12);
      sums.check = 0;
      for (int i = 0; i < commas; ++i) {
        const QString item = Trim(items[i]);
        sums.check += Val(item.right(5));
        // nine fields in order; a tenth number takes the first field again
        if (i < 10) sums.numbers[size_t(i < 9 ? i : 0)] = QString(item).remove(QLatin1Char('-'));
      }
    }
    text += QrOutpatient(g, r, serial, sums);
    PsyAidQrCode code{out.pages, 1000.0 * p, serial, Cp949_Encode(text)};
    // a kind-1 statement's next row keeps its slot: its code, holding the earlier records too, takes
    // the place of the earlier code instead of being drawn over it, so no code lies under another
    if (!out.codes.empty() && out.codes.back().page == code.page && out.codes.back().y == code.y)
      out.codes.back() = std::move(code);
    else
      out.codes.push_back(std::move(code));
  }
  return out;
}

bool PsyAidQr_Documents(const Spread& g, bool inpatient, std::vector<PageDocument>* docs, QString* err) {
  const PsyAidQrLayout layout = PsyAidQr_Codes(g, inpatient);
  docs->clear();
  size_t next = 0;
  for (int page = 1; page <= layout.pages; ++page) {
    PageDocument doc;
    QrPage_Head(doc, inpatient);
    for (; next < layout.codes.size() && layout.codes[next].page == page; ++next) {
      const PsyAidQrCode& c = layout.codes[next];
      QString why;
      const QImage img = Barcode_ImageBytes(BarcodeKind::QrCode, c.payload, &why);
      if (img.isNull()) {
        if (err) *err = QStringLiteral("바코드가 생성되지 않았습니다.");
        return false;
      }
      doc.TextAt(200, c.y - 300, QStringLiteral("일련번호 : ") + QString::number(c.serial));
      doc.ImageInBox(1000, c.y, 7500, 1250, img);
    }
    docs->push_back(std::move(doc));
  }
  return true;
}

void PsyAidQr_Print(FrmTbl5& w, bool inpatient) {
  std::vector<PageDocument> docs;
  QString err;
  const bool made = PsyAidQr_Documents(*w.Sptbl[4], inpatient, &docs, &err);
  // the pages ended before a failure are printed; the page in progress is given up
  for (const PageDocument& doc : docs) {
    QString why;
    if (!Print_Document(doc, PrinterChoice{}, &why)) {
      Msg_Box(why, vbExclamation, QStringLiteral("확인"));
      return;
    }
  }
  if (!made) {
    Msg_Box(err, vbExclamation, QStringLiteral("확인"));
    return;
  }
  Msg_Box(QStringLiteral("출력완료"), vbInformation, QStringLiteral("출력완료"));
}

}  // namespace qel
