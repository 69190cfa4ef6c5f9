/*
 * Turns a Qt key event into the number and shift mask the KeyDown handlers expect. Ranges that run
 * in step on both sides, such as F keys, digits and letters, are mapped by offset; the remaining
 * keys are looked up in a table.
 */
#include "platform/ui/vb_keys.h"

#include <QKeyEvent>

namespace qel {

namespace {

struct KeyPair {
  int qt;
  int vb;
};

constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, vbKeyBack},  {Qt::Key_Tab, vbKeyTab},         {Qt::Key_Backtab, vbKeyTab},
    {Qt::Key_Return, vbKeyReturn},   {Qt::Key_Enter, vbKeyReturn},    {Qt::Key_Shift, vbKeyShift},
    {Qt::Key_Control, vbKeyControl}, {Qt::Key_Alt, vbKeyMenu},        {Qt::Key_Escape, vbKeyEscape},
    {Qt::Key_Space, vbKeySpace},     {Qt::Key_PageUp, vbKeyPageUp},   {Qt::Key_PageDown, vbKeyPageDown},
    {Qt::Key_End, vbKeyEnd},         {Qt::Key_Home, vbKeyHome},       {Qt::Key_Left, vbKeyLeft},
    {Qt::Key_Up, vbKeyUp},           {Qt::Key_Right, vbKeyRight},     {Qt::Key_Down, vbKeyDown},
    {Qt::Key_Insert, vbKeyInsert},   {Qt::Key_Delete, vbKeyDelete},   {Qt::Key_Asterisk, vbKeyMultiply},
    {Qt::Key_Plus, vbKeyAdd},        {Qt::Key_Minus, 189},            {Qt::Key_Period, 190},
    {Qt::Key_Comma, 188},            {Qt::Key_Slash, 191},            {Qt::Key_Semicolon, 186},
    {Qt::Key_Equal, 187},
};

}  // namespace

int Vb_KeyCode(const QKeyEvent* e) {
  const int k = e->key();
  // The offset carries over: F5 gives 112 + 4 = 116.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return vbKeyF1 + (k - Qt::Key_F1);
  // This has to come before the digit range and the table: keypad 5 gives 96 + 5 = 101 but the
  // main row 53, and keypad minus 109 where the table gives 189. Keypad keys not listed here, such
  // as Enter, fall through.
  if (e->modifiers() & Qt::KeypadModifier) {
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return vbKeyNumpad0 + (k - Qt::Key_0);
    if (k == Qt::Key_Minus) return vbKeySubtract;
    if (k == Qt::Key_Period) return vbKeyDecimal;
    if (k == Qt::Key_Slash) return vbKeyDivide;
  }
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return vbKey0 + (k - Qt::Key_0);
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return vbKeyA + (k - Qt::Key_A);
  for (const KeyPair& p : kKeys)
    if (p.qt == k) return p.vb;
  return 0;
}

// Flags add up, so Ctrl+Shift gives 3; other modifiers are ignored.
int Vb_Shift(const QKeyEvent* e) {
  int s = 0;
  if (e->modifiers() & Qt::ShiftModifier) s |= vbShiftMask;
  if (e->modifiers() & Qt::ControlModifier) s |= vbCtrlMask;
  if (e->modifiers() & Qt::AltModifier) s |= vbAltMask;
  return s;
}

}  // namespace qel
