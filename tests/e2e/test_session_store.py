"""The dashboard session kept through the shell's commands: in the real keyring and in the session file."""

import unittest

from .harness import app

app.use_fixture_export()

PAYLOAD = '{"state":{"token":"t-1","user":{"email":"a@b.c"},"expiresAt":1,"cookieSession":false},"version":0}'


class SessionThroughThePage(app.WithKeyring):
    def setUp(self):
        super().setUp()
        self.file = self.home.path / ".local/share/ai.ruvo.desktop/dashboard_session.json"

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
