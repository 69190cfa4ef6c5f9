// The grids of one statement as the claim-file writers read them (list row, fee lines, diseases,
// prescriptions), the field builders of the record layouts and the line-by-line file comparison.
#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "claim/files/disk_write.h"
#include "claim/files/edi_detail.h"
#include "claim/files/edi_write.h"
#include "claim/files/record_grids.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"

namespace qel::test {

// Field builders after the layout tables: X text padded to n bytes, N digits zero-filled to n.
inline QString X(const QString& v, int n) {
  const int bytes = int(Cp949_Encode(v).size());
  return v + QString(std::max(0, n - bytes), ' ');
}
inline QString N(const QString& v, int n) { return QString(std::max(0, n - int(v.size())), '0') + v; }

// Line by line, readable, before the byte comparison.
inline void Same_Lines(const QByteArray& file, const QStringList& lines) {
  const QStringList got = Cp949_Decode(file).split(QStringLiteral("\r\n"));
  ASSERT_EQ(got.size(), lines.size() + 1);
  for (int k = 0; k < lines.size(); ++k) EXPECT_EQ(got[k].toStdString(), lines[k].toStdString()) << "line " << k + 1;
}

// The claim program joins the specific-detail step at start; a writer's test without the program's
// table puts this stand-in there: a statement with no detail lines.
inline void EdiDetail_StandIn() {
  EdiDetail_Hook = [](ClaimRecordGrids&, EdiStmt&, const EdiStmtNotes&) { return true; };
}
// The same for the details the writers read (approvals, referral, notes): none.
inline void EdiDetail_InputNone() {
  EdiDetail_Input = [](const EdiStmt&) { return EdiDetailInput{}; };
}

class StatementGrids {
 protected:
  // psCols: the prescription grid's width, which the form decides.
  explicit StatementGrids(int psCols) : psCols_(psCols) {}

  // Empty fee, disease and prescription grids of the sizes the run gives them.
  void ClearStatement() {
    fee_.Reset();
    fee_.SetMaxRows(160);
    fee_.SetMaxCols(29);
    dis_.Reset();
    dis_.SetMaxRows(12);
    dis_.SetMaxCols(13);
    ps_.Reset();
    ps_.SetMaxRows(0);
    ps_.SetMaxCols(psCols_);
  }
  // The statement of list row `row` over these grids, of 2008-03.
  EdiStmt Statement(int row) {
    EdiStmt st;
    st.list = &list_;
    st.row = row;
    st.fee = &fee_;
    st.dis = &dis_;
    st.ps = &ps_;
    st.yyyymm = "200803";
    return st;
  }
  void Amounts(int total, int share, int claimed, int disabled = 0, int advance = 0) {
    fee_.SetText(38, 5, QString::number(total));
    fee_.SetText(39, 5, QString::number(share));
    fee_.SetText(42, 5, QString::number(claimed));
    fee_.SetText(40, 5, QString::number(disabled));
    fee_.SetText(41, 5, QString::number(advance));
  }
  void Patient(const QString& insurer, const QString& cert, const QString& name, const QString& jumin) {
    fee_.SetText(100, 2, insurer);
    fee_.SetText(103, 2, cert);
    fee_.SetText(104, 2, name);
    fee_.SetText(106, 2, name);
    fee_.SetText(107, 2, jumin);
  }
  void FeeLine(int r, const QString& sec, const QString& item, const QString& kind, const QString& code, const QString& price,
               const QString& daily, const QString& days, const QString& amount, const QString& usage = {}) {
    fee_.SetText(r, 6, sec);
    fee_.SetText(r, 7, item);
    fee_.SetText(r, 8, kind);
    fee_.SetText(r, 10, code);
    fee_.SetText(r, 13, price);
    fee_.SetText(r, 14, daily);
    fee_.SetText(r, 15, days);
    fee_.SetText(r, 16, amount);
    fee_.SetText(r, 20, usage);
  }

  // Three health-insurance outpatients of 2008-03 (claim 0012, group 2), each with a fee line and a
  // diagnosis, written by the EDI or the diskette writer, then the group's header as the claim run
  // fills it (its statement count kept).
  void Write_ThreeOutpatients(ClaimRecordGrids& grids, bool edi) {
    const char* names[] = {"홍길동", "KIM", "이순신"};
    Edi_GroupTotals = EdiGroupTotals{};
    int32_t next = 2;
    for (int row = 1; row <= 3; ++row) {
      list_.SetText(row, 0, QString::number(row));
      list_.SetText(row, 3, "21");
      list_.SetText(row, 4, QString::number(100 + row));
      list_.SetText(row, 11, "03");
      ClearStatement();
      Amounts(10000 * row, 3000 * row, 7000 * row);
      Patient("9876543210", "12345678901", names[row - 1], "8001011234567");
      fee_.SetText(2, 4, QString::number(10000 * row));
      FeeLine(2, "01", "01", "1", "AA154000", QString::number(10000 * row), "1", "1", QString::number(10000 * row));
      dis_.SetText(1, 1, "J00");
      EdiStmt st = Statement(row);
      st.ediNo = "0012";
      st.group = 2;
      st.nextLine = next;
      st.days[3] = 1;
      st.startYmd = "20080303";
      EXPECT_TRUE(edi ? Edi_Write(grids, st) : Disk_Write(grids, st)) << grids.Record_Refused.toStdString();
      next = st.nextLine;
    }
    Edi_GroupTotals.outCount = 3;
    if (edi) {
      EXPECT_TRUE(EdiHead_Fill(grids, {"200803", 2, 0, "20080405", "0012", "0", nullptr}));
    } else {
      DiskHeadArgs a;
      a.yyyymm = "200803";
      a.group = 2;
      a.runDate = "20080405";
      a.nextLine = &next;
      EXPECT_TRUE(DiskHead_Fill(grids, a));
    }
  }

  Spread list_, fee_, dis_, ps_;

 private:
  int psCols_;
};

}  // namespace qel::test
