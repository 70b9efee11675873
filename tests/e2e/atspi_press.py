"""Presses a control of a running program through the accessibility bus, as assistive
technology can where no input can be sent to the display (a headless Wayland compositor).

    atspi_press.py PID ROLE NAME SECONDS

PID is the program's process, ROLE the control's role as the bus names it ("push button"),
NAME its name. It waits up to SECONDS for the program to show the control on the bus, then
runs its first action and ends with status 0; status 1 when no such control appeared."""

import sys
import time

import pyatspi
from gi.repository import GLib


def find_control(application, role, name):
    def is_control(accessible):
        try:
            return accessible.getRoleName() == role and accessible.name == name
        except Exception:  # gone while it was being asked
            return False

    return pyatspi.findDescendant(application, is_control, True)


def main():
    pid, role, name, seconds = int(sys.argv[1]), sys.argv[2], sys.argv[3], float(sys.argv[4])
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            try:
                if application is None or application.get_process_id() != pid:
                    continue
                control = find_control(application, role, name)
            except Exception:
                continue
            if control is not None:
                control.queryAction().doAction(0)
                return 0
        time.sleep(0.2)
        # The bus tells of programs that come up in events, which the cache takes in only here.
        while GLib.MainContext.default().iteration(False):
            pass
    return 1


sys.exit(main())
