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


STORED_WORKSPACE = "return localStorage.getItem('ruvo-local-bff')"
# The screens of customer work, tickets, voice, people and billing, each answered from the stored workspace.
WORKSPACE_SCREENS = ["conversations", "customers", "appointments", "calls", "tickets", "voice", "reports",
                     "learning", "settings/staff", "settings/billing", "settings/widget", "settings/refer",
                     "settings/privacy", "settings/channels", "settings/ticketing"]


class OfflineWorkspace(app.RealWindowCase):
    """After the offline sign-in the web view's storage holds the demo workspace; the screens read it without a
    request leaving the page, and a restart of the program reads the same workspace again from the storage the
    shell keeps for the web view (the sign-in too: this case has no keyring of its own)."""

    def sign_in(self, session):
        OfflineDefault.sign_in(self, session)

    def stored(self, session):
        text = session.execute(STORED_WORKSPACE)
        self.assertIsNotNone(text, "the offline sign-in stored no workspace")
        return json.loads(text)

    def assert_demo_workspace(self, doc):
        self.assertEqual(doc["version"], 1)
        self.assertRegex(doc["client_id"], r"^local-[0-9a-f]{8}$")
        self.assertTrue(doc["settings"]["demo_data"])
        conversations = doc["conversations"]
        self.assertEqual(len(conversations["list"]), 3)
        self.assertEqual(sorted(conversations["threads"]), sorted(row["id"] for row in conversations["list"]))
        self.assertEqual(len(doc["customers"]), 3)
        self.assertEqual([a["address"] is not None for a in doc["appointments"]], [True, True])
        self.assertEqual(len(doc["ace_sessions"]), 1)
        self.assertEqual(doc["reports"]["recovered_cents"], 152000)
        self.assertEqual(doc["voice"]["chatterbox"]["state"], "not_installed")
        self.assertEqual(doc["widget"]["brand_color"], "#6366F1")
        self.assertEqual(doc["staff"], {"members": [], "invites": []})
        self.assertIsInstance(doc["extra"], dict)

    def visit_screens(self, session, client_id):
        for screen in WORKSPACE_SCREENS:
            with self.subTest(screen=screen):
                session.navigate(f"app://localhost/dashboard/{screen}/")
                session.wait_for(SIGNED_IN_SCREEN, timeout=30)
                session.wait_for("return document.readyState === 'complete'", timeout=30)
                self.assertEqual(self.stored(session)["client_id"], client_id)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])

    def test_the_workspace_is_stored_read_by_the_screens_and_kept_across_a_restart(self):
        first = self.drive()
        self.sign_in(first.session)
        doc = self.stored(first.session)
        self.assert_demo_workspace(doc)
        self.visit_screens(first.session, doc["client_id"])
        first.stop()

        second = self.drive()
        second.session.navigate("app://localhost/dashboard/")
        second.session.wait_for(SIGNED_IN_SCREEN, timeout=30)
        again = self.stored(second.session)
        self.assertEqual(again["client_id"], doc["client_id"])
        self.assertEqual(again["conversations"]["list"], doc["conversations"]["list"])
        self.visit_screens(second.session, doc["client_id"])
class OfflineSignInSteps(app.WithKeyring):
    """The sign-in steps on the embedded default, as a new user goes through them."""

    def test_the_identifier_step_leads_to_the_password_without_a_sign_in_error(self):
        session = self.drive().session
        session.navigate("app://localhost/login/")
        session.type_into("input[name=identifier]", ACCOUNT["usernames"][0])
        session.click("button[type=submit]")
        session.wait_for("return !!document.querySelector('input[name=password]')", timeout=30)
        # The failed check would have shown its toast together with the password step.
        toasts = session.execute("return document.querySelector('[data-toast-region]')?.textContent ?? ''")
        self.assertNotIn("Couldn't check sign-in", toasts)


class StartWithLink(app.WithKeyring):
    """`ruvo-desktop ruvo://dashboard/settings` with the program not running: the start page routes first, then the
    link wins."""

    LINK = "ruvo://dashboard/settings"
    # Where the page is, without the trailing slash of the exported folders.
    WHERE = "location.pathname.replace(/\\/$/, '') + location.search"

    def test_signed_in_the_start_lands_on_the_screen_of_the_link(self):
        first = self.drive()
        OfflineDefault.sign_in(self, first.session)
        self.assertTrue(app.wait_until(lambda: app.secret_tool_lookup(self.home) is not None, timeout=10))
        first.stop()
        session = self.drive(args=[self.LINK]).session
        session.wait_for(SIGNED_IN_SCREEN, timeout=30)
        self.assertEqual(session.execute(f"return {self.WHERE}"), "/dashboard/settings")

    def test_signed_out_the_start_goes_through_sign_in_to_the_screen_of_the_link(self):
        session = self.drive(args=[self.LINK]).session
        self.assertEqual(session.execute(f"return {self.WHERE}"), "/login?next=%2Fdashboard%2Fsettings")
        session.type_into("input[name=identifier]", ACCOUNT["usernames"][0])
        session.click("button[type=submit]")
        session.type_into("input[name=password]", ACCOUNT["password"])
        session.click("button[type=submit]")
        session.wait_for(f"return {self.WHERE} === '/dashboard/settings'", timeout=30)


ESCAPE = "\ue00c"
CONTROL = "\ue009"
TOUR_OPEN = "return !!document.querySelector('.driver-popover')"
PALETTE_INPUT = "input[placeholder='Search names, jobs, conversations\u2026']"
SEARCH_SECTION = "return [...document.querySelectorAll('[data-search-section=%s] button')].map(b => b.textContent)"
# The shell logs every address it finds no embedded file for; a stream request would be one of them.
ASSET_LOG = {"RUVO_LOG": "ruvo_desktop=debug"}


def press(session, *keys):
    """Real key presses through the driver: every key of `keys` goes down in order, then up in reverse."""
    downs = [{"type": "keyDown", "value": key} for key in keys]
    ups = [{"type": "keyUp", "value": key} for key in reversed(keys)]
    session._call("POST", "/actions", {"actions": [{"type": "key", "id": "keyboard", "actions": downs + ups}]})


class OfflineHeaderPieces(app.WithKeyring):
    """The tour, the bell, the mode pill and the search palette of a new user on the embedded default."""

    def test_a_new_user_meets_the_tour_and_the_header_reads_the_demo_workspace_without_a_stream(self):
        driven = self.drive(env=ASSET_LOG)
        session = driven.session
        OfflineDefault.sign_in(self, session)
        session.wait_for(TOUR_OPEN, timeout=20)
        self.assertEqual(session.execute("return document.querySelector('.driver-popover-progress-text').textContent"),
                         "1 of 10")
        press(session, ESCAPE)
        session.wait_for("return !document.querySelector('.driver-popover')", timeout=10)
        record = json.loads(session.execute("return localStorage.getItem('ruvo.tutorial.v2')"))
        self.assertIn("skipped_at", record)

        session.wait_for("return !!document.querySelector('button[aria-label=\"2 unread notifications\"]')",
                         timeout=20)
        self.assertEqual(session.execute("return document.querySelector('[data-bell-badge]').textContent"), "2")
        label = session.wait_for(
            "const l = document.querySelector('[data-mode-label]'); return l && l.textContent !== '\u2026' && l.textContent",
            timeout=20)
        self.assertEqual(label, "ANSWERING")

        press(session, CONTROL, "k")
        session.find(PALETTE_INPUT, timeout=10)
        session.type_into(PALETTE_INPUT, "Maria")
        conversations = session.wait_for(SEARCH_SECTION % "Conversations", timeout=10)
        customers = session.wait_for(SEARCH_SECTION % "Customers", timeout=10)
        self.assertTrue(any(text.startswith("Maria Gonzalez") for text in conversations), conversations)
        self.assertTrue(any(text.startswith("Maria Gonzalez") for text in customers), customers)

        self.assertIn("no asset at", driven.stderr())
        self.assertNotIn("owner-notifications", driven.stderr())
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])



DEMO_CUSTOMERS = ["Maria Gonzalez", "James Carter", "Priya Shah"]
CONVERSATION_ROWS = "return [...document.querySelectorAll('li[data-conversation]')].map(r => r.textContent)"
THREAD_MESSAGES = "return document.querySelectorAll('ol[aria-label=Messages] [data-author]').length"


class OfflineConversations(app.WithKeyring):
    """The inbox of a new user on the embedded default: the demo conversations, and one of them with its thread."""

    def test_the_demo_conversations_are_listed_and_one_opens_with_its_thread(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.navigate("app://localhost/dashboard/conversations/")
        rows = session.wait_for(f"const rows = ({CONVERSATION_ROWS[7:]}); return rows.length === 3 && rows",
                                timeout=30)
        for name in DEMO_CUSTOMERS:
            self.assertTrue(any(name in row for row in rows), (name, rows))
        # Followed as an address rather than clicked: a new user's guided tour lies over the page.
        link = session.execute("return document.querySelector('li[data-conversation] a[href]').getAttribute('href')")
        session.navigate(f"app://localhost{link}")
        self.assertGreater(session.wait_for(f"return ({THREAD_MESSAGES[7:]}) || 0", timeout=30), 0)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])



FINISHED_TOUR = "localStorage.setItem('ruvo.tutorial.v2', JSON.stringify({completed_at: '2026-01-01T00:00:00.000Z'}))"
CLICK_BUTTON = """
const button = [...document.querySelectorAll('button')].find(b => b.textContent.trim() === arguments[0]);
if (button) button.click();
return !!button;
"""
TOAST_TITLES = "return [...document.querySelectorAll('[data-toast-region] [role=status] p:first-child')].map(p => p.textContent)"
SERVICE_ROWS = "return document.querySelectorAll('[data-service-row]').length"


class OfflineHomeAndProfile(app.WithKeyring):
    """Home and the business profile of a new user on the embedded default: the demo figures, and a profile save
    that keeps what was typed across a reload."""

    def signed_in(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        # The guided tour of a new user would lie over the page.
        session.execute(FINISHED_TOUR)
        return session

    def click_button(self, session, text):
        self.assertTrue(session.execute(CLICK_BUTTON, text), f"no button {text!r}")

    def test_home_shows_the_demo_workspace(self):
        session = self.signed_in()
        session.navigate("app://localhost/dashboard/")
        banner = session.wait_for(
            "return document.querySelector('[data-demo-banner]')?.textContent", timeout=30)
        self.assertTrue(banner.startswith("Demo workspace"), banner)
        hero = session.wait_for(
            "return document.querySelector('[data-home-revenue] [data-count-up]')?.dataset.countUp", timeout=30)
        self.assertEqual(hero, "$1,520")
        tel = session.wait_for(
            "return [...document.querySelectorAll('a[data-attention]')].map(a => a.getAttribute('href'))"
            ".find(h => h.startsWith('tel:'))", timeout=30)
        self.assertRegex(tel, r"^tel:\+?\d{10,}$")
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])

    def test_a_priced_service_and_a_review_link_survive_a_reload(self):
        session = self.signed_in()
        session.navigate("app://localhost/dashboard/settings/business/")
        session.wait_for("return !!document.querySelector('[data-screen=business] input[name=business_name]')",
                         timeout=30)
        rows = session.execute(SERVICE_ROWS)
        self.click_button(session, "Add a service")
        row = rows + 1
        session.wait_for(f"return document.querySelectorAll('[data-service-row]').length === {row}", timeout=10)
        session.type_into(f"input[aria-label='Service {row} name']", "Sewer camera")
        session.type_into(f"input[aria-label='Service {row} price in dollars']", "175")
        self.click_button(session, "Review link and plan")
        session.type_into("input[name=google_review_url]", "https://g.page/r/bright-pipes/review")
        self.click_button(session, "Save changes")
        titles = session.wait_for(f"const t = ({TOAST_TITLES[7:]}); return t.length && t", timeout=20)
        self.assertNotIn("Save failed", titles)

        session.navigate("app://localhost/dashboard/settings/business/")
        session.wait_for(f"return document.querySelectorAll('[data-service-row]').length === {row}", timeout=30)
        self.assertEqual(session.execute(f"return document.querySelector(\"input[aria-label='Service {row} name']\").value"),
                         "Sewer camera")
        self.assertEqual(
            session.execute(f"return document.querySelector(\"input[aria-label='Service {row} price in dollars']\").value"),
            "175")
        self.click_button(session, "Review link and plan")
        link = session.wait_for("return document.querySelector('input[name=google_review_url]')?.value", timeout=10)
        self.assertEqual(link, "https://g.page/r/bright-pipes/review")
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])


INTEGRATIONS_LINK = "ruvo://dashboard/settings/integrations?oauth=connected"


class OAuthReturnLink(app.WithKeyring):
    """The service's sign-in redirect as a link handed over by a second start: the integrations screen opens with
    its connect watch running, and the query is dropped once handled."""

    def test_a_second_start_with_the_link_opens_the_screen_with_the_watch(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.execute(FINISHED_TOUR)
        second = self.launch(args=[INTEGRATIONS_LINK])
        self.assertEqual(second.wait(timeout=20), 0)
        session.wait_for("return location.pathname.replace(/\\/$/, '') === '/dashboard/settings/integrations'",
                         timeout=30)
        session.wait_for("return document.body.textContent.includes('Connecting the calendar')", timeout=30)
        session.wait_for("return location.search === ''", timeout=10)


if __name__ == "__main__":
    unittest.main()
