#include "usagetext.h"

#include <cstdlib>
#include <string_view>

namespace {

constexpr const char *English = R"(Usage: wetra-calc [SETTINGS] DRY WET
       wetra-calc [SETTINGS] --convert [--columns A,B] [--separator S]
                  [--decimal-comma|--decimal-point] [--encoding SET] [--all] [--jobs N]
                  [FILE...]
       wetra-calc [SETTINGS] --table [--dry FROM:TO:STEP] [--difference FROM:TO:STEP]
                  [--format text|csv|html]

Relative humidity from the dry-bulb and wet-bulb temperatures (degrees Celsius) of a
psychrometer, with the same formula and the same figures as the wetra window.

  DRY WET                 print the relative humidity of one reading: wetra-calc 25 20
  -a, --all               also the vapour pressure (hPa), dew point (°C), absolute
                          humidity and humidity deficit (g/m³), one per line
  -c, --convert [FILE...] add the result column(s) to each line of comma-, semicolon- or
                          tab-separated files (standard input for - or none) and write
                          them out; LF, CR LF and a lone CR end lines, each kept
      --columns A,B       the dry and wet columns, by number from 1 or by header name
                          (default 1,2)
      --separator S       , or ; or tab (default: from the first line)
      --decimal-comma, --decimal-point
                          the file's decimal mark (default: from its first numbers; with
                          none, a comma in semicolon files, else a point); the added
                          columns are written with it, quoted where commas separate
      --encoding SET      utf-8, cp932 or windows-1252 (default: from the bytes)
  -j, --jobs N            convert on N threads (default: every core the program may
                          use); the output and the messages are the same for any N
  -q, --quiet             no progress on the terminal
      --table             print a humidity table: rows of dry bulb, columns of the
                          difference dry - wet
      --dry FROM:TO:STEP  rows of the table (default 0:40:1)
      --difference FROM:TO:STEP
                          columns of the table (default 0:10:0.5)
      --format FORMAT     text (default), csv, or html for printing on A4 landscape
                          sheets (42 rows and 26 columns to a sheet)

Every number given (temperatures, fields, -p, -k, the values of the settings file) must
be one number as a whole: blanks around it and full-width digits are fine, but "08:00",
"25℃", "1,013" or "0x19" are no numbers. A field that is not gets an empty result and a
message with its line and column; an argument or setting that is not is a usage error.

A conversion finds the file's dialect in its first records: the separator, the decimal mark
its numbers show (with none, a comma in semicolon files, else a point) and the character set
(UTF-8, else CP932 where the bytes are Japanese, else Windows-1252). A dry or wet field
outside -50 to 100 °C is no reading: it gets an empty result and a message, while one
reading typed on the command line is computed whatever it is, as the window computes it.

Settings (otherwise wetra.dat in the current directory, as the window reads it; without
it 1007 hPa, 0.000662 and the aspirated psychrometer). Options win over the file, and no
settings file is ever written.
  -p, --pressure P        air pressure in mb (hPa)
  -k, --constant K        psychrometer constant
  -t, --type TYPE         aspirated (constant 0.000662) or household (0.0008);
                          with -k too, in either order, -k gives the constant
  -s, --settings FILE     read the settings from FILE

  -h, --help              this text
  -V, --version           the version

Exit status: 0 done, 1 a reading or row could not be computed, 2 a usage error.
)";

constexpr const char *Japanese = R"(使いかた: wetra-calc [設定] 乾球温度 湿球温度
          wetra-calc [設定] --convert [--columns A,B] [--separator S]
                     [--decimal-comma|--decimal-point] [--encoding SET] [--all]
                     [--jobs N] [ファイル...]
          wetra-calc [設定] --table [--dry 始め:終わり:刻み] [--difference 始め:終わり:刻み]
                     [--format text|csv|html]

乾湿計の乾球温度と湿球温度（℃）から相対湿度を計算します。式も結果の数字も、
ウィンドウの wetra と同じです。

  乾球温度 湿球温度       一つの読みの相対湿度を表示します: wetra-calc 25 20
  -a, --all               水蒸気圧（hPa）、露点（℃）、絶対湿度と飽差（g/m³）も
                          1行に一つずつ表示します
  -c, --convert [ファイル...]
                          コンマ・セミコロン・タブ区切りのファイル（- か指定なしなら
                          標準入力）の各行に結果の列を足して出力します。行の終わりは
                          LF、CR LF、CR だけのどれでもよく、そのまま残ります
      --columns A,B       乾球と湿球の列を、1から数えた番号か見出しの名前で指定します
                          （初期値 1,2）
      --separator S       区切りを , か ; か tab にします（初期値は1行目から判断）
      --decimal-comma, --decimal-point
                          ファイルの小数点をコンマまたはピリオドにします（初期値は
                          はじめの数から判断し、なければセミコロン区切りでコンマ、
                          ほかはピリオド）。足す列もそれで書き、区切りがコンマなら
                          引用符で囲みます
      --encoding SET      utf-8、cp932、windows-1252（初期値はバイト列から判断）
  -j, --jobs N            N 個のスレッドで変換します（初期値はこのプログラムが使える
                          コアの数）。出力もメッセージも N によらず同じです
  -q, --quiet             端末に進み具合を出しません
      --table             湿度表を出力します。行は乾球温度、列は乾球と湿球の差です
      --dry 始め:終わり:刻み
                          表の行（初期値 0:40:1）
      --difference 始め:終わり:刻み
                          表の列（初期値 0:10:0.5）
      --format 形式       text（初期値）、csv、または A4 横に印刷できる html
                          （1枚に 42 行・26 列まで。大きい表は何枚かに分けます）

数（温度、ファイルの欄、-p、-k、設定ファイルの値）は、全体が一つの数でなければ
なりません。前後の空白と全角の数字はかまいませんが、「08:00」「25℃」「1,013」
「0x19」は数ではありません。そのような欄は結果を空にして何行目の何列目かを知らせ、
引数や設定の値なら使いかたの誤りになります。

変換では、はじめの数レコードからファイルの書きかたを判断します: 区切り、数の小数点
（数に現れなければセミコロン区切りでコンマ、ほかはピリオド）、文字コード（UTF-8、
日本語のバイト列なら CP932、ほかは Windows-1252）。-50 ～ 100 ℃ の外の乾球・湿球の
欄は読みではないので結果を空にして知らせます。コマンド行で一つの読みを与えたときは、
ウィンドウと同じようにどんな値でも計算します。

設定（指定がなければカレントディレクトリの wetra.dat をウィンドウと同じように読み、
それもなければ 1007 hPa、0.000662、アスマン通風温湿度計）。オプションはファイル
より優先します。設定ファイルに書き込むことはありません。
  -p, --pressure 気圧     補正気圧（mb = hPa）
  -k, --constant 定数     乾湿定数
  -t, --type 種類         aspirated（アスマン通風温湿度計、0.000662）か
                          household（家庭用温湿度計、0.0008）。-k もあれば
                          順序によらず定数は -k の値です
  -s, --settings ファイル 設定をそのファイルから読みます

  -h, --help              この説明
  -V, --version           バージョン

終了ステータス: 0 完了、1 計算できない読みや行があった、2 使いかたの誤り
)";

} // namespace

std::string UsageText(bool japanese)
{
    return japanese ? Japanese : English;
}

bool JapaneseLocale()
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *value = std::getenv(name);
        if (value && *value)
            return std::string_view(value).starts_with("ja");
    }
    return false;
}
