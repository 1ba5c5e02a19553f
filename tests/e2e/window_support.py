"""What the window, tray and second-start tests share: a tray host, the tray icon's place, the main
window as the X server sees it, and the geometry file the program writes."""

import ctypes
import ctypes.util
import json
import os
import re
import subprocess

from .harness import app

IDENTIFIER = "ai.ruvo.desktop"
WARN = {"RUVO_LOG": "warn"}
# The program's own log lines: "[<UTC time> LEVEL <target>] <message>". Libraries and helper processes that share
# its standard error (the web process, the accessibility bus) print lines of their own, which tests never read.
OWN_LOG_LINE = re.compile(r"^\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ (ERROR|WARN |INFO |DEBUG|TRACE) (ruvo_desktop[\w:]*)\] (.*)$",
                          re.M)


def own_warnings(text):
    """The warnings and errors the program itself logged."""
    return [match.group(0) for match in OWN_LOG_LINE.finditer(text) if match.group(1) in ("ERROR", "WARN ")]


def tray_host_running():
    """Whether a tray host owns the system-tray selection of screen 0, as the program asks."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XGetSelectionOwner.restype = ctypes.c_ulong
    x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(os.environ["DISPLAY"].encode())
    if not display:
        return False
    try:
        return x11.XGetSelectionOwner(display, x11.XInternAtom(display, b"_NET_SYSTEM_TRAY_S0", 0)) != 0
    finally:
        x11.XCloseDisplay(display)


def start_tray_host(test):
    """trayer in the top-left corner, owning the tray selection before the program starts."""
    tray = subprocess.Popen(["trayer", "--edge", "top", "--align", "left", "--widthtype", "request", "--height", "32",
                             "--SetDockType", "false", "--SetPartialStrut", "false", "--expand", "true"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stop():
        tray.terminate()
        tray.wait(timeout=10)
    test.addCleanup(stop)
    if not app.wait_until(tray_host_running, timeout=20):
        raise TimeoutError("trayer did not take the tray selection")


class WithATrayHost(app.RealWindowCase):
    """A real-window test case on a desktop whose tray host runs before each test's program starts."""

    def setUp(self):
        super().setUp()
        start_tray_host(self)


def tray_icon_centre(timeout=20):
    """The screen point in the middle of the program's tray icon, once the host has embedded it."""
    def find():
        found = subprocess.run(["xdotool", "search", "--class", "ruvo-tray"], capture_output=True, text=True)
        for window in found.stdout.split():
            geometry = app.geometry(window)
            if geometry["width"] > 1 and geometry["height"] > 1:
                return geometry
        return None
    geometry = app.wait_until(find, timeout=timeout)
    if not geometry:
        raise TimeoutError("the tray icon was not embedded")
    return geometry["x"] + geometry["width"] // 2, geometry["y"] + geometry["height"] // 2


def click(point, button):
    app.x11("xdotool", "mousemove", str(point[0]), str(point[1]), "click", str(button))


def popup_menu_shown(program):
    """Whether a popup menu of the program is on screen (the tray menu once a right click has opened it)."""
    pid = program.process.pid
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", ""],
                           capture_output=True, text=True)
    for window in found.stdout.split():
        props = subprocess.run(["xprop", "-id", window, "_NET_WM_WINDOW_TYPE", "_NET_WM_PID"], capture_output=True,
                               text=True).stdout
        if "_NET_WM_WINDOW_TYPE_POPUP_MENU" in props and f"_NET_WM_PID(CARDINAL) = {pid}\n" in props:
            return True
    return False


def request_close(window):
    """Asks the window to close as a user does: the window manager's close key."""
    app.x11("xdotool", "windowactivate", "--sync", window, "key", "alt+F4")


def mapped(window):
    return "IsViewable" in app.x11("xwininfo", "-id", window)


def focused_window():
    return app.x11("xdotool", "getwindowfocus").strip()


def visible_windows_of(program):
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(program.process.pid), "--name", "^Ruvo$"],
                           capture_output=True, text=True)
    return found.stdout.split()


def window_state_file(home):
    return home.path / ".config" / IDENTIFIER / "window-state.json"


def write_window_state(home, text):
    path = window_state_file(home)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def saved_window(home):
    try:
        return json.loads(window_state_file(home).read_text())
    except (OSError, ValueError):
        return None
