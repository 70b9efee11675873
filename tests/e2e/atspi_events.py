"""Prints what assistive technology receives from the accessibility bus, one event a line:
the event type, the role and the name of its source, and its first detail. A screen reader
presents a shown notification and an announcement; this is how a test sees what it would say.

    atspi_events.py OUTPUT SECONDS

It writes "ready" once it listens, and stops after SECONDS."""

import sys

import pyatspi
from gi.repository import GLib


def describe(accessible):
    try:
        return accessible.getRoleName(), accessible.name or ""
    except Exception:  # the source may be gone by the time it is asked
        return "?", "?"


def main():
    output = open(sys.argv[1], "w", encoding="utf-8", buffering=1)

    def heard(event):
        role, name = describe(event.source)
        text = event.any_data if isinstance(event.any_data, str) else ""
        output.write("\t".join([event.type, role, name, str(event.detail1), text]) + "\n")

    pyatspi.Registry.registerEventListener(
        heard,
        "object:state-changed:showing",
        "object:state-changed:focused",
        "object:announcement",
        "object:property-change:accessible-name",
        "object:property-change:accessible-description",
        "window:activate",
    )
    GLib.timeout_add(int(float(sys.argv[2]) * 1000), pyatspi.Registry.stop)
    GLib.idle_add(lambda: output.write("ready\n") and False)
    pyatspi.Registry.start()


main()
