// The insurer's medical-aid web-service client: eligibility ("M1"), approval ("M3") and
// cancellation ("M5") exchanges. All names and values are code page 949 byte strings. One
// exchange at a time: parameters are added, the request is sent, answer fields are read, Close.
//
// Built-in simulator rules (InsurerClientSim, chosen only for a simulator's endpoint "sim:..."):
// - Every sent request is recorded (kind, endpoint, the parameter list in the order added).
// - A send answers one row. Fields named like a request parameter echo that parameter's value.
// - Eligibility: messageCode "IWS10001", qlfType "7", sbrdnType "M003", cfhcRem "500000",
//   message "정상 처리되었습니다.", qualified since January 1st of the year of diagDt (of "date" when
//   diagDt is empty: qlfChwidukDt "yyyy0101"), the patient the householder (sedaejuNm echoes
//   sujinjaJuminNm), the medical-aid office of the demo clinic's insurer table (protAdminSym "1168000").
// - Approval: messageCode "IWS20002", admType "01", cfhcCfrNo "S" + diagDt + a 4-digit number
//   counting from 0001 per simulator, cfhcRem 500000 less cfhcDmdAmt.
// - Cancellation: messageCode "IWS30003", cnclType "01", cfhcCfrNo echoed.
// - An empty loginId or password answers messageCode "EWS00001" "로그인 정보가 없습니다.".
// - Script(): the next send only answers as scripted: rows 0 (a transmission failure), another
//   messageCode (e.g. "EWS30004"), set field values (raw bytes, any length), and fields left
//   untouched by WS_GetValue (the caller's buffer keeps what it held).
// - WS_GetValue copies at most 300 bytes of the value and a zero byte when it fits.
#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <cstdint>
#include <memory>

namespace qel {

class InsurerClient {
 public:
  virtual ~InsurerClient() = default;
  virtual void WS_AddParam(const QByteArray& name, const QByteArray& value) = 0;
  // The number of answer rows; 0 or less when nothing came back.
  virtual int16_t WS_Qualify(const QByteArray& endpoint) = 0;
  virtual int16_t WS_Approval(const QByteArray& endpoint) = 0;
  virtual int16_t WS_Cancel(const QByteArray& endpoint) = 0;
  // Fills buffer (300 bytes) with the field's value ended by a zero byte.
  virtual void WS_GetValue(int row, const QByteArray& field, char* buffer) = 0;
  virtual void WS_Close() = 0;
  // True for a transport that carries the request over the network: it must be given an https
  // endpoint, since the request holds the login, the password and resident numbers.
  virtual bool SendsOverNetwork() const { return true; }
  // False where no transport to the insurer is installed.
  virtual bool Present() const { return true; }
};

class InsurerClientSim : public InsurerClient {
 public:
  struct Sent {
    QString kind;  // "Qualify", "Approval", "Cancel"
    QByteArray endpoint;
    QList<QPair<QByteArray, QByteArray>> params;
    QByteArray Param(const QByteArray& name) const;
  };
  struct Scripted {
    int16_t rows = 1;
    QByteArray messageCode;  // empty: the rule's code
    QMap<QByteArray, QByteArray> fields;
    QSet<QByteArray> untouched;
  };

  void WS_AddParam(const QByteArray& name, const QByteArray& value) override;
  int16_t WS_Qualify(const QByteArray& endpoint) override;
  int16_t WS_Approval(const QByteArray& endpoint) override;
  int16_t WS_Cancel(const QByteArray& endpoint) override;
  void WS_GetValue(int row, const QByteArray& field, char* buffer) override;
  void WS_Close() override;
  bool SendsOverNetwork() const override { return false; }

  void Script(const Scripted& next) { script_ = next; scripted_ = true; }
  const QList<Sent>& Requests() const { return sent_; }
  int Closes() const { return closes_; }

 private:
  int16_t Send(const QString& kind, const QByteArray& endpoint);

  QList<QPair<QByteArray, QByteArray>> building_;
  QList<Sent> sent_;
  QMap<QByteArray, QByteArray> answer_;
  QSet<QByteArray> untouched_;
  int16_t rows_ = 0;
  Scripted script_;
  bool scripted_ = false;
  int approvals_ = 0;
  int closes_ = 0;
};

// No transport to the insurer in this build: every send answers no row. Present() tells callers so.
class InsurerClientAbsent : public InsurerClient {
 public:
  void WS_AddParam(const QByteArray&, const QByteArray&) override {}
  int16_t WS_Qualify(const QByteArray&) override { return 0; }
  int16_t WS_Approval(const QByteArray&) override { return 0; }
  int16_t WS_Cancel(const QByteArray&) override { return 0; }
  void WS_GetValue(int, const QByteArray&, char* buffer) override { buffer[0] = 0; }
  void WS_Close() override {}
  bool Present() const override { return false; }
};

// The simulator's endpoints: an address "sim:..." (the demo writes "sim://insurer") is answered by
// the simulator; any other is the insurer's service.
bool Insurer_IsSimEndpoint(const QString& endpoint);
// The client for an endpoint: an installed one (tests, a real transport); else the simulator for a
// simulator's endpoint; else the absent transport, never the simulator.
InsurerClient& Insurer_Client(const QString& endpoint);
// Installs a client; nullptr puts the choice by endpoint back.
void Insurer_SetClient(std::unique_ptr<InsurerClient> client);

}  // namespace qel
