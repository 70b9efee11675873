#include "windowpreferences.h"

#include "forms.h"
#include "frameplacement.h"
#include "frmshitsudo.h"
#include "frmshitsudo2.h"
#include "preferencesstore.h"
#include "twips.h"

#include <QGuiApplication>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

constexpr QByteArrayView TopKey = "Top";
constexpr QByteArrayView LeftKey = "Left";
constexpr QByteArrayView Top2Key = "Top2";
constexpr QByteArrayView Left2Key = "Left2";
constexpr QByteArrayView ZenmenKey = "Zenmen";
constexpr QByteArrayView SyukusyoKey = "Syukusyo";

QString Stored(const PreferencesStore &store, QByteArrayView key)
{
    return store.value(key).value_or(QString());
}

// A stored coordinate in twips, as pixels; nothing when the text does not read as a number.
// A store written under a number format with a decimal comma holds "3000,5": the text is read
// in the plain format and, failing that, in the user's.
std::optional<int> StoredPixels(const PreferencesStore &store, QByteArrayView key)
{
    const QString text = Stored(store, key);
    bool ok = false;
    float twips = text.toFloat(&ok);
    if (!ok)
        twips = QLocale().toFloat(text, &ok);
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

// A window whose stored position does not read keeps its design position.
void Place(QWidget &window, const PreferencesStore &store, QByteArrayView topKey,
           QByteArrayView leftKey)
{
    const std::optional<int> top = StoredPixels(store, topKey);
    const std::optional<int> left = StoredPixels(store, leftKey);
    if (top && left)
        FramePlacement::Place(window, QPoint(*left, *top));
}

// A Wayland client is never told where its windows stand: pos() gives 0, 0 or the place the
// program asked for, whatever the screen shows, and saving it would overwrite the places kept
// from a session under X11.
bool WindowPositionsKnown()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

Module1 LoadWindowPreferences(Forms &forms)
{
    const PreferencesStore store = PreferencesStore::Read();
    // Without both windows' tops the store is a first run's or a damaged one: nothing is used.
    if (Stored(store, TopKey).isEmpty() || Stored(store, Top2Key).isEmpty())
        return {};
    Place(forms.mainWindow(), store, TopKey, LeftKey);
    Place(forms.compactWindow(), store, Top2Key, Left2Key);
    return {.zenmen = Stored(store, ZenmenKey), .syukusyo = Stored(store, SyukusyoKey)};
}

void GiveCompactWindowItsFirstPlace(Forms &forms)
{
    frmshitsudo2 &compact = forms.compactWindow();
    if (!FramePlacement::Placed(compact))
        FramePlacement::Place(compact, forms.mainWindow().pos());
}

WindowPlaces PlacesToSave(const QWidget &main, const QWidget *compact)
{
    // Positions are frames' top-left corners. A compact window never shown nor placed is saved
    // where its first switch would put it, never at a corner only because it has no place yet.
    const QPoint at = main.pos();
    return {at, compact && FramePlacement::Placed(*compact) ? compact->pos() : at};
}

bool SaveWindowPreferences(const WindowPlaces &places, const Module1 &module)
{
    // Where the positions cannot be known, the stored ones stay as they are.
    QList<std::pair<QByteArray, QString>> entries;
    if (WindowPositionsKnown())
        entries = {
            {TopKey.toByteArray(), PositionText(places.main.y())},
            {LeftKey.toByteArray(), PositionText(places.main.x())},
            {Top2Key.toByteArray(), PositionText(places.compact.y())},
            {Left2Key.toByteArray(), PositionText(places.compact.x())},
        };
    entries.append({ZenmenKey.toByteArray(), module.zenmen});
    entries.append({SyukusyoKey.toByteArray(), module.syukusyo});
    const PreferencesStore::Saved saved = PreferencesStore::Save(entries);
    // The one word the exit gives: the next start will not find these positions and modes.
    if (!saved.saved)
        std::fprintf(stderr, "wetra: the window positions were not saved in %s: %s\n",
                     PreferencesStore::Path().constData(), saved.reason.constData());
    return saved.saved;
}

bool SaveWindowPreferences(Forms &forms)
{
    return SaveWindowPreferences(PlacesToSave(forms.mainWindow(), &forms.compactWindow()),
                                 forms.module1());
}
