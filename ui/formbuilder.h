#pragma once

#include "formtable.h"

#include <QWidget>
#include <span>

// Makes the controls of a table on parent, in the table's order: names, texts, geometry at
// 15 twips a pixel, fonts, colours, tooltips and the tab order, with the focus on the first
// control that takes it. A window that has no font of its own gets "ＭＳ Ｐゴシック", 9 points,
// whatever the desktop's font.
void BuildControls(QWidget &parent, std::span<const ControlRow> table);

// Sets palette colours on a control or window; opaque makes it paint its background.
void PaintRoles(QWidget &widget, const QList<RoleColour> &colours, bool opaque);

// A window on a ground of the layout's own colour, with its text in black: the desktop's text
// colour is made for the desktop's ground, and a dark theme's light text cannot be read on a
// pale one. Its controls take both over unless their rows give their own.
void PaintGround(QWidget &window, const QColor &ground, bool opaque);

QWidget *FindControl(const QWidget &form, const char *name);

// A control of a built table by its name; a table without it is a programming error.
template <typename Control> Control *FormControl(const QWidget &form, const char *name)
{
    auto *control = qobject_cast<Control *>(FindControl(form, name));
    if (!control)
        qFatal("no control %s of the expected kind on %s", name, qPrintable(form.objectName()));
    return control;
}
