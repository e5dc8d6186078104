#!/usr/bin/env python3
"""A hostile internet client: it calls the host on this machine as the program's own client
does (its name, the game taken, its roster confirmed), then at the coin toss sends a choice the
host must refuse, and waits for the host to close the connection.

  HostileClient.py <port> <act> [<host pid>]

The acts, each made a second after the host's toss has come (its person has the toss window
before him meanwhile):
  second-kick     the client wins the toss and kicks, a second Kick in the same piece;
  receive-early   the host wins the toss and, while the host's person chooses, the client
                  sends Receive;
  defer-off       the client wins the toss under a league that lets no winner defer, and
                  sends Defer.

It prints a line for every message it takes and sends, and ends with "closed by the host"
(exit 0) once the host has closed the connection; a host that never does within 120 seconds
of the act, a toss the act cannot be made at, or a host process (when named) that has ended
before it listened ends it with exit code 1.
"""

import os
import socket
import sys
import time

# The lengths of what the host sends (and of what both ends send).
HOST_KINDS = {
    "ID-REQUEST": 20, "CALLACCEPTED": 20, "DECLINED": 20, "GAME-COMING": 251862, "SCOUT": 120020,
    "METER": 5420, "LINEUP": 6577, "PLAYBOX": 1577, "RESET-OFFENSE": 20, "DEFENSE-TIME-OPTION": 21,
    "CLOSE-DEFENSE-TIME": 20, "PLAYBYPLAY": 8177, "UPDATE": 2785, "UPDATESPECIAL": 825,
    "SPECIAL-INJURY": 24, "SCOREBOARD": 87, "GAMEDONE": 20, "COINTOSSFORM": 72, "COINFORMHIDE": 20,
    "SERVER-DEFERRED": 20, "SECONDHALF": 72, "SECONDHALFHIDE": 20, "WEATHER": 444, "REFEREE": 264,
    "PENALTY": 35, "STAR-PLAYER-DATA": 124, "DISPLAY-CHALLENGE": 225, "CHALLENGE-RESULTS": 170,
    "REPLAY-NO-CHALLENGE": 20, "REQUEST-EXE-DATE": 20, "OPPONENT-EXE-DATE": 70, "CHAT": 80,
}
CLIENT_SIDE = 1  # the host gives the caller the visitors
# How long the host's person has the toss window before him when the act is made.
TOSS_SECONDS = 1.0
ACTS = ("second-kick", "receive-early", "defer-off")


def say(line):
    print(line, flush=True)


def frame(kind, payload=b""):
    return kind.encode("latin-1").ljust(20, b" ") + payload


def fail(why):
    say("FAILED: " + why)
    sys.exit(1)


def call(port, host_pid):
    # The host may not listen yet: the call is made again until it does (bounded: 120 s).
    deadline = time.time() + 120
    while True:
        try:
            return socket.create_connection(("127.0.0.1", port), timeout=5)
        except OSError:
            if time.time() > deadline:
                fail("the host never listened")
            if host_pid is not None and not os.path.exists("/proc/%d" % host_pid):
                fail("the host has ended")
            time.sleep(0.5)


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[2] not in ACTS:
        sys.stderr.write("usage: HostileClient.py <port> " + "|".join(ACTS) + " [<host pid>]\n")
        return 2
    port, act = int(sys.argv[1]), sys.argv[2]
    conn = call(port, int(sys.argv[3]) if len(sys.argv) == 4 else None)
    conn.settimeout(None)
    waiting = b""
    roster_ready = False
    acted_at = None

    def send(kind, payload=b""):
        conn.sendall(frame(kind, payload))
        say("sent " + kind)

    while True:
        if acted_at is not None:
            left = acted_at + 120 - time.time()
            if left <= 0:
                fail("the host kept the connection open after " + act)
            conn.settimeout(left)
        try:
            data = conn.recv(65536)
        except socket.timeout:
            continue
        except OSError:
            data = b""
        if not data:
            if acted_at is None:
                fail("the host closed the connection before the act")
            say("closed by the host")
            return 0
        waiting += data
        while len(waiting) >= 20:
            kind = waiting[:20].decode("latin-1").rstrip(" ")
            if kind not in HOST_KINDS:
                fail("an unknown kind from the host: " + repr(kind))
            length = HOST_KINDS[kind]
            if len(waiting) < length:
                break
            message, waiting = waiting[:length], waiting[length:]
            if kind not in ("SCOREBOARD", "METER"):
                say("took " + kind)
            if kind == "ID-REQUEST":
                send("HERE IS MY NAME", b"Mallory".ljust(25, b" "))
            elif kind == "GAME-COMING":
                send("GAMEREADY")
            elif kind == "PLAYBOX":
                situation = message[20:45].decode("latin-1").strip()
                if situation == "GAMESTART-%d" % CLIENT_SIDE and not roster_ready:
                    roster_ready = True
                    send("CLIENT-ROSTER-READY")
            elif kind == "COINTOSSFORM" and acted_at is None:
                winner = message[20:21].decode("latin-1")
                defer = message[71:72].decode("latin-1")
                say("coin toss: won by side %s, the defer rule %s" % (winner, defer))
                client_won = winner == str(CLIENT_SIDE)
                time.sleep(TOSS_SECONDS)
                if act == "second-kick":
                    if not client_won:
                        fail("the host won the toss")
                    # Both choices in one piece: the second is there while the first is taken.
                    conn.sendall(frame("CLIENTCOIN-KICK") + frame("CLIENTCOIN-KICK"))
                    say("sent CLIENTCOIN-KICK twice")
                elif act == "receive-early":
                    if client_won:
                        fail("the client won the toss")
                    send("CLIENTCOIN-RECEIVE")
                else:
                    if not client_won or defer != "0":
                        fail("the toss is not the client's under a league without deferral")
                    send("CLIENTCOIN-DEFER")
                acted_at = time.time()


if __name__ == "__main__":
    sys.exit(main())
