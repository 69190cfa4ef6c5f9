// What a program's start makes on the workstation before it knows it can run: the install folders,
// the registry file, its lock and window-handle files. A start that fails (App_End with a code other
// than 0) takes them away again, so that nothing it left (a handle file above all) tells another
// program that this one runs.
#pragma once
#include <QString>
#include <functional>

namespace qel {

// Notes which of the start's folders and files exist; called by main() before the start makes anything.
void Start_Note();
// The handle file and the single-copy lock are this start's own: called once it holds the lock (a
// second copy never owns them: they are the running copy's). releaseLock lets the lock go.
void Start_Own(const QString& hwndFile, std::function<void()> releaseLock);
// The start went through: a later end takes nothing away.
void Start_Done();
// A start that failed: removes the owned handle file, lets the lock go and removes whatever of the noted folders and
// files did not exist before (a folder only when empty). Nothing outside a noted start.
void Start_Undo();

}  // namespace qel
