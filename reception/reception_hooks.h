// The hooks the reception window reaches, in the reception program and where the chart program
// hosts the window.
#pragma once

class QObject;

namespace qel {

class HookTable;

// Adds the reception window's hooks to t (installing them).
void ReceptionWindow_Hooks(HookTable& t);

// Gives the program a reply socket of its own for the cash-receipt relay, owned by owner and bound
// at the first request; a reception window loaded later uses it and binds no second one.
void Relay_HostOpen(QObject* owner);

}  // namespace qel
