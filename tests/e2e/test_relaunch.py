"""Relaunching from the page: the program starts itself again with the same arguments, and the new process
becomes the single instance."""

import os
import signal
import subprocess
import unittest

from .harness import app
from .harness.webdriver import WebDriverError

app.use_fixture_export()


def window_pid(window_id):
    found = subprocess.run(["xdotool", "getwindowpid", window_id], capture_output=True, text=True)
    return int(found.stdout) if found.returncode == 0 else None


def ruvo_window_pids():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Ruvo$"], capture_output=True, text=True)
    return {pid for pid in map(window_pid, found.stdout.split()) if pid}


class Relaunch(app.RealWindowCase):
    def test_relaunch_app_starts_a_new_instance_with_the_same_arguments(self):
        driven = self.drive(settle=False, args=["ruvo://dashboard"])
        old_pid = window_pid(app.find_window("Ruvo"))
        try:
            app.invoke(driven.session, "relaunch_app")
        except (WebDriverError, OSError):
            pass  # the page's process ends instead of answering

        new_pid = app.wait_until(lambda: next(iter(ruvo_window_pids() - {old_pid}), None), timeout=30)
        self.assertIsNotNone(new_pid, "no new instance appeared")
        self.addCleanup(lambda: os.kill(new_pid, signal.SIGTERM))
        self.assertTrue(app.wait_until(lambda: not os.path.exists(f"/proc/{old_pid}"), timeout=20),
                        "the old instance did not end")
        with open(f"/proc/{new_pid}/cmdline", "rb") as proc:
            cmdline = proc.read().split(b"\0")[:-1]
        self.assertEqual([part.decode() for part in cmdline[1:]], ["ruvo://dashboard"])
        # The relaunched process holds the single instance: a further start hands over to it.
        later = self.launch()
        self.assertEqual(later.wait(timeout=20), 0)
        self.assertTrue(os.path.exists(f"/proc/{new_pid}"))


if __name__ == "__main__":
    unittest.main()
