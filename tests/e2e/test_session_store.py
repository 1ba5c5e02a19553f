"""The dashboard session kept through the shell's commands: in the real keyring and in the session file."""

import unittest

from .harness import app

PAYLOAD = '{"state":{"token":"t-1","user":{"email":"a@b.c"},"expiresAt":1,"cookieSession":false},"version":0}'


class SessionThroughThePage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.keyring_home = app.Home()
        app.start_keyring(cls.keyring_home)

    @classmethod
    def tearDownClass(cls):
        cls.keyring_home.remove()

    def setUp(self):
        self.home = app.Home()
        self.addCleanup(self.home.remove)
        app.secret_tool_clear(self.home)
        self.file = self.home.path / ".local/share/ai.ruvo.desktop/dashboard_session.json"

    def drive(self):
        driven = app.DrivenProgram(self.home)
        self.addCleanup(driven.stop)
        driven.wait_loaded()
        return driven

    def test_store_load_and_clear_reach_the_keyring_and_the_file(self):
        session = self.drive().session
        self.assertEqual(app.invoke(session, "load_dashboard_session"), ["ok", None])
        self.assertEqual(app.invoke(session, "store_dashboard_session", {"payload": PAYLOAD}), ["ok", None])
        self.assertEqual(app.secret_tool_lookup(self.home), PAYLOAD)
        self.assertEqual(self.file.read_text(), PAYLOAD)
        self.assertEqual(self.file.stat().st_mode & 0o777, 0o600)
        self.assertEqual(app.invoke(session, "load_dashboard_session"), ["ok", PAYLOAD])
        self.assertEqual(app.invoke(session, "clear_dashboard_session"), ["ok", None])
        self.assertIsNone(app.secret_tool_lookup(self.home))
        self.assertFalse(self.file.exists())
        self.assertEqual(app.invoke(session, "load_dashboard_session"), ["ok", None])

    def test_a_stored_session_is_there_after_a_restart(self):
        first = self.drive()
        app.invoke(first.session, "store_dashboard_session", {"payload": PAYLOAD})
        first.stop()
        self.assertEqual(app.invoke(self.drive().session, "load_dashboard_session"), ["ok", PAYLOAD])

    def test_argument_errors_reach_the_page_as_plain_text(self):
        session = self.drive().session
        self.assertEqual(app.invoke(session, "store_dashboard_session", {"payload": 5}),
                         ["err", "invalid args `payload` for command `store_dashboard_session`: "
                                 "invalid type: integer `5`, expected a string"])
        self.assertEqual(app.invoke(session, "Load_dashboard_session"), ["err", "Command Load_dashboard_session not found"])


if __name__ == "__main__":
    unittest.main()
