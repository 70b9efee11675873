#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Layouts are given in twips (1/1440 inch); a logical pixel at 96 dpi is 15 twips. This is the
// one conversion every window uses, so the windows scale together with the desktop.
constexpr int TwipsPerPixel = 15;

constexpr int Px(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr double Twips(int pixels)
{
    return double(pixels) * TwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

inline QSize TwipsSize(int width, int height)
{
    return QSize(Px(width), Px(height));
}

inline QPoint TwipsPoint(int left, int top)
{
    return QPoint(Px(left), Px(top));
}
