/*
 * Simulates the insurer's exchange in memory and picks the client for an endpoint. Parameters
 * gather in building_ until one of the three sends moves them into the request record and builds
 * answer_, which WS_GetValue then reads until WS_Close or the next send clears it. An installed
 * client takes precedence over any endpoint.
 */
#include "platform/outside/insurer_client.h"

#include <cstring>

#include "platform/win/codepage.h"

namespace qel {

namespace {
std::unique_ptr<InsurerClient>& Insurer_Installed() {
  static std::unique_ptr<InsurerClient> client;
  return client;
}
QByteArray Ws_Text(const char* utf8) { return Cp949_Encode(QString::fromUtf8(utf8)); }
}  // namespace

// The first parameter of that name wins; a missing one gives an empty value, the same as one sent
// empty.
QByteArray InsurerClientSim::Sent::Param(const QByteArray& name) const {
  for (const auto& p : params)
    if (p.first == name) return p.second;
  return {};
}

void InsurerClientSim::WS_AddParam(const QByteArray& name, const QByteArray& value) {
  building_.append({name, value});
}

int16_t InsurerClientSim::WS_Qualify(const QByteArray& endpoint) { return Send(QStringLiteral("Qualify"), endpoint); }
int16_t InsurerClientSim::WS_Approval(const QByteArray& endpoint) { return Send(QStringLiteral("Approval"), endpoint); }
int16_t InsurerClientSim::WS_Cancel(const QByteArray& endpoint) { return Send(QStringLiteral("Cancel"), endpoint); }

// Fills the answer in layers, later ones overwriting earlier: echoed parameters, the rule for the
// kind, the login check, then the script. A script can therefore replace even a login error.
int16_t InsurerClientSim::Send(const QString& kind, const QByteArray& endpoint) {
  Sent s{kind, endpoint, building_, };
  building_.clear();
  sent_.append(s);
  answer_.clear();
  untouched_.clear();
  for (const auto& p : s.params) answer_[p.first] = p.second;
  if (kind == QLatin1String("Qualify")) {
    answer_["messageCode"] = "IWS10001";
    answer_["qlfType"] = "7";
    answer_["sbrdnType"] = "M003";
    answer_["cfhcRem"] = "500000";
    // Fewer than four characters hold no year, so the request date steps in: "20240315" gives
    // "20240101".
    const QByteArray day = s.Param("diagDt").size() >= 4 ? s.Param("diagDt") : s.Param("date");
    answer_["qlfChwidukDt"] = day.left(4) + "0101";
    answer_["sedaejuNm"] = s.Param("sujinjaJuminNm");
    answer_["protAdminSym"] = "1168000";
  } else if (kind == QLatin1String("Approval")) {
    // In the number below, code and date are padded or cut to 8 characters each, so 8 + 8 + 1 + 6
    // gives 23. The counter advances even if the login check then fails.
    answer_["messageCode"] = "IWS20002";
    answer_["admType"] = "01";
    // the insurer's 23 characters: institution code, visit date, a digit and the serial, as the ARS entry
    // writes them (the claim files carry the number only when it has all 23)
    answer_["cfhcCfrNo"] = s.Param("ykiho").leftJustified(8, '0', true) + s.Param("diagDt").leftJustified(8, '0', true) + "0" +
                           QByteArray::number(++approvals_).rightJustified(6, '0');
    // A missing or non-numeric amount converts to 0 and leaves 500000; 12000 leaves 488000.
    answer_["cfhcRem"] = QByteArray::number(500000 - s.Param("cfhcDmdAmt").toLongLong());
  } else {
    answer_["messageCode"] = "IWS30003";
    answer_["cnclType"] = "01";
  }
  answer_["message"] = Ws_Text("정상 처리되었습니다.");
  if (s.Param("loginId").isEmpty() || s.Param("password").isEmpty()) {
    answer_["messageCode"] = "EWS00001";
    answer_["message"] = Ws_Text("로그인 정보가 없습니다.");
  }
  rows_ = 1;
  if (scripted_) {
    // Cleared on use, so the script serves a single send.
    scripted_ = false;
    rows_ = script_.rows;
    if (!script_.messageCode.isEmpty()) answer_["messageCode"] = script_.messageCode;
    for (auto it = script_.fields.cbegin(); it != script_.fields.cend(); ++it) answer_[it.key()] = it.value();
    untouched_ = script_.untouched;
  }
  return rows_;
}

void InsurerClientSim::WS_GetValue(int row, const QByteArray& field, char* buffer) {
  if (untouched_.contains(field)) return;
  // Row 1 stays readable even when a script set the rows to 0; other rows out of range read as
  // empty.
  const QByteArray v = row >= 1 && row <= std::max<int>(rows_, 1) ? answer_.value(field) : QByteArray();
  // The buffer must hold 300 bytes. A value of 300 or more fills it with no zero byte, so the
  // caller has to end the string itself.
  const int n = std::min<int>(int(v.size()), 300);
  std::memcpy(buffer, v.constData(), size_t(n));
  if (n < 300) buffer[n] = '\0';
}

// Drops the answer but keeps the recorded requests, the approval counter and a script not yet
// used.
void InsurerClientSim::WS_Close() {
  ++closes_;
  answer_.clear();
  untouched_.clear();
  rows_ = 0;
}

bool Insurer_IsSimEndpoint(const QString& endpoint) {
  return endpoint.trimmed().startsWith(QLatin1String("sim:"), Qt::CaseInsensitive);
}

InsurerClient& Insurer_Client(const QString& endpoint) {
  static InsurerClientSim sim;
  static InsurerClientAbsent absent;
  if (Insurer_Installed()) return *Insurer_Installed();
  return Insurer_IsSimEndpoint(endpoint) ? static_cast<InsurerClient&>(sim) : static_cast<InsurerClient&>(absent);
}

void Insurer_SetClient(std::unique_ptr<InsurerClient> client) { Insurer_Installed() = std::move(client); }

}  // namespace qel
