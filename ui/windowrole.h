#pragma once

#include <QAccessible>

class QWidget;

// Gives a top-level window of the program's own class the role a screen reader announces it
// by: a window built on a plain QWidget would otherwise be a "filler", which a screen reader
// does not present as a window at all. Call it first in the window's constructor, before
// anything makes the window's accessible interface (a title does, once a screen reader
// listens), since that interface is kept for the window's life.
void SetWindowRole(QWidget &window, QAccessible::Role role);
