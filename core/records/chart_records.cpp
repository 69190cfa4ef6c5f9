/*
 * Describes the slip, present, diagnosis, history and Simsa error rows as constant column tables
 * and ties each table to one global record. A column row joins a database column name to a member
 * of the record type, with a text width and the rules for writing, reading or including it. A
 * RecordLayout then bundles the record's name, its address, the column table and the row count,
 * which is what the shared layout code works from. The records are single globals, so loading or
 * clearing one replaces whatever an earlier call left there.
 */
#include "core/records/chart_records.h"

#include <iterator>

namespace qel {
namespace chart_records_local {

using enum ColWrite;
using enum ColRead;
using enum ColCond;
using enum ColBuild;

using S = SlipRecord;
// The column gb has two rows, told apart by the value: 3 falls in the range 1 to 5, which has no
// condition, while 6 falls in the second range, which also depends on Ymd20080401 and
// NotAsk0803NorSetup. Jiwon shares that condition but has the build rule NotAsk0803, so the two
// rules must not be swapped. The plain code column does not clash with the line column of the same
// name, because line columns carry a number, as in code1.
constexpr ColDesc kSlip[] = {
    Txt<S, &S::Key>("Key", 26, AsIs),
    Txt<S, &S::code>("code", 15, AsIs),
    Txt<S, &S::YMD>("YMD", 8, AsIs),
    Txt<S, &S::No>("No", 2, AsIs),
    Num<S, &S::gb>("gb").Range(1, 5),
    Num<S, &S::gb>("gb").Range(6, 6).If(Ymd20080401).Only(NotAsk0803NorSetup),
    LineTxt<S, &S::Ln, &SlipLine::code>("code", 10, Fitted),
    LineTxt<S, &S::Ln, &SlipLine::nm>("nm", 26, Fitted),
    LineNum<S, &S::Ln, &SlipLine::dos>("dos"),
    LineNum<S, &S::Ln, &SlipLine::day>("day"),
    LineTxt<S, &S::Ln, &SlipLine::yb>("yb", 5, Fitted),
    LineNum<S, &S::Ln, &SlipLine::sw>("sw"),
    LineNum<S, &S::Ln, &SlipLine::bun>("bun"),
    Num<S, &S::tn>("tn"),
    Txt<S, &S::tt>("tt", 10, Fitted),
    Txt<S, &S::DefDay>("DefDay", 30, Fitted),
    Num<S, &S::Johap_Bun>("Johap_Bun"),
    Txt<S, &S::Johap>("Johap", 15, Fitted),
    Num<S, &S::KwanGe>("KwanGe"),
    Txt<S, &S::Boho_Sung>("Boho_Sung", 15, Fitted),
    Txt<S, &S::Jumin>("Jumin", 15, AsIs),
    Num<S, &S::YulYek>("YulYek"),
    Txt<S, &S::Nm>("Nm", 10, Fitted),
    Txt<S, &S::PNm>("PNm", 10, Fitted),
    Num<S, &S::so>("so"),
    Num<S, &S::Ga>("Ga"),
    Num<S, &S::PGa>("PGa"),
    Num<S, &S::Tot>("Tot"),
    Num<S, &S::bu>("bu"),
    Num<S, &S::Cho>("Cho"),
    Num<S, &S::Jang>("Jang"),
    Num<S, &S::Dae>("Dae"),
    Num<S, &S::Catolic>("Catolic"),
    Num<S, &S::Jiwon>("Jiwon").If(Ymd20080401).Only(NotAsk0803),
};

using T = Slip41Record;
// Uses the same SlipLine type as kSlip, but with nm 30 wide instead of 26, so a 28-character name
// fits here and exceeds the width there. The width therefore belongs to the column row, not to the
// line type. Key is Fitted here and AsIs in kSlip, and gb carries no range.
constexpr ColDesc kSlip41[] = {
    Txt<T, &T::Key>("Key", 26, Fitted),
    Txt<T, &T::code>("code", 15, AsIs),
    Txt<T, &T::YMD>("YMD", 8, AsIs),
    Txt<T, &T::No>("No", 2, AsIs),
    Num<T, &T::gb>("gb"),
    LineTxt<T, &T::Ln, &SlipLine::code>("code", 10, Fitted),
    LineTxt<T, &T::Ln, &SlipLine::nm>("nm", 30, Fitted),
    LineNum<T, &T::Ln, &SlipLine::dos>("dos"),
    LineNum<T, &T::Ln, &SlipLine::day>("day"),
    LineTxt<T, &T::Ln, &SlipLine::yb>("yb", 5, Fitted),
    LineNum<T, &T::Ln, &SlipLine::sw>("sw"),
    LineNum<T, &T::Ln, &SlipLine::bun>("bun"),
    Num<T, &T::tn>("tn"),
    Txt<T, &T::tt>("tt", 10, Fitted),
    Txt<T, &T::DefDay>("DefDay", 30, Fitted),
};

using P = PresentRecord;
// Serves two layouts, so a change to a row here alters both tables' records at once.
constexpr ColDesc kPresent[] = {
    Txt<P, &P::Key>("Key", 26, AsIs),
    Txt<P, &P::code>("code", 15, AsIs),
    Txt<P, &P::YMD>("YMD", 8, AsIs),
    Txt<P, &P::pre>("pre", 50, Fitted),
    Num<P, &P::tn>("tn"),
    Txt<P, &P::tt>("tt", 10, Fitted),
};

// The three diagnosis lists share their line columns; widths and write rules differ.
using C = ChtDisRecord;
// ro is the one column here that names its own read rule, NullZero; keep the rule if the row is
// moved or copied.
constexpr ColDesc kChtDis[] = {
    Txt<C, &C::Key>("Key", 20, AsIs),
    Txt<C, &C::code>("code", 15, AsIs),
    Txt<C, &C::Sw>("Sw", 2, AsIs),
    LineTxt<C, &C::Dx, &DisLine::code>("code", 10, AsIs),
    LineTxt<C, &C::Dx, &DisLine::nm>("nm", 50, Fitted),
    LineTxt<C, &C::Dx, &DisLine::tuk>("tuk", 8, AsIs),
    Txt<C, &C::sang>("sang", 2, AsIs),
    LineNum<C, &C::Dx, &DisLine::gb>("gb"),
    LineNum<C, &C::Dx, &DisLine::susul>("susul"),
    LineNum<C, &C::Dx, &DisLine::kwa>("kwa"),
    LineTxt<C, &C::Dx, &DisLine::day>("day", 8, AsIs),
    LineNum<C, &C::Dx, &DisLine::way>("way"),
    LineNum<C, &C::Dx, &DisLine::wayy>("wayy"),
    LineNum<C, &C::Dx, &DisLine::kulka>("kulka"),
    Txt<C, &C::temptext>("temptext", 10, Fitted),
    Num<C, &C::tn>("tn"),
    Txt<C, &C::tt>("tt", 10, Fitted),
    LineNum<C, &C::Dx, &DisLine::ro>("ro").Reads(NullZero),
};

using Y = DisDayRecord;
// Compared with kChtDis, the key is 30 wide instead of 20, there is a YMD column, and the texts
// that are Fitted there are Trimmed here. Copying a row between the two tables would bring the
// wrong write rule along.
constexpr ColDesc kDisDay[] = {
    Txt<Y, &Y::Key>("Key", 30, AsIs),
    Txt<Y, &Y::code>("code", 15, AsIs),
    Txt<Y, &Y::Sw>("Sw", 2, AsIs),
    Txt<Y, &Y::YMD>("YMD", 8, AsIs),
    LineTxt<Y, &Y::Dx, &DisLine::code>("code", 10, AsIs),
    LineTxt<Y, &Y::Dx, &DisLine::nm>("nm", 50, Trimmed),
    LineTxt<Y, &Y::Dx, &DisLine::tuk>("tuk", 8, AsIs),
    Txt<Y, &Y::sang>("sang", 2, AsIs),
    LineNum<Y, &Y::Dx, &DisLine::gb>("gb"),
    LineNum<Y, &Y::Dx, &DisLine::susul>("susul"),
    LineNum<Y, &Y::Dx, &DisLine::kwa>("kwa"),
    LineTxt<Y, &Y::Dx, &DisLine::day>("day", 8, AsIs),
    LineNum<Y, &Y::Dx, &DisLine::way>("way"),
    LineNum<Y, &Y::Dx, &DisLine::wayy>("wayy"),
    LineNum<Y, &Y::Dx, &DisLine::kulka>("kulka"),
    Txt<Y, &Y::temptext>("temptext", 10, Trimmed),
    Num<Y, &Y::tn>("tn"),
    Txt<Y, &Y::tt>("tt", 10, Trimmed),
    LineNum<Y, &Y::Dx, &DisLine::ro>("ro").Reads(NullZero),
};

using O = ChtDisOldRecord;
// The line code is 6 wide here against 10 in the other two lists, so an 8-character code fits
// those and not this one. There is also no ro row, although DisLine has that member, so this
// layout does not carry ro to or from the database.
constexpr ColDesc kChtDisOld[] = {
    Txt<O, &O::Key>("Key", 20, Fitted),
    Txt<O, &O::code>("code", 15, AsIs),
    Txt<O, &O::Sw>("Sw", 2, AsIs),
    LineTxt<O, &O::Dx, &DisLine::code>("code", 6, AsIs),
    LineTxt<O, &O::Dx, &DisLine::nm>("nm", 50, Fitted),
    LineTxt<O, &O::Dx, &DisLine::tuk>("tuk", 8, AsIs),
    Txt<O, &O::sang>("sang", 2, AsIs),
    LineNum<O, &O::Dx, &DisLine::gb>("gb"),
    LineNum<O, &O::Dx, &DisLine::susul>("susul"),
    LineNum<O, &O::Dx, &DisLine::kwa>("kwa"),
    LineTxt<O, &O::Dx, &DisLine::day>("day", 8, AsIs),
    LineNum<O, &O::Dx, &DisLine::way>("way"),
    LineNum<O, &O::Dx, &DisLine::wayy>("wayy"),
    LineNum<O, &O::Dx, &DisLine::kulka>("kulka"),
    Txt<O, &O::temptext>("temptext", 10, Fitted),
    Num<O, &O::tn>("tn"),
    Txt<O, &O::tt>("tt", 10, Fitted),
};

using H = HistoryRecord;
// Nae is the one Fitted text; the key and the identifying columns are AsIs.
constexpr ColDesc kHistory[] = {
    Txt<H, &H::Key>("Key", 30, AsIs),
    Txt<H, &H::code>("code", 15, AsIs),
    Txt<H, &H::YMD>("YMD", 8, AsIs),
    Txt<H, &H::No>("No", 4, AsIs),
    Txt<H, &H::Nae>("Nae", 100, Fitted),
};

using H5 = History55Record;
// Repeats the rows of kHistory and adds tn and Tt. The rows cannot be shared, because the member
// pointers are bound to History55Record.
constexpr ColDesc kHistory55[] = {
    Txt<H5, &H5::Key>("Key", 30, AsIs),
    Txt<H5, &H5::code>("code", 15, AsIs),
    Txt<H5, &H5::YMD>("YMD", 8, AsIs),
    Txt<H5, &H5::No>("No", 4, AsIs),
    Txt<H5, &H5::Nae>("Nae", 100, Fitted),
    Num<H5, &H5::tn>("tn"),
    Txt<H5, &H5::Tt>("Tt", 10, Fitted),
};

using E = SimsaErrRecord;
// Key is 90 wide and Fitted, unlike the 30-wide AsIs keys of the history tables.
constexpr ColDesc kSimsaErr[] = {
    Txt<E, &E::Key>("Key", 90, Fitted),
    Txt<E, &E::code>("code", 15, AsIs),
    Txt<E, &E::YMD>("YMD", 8, AsIs),
    Txt<E, &E::Nm>("Nm", 10, Fitted),
    Txt<E, &E::Errt>("Errt", 60, Fitted),
    Num<E, &E::Erri>("Erri"),
    Txt<E, &E::Tme>("Tme", 10, AsIs),
    Num<E, &E::tn>("tn"),
    Txt<E, &E::Tt>("Tt", 10, Fitted),
};

}  // namespace chart_records_local
using namespace chart_records_local;

// The layout refers to the column table instead of copying it, which works because the tables have
// static storage. std::size takes the count from the array, so a new column row needs no change
// here.
const RecordLayout Slip_Layout{"Rec_Slip", &Rec_Slip, kSlip, std::size(kSlip)};
const RecordLayout Slip41_Layout{"Rec_Slip41", &Rec_Slip41, kSlip41, std::size(kSlip41)};
const RecordLayout Present_Layout{"Rec_Present", &Rec_Present, kPresent, std::size(kPresent)};
// Pairs the columns of kPresent with a second record. Those columns point at members of
// PresentRecord, so Rec_Present43 has to be of that type as well.
const RecordLayout Present43_Layout{"Rec_Present43", &Rec_Present43, kPresent, std::size(kPresent)};
const RecordLayout ChtDis_Layout{"Rec_ChtDis", &Rec_ChtDis, kChtDis, std::size(kChtDis)};
const RecordLayout DisDay_Layout{"Rec_DisDay", &Rec_DisDay, kDisDay, std::size(kDisDay)};
const RecordLayout ChtDisOld_Layout{"Rec_ChtDisOld", &Rec_ChtDisOld, kChtDisOld, std::size(kChtDisOld)};
const RecordLayout History_Layout{"Rec_History", &Rec_History, kHistory, std::size(kHistory)};
const RecordLayout History55_Layout{"Rec_History55", &Rec_History55, kHistory55, std::size(kHistory55)};
const RecordLayout SimsaErr_Layout{"Rec_SimsaErr", &Rec_SimsaErr, kSimsaErr, std::size(kSimsaErr)};

// These wrappers take no arguments and so fit the clear pointer of TableDef, which has no way to
// pass a layout.
void Clear_Slip() { Layout_Clear(Slip_Layout); }
void Clear_Slip41() { Layout_Clear(Slip41_Layout); }
void Clear_Present() { Layout_Clear(Present_Layout); }
// Blanks Rec_Present43 and leaves Rec_Present as it was, though both use the same columns.
void Clear_Present43() { Layout_Clear(Present43_Layout); }
void Clear_ChtDis() { Layout_Clear(ChtDis_Layout); }
void Clear_DisDay() { Layout_Clear(DisDay_Layout); }
void Clear_ChtDisOld() { Layout_Clear(ChtDisOld_Layout); }
void Clear_History() { Layout_Clear(History_Layout); }
void Clear_History55() { Layout_Clear(History55_Layout); }
void Clear_SimsaErr() { Layout_Clear(SimsaErr_Layout); }

}  // namespace qel
