/*
 * Ties five global record variables to the columns of their tables. Each constexpr array pairs a
 * member of one record type with a column name and, for text, a width and a write mode; a
 * RecordLayout then joins that array to the address of the matching global. The clear functions
 * pass the layout alone, so the data they touch is found through the pointer inside it. A new
 * field therefore needs its member in the header and its entry here, with the width given in both
 * places.
 */
#include "core/records/claim_records.h"

#include <iterator>

namespace qel {
namespace claim_records_local {

using enum ColWrite;
using enum ColRead;

using A = AskHeadRecord;
// One entry stands for a whole array: he, i and ii each run from 0 to 60, so these three entries
// cover 3 x 61 = 183 values, while So covers just elements 1 and 2. The bounds come from the
// member's type, so changing them in the header also changes the set of columns. The texts in tx
// are marked Var because they keep their own length, unlike the other texts here.
constexpr ColDesc kAskHead[] = {
    Txt<A, &A::Key>("Key", 40, Fitted),
    Txt<A, &A::code>("code", 15, Fitted),
    Txt<A, &A::YMD>("YMD", 8, Fitted),
    Num<A, &A::Johap_Bun>("Johap_Bun"),
    Num<A, &A::Nae_Bun>("Nae_Bun"),
    Txt<A, &A::Johap>("Johap", 15, Fitted),
    Num<A, &A::Jong>("Jong"),
    Num<A, &A::ChoJe>("ChoJe"),
    Num<A, &A::TukYe>("TukYe"),
    Txt<A, &A::Boho_Sung>("Boho_Sung", 15, Fitted),
    Txt<A, &A::Jumin>("Jumin", 15, Fitted),
    Num<A, &A::YulYek>("YulYek"),
    Num<A, &A::he>("he"),
    Num<A, &A::i>("i"),
    Num<A, &A::ii>("ii"),
    Num<A, &A::So>("So"),
    Num<A, &A::Ga>("Ga"),
    Num<A, &A::PGa>("PGa"),
    Num<A, &A::Tot>("Tot"),
    Num<A, &A::bu>("bu"),
    Num<A, &A::Jang>("Jang"),
    Num<A, &A::Dae>("Dae"),
    Num<A, &A::Cho>("Cho"),
    Num<A, &A::tn>("tn"),
    Txt<A, &A::tt>("tt", 10, Fitted),
    Txt<A, &A::Nm>("Nm", 10, Fitted),
    Txt<A, &A::PNm>("PNm", 10, Fitted),
    Txt<A, &A::NaeWon>("NaeWon", 100, Fitted),
    Txt<A, &A::TuYak>("TuYak", 100, Fitted),
    // written by every save, so read back too: a find followed by a save keeps them
    Num<A, &A::TuYakTeWon>("TuYakTeWon").Reads(Tolerant),
    Num<A, &A::TuYakNeWe>("TuYakNeWe").Reads(Tolerant),
    Num<A, &A::TuYakJu>("TuYakJu").Reads(Tolerant),
    Txt<A, &A::tx>("tx", 10, Fitted).Var().Reads(Tolerant),
};

using N = AskNaeRecord;
using NL = AskNaeLine;
// LineTxt reaches a value in two steps, first the element of Ln and then the member of that line,
// so 15 line entries over ten lines cover 150 columns. The line number at the end of the name
// keeps the page's code apart from code1 to code10, and YMD apart from ymd1 to ymd10. Amounts and
// counts of a line, such as price and tot, are texts here and must be converted before any
// arithmetic.
constexpr ColDesc kAskNae[] = {
    Txt<N, &N::Key>("Key", 40, Fitted),
    Txt<N, &N::code>("code", 15, Fitted),
    Txt<N, &N::YMD>("YMD", 8, Fitted),
    Txt<N, &N::No>("No", 2, AsIs),
    Num<N, &N::Johap_Bun>("Johap_Bun"),
    Num<N, &N::Nae_Bun>("Nae_Bun"),
    Txt<N, &N::Johap>("Johap", 15, Fitted),
    LineTxt<N, &N::Ln, &NL::hang>("hang", 2, AsIs),
    LineTxt<N, &N::Ln, &NL::mok>("mok", 2, AsIs),
    LineTxt<N, &N::Ln, &NL::gu>("gu", 2, AsIs),
    LineTxt<N, &N::Ln, &NL::iii>("iii", 1, AsIs),
    LineTxt<N, &N::Ln, &NL::ycode>("ycode", 10, Fitted),
    LineTxt<N, &N::Ln, &NL::code>("code", 8, Fitted),
    LineTxt<N, &N::Ln, &NL::mem>("mem", 30, Fitted),
    LineTxt<N, &N::Ln, &NL::dan>("dan", 10, AsIs),
    LineTxt<N, &N::Ln, &NL::day>("day", 5, AsIs),
    LineTxt<N, &N::Ln, &NL::tot>("tot", 8, AsIs),
    LineTxt<N, &N::Ln, &NL::price>("price", 10, AsIs),
    LineTxt<N, &N::Ln, &NL::ymd>("ymd", 8, AsIs),
    LineTxt<N, &N::Ln, &NL::sutak>("sutak", 1, AsIs),
    LineTxt<N, &N::Ln, &NL::bun>("bun", 1, AsIs),
    LineTxt<N, &N::Ln, &NL::yb>("yb", 10, AsIs),
    Num<N, &N::tn>("tn"),
    Txt<N, &N::Tt>("Tt", 10, Fitted),
};

using I = IpInfRecord;
// The last seven entries are read tolerantly because a file may lack those columns; the entries
// above them have no such mark and count on their columns being there.
constexpr ColDesc kIpInf[] = {
    Txt<I, &I::Key>("Key", 30, AsIs),
    Txt<I, &I::code>("code", 15, AsIs),
    Txt<I, &I::Nm>("Nm", 12, Fitted),
    Txt<I, &I::No>("No", 5, AsIs),
    Txt<I, &I::AsCode>("AsCode", 15, AsIs),
    Num<I, &I::AsCodeBun>("AsCodeBun"),
    Num<I, &I::Bun>("Bun"),
    Txt<I, &I::Inil>("Inil", 8, AsIs),
    Txt<I, &I::Outil>("Outil", 8, AsIs),
    Num<I, &I::Jinkulga>("Jinkulga"),
    Num<I, &I::Chirokulga>("Chirokulga"),
    Txt<I, &I::Startil>("Startil", 8, AsIs),
    Txt<I, &I::Sungil>("Sungil", 8, AsIs),
    Txt<I, &I::Balil>("Balil", 8, AsIs),
    Txt<I, &I::Officenm>("Officenm", 60, Fitted),
    Txt<I, &I::Dispart>("Dispart", 10, Fitted),
    Txt<I, &I::IpBil>("IpBil", 10, Fitted),
    Txt<I, &I::Iproom>("Iproom", 10, Fitted),
    Txt<I, &I::Nursenm>("Nursenm", 12, Fitted),
    Txt<I, &I::Drnm>("Drnm", 12, Fitted),
    Txt<I, &I::ChoStartil>("ChoStartil", 8, AsIs),
    Txt<I, &I::ChoEndil>("ChoEndil", 8, AsIs),
    Num<I, &I::tn>("tn"),
    Txt<I, &I::tt>("tt", 10, Fitted),
    // later columns: read whenever the file has them (every save writes them)
    Txt<I, &I::SanSaup>("SanSaup", 10, Fitted).Reads(Tolerant),
    Txt<I, &I::SanYoyang>("SanYoyang", 3, Fitted).Reads(Tolerant),
    Num<I, &I::SHTot>("SHTot").Reads(Tolerant),
    Num<I, &I::SHBonin>("SHBonin").Reads(Tolerant),
    Num<I, &I::SHChung>("SHChung").Reads(Tolerant),
    Num<I, &I::SHChogwa>("SHChogwa").Reads(Tolerant),
    Num<I, &I::SHBonginSil>("SHBonginSil").Reads(Tolerant),
};

using V = VacSetupRecord;
// The schedule lies in col and term, 15 elements each, so these two entries stand for 30 columns.
constexpr ColDesc kVacSetup[] = {
    Txt<V, &V::Key>("Key", 30, AsIs),
    Txt<V, &V::code>("code", 10, AsIs),
    Txt<V, &V::No>("No", 2, AsIs),
    Txt<V, &V::Nm>("Nm", 50, Fitted),
    Num<V, &V::col>("col"),
    Txt<V, &V::term>("term", 10, AsIs),
    Num<V, &V::tn>("tn"),
    Txt<V, &V::tt>("tt", 10, Fitted),
    Txt<V, &V::Jcode>("Jcode", 30, AsIs),
    Txt<V, &V::Vacode>("Vacode", 3, AsIs),
    Txt<V, &V::Lotno>("Lotno", 30, AsIs),
};

using W = VacListRecord;
// Vkey, vcode, VNo and Vnm have the widths of Key, code, No and Nm in kVacSetup (30, 10, 2 and
// 50), so change both tables together. YMD is a single column, whereas ymd is an array of 15; the
// two members differ only in letter case.
constexpr ColDesc kVacList[] = {
    Txt<W, &W::Key>("Key", 50, AsIs),
    Txt<W, &W::code>("code", 15, AsIs),
    Txt<W, &W::YMD>("YMD", 10, AsIs),
    Txt<W, &W::Vkey>("Vkey", 30, Fitted),
    Txt<W, &W::vcode>("vcode", 10, AsIs),
    Txt<W, &W::VNo>("VNo", 2, AsIs),
    Txt<W, &W::Vnm>("Vnm", 50, Fitted),
    Txt<W, &W::ymd>("ymd", 10, AsIs),
    Num<W, &W::chk>("chk"),
    Num<W, &W::tn>("tn"),
    Txt<W, &W::tt>("tt", 10, Fitted),
};

}  // namespace claim_records_local
using namespace claim_records_local;

// The extern declaration in the header gives these const objects external linkage; without that
// include they would be private to this source and other users would not link. In each line the
// record and the column array must belong to the same type, and std::size keeps the count right
// when entries are added.
const RecordLayout AskHead_Layout{"Rec_AskHead", &Rec_AskHead, kAskHead, std::size(kAskHead)};
const RecordLayout AskNae_Layout{"Rec_AskNae", &Rec_AskNae, kAskNae, std::size(kAskNae)};
const RecordLayout IpInf_Layout{"Rec_IpInf", &Rec_IpInf, kIpInf, std::size(kIpInf)};
const RecordLayout VacSetup_Layout{"Rec_VacSetup", &Rec_VacSetup, kVacSetup, std::size(kVacSetup)};
const RecordLayout VacList_Layout{"Rec_VacList", &Rec_VacList, kVacList, std::size(kVacList)};

// A clear overwrites the one shared record, so copy out any value still needed before calling it.
// A member without an entry in the column array is out of its reach.
void Clear_AskHead() { Layout_Clear(AskHead_Layout); }
void Clear_AskNae() { Layout_Clear(AskNae_Layout); }
void Clear_IpInf() { Layout_Clear(IpInf_Layout); }
void Clear_VacSetup() { Layout_Clear(VacSetup_Layout); }
void Clear_VacList() { Layout_Clear(VacList_Layout); }

}  // namespace qel
