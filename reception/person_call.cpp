#include "reception/person_call.h"

#include "core/ini_files.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "reception/reception_globals.h"
#include "reception/waitsys.h"
#include "core/setting_names.h"

namespace qel {

namespace {

bool Channel_On() { return Setting_WaitingSystemOn(); }

// The workstation plays its own call sound: the stations are asked for their chime instead.
bool Sound_On() {
  return Val(Ini_Get(QStringLiteral("sound.ini"), QStringLiteral("sound"), QStringLiteral("use"), QStringLiteral("0"))) != 0;
}

}  // namespace

QString PersonCall_Msg(const QString& command, int32_t row, const QString& option, int16_t position, int16_t source) {
  static const QStringList kListed = {QStringLiteral("Ins1"), QStringLiteral("Ins2"), QStringLiteral("Del"),
                                      QStringLiteral("Sort1"), QStringLiteral("Sort2"), QStringLiteral("List")};
  // The rows always come from the reception's list: never the chart's ("Jin"), never a call.
  if (kListed.contains(command) || (command == QStringLiteral("All") && option.isEmpty()))
    return WaitSys_Msg(command, row, QString(), position, source);
  return "<" + Local_IP + "^" + command + ">";
}

void PersonCall_Notify(const QString& command, int32_t row, const QString& option, int16_t position, int16_t source) {
  if (!Channel_On()) return;
  const QString text = PersonCall_Msg(command, row, option, position, source);
  const bool chime = (command == QStringLiteral("Ins1") || command == QStringLiteral("Ins2")) && Sound_On();
  WaitSys_Udp(text, chime ? QStringLiteral("sound") : QString());
}

}  // namespace qel
