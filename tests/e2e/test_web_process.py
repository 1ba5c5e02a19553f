"""The process that renders the main window's page ending under it: the page comes back, and a page that keeps
ending is replaced by an error page instead of being reloaded in a loop."""

import os
import signal
import subprocess
import unittest

from .harness import app
from .window_support import OWN_LOG_LINE

app.use_fixture_export()

LOADS = {"RUVO_LOG": "ruvo_desktop=debug"}
RELOADED = ("ERROR", "ruvo web process ended, page reloaded: it crashed")
ERROR_PAGE = ("ERROR", "ruvo web process ended again shortly, error page shown: it crashed")
LOADED = ("DEBUG", "page load finished: app://localhost/index.html")


class AnEndedWebProcess(app.RealWindowCase):
    def setUp(self):
        super().setUp()
        self.program, self.window = self.start(env=LOADS)
        self.assertTrue(app.wait_until(lambda: self.events() == [LOADED], timeout=20), self.program.stderr())

    def events(self):
        """The program's own lines about the page's loads and its web process, in order."""
        found = [(match.group(1).strip(), match.group(3)) for match in OWN_LOG_LINE.finditer(self.program.stderr())]
        return [event for event in found if event in (RELOADED, ERROR_PAGE, LOADED)]

    def kill_web_process(self):
        find = ["pgrep", "-P", str(self.program.process.pid), "-x", "WebKitWebProces"]
        processes = app.wait_until(lambda: subprocess.run(find, capture_output=True, text=True).stdout.split())
        self.assertEqual(len(processes), 1, processes)
        os.kill(int(processes[0]), signal.SIGKILL)

    def test_is_logged_and_the_page_reloaded_and_a_second_end_shows_the_error_page_with_a_reload_button(self):
        self.kill_web_process()
        expected = [LOADED, RELOADED, LOADED]
        self.assertTrue(app.wait_until(lambda: self.events() == expected, timeout=20), self.program.stderr())

        self.kill_web_process()
        expected += [ERROR_PAGE, LOADED]
        self.assertTrue(app.wait_until(lambda: self.events() == expected, timeout=20), self.program.stderr())

        # The error page's button has the focus: Return reloads the page.
        app.x11("xdotool", "windowactivate", "--sync", self.window, "key", "Return")
        expected += [LOADED]
        self.assertTrue(app.wait_until(lambda: self.events() == expected, timeout=20), self.program.stderr())
        self.assertIsNone(self.program.process.poll())


if __name__ == "__main__":
    unittest.main()
