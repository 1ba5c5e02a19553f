"""A page script attacking the shell through the channel it can reach: deeply nested arguments, over-long
addresses and options of the wrong type are refused with an error, and the program keeps running."""

import time

from .harness import app

app.use_fixture_export()

# Sends one command through the bridge with a body of the test's choosing (the bridge would have written
# the arguments itself): the next fetch the bridge makes carries `body` instead.
INVOKE_WITH_BODY = """
const [cmd, body, done] = arguments;
const real = window.fetch;
window.fetch = function (url, init) { window.fetch = real; init.body = body; return real(url, init); };
window.__RUVO__.core.invoke(cmd, {}).then(v => done(['ok', v]), e => done(['err', e]));
"""

DEPTH = 50000


class HostilePage(app.RealWindowCase):
    def setUp(self):
        super().setUp()
        self.driven = self.drive(settle=False, env={"RUVO_LOG": "ruvo_desktop::ipc=debug"})
        self.session = self.driven.session

    def invoke(self, cmd, args=None):
        return app.invoke(self.session, cmd, args)

    def assert_still_running(self):
        self.assertEqual(self.invoke("plugin:app|version"), ["ok", "1.0.40"])
        app.find_window("Ruvo", timeout=5)

    def test_deeply_nested_arguments_are_refused(self):
        self.assertEqual(self.invoke("plugin:event|listen", {"event": "deep", "handler": 1})[0], "ok")
        deep = "[" * DEPTH + "]" * DEPTH
        for cmd, body in (("plugin:event|emit", '{"event":"deep","payload":' + deep + "}"),
                          ("plugin:event|emit_to", '{"event":"deep","target":"main","payload":' + deep + "}"),
                          ("plugin:notification|create_channel", '{"id":"c","name":' + deep + "}")):
            self.assertEqual(self.session.execute_async(INVOKE_WITH_BODY, cmd, body),
                             ["err", f"invalid args for command {cmd}: the arguments nest deeper than 512 levels"],
                             cmd)
        # A nested message straight to the message channel is dropped.
        self.session.execute("""
            let v = 1; for (let i = 0; i < arguments[0]; ++i) v = [v];
            try { window.webkit.messageHandlers.ruvoIpc.postMessage({cmd: 'plugin:app|version', payload: v}); }
            catch (e) {}""", DEPTH)
        # Nothing answers a message this deep (the engine's promise of the post never settles), so there is no
        # sign to wait for: the grace time is what lets a crash show before the shell is asked again.
        time.sleep(0.5)
        self.assert_still_running()

    def test_over_long_addresses_are_refused(self):
        long_web = "https://" + "a" * 30000
        self.assertEqual(self.invoke("plugin:shell|open", {"path": long_web}),
                         ["err", "the path is not allowed to be opened by the open rule"])
        self.session.execute("""
            const a = document.createElement('a');
            a.href = arguments[0]; a.target = '_blank';
            const inner = document.createElement('span'); inner.textContent = 'x';
            a.appendChild(inner); document.body.appendChild(a);
            inner.click();
            const b = document.createElement('button'); b.id = 'opener'; b.textContent = 'open';
            b.style = 'position:fixed;top:0;left:0;width:200px;height:80px;z-index:99999';
            b.addEventListener('click', () => window.open(arguments[0]));
            document.body.appendChild(b);""", long_web)
        element = self.session._call("POST", "/element", {"using": "css selector", "value": "#opener"})
        self.session._call("POST", f"/element/{next(iter(element.values()))}/click", {})
        refused = "ruvo new window refused: https://aaaa"
        # The refusal is logged once the rule has read the address, where the old rule used to crash.
        self.assertTrue(app.wait_until(lambda: refused in self.driven.stderr(), timeout=10))
        self.assert_still_running()
        self.assertNotIn("a" * 1000, self.driven.stderr())

    def test_notification_options_of_another_type_are_the_argument_error(self):
        self.session.execute("new Notification('t', {autoCancel: 1})")
        result = self.invoke("plugin:notification|notify", {"options": {"title": "t", "autoCancel": 1}})
        self.assertEqual(result[0], "err")
        self.assertTrue(result[1].startswith("invalid args `autoCancel` for command `notify`"), result)
        # The page's notification went out on the same channel before these calls, and is answered in order.
        self.assert_still_running()


if __name__ == "__main__":
    import unittest
    unittest.main()
