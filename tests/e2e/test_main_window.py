"""The main window as the user first sees it, and the page it shows."""

import re
import time
import unittest
from urllib.parse import urlparse

from .harness import app


def export_title(url):
    """The title of the exported document behind an application address."""
    path = urlparse(url).path.strip("/")
    page = f"{path}/index.html" if path and not path.endswith(".html") else (path or "index.html")
    html = (app.export_dir() / page).read_text()
    match = re.search(r"<title>(.*?)</title>", html, re.S)
    return match.group(1) if match else ""


class FirstStart(app.RealWindowCase):
    def setUp(self):
        super().setUp()
        self.program, self.window = self.start()

    def test_opens_centred_at_its_configured_size(self):
        geometry = app.wait_until(lambda: (g := app.geometry(self.window))["width"] == 1440 and g)
        self.assertEqual((geometry["width"], geometry["height"]), (1440, 900))
        # Centred on the 1920 x 1080 screen; the window manager's frame may shift it by its border.
        self.assertLessEqual(abs(geometry["x"] + 720 - 960), 40, geometry)
        self.assertLessEqual(abs(geometry["y"] + 450 - 540), 40, geometry)

    def test_cannot_be_made_smaller_than_its_minimum(self):
        app.x11("xdotool", "windowsize", self.window, "800", "600")
        geometry = app.wait_until(lambda: (g := app.geometry(self.window))["width"] != 1440 and g, timeout=5)
        geometry = app.geometry(self.window)
        self.assertGreaterEqual(geometry["width"], 1200, geometry)
        self.assertGreaterEqual(geometry["height"], 720, geometry)
        app.x11("xdotool", "windowsize", self.window, "1300", "800")
        geometry = app.wait_until(lambda: (g := app.geometry(self.window))["width"] == 1300 and g, timeout=5)
        self.assertEqual((geometry["width"], geometry["height"]), (1300, 800))


class ThePage(app.RealWindowCase):
    def setUp(self):
        super().setUp()
        self.driven = self.drive(settle=False, env={"RUVO_LOG": "ruvo_desktop=debug"})
        self.url = self.driven.wait_settled()

    def test_shows_the_start_page_from_the_application_origin(self):
        # The first document is the start page; the dashboard may route on from there by itself.
        deadline = time.monotonic() + 10
        while "page load finished: app://localhost/index.html" not in self.driven.stderr():
            self.assertLess(time.monotonic(), deadline, self.driven.stderr()[-2000:])
            time.sleep(0.1)
        self.assertTrue(self.url.startswith("app://localhost/"), self.url)
        self.assertEqual(self.driven.session.execute("return document.title"), export_title(self.url))

    def test_listed_inline_scripts_run_and_unlisted_ones_do_not(self):
        session = self.driven.session
        # The export's own bootstrap scripts are inline; they ran because their hashes are listed.
        self.assertTrue(session.execute("return Array.isArray(self.__next_f) || typeof self.__next_f === 'object'"))
        session.execute("""
            window.__injected = 'no';
            const s = document.createElement('script');
            s.textContent = "window.__injected = 'yes'";
            document.body.appendChild(s);
            const b = document.createElement('button');
            b.setAttribute('onclick', "window.__clicked = 'yes'");
            document.body.appendChild(b);
            b.click();
        """)
        self.assertEqual(session.execute("return window.__injected"), "no")
        self.assertIsNone(session.execute("return window.__clicked ?? null"))

    def test_every_kind_of_page_runs_its_scripts_under_the_policy(self):
        session = self.driven.session
        for route in ("dashboard/", "dashboard/settings/", "login/", "dashboard/conversations/_/?id=42", "404.html"):
            with self.subTest(route=route):
                session.navigate(f"app://localhost/{route}")
                self.driven.wait_settled()
                # Inline bootstrap scripts feed __next_f; the framework's bundles define `next` once they run.
                self.assertTrue(session.wait_for("return typeof self.__next_f === 'object' && !!window.next"))


class RoutesWithAValue(app.RealWindowCase):
    """Addresses whose last segment is a value (a token, a slug, an id) open the screen exported for the route,
    which reads the value from the address."""

    def test_each_opens_its_screen_with_the_value_in_the_address(self):
        # Settled first: the start page routes on by itself, and a route change of its own made while the test's
        # address is still loading would take the window away from it.
        session = self.drive().session
        for address, route, value in (("reset/tok-123/", "/reset/__placeholder", "tok-123"),
                                      ("invite/inv%2F9/", "/invite/__placeholder", "inv/9")):
            with self.subTest(address=address):
                session.navigate(f"app://localhost/{address}")
                found = session.wait_for(f"""
                    const screen = document.querySelector('[data-route="{route}"]');
                    return screen && screen.dataset.routeValue;""", timeout=20)
                self.assertEqual(found, value)
                self.assertEqual(session.url(), f"app://localhost/{address}")

    def test_a_reset_link_opened_while_it_runs_opens_the_reset_screen(self):
        driven = self.drive()
        second = self.launch(args=["ruvo://reset/tok-456"])
        self.assertEqual(second.wait(timeout=20), 0)
        found = driven.session.wait_for("""
            const screen = document.querySelector('[data-route="/reset/__placeholder"]');
            return screen && screen.dataset.routeValue;""", timeout=20)
        self.assertEqual(found, "tok-456")


if __name__ == "__main__":
    unittest.main()
