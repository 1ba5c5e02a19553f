"""Window sizes larger than the screen, asked for by the page or found in window-state.json, are clamped to
the monitor's work area (here the whole 1920 x 1080 screen): the web process keeps drawing and a later start
still shows the page."""

import os
import subprocess
import time
import unittest

from .harness import app
from .window_support import saved_window, write_window_state

SCREEN = (1920, 1080)


def within_screen(width, height):
    return 0 < width <= SCREEN[0] and 0 < height <= SCREEN[1]


class SizeClamp(app.RealWindowCase):
    def test_a_page_cannot_make_the_window_larger_than_the_screen(self):
        driven = self.drive()
        self.assertEqual(app.invoke(driven.session, "plugin:window|set_size", {"width": 30000, "height": 30000}),
                         ["ok", None])
        app.wait_until(lambda: (s := app.invoke(driven.session, "plugin:window|inner_size")[1]) and s["width"] > 1500,
                       timeout=5)
        size = app.invoke(driven.session, "plugin:window|inner_size")
        self.assertEqual(size[0], "ok")
        self.assertTrue(within_screen(size[1]["width"], size[1]["height"]), size)
        # The page still answers, and what is saved is within the screen too.
        self.assertEqual(app.invoke(driven.session, "plugin:app|version"), ["ok", "1.0.40"])
        saved = app.wait_until(lambda: (s := saved_window(self.home)) and s["width"] > 1500 and s, timeout=10)
        self.assertTrue(saved and within_screen(saved["width"], saved["height"]), saved)

    def test_a_saved_size_larger_than_the_screen_is_clamped_on_restore(self):
        write_window_state(self.home, '{"width":32767,"height":32767,"x":0,"y":0,"maximized":false}')
        program, window = self.start()
        geometry = app.wait_until(lambda: (g := app.geometry(window)) and g["width"] > 1000 and g, timeout=10)
        self.assertTrue(geometry and within_screen(geometry["width"], geometry["height"]), geometry)
        # The planted record is there from the start: wait for the one the program writes.
        saved = app.wait_until(lambda: (s := saved_window(self.home)) and s["width"] != 32767 and s, timeout=10)
        self.assertTrue(saved and within_screen(saved["width"], saved["height"]), saved_window(self.home))


class SizeClampWithoutAWindowManager(app.RealWindowCase):
    """On a screen of 1280 x 720 no window manager keeps the window within: the shell's clamp alone does."""

    def setUp(self):
        super().setUp()
        for number in range(140, 200):
            if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
                break
        self.display = f":{number}"
        self.xvfb = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: (self.xvfb.terminate(), self.xvfb.wait(timeout=10)))
        self.assertTrue(app.wait_until(lambda: os.path.exists(f"/tmp/.X11-unix/X{number}"), timeout=10))

    def test_the_clamp_holds_without_a_window_manager(self):
        driven = self.drive(env={"DISPLAY": self.display})
        self.assertEqual(app.invoke(driven.session, "plugin:window|set_size", {"width": 30000, "height": 30000}),
                         ["ok", None])
        time.sleep(1)
        size = app.invoke(driven.session, "plugin:window|inner_size")
        self.assertEqual(size[0], "ok")
        self.assertLessEqual(size[1]["width"], 1280, size)
        self.assertLessEqual(size[1]["height"], 720, size)
        self.assertEqual(app.invoke(driven.session, "plugin:app|version"), ["ok", "1.0.40"])


if __name__ == "__main__":
    unittest.main()
