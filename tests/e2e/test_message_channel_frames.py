"""The message channel answers documents of the application origin only: a sandboxed frame holding this
run's key is dropped, as on the fetch channel, while the main frame's bridge still works over messages."""

import time
import unittest

from .harness import app

app.use_fixture_export()

# The run's key, as the bridge sends it on its next fetch.
CAPTURE_KEY = """
const done = arguments[0];
const real = window.fetch;
window.fetch = function (url, init) { window.fetch = real; done(init.headers['Ruvo-Invoke-Key']); return real(url, init); };
window.__RUVO__.core.invoke('plugin:app|version', {});
"""

# The bridge's next fetch fails, so it falls back to the message channel from then on.
OVER_MESSAGES = """
const done = arguments[0];
const real = window.fetch;
window.fetch = function () { window.fetch = real; return Promise.reject(new TypeError('blocked')); };
window.__RUVO__.core.invoke('plugin:app|version', {}).then(v => done(['ok', v]), e => done(['err', e]));
"""


class MessageChannelFrames(app.RealWindowCase):
    def setUp(self):
        super().setUp()
        self.driven = self.drive(settle=False, env={"RUVO_LOG": "ruvo_desktop::ipc=debug"})
        self.session = self.driven.session

    def test_a_sandboxed_frame_with_the_key_is_dropped(self):
        key = self.session.execute_async(CAPTURE_KEY)
        self.assertEqual(len(key), 20)
        self.session.execute("""
            const f = document.createElement('iframe');
            f.setAttribute('sandbox', 'allow-scripts');
            f.src = '/index.html';
            document.body.appendChild(f);""")
        time.sleep(1)
        self.session._call("POST", "/frame", {"id": 0})
        self.assertEqual(self.session.execute("return window.origin"), "null")
        self.session.execute("""window.webkit.messageHandlers.ruvoIpc.postMessage(
            {cmd: 'store_dashboard_session', callback: '1', error: '2', invokeKey: arguments[0],
             contentType: 'application/json', payload: '{"payload":"stolen"}', frameProof: ''})""", key)
        self.session._call("POST", "/frame", {"id": None})
        dropped = "ruvo ipc request dropped: the request comes from a frame of another origin"
        self.assertTrue(app.wait_until(lambda: dropped in self.driven.stderr(), timeout=5), self.driven.stderr())
        self.assertNotIn("ruvo ipc command store_dashboard_session", self.driven.stderr())

    def test_the_main_frame_still_calls_over_messages(self):
        self.assertEqual(self.session.execute_async(OVER_MESSAGES), ["ok", "1.0.40"])
        self.assertEqual(self.session.execute_async(OVER_MESSAGES), ["ok", "1.0.40"])
        self.assertIn("ruvo ipc command plugin:app|version by message", self.driven.stderr())


if __name__ == "__main__":
    unittest.main()
