"""A small W3C WebDriver client over HTTP, enough to drive WebKitWebDriver from the standard library."""

import json
import time
import urllib.error
import urllib.request


class WebDriverError(RuntimeError):
    pass


class Session:
    def __init__(self, base_url, session_id):
        self.base_url = base_url
        self.session_id = session_id

    def _call(self, method, path, body=None, timeout=30):
        return request(self.base_url, method, f"/session/{self.session_id}{path}", body, timeout)

    def execute(self, script, *args):
        """Runs `script` as a function body in the page and returns its value."""
        return self._call("POST", "/execute/sync", {"script": script, "args": list(args)})

    def execute_async(self, script, *args):
        """Runs `script` with a callback as its last argument (arguments[arguments.length - 1])."""
        return self._call("POST", "/execute/async", {"script": script, "args": list(args)})

    def find(self, css, timeout=20.0):
        """The element id of the first element matching `css`, waiting for it to appear."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                found = self._call("POST", "/element", {"using": "css selector", "value": css})
                return next(iter(found.values()))
            except WebDriverError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.1)

    def type_into(self, css, text):
        self._call("POST", f"/element/{self.find(css)}/value", {"text": text})

    def click(self, css):
        self._call("POST", f"/element/{self.find(css)}/click", {})

    def url(self):
        return self._call("GET", "/url")

    def title(self):
        return self._call("GET", "/title")

    def navigate(self, url):
        return self._call("POST", "/url", {"url": url})

    def wait_for(self, script, timeout=20.0, interval=0.1):
        """Polls `script` (a function body returning a value) until it is truthy; returns that value."""
        deadline = time.monotonic() + timeout
        last = None
        while time.monotonic() < deadline:
            last = self.execute(script)
            if last:
                return last
            time.sleep(interval)
        raise TimeoutError(f"page condition not met within {timeout}s: {script} (last {last!r})")

    def close(self):
        try:
            request(self.base_url, "DELETE", f"/session/{self.session_id}", timeout=15)
        except (WebDriverError, OSError):
            pass


def request(base_url, method, path, body=None, timeout=30):
    data = None if body is None else json.dumps(body).encode()
    req = urllib.request.Request(base_url + path, data=data, method=method,
                                 headers={"Content-Type": "application/json"})
    try:
        with urllib.request.urlopen(req, timeout=timeout) as reply:
            payload = json.loads(reply.read() or b"{}")
    except urllib.error.HTTPError as error:
        payload = json.loads(error.read() or b"{}")
        value = payload.get("value", {})
        raise WebDriverError(f"{value.get('error')}: {value.get('message')}") from None
    return payload.get("value")


def new_session(base_url, binary, args=(), timeout=60):
    capabilities = {
        "capabilities": {
            "alwaysMatch": {
                "webkitgtk:browserOptions": {"binary": binary, "args": list(args)},
            }
        }
    }
    value = request(base_url, "POST", "/session", capabilities, timeout=timeout)
    return Session(base_url, value["sessionId"])
