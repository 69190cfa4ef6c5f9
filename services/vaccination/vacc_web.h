// The immunization registry's pages in one place: the servers and the vacc.ini [URL] keys of their
// hosts, the page paths, the login forms and fields, the answer element and its fields, and the
// simulator's pages that play them when a host is "sim://...". A real host must be https.
#pragma once
#include <QString>
#include <QUrl>
#include <memory>

namespace qel {

class WebPage;
class WebPageSim;

enum class VaccServer { Register, Report, Support };

// The vacc.ini [URL] key of the server's host: "예방접종등록", "이상반응,전염병신고", "Support".
QString VaccWeb_HostKey(VaccServer s);

// Pages and names the system relies on.
inline const QString VaccPage_Register = QStringLiteral("/tprevent/ocs.asp");
inline const QString VaccPage_AdverseReport = QStringLiteral("/edics/csAdvReg.asp");
inline const QString VaccPage_DiseaseReport = QStringLiteral("/dis/index.asp");
inline const QString VaccPage_LotLookup = QStringLiteral("/support/getlotno.asp");
struct VaccLoginForm {
  QString form, id, password, button;
};
// The registration page's login form, and the report pages' one.
inline const VaccLoginForm VaccLogin_Register{QStringLiteral("login_form"), QStringLiteral("id"), QStringLiteral("pwd"),
                                              QStringLiteral("login")};
inline const VaccLoginForm VaccLogin_Report{QStringLiteral("frmLogOn"), QStringLiteral("txtID"), QStringLiteral("txtPW"),
                                            QStringLiteral("bt_login")};
// The registration answer: the element, and its fields (item 0 of each the operation "I", "U" or "D").
inline const QString VaccAnswer_Element = QStringLiteral("vcn_regist");
inline const QString VaccField_User = QStringLiteral("StrUsrInf");
inline const QString VaccField_Vaccination = QStringLiteral("strVcnInf");
// The mark before each value of the lot lookup page.
inline const QString VaccLot_Mark = QStringLiteral("size=2>");

// The server's host as configured (trailing "/" removed). "" with *error a Korean message naming the
// key when it is missing or is neither https nor the simulator's "sim://".
QString VaccWeb_Host(VaccServer s, QString* error = nullptr);
// The host followed by the path; an empty address with *error as above.
QUrl VaccWeb_Page(VaccServer s, const QString& path, QString* error = nullptr);
// True when the address lies on one of the configured registry hosts (scheme and host as configured).
bool VaccWeb_OnRegistry(const QUrl& url);
// The same for one server.
bool VaccWeb_OnServer(const QUrl& url, VaccServer s);
// True when the registry's pages are the simulator's (a "sim://" registration host, or no browser).
bool VaccWeb_Simulated();

// The page of the registry windows: the simulator with the registry's pages when simulated, else the
// program's browser. The caller owns it.
std::unique_ptr<WebPage> VaccWeb_MakePage();
// The simulator's registry pages: login and answer form on the registration page, the report
// pages with their login form, a lot lookup page of one lot's seven values. The page made by
// VaccWeb_MakePage also answers a registration request (StrUsrInf, strVcnInf) as the registry does:
// the request back with "I" in item 0 for a person or dose not registered before in this program
// run, "U" for one that was (a dose by person, birth order, kind and dose number); no answer for an
// empty field. Its view holds, below the page, the clerk's answer form (person number, vaccine code,
// dose, date, kind I/U/D; objects simPperid, simVcode, simDose, simDate, simOp, simSend): sent, the
// registration page comes again with that answer in its answer element, as the registry's own would.
void VaccWeb_SimPages(WebPageSim& sim);

}  // namespace qel
