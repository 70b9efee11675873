"""Prints what a running program shows on the accessibility bus: for each input its name and
text, for each label its name, one control a line, tab-separated (role, name, text).

    atspi_read.py PID SECONDS

It waits up to SECONDS for the program to come up on the bus; status 1 when it did not."""

import sys
import time

import pyatspi
from gi.repository import GLib


def controls(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from controls(child)


def text_of(accessible):
    try:
        text = accessible.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return ""


def main():
    pid, seconds = int(sys.argv[1]), float(sys.argv[2])
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            try:
                if application is None or application.get_process_id() != pid:
                    continue
                lines = [
                    "\t".join([c.getRoleName(), c.name or "", text_of(c)])
                    for c in controls(application)
                    if c.getRoleName() in ("text", "label")
                ]
            except Exception as error:  # a control gone while it was asked: ask again
                print(error, file=sys.stderr)
                continue
            print("\n".join(lines))
            return 0
        time.sleep(0.2)
        while GLib.MainContext.default().iteration(False):
            pass
    return 1


sys.exit(main())
