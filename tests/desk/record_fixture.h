// The chart record and the desk receipts: a visit's content, the settings of a clinic that prints
// it, and golden outputs kept readable (code page 949 decoded, control bytes as <n>, a line break
// after each byte 10) but compared byte for byte.
#pragma once
#include <gtest/gtest.h>

#include <QFile>
#include <memory>

#include "core/settings.h"
#include "desk/print/chart_record.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "tests/desk/print_clinic.h"
#include "tests/support/temp_root.h"

namespace qel::test {

// The bytes as a readable text: every byte below 32 (and "<") written as <n>, a line break after
// <10>; everything else decoded from code page 949.
inline QString Escaped(const QByteArray& bytes) {
  QString out;
  QByteArray run;
  auto flush = [&] {
    out += Cp949_Decode(run);
    run.clear();
  };
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 32 || b == '<') {
      flush();
      out += QStringLiteral("<%1>").arg(int(b));
      if (b == 10) out += QLatin1Char('\n');
    } else {
      run += ch;
    }
  }
  flush();
  return out;
}

// The texts of a page document, one "x,y:text" per step (character units, one decimal).
inline QString DocText(const PageDocument& doc) {
  QString out;
  for (const PrintStep& s : doc.Texts())
    out += QStringLiteral("%1,%2:%3\n").arg(doc.FromTwipsX(s.x), 0, 'f', 1).arg(doc.FromTwipsY(s.y), 0, 'f', 1).arg(s.text);
  return out;
}

// Compares with tests/desk/golden/<name>; writes it instead when QEL_GOLDEN_WRITE is set (after a
// reviewed change of a layout).
inline void Golden_Text(const QString& name, const QString& actual) {
  const QString path = QStringLiteral(QEL_SOURCE_DIR "/tests/desk/golden/") + name;
  if (qEnvironmentVariableIsSet("QEL_GOLDEN_WRITE")) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(actual.toUtf8());
    return;
  }
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
  EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), actual.toStdString()) << name.toStdString();
}

class RecordTest : public PrintClinic {
 public:
  void SetUp() override {
    PrintClinic::SetUp();
    Clinic_Day();
    Setup_Ary(10) = "02-555-1234";
    Setup_Ary(141) = "YES";
    Setup_Ary(142) = "YES";
    Setup_Ary(143) = "3";
    Setup_Ary(158) = "YES";
    Setup_Ary(351) = "1.의약분업";
    Setup_Ary(373) = "YES";
    Setup_Ary(455) = "YES";
    Setup_Ary(242) = "YES";
    c_.ChartNo = "1234";
    c_.VisitDate = "20261217";
    c_.Name = "홍길동";
    c_.ClassText = "01.보험외래";
    c_.ConsultText = "04.재진";
    c_.SpecialText = "00.구분없음";
    c_.DisCodes = QStringList{"J0390", "K297"};
    c_.DisNames = QStringList{"급성 편도염", "위염"};
    c_.Jumin = "8001011234567";
    c_.Insurer = "11111";
    c_.InsuredName = "홍부모";
    c_.CardNo = "12345678901";
    c_.Tel = "010-1111-2222";
    c_.Memo = "페니실린 알레르기";
    c_.AgeText = "46.11";
    c_.Symptoms = QStringList{"인후통", "발열 3일"};
    c_.Orders = {Order("AA157", "재진진찰료-의원", 1, 1, "", 1), Order("641900350", "타이레놀정500밀리그램", 3, 3, "TID", 11),
                 Order("NA4", "주사료", 0.5f, 1, "", 18)};
    c_.Received = 5500;
    c_.OrderNo = 7;
    c_.IssueDate = "20261217";
    c_.IssueSeq = "00003";
    c_.BasicName = "혈압";
    c_.BasicValue = "120/80";
    c_.ExamHeads = QStringList{"시력", "안압"};
    c_.ExamFirst = QStringList{"1.0", "15"};
    c_.ExamSecond = QStringList{"0.8", "16"};
    c_.Time = "10:30";
  }
  void TearDown() override {
    PrintClinic::TearDown();
    Clock_Set(QDateTime());
  }
  static RecordOrder Order(const QString& code, const QString& name, float dose, float days, const QString& usage, int16_t cat) {
    RecordOrder o;
    o.code = code;
    o.name = name;
    o.dose = dose;
    o.days = days;
    o.usage = usage;
    o.usageText = usage;
    o.category = cat;
    return o;
  }

  RecordContent c_;
};

}  // namespace qel::test
