"""The IPC bridge in the real window: the page objects, the two channels, the checks before anything
runs, the capability table, the opening-links and notification facilities, and the navigation lock."""

import http.server
import json
import os
import shutil
import socket
import subprocess
import threading
import unittest

from .harness import app

app.use_fixture_export()

IPC_LOG = {"RUVO_LOG": "ruvo_desktop::ipc=debug"}

# Calls the bridge and reports ['ok', value] or ['err', error] (a rejection's reason as it arrived).
def install_recording_opener(home):
    """Makes a script the desktop's default handler for web, mail and telephone links; it appends every
    address it is given to a file, which is what the test reads."""
    record = home.path / "opened.txt"
    script = home.path / "record-open.sh"
    script.write_text(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{record}"\n')
    script.chmod(0o755)
    apps = home.path / ".local/share/applications"
    apps.mkdir(parents=True, exist_ok=True)
    kinds = ["x-scheme-handler/https", "x-scheme-handler/http", "x-scheme-handler/mailto", "x-scheme-handler/tel",
             "x-scheme-handler/file", "x-scheme-handler/javascript", "x-scheme-handler/sms"]
    (apps / "record-open.desktop").write_text(
        "[Desktop Entry]\nType=Application\nName=Record open\n"
        f"Exec={script} %u\nMimeType={';'.join(kinds)};\nNoDisplay=true\n")
    config = home.path / ".config"
    config.mkdir(parents=True, exist_ok=True)
    (config / "mimeapps.list").write_text(
        "[Default Applications]\n" + "".join(f"{kind}=record-open.desktop\n" for kind in kinds))
    return record


def opened(record):
    return record.read_text().splitlines() if record.exists() else []


class LoopbackListener:
    """Counts the connections made to a loopback port (a request that CSP blocks never connects)."""

    def __init__(self):
        self.socket = socket.socket()
        self.socket.bind(("127.0.0.1", 0))
        self.socket.listen(16)
        self.socket.settimeout(0.2)
        self.port = self.socket.getsockname()[1]
        self.connections = 0
        self.running = True
        self.thread = threading.Thread(target=self._accept, daemon=True)
        self.thread.start()

    def _accept(self):
        while self.running:
            try:
                conn, _ = self.socket.accept()
            except OSError:
                continue
            self.connections += 1
            conn.close()

    def stop(self):
        self.running = False
        self.thread.join(timeout=2)
        self.socket.close()


class Bridge(app.RealWindowCase):
    def setUp(self):
        super().setUp()
        self.record = install_recording_opener(self.home)
        self.driven = self.drive(settle=False, env=IPC_LOG)
        self.session = self.driven.session

    def invoke(self, cmd, args=None):
        return app.invoke(self.session, cmd, args)

    def enter_sandboxed_frame(self):
        """Adds a sandboxed frame showing an application address (its origin is opaque) and drives it."""
        self.add_frame("f.setAttribute('sandbox', 'allow-scripts');")

    def add_frame(self, setup=""):
        """Adds a frame showing the application's root page and drives it once it has loaded."""
        self.session.execute_async("""
            const done = arguments[0];
            const f = document.createElement('iframe');
            %s
            f.onload = () => done(true);
            f.src = '/index.html';
            document.body.appendChild(f);""" % setup)
        self.session._call("POST", "/frame", {"id": 0})

    def test_page_objects_exist_only_in_application_documents(self):
        found = self.session.execute("""
            return [typeof window.__RUVO_IPC__, typeof __RUVO__.core.invoke, typeof __RUVO__.event.listen,
                    typeof __RUVO__.event.unlisten, typeof __RUVO__.deepLink.getCurrent,
                    typeof __RUVO__.notification.sendNotification, typeof __RUVO__.shell.open,
                    typeof __RUVO__.updater.check]""")
        self.assertEqual(found, ["object"] + ["function"] * 7)
        # A sandboxed frame of the same address has an origin of its own: no page objects there.
        self.enter_sandboxed_frame()
        self.assertEqual(self.session.execute("return [typeof window.__RUVO_IPC__, typeof window.__RUVO__]"),
                         ["undefined", "undefined"])

    def test_requests_without_this_runs_key_or_from_another_origin_reach_no_command(self):
        post = """
            const [key, done] = arguments;
            const headers = {'Content-Type': 'application/json'};
            if (key) headers['Ruvo-Invoke-Key'] = key;
            fetch('ipc://localhost/drop_probe', {method: 'POST', body: '{}', headers})
              .then(r => done('status ' + r.status), e => done('failed'));"""
        for key in (None, "AAAAAAAAAAAAAAAAAAAA"):
            self.assertIn(self.session.execute_async(post, key), ("failed", "status 403"))
            self.session.execute("""window.webkit.messageHandlers.ruvoIpc.postMessage(
                {cmd: 'drop_probe', callback: '1', error: '2', invokeKey: arguments[0] || '', payload: '{}'})""",
                                 key)
        # A page of another origin is dropped for its origin, whatever key it holds.
        self.enter_sandboxed_frame()
        self.assertEqual(self.session.execute_async(post, "AAAAAAAAAAAAAAAAAAAA"), "failed")
        self.session._call("POST", "/frame", {"id": None})
        # The bridge's own calls still go through, and arrive after everything sent before them.
        self.assertEqual(self.invoke("plugin:app|version"), ["ok", "1.0.40"])
        log = self.driven.stderr()
        self.assertNotIn("ruvo ipc command drop_probe", log)
        self.assertIn("ruvo ipc command plugin:app|version", log)
        self.assertEqual(log.count("ruvo ipc request dropped: the request carries no invoke key"), 2, log)
        self.assertEqual(log.count("ruvo ipc request dropped: the request carries another invoke key"), 2, log)
        self.assertGreaterEqual(log.count("ruvo ipc request dropped: the request's origin is not the application's"),
                                1, log)

    def test_capabilities_refuse_ungranted_facility_commands(self):
        for cmd in ("plugin:window|close", "plugin:window|minimize", "plugin:window|set_title"):
            result = self.invoke(cmd, {"title": "x"})
            self.assertEqual(result[0], "err", cmd)
            self.assertIn("not allowed on window main: the capabilities do not grant it", result[1])
        self.assertEqual(self.invoke("plugin:fs|read_file", {"path": "/etc/passwd"}),
                         ["err", "fs.read_file not allowed on window main: the command is unknown"])
        self.assertEqual(self.invoke("plugin:window|set_focus"), ["ok", None])
        self.assertEqual(self.invoke("plugin:notification|is_permission_granted")[0], "ok")
        self.assertEqual(self.invoke("plugin:window|inner_size")[0], "ok")
        # The window is still there, under its own title.
        app.find_window("Ruvo", timeout=5)

    def test_window_actions_act_on_the_real_window(self):
        window = app.find_window("Ruvo", timeout=10)
        self.assertEqual(self.invoke("plugin:window|set_size", {"width": 1300, "height": 800}), ["ok", None])
        geometry = app.wait_until(lambda: (g := app.geometry(window))["width"] == 1300 and g, timeout=5)
        self.assertEqual((geometry["width"], geometry["height"]), (1300, 800))
        self.assertEqual(self.invoke("plugin:window|inner_size"), ["ok", {"width": 1300, "height": 800}])
        self.assertEqual(self.invoke("plugin:window|hide"), ["ok", None])
        visible = lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Ruvo$"],
                                         capture_output=True).returncode == 0
        self.assertTrue(app.wait_until(lambda: not visible(), timeout=5))
        self.assertEqual(self.invoke("plugin:window|is_visible"), ["ok", False])
        self.assertEqual(self.invoke("plugin:window|show"), ["ok", None])
        self.assertTrue(app.wait_until(visible, timeout=5))
        self.assertEqual(self.invoke("plugin:window|maximize"), ["ok", None])
        self.assertEqual(app.wait_until(lambda: self.invoke("plugin:window|is_maximized")[1], timeout=5), True)
        self.assertEqual(self.invoke("plugin:window|unmaximize"), ["ok", None])
        self.assertEqual(app.wait_until(lambda: not self.invoke("plugin:window|is_maximized")[1], timeout=5), True)

    def test_shell_open_accepts_web_and_telephone_targets_only(self):
        self.assertEqual(self.invoke("plugin:shell|open", {"path": "https://ruvo.ai/help"}), ["ok", None])
        self.assertEqual(self.invoke("plugin:shell|open", {"path": "tel:+14155550100"}), ["ok", None])
        for target in ("file:///etc/passwd", "javascript:alert(1)"):
            self.assertEqual(self.invoke("plugin:shell|open", {"path": target}),
                             ["err", "the path is not allowed to be opened by the open rule"], target)
        result = self.invoke("plugin:opener|open_url", {"url": "https://ruvo.ai/"})
        self.assertEqual(result, ["err", "opener.open_url not allowed on window main: the command is unknown"])
        # The refused targets were answered with an error before anything could start; the accepted ones arrive.
        app.wait_until(lambda: len(opened(self.record)) >= 2, timeout=10)
        self.assertEqual(opened(self.record), ["https://ruvo.ai/help", "tel:+14155550100"])

    def test_both_channels_answer_and_a_failed_post_switches_the_page_to_messages(self):
        for _ in range(2):
            self.assertEqual(self.invoke("nope"), ["err", "Command nope not found"])
            self.assertEqual(self.invoke("plugin:window|set_size", {"width": 1300}),
                             ["err", "invalid args `height` for command `set_size`: missing required key height"])
            self.assertEqual(self.invoke("plugin:app|version"), ["ok", "1.0.40"])
            # Make the next POST fail; from then on the page uses the message channel, even with fetch back.
            self.session.execute("""
                window.__realFetch = window.fetch;
                window.fetch = () => Promise.reject(new TypeError('forced'));""")
            self.assertEqual(self.invoke("plugin:app|version"), ["ok", "1.0.40"])
            self.session.execute("window.fetch = window.__realFetch")
        log = self.driven.stderr()
        self.assertEqual(log.count("ruvo ipc command nope by fetch"), 1, log)
        self.assertEqual(log.count("ruvo ipc command nope by message"), 1, log)
        self.assertEqual(log.count("ruvo ipc command plugin:app|version by message"), 3, log)
        # Raw bytes travel on the message channel too.
        self.assertEqual(self.session.execute_async("""
            const done = arguments[0];
            __RUVO__.core.invoke('nope', new Uint8Array([0, 1, 255])).then(done, e => done(e));"""),
            "Command nope not found")

    def test_frames_of_the_application_call_the_shell_on_both_channels(self):
        self.add_frame()
        self.assertEqual(self.session.execute("return window.origin"), "app://localhost")
        self.assertEqual(self.invoke("plugin:app|version"), ["ok", "1.0.40"])
        # The shell answers messages in the top document; the frame's callbacks are kept there.
        self.session.execute("window.fetch = () => Promise.reject(new TypeError('forced'))")
        self.assertEqual(self.invoke("plugin:app|version"), ["ok", "1.0.40"])
        self.assertEqual(self.invoke("nope"), ["err", "Command nope not found"])

    def test_page_events_reach_listeners_until_they_unlisten(self):
        got = self.session.execute_async("""
            const done = arguments[0];
            const seen = [];
            __RUVO__.event.listen('deep-link://new-url', e => seen.push(e.payload)).then(async stop => {
              await __RUVO__.event.emit('deep-link://new-url', ['ruvo://dashboard/calls']);
              await new Promise(r => setTimeout(r, 100));
              await stop();
              await __RUVO__.event.emit('deep-link://new-url', ['ruvo://late']);
              await new Promise(r => setTimeout(r, 100));
              done(seen);
            }, e => done(['listen failed', e]));""")
        self.assertEqual(got, [["ruvo://dashboard/calls"]])
        self.assertEqual(self.invoke("plugin:deep-link|get_current"), ["ok", None])

    def test_policy_blocks_outside_fetches_and_lets_https_images_load(self):
        listener = LoopbackListener()
        self.addCleanup(listener.stop)
        result = self.session.execute_async("""
            const [port, done] = arguments;
            fetch('http://127.0.0.1:' + port + '/x').then(() => done('fetched'), e => done('blocked'));""",
                                            listener.port)
        self.assertEqual(result, "blocked")
        self.assertEqual(listener.connections, 0)
        # An image from an https address is allowed: the view connects (the test server speaks no TLS).
        violations = self.session.execute_async("""
            const [port, done] = arguments;
            const seen = [];
            document.addEventListener('securitypolicyviolation', e => seen.push(e.violatedDirective));
            const img = new Image();
            img.onload = img.onerror = () => setTimeout(() => done(seen), 200);
            img.src = 'https://127.0.0.1:' + port + '/a.png';""", listener.port)
        self.assertEqual(violations, [])
        self.assertTrue(app.wait_until(lambda: listener.connections > 0, timeout=5))

    def test_media_plays_from_blob_and_data_addresses_but_not_from_outside(self):
        listener = LoopbackListener()
        self.addCleanup(listener.stop)
        result = self.session.execute_async("""
            const [port, done] = arguments;
            const violations = [];
            document.addEventListener('securitypolicyviolation', e => violations.push(e.violatedDirective));
            // One tenth of a second of silence as a WAV file.
            const samples = 800, bytes = new Uint8Array(44 + samples * 2), v = new DataView(bytes.buffer);
            const text = (at, s) => [...s].forEach((c, i) => bytes[at + i] = c.charCodeAt(0));
            text(0, 'RIFF'); v.setUint32(4, 36 + samples * 2, true); text(8, 'WAVEfmt ');
            v.setUint32(16, 16, true); v.setUint16(20, 1, true); v.setUint16(22, 1, true);
            v.setUint32(24, 8000, true); v.setUint32(28, 16000, true); v.setUint16(32, 2, true);
            v.setUint16(34, 16, true); text(36, 'data'); v.setUint32(40, samples * 2, true);
            const loaded = src => new Promise(resolve => {
              const audio = new Audio();
              audio.onloadedmetadata = () => resolve('loaded');
              audio.onerror = () => resolve('error');
              audio.src = src;
            });
            const blobUrl = URL.createObjectURL(new Blob([bytes], {type: 'audio/wav'}));
            const dataUrl = 'data:audio/wav;base64,' + btoa(String.fromCharCode(...bytes));
            Promise.all([loaded(blobUrl), loaded(dataUrl), loaded('https://127.0.0.1:' + port + '/voice.mp3')])
              .then(states => setTimeout(() => done({states, violations}), 300));""", listener.port)
        self.assertEqual(result["states"], ["loaded", "loaded", "error"])
        self.assertEqual(result["violations"], ["media-src"])
        self.assertEqual(listener.connections, 0)

    def test_blank_target_links_open_outside_and_the_page_stays(self):
        self.session.execute("""
            const a = document.createElement('a');
            a.href = 'https://ruvo.ai/pricing'; a.target = '_blank';
            const inner = document.createElement('span'); inner.id = 'inner'; inner.textContent = 'pricing';
            a.appendChild(inner); document.body.appendChild(a);
            window.__samePage = true;
            inner.click();""")
        app.wait_until(lambda: opened(self.record), timeout=10)
        self.assertEqual(opened(self.record), ["https://ruvo.ai/pricing"])
        self.assertTrue(self.session.execute("return window.__samePage === true"))

    def test_the_main_window_never_leaves_the_application_origin(self):
        listener = LoopbackListener()
        self.addCleanup(listener.stop)
        address = f"http://127.0.0.1:{listener.port}/"
        self.session.execute("location.href = arguments[0]", address)
        # The shell decides on the navigation itself and says so; the page stays where it was.
        self.assertTrue(app.wait_until(lambda: f"ruvo navigation refused: {address}" in self.driven.stderr(),
                                       timeout=10), self.driven.stderr()[-2000:])
        self.assertTrue(self.session.url().startswith("app://localhost/"), self.session.url())
        self.assertEqual(self.session.execute("return typeof window.__RUVO__"), "object")
        # New windows (opened from a real click): accepted targets go to the system's handler, others nowhere.
        for target in ("file:///etc/passwd", "https://ruvo.ai/new"):
            self.session.execute("""
                document.getElementById('opener')?.remove();
                const b = document.createElement('button'); b.id = 'opener'; b.textContent = 'open';
                b.style = 'position:fixed;top:0;left:0;width:200px;height:80px;z-index:99999';
                b.addEventListener('click', () => window.open(arguments[0]));
                document.body.appendChild(b);""", target)
            element = self.session._call("POST", "/element", {"using": "css selector", "value": "#opener"})
            self.session._call("POST", f"/element/{next(iter(element.values()))}/click", {})
        self.assertTrue(app.wait_until(lambda: "ruvo new window refused: file:///etc/passwd" in self.driven.stderr()
                                       and opened(self.record), timeout=10), self.driven.stderr())
        self.assertEqual(opened(self.record), ["https://ruvo.ai/new"], self.driven.stderr())
        self.assertEqual(self.session._call("GET", "/window/handles").__len__(), 1)


@unittest.skipUnless(shutil.which("dunst"), "needs dunst")
class Notifications(app.RealWindowCase):
    """Against a real notification server on the test's private session bus."""

    def setUp(self):
        super().setUp()
        self.dunst = subprocess.Popen(["dunst", "-config", "/dev/null"], env=self.home.env(),
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self._stop_dunst)
        app.wait_until(lambda: subprocess.run(["dunstctl", "is-paused"], capture_output=True).returncode == 0, 10)
        self.driven = self.drive(settle=False, env=IPC_LOG)
        self.session = self.driven.session

    def _stop_dunst(self):
        self.dunst.terminate()
        self.dunst.wait(timeout=10)

    def displayed(self):
        out = subprocess.run(["dunstctl", "count", "displayed"], capture_output=True, text=True).stdout
        return int(out.strip() or 0)

    def test_permission_notify_and_a_click_bringing_back_the_extra_data(self):
        s = self.session
        self.assertEqual(app.invoke(s, "plugin:notification|is_permission_granted"), ["ok", True])
        self.assertEqual(s.execute_async("const done = arguments[0]; Notification.requestPermission().then(done)"),
                         "granted")
        self.assertEqual(s.execute("Notification.permission = 'denied'; return Notification.permission"), "granted")
        s.execute_async("""
            const done = arguments[0];
            window.__actions = [];
            __RUVO__.notification.onAction(a => window.__actions.push(a)).then(() =>
              __RUVO__.notification.sendNotification({title: 'New booking', body: 'Dana, 3 pm',
                extra: {href: '/dashboard/appointments', id: 'n1', kind: 'new_booking'}, autoCancel: true})
            ).then(() => done(true), e => done(e));""")
        self.assertTrue(app.wait_until(lambda: self.displayed() == 1, timeout=10))
        subprocess.run(["dunstctl", "action", "0"], check=True, timeout=10)
        actions = s.wait_for("return window.__actions.length ? window.__actions : null", timeout=10)
        self.assertEqual(actions[0]["actionId"], "tap")
        self.assertEqual(actions[0]["notification"]["title"], "New booking")
        self.assertEqual(actions[0]["notification"]["extra"],
                         {"href": "/dashboard/appointments", "id": "n1", "kind": "new_booking"})
        # The replaced standard object sends through the facility too.
        s.execute("new Notification('Missed call', {body: 'from 415 555 0100'})")
        self.assertTrue(app.wait_until(lambda: self.displayed() >= 1, timeout=10))
        history = json.loads(subprocess.run(["dunstctl", "history"], capture_output=True, text=True).stdout or "{}")
        self.assertIsInstance(history, dict)


class TextAndCallLinks(app.RealWindowCase):
    """The customer book's Call and Text actions: numbers in international form reach the system's handler as
    `tel:` and `sms:` links, while a link without a number, or with a number as people write it, is refused."""

    def setUp(self):
        super().setUp()
        self.record = install_recording_opener(self.home)
        self.session = self.drive(settle=False).session

    def test_text_and_call_links_with_a_number_reach_the_handler(self):
        for target in ("sms:+14155550100", "tel:+14155550100"):
            self.assertEqual(app.invoke(self.session, "plugin:shell|open", {"path": target}), ["ok", None], target)
        for target in ("sms:", "sms:+", "sms:(555) 123-4567", "tel:(555) 123-4567"):
            self.assertEqual(app.invoke(self.session, "plugin:shell|open", {"path": target}),
                             ["err", "the path is not allowed to be opened by the open rule"], target)
        app.wait_until(lambda: len(opened(self.record)) >= 2, timeout=10)
        self.assertEqual(sorted(opened(self.record)), ["sms:+14155550100", "tel:+14155550100"])


if __name__ == "__main__":
    unittest.main()
