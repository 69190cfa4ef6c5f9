// The input method of a control: the one place that asks it to switch its conversion mode.
#pragma once

class QWidget;

namespace qel {

// Asks the input method of the control to convert to Latin letters (alphanumeric mode), as a code
// is typed there. The user may still switch to Hangul with the language key: this prefers Latin,
// it does not lock it.
void Ime_SetAlphanumeric(QWidget* control);

}  // namespace qel
