"""Navigations a page script starts towards outside addresses are refused on the navigation itself: the
outside server never sees a request (a link, a form post with its body, a meta refresh), and the main frame
stays on the application, `about:blank` included."""

import unittest

from .harness import app
from .test_ipc_bridge import LoopbackListener

app.use_fixture_export()


class RequestListener(LoopbackListener):
    """Counts the requests that reach a loopback port: a connection that sends nothing (the engine may
    connect ahead of a navigation it then drops) carries no address, body or cookie, so it is no request."""

    def __init__(self):
        self.requests = []
        super().__init__()

    def _accept(self):
        while self.running:
            try:
                conn, _ = self.socket.accept()
            except OSError:
                continue
            conn.settimeout(1.0)
            try:
                data = conn.recv(4096)
            except OSError:
                data = b""
            if data:
                self.requests.append(data)
            conn.close()


class HostileNavigation(app.RealWindowCase):
    def setUp(self):
        super().setUp()
        self.listener = RequestListener()
        self.addCleanup(self.listener.stop)
        self.driven = self.drive(env={"RUVO_LOG": "ruvo_desktop::ipc=debug"})
        self.session = self.driven.session
        self.outside = f"http://127.0.0.1:{self.listener.port}/"
        self.session.execute("""window.__stopped = [];
            document.addEventListener('securitypolicyviolation', (e) => window.__stopped.push(e.blockedURI));""")
        self.before = self.refused()

    def refused(self):
        """How often the shell said it refused a navigation, plus the form posts the page policy stopped."""
        logged = self.driven.stderr().count("ruvo navigation refused: ")
        return logged + self.session.execute("return (window.__stopped || []).length")

    def assert_on_the_application(self, step=""):
        # The navigation is decided before any request leaves: wait for that decision, then look at what reached
        # the outside server. A form post is stopped earlier, by the page policy, which reports it in the page.
        self.assertTrue(app.wait_until(lambda: self.refused() > self.before, timeout=20), step)
        self.before = self.refused()
        self.assertEqual(self.listener.requests, [], step + "\n" + self.driven.stderr()[-3000:])
        self.assertTrue(self.session.url().startswith("app://localhost/"), self.session.url())
        self.assertEqual(self.session.execute("return typeof window.__RUVO__"), "object")
        self.assertEqual(app.invoke(self.session, "plugin:app|version"), ["ok", "1.0.40"])

    def test_about_blank_does_not_blank_the_main_frame(self):
        self.session.execute("location.href = 'about:blank'")
        self.assert_on_the_application("about:blank")

    def test_outside_navigations_never_reach_the_server(self):
        self.session.execute("""
            const a = document.createElement('a'); a.href = arguments[0] + 'link'; a.id = 'outside';
            a.textContent = 'outside'; document.body.appendChild(a); a.click();""", self.outside)
        self.assert_on_the_application("link")
        self.session.execute("""
            const f = document.createElement('form'); f.method = 'POST'; f.action = arguments[0] + 'form';
            const i = document.createElement('input'); i.name = 'secret'; i.value = 'token'; f.appendChild(i);
            document.body.appendChild(f); f.submit();""", self.outside)
        self.assert_on_the_application("form")
        self.session.execute("""
            const m = document.createElement('meta'); m.httpEquiv = 'refresh'; m.content = '0;url=' + arguments[0];
            document.head.appendChild(m);""", self.outside)
        self.assert_on_the_application("refresh")
        self.session.execute("location.href = arguments[0]", self.outside + "script")
        self.assert_on_the_application("script")
        self.assertEqual(self.listener.requests, [])
        self.assertIn("ruvo navigation refused: " + self.outside, self.driven.stderr())


if __name__ == "__main__":
    unittest.main()
