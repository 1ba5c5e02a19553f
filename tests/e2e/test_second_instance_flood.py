"""The second-instance socket under a flood of idle connections from another local process: the instance keeps
answering, does not spin, and a real second start still hands over promptly. A runtime folder whose path is too
long for a socket address still gives one instance."""

import os
import socket
import time
import unittest

from .harness import app
from .window_support import IDENTIFIER, WARN

FLOOD = 1000


def cpu_seconds(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class Flood(app.RealWindowCase):
    def test_idle_connections_do_not_stop_the_instance_or_a_second_start(self):
        first, _ = self.start(env=WARN)
        path = str(self.home.runtime / f"{IDENTIFIER}-sic")
        self.assertTrue(app.wait_until(lambda: os.path.exists(path), timeout=10))
        idle = []
        for _ in range(FLOOD):
            s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            s.setblocking(False)
            try:
                s.connect(path)
            except (BlockingIOError, OSError):
                pass
            idle.append(s)
        self.addCleanup(lambda: [s.close() for s in idle])
        # One endless sender: bytes but never the end of the message.
        endless = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        endless.settimeout(0.2)
        try:
            endless.connect(path)
            endless.sendall(b"x" * 65536)
        except OSError:
            pass
        self.addCleanup(endless.close)
        before = cpu_seconds(first.process.pid)
        time.sleep(2)
        self.assertLess(cpu_seconds(first.process.pid) - before, 1.0, "the instance spins")
        started = time.monotonic()
        second = self.launch(args=["ruvo://dashboard"], env=WARN)
        self.assertEqual(second.wait(timeout=30), 0)
        self.assertLess(time.monotonic() - started, 20)
        self.assertIsNone(first.process.poll(), "the first instance ended")


class LongRuntimeFolder(app.RealWindowCase):
    def test_a_runtime_path_too_long_for_a_socket_still_gives_one_instance(self):
        deep = self.home.runtime / ("r" * 100)
        deep.mkdir(mode=0o700)
        env = dict(WARN, XDG_RUNTIME_DIR=str(deep))
        first, _ = self.start(env=env)
        time.sleep(1)
        second = self.launch(env=env)
        self.assertEqual(second.wait(timeout=20), 0, "a second instance ran on")
        self.assertIsNone(first.process.poll())


if __name__ == "__main__":
    unittest.main()
