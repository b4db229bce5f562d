#pragma once
// Tells a key held down from a new press of it, so that a button pressed from the keyboard
// (the window's, a message box's, the progress dialog's Cancelar) is pressed once however
// long the key is held. Qt marks a press as a repeat only on some platforms and, on X, only
// when the release and press that X's auto-repeat sends arrive together; under load they
// arrive apart, and a held key looks like many presses. On X the frame asks the server for
// detectable auto-repeat, which sends presses alone while a key is held and one release at
// the end, and counts a press of a key that is down as a repeat.

namespace frame {

// Installed once, by the first command button, after the application exists. From then on
// the repeats of a held Enter, keypad Enter or Space never reach a button with the focus.
void installHeldKeys();

}  // namespace frame
