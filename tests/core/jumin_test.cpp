// Registration numbers, sex, ages and claim weeks.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>

#include "core/jumin.h"
#include "core/settings.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"

namespace qel {
namespace {

// Born 1980-05-20, male, with a right check digit.
const QString kMan1980 = QStringLiteral("8005201234567");

// Jumin_Check answers with a code, not a bool: 1 accepts the number, 9 refuses it, and 0 marks one
// with a front part but no usable back part. The check digit weighs the first twelve digits by 2
// to 9 and then 2 to 5, and takes (11 - sum mod 11) mod 10. For 8005201234567 the sum is 147, 147
// mod 11 is 4, and 11 - 4 gives the final 7.
TEST(Jumin, ResidentNumberTable) {
  struct Case {
    const char* number;
    int result;
    // True only where everything but the last digit passes, so a caller can tell a doubtful check
    // digit from a number that is wrong in itself.
    bool checkDigitOnly;
    const char* why;
  } cases[] = {
      {"8005201234567", 1, false, "born 1900s, valid"},
      {"8005201234568", 9, true, "born 1900s, wrong check digit"},
      {"0406153123456", 1, false, "born 2000s, valid"},
      {"0402294234565", 1, false, "born 29 February 2004, valid"},
      {"8501010123454", 1, false, "born 1800s (seventh digit 0), valid"},
      {"8501019123454", 9, false, "seventh digit 9 is refused"},
      {"8005205123456", 9, false, "seventh digit 5 (a foreigner's) is refused"},
      {"8005201000011", 1, false, "sum mod 11 = 0 gives check digit 1"},
      {"8005201000170", 1, false, "sum mod 11 = 1 gives check digit 0"},
      {"8013201234562", 9, false, "month 13"},
      {"8000201234560", 1, false, "month 00 passes"},
      {"8005321234567", 9, false, "day 32"},
      {"2101013987654", 9, true, "issued since 2020: the last digit is no check digit"},
      {"800520-", 0, false, "seven characters: a front part alone"},
      {"8005201000000", 0, false, "zeroed back part"},
      {"800520123456", 9, false, "twelve characters"},
      {"", 9, false, "empty"},
      {"80052O1234567", 9, false, "a letter in place of a digit"},
  };
  for (const Case& c : cases) {
    // The flag starts as the opposite of what is expected, so a call that leaves it unwritten
    // fails the case; accepted numbers must clear it too.
    bool only = !c.checkDigitOnly;
    EXPECT_EQ(Jumin_Check(c.number, &only), c.result) << c.why;
    EXPECT_EQ(only, c.checkDigitOnly) << c.why;
  }
}

// A foreigner's check digit is the resident one plus 2, mod 10. For 8005206123453 the weighted sum
// is 164, 164 mod 11 is 10, 11 - 10 is 1, and adding 2 gives the final 3. The ninth digit can make
// a number a foreigner's whatever the seventh says.
TEST(Jumin, ForeignerNumberTable) {
  struct Case {
    const char* number;
    bool valid;
    bool checkDigitOnly;
    const char* why;
  } cases[] = {
      {"8005205263455", true, false, "seventh digit 5 with ninth digit 6"},
      {"8005205123451", false, false, "seventh digit 5 without ninth digit 6"},
      {"8005201263454", true, false, "any seventh digit with ninth digit 6"},
      {"8005206123453", true, false, "seventh digit 6"},
      {"8005207123456", true, false, "seventh digit 7"},
      {"9001018123450", true, false, "seventh digit 8"},
      {"8005206123454", false, true, "wrong check digit"},
      {"8005201223452", false, false, "resident number: seventh 1, ninth not 6"},
      {"8005201616453", false, false, "positions 8-9 odd"},
      {"800520612345", false, false, "twelve characters"},
      {"", false, false, "empty"},
  };
  for (const Case& c : cases) {
    // A named copy is needed because Foreign_Check writes the trimmed number back into its
    // argument.
    QString n = c.number;
    bool only = !c.checkDigitOnly;
    EXPECT_EQ(Foreign_Check(n, &only), c.valid) << c.why;
    EXPECT_EQ(only, c.checkDigitOnly) << c.why;
  }
  QString padded = QStringLiteral("  8005206123453 ");
  EXPECT_TRUE(Foreign_Check(padded));
  EXPECT_EQ(padded, QStringLiteral("8005206123453"));  // trimmed in place
}

// JuminNo_Verify sends a typed number through the resident or the foreigner rule and rewrites the
// text as it goes.
TEST(Jumin, StaffRegisterCheck) {
  struct Case {
    const char* typed;
    bool valid;
    bool checkDigitOnly;
    // The text after the call. A number that passes, or fails by its check digit alone, comes back
    // as thirteen bare digits. Otherwise it is laid out for the eye: padded on the left with
    // spaces to thirteen characters, with a hyphen before the last seven, so 12345 becomes six
    // spaces, the hyphen, two spaces and 12345.
    const char* after;
  } cases[] = {
      {"800520-1234567", true, false, "8005201234567"},
      {"8005201234567", true, false, "8005201234567"},
      {"800520-1234568", false, true, "8005201234568"},
      {"040615-3123456", true, false, "0406153123456"},  // born from 2000 on
      {"040615-3123457", false, true, "0406153123457"},
      {"800520-6123453", true, false, "8005206123453"},  // a foreigner, by the foreigner rule
      {"800520-6123454", false, true, "8005206123454"},
      {"800520-9123453", false, false, "800520-9123453"},
      {"12345", false, false, "      -  12345"},
      {"80052012345678", false, false, "8005201-2345678"},
  };
  for (const Case& c : cases) {
    QString t = c.typed;
    bool only = !c.checkDigitOnly;
    EXPECT_EQ(JuminNo_Verify(t, &only), c.valid) << c.typed;
    EXPECT_EQ(only, c.checkDigitOnly) << c.typed;
    EXPECT_EQ(t, QString(c.after)) << c.typed;
  }
}

// Odd seventh digits are male (1) and even ones, 0 included, female (2). The century is the first
// two digits of the birth year: 9 and 0 give 18, 1, 2, 5 and 6 give 19, 3, 4, 7 and 8 give 20.
// With no digit in seventh place, as in a short or hyphenated number, sex is 0 and the century
// falls back to 18.
TEST(Jumin, SexAndCenturyFromTheSeventhDigit) {
  const struct {
    const char* number;
    int sex;
    int century;
  } cases[] = {
      {"8501019123454", 1, 18}, {"8501010123454", 2, 18}, {"8005201234567", 1, 19}, {"8005202234567", 2, 19},
      {"0406153123456", 1, 20}, {"0406154123456", 2, 20}, {"8005205123451", 1, 19}, {"8005206123453", 2, 19},
      {"0406157123456", 1, 20}, {"0406158123456", 2, 20}, {"800520", 0, 18},        {"800520-123456", 0, 18},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Jumin_Sex(c.number), c.sex) << c.number;
    EXPECT_EQ(Jumin_Century(c.number), c.century) << c.number;
  }
}

// The age reads as years, a point and two digits of completed months, so it is no decimal
// fraction: 35.03 is 35 years and 3 months. A month counts once the day of birth is reached: from
// 20 May, 25 August gives 3 months but 10 August only 2.
TEST(Jumin, AgeTextAroundBirthdays) {
  const struct {
    const char* number;
    const char* date;
    const char* age;
  } cases[] = {
      {"8005201234567", "2015-08-25", "35.03"},
      {"8005201234567", "2015-08-10", "35.02"},
      {"8005201234567", "2015-05-10", "34.11"},
      {"8005201234567", "2015-05-20", "35.00"},
      {"8005201234567", "2015-05-19", "34.11"},
      {"8005201234567", "20150621", "35.01"},
      {"0402294234565", "2005-02-28", "0.11"},  // leap-day child before the first 1 March
      {"0402294234565", "2005-03-01", "1.00"},
      {"0402294234565", "2008-02-29", "4.00"},
      {"0402294234565", "2004-02-29", "0.00"},
      {"8005001234568", "2015-08-25", "35.03"},  // day 00: counted from the 1st of the month
      {"8005201234567", "2015-8-15", "35.02"},
      {"0503153234567", "2010-03-14", "4.11"},  // born in the 2000s
      {"0503153234567", "2010-04-15", "5.01"},
      {"9905200234567", "2015-05-20", "116.00"},  // seventh digit 0: the 1800s
  };
  for (const auto& c : cases) {
    QString date = c.date;
    int32_t days = 0;
    EXPECT_EQ(Age_Text(date, c.number, 0, days), QString(c.age)) << c.number << " " << c.date;
    EXPECT_EQ(date.size(), 8) << "the date comes back as yyyymmdd";
  }
  QString date = QStringLiteral("2015-05-20");
  int32_t days = 0;
  Age_Text(date, kMan1980, 0, days);
  EXPECT_EQ(date, QStringLiteral("20150520"));
  // The days are plain calendar days from birth to the date, with the day of birth itself not
  // counted.
  EXPECT_EQ(days, QDate(1980, 5, 20).daysTo(QDate(2015, 5, 20)));
}

// The script stands in for the message dialogs from the start, so the single message expected at
// the end also proves that the earlier failures showed none.
TEST(Jumin, AgeTextWithoutABirthDate) {
  Dialog_Script script;
  QString date = QStringLiteral("20150825");
  // A value no calculation here would give, to show whether the call wrote to it.
  int32_t days = 77;
  EXPECT_EQ(Age_Text(date, kMan1980, 3, days), QStringLiteral("계산불능"));
  EXPECT_EQ(days, 77);  // special case 3 leaves the days alone
  EXPECT_EQ(Age_Text(date, "8013201234562", 0, days), QStringLiteral("계산불능"));
  // Without a birth date (month 13) the days become -1, unlike the special case above.
  EXPECT_EQ(days, -1);

  // A foreigner's number without a month counts from 1 January of the birth year.
  EXPECT_EQ(Age_Text(date, "8000206123456", 0, days), QStringLiteral("35.07"));
  EXPECT_EQ(days, QDate(1980, 1, 1).daysTo(QDate(2015, 8, 25)));

  // An unreadable date is reported and gives no age.
  QString bad = QStringLiteral("언젠가");
  EXPECT_EQ(Age_Text(bad, kMan1980, 0, days), QStringLiteral("계산불능"));
  EXPECT_EQ(script.Messages(), QStringList{QStringLiteral("형식이 일치하지 않습니다.")});
}

TEST(Jumin, AgeTextDefaultsToToday) {
  // An empty date means today, so the clock is pinned to make the age predictable.
  Clock_Set(QDateTime(QDate(2015, 8, 25), QTime(9, 0)));
  QString date;
  int32_t days = 0;
  EXPECT_EQ(Age_Text(date, kMan1980, 0, days), QStringLiteral("35.03"));
  EXPECT_EQ(date, QStringLiteral("20150825"));
  int32_t years = 0;
  // The first call filled the date in; it is emptied so that this call must take today again.
  date.clear();
  EXPECT_EQ(Age_TextYears(date, kMan1980, 0, years), QStringLiteral("35.03"));
  EXPECT_EQ(years, 35);
  EXPECT_EQ(Age_TextYears(date, kMan1980, 3, years), QStringLiteral("계산불능"));
  // Age_TextYears zeroes its number in special case 3, where Age_Text leaves its own alone.
  EXPECT_EQ(years, 0);
  // The pinned time is dropped so that it does not reach later tests.
  Clock_Set(QDateTime());
}

// Is_AgeDay is true only on the nth birthday itself. A child of 29 February has it on 1 March in
// ordinary years, as in 2010, and on the 29th in leap years, as in 2008.
TEST(Jumin, BirthdaysAndDaysOld) {
  const struct {
    const char* number;
    int n;
    const char* date;
    bool is;
  } birthdays[] = {
      {"0402294234565", 6, "20100301", true},  {"0402294234565", 6, "20100228", false},
      {"0402294234565", 4, "20080229", true},  {"0406153123456", 6, "20100615", true},
      {"0406153123456", 6, "20100614", false}, {"0406153123456", 6, "20100616", false},
      {"0406153123456", 6, "2010-06-15", true}, {"0", 6, "20100615", false},
  };
  for (const auto& c : birthdays) {
    QString d = c.date;
    EXPECT_EQ(Is_AgeDay(d, c.number, static_cast<int16_t>(c.n)), c.is) << c.number << " " << c.date;
  }

  const QString newborn = QStringLiteral("0801013123456");  // born 2008-01-01
  EXPECT_FALSE(Age_DaysReached("20080126", newborn, 27));
  // The day of birth counts as day 1, so 27 January is day 27 although only 26 days have passed.
  EXPECT_TRUE(Age_DaysReached("20080127", newborn, 27));
  EXPECT_TRUE(Age_DaysReached("2008-03-01", newborn, 27));
  EXPECT_FALSE(Age_DaysReached("20080301", "0813013123456", 27));  // no birth date
  EXPECT_FALSE(Age_DaysReached("20080301", "  ", 27));

  // Day 27 satisfies both functions, and without a birth date both are false, so neither can be
  // replaced by the negation of the other.
  EXPECT_TRUE(Age_WithinDays("20080127", newborn, 27));
  EXPECT_FALSE(Age_WithinDays("20080128", newborn, 27));
  EXPECT_FALSE(Age_WithinDays("20080110", "0", 27));
}

// Weeks run from Monday to Sunday and are cut at the ends of the month, so the first and last may
// be a single day.
TEST(Jumin, ClaimWeeks) {
  // June 2008 begins on a Sunday and ends on a Monday.
  EXPECT_EQ(Claim_Weeks(2008, 6), (QStringList{"1주 : 01~01", "2주 : 02~08", "3주 : 09~15", "4주 : 16~22",
                                               "5주 : 23~29", "6주 : 30~30"}));
  // March 2008: the 2nd is a Sunday.
  EXPECT_EQ(Claim_Weeks(2008, 3).first(), QStringLiteral("1주 : 01~02"));
  EXPECT_EQ(Claim_Weeks(2008, 2).size(), 5);
  // February 2008 begins on a Friday: 01~03 is the first week, and the fifth starts on Monday the
  // 25th and stops at the leap day.
  EXPECT_EQ(Claim_Weeks(2008, 2).last(), QStringLiteral("5주 : 25~29"));

  const struct {
    const char* month;
    const char* week;
    const char* outMonth;
    const char* outWeek;
  } prev[] = {
      {"200803", "1", "200802", "5"},
      {"200803", "3", "200803", "2"},
      {"200801", "1", "200712", "6"},
  };
  // Before week 1 comes the last week of the previous month, whose number depends on that month: 5
  // for February 2008, 6 for December 2007, where the 31st is a Monday. January also steps back a
  // year.
  for (const auto& c : prev) {
    QString m, w;
    Week_Prev(c.month, c.week, m, w);
    EXPECT_EQ(m, QString(c.outMonth)) << c.month << " " << c.week;
    EXPECT_EQ(w, QString(c.outWeek)) << c.month << " " << c.week;
  }
}

TEST(Jumin, WeekCombo) {
  // Hosp_Kind is a global shared with other tests, so its value is kept here and put back at the
  // end.
  const bool hosp = Hosp_Kind;
  QComboBox combo;
  combo.addItem("old");
  Hosp_Kind = false;
  Fill_WeekCombo("2008년", "06월", &combo);
  // Six weeks of June plus the whole-month entry at index 0; the old item is gone, so filling
  // clears the list first.
  ASSERT_EQ(combo.count(), 7);
  EXPECT_EQ(combo.itemText(0), QStringLiteral("0 : 월단위통합"));
  EXPECT_EQ(combo.itemText(1), QStringLiteral("1주 : 01~01"));
  EXPECT_EQ(combo.currentIndex(), 0);
  Hosp_Kind = true;  // hospitals claim by month only
  Fill_WeekCombo("2008", "06", &combo);
  EXPECT_EQ(combo.count(), 1);
  Hosp_Kind = hosp;
}

// A visit date in any of its written forms becomes yyyymmdd (eight characters stay as they are); a
// date that is no day keeps its digits.
TEST(Jumin, DateNormalize) {
  const char* cases[][2] = {{"2008-05-02", "20080502"}, {"2008-5-12", "20080512"}, {" 2008-12-31 ", "20081231"},
                            {"2008/05/02", "20080502"}, {"2008.5.12", "20080512"}, {"2008-02-30", "20080230"},
                            {"2008.5.12", "20080512"}, {"2008-0a-02", "20080a02"}};
  for (const auto& c : cases) {
    QString d = QString::fromLatin1(c[0]);
    // Separators go and a one-digit month is padded, but nothing is validated: 20080230 and
    // 20080a02 come out as they are, so eight characters are no proof of a real date.
    Date_Normalize(d);
    EXPECT_EQ(d, QString::fromLatin1(c[1])) << c[0];
  }
}

}  // namespace
}  // namespace qel
