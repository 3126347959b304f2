#!/usr/bin/env python3
"""Puts a crowd in front of a stand-in server on this machine, and times a newcomer and a returning player.

Only 127.0.0.1 is ever reached, and every loop ends by itself: the run lasts --seconds at most (an hour at
most), and no crowd holds more than 4,000 sockets. Prints the times of the newcomers' and of the returning
players' tries, what the crowd got, and the server's processor time and memory when --pid names it.

  tools/crowd/crowd.py --port 6440 --pid PID --register 20 --seconds 40
  tools/crowd/crowd.py --port 6440 --strangers 3000 --seconds 60
"""

import argparse
import errno
import heapq
import os
import random
import resource
import selectors
import socket
import struct
import sys
import time

HEART_BEAT, AUTO_REGISTER, LOGIN, LOGIN_RESULT = 231, 38, 100, 50
ACCEPTED = 1
MOST_SOCKETS = 4000
LONGEST_RUN = 3600
PROBE_PATIENCE = 15.0


def frame(message, body=b""):
    return struct.pack("<ii", 8 + len(body), message) + body


def fixed(text, length):
    data = text.encode()[:length]
    return data + b"\0" * (length - len(data))


def text_at(body, offset, length):
    return body[offset:offset + length].split(b"\0", 1)[0].decode(errors="replace")


def registration(name):
    return frame(AUTO_REGISTER, fixed("", 10) + fixed(name, 20) + fixed("", 3) + struct.pack("<iiii", 0, 1000, 0, 0))


def login(player, password):
    return frame(LOGIN, fixed(player, 10) + fixed(password, 50) + fixed("Android", 10) + struct.pack("<i", 1) +
                 fixed("4.9.0", 10) + fixed("0", 50) + fixed("iPhone", 50))


HEARTBEAT = frame(HEART_BEAT)


class Loop:
    def __init__(self, port, deadline):
        self.port = port
        self.deadline = deadline
        self.selector = selectors.DefaultSelector()
        self.timers = []
        self.order = 0
        self.sockets = 0

    def later(self, delay, action):
        self.order += 1
        heapq.heappush(self.timers, (time.monotonic() + delay, self.order, action))

    def run(self, until=lambda: False):
        while time.monotonic() < self.deadline and not until():
            now = time.monotonic()
            while self.timers and self.timers[0][0] <= now:
                heapq.heappop(self.timers)[2]()
            wait = min(0.05, max(0.0, self.timers[0][0] - now)) if self.timers else 0.05
            for key, events in self.selector.select(wait):
                key.data(events)


class Link:
    """One connection that sends what it is told and hands on every frame."""

    def __init__(self, loop, on_frame, on_close, on_open=None):
        self.loop, self.on_frame, self.on_close, self.on_open = loop, on_frame, on_close, on_open
        self.received = b""
        self.is_open = False
        self.is_closed = False
        self.opened = time.monotonic()
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.sock.setblocking(False)
        loop.sockets += 1
        result = self.sock.connect_ex(("127.0.0.1", loop.port))
        if result not in (0, errno.EINPROGRESS):
            self.close()
            return
        loop.selector.register(self.sock, selectors.EVENT_WRITE, self.ready)

    def ready(self, events):
        if not self.is_open:
            if self.sock.getsockopt(socket.SOL_SOCKET, socket.SO_ERROR) != 0:
                return self.close()
            self.is_open = True
            self.loop.selector.modify(self.sock, selectors.EVENT_READ, self.ready)
            if self.on_open:
                self.on_open(self)
            return
        try:
            data = self.sock.recv(65536)
        except (BlockingIOError, InterruptedError):
            return
        except OSError:
            data = b""
        if not data:
            return self.close()
        self.received += data
        while len(self.received) >= 8:
            length, message = struct.unpack_from("<ii", self.received)
            if length < 8 or len(self.received) < length:
                break
            body, self.received = self.received[8:length], self.received[length:]
            self.on_frame(self, message, body)
            if self.is_closed:
                return

    def send(self, data):
        if self.is_closed:
            return
        try:
            self.sock.send(data)
        except OSError:
            self.close()

    def close(self):
        if self.is_closed:
            return
        self.is_closed = True
        try:
            self.loop.selector.unregister(self.sock)
        except (KeyError, ValueError):
            pass
        self.sock.close()
        self.loop.sockets -= 1
        self.on_close(self)


def keep_sending(loop, link, data):
    """Sends `data` now and each second after, while the link is open."""
    if not link.is_closed:
        link.send(data)
        loop.later(1.0, lambda: keep_sending(loop, link, data))


class Counter:
    def __init__(self):
        self.registered = 0
        self.refused = 0
        self.logins = 0
        self.closed = 0
        self.abandoned = 0


def registrar(loop, counter, pause):
    """Registers, and at once again on a new socket."""

    def frame_in(link, message, body):
        if message == AUTO_REGISTER:
            counter.registered += struct.unpack_from("<i", body)[0] == ACCEPTED
            counter.refused += struct.unpack_from("<i", body)[0] != ACCEPTED
            link.close()

    def closed(link):
        counter.closed += 1
        loop.later(pause, start)

    def start():
        Link(loop, frame_in, closed, lambda link: link.send(registration("Crowd")))

    start()


def lingerer(loop, counter):
    """Registers, never logs in, and asks for its mail each second until it is closed; then again."""
    MAIL = frame(9000)

    def frame_in(link, message, body):
        if message == AUTO_REGISTER:
            counter.registered += struct.unpack_from("<i", body)[0] == ACCEPTED
            keep_sending(loop, link, MAIL)

    def closed(link):
        counter.closed += 1
        loop.later(0.0, start)

    def start():
        Link(loop, frame_in, closed, lambda link: link.send(registration("Lingerer")))

    start()


def ghost(loop, counter):
    """Connects, sends a registration and closes at once, without waiting for its answer; then again."""

    def opened(link):
        link.send(registration("Ghost"))
        counter.abandoned += 1
        link.close()

    def closed(link):
        counter.closed += 1
        loop.later(0.0, start)

    def start():
        Link(loop, lambda *_: None, closed, opened)

    start()


def squatter(loop, counter):
    """Registers, logs in as a game does, and beats; when closed, registers again."""

    def frame_in(link, message, body):
        if message == AUTO_REGISTER:
            if struct.unpack_from("<i", body)[0] != ACCEPTED:
                counter.refused += 1
                return
            counter.registered += 1
            link.send(login(text_at(body, 4, 10), text_at(body, 14, 10)))
        elif message == LOGIN_RESULT and struct.unpack_from("<i", body)[0] == ACCEPTED:
            counter.logins += 1

    def opened(link):
        link.send(registration("Squatter"))
        loop.later(1.0, lambda: keep_sending(loop, link, HEARTBEAT))

    def closed(link):
        counter.closed += 1
        loop.later(0.0, start)

    def start():
        Link(loop, frame_in, closed, opened)

    start()


def relogger(loop, counter, account):
    """Logs in with its account again every 1 to 5 s on a new socket, and then closes the old one."""
    state = {"current": None}

    def frame_in(link, message, body):
        if message == LOGIN_RESULT and struct.unpack_from("<i", body)[0] == ACCEPTED:
            counter.logins += 1
            old, state["current"] = state["current"], link
            if old is not None and old is not link:
                old.close()

    def beat():
        if state["current"] is not None and not state["current"].is_closed:
            state["current"].send(HEARTBEAT)
        loop.later(1.0, beat)

    def closed(link):
        counter.closed += 1
        if state["current"] is link:
            state["current"] = None

    def again():
        Link(loop, frame_in, closed, lambda link: link.send(login(*account)))
        loop.later(random.uniform(1.0, 5.0), again)

    again()
    loop.later(1.0, beat)


def guesser(loop, counter, player):
    """Logs in as someone else with a wrong password, and again on a new socket as soon as it is refused."""

    def frame_in(link, message, body):
        if message == LOGIN_RESULT:
            counter.refused += struct.unpack_from("<i", body)[0] != ACCEPTED
            link.close()

    def closed(link):
        counter.closed += 1
        loop.later(0.0, start)

    def start():
        Link(loop, frame_in, closed, lambda link: link.send(login(player, "guess")))

    start()


def stranger(loop, counter, beats):
    """Connects, sends nothing or a beat a second, and connects again as soon as it is closed."""

    def closed(link):
        counter.closed += 1
        loop.later(0.0, start)

    def start():
        Link(loop, lambda *_: None, closed, (lambda link: keep_sending(loop, link, HEARTBEAT)) if beats else None)

    start()


class Probe:
    """One try of a newcomer (register, then log in) or of a returning player (log in), timed to its login."""

    def __init__(self, loop, kind, account=None):
        self.loop, self.kind, self.account = loop, kind, account
        self.result = None
        self.start = time.monotonic()
        self.link = Link(loop, self.frame_in, self.closed, self.opened)
        loop.later(PROBE_PATIENCE, lambda: self.finish("no answer"))

    def opened(self, link):
        link.send(registration("Newcomer") if self.kind == "newcomer" else login(*self.account))

    def frame_in(self, link, message, body):
        result = struct.unpack_from("<i", body)[0] if len(body) >= 4 else None
        if message == AUTO_REGISTER:
            if result != ACCEPTED:
                return self.finish("registration refused")
            self.account = (text_at(body, 4, 10), text_at(body, 14, 10))
            link.send(login(*self.account))
        elif message == LOGIN_RESULT:
            self.finish(time.monotonic() - self.start if result == ACCEPTED else f"login refused ({result})")

    def closed(self, link):
        self.finish("closed")

    def finish(self, result):
        if self.result is None:
            self.result = result
            self.link.close()


def make_accounts(port, count, deadline):
    """Registers `count` players before the crowd comes, a few at a time."""
    loop = Loop(port, deadline)
    accounts, pending = [], []

    def step():
        for probe in [probe for probe in pending if probe.result is not None]:
            pending.remove(probe)
            if isinstance(probe.result, float):
                accounts.append(probe.account)
        while len(pending) < 16 and len(accounts) + len(pending) < count:
            pending.append(Probe(loop, "newcomer"))
        loop.later(0.01, step)

    step()
    loop.run(lambda: len(accounts) >= count)
    return accounts


def server_figures(pid):
    if not pid:
        return None
    try:
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        ticks = os.sysconf("SC_CLK_TCK")
        cpu = (int(fields[11]) + int(fields[12])) / ticks
        rss = 0
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    rss = int(line.split()[1]) // 1024
        descriptors = len(os.listdir(f"/proc/{pid}/fd"))
        return cpu, rss, descriptors
    except OSError:
        return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--pid", type=int, help="the server's process, for its processor time and memory")
    parser.add_argument("--seconds", type=float, default=40)
    parser.add_argument("--register", type=int, default=0, help="sockets that register as fast as they are let")
    parser.add_argument("--ghosts", type=int, default=0, help="sockets that register and close at once, again")
    parser.add_argument("--lingerers", type=int, default=0, help="sockets that register and never log in")
    parser.add_argument("--squatters", type=int, default=0, help="registered squatters that register again")
    parser.add_argument("--reloggers", type=int, default=0, help="accounts that log in again every 1-5 s")
    parser.add_argument("--strangers", type=int, default=0, help="strangers that connect again in a loop")
    parser.add_argument("--beating", action="store_true", help="strangers send a beat each second")
    parser.add_argument("--guessers", type=int, default=0, help="sockets that log in with a wrong password")
    parser.add_argument("--probe-every", type=float, default=8.0)
    parser.add_argument("--warm-up", type=float, default=3.0, help="seconds of crowd before the first probe")
    arguments = parser.parse_args()

    crowd = (arguments.register + arguments.ghosts + arguments.lingerers + arguments.squatters + arguments.reloggers + arguments.strangers +
             arguments.guessers)
    if crowd > MOST_SOCKETS or not 0 < arguments.seconds <= LONGEST_RUN:
        sys.exit(f"at most {MOST_SOCKETS} sockets and {LONGEST_RUN} s")
    need = crowd * 2 + 256
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (min(max(soft, need), hard), hard))

    start = time.monotonic()
    deadline = start + arguments.seconds + 30
    accounts = make_accounts(arguments.port, arguments.reloggers + 1, deadline)
    print(f"{len(accounts)} accounts made in {time.monotonic() - start:.1f} s", flush=True)
    if len(accounts) < arguments.reloggers + 1:
        sys.exit("could not make the accounts")
    returning = accounts.pop()

    loop = Loop(arguments.port, time.monotonic() + arguments.seconds)
    counter = Counter()
    for _ in range(arguments.register):
        registrar(loop, counter, 0.0)
    for _ in range(arguments.ghosts):
        ghost(loop, counter)
    for _ in range(arguments.lingerers):
        lingerer(loop, counter)
    for _ in range(arguments.squatters):
        squatter(loop, counter)
    for account in accounts:
        relogger(loop, counter, account)
    for _ in range(arguments.strangers):
        stranger(loop, counter, arguments.beating)
    for _ in range(arguments.guessers):
        guesser(loop, counter, returning[0])

    probes = []

    def probe():
        probes.append(Probe(loop, "newcomer"))
        probes.append(Probe(loop, "returning", returning))
        loop.later(arguments.probe_every, probe)

    loop.later(arguments.warm_up, probe)
    before = server_figures(arguments.pid)
    began = time.monotonic()
    peak = (0, 0)

    def sample():
        nonlocal peak
        figures = server_figures(arguments.pid)
        if figures:
            peak = (max(peak[0], figures[1]), max(peak[1], figures[2]))
        loop.later(1.0, sample)

    sample()
    loop.run()
    after = server_figures(arguments.pid)
    spent = time.monotonic() - began

    for kind in ("newcomer", "returning"):
        tries = [p.result for p in probes if p.kind == kind and p.result is not None]
        times = sorted(t for t in tries if isinstance(t, float))
        late = [t for t in tries if not isinstance(t, float) or t > 5]
        shown = " ".join(f"{t:.2f}" if isinstance(t, float) else t.replace(" ", "-") for t in tries)
        print(f"{kind}: {len(times)} of {len(tries)} in, {len(tries) - len(late)} within 5 s; "
              f"worst {times[-1] if times else float('nan'):.2f} s: {shown}")
    print(f"crowd: {counter.registered} registered, {counter.refused} refused, {counter.logins} logins, "
          f"{counter.closed} closed, {counter.abandoned} abandoned, {loop.sockets} open at the end")
    if before and after:
        print(f"server: {100 * (after[0] - before[0]) / spent:.0f}% of a core, {after[1]} MB now, "
              f"peak {peak[0]} MB and {peak[1]} descriptors")


if __name__ == "__main__":
    main()
