"""Closing into the tray, coming back from it, its menu, and a desktop without a tray."""

import unittest

from .harness import app
from .window_support import (WARN, WithATrayHost, click, focused_window, mapped, own_warnings, popup_menu_shown,
                             request_close, tray_icon_centre)


class InTheTray(WithATrayHost):
    def setUp(self):
        super().setUp()
        self.program, self.window = self.start(env=WARN)
        self.icon = tray_icon_centre()

    def close_into_tray(self):
        request_close(self.window)
        self.assertTrue(app.wait_until(lambda: not mapped(self.window)), "the window stayed on screen")
        # What each test does next (a click on the icon, its menu) needs the process to run on as well.
        self.assertIsNone(self.program.process.poll(), "the process ended")

    def open_menu(self):
        """A right click on the icon, once the menu it opens is on screen (keys sent before would go elsewhere)."""
        click(self.icon, 3)
        self.assertTrue(app.wait_until(lambda: popup_menu_shown(self.program)), "the menu did not open")

    def test_close_hides_and_a_left_click_brings_it_back_focused_where_it_was(self):
        start = app.geometry(self.window)
        app.x11("xdotool", "windowmove", "--sync", self.window, "300", "120")
        # The window manager may place the frame after the move request has returned: wait until the window has
        # left where it was, or the place compared below is the old one.
        before = app.wait_until(lambda: (g := app.geometry(self.window)) != start and g["x"] != 0 and g)
        self.close_into_tray()
        click(self.icon, 1)
        self.assertTrue(app.wait_until(lambda: mapped(self.window)), "the window did not come back")
        self.assertTrue(app.wait_until(lambda: focused_window() == self.window), "the window is not focused")
        self.assertEqual(app.geometry(self.window), before)

    def test_a_right_click_opens_the_menu_without_revealing_and_quit_ends_with_zero(self):
        self.close_into_tray()
        self.open_menu()
        self.assertFalse(mapped(self.window), "a right click revealed the window")
        # The menu holds "Open Ruvo" then "Quit": the second item, from the keyboard.
        app.x11("xdotool", "key", "Down", "Down", "Return")
        self.assertEqual(self.program.wait(timeout=20), 0)
        self.assertEqual(own_warnings(self.program.stderr()), [])

    def test_open_ruvo_in_the_menu_reveals_the_window(self):
        self.close_into_tray()
        self.open_menu()
        app.x11("xdotool", "key", "Down", "Return")
        self.assertTrue(app.wait_until(lambda: mapped(self.window)), "Open Ruvo did not reveal the window")


class WithoutATrayHost(app.RealWindowCase):
    def test_the_tray_failure_is_warned_and_closing_ends_with_zero(self):
        program, window = self.start(env=WARN)
        self.assertTrue(app.wait_until(lambda: "ruvo tray icon setup failed: " in program.stderr()), program.stderr())
        self.assertIn("WARN  ruvo_desktop] ruvo tray icon setup failed: no system tray host is running\n",
                      program.stderr())
        request_close(window)
        self.assertEqual(program.wait(timeout=20), 0)


class AStartBesideATrayHost(WithATrayHost):
    def test_prints_no_gdk_critical(self):
        program, window = self.start()
        tray_icon_centre()
        # Events reach the program in the order the X server made them: once it has answered the close of its
        # window, it has also handled everything that happened to its tray icon before.
        request_close(window)
        self.assertTrue(app.wait_until(lambda: not mapped(window)), "the window stayed on screen")
        self.assertNotIn("Gdk-CRITICAL", program.stderr())


if __name__ == "__main__":
    unittest.main()
