#include "windowpreferences.h"

#include "forms.h"
#include "frmshitsudo.h"
#include "frmshitsudo2.h"
#include "twips.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

const QString Group = QStringLiteral("Option");
const QString TopKey = QStringLiteral("Top");
const QString LeftKey = QStringLiteral("Left");
const QString Top2Key = QStringLiteral("Top2");
const QString Left2Key = QStringLiteral("Left2");
const QString ZenmenKey = QStringLiteral("Zenmen");
const QString SyukusyoKey = QStringLiteral("Syukusyo");

QString Stored(const QSettings &store, const QString &key)
{
    return store.value(key).toString();
}

// A stored coordinate in twips, as pixels; nothing when the text does not read as a number.
std::optional<int> StoredPixels(const QSettings &store, const QString &key)
{
    const QString text = Stored(store, key);
    bool ok = false;
    float twips = text.toFloat(&ok);
    if (!ok)
        twips = QLocale::system().toFloat(text, &ok);
    if (!ok || !std::isfinite(twips))
        return std::nullopt;
    // Far beyond any screen, yet inside int; such a window is brought back onto a screen.
    constexpr float Limit = 1e8f;
    return Px(int(std::lround(std::clamp(twips, -Limit, Limit))));
}

// The shortest text that reads back as the same single-precision number, without an exponent:
// a frame 67 pixels below the top of the screen is stored as "1005".
QString PositionText(int pixels)
{
    const float twips = float(Twips(pixels));
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, twips, std::chars_format::fixed).ptr;
    return QString::fromLatin1(text, end - text);
}

long long DistanceSquared(const QRect &a, const QRect &b)
{
    const long long dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const long long dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

// Where a frame at `frame` goes: where it is when any part of it lies on a screen, otherwise
// inside the nearest screen, so that a change of monitors never hides a window.
QPoint OnAScreen(const QRect &frame)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return frame.topLeft();
    for (const QScreen *screen : screens) {
        if (screen->geometry().intersects(frame))
            return frame.topLeft();
    }
    const QScreen *nearest = *std::min_element(
        screens.cbegin(), screens.cend(), [&frame](const QScreen *a, const QScreen *b) {
            return DistanceSquared(a->geometry(), frame) < DistanceSquared(b->geometry(), frame);
        });
    const QRect area = nearest->availableGeometry();
    const int x = std::clamp(frame.left(), area.left(),
                             std::max(area.left(), area.right() + 1 - frame.width()));
    const int y = std::clamp(frame.top(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

// A window whose stored position does not read keeps its design position.
void Place(QWidget &window, const QSettings &store, const QString &topKey, const QString &leftKey)
{
    const std::optional<int> top = StoredPixels(store, topKey);
    const std::optional<int> left = StoredPixels(store, leftKey);
    if (!top || !left)
        return;
    window.move(OnAScreen(QRect(QPoint(*left, *top), window.frameGeometry().size())));
}

void SavePosition(QSettings &store, const QWidget &window, const QString &topKey,
                  const QString &leftKey)
{
    const QPoint frame = window.pos();
    store.setValue(topKey, PositionText(frame.y()));
    store.setValue(leftKey, PositionText(frame.x()));
}

} // namespace

void LoadWindowPreferences(Forms &forms)
{
    QSettings store;
    store.beginGroup(Group);
    // Without both windows' tops the store is a first run's or a damaged one: nothing is used.
    if (Stored(store, TopKey).isEmpty() || Stored(store, Top2Key).isEmpty())
        return;
    Place(forms.mainWindow(), store, TopKey, LeftKey);
    Place(forms.compactWindow(), store, Top2Key, Left2Key);
    Module1 &module = forms.module1();
    module.zenmen = Stored(store, ZenmenKey);
    module.syukusyo = Stored(store, SyukusyoKey);
}

void SaveWindowPreferences(Forms &forms)
{
    QSettings store;
    store.beginGroup(Group);
    SavePosition(store, forms.mainWindow(), TopKey, LeftKey);
    SavePosition(store, forms.compactWindow(), Top2Key, Left2Key);
    const Module1 &module = forms.module1();
    store.setValue(ZenmenKey, module.zenmen);
    store.setValue(SyukusyoKey, module.syukusyo);
    store.endGroup();
    // The process ends at once after this, before QSettings would write on its own.
    store.sync();
}
