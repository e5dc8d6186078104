#!/usr/bin/env python3
"""A person's hand on the virtual display, for a drive that must know its windows take real
input: it follows a program's log and carries out each line the drive prints for it, through
the display server as a mouse and a window manager would.

  XPerson.py <log> <pid>

  "hand: click <x> <y>"       the pointer moved to the screen point and the left button
                              pressed and released there (the XTEST extension);
  "hand: close <window>"      the close request a window manager sends (WM_DELETE_WINDOW) to
                              the top-level window of that id (decimal).

Each line is carried out once, in order; the helper ends when the program <pid> has ended.
Only the display's own libraries are used (libX11 and libXtst, by ctypes).
"""

import ctypes
import os
import sys
import time


class ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class Event(ctypes.Union):
    # An XEvent is 24 longs whatever its kind.
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


CLIENT_MESSAGE = 33


def main():
    if len(sys.argv) != 3:
        sys.stderr.write("usage: XPerson.py <log> <pid>\n")
        return 2
    log, pid = sys.argv[1], int(sys.argv[2])
    x11 = ctypes.CDLL("libX11.so.6")
    xtest = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
    xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.stderr.write("XPerson.py: no display\n")
        return 1
    protocols = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    delete = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)

    def click(x, y):
        xtest.XTestFakeMotionEvent(display, -1, x, y, 0)
        x11.XSync(display, 0)
        time.sleep(0.05)
        xtest.XTestFakeButtonEvent(display, 1, 1, 0)
        x11.XSync(display, 0)
        time.sleep(0.05)
        xtest.XTestFakeButtonEvent(display, 1, 0, 0)
        x11.XSync(display, 0)

    def close(window):
        event = Event()
        event.client.type = CLIENT_MESSAGE
        event.client.window = window
        event.client.message_type = protocols
        event.client.format = 32
        event.client.data[0] = delete
        event.client.data[1] = 0  # CurrentTime
        x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
        x11.XSync(display, 0)

    done = 0
    while True:
        alive = os.path.exists("/proc/%d" % pid)
        try:
            with open(log, encoding="utf-8", errors="replace") as f:
                lines = [line.rstrip("\n") for line in f if line.startswith("hand: ")]
        except OSError:
            lines = []
        for line in lines[done:]:
            words = line.split()
            if len(words) == 4 and words[1] == "click":
                click(int(words[2]), int(words[3]))
            elif len(words) == 3 and words[1] == "close":
                close(int(words[2]))
            print("done: " + line, flush=True)
        done = len(lines)
        if not alive:
            return 0
        time.sleep(0.1)


if __name__ == "__main__":
    sys.exit(main())
