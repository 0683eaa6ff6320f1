#pragma once

// The state of the lock keys, for the status bar. On Linux it is read from the keyboard
// LEDs; where they cannot be read a key counts as off.
namespace LockKeys {
bool capsLock();
bool numLock();
bool scrollLock();
} // namespace LockKeys
