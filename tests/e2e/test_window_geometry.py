"""The main window's size, place and maximised state, kept in window-state.json across runs."""

import os
import subprocess
import time
import unittest

from .harness import app
from .window_support import WARN, saved_window, window_state_file, write_window_state

CONFIGURED = {"width": 1440, "height": 900, "x": 240, "y": 90, "maximized": False}  # centred on 1920 x 1080


def maximised(window):
    return "_NET_WM_STATE_MAXIMIZED_HORZ" in app.x11("xprop", "-id", window, "_NET_WM_STATE")


class Restore(app.RealWindowCase):
    def start_with(self, saved=None, env=None):
        """A first start in a home of its own, over a saved record when one is given."""
        self.home = app.Home()
        self.addCleanup(self.home.remove)
        if saved is not None:
            write_window_state(self.home, saved)
        self.program, self.window = self.start(env=env)
        return self.window

    def settled(self, want):
        """The record the program saves once the window has taken its place (it saves on every move)."""
        app.wait_until(lambda: saved_window(self.home) == want, timeout=10)
        return saved_window(self.home)

    def test_first_run_creates_folder_and_file_as_the_window_takes_its_place(self):
        home = self.home
        self.assertFalse(window_state_file(home).parent.exists())
        self.program, window = self.start()
        self.assertEqual(self.settled(CONFIGURED), CONFIGURED)
        self.assertEqual(window_state_file(home).read_text(), '{"width":1440,"height":900,"x":240,"y":90,"maximized":false}')
        app.x11("xdotool", "windowmove", "--sync", window, "400", "200")
        moved = app.wait_until(lambda: (s := saved_window(home)) and s["x"] != 240 and s)
        self.assertEqual((moved["width"], moved["height"]), (1440, 900))

    def test_saved_records(self):
        cases = [
            ("small window", '{"width":800,"height":600,"x":100,"y":40,"maximized":false}',
             {"width": 1200, "height": 720, "x": 100, "y": 40, "maximized": False}),
            ("an extra key", '{"theme":"dark","width":1300,"height":800,"x":100,"y":40,"maximized":false}',
             {"width": 1300, "height": 800, "x": 100, "y": 40, "maximized": False}),
            ("left of the only screen", '{"width":800,"height":600,"x":-1500,"y":40,"maximized":false}',
             {"width": 1200, "height": 720, "x": 360, "y": 180, "maximized": False}),
            ("missing y", '{"width":800,"height":600,"x":100,"maximized":false}', CONFIGURED),
            ("negative width", '{"width":-800,"height":600,"x":100,"y":40,"maximized":false}', CONFIGURED),
            ("quoted boolean", '{"width":800,"height":600,"x":100,"y":40,"maximized":"false"}', CONFIGURED),
            ("trailing text", '{"width":800,"height":600,"x":100,"y":40,"maximized":false}x', CONFIGURED),
        ]
        for name, text, want in cases:
            with self.subTest(name):
                window = self.start_with(text)
                self.assertEqual(self.settled(want), want)
                geometry = app.geometry(window)
                self.assertEqual((geometry["width"], geometry["height"]), (want["width"], want["height"]))
                # The record holds the frame's corner; the client area sits inside the frame.
                self.assertTrue(0 <= geometry["x"] - want["x"] <= 10 and 0 <= geometry["y"] - want["y"] <= 40, geometry)
                self.program.stop()

    def test_a_maximised_record_maximises_only(self):
        window = self.start_with('{"width":800,"height":600,"x":100,"y":40,"maximized":true}')
        self.assertTrue(app.wait_until(lambda: maximised(window)), "the window is not maximised")
        self.assertTrue(app.wait_until(lambda: (s := saved_window(self.home)) and s["maximized"]))

    def test_maximise_then_restore_saves_the_normal_geometry_again(self):
        window = self.start_with()
        self.settled(CONFIGURED)
        title_bar = (CONFIGURED["x"] + 300, CONFIGURED["y"] + 8)
        app.x11("xdotool", "mousemove", str(title_bar[0]), str(title_bar[1]), "click", "--repeat", "2", "1")
        self.assertTrue(app.wait_until(lambda: maximised(window)), "double-clicking the title did not maximise")
        record = app.wait_until(lambda: (s := saved_window(self.home)) and s["maximized"] and s["width"] > 1440 and s)
        self.assertTrue(record, saved_window(self.home))
        app.x11("xdotool", "mousemove", "300", "8", "click", "--repeat", "2", "1")
        self.assertTrue(app.wait_until(lambda: not maximised(window)), "the window stayed maximised")
        self.assertEqual(self.settled(CONFIGURED), CONFIGURED)

    def test_a_file_that_cannot_be_written_is_only_warned_about_when_writing(self):
        window_state_file(self.home).mkdir(parents=True)  # in the way of the file, and unreadable as one
        self.program, window = self.start(env=WARN)
        geometry = app.wait_until(lambda: (g := app.geometry(window))["width"] == 1440 and g)
        self.assertEqual((geometry["width"], geometry["height"]), (1440, 900))
        app.x11("xdotool", "windowmove", "--sync", window, "400", "200")
        line = "WARN  ruvo_desktop] ruvo window-state write failed: Is a directory\n"
        self.assertTrue(app.wait_until(lambda: line in self.program.stderr()), self.program.stderr())
        self.assertNotIn("dir create failed", self.program.stderr())


class OnAWideScreen(app.RealWindowCase):
    """A screen where the saved place lies keeps it (a display of its own, without a window manager)."""

    def test_a_position_on_a_present_screen_is_kept(self):
        # The server picks a free display number itself and writes it once it accepts connections: a number chosen
        # here could be taken by another virtual screen of a test running beside this one.
        read_end, write_end = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "3840x1080x24",
                                   "-nolisten", "tcp"], pass_fds=(write_end,),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.addCleanup(lambda: (server.terminate(), server.wait(timeout=10)))
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        self.assertTrue(number.isdigit(), "Xvfb did not start")
        display = f":{number}"
        home = self.home
        write_window_state(home, '{"width":800,"height":600,"x":2100,"y":40,"maximized":false}')
        program = self.launch(env={"DISPLAY": display})
        want = {"width": 1200, "height": 720, "x": 2100, "y": 40, "maximized": False}
        app.wait_until(lambda: saved_window(home) == want)
        self.assertEqual(saved_window(home), want)
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(program.process.pid),
                                "--name", "^Ruvo$"], capture_output=True, text=True, env={**os.environ, "DISPLAY": display})
        window = found.stdout.split()[-1]
        info = subprocess.run(["xwininfo", "-display", display, "-id", window], capture_output=True, text=True).stdout
        self.assertIn("Absolute upper-left X:  2100", info)


if __name__ == "__main__":
    unittest.main()
