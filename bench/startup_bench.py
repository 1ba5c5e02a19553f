#!/usr/bin/env python3
"""Start-up benchmark: process start → the first screen a user sees, for the program and for a bare WebKitGTK
window (bench/bare-webview) that loads that screen directly from the same embedded table, in one interleaved run.

Two starts: signed out (the program's start page routes on to sign-in, /login) and signed in (a stored session of
the offline demo owner, whose set-up is not done: the start page routes on to set-up, /onboarding). Each program's screen is first captured once it has settled;
then bench/first-screen-watch starts the program and reports when the X screen shows that screen (one pixel in a
thousand may differ). Prints medians, the machine's load and the ratios. With RUVO_BENCH_BEFORE naming another
build of the program, that build runs in the same interleaved run too. Run from the repository root after
building:
  bench/run.sh startup
"""

import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from datetime import datetime, timedelta, timezone
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from tests.e2e.harness import app  # noqa: E402

SETTLE_MS = int(os.environ.get("RUVO_BENCH_SETTLE_MS", "6000"))
SESSION_KEY = ("service", "ai.ruvo.desktop", "user", "dashboard_session")


def owner_session(cookie):
    """The stored sign-in of the offline demo owner: in the shell with its token, in a browser by cookie."""
    account = json.loads((app.ROOT / "deployment.json").read_text())["offline_account"]
    expires = (datetime.now(timezone.utc) + timedelta(days=20)).strftime("%Y-%m-%dT%H:%M:%S.000Z")
    user = {"id": "client-demo", "email": account["usernames"][0], "role": "owner", "client_id": "client-demo",
            "business_name": account["business_name"], "username": account["usernames"][0], "mfa_enabled": False}
    state = {"token": None if cookie else account["token"], "user": user, "expiresAt": expires,
             "cookieSession": cookie}
    return json.dumps({"state": state, "version": 0}, separators=(",", ":"))


def clear_keyring(home):
    subprocess.run(["secret-tool", "clear", *SESSION_KEY], env=home.env(), capture_output=True, timeout=30)


class Start:
    """One way to start: the program's command and home, or the bare view's, for one of the two starts."""

    def __init__(self, program, signed_in):
        self.program, self.signed_in = program, signed_in

    def prepare(self):
        home = app.Home()
        if self.program != "bare view" and self.signed_in:
            folder = home.path / ".local/share/ai.ruvo.desktop"
            folder.mkdir(parents=True)
            (folder / "dashboard_session.json").write_text(owner_session(cookie=False))
        return home

    def command(self):
        if self.program == "program":
            return [app.program_path()]
        if self.program == "before":
            return [os.environ["RUVO_BENCH_BEFORE"]]
        bare = [str(app.build_dir() / "bench" / "bare-webview")]
        if not self.signed_in:
            return bare + ["--page", "login/"]
        return bare + ["--page", "onboarding/", "--store", f"ruvo-auth={owner_session(cookie=True)}"]

    def run(self, watch, mode, reference, limit_ms):
        home = self.prepare()
        try:
            clear_keyring(home)
            out = subprocess.run([watch, mode, str(reference), str(limit_ms), "--", *self.command()],
                                 env=home.env(), capture_output=True, text=True, timeout=120)
            if out.returncode != 0:
                raise RuntimeError(f"{self.program}: {out.stderr.strip()[-500:]}")
            return out.stdout
        finally:
            clear_keyring(home)
            home.remove()


def main():
    runs = int(os.environ.get("RUNS", "7"))
    watch = str(app.build_dir() / "bench" / "first-screen-watch")
    keyring_home = app.Home()
    app.start_keyring(keyring_home)
    references = Path(tempfile.mkdtemp(prefix="ruvo-bench-frames-"))
    print(f"screens in {references}", flush=True)
    programs = ("program", "bare view") + (("before",) if os.environ.get("RUVO_BENCH_BEFORE") else ())
    starts = {(p, s): Start(p, s) for s in (False, True) for p in programs}
    for key, start in starts.items():
        start.run(watch, "capture", references / f"{key[0]}-{key[1]}.raw", SETTLE_MS)
    samples = {key: [] for key in starts}
    loads = [os.getloadavg()[0]]
    for _ in range(runs):
        for key, start in starts.items():
            text = start.run(watch, "watch", references / f"{key[0]}-{key[1]}.raw", 30000)
            samples[key].append(float(text.split()[3]))
        loads.append(os.getloadavg()[0])
    print(f"load average (1 min) {min(loads):.1f}–{max(loads):.1f} on {os.cpu_count()} cpus; {runs} interleaved runs")
    print("start → first screen, ms (median, min–max)")
    for signed_in, screen in ((False, "signed out → /login"), (True, "signed in → /onboarding")):
        program, bare = samples[("program", signed_in)], samples[("bare view", signed_in)]
        for name, values in (("program", program), ("bare view", bare)):
            print(f"  {screen:<24} {name:<10} {statistics.median(values):>6.0f}  {min(values):.0f}–{max(values):.0f}")
        print(f"  {screen:<24} ratio program / bare view: {statistics.median(program) / statistics.median(bare):.2f}")
        if ("before", signed_in) in samples:
            before = samples[("before", signed_in)]
            print(f"  {screen:<24} {'before':<10} {statistics.median(before):>6.0f}  {min(before):.0f}–{max(before):.0f}"
                  f"  ratio before / bare view: {statistics.median(before) / statistics.median(bare):.2f}")
    if not os.environ.get("RUVO_BENCH_KEEP_FRAMES"):
        for file in references.iterdir():
            file.unlink()
        references.rmdir()
    keyring_home.remove()


if __name__ == "__main__":
    main()
