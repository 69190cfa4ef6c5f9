// The cash-receipt relay's stand-in on a free local port and this desk's reply socket, wired as the
// relay channel finds them; Stop puts the channel's settings back.
#pragma once
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <memory>

#include "core/settings.h"
#include "desk/cashreceipt/relay_channel.h"
#include "platform/io/relay_fake.h"
#include "reception/relay_reply.h"

namespace qel::test {

struct Relay_Rig {
  quint16 savedPort = 9100;
  std::unique_ptr<RelayFake> relay;
  QUdpSocket reply;
  QString holder;

  // secondMs: the channel's second, short so that a test's waits stay short.
  void Start(int secondMs) {
    Setup_Ary(476) = "127.0.0.1";
    Relay_SecondMs = secondMs;
    savedPort = Relay_ServerPort;
    {
      QUdpSocket probe;
      probe.bind(QHostAddress::LocalHost, 0);
      Relay_ServerPort = probe.localPort();
    }
    relay = std::make_unique<RelayFake>(Relay_ServerPort);
    ASSERT_TRUE(relay->Bound());
    ASSERT_TRUE(reply.bind(QHostAddress::LocalHost, 0));
    QObject::connect(&reply, &QUdpSocket::readyRead, [this] {
      while (reply.hasPendingDatagrams()) Relay_TakeReply(reply.receiveDatagram(), holder);
    });
    Relay_Endpoint = [this] { return RelayEndpoint{&reply, &holder}; };
  }
  void Stop() {
    Relay_Endpoint = nullptr;
    Relay_SecondMs = 1000;
    Relay_ServerPort = savedPort;
    Relay_ReplyTaken();
    Relay_Forget();
    relay.reset();
  }
};

}  // namespace qel::test
