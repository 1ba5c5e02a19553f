"""window-state.json replaced by something hostile in the user's folder: a FIFO, a link to a device, a link to a
user's file. The start is neither held nor flooded, the configured size is used, and no user file is written."""

import os
import unittest

from .harness import app
from .window_support import WARN, saved_window, window_state_file

CONFIGURED = {"width": 1440, "height": 900, "x": 240, "y": 90, "maximized": False}


class HostileWindowStateFile(app.RealWindowCase):
    def prepare(self):
        path = window_state_file(self.home)
        path.parent.mkdir(parents=True, exist_ok=True)
        return path

    def test_a_fifo_does_not_hold_the_start(self):
        path = self.prepare()
        os.mkfifo(path)
        program, window = self.start(env=WARN)
        self.assertTrue(app.wait_until(lambda: saved_window(self.home) == CONFIGURED, timeout=10), saved_window(self.home))
        self.assertIn("ruvo window-state not read, the configured size is used", program.stderr())

    def test_a_link_to_a_device_is_not_read(self):
        path = self.prepare()
        os.symlink("/dev/zero", path)
        program, window = self.start(env=WARN)
        self.assertTrue(app.wait_until(lambda: saved_window(self.home) == CONFIGURED, timeout=10))
        self.assertFalse(path.is_symlink())

    def test_a_link_to_a_user_file_is_replaced_not_written_through(self):
        path = self.prepare()
        user = self.home.path / "notes.txt"
        user.write_text("my notes")
        os.symlink(user, path)
        program, window = self.start(env=WARN)
        self.assertTrue(app.wait_until(lambda: saved_window(self.home) == CONFIGURED, timeout=10))
        self.assertEqual(user.read_text(), "my notes")
        self.assertFalse(path.is_symlink())


if __name__ == "__main__":
    unittest.main()
