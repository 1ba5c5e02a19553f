"""The embedded default in the real window: no API address, so the owner signs in with the offline account of the
deployment settings, the dashboard answers from the web view's storage, and the session is kept by the shell."""

import json
import time
import unittest

from .harness import app

DEPLOYMENT = json.loads((app.ROOT / "deployment.json").read_text())
ACCOUNT = DEPLOYMENT["offline_account"]

# The keyring write is a round trip over the session bus to the keyring daemon; on a loaded machine it has taken
# longer than ten seconds. The wait ends as soon as the entry is there.
KEYRING_WAIT = 60

SIGNED_IN_SCREEN = "return location.pathname.startsWith('/dashboard') && !!document.querySelector('nav a[href]')"
OUTSIDE_REQUESTS = """
return performance.getEntriesByType('resource').map(e => e.name)
  .filter(u => !u.startsWith('app://localhost/') && !u.startsWith('ipc://localhost/') && !u.startsWith('data:')
               && !u.startsWith('blob:'));
"""


class OfflineDefault(app.WithKeyring):

    def sign_in(self, session):
        session.navigate("app://localhost/login/")
        session.type_into("input[name=identifier]", ACCOUNT["usernames"][0])
        session.click("button[type=submit]")
        session.type_into("input[name=password]", ACCOUNT["password"])
        session.click("button[type=submit]")
        session.wait_for(SIGNED_IN_SCREEN, timeout=30)

    def test_the_owner_signs_in_offline_and_the_dashboard_opens_without_leaving_the_page(self):
        session = self.drive().session
        self.sign_in(session)
        time.sleep(1)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])
        stored = session.execute("return localStorage.getItem('ruvo-auth')")
        self.assertEqual(json.loads(stored)["state"]["token"], ACCOUNT["token"])
        # The shell keeps exactly the dashboard's session document, in the keyring and in the file.
        self.assertTrue(app.wait_until(lambda: app.secret_tool_lookup(self.home) == stored,
                                       timeout=KEYRING_WAIT))
        session_file = self.home.path / ".local/share/ai.ruvo.desktop/dashboard_session.json"
        self.assertEqual(session_file.read_text(), stored)

    def test_the_session_survives_a_restart_through_the_shell_when_the_page_storage_is_gone(self):
        first = self.drive()
        self.sign_in(first.session)
        self.assertTrue(app.wait_until(lambda: app.secret_tool_lookup(self.home) is not None,
                                       timeout=KEYRING_WAIT))
        first.session.execute("localStorage.removeItem('ruvo-auth')")
        first.stop()
        second = self.drive()
        second.session.navigate("app://localhost/dashboard/")
        second.session.wait_for(SIGNED_IN_SCREEN, timeout=30)


if __name__ == "__main__":
    unittest.main()
