// The ordinary outpatient statements of a claim month: one grouping routine that turns a visit
// sequence into claim-list rows under a set of rules, and AskList_Search3, which reads the month's
// visits, groups them and finishes the whole list (sort, settled amounts, numbering, summary).
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace qel {

class ClaimListHost;
class Spread;

// A visit's first order page as the list loaders read it, with the patient's first diagnosis code.
struct ClaimVisit {
  QString key, code, ymd;
  int16_t gb1 = 0, gb2 = 0, gb3 = 0, gb4 = 0, gb5 = 0;
  int16_t tn1 = 0, tn2 = 0;
  QString tt1;
  int16_t johapBun = 0;
  QString johap, jumin, nm;
  int16_t yulyek = 0;
  double so1 = 0, so2 = 0;
  int16_t ga = 0;
  double pga = 0, tot = 0, bu = 0, cho = 0, jang = 0, dae = 0;
  QString dcode1;
  // The registration kind (from 2008-04) and the support amount of the visit.
  int16_t gb6 = 0;
  double jiwon = 0;
};

// The rules of one grouping walk, as data.
struct ClaimGroupRules {
  // Special cases claimed apart: their visits of rate co-payment are special (a state of the row).
  std::vector<int16_t> specialKinds{5, 20, 21, 25, 26};
  // Modes (special case, 19 for a fixed-amount visit of a special kind) whose category takes "0"
  // after the visit-kind digit.
  std::vector<int16_t> zeroModes{5, 20};
  // The public-duty pass: rows by patient and insurer only, type "0.공", insurers 91/92 as "일반",
  // no diagnosis, no mutual-aid deduction.
  bool publicDuty = false;
  // The Catholic mutual-aid list: the co-payment less rate item 39 of the visit date.
  bool mutualAid = false;
  // Claim month yymm: sterilization rows are marked before "0412".
  QString yymm;
  // The special-kind and support lists: a visit is special by its special case alone (whatever
  // its co-payment basis), its age is taken by that case, a fixed amount is "3.액" (no "33.액").
  bool kindOnlySpecial = false;
  // A change of the registration kind gb6 starts a row (support lists).
  bool byGb6 = false;
  // The support lists' mutual-aid column 9: rate item 39 less the share.
  bool mutualAidRate = false;
  // Column 50: not written, 0, or the support amounts of the visits from 2008-04-01.
  enum Support { SupportNone, SupportZero, SupportSum } support = SupportNone;
};

// The walk of one grouping: visits in query order become rows appended to the list (from its
// current MaxRows on). The diagnosis lookup takes a stripped code and answers whether the master
// holds it, replacing the code by the master's and giving the cost limit.
class ClaimGrouper {
 public:
  using DisLookup = std::function<bool(QString& code, QString& limit)>;
  ClaimGrouper(Spread& list, ClaimGroupRules rules, DisLookup lookup = {});

  // One visit; taken false for a visit the additional claim's filter leaves out (it still counts
  // for the age comparison and the sterilization mark).
  void Add(const ClaimVisit& v, bool taken = true);

  // The statement counter as the walk left it.
  int Counter() const { return counter_; }
  int FirstRow() const { return firstRow_; }
  int LastRow() const { return row_; }
  // Resident number of a row this walk made ("" for another row).
  QString RowJumin(int row) const;

 private:
  void NewRow(const ClaimVisit& v, int16_t mode, double age, bool special);
  void AddToRow(const ClaimVisit& v);
  double CoPay(const ClaimVisit& v) const;
  void SetKey(int row, const QString& digit, const QString& jumin, const QString& type);

  Spread& list_;
  ClaimGroupRules rules_;
  DisLookup lookup_;
  int firstRow_ = 0, row_ = 0;
  int16_t prevGb1_ = 0, prevYulyek_ = 0, prevGb6_ = 0;
  QString prevCode_, prevJohap_, prevAge_;
  bool started_ = false, rowSpecial_ = false;
  int counter_ = 0;
  bool splitLast_ = false;
  std::vector<QString> jumins_;
  // The current row's running sums.
  double tot_ = 0, bu_ = 0, so1_ = 0, so2_ = 0, pga_ = 0, cho_ = 0, jang_ = 0, dae_ = 0, jiwon_ = 0;
  int count_ = 0;
  QString days_, tn1_;
};

// The elderly age at a visit date: 65 from 2000-07-01, 70 before.
int ClaimElderly_Age(const QString& ymd);
// A visit's age as a number (years.months); 30 when it cannot be computed.
double ClaimVisit_Age(const ClaimVisit& v, int16_t mode);

// Relabels the public-duty rows from first to last by the first rate or amount row of the same
// patient among the rows from from21 to to21 (category 21), with the walk's counter.
void AskList_PublicMatch(Spread& list, const ClaimGrouper& pub, int from21, int to21, int counter);

// The settled amounts of every row (columns 20 to 22), the average per visit (42) and its colour.
void AskList_Settle(Spread& list);

// Loads the ordinary outpatient statements of the claim month into the list element and finishes the
// whole list. The caller's kind element (kind) chooses the insurers; dept the department filter.
void AskList_Search3(ClaimListHost& win, int16_t list, int16_t dept, int16_t kind, int16_t year, int16_t month);

}  // namespace qel
