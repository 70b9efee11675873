#pragma once

// What a screen reader is given of every single-line input of the program. Qt 6.4's own
// interface of a QLineEdit gives each character an attribute run of its own that ends where it
// starts; a screen reader that reads a line a run at a time (Orca splits it by language) then
// speaks the value one character short: "25" as "2", "1007" as "100". This interface tells the
// same as Qt's, with one run over the whole value. Installed once; call it before any input's
// interface is made.
void InstallInputAccessibility();
