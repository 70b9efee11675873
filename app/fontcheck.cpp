#include "fontcheck.h"

#include "layoutfont.h"

#include <QFontMetrics>
#include <QList>
#include <QString>
#include <cstdio>

void ReportMissingJapaneseFont()
{
    // Characters of the windows' texts, kana, kanji and full-width forms, in both kinds of
    // the layouts' fonts; the metrics count every font the toolkit falls back on.
    const QString sample = QStringLiteral("湿度計算乾球温度湿球温度相対湿度補正気圧乾湿定数を入力"
                                          "ヘルプ設定終了ﾊﾞｰｼﾞｮﾝ情報ｍｂ％℃");
    const QFontMetrics metrics[] = {QFontMetrics(LayoutFont(QStringLiteral("System"), 13.5)),
                                    QFontMetrics(LayoutFont(QStringLiteral("ＭＳ ゴシック"), 9))};
    for (const QFontMetrics &fontMetrics : metrics) {
        for (const char32_t c : sample.toUcs4()) {
            if (!fontMetrics.inFontUcs4(c)) {
                std::fputs("wetra: no installed font has the Japanese characters of the windows, "
                           "which show as boxes; install a Japanese font (on Debian the package "
                           "fonts-ipafont-gothic)\n",
                           stderr);
                return;
            }
        }
    }
}
