#!/bin/bash
# Makes the spreadsheet exports beside this script: the same small log, typed with decimal
# points, read by LibreOffice Calc 7.4 and Gnumeric 1.12 (Debian 12) and saved as each offers
# in the locale named. Run by hand; the tests only read the kept exports.
#   apt-get install libreoffice-calc-nogui gnumeric; the locales de_DE, fr_FR, ja_JP, en_US.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source_file() { # language: a log with the names a user of that language writes
    case $1 in
    de) printf 'Zeit,Trocken °C,Feucht °C,Notiz\n2024-01-15 08:00,25.3,20.1,sonnig\n2024-01-15 09:00,30,25,"bewölkt\nwindig"\n2024-01-15 10:00,10.5,8,klar\n' ;;
    fr) printf 'Heure,Sèche,Humide,Remarque\n2024-01-15 08:00,25.3,20.1,ensoleillé\n2024-01-15 09:00,30,25,"nuageux\nventé"\n2024-01-15 10:00,10.5,8,clair\n' ;;
    ja) printf '時刻,乾球,湿球,備考\n2024-01-15 08:00,25.3,20.1,晴れ\n2024-01-15 09:00,30,25,"曇り\n風"\n2024-01-15 10:00,10.5,8,欠測なし\n' ;;
    en) printf 'time,dry,wet,note\n2024-01-15 08:00,25.3,20.1,sunny\n2024-01-15 09:00,30,25,"cloudy\nwindy"\n2024-01-15 10:00,10.5,8,clear\n' ;;
    esac
}
# libreoffice NAME LOCALE LANGUAGE FILTER-OPTIONS (separator, quote, character set, ...)
libreoffice() {
    source_file "$3" > "$work/$1.csv"
    LC_ALL=$2.UTF-8 soffice -env:UserInstallation=file://$work/profile --headless \
        --infilter="CSV:44,34,76,1,,1033" \
        --convert-to "csv:Text - txt - csv (StarCalc):$4" --outdir "$work/out" "$work/$1.csv" \
        > /dev/null 2>&1
    cp "$work/out/$1.csv" "$1"
}
# gnumeric NAME LOCALE LANGUAGE EXPORT-OPTIONS
gnumeric() {
    source_file "$3" > "$work/$1.csv"
    LC_ALL=C.UTF-8 ssconvert -T Gnumeric_stf:stf_assistant -O "locale=$2.UTF-8 $4" \
        "$work/$1.csv" "$1" > /dev/null 2>&1
}
# Character sets: 76 UTF-8, 1 Windows-1252, 64 Shift_JIS, 65535 UTF-16.
libreoffice lo-de-default.csv de_DE de 44,34,76,1
libreoffice lo-de-semicolon-1252.csv de_DE de 59,34,1,1
libreoffice lo-fr-semicolon-1252.csv fr_FR fr 59,34,1,1
libreoffice lo-fr-tab.csv fr_FR fr 9,34,76,1
libreoffice lo-ja-cp932.csv ja_JP ja 44,34,64,1
libreoffice lo-en-semicolon.csv en_US en 59,34,76,1
libreoffice lo-de-not-as-shown.csv de_DE de 44,34,76,1,,0,false,true,false
libreoffice lo-unicode.csv en_US en 44,34,65535,1
gnumeric gn-de-semicolon.csv de_DE de 'separator=;'
gnumeric gn-fr-comma.csv fr_FR fr 'separator=,'
gnumeric gn-ja-cp932.csv ja_JP ja 'separator=, charset=CP932'
gnumeric gn-en-tab.csv en_US en "separator=\"$(printf '\t')\""
source_file en > "$work/book.csv"
LC_ALL=C.UTF-8 ssconvert "$work/book.csv" book.xlsx > /dev/null 2>&1
LC_ALL=C.UTF-8 ssconvert "$work/book.csv" book.ods > /dev/null 2>&1
LC_ALL=C.UTF-8 ssconvert -T Gnumeric_Excel:excel_biff8 "$work/book.csv" book.xls > /dev/null 2>&1
