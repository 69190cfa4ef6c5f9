// The side records a visit save keeps beside the chart: the visit's side row in the yearly
// side-row database (whether it carries "AH200"), the night-surcharge times of its order lines in
// the claim times database, and the arrival mark of its reservation.
#pragma once
#include <QString>

namespace qel {

class Spread;
struct DbError;
struct JointStep;

// The side row of the visit (setting 440 "YES" and the year's side-row database present). mode "D"
// (the delete command) clears the mark; otherwise the mark is set when the insurance class
// (kindText, ChtComBo(0)'s text) is 1 to 5 and an order row carries the claim code "AH200" with
// class "4" and a charged code. A false mark with no row writes nothing. False after a message when
// the row could not be written.
bool ListSub_Mark(const QString& chartNo, const QString& date, const QString& kindText, const Spread& order,
                  const QString& mode);
// The same row as a step of another write (the visit's save, the visit's deletion), so that a kill
// leaves the visit and its side row together: the mark is decided now, the row written by the step.
// True with no step (step->path empty) when there is nothing to write; false after a message when
// the side file's table cannot be made (then no step).
bool ListSub_Step(const QString& chartNo, const QString& date, const QString& kindText, const Spread& order,
                  const QString& mode, JointStep* step);
// The path of the year's side-row database (with ".mdb").
QString ListSub_Path(const QString& date);

// Tells that a side file could not be written: "<path> 데이타베이스 확인" and the error's text below.
void DbCheck_Tell(const QString& path, const DbError& e);

// Rebuilds the visit's rows of ask_tj (setting 33 + "_tj.mdb", when it exists) from column 28 of the
// order grid, in one transaction. False after a message when they could not be written (the
// stored rows are then as they were).
bool SimyaTime_Save(const QString& chartNo, const QString& date, const Spread& order);
// The same rows as a step of the visit's own write (the claim times database joined to it), so that
// a kill leaves the visit and its night-time marks together. False when that database is missing, or
// after a message when its table cannot be made: then no step.
bool SimyaTime_Step(const QString& chartNo, const QString& date, const Spread& order, JointStep* step);

// Marks the visit's reservation as arrived (tn1 1 becomes 9) when setting 100 begins "YES", as a
// step of the visit's own write (before the reservation is erased in it): a kill or a refused write
// leaves the reservation as it was, never marked arrived beside no visit. True with no step
// (step->path empty) when the setting is off or the reservation file is missing.
bool YeYak_HakInStep(const QString& chartNo, const QString& date, JointStep* step);

}  // namespace qel
