"""Starting the program again while it runs, and the lock without anyone listening."""

import os
import signal
import subprocess
import unittest

from .harness import app
from .window_support import IDENTIFIER, WARN, WithATrayHost, focused_window, mapped, request_close, visible_windows_of


def holds_open(program, path):
    """Whether the program has `path` open."""
    fds = f"/proc/{program.process.pid}/fd"
    try:
        return any(os.readlink(os.path.join(fds, fd)) == str(path) for fd in os.listdir(fds))
    except OSError:
        return False


class WhileAnInstanceRuns(WithATrayHost):
    def setUp(self):
        super().setUp()
        self.first, self.window = self.start(env=WARN)

    def second_start(self, *args):
        second = self.launch(args=args, env=WARN)
        self.assertEqual(second.wait(timeout=20), 0)
        self.assertEqual(visible_windows_of(second), [])
        self.assertIsNone(self.first.process.poll(), "the first instance ended")

    def test_a_second_start_hands_over_and_ends_with_zero_and_brings_a_window_behind_another_to_the_front(self):
        other = subprocess.Popen(["xmessage", "-geometry", "1900x1060+0+0", "in front"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: (other.kill(), other.wait()))
        other_window = app.find_window("xmessage")
        app.x11("xdotool", "windowactivate", "--sync", other_window)
        self.assertNotEqual(focused_window(), self.window)
        self.second_start("ruvo://dashboard")
        self.assertTrue(app.wait_until(lambda: focused_window() == self.window), "the window did not come forward")
        self.assertEqual(len(visible_windows_of(self.first)), 1)

    def test_a_window_hidden_in_the_tray_comes_back_focused(self):
        request_close(self.window)
        self.assertTrue(app.wait_until(lambda: not mapped(self.window)))
        self.second_start()
        self.assertTrue(app.wait_until(lambda: mapped(self.window)), "the second start left the window hidden")
        self.assertTrue(app.wait_until(lambda: focused_window() == self.window), "the window is not focused")

    def test_a_minimised_window_comes_back_focused(self):
        app.x11("xdotool", "windowminimize", "--sync", self.window)
        self.assertTrue(app.wait_until(lambda: not mapped(self.window)))
        self.second_start("ruvo://dashboard")
        self.assertTrue(app.wait_until(lambda: mapped(self.window)), "the second start left the window minimised")
        self.assertTrue(app.wait_until(lambda: focused_window() == self.window), "the window is not focused")


class ARelaunchedStart(app.RealWindowCase):
    def test_waits_for_the_old_instance_and_takes_its_place(self):
        old, _ = self.start()
        relaunched = self.launch(env={"RUVO_RELAUNCHED": "1"})
        # It has reached the lock, which the old instance holds; had it handed over instead of waiting, it would
        # have ended, and the old instance's end below would leave no window of its own.
        lock = self.home.runtime / f"{IDENTIFIER}-sim"
        self.assertTrue(app.wait_until(lambda: holds_open(relaunched, lock), timeout=20), "it never reached the lock")
        self.assertIsNone(relaunched.process.poll(), "the relaunched start handed over to the old instance")
        self.assertEqual(visible_windows_of(relaunched), [])
        old.stop()
        app.find_window("Ruvo", pid=relaunched.process.pid)
        later = self.launch()
        self.assertEqual(later.wait(timeout=20), 0)  # the relaunched process is the instance now
        self.assertIsNone(relaunched.process.poll())


class WithTheLockHeldButNobodyListening(app.RealWindowCase):
    def test_the_start_runs_on_as_a_normal_instance(self):
        lock = self.home.runtime / f"{IDENTIFIER}-sim"
        # A process group of its own, ended whole: killing flock alone would leave its sleep holding the lock and
        # the test runner's output pipe open for two minutes.
        holder = subprocess.Popen(["flock", str(lock), "sleep", "120"], stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        self.addCleanup(lambda: (os.killpg(holder.pid, signal.SIGKILL), holder.wait()))
        app.wait_until(lambda: lock.exists())
        program, _ = self.start(env=WARN)  # its window on screen: it ran on
        self.assertIsNone(program.process.poll(), "the start ended instead of running on")
        self.assertFalse((self.home.runtime / f"{IDENTIFIER}-sic").exists(), "it listens although it has no lock")


if __name__ == "__main__":
    unittest.main()
