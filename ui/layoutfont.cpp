#include "layoutfont.h"

#include <QStringList>

namespace {

struct Substitution
{
    const char16_t *face;
    bool fixedPitch;
};

// Japanese families in order of preference; fontconfig supplies the rest by the style hint.
const QStringList ProportionalFamilies = {
    QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans CJK JP"),
    QStringLiteral("VL PGothic"), QStringLiteral("Takao PGothic")};
const QStringList FixedFamilies = {QStringLiteral("IPAGothic"),
                                   QStringLiteral("Noto Sans Mono CJK JP"),
                                   QStringLiteral("VL Gothic"), QStringLiteral("Takao Gothic")};

const Substitution Table[] = {
    {u"System", false},
    {u"ＭＳ Ｐゴシック", false},
    {u"ＭＳ ゴシック", true},
};

} // namespace

QFont LayoutFont(const QString &faceName, qreal points, bool bold)
{
    QFont font;
    const Substitution *found = nullptr;
    for (const Substitution &s : Table) {
        if (faceName == QStringView(s.face))
            found = &s;
    }
    if (found) {
        const bool fixed = found->fixedPitch;
        font.setFamilies(fixed ? FixedFamilies : ProportionalFamilies);
        font.setStyleHint(fixed ? QFont::TypeWriter : QFont::SansSerif);
        font.setFixedPitch(fixed);
    } else {
        font.setFamilies({faceName});
    }
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
