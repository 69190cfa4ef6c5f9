// The prescription's 2-D barcode text and picture.
#include <QFile>

#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/prescription/ps_print.h"
#include "platform/print/edb_maker.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// Offsets follow from the widths: 0 "#EDB212" 7, 1 "L" 1, 2 "#A" 2, then the fields of the print.
const int kHeadWidth[36] = {7,  1,  2,  1,  2,  2,  13, 15, 30, 20, 20, 40, 20, 20, 20, 20, 13, 2,
                            20, 10, 40, 13, 20, 13, 60, 6,  20, 8,  2,  5,  5,  4,  8,  150, 200, 0};

// One field of a medicine row: its width in bytes, whether it is filled from the right, and its
// blank form.
struct MediField {
  int width;
  bool right;
  const char* def;
};
// The widths add up to 132 bytes a row. Field 9 has no width and stays empty.
const MediField kMedi[10] = {{2, false, "  "},   {1, false, " "},      {1, false, " "}, {9, false, "         "},
                             {7, true, "    000"}, {3, true, "  0"},    {3, true, "  0"}, {6, false, "      "},
                             {100, false, ""},    {0, false, ""}};

// Twelve significant digits hide binary noise: 0.07 × 100 prints as 7.
QString Number_Text(double v) { return QString::number(v, 'g', 12); }

QString Text_At(Spread& s, int row, int col) { return s.GetText(row, col); }

}  // namespace

// Returns exactly width bytes in code page 949, where a Korean character takes two. "가나다" in 5
// bytes gives "가나" and one blank.
QByteArray Edb_Field(const QString& text, int width, bool right) {
  if (width <= 0) return {};
  // whole characters only: one that would cross the field's end is left out
  QByteArray out;
  const QString t = text;
  if (!right) {
    for (QChar c : t) {
      const QByteArray b = Cp949_Encode(QString(c));
      if (out.size() + b.size() > width) break;
      out += b;
    }
    return out + QByteArray(width - out.size(), ' ');
  }
  // Filled from the last character back, so a text that is too long loses its front: 12345678 in 7
  // bytes keeps 2345678.
  for (int i = int(t.size()) - 1; i >= 0; --i) {
    const QByteArray b = Cp949_Encode(QString(t[i]));
    if (out.size() + b.size() > width) break;
    out.prepend(b);
  }
  return QByteArray(width - out.size(), ' ') + out;
}

// Starts with every field at full width, so fields that are never set still hold their place. One
// blank medicine row exists from the start and remains when no medicine is added.
Class_BarCode::Class_BarCode() {
  head_.resize(36);
  head_[0] = "#EDB212";
  head_[1] = "L";
  head_[2] = "#A";
  for (int i = 3; i <= 34; ++i) head_[size_t(i)] = QByteArray(kHeadWidth[i], ' ');
  std::vector<QByteArray> row;
  for (const MediField& f : kMedi) row.push_back(QByteArray(f.def).leftJustified(f.width, ' ', true));
  row[8] = QByteArray(100, ' ');
  row[9].clear();
  medi_.push_back(row);
}

void Class_BarCode::Set_EDB_Head(int index, const QString& text) {
  // The three leading marks and the empty last entry cannot be overwritten.
  if (index < 3 || index > 34) return;
  head_[size_t(index)] = Edb_Field(text, kHeadWidth[index], false);
}

QByteArray Class_BarCode::EDB_Head(int index) const {
  return index >= 0 && index < 36 ? head_[size_t(index)] : QByteArray();
}

void Class_BarCode::Set_EDB_Medi(int field, int row, const QString& text) {
  if (field < 0 || field > 8 || row < 0) return;
  // A row past the end adds just one row and writes there, whatever number was asked for: row 5 on
  // a fresh object becomes row 1. Callers must therefore count rows without gaps.
  if (row >= int(medi_.size())) {
    Class_BarCode fresh;
    medi_.push_back(fresh.medi_[0]);
    row = int(medi_.size()) - 1;
  }
  QString value = text;
  // The dose is stored in hundredths, so 1.5 becomes 150, padded on the left to 7 bytes.
  if (field == 4) value = Number_Text(Val(text) * 100);
  else if (field == 5 || field == 6) value = Number_Text(Val(text));
  medi_[size_t(row)][size_t(field)] = Edb_Field(value, kMedi[field].width, kMedi[field].right);
}

QByteArray Class_BarCode::EDB_Medi(int field, int row) const {
  if (row < 0 || row >= int(medi_.size()) || field < 0 || field > 9) return {};
  return medi_[size_t(row)][size_t(field)];
}

// The text has no separators, so a reader depends on the fixed widths: 832 bytes of head, 132 for
// each medicine row and 2 for the end mark, or 1230 bytes with three rows.
QByteArray Class_BarCode::Text() const {
  QByteArray t;
  for (const QByteArray& h : head_) t += h;
  for (const auto& row : medi_)
    for (const QByteArray& f : row) t += f;
  return t + "#E";
}

// An empty BarCodeImage tells that the encoder returned -1; otherwise it names the picture file.
void Class_BarCode::Make_BarCode() {
  // the text stays in memory: it holds the patient's identity, address and insurer data
  BarCodeImage = EDBInker(Text(), QStringLiteral("C:\\Qel")) == -1 ? QString() : Ps_BarcodePath();
}

QString Ps_BarcodePath() { return QStringLiteral("c:\\qel\\edbimg.bmp"); }

void Ps_BarcodeFill(const PsPrintPanel& p, const PsCounts& c, Class_BarCode& bc) {
  const int k = p.visitKind;
  // Kinds in none of these groups leave the text empty, which is written as a blank.
  QString insKind;
  if (k == 1 || k == 7 || k == 16 || k == 17) insKind = "1";
  else if ((k >= 2 && k <= 5) || (k >= 8 && k <= 11)) insKind = "2";
  else if (k == 14 || k == 15) insKind = "3";
  else if (k == 12 || k == 13) insKind = "4";
  else if (k == 0 || k == 6) insKind = "5";
  bc.Set_EDB_Head(3, insKind);
  bc.Set_EDB_Head(4, k == 16 || k == 17 ? QStringLiteral("1") : QString());
  QString aid;
  if (k == 2 || k == 8) aid = p.specialCase == 3 ? "3" : "1";
  else if (k == 3 || k == 4 || k == 9 || k == 10) aid = "2";
  else if (k == 5 || k == 11) aid = "6";
  bc.Set_EDB_Head(5, aid);
  // The eight-digit issue date and the five-digit number fill the 13 bytes exactly.
  bc.Set_EDB_Head(6, p.MaskCb[0] + p.MaskCb[1]);
  const QString inst = Setting_InstitutionNo();
  // A number beginning with PN is not passed on; the field stays blank.
  bc.Set_EDB_Head(7, inst.startsWith(QLatin1String("PN")) ? QStringLiteral(" ") : inst);
  bc.Set_EDB_Head(8, Setting_ClinicName());
  bc.Set_EDB_Head(9, Setting_ClinicPhone());
  bc.Set_EDB_Head(10, Setting_FaxNo());
  bc.Set_EDB_Head(11, Setting_Email());
  bc.Set_EDB_Head(12, p.Ps_DrName);
  bc.Set_EDB_Head(13, QStringLiteral("의사"));
  bc.Set_EDB_Head(14, p.Ps_DrLicence);
  bc.Set_EDB_Head(15, p.psnm);
  bc.Set_EDB_Head(16, p.psid);
  const int rel = p.Pat_Relation;
  // Relations 2 and 3 trade places against the plain rule of adding one: 0 gives 1, 1 gives 2, 2
  // gives 4 and 3 gives 3.
  bc.Set_EDB_Head(17, rel == 2 ? QStringLiteral("4") : rel == 3 ? QStringLiteral("3") : QString::number(rel + 1));
  bc.Set_EDB_Head(18, p.Pat_CardNo);
  bc.Set_EDB_Head(19, p.Pat_Insurer);
  bc.Set_EDB_Head(20, p.Pat_InsurerName);
  bc.Set_EDB_Head(21, QString(13, ' '));
  bc.Set_EDB_Head(22, p.Pat_InsuredName);
  bc.Set_EDB_Head(23, Rec_Person.Pid);
  bc.Set_EDB_Head(24, Trim(Trim(Rec_Person.Addr1) + QStringLiteral(" ") + Trim(Rec_Person.Addr2)));
  bc.Set_EDB_Head(25, Rec_Person.Post);
  bc.Set_EDB_Head(26, Rec_Person.Tel);
  // Head field 27 is left blank. Going through Val drops leading zeros, so department 01 is
  // written as 1.
  bc.Set_EDB_Head(28, Number_Text(Val(Setting_Department())));
  bc.Set_EDB_Head(29, p.discode1);
  bc.Set_EDB_Head(30, p.discode2);
  QString special;
  if (p.ChtSp2 && !Trim(p.ChtSp2->GetText(1, 8)).isEmpty()) special = p.ChtSp2->GetText(1, 8);
  bc.Set_EDB_Head(31, special);
  bc.Set_EDB_Head(32, Number_Text(Val(p.MaskCb[2])));

  Spread& list = *p.SpCb[0];
  // One counter runs through all three groups, which keeps the rows free of gaps as Set_EDB_Medi
  // needs.
  int row = 0;
  auto add = [&](int r, PsLine kind) {
    const int br1 = Class(list, r, 7), br3 = Class(list, r, 11);
    const bool covered = br1 == 12 || br1 == 13 || (br1 >= 16 && br1 <= 21);
    bc.Set_EDB_Medi(0, row, kind == PsLine::Drug ? QStringLiteral("#B") : QStringLiteral("#C"));
    bc.Set_EDB_Medi(1, row,
                    covered ? QStringLiteral("1")
                            : (Text_At(list, r, 1).contains(QStringLiteral("부담100%")) ? QStringLiteral("3") : QStringLiteral("2")));
    QString kindText;
    // br1 12 and 13 give 1 and 2; for the other drug lines br3 3 and 4 give the same 1 and 2.
    if (kind == PsLine::Drug) kindText = QString::number(br1 == 12 || br1 == 13 ? br1 - 11 : br3 - 2);
    else kindText = kind == PsLine::OutInjection ? QStringLiteral("2") : QStringLiteral("1");
    bc.Set_EDB_Medi(2, row, kindText);
    bc.Set_EDB_Medi(3, row, Text_At(list, r, 9));
    bc.Set_EDB_Medi(4, row, Text_At(list, r, 2));
    bc.Set_EDB_Medi(5, row, Text_At(list, r, 3));
    bc.Set_EDB_Medi(6, row, Text_At(list, r, 4));
    bc.Set_EDB_Medi(8, row, Text_At(list, r, 6));
    ++row;
  };
  const PsLine groups[3] = {PsLine::Drug, PsLine::OutInjection, PsLine::InInjection};
  const int counts[3] = {c.n, c.m, c.l};
  // The list is walked once per group, so the barcode holds drugs first, then outside and in-house
  // injections, whatever order the list has.
  for (int g = 0; g < 3; ++g) {
    if (counts[g] <= 0) continue;
    for (int r = 1; r <= list.MaxRows() && !Text_At(list, r, 1).isEmpty(); ++r)
      if (Ps_LineKind(list, r) == groups[g]) add(r, groups[g]);
  }
}

}  // namespace qel
