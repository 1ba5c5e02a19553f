"""Links in the ruvo: scheme reach the page: the link a start carries once the page listens, and the
link a second start hands over while the page runs."""

import shutil
import subprocess
import unittest

from .harness import app

app.use_fixture_export()

LINK = "ruvo://dashboard/settings/integrations?oauth=connected"

LISTEN = """
    const done = arguments[arguments.length - 1];
    window.__links = [];
    __RUVO__.deepLink.onOpenUrl(urls => window.__links.push(urls)).then(() => done(true), e => done(String(e)));
"""
CURRENT = """
    const done = arguments[arguments.length - 1];
    __RUVO__.deepLink.getCurrent().then(done, e => done(String(e)));
"""


class DeepLinks(app.RealWindowCase):
    def start_driven(self, *args):
        return self.drive(settle=False, args=args).session

    def links(self, session, count=1):
        session.wait_for(f"return window.__links.length >= {count}", timeout=10)
        return session.execute("return window.__links")

    def listen(self, session):
        self.assertIs(session.execute_async(LISTEN), True)

    def test_the_link_of_the_start_reaches_a_listener_of_the_running_page(self):
        session = self.start_driven(LINK)
        self.listen(session)
        self.assertEqual(self.links(session), [[LINK]])
        self.assertEqual(session.execute_async(CURRENT), [LINK])

    def test_a_link_handed_over_by_a_second_start_reaches_the_page(self):
        session = self.start_driven()
        self.listen(session)
        second = self.launch(args=[LINK])
        self.assertEqual(second.wait(timeout=20), 0)
        self.assertEqual(self.links(session), [[LINK]])

    def test_a_second_argument_makes_the_start_carry_no_link(self):
        session = self.start_driven(LINK, "--second")
        self.listen(session)
        self.assertIsNone(session.execute_async(CURRENT))
        self.assertEqual(session.execute("return window.__links"), [])


class AnXdgOpenedLink(app.RealWindowCase):
    """The registered entry as the generic opener of xdg-utils reads it, on a desktop without an opener of its own."""

    def test_reaches_the_running_page(self):
        program = self.home.path / "bin" / "ruvo-desktop"
        program.parent.mkdir()
        shutil.copy2(app.program_path(), program)
        session = self.drive(settle=False, program=str(program)).session
        entry = self.home.path / ".local/share/applications/ai.ruvo.desktop.desktop"
        self.assertTrue(app.wait_until(entry.exists), "the scheme was not registered")
        self.assertIs(session.execute_async(LISTEN), True)
        env = self.home.env({"XDG_CURRENT_DESKTOP": "X-Generic"})
        opened = subprocess.run(["xdg-open", LINK], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                                text=True, timeout=30)
        self.assertEqual(opened.returncode, 0, opened.stderr)
        session.wait_for("return window.__links.length >= 1", timeout=10)
        self.assertEqual(session.execute("return window.__links"), [[LINK]])


if __name__ == "__main__":
    unittest.main()
