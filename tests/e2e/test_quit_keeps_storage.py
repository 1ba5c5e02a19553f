"""A change the page made in its local storage just before the program ends is there on the next start: after a
quit from the tray menu, and after each signal a logout, a shutdown or a terminal sends to the program. The program
is stopped at once after the change, without waiting for the web view to have written it."""

import os
import signal
import subprocess
import time
import types
import unittest

from .harness import app
from .window_support import WithATrayHost, click, popup_menu_shown, tray_icon_centre

app.use_fixture_export()

KEY = "ruvo.quit-test"
INFO = {"RUVO_LOG": "info"}


def ended(pid):
    """Whether the process has ended (its parent, the driver, may not have collected it yet)."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rpartition(")")[2].split()[0] in ("Z", "X")
    except FileNotFoundError:
        return True


class Restarts:
    """Starting the program through the driver, changing its storage, and reading it on the next start."""

    def started(self):
        """The program started by the driver, once its page has loaded: (driven program, program's process id)."""
        driven = self.drive(settle=False, env=INFO)
        find = ["pgrep", "-P", str(driven.driver.pid)]
        children = app.wait_until(lambda: subprocess.run(find, capture_output=True, text=True).stdout.split())
        self.assertEqual(len(children), 1, children)
        return driven, int(children[0])

    def change(self, driven, value):
        driven.session.execute("localStorage.setItem(arguments[0], arguments[1])", KEY, value)

    def assert_ended(self, pid):
        self.assertTrue(app.wait_until(lambda: ended(pid), timeout=30), "the program did not end")

    def assert_ends_and_keeps(self, driven, pid, value):
        self.assert_ended(pid)
        driven.stop()
        again, again_pid = self.started()
        self.assertEqual(again.session.execute("return localStorage.getItem(arguments[0])", KEY), value)
        # Closed by the driver, the window may go into the tray and the program run on: the next start of the
        # test would hand over to it.
        os.kill(again_pid, signal.SIGTERM)
        self.assert_ended(again_pid)
        again.stop()


class AQuitJustAfterAChange(Restarts, WithATrayHost):
    def test_from_the_tray_menu_keeps_it(self):
        driven, pid = self.started()
        click(tray_icon_centre(), 3)
        program = types.SimpleNamespace(process=types.SimpleNamespace(pid=pid))
        self.assertTrue(app.wait_until(lambda: popup_menu_shown(program)), "the menu did not open")
        # The change comes with the menu already open, so that the quit follows it at once.
        value = f"quit {time.monotonic_ns()}"
        self.change(driven, value)
        # The menu holds "Open Ruvo" then "Quit": the second item, from the keyboard.
        app.x11("xdotool", "key", "Down", "Down", "Return")
        self.assert_ends_and_keeps(driven, pid, value)


class AnEndingSignalJustAfterAChange(Restarts, app.RealWindowCase):
    def test_each_keeps_it_and_ends_the_way_a_quit_does(self):
        for signal_number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=signal_number.name):
                driven, pid = self.started()
                value = f"{signal_number.name} {time.monotonic_ns()}"
                self.change(driven, value)
                os.kill(pid, signal_number)
                self.assert_ends_and_keeps(driven, pid, value)
                self.assertIn(f"ruvo_desktop] ending on {signal_number.name}\n",
                              driven.stderr_path.read_text(errors="replace"))

    def test_each_ends_a_program_started_as_a_user_starts_it_with_zero(self):
        for signal_number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=signal_number.name):
                program, _ = self.start(env=INFO)
                os.kill(program.process.pid, signal_number)
                self.assertEqual(program.wait(timeout=30), 0)
                self.assertIn(f"ruvo_desktop] ending on {signal_number.name}\n", program.stderr())


if __name__ == "__main__":
    unittest.main()
