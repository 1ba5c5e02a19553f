"""Starts the real program in a throw-away home, observes it from outside (X11 tools, exit codes, standard
error) and drives its page through WebKitWebDriver."""

import atexit
import os
import shutil
import socket
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from . import webdriver

ROOT = Path(__file__).resolve().parents[3]


def build_dir():
    return Path(os.environ.get("RUVO_BUILD_DIR", str(ROOT / "build")))


def program_path():
    return os.environ.get("RUVO_PROGRAM", str(build_dir() / "ruvo-desktop"))


def use_fixture_export():
    """Runs the calling module's programs on the small test export (tests/fixtures/export) instead of the
    dashboard: for tests of the shell that need a page which stays where it is, whatever the dashboard's start
    page does in the shell."""
    os.environ["RUVO_PROGRAM"] = str(build_dir() / "tests" / "e2e" / "ruvo-desktop-fixture")
    os.environ["RUVO_DASHBOARD_EXPORT"] = str(ROOT / "tests" / "fixtures" / "export")


def export_dir():
    """The dashboard export the program under test embeds."""
    return Path(os.environ.get("RUVO_DASHBOARD_EXPORT", str(ROOT / "dashboard" / "out")))


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Home:
    """A temporary HOME with its own XDG folders, removed afterwards."""

    def __init__(self):
        self.path = Path(tempfile.mkdtemp(prefix="ruvo-home-"))
        self.runtime = self.path / "runtime"
        self.runtime.mkdir(mode=0o700)

    def env(self, extra=None):
        env = dict(os.environ)
        env.update({
            "HOME": str(self.path),
            "XDG_CONFIG_HOME": str(self.path / ".config"),
            "XDG_DATA_HOME": str(self.path / ".local/share"),
            "XDG_CACHE_HOME": str(self.path / ".cache"),
            "XDG_RUNTIME_DIR": str(self.runtime),
            "WEBKIT_DISABLE_COMPOSITING_MODE": "1",
        })
        env.pop("LOCALAPPDATA", None)
        env.update(extra or {})
        return env

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)


class Program:
    """The program started directly, as a user would start it."""

    def __init__(self, home, args=(), env=None, program=None):
        self.home = home
        self.stderr_path = home.path / f"stderr-{time.monotonic_ns()}.log"
        self._stderr = open(self.stderr_path, "wb")
        self.process = subprocess.Popen([program or program_path(), *args], env=home.env(env),
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=self._stderr)

    def stderr(self):
        self._stderr.flush()
        return self.stderr_path.read_text(errors="replace")

    def wait(self, timeout=20):
        return self.process.wait(timeout=timeout)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(timeout=10)
        self._stderr.close()


class DrivenProgram:
    """The program started by WebKitWebDriver; `session` drives the main window's own page."""

    def __init__(self, home, args=(), env=None, program=None):
        self.home = home
        self.port = free_port()
        self.stderr_path = home.path / f"driver-{self.port}.log"
        self._log = open(self.stderr_path, "wb")
        # The driver hands its own environment to the program it starts.
        self.driver = subprocess.Popen(["WebKitWebDriver", f"--port={self.port}"], env=home.env(env),
                                       stdin=subprocess.DEVNULL, stdout=self._log, stderr=self._log)
        base = f"http://127.0.0.1:{self.port}"
        deadline = time.monotonic() + 20
        while True:
            try:
                webdriver.request(base, "GET", "/status", timeout=2)
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.1)
        self.session = webdriver.new_session(base, program or program_path(), args)

    def wait_loaded(self, timeout=20):
        return self.session.wait_for("return document.readyState === 'complete'", timeout=timeout)

    def wait_settled(self, quiet=1.0, timeout=20):
        """Waits until the page has stopped moving on (the dashboard's start page routes on by itself): loaded, at
        the same address for `quiet` seconds. Returns that address."""
        deadline = time.monotonic() + timeout
        last, since = None, time.monotonic()
        while time.monotonic() < deadline:
            try:
                url = self.session.execute("return document.readyState === 'complete' ? location.href : null")
            except webdriver.WebDriverError:
                url = None
            if url != last:
                last, since = url, time.monotonic()
            elif url and time.monotonic() - since >= quiet:
                return url
            time.sleep(0.1)
        raise TimeoutError(f"the page kept moving (last address {last})")

    def stderr(self):
        self._log.flush()
        return self.stderr_path.read_text(errors="replace")

    def stop(self):
        self.session.close()
        if self.driver.poll() is None:
            self.driver.terminate()
            try:
                self.driver.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.driver.kill()
        self._log.close()


INVOKE = """
const [cmd, args, done] = arguments;
window.__RUVO__.core.invoke(cmd, args).then(v => done(['ok', v]), e => done(['err', e]));
"""


def invoke(session, cmd, args=None):
    """Calls a shell command from the page through its public scripting object: ['ok', value] or ['err', text]."""
    return session.execute_async(INVOKE, cmd, {} if args is None else args)


def start_keyring(home):
    """An unlocked Secret Service on the session bus the test module runs on (run.sh gives each module a private
    one), keeping its files in `home`. Start it once per module: the daemon stays on the bus until the bus ends."""
    subprocess.run(["gnome-keyring-daemon", "--unlock", "--components=secrets"], input="ruvo-test", text=True,
                   env=home.env(), check=True, capture_output=True, timeout=30)
    # The daemon takes the Secret Service's name on the bus a moment after the command returns. A program that asked
    # before then would have the bus start a keyring of its own (the user's, locked, behind a prompt) that keeps the
    # name. So wait until this daemon answers, with a round trip through a probe entry.
    probe = ("service", "ai.ruvo.desktop.test-probe", "user", "probe")

    def answers():
        if not bus_name_has_owner("org.freedesktop.secrets"):
            return False
        stored = subprocess.run(["secret-tool", "store", "--label=probe", *probe], input="ok", text=True,
                                env=home.env(), capture_output=True, timeout=30)
        found = subprocess.run(["secret-tool", "lookup", *probe], env=home.env(), capture_output=True, text=True,
                               timeout=30)
        return stored.returncode == 0 and found.stdout == "ok"
    if not wait_until(answers, timeout=60, interval=0.2):
        raise TimeoutError("the test keyring did not take the Secret Service's name on the session bus")
    subprocess.run(["secret-tool", "clear", *probe], env=home.env(), capture_output=True, timeout=30)


def bus_name_has_owner(name):
    """Whether a name is owned on the session bus the tests run on."""
    found = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                            "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
                           capture_output=True, text=True, timeout=30)
    return found.returncode == 0 and "boolean true" in found.stdout


SESSION_CREDENTIAL = ("service", "ai.ruvo.desktop", "user", "dashboard_session")


def secret_tool_lookup(home):
    found = subprocess.run(["secret-tool", "lookup", *SESSION_CREDENTIAL], env=home.env(),
                           capture_output=True, text=True, timeout=30)
    return found.stdout if found.returncode == 0 else None


def secret_tool_clear(home):
    subprocess.run(["secret-tool", "clear", *SESSION_CREDENTIAL], env=home.env(), capture_output=True, timeout=30)


class RealWindowCase(unittest.TestCase):
    """A test case whose programs run in a fresh home of its own (`self.home`, one per test): every program it
    starts is stopped and the home removed when the test ends, whatever the test did."""

    def setUp(self):
        self.home = Home()
        self.addCleanup(self.home.remove)

    def launch(self, args=(), env=None, program=None, home=None):
        """The program started as a user starts it; stopped after the test."""
        launched = Program(home or self.home, args=args, env=env, program=program)
        self.addCleanup(launched.stop)
        return launched

    def start(self, args=(), env=None, program=None, home=None):
        """The program started as a user starts it, once its main window is on screen: (program, window id)."""
        launched = self.launch(args=args, env=env, program=program, home=home)
        return launched, find_window("Ruvo", pid=launched.process.pid)

    def drive(self, settle=True, **options):
        """The program started by WebKitWebDriver, once its page has loaded (and, with `settle`, stopped moving
        on); stopped after the test."""
        driven = DrivenProgram(self.home, **options)
        self.addCleanup(driven.stop)
        if settle:
            driven.wait_settled()
        else:
            driven.wait_loaded()
        return driven


_keyring_home = None


class WithKeyring(RealWindowCase):
    """A test case whose programs reach one unlocked keyring for the module, emptied of the session before each
    test. The keyring is started by the first such class and shared by the later ones (a daemon stays on the bus
    until the bus ends, so a second one would never take its place); its files go when the tests end."""

    @classmethod
    def setUpClass(cls):
        global _keyring_home
        if _keyring_home is None:
            _keyring_home = Home()
            start_keyring(_keyring_home)
            atexit.register(_keyring_home.remove)
        cls.keyring_home = _keyring_home

    def setUp(self):
        super().setUp()
        secret_tool_clear(self.home)
        # The keyring outlives the test: a session stored in it would sign in the programs of later tests, those
        # without a keyring of their own included.
        self.addCleanup(secret_tool_clear, self.home)


def x11(*command, timeout=20):
    return subprocess.run(list(command), check=True, capture_output=True, text=True, timeout=timeout).stdout


def find_window(name, timeout=20, pid=None):
    """The X window id of the visible top-level window titled exactly `name`."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        cmd = ["xdotool", "search", "--all", "--onlyvisible", "--name", f"^{name}$"]
        if pid is not None:
            cmd[2:2] = ["--pid", str(pid)]
        found = subprocess.run(cmd, capture_output=True, text=True)
        ids = found.stdout.split()
        if ids:
            return ids[-1]
        time.sleep(0.1)
    raise TimeoutError(f"no window named {name!r}")


def geometry(window_id):
    """Absolute position and size of a window's client area, as xwininfo reports them."""
    info = x11("xwininfo", "-id", window_id)
    fields = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        fields[key] = value.strip()
    return {
        "x": int(fields["Absolute upper-left X"]),
        "y": int(fields["Absolute upper-left Y"]),
        "width": int(fields["Width"]),
        "height": int(fields["Height"]),
    }


def wait_until(predicate, timeout=10, interval=0.1):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(interval)
    return predicate()


def download_folder(home):
    """Makes ~/Downloads the user's download folder in `home` (as the desktop's user-dirs file names it) and returns
    it, empty."""
    downloads = home.path / "Downloads"
    downloads.mkdir()
    config = home.path / ".config"
    config.mkdir(parents=True, exist_ok=True)
    (config / "user-dirs.dirs").write_text('XDG_DOWNLOAD_DIR="$HOME/Downloads"\n')
    return downloads
