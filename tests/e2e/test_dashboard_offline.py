"""The embedded default in the real window: no API address, so the owner signs in with the offline account of the
deployment settings, the dashboard answers from the web view's storage, and the session is kept by the shell."""

import json
import time
import unittest
from urllib.parse import urlparse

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
# Offline, the appointment screens look up the demo bookings' addresses at the public geocoder and draw map tiles:
# the only requests that may leave the application.
GEOCODER_HOST = DEPLOYMENT["security_policy"]["geocoder_host"]
TILE_DOMAIN = DEPLOYMENT["security_policy"]["tile_domain"]


def for_maps(url):
    host = urlparse(url).hostname or ""
    return host == GEOCODER_HOST or host == TILE_DOMAIN or host.endswith("." + TILE_DOMAIN)


def outside_requests_but_maps(session):
    return [url for url in session.execute(OUTSIDE_REQUESTS) if not for_maps(url)]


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
        self.assertEqual(outside_requests_but_maps(session), [])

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



CALL_ROW = "[data-call='call-example-1']"
PANEL_HEADINGS = f"return [...document.querySelectorAll(\"{CALL_ROW} [data-call-panel] h3\")].map(h => h.textContent)"
TOASTS = "return [...document.querySelectorAll('[data-toast-region] [role=status]')].map(t => t.textContent)"
# The status and mode pills of the live console, and its line for a dashboard without the Ruvo service.
LIVE_STATE = """
const status = document.querySelector('[data-live-status]');
const line = [...document.querySelectorAll('[data-screen=live] p[role=status]')].map(p => p.textContent).join(' ');
return status ? {status: status.textContent, line} : null;
"""


class OfflineCallsAndConsole(app.WithKeyring):
    """The call log and the live console of a new user on the embedded default."""

    def setUp(self):
        super().setUp()
        self.downloads = app.download_folder(self.home)

    def test_the_example_call_opens_to_its_recording_and_notes_and_export_needs_the_service(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.navigate("app://localhost/dashboard/calls/")
        row = session.wait_for(f"const r = document.querySelector(\"{CALL_ROW}\"); return r && r.textContent",
                               timeout=30)
        self.assertIn("Example missed-call text-back", row)
        self.assertIn("Kitchen sink backup", row)
        # Clicked from the page's script: a new user's guided tour lies over the page.
        session.execute(f"document.querySelector(\"{CALL_ROW} button[aria-expanded]\").click()")
        headings = session.wait_for(f"const h = ({PANEL_HEADINGS[7:]}); return h.length && h", timeout=10)
        self.assertEqual(headings, ["Recording", "Summary", "Intent signals", "Transcript"])
        panel = session.execute(f"return document.querySelector(\"{CALL_ROW} [data-call-panel]\").textContent")
        for text in ["Booked Tuesday 2 pm", "book", "drain", "Customer: Hi, my kitchen sink is backing up."]:
            self.assertIn(text, panel)
        self.assertTrue(session.execute(
            f"return !!document.querySelector(\"{CALL_ROW} button[aria-label='Play recording']\")"))
        # The example recording is empty: once the audio has said so, the logged length still stands.
        session.wait_for(f"const a = document.querySelector(\"{CALL_ROW} audio\"); "
                         "return !!a && (a.readyState >= 1 || !!a.error)", timeout=10)
        self.assertEqual(session.execute("return document.querySelector('[data-read-out]').textContent"), "0:42")

        session.execute("[...document.querySelectorAll('button')].find(b => b.textContent.trim() === 'Export').click()")
        toasts = session.wait_for(f"const t = ({TOASTS[7:]}); return t.some(x => x.includes(\"Couldn't export\")) && t",
                                  timeout=10)
        self.assertTrue(any("Export needs the Ruvo service." in toast for toast in toasts), toasts)
        self.assertEqual(sorted(self.downloads.iterdir()), [])
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])

    def test_the_live_console_opens_no_socket_and_says_it_needs_the_service(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.navigate("app://localhost/dashboard/live/_/?sessionId=demo-session")
        state = session.wait_for(f"{LIVE_STATE} ", timeout=30)
        self.assertEqual(state["status"], "Closed")
        self.assertIn("The live console needs a connection to Ruvo.", state["line"])
        self.assertTrue(session.execute(
            "return document.querySelector('textarea').disabled && "
            "document.querySelector('[data-live-transcript]').textContent === 'No transcript yet.'"))
FINISH_TOUR = "localStorage.setItem('ruvo.tutorial.v2', JSON.stringify({completed_at: '2026-01-01T00:00:00.000Z'}))"
VOICE_SCREEN = "return !!document.querySelector('[data-screen=voice]')"
VOICE_TOASTS = """return [...document.querySelectorAll('[data-toast-region] [role=status]')]
  .map(card => [...card.querySelectorAll('p')].map(p => p.textContent).join(' / '))"""
CLICK_BUTTON = """const [scope, name] = arguments;
const button = [...document.querySelectorAll(scope + ' button')].find(b => b.textContent.trim() === name);
if (!button) return false;
button.click();
return true;"""
# A clip read the way the preview player reads it: from the page's own files into an object URL for the element.
LOAD_CLIP = """const done = arguments[arguments.length - 1];
fetch(arguments[0]).then(reply => reply.blob()).then(blob => {
  const audio = new Audio();
  audio.preload = 'metadata';
  audio.onloadedmetadata = () => done({type: blob.type, error: null});
  audio.onerror = () => done({type: blob.type, error: audio.error && audio.error.code});
  audio.src = URL.createObjectURL(blob);
}, error => done({type: null, error: String(error)}));"""
WATCH_PLAYS = """window.plays = [];
const play = HTMLMediaElement.prototype.play;
HTMLMediaElement.prototype.play = function () {
  const started = play.call(this);
  started.then(() => window.plays.push('playing ' + this.src.split(':')[0]), e => window.plays.push(e.name));
  return started;
};"""


class OfflineVoice(app.WithKeyring):
    """The voice screen of a new user on the embedded default: the report's figures, no number (the numbers are the
    service's), phrase rules kept in the stored workspace, the three engines with Ruvo Studio selected, a lifelike
    preview refused in the desktop bundle, and a studio clip that the shell serves and the web view can decode."""

    def click(self, session, scope, name):
        self.assertTrue(session.execute(CLICK_BUTTON, scope, name), (scope, name))

    def test_the_voice_screen_reads_the_demo_workspace_and_previews_offline(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.execute(FINISH_TOUR)
        session.navigate("app://localhost/dashboard/voice/")
        session.wait_for(VOICE_SCREEN, timeout=30)
        figures = session.wait_for(
            "const f = [...document.querySelectorAll('[data-voice-stats] [data-count-up]')]"
            ".map(e => e.getAttribute('data-count-up')); return f.join() === '14,9' && f", timeout=30)
        self.assertEqual(figures, ["14", "9"])
        self.assertEqual(session.execute("return document.querySelector('[data-agent-number]').textContent"),
                         "No number yet")
        self.assertEqual(session.execute("return document.querySelectorAll('[data-code]').length"), 0)

        self.click(session, "[data-screen=voice]", "Voice style and phrase rules")
        session.wait_for("return document.querySelector('[data-phrase-rules]').textContent"
                         ".includes('No phrase rules yet.')", timeout=20)
        self.click(session, "[data-phrase-rules]", "Add a rule")
        session.type_into("[data-rule-form=create] input[placeholder='after-hours emergency']", "burst pipe")
        session.type_into("[data-rule-form=create] textarea", "Shut the main valve; I am paging the tech.")
        self.click(session, "[data-rule-form=create]", "Save rule")
        rule = session.wait_for("const r = document.querySelector('[data-rule]'); return r && r.textContent",
                                timeout=20)
        self.assertIn("If: burst pipe", rule)
        self.assertTrue(session.execute("return /^voice-rule-/.test(document.querySelector('[data-rule]')"
                                        ".getAttribute('data-rule'))"))

        # A real click on a voice style plays its studio clip in the web view, with no failure toast.
        session.execute(WATCH_PLAYS)
        session.click("[data-persona=warm]")
        self.assertEqual(session.wait_for("return window.plays.length > 0 && window.plays", timeout=20),
                         ["playing blob"])
        self.assertIn("Previewing \u00b7 Warm / Voice style changed \u00b7 Ruvo Studio", session.execute(VOICE_TOASTS))

        self.click(session, "[data-screen=voice]", "Audio engine")
        cards = session.wait_for(
            "const c = [...document.querySelectorAll('[role=radio][data-engine]')]"
            ".map(e => [e.dataset.engine, e.getAttribute('aria-checked')]); return c.length === 3 && c", timeout=20)
        self.assertEqual(cards, [["ruvo-studio", "true"], ["browser", "false"], ["chatterbox", "false"]])
        session.execute("document.querySelector('[role=radio][data-engine=chatterbox]').click()")
        session.wait_for("return document.querySelector('[data-engine=chatterbox]')"
                         ".getAttribute('aria-checked') === 'true'", timeout=10)
        self.click(session, "[data-engine-panel]", "Play test phrase")
        toasts = session.wait_for(f"const t = ({VOICE_TOASTS[7:]}); return t.some(x => x.startsWith('Lifelike')) && t",
                                  timeout=20)
        self.assertIn("Lifelike preview failed / Cloud voice previews are not available in the desktop bundle "
                      "— Ruvo Studio plays canned phrases locally.", toasts)

        clip = session.execute_async(LOAD_CLIP, "/audio/ruvo-studio/persona-calm.mp3")
        self.assertEqual(clip, {"type": "audio/mpeg", "error": None})
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])
FINISHED_TOUR = json.dumps({"completed_at": "2026-01-01T00:00:00.000Z"})
SETTINGS_FORMS = {
    "calls": "[data-screen=settings-calls]",
    "notifications": "[data-screen=settings-notifications] [data-block=owner-alerts]",
    "screening": "[data-screen=settings-screening]",
    "texting": "[data-screen=settings-texting]",
}
TOAST_TITLES = ("return [...document.querySelectorAll('[data-toast-region] [role=status] p:first-child')]"
                ".map(p => p.textContent)")
SET_SELECT = """
const select = document.querySelector(arguments[0]);
select.value = arguments[1];
select.dispatchEvent(new Event('change', { bubbles: true }));
"""


class OfflineSettingsScreens(app.WithKeyring):
    """Calls, alerts, screening, texting and channels settings of a new user on the embedded default."""

    def open_screen(self, session, screen, ready):
        session.navigate(f"app://localhost/dashboard/settings/{screen}/")
        session.wait_for(f"return !!document.querySelector({json.dumps(ready)})", timeout=30)

    def on_disk(self, text):
        """True once a file of the web view's storage holds the text (as UTF-8 or as UTF-16)."""
        needles = (text.encode(), text.encode("utf-16-le"))
        root = self.home.path / ".local/share/ai.ruvo.desktop/webview"
        for path in root.rglob("*"):
            try:
                data = path.read_bytes() if path.is_file() else b""
            except OSError:
                continue
            if any(needle in data for needle in needles):
                return True
        return False

    def signed_in(self):
        driven = self.drive()
        OfflineDefault.sign_in(self, driven.session)
        # The guided tour of a new user would lie over the buttons.
        driven.session.execute("localStorage.setItem('ruvo.tutorial.v2', arguments[0])", FINISHED_TOUR)
        return driven

    def test_each_screen_shows_its_form_and_the_channels_overview_its_failed_read(self):
        session = self.signed_in().session
        for screen, ready in SETTINGS_FORMS.items():
            with self.subTest(screen=screen):
                self.open_screen(session, screen, ready)
        session.navigate("app://localhost/dashboard/settings/channels/")
        heading = session.wait_for(
            "const h = [...document.querySelectorAll('h2')].find(h => h.textContent === "
            "\"Couldn't load messaging channels\"); return h && h.textContent", timeout=30)
        self.assertEqual(heading, "Couldn't load messaging channels")
        texting = "app://localhost/dashboard/settings/texting/"
        session.navigate(texting)
        banner = session.wait_for("return document.querySelector('[data-screen=settings-texting] [role=note]')"
                                  "?.textContent", timeout=30)
        self.assertTrue(banner.startswith("Ruvo is in answering."), banner)

    def test_a_call_handling_change_survives_a_restart(self):
        first = self.signed_in()
        session = first.session
        self.open_screen(session, "calls", SETTINGS_FORMS["calls"])
        session.execute(SET_SELECT, "[data-screen=settings-calls] select", "overflow")
        session.execute("document.querySelector('[role=switch][aria-label=\"Store call audio on the Calls page\"]')"
                        ".click()")
        session.execute("[...document.querySelectorAll('button[type=submit]')]"
                        ".find(b => b.textContent === 'Save call settings').click()")
        titles = session.wait_for(f"const t = ({TOAST_TITLES[7:]}); return t.length > 0 && t", timeout=20)
        self.assertIn("Call settings saved", titles)
        stored = json.loads(session.execute(STORED_WORKSPACE))["settings"]
        self.assertEqual((stored.get("call_answering_mode"), stored.get("call_recording_enabled")), ("overflow", False))
        # The web view writes its storage to disk a moment after the page changed it; stopping before that would
        # test the write-behind, not the save.
        self.assertTrue(app.wait_until(lambda: self.on_disk('"call_answering_mode":"overflow"'), timeout=30))
        first.stop()

        second = self.drive()
        self.open_screen(second.session, "calls", SETTINGS_FORMS["calls"])
        self.assertEqual(second.session.execute("return document.querySelector('[data-screen=settings-calls] select')"
                                                ".value"), "overflow")
        self.assertEqual(second.session.execute(
            "return document.querySelector('[role=switch][aria-label=\"Store call audio on the Calls page\"]')"
            ".getAttribute('aria-checked')"), "false")

    def test_enabling_browser_notifications_ends_unavailable_with_its_toast(self):
        session = self.signed_in().session
        self.open_screen(session, "notifications", SETTINGS_FORMS["notifications"])
        session.execute("[...document.querySelectorAll('button')]"
                        ".find(b => b.textContent === 'Enable browser notifications').click()")
        status = session.wait_for("const s = document.querySelector('[data-push-status]').textContent;"
                                  " return s !== 'not checked' && s", timeout=20)
        self.assertEqual(status, "unavailable")
        self.assertIn("Couldn't enable Web Push", session.execute(TOAST_TITLES))

CUSTOMER_ROWS = "return [...document.querySelectorAll('li[data-customer]')].map(r => r.textContent)"
TOTAL_FIGURE = "return document.querySelector('[data-figure=Total] [data-count-up]')?.getAttribute('data-count-up')"
# The tour's popover is a dialog too: the add dialog is the one with its title.
ADD_DIALOG = "[...document.querySelectorAll('[role=dialog]')].find(d => d.textContent.includes('Add a customer'))"


class OfflineCustomers(app.WithKeyring):
    """The customer book of a new user on the embedded default: the demo customers, and one added by hand."""

    def test_the_demo_customers_are_listed_and_an_added_one_appears(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.navigate("app://localhost/dashboard/customers/")
        rows = session.wait_for(f"const rows = ({CUSTOMER_ROWS[7:]}); return rows.length === 3 && rows", timeout=30)
        for name in DEMO_CUSTOMERS:
            self.assertTrue(any(name in row for row in rows), (name, rows))
        self.assertEqual(session.execute(TOTAL_FIGURE), "3")
        # Opened, filled and submitted from the page's script: a new user's guided tour lies over the page.
        session.execute("[...document.querySelectorAll('[data-screen=customers] button')]"
                        ".find(b => b.textContent.trim() === 'Add').click()")
        session.wait_for(f"return !!({ADD_DIALOG}) && ({ADD_DIALOG}).querySelectorAll('input').length === 3",
                         timeout=30)
        session.execute(f"""
            const fields = ({ADD_DIALOG}).querySelectorAll('input');
            const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
            for (const [input, value] of [[fields[0], 'Nora Quinn'], [fields[1], '(303) 555-0142']]) {{
              set.call(input, value);
              input.dispatchEvent(new Event('input', {{bubbles: true}}));
            }}""")
        session.wait_for(f"return ({ADD_DIALOG}).querySelector('input').value === 'Nora Quinn'", timeout=30)
        session.execute(f"({ADD_DIALOG}).querySelector('button[type=submit]').click()")
        rows = session.wait_for(f"const rows = ({CUSTOMER_ROWS[7:]}); return rows.length === 4 && rows", timeout=30)
        self.assertTrue(any("Nora Quinn" in row for row in rows), rows)
        session.wait_for(f"return ({TOTAL_FIGURE[7:]}) === '4'", timeout=30)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])
# Sets a field the way typing would: through the element's own value setter, then the event React listens to.
SET_FIELD = """
const [css, value] = arguments;
const el = document.querySelector(css);
Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(el, value);
el.dispatchEvent(new Event('input', { bubbles: true }));
"""
WIZARD_MAIN = "nav[aria-label='Setup navigation'] > div > button:last-child"
WIZARD_STEP = "return document.querySelector('[data-step]')?.getAttribute('data-step')"
WHERE = "return location.pathname.replace(/\\/$/, '')"
CURRENT_MODE = "return document.querySelector('[data-mode][aria-pressed=true]')?.getAttribute('data-mode')"


class OfflineOnboarding(app.WithKeyring):
    """A new user on the embedded default goes through the set-up wizard and goes live without the service."""

    def step(self, session, name):
        session.wait_for(f"return ({WIZARD_STEP[7:]}) === {json.dumps(name)}", timeout=20)

    def test_the_start_page_opens_the_wizard_and_go_live_lands_on_the_dashboard_with_answering_on(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        # The demo workspace starts out answering: put it in practice first, so that Go live has to switch it on.
        session.navigate("app://localhost/dashboard/settings/mode/")
        session.find("[data-mode=test]", timeout=30)
        session.execute("document.querySelector('[data-mode=test]').click()")
        session.wait_for(f"return ({CURRENT_MODE[7:]}) === 'test'", timeout=30)
        session.navigate("app://localhost/")
        session.wait_for(f"return ({WHERE[7:]}) === '/onboarding'", timeout=30)
        self.step(session, "Business")
        session.execute(SET_FIELD, "input[placeholder='Your business name']", "Bright Pipes Plumbing")
        session.click("[role=option][data-slug=plumbing]")
        session.click(WIZARD_MAIN)
        for name in ["Alerts", "Number"]:
            self.step(session, name)
            session.click(WIZARD_MAIN)
        self.step(session, "Services")
        session.type_into("input[aria-label='Service 1 name']", "Drain cleaning")
        session.click(WIZARD_MAIN)
        for name in ["Hours", "Calendar", "Test"]:
            self.step(session, name)
            session.click(WIZARD_MAIN)
        self.step(session, "Go live")
        session.click(WIZARD_MAIN)
        session.wait_for(SIGNED_IN_SCREEN, timeout=30)
        self.assertEqual(session.execute("return localStorage.getItem('ruvo-onboarding-complete')"), "1")
        self.assertIsNone(session.execute("return localStorage.getItem('ruvo-onboarding-wizard-v4')"))
        toasts = session.execute("return document.querySelector('[data-toast-region]')?.textContent ?? ''")
        self.assertNotIn("Setup did not save", toasts)
        settings = json.loads(session.execute(STORED_WORKSPACE))["settings"]
        self.assertEqual(settings["business_name"], "Bright Pipes Plumbing")
        self.assertTrue(settings["onboarding_completed_at"])

        session.navigate("app://localhost/")
        session.wait_for(f"return ({WHERE[7:]}) === '/dashboard'", timeout=30)
        session.navigate("app://localhost/dashboard/settings/mode/")
        session.wait_for(f"return ({CURRENT_MODE[7:]}) === 'active'", timeout=30)
        audit = json.loads(session.execute(STORED_WORKSPACE))["mode_change_audit_log"]
        self.assertEqual(audit[0]["reason"], "Onboarding go-live step completed")
DEMO_CALENDAR = {"ruvo:appt-demo0001", "ruvo:appt-demo0002", "google_calendar:example-gcal-1",
                 "outlook_calendar:example-outlook-1"}
CALENDAR_ITEMS = "return [...document.querySelectorAll('[data-calendar-grid] [data-item]')].map(e => e.dataset.item)"
# Pressed through the page: a new user's guided tour lies over it.
PRESS = "const b = [...document.querySelectorAll('button')].find(b => b.getAttribute('aria-label') === arguments[0]" \
        " || b.textContent.trim() === arguments[0]); if (b) b.click(); return !!b"


class OfflineAppointments(app.WithKeyring):
    """The calendar of a new user on the embedded default: the two demo bookings and the two example events."""

    def test_the_calendar_shows_the_demo_bookings_and_events_and_only_maps_leave_the_application(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.navigate("app://localhost/dashboard/appointments/")
        found = set(session.wait_for(f"const items = ({CALENDAR_ITEMS[7:]}); return items.length > 0 && items",
                                     timeout=30))
        # Near the end of a month the later items may sit in the next month's grid.
        if not DEMO_CALENDAR <= found and session.execute(PRESS, "Next month"):
            found |= set(session.wait_for(f"return ({CALENDAR_ITEMS[7:]})", timeout=10))
        self.assertTrue(DEMO_CALENDAR <= found, found)

        self.assertTrue(session.execute(PRESS, "Map"))
        session.wait_for("return !!document.querySelector('[data-appointment-map]')", timeout=30)
        # Once the map has asked for its tiles, every request the screen makes has been made.
        session.wait_for("return document.querySelectorAll('[data-appointment-map] img.leaflet-tile').length > 0",
                         timeout=30)
        self.assertEqual(outside_requests_but_maps(session), [])
HOME_FINISH_TOUR = "localStorage.setItem('ruvo.tutorial.v2', JSON.stringify({completed_at: '2026-01-01T00:00:00.000Z'}))"
HOME_CLICK_BUTTON = """
const button = [...document.querySelectorAll('button')].find(b => b.textContent.trim() === arguments[0]);
if (button) button.click();
return !!button;
"""
HOME_TOAST_TITLES = "return [...document.querySelectorAll('[data-toast-region] [role=status] p:first-child')].map(p => p.textContent)"
SERVICE_ROWS = "return document.querySelectorAll('[data-service-row]').length"


class OfflineHomeAndProfile(app.WithKeyring):
    """Home and the business profile of a new user on the embedded default: the demo figures, and a profile save
    that keeps what was typed across a reload."""

    def signed_in(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        # The guided tour of a new user would lie over the page.
        session.execute(HOME_FINISH_TOUR)
        return session

    def click_button(self, session, text):
        self.assertTrue(session.execute(HOME_CLICK_BUTTON, text), f"no button {text!r}")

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
        titles = session.wait_for(f"const t = ({HOME_TOAST_TITLES[7:]}); return t.length && t", timeout=20)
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
        session.execute(HOME_FINISH_TOUR)
        second = self.launch(args=[INTEGRATIONS_LINK])
        self.assertEqual(second.wait(timeout=20), 0)
        session.wait_for("return location.pathname.replace(/\\/$/, '') === '/dashboard/settings/integrations'",
                         timeout=30)
        session.wait_for("return document.body.textContent.includes('Connecting the calendar')", timeout=30)
        session.wait_for("return location.search === ''", timeout=10)


LIFELIKE_TAG = "return document.querySelector('[data-lifelike-tag]')?.textContent"
# Hands the uploader a six-second 16 kHz mono WAV made in the page, as a file chooser would.
PICK_VOICE_SAMPLE = """const rate = 16000, samples = rate * 6;
const bytes = new DataView(new ArrayBuffer(44 + samples * 2));
const text = (at, s) => [...s].forEach((c, i) => bytes.setUint8(at + i, c.charCodeAt(0)));
text(0, 'RIFF'); bytes.setUint32(4, 36 + samples * 2, true); text(8, 'WAVE'); text(12, 'fmt ');
bytes.setUint32(16, 16, true); bytes.setUint16(20, 1, true); bytes.setUint16(22, 1, true);
bytes.setUint32(24, rate, true); bytes.setUint32(28, rate * 2, true); bytes.setUint16(32, 2, true);
bytes.setUint16(34, 16, true); text(36, 'data'); bytes.setUint32(40, samples * 2, true);
for (let i = 0; i < samples; i++) bytes.setInt16(44 + i * 2, Math.round(Math.sin(i / 6) * 9000), true);
const transfer = new DataTransfer();
transfer.items.add(new File([bytes.buffer], 'owner-voice.wav', {type: 'audio/wav'}));
const input = document.querySelector('[data-voice-sample-input]');
input.files = transfer.files;
input.dispatchEvent(new Event('change', {bubbles: true}));"""


class OfflineLifelikeVoice(app.WithKeyring):
    """The cloned voice on the embedded default: the install runs and finishes on the offline back end, a sample
    made in the page passes the web view's own audio decoder, uploads, and the clone becomes the default engine."""

    def test_install_upload_and_make_the_clone_the_default(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.execute(FINISH_TOUR)
        session.navigate("app://localhost/dashboard/voice/")
        session.wait_for(VOICE_SCREEN, timeout=30)
        self.assertTrue(session.execute(CLICK_BUTTON, "[data-screen=voice]", "Audio engine"))
        self.assertEqual(session.wait_for(f"{LIFELIKE_TAG} === 'Not installed' && 'Not installed'", timeout=20),
                         "Not installed")
        self.assertTrue(session.execute(CLICK_BUTTON, "[data-lifelike-panel]", "Install the lifelike voice"))
        session.wait_for(f"{LIFELIKE_TAG} === 'Installing'", timeout=20)
        self.assertIn("Installing the lifelike voice / This takes a few minutes — feel free to leave the page open.",
                      session.execute(VOICE_TOASTS))
        # The offline install reports itself ready after its own run; the panel's poll brings that.
        session.wait_for(f"{LIFELIKE_TAG} === 'Ready'", timeout=60)

        session.execute(PICK_VOICE_SAMPLE)
        line = session.wait_for("return document.querySelector('[data-voice-clip]')?.textContent || "
                                "document.querySelector('[data-lifelike-panel] [role=alert]')?.textContent",
                                timeout=20)
        self.assertIn("6.0 s · 16.0 kHz · mono · 187.5 KB", line)
        self.assertTrue(session.execute(CLICK_BUTTON, "[data-voice-clip]", "Use this sample"))
        session.wait_for(f"{LIFELIKE_TAG} === 'Cloned'", timeout=20)
        self.assertTrue(session.execute(CLICK_BUTTON, "[data-lifelike-cloned]", "Set as default voice"))
        session.wait_for("return !!document.querySelector('[data-lifelike-cloned]')"
                         ".textContent.includes('Ruvo is using your cloned voice for previews.')", timeout=20)
        toasts = session.execute(VOICE_TOASTS)
        self.assertIn("Voice sample uploaded / Chatterbox is now using your cloned voice on every call.", toasts)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])



SCREEN_TEXT = "return document.querySelector(arguments[0])?.textContent || ''"


class InsightsScreensBase(app.WithKeyring):
    """Signs a new user in on the embedded default with the guided tour put away, and opens screens by address."""

    def signed_in(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.execute(HOME_FINISH_TOUR)
        return session

    def open_screen(self, session, path, screen):
        session.navigate(f"app://localhost{path}")
        return session.wait_for(
            f"return document.querySelector('[data-screen=\"{screen}\"]')?.textContent", timeout=30)

    def wait_for_text(self, session, screen, text, timeout=30):
        return session.wait_for(
            f"const t = document.querySelector('[data-screen=\"{screen}\"]')?.textContent || '';"
            f" return t.includes({json.dumps(text)}) && t", timeout=timeout)


class OfflineReportsAndDigest(InsightsScreensBase):
    """Reports are answered from the demo figures; the digest has no offline answer and shows its error."""

    def test_reports_show_the_demo_figures_and_the_digest_its_error(self):
        session = self.signed_in()
        self.open_screen(session, "/dashboard/reports/", "reports")
        caught = session.wait_for(
            "return document.querySelector('[data-figure=\"Caught for you\"] [data-count-up]')?.dataset.countUp",
            timeout=30)
        self.assertEqual(caught, "$1,520")
        self.wait_for_text(session, "reports", "Price · 2 booked of 6")
        self.open_screen(session, "/dashboard/digest/", "digest")
        self.wait_for_text(session, "digest", "Couldn't load today's briefing", timeout=20)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])


class OfflineHelpAndInbox(InsightsScreensBase):
    """Help needs the service and says so; the inbox lists the demo notifications and marks them read."""

    def test_help_shows_its_error_and_the_inbox_the_demo_notifications(self):
        session = self.signed_in()
        self.open_screen(session, "/dashboard/help/", "help")
        self.wait_for_text(session, "help", "Couldn't load Help", timeout=20)
        self.assertEqual(session.execute("return document.title"), "Help · Ruvo")
        self.open_screen(session, "/dashboard/notifications/", "notifications")
        rows = session.wait_for(
            "const r = [...document.querySelectorAll('[data-notification]')].map(n => n.textContent);"
            " return r.length > 0 && r", timeout=30)
        self.assertTrue(any("New booking: Priya Shah" in row for row in rows), rows)
        self.assertTrue(session.execute(HOME_CLICK_BUTTON, "Mark all read"))
        session.wait_for("return document.querySelectorAll('[data-notification][data-unread]').length === 0",
                         timeout=20)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])


class OfflineLearning(InsightsScreensBase):
    """Weekly learning of a new user: off, nothing waiting, and turned on from the screen."""

    def test_learning_starts_off_and_turns_on(self):
        session = self.signed_in()
        self.open_screen(session, "/dashboard/learning/", "learning")
        self.wait_for_text(session, "learning", "Turn weekly self-learning on to collect suggestions")
        switch = "document.querySelector('[role=switch][aria-label=\"Weekly self-learning\"]')"
        self.assertEqual(session.execute(f"return {switch}.getAttribute('aria-checked')"), "false")
        session.execute(f"{switch}.click()")
        session.wait_for(f"return {switch}.getAttribute('aria-checked') === 'true'", timeout=20)
        self.wait_for_text(session, "learning", "Caller claims are ignored.")
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])


class OfflineInsights(InsightsScreensBase):
    """The competitor watch of a new user: off, no competitors, and adding one needs the service."""

    def test_the_watch_is_off_with_no_competitors(self):
        session = self.signed_in()
        self.open_screen(session, "/dashboard/insights/", "insights")
        self.wait_for_text(session, "insights", "Turn on competitor watch")
        self.wait_for_text(session, "insights", "Name a shop and their website.")
        disabled = session.execute(
            "return [...document.querySelectorAll('[data-screen=insights] button')]"
            ".find(b => b.textContent.trim() === 'Generate brief now').disabled")
        self.assertTrue(disabled)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])


class OfflineAddonRequests(InsightsScreensBase):
    """The add-on request screens on the embedded default: their forms with defaults and their empty lists."""

    def test_each_screen_shows_its_form_or_empty_list(self):
        session = self.signed_in()
        self.open_screen(session, "/dashboard/settings/branding/", "settings-branding")
        color = session.wait_for("return document.querySelector('input[name=primary_color]')?.value", timeout=30)
        self.assertEqual(color, "#d6b15a")
        self.open_screen(session, "/dashboard/settings/compliance/", "settings-compliance")
        self.wait_for_text(session, "settings-compliance", "BAA not requested")
        self.open_screen(session, "/dashboard/settings/reputation/", "settings-reputation")
        self.wait_for_text(session, "settings-reputation", "No active emergency.")
        self.open_screen(session, "/dashboard/settings/workflows/", "settings-workflows")
        self.wait_for_text(session, "settings-workflows", "No custom workflows yet.")


class OfflineSetupLinks(InsightsScreensBase):
    """The setup links and the retired financing screen render without any request."""

    def test_both_screens_render(self):
        session = self.signed_in()
        self.open_screen(session, "/dashboard/settings/onboarding/", "settings-onboarding")
        self.wait_for_text(session, "settings-onboarding", "Review setup wizard")
        text = self.open_screen(session, "/dashboard/settings/financing/", "settings-financing")
        self.assertIn("This page is retired.", text)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])


QUOTE_DIALOG = "[...document.querySelectorAll('[role=dialog]')].find(d => d.textContent.includes('Create and send'))"


class OfflineQuotes(app.WithKeyring):
    """The quotes screen of a new user on the embedded default: no quotes yet, and the new-quote dialog offers the
    demo customers and the price list."""

    def test_the_first_use_state_and_the_dialog_with_the_demo_customers(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.navigate("app://localhost/dashboard/quotes/")
        session.wait_for("return !!document.querySelector('[data-screen=quotes]')"
                         " && document.body.textContent.includes('No quotes yet')", timeout=30)
        # Clicked from the page's script: a new user's guided tour lies over the page.
        session.execute("[...document.querySelectorAll('[data-screen=quotes] button')]"
                        ".find(b => b.textContent.trim() === 'Write a quote').click()")
        options = session.wait_for(
            f"const d = {QUOTE_DIALOG}; const o = d && [...d.querySelectorAll('select')[0].options]"
            ".map(o => o.textContent); return o && o.length > 1 && o", timeout=30)
        self.assertEqual(options[0], "Select…")
        for name in DEMO_CUSTOMERS:
            self.assertIn(name, options)
        services = session.execute(f"return [...({QUOTE_DIALOG}).querySelectorAll('select')[1].options]"
                                   ".map(o => o.textContent)")
        self.assertEqual(services[0], "Custom line…")
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])



class OfflinePublicPages(app.WithKeyring):
    """The customer's pages on the embedded default: the offline back end knows no link token, so the portal says
    the link is not valid at once and a review cannot be stored; neither waits for a service that is not there."""

    def test_the_portal_says_the_link_is_invalid_and_the_review_page_reports_the_refusal(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.navigate("app://localhost/portal/")
        session.wait_for("return document.body.textContent.includes('Missing portal link')", timeout=30)
        session.navigate("app://localhost/portal/?t=demo-link")
        session.wait_for("return document.body.textContent.includes(\"This link isn't valid\")", timeout=30)
        self.assertIsNone(session.execute("return document.querySelector('nav a[href]')"))
        session.navigate("app://localhost/review/?t=demo-link")
        session.wait_for("return !!document.querySelector('[data-screen=review] textarea')", timeout=30)
        session.execute("""
            const box = document.querySelector('[data-screen=review] textarea');
            Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(box, 'Great work.');
            box.dispatchEvent(new Event('input', { bubbles: true }));""")
        session.wait_for("return document.querySelector('[data-screen=review] textarea').value === 'Great work.'",
                         timeout=10)
        session.execute("document.querySelector('[data-screen=review] button[type=submit]').click()")
        titles = session.wait_for(f"const t = ({TOAST_TITLES[7:]}); return t.length > 0 && t", timeout=30)
        self.assertIn("Couldn't submit the review", titles)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])



def click_text(session, scope, text):
    session.execute("[...document.querySelectorAll(arguments[0] + ' button')]"
                    ".find(b => b.textContent.trim() === arguments[1]).click()", scope, text)


class OfflineCampaigns(app.WithKeyring):
    """The campaigns screen of a new user on the embedded default: nothing sent yet, seasonal drafts turned on in
    the stored settings, and drafting refused by the offline back end with its reason."""

    def test_the_first_use_state_turning_seasonal_drafts_on_and_the_refused_drafting(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.navigate("app://localhost/dashboard/campaigns/")
        session.wait_for("return !!document.querySelector('[data-screen=campaigns] [data-composer=name]')"
                         " && document.body.textContent.includes('No emails sent yet')", timeout=30)
        session.wait_for("return document.body.textContent.includes('Seasonal drafts are off')", timeout=30)
        # Clicked from the page's script: a new user's guided tour lies over the page.
        click_text(session, "[data-seasonal]", "Turn on seasonal drafts")
        session.wait_for("return document.body.textContent.includes('No seasonal drafts right now')", timeout=30)
        self.assertIn("Seasonal drafts are on", session.execute(TOAST_TITLES))
        session.execute("[...document.querySelectorAll('[data-seasonal] button')]"
                        ".find(b => b.textContent.trim() === 'Draft upcoming moments').click()")
        titles = session.wait_for(
            f"const t = ({TOAST_TITLES[7:]}); return t.includes(\"Couldn't draft seasonal campaigns\") && t",
            timeout=30)
        self.assertIn("Couldn't draft seasonal campaigns", titles)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])



class OfflineMoneyScreens(app.WithKeyring):
    """The customer payments and billing screens of a new user on the embedded default: the Stripe form with
    payments off, the demo plan with no subscription or invoices, and the billing portal refused with its reason."""

    def signed_in(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        return session

    def test_customer_payments_shows_the_form_with_payments_off(self):
        session = self.signed_in()
        session.navigate("app://localhost/dashboard/settings/payments/")
        session.wait_for("return !!document.querySelector('[data-screen=settings-payments] [data-payments-status]')",
                         timeout=30)
        status = session.execute("return document.querySelector('[data-payments-status]').textContent")
        self.assertTrue(status.startswith("Ask your IT or web person"), status)
        self.assertIn("Payments are off until Stripe is connected", session.execute("return document.body.textContent"))
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])

    def test_billing_shows_the_demo_plan_and_the_portal_is_refused(self):
        session = self.signed_in()
        session.navigate("app://localhost/dashboard/settings/billing/")
        plan = session.wait_for("return document.querySelector('[data-plan-name]')?.textContent", timeout=30)
        self.assertTrue(plan, plan)
        session.wait_for("return document.body.textContent.includes('No invoices yet')", timeout=30)
        self.assertIn("Subscription details will populate once Stripe is connected.",
                      session.execute("return document.body.textContent"))
        # Clicked from the page's script: a new user's guided tour lies over the page.
        click_text(session, "[data-screen=settings-billing]", "Update in Stripe")
        titles = session.wait_for(
            f"const t = ({TOAST_TITLES[7:]}); return t.includes(\"Couldn't open billing portal\") && t", timeout=30)
        self.assertIn("Couldn't open billing portal", titles)
        self.assertTrue(session.execute("return location.pathname").startswith("/dashboard/settings/billing"))
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])


class OfflineReferrals(app.WithKeyring):
    """The referral screen of a new user on the embedded default: the workspace's own link and four zeros."""

    def test_the_referral_link_and_the_figures(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.navigate("app://localhost/dashboard/settings/refer/")
        link = session.wait_for("return document.querySelector('[data-referral-link]')?.textContent", timeout=30)
        self.assertTrue(link.startswith(DEPLOYMENT["web_site"].rstrip("/") + "/r/"), link)
        figures = session.execute("return [...document.querySelectorAll('[data-figure] dd:first-of-type')]"
                                  ".map(d => d.textContent)")
        self.assertEqual(figures, ["0", "0", "0", "0"])
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])


def click_button_script(screen, text):
    """A script that clicks the screen's enabled button with this text and answers whether it could: from the
    page's script, since a new user's guided tour lies over the page."""
    return f"""
const button = [...document.querySelectorAll('[data-screen={screen}] button')]
  .find(b => b.textContent.trim() === {json.dumps(text)});
if (!button || button.disabled) return false;
button.click();
return true;"""


def shows_text_script(screen, text):
    return f"return (document.querySelector('[data-screen={screen}]')?.innerText ?? '').includes({json.dumps(text)})"


class OfflineTickets(app.WithKeyring):
    """The ticket queue of a new user on the embedded default: off at first, turned on, a ticket opened by hand and
    shown with its history. The offline queue lives in the page, so the detail is reached by the in-page link."""

    def test_tickets_are_turned_on_and_a_ticket_opened_by_hand_opens_with_its_history(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.navigate("app://localhost/dashboard/tickets/")
        session.wait_for(shows_text_script("tickets", "Tickets are off"), timeout=30)
        self.assertTrue(session.wait_for(click_button_script("tickets", "Turn on tickets"), timeout=30))
        session.wait_for(shows_text_script("tickets", "No tickets in this view"), timeout=30)
        session.execute(SET_FIELD, "[data-screen=tickets] input[placeholder='Short summary of the problem']",
                        "No hot water")
        self.assertTrue(session.wait_for(click_button_script("tickets", "New ticket"), timeout=30))
        row = session.wait_for("return document.querySelector('[data-ticket]')?.innerText", timeout=30)
        self.assertIn("T-1 · No hot water", row)
        self.assertIn("open · normal · dashboard", row)
        session.execute("document.querySelector('[data-ticket] a').click()")
        session.wait_for("return document.querySelector('[data-screen=ticket] h1')?.textContent === 'No hot water'",
                         timeout=30)
        # The screen names the document once it shows; the route change may have named it a moment before.
        self.assertTrue(session.wait_for("return document.title === 'Ticket · Ruvo'", timeout=10))
        history = session.execute("return document.querySelector('[data-screen=ticket] [data-note]')?.innerText")
        self.assertIn("No hot water", history)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])


class OfflineApprovals(app.WithKeyring):
    """The approvals queue of a new user on the embedded default: nothing is drafted offline, so nothing waits."""

    def test_the_queue_says_nothing_is_waiting(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.navigate("app://localhost/dashboard/approvals/")
        session.wait_for(shows_text_script("approvals", "Nothing waiting"), timeout=30)
        self.assertEqual(session.execute("return document.querySelectorAll('[data-draft]').length"), 0)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])


class OfflineTicketingSettings(app.WithKeyring):
    """The ticketing settings of a new user on the embedded default: the queue's switches filled and saved, the
    connection's offline note, and the queue reached from the screen's link open for tickets."""

    def test_tickets_are_switched_on_here_and_the_queue_then_opens(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.navigate("app://localhost/dashboard/settings/ticketing/")
        session.wait_for(shows_text_script("settings-ticketing", "Log tickets from calls and texts"), timeout=30)
        self.assertIn("Tickets stay in Ruvo until you connect a system",
                      session.execute("return document.querySelector('[data-connection-note]')?.textContent"))
        switch = "[data-screen=settings-ticketing] [role=switch][aria-label='Log tickets from calls and texts']"
        self.assertEqual(session.execute(f"return document.querySelector(\"{switch}\").getAttribute('aria-checked')"),
                         "false")
        session.execute(f"document.querySelector(\"{switch}\").click()")
        session.wait_for(f"return document.querySelector(\"{switch}\").getAttribute('aria-checked') === 'true'",
                         timeout=30)
        self.assertTrue(session.wait_for(click_button_script("settings-ticketing", "Save"), timeout=30))
        session.wait_for(f"return ({TOASTS[7:]}).some(t => t.includes('Ticket settings saved'))", timeout=30)
        session.execute("[...document.querySelectorAll('[data-screen=settings-ticketing] a')]"
                        ".find(a => a.textContent === 'Open the ticket queue').click()")
        session.wait_for(shows_text_script("tickets", "No tickets in this view"), timeout=30)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])


class OfflineRoster(app.WithKeyring):
    """The roster of other businesses on the embedded default: only the service can list them, so the screen says
    it could not load them, promptly, and offers to try again."""

    def test_the_roster_shows_its_error_state_without_the_service(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.navigate("app://localhost/dashboard/admin/roster/")
        session.wait_for(shows_text_script("admin-roster", "Couldn't load other businesses"), timeout=30)
        self.assertTrue(session.execute(shows_text_script("admin-roster", "Try again")))
        self.assertEqual(session.execute("return document.querySelectorAll('[data-client]').length"), 0)


class OfflineOperatorConsole(app.WithKeyring):
    """The operator console on the embedded default: its own sign-in, then the offline back end's idle answers,
    so the console opens on its empty states and never leaves the application."""

    def test_the_console_unlocks_on_the_offline_answers_and_shows_no_cycle(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.navigate("app://localhost/operator/")
        session.wait_for("return !!document.querySelector('[data-screen=operator-sign-in]')", timeout=30)
        # Typed again until the page has taken it: the sign-in is in the exported page before its script runs, and
        # a value typed before then is no change to the page afterwards, so each try empties the field first.
        field = "[data-screen=operator-sign-in] input[type=password]"
        self.assertTrue(session.wait_for(f"""
            const el = document.querySelector("{field}");
            for (const value of ['', 'any-token']) {{
              Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(el, value);
              el.dispatchEvent(new Event('input', {{ bubbles: true }}));
            }}
            {click_button_script("operator-sign-in", "Unlock console")}""", timeout=30))
        session.wait_for(shows_text_script("operator", "No cycle has run yet"), timeout=30)
        self.assertEqual(session.execute("return sessionStorage.getItem('ruvo-operator-token')"), "any-token")
        self.assertIsNone(session.execute("return localStorage.getItem('ruvo-operator-token')"))
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])



BUILDER_QUESTION = "return document.querySelector('[data-builder-step] h3')?.textContent"
# Sets a builder field found by its label, the way typing or choosing would.
SET_BUILDER_FIELD = """
const [name, value] = arguments;
const label = [...document.querySelectorAll('[data-site-builder] label')]
  .find((l) => l.querySelector('span')?.textContent === name);
const el = label.querySelector('input, select');
const proto = el instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLInputElement.prototype;
Object.getOwnPropertyDescriptor(proto, 'value').set.call(el, value);
el.dispatchEvent(new Event(el instanceof HTMLSelectElement ? 'change' : 'input', { bubbles: true }));
"""
PRESS_BUILDER_BUTTON = """
[...document.querySelectorAll('[data-site-builder] button')].find((b) => b.textContent.trim() === arguments[0]).click();
"""
PACK_PAGES = "return [...document.querySelectorAll('[data-pack-page]')].map((p) => p.getAttribute('data-pack-page'))"


def press_builder(session, name, then):
    session.execute(PRESS_BUILDER_BUTTON, name)
    session.wait_for(f"return ({BUILDER_QUESTION[7:]}) === {json.dumps(then)}", timeout=30)


def write_starter_pages(test, session):
    """Signs in with the demo account and writes the starter pages through the builder; gives the pages shown."""
    OfflineDefault.sign_in(test, session)
    session.navigate("app://localhost/dashboard/content/")
    test.assertEqual(session.wait_for(BUILDER_QUESTION, timeout=30), "What’s the shop called, and what do you do?")
    test.assertIn("Build your site.", session.execute("return document.body.innerText"))
    session.execute(SET_BUILDER_FIELD, "Business name", "Bright Pipes Plumbing")
    session.execute(SET_BUILDER_FIELD, "Trade", "plumbing")
    press_builder(session, "Next", "Where do you work?")
    session.execute(SET_BUILDER_FIELD, "Main city", "Denver")
    press_builder(session, "Next", "What should the site feel like?")
    for then in ["Which colors feel like you?", "Which pages do you want?", "What should the big button do?",
                 "Got a logo or a couple of job photos?", "Look good?"]:
        press_builder(session, "Skip", then)
    session.execute(PRESS_BUILDER_BUTTON, "Generate site")
    return session.wait_for(f"const pages = ({PACK_PAGES[7:]}); return pages.length > 0 && pages", timeout=30)


class OfflineWebsite(app.WithKeyring):
    """The Website screen of a new user on the embedded default: the builder opens on its first question, and the
    starter pages are written from the owner's answers without the service."""

    def test_the_builder_writes_the_starter_pages_from_the_answers(self):
        session = self.drive().session
        pages = write_starter_pages(self, session)
        self.assertEqual(pages, ["homepage_hero", "services", "faq", "about", "service_areas"])
        self.assertIn("Your pages are ready.", session.execute("return document.body.innerText"))
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])


REVIEW_CARDS = "return [...document.querySelectorAll('[data-section=review-widget] [data-review-card]')]" \
               ".map((c) => c.textContent)"
WIDGET_AGGREGATE = "return document.querySelector('[data-section=review-widget] [data-aggregate]')?.textContent"
BLOG_POSTS = "return [...document.querySelectorAll('[data-section=blog] [data-blog-post]')].map((c) => c.textContent)"
# Presses a button of a part of the page, found by its text.
PRESS_IN = """
const [css, text] = arguments;
const button = [...document.querySelectorAll(`${css} button`)].find((b) => b.textContent.trim() === text);
if (button) button.click();
return !!button;
"""
# Types into a field found by its label text, inside a part of the page, the way typing would.
SET_LABELLED = """
const [css, name, value] = arguments;
const label = [...document.querySelectorAll(`${css} label`)].find((l) => l.querySelector('span')?.textContent === name);
const el = label.querySelector('input, textarea');
const proto = el instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
Object.getOwnPropertyDescriptor(proto, 'value').set.call(el, value);
el.dispatchEvent(new Event('input', { bubbles: true }));
"""


class OfflineWebsiteSections(app.WithKeyring):
    """The blog and review widget of the Website screen for a new user on the embedded default: the demo reviews on
    the widget, a testimonial added to them, the blog's first-use card and a post written from a brief."""

    def signed_in(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.execute(HOME_FINISH_TOUR)
        session.navigate("app://localhost/dashboard/content/")
        return session

    def press(self, session, css, text):
        self.assertTrue(session.execute(PRESS_IN, css, text), f"no button {text!r} in {css}")

    def test_the_widget_shows_the_demo_reviews_and_takes_a_testimonial(self):
        session = self.signed_in()
        cards = session.wait_for(f"const c = ({REVIEW_CARDS[7:]}); return c.length === 2 && c", timeout=30)
        self.assertTrue(any("Dana W." in card for card in cards), cards)
        self.assertTrue(any("Luis M." in card for card in cards), cards)
        self.assertIn("5.0 · 2 reviews", session.wait_for(WIDGET_AGGREGATE, timeout=10))
        self.press(session, "[data-section=review-widget]", "Add testimonial")
        session.wait_for("return !!document.querySelector('[role=dialog]')", timeout=10)
        session.execute(SET_LABELLED, "[role=dialog]", "Customer name", "Nora Quinn")
        session.execute(SET_LABELLED, "[role=dialog]", "What they said", "Came the same day and fixed the leak.")
        session.wait_for("return document.querySelector('[role=dialog] textarea').value.length > 0", timeout=10)
        session.execute("document.querySelector('[role=dialog] button[type=submit]').click()")
        cards = session.wait_for(f"const c = ({REVIEW_CARDS[7:]}); return c.length === 3 && c", timeout=30)
        self.assertTrue(any("Nora Quinn" in card for card in cards), cards)
        session.wait_for(f"return ({WIDGET_AGGREGATE[7:]}).includes('3 reviews')", timeout=10)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])

    def test_the_blog_asks_for_the_shop_details_and_writes_a_post_from_a_brief(self):
        session = self.signed_in()
        text = session.wait_for("return document.querySelector('[data-section=blog]')?.innerText", timeout=30)
        self.assertIn("0 of 2 this month", text)
        self.assertIn("Tell Ruvo who you serve", text)
        self.press(session, "[data-section=blog]", "New post")
        session.wait_for("return !!document.querySelector('[data-blog-brief]')", timeout=10)
        for name, value in [("Niche *", "plumbing"), ("City *", "Denver"), ("Target keyword *", "drain cleaning denver")]:
            session.execute(SET_LABELLED, "[data-blog-brief]", name, value)
        session.wait_for("return [...document.querySelectorAll('[data-blog-brief] input')]"
                         ".some((i) => i.value === 'drain cleaning denver')", timeout=10)
        self.press(session, "[data-blog-brief]", "Draft blog post")
        posts = session.wait_for(f"const p = ({BLOG_POSTS[7:]}); return p.length === 1 && p", timeout=30)
        self.assertIn("drain cleaning denver", posts[0])
        self.assertIn("Draft", posts[0])
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])


class OfflineWebsitePublishing(app.WithKeyring):
    """The publishing panel of the written pages on the embedded default: WordPress connects offline without the
    password being kept, and pushing the page, which only the service can do, fails at once in the panel."""

    def test_wordpress_connects_offline_and_a_push_fails_promptly(self):
        session = self.drive().session
        write_starter_pages(self, session)
        session.execute(PRESS_BUILDER_BUTTON, "Publish")
        session.wait_for("return !!document.querySelector('[data-wordpress-connect]')", timeout=30)
        session.execute(SET_BUILDER_FIELD, "Site URL", "https://brightpipes.example")
        session.execute(SET_BUILDER_FIELD, "WordPress username", "owner")
        session.execute(SET_BUILDER_FIELD, "Application password", "abcd efgh ijkl")
        session.execute(PRESS_BUILDER_BUTTON, "Connect WordPress")
        message = session.wait_for(
            "return document.querySelector('[data-wordpress-state=connected] p')?.textContent", timeout=30)
        self.assertEqual(message, "Connected to https://brightpipes.example as owner. Push creates a draft — "
                                  "nothing goes live until you say so.")
        self.assertNotIn("abcd efgh ijkl", session.execute("return JSON.stringify({...localStorage})"))
        session.execute(PRESS_BUILDER_BUTTON, "Push as draft")
        alert = session.wait_for("return document.querySelector('[data-publish-panel] [role=alert]')?.textContent",
                                 timeout=30)
        self.assertTrue(alert.strip(), alert)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])


# Clicks the button of the screen whose text is the given one.
DEEP_DIVE_CLICK = """
const button = [...document.querySelectorAll('[data-screen] button')].find(b => b.textContent.trim() === arguments[0]);
button.click();
"""
# Types into the screen's first text area the way typing would.
DEEP_DIVE_ANSWER = """
const area = document.querySelector('[data-screen] textarea');
Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(area, arguments[0]);
area.dispatchEvent(new Event('input', { bubbles: true }));
"""
DEEP_DIVE_HEADING = "return document.querySelector('[data-screen] h2')?.textContent"


class OfflineDeepDive(app.WithKeyring):
    """The profession interview of a new user on the embedded default: asked, answered and reviewed offline."""

    def test_the_interview_asks_the_first_topic_and_an_answer_becomes_an_item_to_review(self):
        session = OfflineSettingsScreens.signed_in(self).session
        session.navigate("app://localhost/dashboard/settings/deep-dive/")
        session.wait_for(f"{DEEP_DIVE_HEADING} === 'Most common job end to end'", timeout=30)
        self.assertIn("Part 1 of 3, 1 of 10 topics", session.execute("return document.body.textContent"))
        session.execute(DEEP_DIVE_ANSWER, "The customer calls, we ask about the leak, book a visit and fix it the "
                                          "same day with a written quote first.")
        session.wait_for("return !document.querySelector('[data-screen] button[type=submit]').disabled", timeout=10)
        session.execute(DEEP_DIVE_CLICK, "Save answer")
        session.wait_for(f"{DEEP_DIVE_HEADING} === 'Questions customers always ask'", timeout=30)
        session.execute(DEEP_DIVE_CLICK, "Review what Ruvo learned")
        card = session.wait_for("return document.querySelector('[data-deep-dive-item]')?.textContent", timeout=30)
        self.assertIn("Most common job end to end", card)
        self.assertIn("Needs approval", card)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])



SWITCH_STATE = ("return document.querySelector(`[role=switch][aria-label=\"${arguments[0]}\"]`)"
                "?.getAttribute('aria-checked')")


class OfflineMarketingAndNiche(app.WithKeyring):
    """The competitor and seasonal switches and the knowledge pack of a new user on the embedded default."""

    def test_a_flipped_switch_is_saved_offline_and_read_back_after_a_reload(self):
        session = OfflineSettingsScreens.signed_in(self).session
        screen = "app://localhost/dashboard/settings/marketing/"
        session.navigate(screen)
        session.wait_for("return document.querySelectorAll('[data-screen=settings-marketing] [role=switch]').length"
                         " === 3", timeout=30)
        self.assertEqual(session.execute(SWITCH_STATE, "Competitor watch"), "false")
        session.execute("document.querySelector('[role=switch][aria-label=\"Competitor watch\"]').click()")
        session.wait_for(f"return ({TOAST_TITLES[7:]}).includes('Saved')", timeout=30)
        session.navigate(screen)
        session.wait_for("return !!document.querySelector('[data-screen=settings-marketing]')", timeout=30)
        self.assertEqual(session.execute(SWITCH_STATE, "Competitor watch"), "true")
        self.assertEqual(session.execute(SWITCH_STATE, "Seasonal campaign drafts"), "false")

    def test_the_knowledge_pack_opens_on_empty_values_when_its_record_needs_the_service(self):
        session = OfflineSettingsScreens.signed_in(self).session
        session.navigate("app://localhost/dashboard/settings/niche/")
        hint = session.wait_for("const p = [...document.querySelectorAll('[data-screen=settings-niche] p')]"
                                ".find(p => p.textContent.startsWith('Pick your industry')); return p && p.textContent",
                                timeout=30)
        self.assertEqual(hint, "Pick your industry so Ruvo uses the right words. Add prices on Business so it can "
                               "quote list prices.")
        self.assertEqual(session.execute(
            "return document.querySelector('select[aria-label=\"Pick a secondary profession\"]').value"), "")
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])


PEOPLE_CLICK = """
const scope = arguments[0] ? document.querySelector(arguments[0]) : document;
const button = scope && [...scope.querySelectorAll('button')].find(b => b.textContent.trim() === arguments[1]);
if (button) button.click();
return !!button;
"""
PEOPLE_TOASTS = "return [...document.querySelectorAll('[data-toast-region] [role=status] p:first-child')].map(p => p.textContent)"


class OfflinePeopleScreens(app.WithKeyring):
    """The screens about the team and the account of a new user on the embedded default."""

    def signed_in(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        # The guided tour of a new user would lie over the page.
        session.execute(HOME_FINISH_TOUR)
        return session

    def press(self, session, text, scope=None):
        self.assertTrue(session.execute(PEOPLE_CLICK, scope, text), f"no button {text!r}")

    def open_screen(self, session, screen):
        session.navigate(f"app://localhost/dashboard/settings/{screen}/")
        session.wait_for(f"return !!document.querySelector('[data-screen=settings-{screen}]')", timeout=30)

    def test_the_staff_screen_lists_the_owner_and_an_invite_by_link_is_listed_as_pending(self):
        session = self.signed_in()
        self.open_screen(session, "staff")
        you = session.execute("return document.querySelector('li[data-member]').textContent")
        self.assertIn("You", you)
        self.assertIn("Owner", you)
        self.assertIn("1 member can sign in.", session.execute("return document.body.textContent"))
        self.press(session, "Invite teammate")
        session.wait_for("return !!document.querySelector('[role=dialog] input[type=email]')", timeout=10)
        session.type_into("[role=dialog] input[type=email]", "kim@example.com")
        self.press(session, "Send invite", "[role=dialog]")
        link = session.wait_for("return document.querySelector('[data-invite-link] code')?.textContent", timeout=20)
        self.assertIn("/invite/", link)
        self.press(session, "Done", "[role=dialog]")
        invite = session.wait_for("return document.querySelector('li[data-invite]')?.textContent", timeout=20)
        self.assertIn("kim@example.com", invite)
        self.assertIn("Pending", invite)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])

    def test_profile_and_security_read_the_demo_owner_and_the_authenticator_rule_is_kept(self):
        session = self.signed_in()
        self.open_screen(session, "profile")
        self.assertEqual(session.execute("return document.querySelector('[data-role]').textContent"), "Owner")
        self.open_screen(session, "security")
        heading = session.wait_for("return document.querySelector('[data-mfa] h3')?.textContent", timeout=20)
        self.assertEqual(heading, "Two-factor is off for your login.")
        toggle = "[role=switch][aria-label='Require authenticator for everyone']"
        session.wait_for(f"return !!document.querySelector(\"{toggle}\")", timeout=20)
        session.execute(f"document.querySelector(\"{toggle}\").click()")
        titles = session.wait_for(f"const t = ({PEOPLE_TOASTS[7:]}); return t.length > 0 && t", timeout=20)
        self.assertIn("Everyone on this account must use an authenticator", titles)
        self.open_screen(session, "security")
        checked = session.wait_for(f"return document.querySelector(\"{toggle}\")?.getAttribute('aria-checked')",
                                   timeout=20)
        self.assertEqual(checked, "true")
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])

    def test_privacy_schedules_and_cancels_a_deletion_and_the_export_needs_the_service(self):
        session = self.signed_in()
        self.open_screen(session, "privacy")
        session.wait_for("return document.querySelector('[data-deletion=none]')?.textContent.includes('30-day')",
                         timeout=20)
        self.press(session, "Download my data")
        titles = session.wait_for(f"const t = ({PEOPLE_TOASTS[7:]}); return t.length > 0 && t", timeout=20)
        self.assertIn("Couldn't build export", titles)
        self.press(session, "Delete account…")
        session.wait_for("return !!document.querySelector('[role=dialog] input[autocomplete=off]')", timeout=10)
        session.type_into("[role=dialog] input[autocomplete=off]", "delete")
        self.press(session, "Schedule deletion", "[role=dialog]")
        pending = session.wait_for("return document.querySelector('[data-deletion=pending]')?.textContent", timeout=20)
        self.assertIn("Account deletion scheduled", pending)
        self.press(session, "Cancel deletion")
        session.wait_for("return !!document.querySelector('[data-deletion=none]')", timeout=20)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])

    def test_the_widget_shows_the_demo_business_and_the_utility_connector_its_failed_read(self):
        session = self.signed_in()
        self.open_screen(session, "widget")
        name = session.wait_for("return document.querySelector('[data-preview-header]')?.textContent", timeout=20)
        # The header holds the name's initial and the workspace name read from the offline record.
        self.assertGreater(len(name.strip()), 1, name)
        copy = "[...document.querySelectorAll('button')].find(b => b.textContent === 'Copy chat button')"
        self.assertFalse(session.execute(f"return {copy}.disabled"))
        session.navigate("app://localhost/dashboard/settings/utility-cis/")
        heading = session.wait_for(
            "const h = [...document.querySelectorAll('h2, h3')].find(h => h.textContent === "
            "\"Couldn't load the connector\"); return h && h.textContent", timeout=30)
        self.assertEqual(heading, "Couldn't load the connector")



OUTREACH_FIGURES = """
return [...document.querySelectorAll('[data-screen=marketing] [data-figure]')]
  .map(f => [f.dataset.figure, f.querySelector('[data-count-up]')?.dataset.countUp]);
"""
PUBLIC_API_HOST = DEPLOYMENT["public_api_host"]


class OfflineOutreach(app.WithKeyring):
    """The outreach screen of a new user on the embedded default: the marketing client's own offline answers give
    the zero figures, the empty queue and the first-use playbook, with no request leaving the application."""

    def test_the_outreach_screen_shows_the_empty_queue_from_the_offline_answers(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.navigate("app://localhost/dashboard/marketing/")
        session.wait_for("return document.querySelector('[data-screen=marketing]')?.textContent"
                         ".includes('No leads in the queue yet.')", timeout=30)
        self.assertEqual(session.execute(OUTREACH_FIGURES), [
            ["Leads in pipeline", "0"], ["Hot leads", "0"], ["Messages sent", "0"], ["In flight", "0"]])
        self.assertEqual(session.execute("return document.querySelector('[data-queue-trailing]').textContent"),
                         "0 in flight · 0 cancelled")
        self.assertEqual(
            session.execute("return [...document.querySelectorAll('[data-playbook] li')].map(l => l.textContent)"),
            ["Import a list of local businesses in Settings → Lead list so Ruvo has people to contact."])
        self.assertEqual(session.execute("return document.querySelectorAll('[data-outreach-error]').length"), 0)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])


def marketing_readiness_read(url):
    parsed = urlparse(url)
    return parsed.hostname == PUBLIC_API_HOST and parsed.path == "/v1/marketing/snapshot"


class OfflineLeadList(app.WithKeyring):
    """The lead list of a new user on the embedded default: no prospects stored, the empty live queue of the
    marketing client's offline answers with the maker's address, and the import form. Only the readiness read (which
    has no offline answer) and the map's tiles may leave the application."""

    def test_the_lead_list_shows_no_prospects_and_the_empty_queue(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.navigate("app://localhost/dashboard/settings/lead-list/")
        session.wait_for("return !!document.querySelector('[data-screen=lead-list] [data-prospects-empty]')",
                         timeout=30)
        line = session.wait_for(
            "const t = document.querySelector('[data-queue-line]')?.textContent; return t && !t.includes('Loading') && t",
            timeout=30)
        self.assertEqual(line, "0 due to send · 0 delivered · 0 failed")
        tenant = session.execute("return document.querySelector('[data-tenant]').textContent")
        self.assertRegex(tenant, r"^tenant: \S+$")
        self.assertEqual(session.execute("return document.querySelector('[data-brain-base]').textContent"),
                         f"Brain: https://{PUBLIC_API_HOST}")
        self.assertEqual(session.execute("return document.querySelectorAll('[data-prospect]').length"), 0)
        self.assertTrue(session.execute("return !!document.querySelector('[data-lead-import] input[type=file]')"))
        outside = [url for url in session.execute(OUTSIDE_REQUESTS)
                   if not for_maps(url) and not marketing_readiness_read(url)]
        self.assertEqual(outside, [])


class OfflineLandingPages(app.WithKeyring):
    """The public landing pages on the embedded default: a referral link is answered by the offline back end and
    remembered, and a trade page shows its variant, its explainer video and the demo form, all from the
    application itself."""

    def test_the_referral_page_welcomes_the_referred_business_and_a_trade_page_shows_its_variant(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.navigate("app://localhost/ref/_/?slug=acme")
        state = session.wait_for("return document.querySelector('[data-referral]')?.dataset.referral", timeout=30)
        self.assertEqual(state, "ok")
        self.assertTrue(session.execute("return document.querySelector('[data-referrer]').textContent.length > 0"))
        href = session.execute("return [...document.querySelectorAll('a')]"
                               ".find(a => a.textContent.trim() === 'Get started')?.getAttribute('href')")
        self.assertRegex(href, r"^https://.*ref=acme$")
        self.assertEqual(session.execute("return localStorage.getItem('ruvo-referral-slug')"), "acme")

        session.navigate("app://localhost/plumbers/?v=b")
        paragraph = session.wait_for("return document.querySelector('[data-first-paragraph]')?.textContent",
                                     timeout=30)
        self.assertIn("while the van is still out", paragraph)
        self.assertEqual(session.execute("return document.querySelector('video').getAttribute('src')"),
                         "/video/how-ruvo-works-plumbing-16x9.mp4")
        self.assertEqual(session.execute("return document.querySelectorAll('[data-demo-form] input').length"), 3)
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])


class OfflineReviews(app.WithKeyring):
    """The reputation screen of a new user on the embedded default: an empty inbox without Google, the review-link
    box, and the weekly Google posts panel asking for the connection, with its controls off."""

    def test_the_reviews_screen_shows_the_empty_inbox_and_the_weekly_posts_panel(self):
        session = self.drive().session
        OfflineDefault.sign_in(self, session)
        session.navigate("app://localhost/dashboard/reviews/")
        session.wait_for("return document.querySelector('[data-screen=reviews]')?.textContent"
                         ".includes('No reviews in the inbox')", timeout=30)
        self.assertEqual(session.execute("return document.querySelector('[data-google-state]').textContent"),
                         "Google not connected")
        session.wait_for("return !!document.querySelector('[data-google-notice=connect]')", timeout=30)
        session.wait_for("return !!document.querySelector('[data-no-posts]')", timeout=30)
        self.assertTrue(session.execute(
            "return [...document.querySelectorAll('[data-weekly-posts] button')]"
            ".find(b => b.textContent.trim() === 'Draft this week').disabled"))
        self.assertEqual(session.execute(OUTSIDE_REQUESTS), [])

if __name__ == "__main__":
    unittest.main()
