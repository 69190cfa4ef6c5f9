// Small helpers the claim files share; one copy, so files compiled together do not clash.
#pragma once
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "platform/win/path_local.h"

namespace qel {

// Lets the window repaint during a long run.
inline void Pump() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

}  // namespace qel
