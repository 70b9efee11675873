#!/bin/bash
# Converts each export beside this script with wetra-calc and reads the output back in
# LibreOffice Calc and Gnumeric as a user of the export's locale would (its separator,
# character set and language): the new column must come back as numbers, not text, equal to
# "wetra-calc DRY WET". LibreOffice saves what it read as CSV in en-US with its text cells
# quoted; Gnumeric, whose importer without a window takes commas and tabs only, saves its own
# file, where each cell has its type. Run by hand, with the build's wetra-calc:
#   tests/cli/files/spreadsheets/check-reimport.sh build/bin/wetra-calc
set -uo pipefail
calc=$(realpath "${1:?the wetra-calc to check}")
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# name  columns  separator-code  LibreOffice-charset  LibreOffice-language  Gnumeric-locale
while read -r name columns sep charset language locale; do
    "$calc" -c -q --columns "$columns" "$name" > "$work/$name" 2>/dev/null
    LC_ALL=en_US.UTF-8 soffice -env:UserInstallation=file://$work/profile --headless \
        --infilter="CSV:$sep,34,$charset,1,,$language" \
        --convert-to "csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,true,true,false" \
        --outdir "$work/lo" "$work/$name" > /dev/null 2>&1
    # Gnumeric reads text files without its window through its comma-or-tab importer only.
    readers=("$work/lo/$name")
    if [ "$sep" != 59 ]; then
        encoding=UTF-8
        [ "$charset" = 64 ] && encoding=CP932
        [ "$charset" = 1 ] && encoding=WINDOWS-1252
        # It takes a file named .csv for commas, and .tsv for tabs.
        input=$work/$name
        [ "$sep" = 9 ] && cp "$work/$name" "$work/$name.tsv" && input=$work/$name.tsv
        LC_ALL=$locale.UTF-8 ssconvert -I Gnumeric_stf:stf_csvtab --import-encoding=$encoding \
            "$input" "$work/gn-$name.gnumeric" > /dev/null 2>&1 &&
            readers+=("$work/gn-$name.gnumeric")
    fi
    for reread in "${readers[@]}"; do
        if python3 - "$calc" "$reread" <<'PY'; then result=ok; else result=FAILED; failed=1; fi
import csv, gzip, re, subprocess, sys
calc, path = sys.argv[1], sys.argv[2]
if path.endswith('.gnumeric'):
    # Gnumeric's own file: each cell with its type, 40 for a number and 60 for text.
    cells = {}
    for row, col, kind, text in re.findall(
            r'<gnm:Cell Row="(\d+)" Col="(\d+)" ValueType="(\d+)"[^>]*>([^<]*)',
            gzip.open(path).read().decode()):
        cells[int(row), int(col)] = (kind, text)
    last = max(col for _, col in cells)
    rows = sorted({row for row, _ in cells})
    assert cells[0, last][1] == 'relative_humidity', cells[0, last]
    for row in rows[1:]:
        kind, figure = cells[row, last]
        assert kind == '40', (row, kind, figure)
        expected = subprocess.run([calc, cells[row, 1][1], cells[row, 2][1]],
                                  capture_output=True, text=True).stdout.strip()
        assert float(figure) == float(expected), (row, figure, expected)
    sys.exit(0)
# LibreOffice's CSV in en-US with every text cell quoted: the figure must be unquoted.
text = open(path, encoding='utf-8', newline='').read()
records = list(csv.reader(open(path, encoding='utf-8', newline='')))
assert records[0][-1] == 'relative_humidity', records[0]
for record in records[1:]:
    dry, wet, figure = record[1], record[2], record[-1]
    assert re.search(',' + re.escape(figure) + r'\r?\n', text), (record, 'quoted: text')
    expected = subprocess.run([calc, dry, wet], capture_output=True, text=True).stdout.strip()
    assert float(figure) == float(expected), (record, expected)
PY
        reader=LibreOffice
        [ "$reread" = "$work/gn-$name.gnumeric" ] && reader=Gnumeric
        echo "$name read back by $reader: $result"
    done
done <<'LIST'
lo-de-default.csv 2,3 44 76 1031 de_DE
lo-de-not-as-shown.csv 2,3 44 76 1031 de_DE
lo-de-semicolon-1252.csv 2,3 59 1 1031 de_DE
lo-fr-semicolon-1252.csv 2,3 59 1 1036 fr_FR
lo-fr-tab.csv 2,3 9 76 1036 fr_FR
lo-ja-cp932.csv 2,3 44 64 1041 ja_JP
lo-en-semicolon.csv 2,3 59 76 1033 en_US
gn-de-semicolon.csv 2,3 59 76 1031 de_DE
gn-fr-comma.csv 2,3 44 76 1036 fr_FR
gn-ja-cp932.csv 2,3 44 64 1041 ja_JP
gn-en-tab.csv 2,3 9 76 1033 en_US
LIST
exit $failed
