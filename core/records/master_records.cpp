/*
 * Describes the columns of eight master-table records and binds each description to its global
 * record. The arrays hold the rules for single columns, such as width, write mode, tolerant
 * reading or a condition, and the layouts carry them to the shared record code. Clearing goes the
 * same way, from layout to global record, so no function here names a field.
 */
#include "core/records/master_records.h"

#include <iterator>

namespace qel {
namespace master_records_local {

using enum ColWrite;
using enum ColRead;
using enum ColCond;

using S = SetupRecord;
constexpr ColDesc kSetup[] = {
    Num<S, &S::code>("code"),
    Txt<S, &S::Nm>("Nm", 50, Fitted),
};

using J = JohapRecord;
constexpr ColDesc kJohap[] = {
    Txt<J, &J::code>("code", 15, AsIs),
    Num<J, &J::gb>("gb"),
    Txt<J, &J::Nm>("Nm", 30, Fitted),
    Num<J, &J::tn>("tn"),
    Txt<J, &J::Tt>("Tt", 10, Fitted),
};

using D = DisMasterRecord;
// Psw and Ssw have the write mode None, so a value set in Rec_DisMaster for them does not reach
// the file through this layout.
constexpr ColDesc kDisMaster[] = {
    Txt<D, &D::code>("code", 10, AsIs),
    Txt<D, &D::Nmk>("Nmk", 60, Fitted),
    Txt<D, &D::Nme>("Nme", 60, Fitted),
    Num<D, &D::Kwa>("Kwa"),
    Txt<D, &D::Mycode>("Mycode", 10, Fitted),
    Num<D, &D::tn>("tn"),
    Txt<D, &D::Tt>("Tt", 10, Fitted),
    // flags of later disease files: read when there, never written
    Txt<D, &D::Psw>("Psw", 1, None).Reads(Tolerant),
    Txt<D, &D::Ssw>("Ssw", 1, None).Reads(Tolerant),
};

using M = MediRecord;
// price is an array of arrays, so its single entry covers 5 x 5 = 25 columns, price11 to price55.
// Two members share the column stem "br": br gives br1 to br7, and brk gives the 35 columns br11
// to br75, the latter only under the MediVer2 condition. The number of digits keeps them apart.
// DurAge and DurAgeSw name each other as partners, so the pairing holds from either side; removing
// one link would leave that column free to be stored alone.
constexpr ColDesc kMedi[] = {
    Txt<M, &M::code>("code", 8, AsIs),
    Txt<M, &M::Unit>("Unit", 20, Fitted),
    Num<M, &M::br>("br"),
    Txt<M, &M::pcode>("pcode", 8, Fitted),
    Txt<M, &M::dcode>("dcode", 8, Fitted),
    Num<M, &M::Nc>("Nc"),
    Num<M, &M::Fixs>("Fixs"),
    Txt<M, &M::age>("age", 10, Fitted),
    Txt<M, &M::dos>("dos", 10, Fitted),
    Txt<M, &M::day>("day", 10, Fitted),
    Txt<M, &M::jg>("jg", 10, Fitted),
    Txt<M, &M::jk>("jk", 8, AsIs),
    Num<M, &M::price>("price"),
    Txt<M, &M::nmk>("nmk", 50, Fitted),
    Txt<M, &M::nme>("nme", 50, Fitted),
    Txt<M, &M::ycode>("ycode", 15, Fitted),
    Num<M, &M::tn>("tn"),
    Txt<M, &M::tt>("tt", 10, Fitted),
    Txt<M, &M::comp>("comp", 50, Fitted),
    Txt<M, &M::Sungbun>("Sungbun", 9, Fitted),
    Txt<M, &M::DurSw>("DurSw", 1, Fitted),
    // an age limit is stored only together with its switch
    Num<M, &M::DurAge>("DurAge").PairedWith(&layout_detail::At<M, &M::DurAgeSw>),
    Num<M, &M::DurAgeSw>("DurAgeSw").PairedWith(&layout_detail::At<M, &M::DurAge>),
    Num<M, &M::brk>("br").If(MediVer2),
};

using P = PostRecord;
constexpr ColDesc kPost[] = {
    Txt<P, &P::code>("code", 6, AsIs),
    Txt<P, &P::Nm>("Nm", 50, Fitted),
    Num<P, &P::tn>("tn"),
    Txt<P, &P::Tt>("Tt", 10, Fitted),
};

using H = HolidayRecord;
// The date in Key takes eight characters of the ten allowed, and as yyyymmdd it sorts as text in
// date order.
constexpr ColDesc kHoliday[] = {
    Txt<H, &H::Key>("Key", 10, AsIs),
    Txt<H, &H::Mem>("Mem", 100, Fitted),
    Num<H, &H::tn>("tn"),
    Txt<H, &H::Tt>("Tt", 10, Fitted),
};

using U = PsRecord;
constexpr ColDesc kPs[] = {
    Txt<U, &U::code>("code", 15, Fitted),
    Txt<U, &U::Nm>("Nm", 12, Fitted),
    Txt<U, &U::Pass>("Pass", 10, Fitted),
    Num<U, &U::tn>("tn"),
    Txt<U, &U::Tt>("Tt", 10, Fitted),
};

using B = BundleRecord;
// One layout serves four pick-list tables, so a column change must suit all of them. The caller
// has to choose the table, since nothing in the layout names it.
constexpr ColDesc kBundle[] = {
    Txt<B, &B::Key>("Key", 16, AsIs),
    Txt<B, &B::code>("code", 8, Fitted),
    Txt<B, &B::Gp>("Gp", 5, Fitted),
    Txt<B, &B::Nm>("Nm", 50, Fitted),
    Num<B, &B::Kwa>("Kwa"),
    Num<B, &B::tn>("tn"),
    Txt<B, &B::Tt>("Tt", 10, Fitted),
};

}  // namespace master_records_local
using namespace master_records_local;

// The string names the global record, not the table. The address beside it must be that of the
// record type used in the column array.
const RecordLayout Setup_Layout{"Rec_Setup", &Rec_Setup, kSetup, std::size(kSetup)};
const RecordLayout Johap_Layout{"Rec_Johap", &Rec_Johap, kJohap, std::size(kJohap)};
const RecordLayout DisMaster_Layout{"Rec_DisMaster", &Rec_DisMaster, kDisMaster, std::size(kDisMaster)};
const RecordLayout Medi_Layout{"Rec_Medi", &Rec_Medi, kMedi, std::size(kMedi)};
const RecordLayout Post_Layout{"Rec_Post", &Rec_Post, kPost, std::size(kPost)};
const RecordLayout Holiday_Layout{"Rec_Holiday", &Rec_Holiday, kHoliday, std::size(kHoliday)};
const RecordLayout Ps_Layout{"Rec_Ps", &Rec_Ps, kPs, std::size(kPs)};
const RecordLayout Bundle_Layout{"Rec_Bundle", &Rec_Bundle, kBundle, std::size(kBundle)};

void Clear_Setup() { Layout_Clear(Setup_Layout); }
void Clear_Johap() { Layout_Clear(Johap_Layout); }
void Clear_DisMaster() { Layout_Clear(DisMaster_Layout); }
void Clear_Medi() { Layout_Clear(Medi_Layout); }
void Clear_Post() { Layout_Clear(Post_Layout); }
void Clear_Holiday() { Layout_Clear(Holiday_Layout); }
void Clear_Ps() { Layout_Clear(Ps_Layout); }
// Rows of all four pick lists pass through Rec_Bundle, so this also wipes a row loaded from
// another list.
void Clear_Bundle() { Layout_Clear(Bundle_Layout); }

}  // namespace qel
