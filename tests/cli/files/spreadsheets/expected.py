#!/usr/bin/env python3
"""Writes NAME.expected for the exports of make-exports.sh, apart from wetra-calc: the log's
three readings computed here by the psychrometer formula (pressure 1007, constant 0.000662),
rounded as the window rounds, written with the export's decimal mark and separator, and added
before the line end of each record. The log is known: its four records, the third holding a
line end inside its quoted note."""
import math
import pathlib

READINGS = [(25.3, 20.1), (30.0, 25.0), (10.5, 8.0)]
# Physical lines (from 0) that end a record: header, row 1, row 2 (over lines 2 and 3), row 3.
RECORD_ENDS = [0, 1, 3, 4]
# name: (separator, decimal mark)
EXPORTS = {
    'lo-de-default.csv': (',', ','),
    'lo-de-not-as-shown.csv': (',', ','),
    'lo-de-semicolon-1252.csv': (';', ','),
    'lo-fr-semicolon-1252.csv': (';', ','),
    'lo-fr-tab.csv': ('\t', ','),
    'lo-ja-cp932.csv': (',', '.'),
    'lo-en-semicolon.csv': (';', '.'),
    'gn-de-semicolon.csv': (';', ','),
    'gn-fr-comma.csv': (',', ','),
    'gn-ja-cp932.csv': (',', '.'),
    'gn-en-tab.csv': ('\t', '.'),
}


def log10(x):
    return math.log(x) / math.log(10)


def saturation(t):
    T = t + 273.16
    r = 373.16 / T
    s = (((r - 1) * -7.90298 + 5.02808 * log10(r)) + (10 ** -3 * 8.1328) *
         (10 ** -3.49149 * r - 1)) + log10(1013.246)
    return 10 ** s + 0.00014 * t ** 2


def humidity_text(dry, wet):
    e = saturation(wet) - (0.000662 * 1007) * (dry - wet)
    shown = float('%.15g' % (e / saturation(dry) * 100))
    return '%.15g' % (math.floor(shown * 10 + 0.5) / 10)


def main():
    here = pathlib.Path(__file__).parent
    for name, (separator, mark) in EXPORTS.items():
        lines = (here / name).read_bytes().splitlines(keepends=True)
        cells = [b'relative_humidity']
        for dry, wet in READINGS:
            figure = humidity_text(dry, wet).replace('.', mark).encode()
            cells.append(b'"' + figure + b'"' if mark == separator else figure)
        for end, cell in zip(RECORD_ENDS, cells):
            body = lines[end].rstrip(b'\r\n')
            lines[end] = body + separator.encode() + cell + lines[end][len(body):]
        (here / (name + '.expected')).write_bytes(b''.join(lines))


main()
