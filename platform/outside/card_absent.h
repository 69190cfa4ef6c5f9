// The card terminal and sign pad where the library folder holds the POS firm's own files: this build
// has no binding to them, so every call fails (-1) and the desk tells the card was not approved;
// the simulator never answers for them. The simulator answers only where the folder is the demo's
// (Card_SimInstall writes the mark into fdikpos42.dll and POS4SignPAD.exe).
#pragma once
#include <QString>

#include "platform/outside/card_terminal.h"

namespace qel {

// The library files whose mark chooses the simulator (system paths).
inline const QString FdikPos_Library = QStringLiteral("C:\\Qel\\interface\\FDIKPOS\\fdikpos42.dll");
inline const QString SignPad_Program = QStringLiteral("C:\\Qel\\interface\\FDIKPOS\\POS4SignPAD.exe");
// The simulator's mark, as Card_SimInstall writes it.
inline const QByteArray CardSim_Mark = "simulator\n";

class FdikPosAbsent : public FdikPos {
 public:
  int16_t FDIK_Initialize() override { return -1; }
  int16_t FDIK_SetCommonData(const QByteArray&, const QByteArray&, const QByteArray&) override { return -1; }
  int16_t FDIK_SetCreditCardInfo(const QByteArray&, const QByteArray&, const QByteArray&, const QByteArray&) override { return -1; }
  int16_t FDIK_SetCashCardInfo(const QByteArray&, const QByteArray&, const QByteArray&) override { return -1; }
  int16_t FDIK_SetChecksInfo(const QList<QByteArray>&) override { return -1; }
  int16_t FDIK_SetAmountInfo(const QByteArray&, const QByteArray&, const QByteArray&, const QByteArray&, const QByteArray&) override {
    return -1;
  }
  int16_t FDIK_SetSignInfo(const QByteArray&, const QByteArray&, const QByteArray&, const QByteArray&) override { return -1; }
  int16_t FDIK_SetCancelInfo(const QByteArray&, const QByteArray&) override { return -1; }
  int16_t FDIK_SetDownloadData(const QByteArray&, const QByteArray&) override { return -1; }
  int16_t FDIK_ExecuteService(const QByteArray&) override { return -1; }
  int16_t FDIK_GetResponseCode(QByteArray&) override { return -1; }
  int16_t FDIK_GetResponseRefData(QByteArray&, QByteArray&, QByteArray&) override { return -1; }
  int16_t FDIK_GetCardInfoData(QByteArray&, QByteArray&, QByteArray&, QByteArray&, QByteArray&) override { return -1; }
  int16_t FDIK_GetCreditEtcData(QByteArray&, QByteArray&, QByteArray&, QByteArray&, QByteArray&, QByteArray&) override {
    return -1;
  }
  int16_t FDIK_GetCashEtcData(QByteArray&, QByteArray&, QByteArray&) override { return -1; }
  int16_t FDIK_GetChecksRefData(QByteArray&, QByteArray&) override { return -1; }
  int16_t FDIK_GetOrderNumber(QByteArray&) override { return -1; }
  int16_t FDIK_GetDownloadData(QList<QByteArray>&) override { return -1; }
  int16_t FDIK_UnInitialize() override { return -1; }
};

class SignPadAbsent : public SignPad {
 public:
  int16_t FD_DisplayOption(int16_t, int16_t, int16_t) override { return -1; }
  int16_t FD_SetKeyboardCommand(int16_t, int16_t, const QByteArray&, int16_t, const QByteArray&) override { return -1; }
  int16_t FD_SignPADService(const QByteArray&, const QByteArray&, const QByteArray&, const QByteArray&, const QByteArray&,
                            const QByteArray&, const QByteArray&) override {
    return -1;
  }
  int16_t FD_GetSignPADInfoData(QList<QByteArray>&) override { return -1; }
  int16_t FD_GetSignData(QByteArray&, QByteArray&, QByteArray&, QByteArray&) override { return -1; }
};

}  // namespace qel
