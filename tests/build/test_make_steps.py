"""The Makefile's own steps, run on a small copy of the tree with a stand-in npm that records what it was asked to
do: the dashboard export is built only when what it is made of changed, and `make run` without a display says so
before it builds anything."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

FAKE_NPM = """#!/bin/sh
echo "$*" >> "$NPM_LOG"
if [ "$1" = run ] && [ "$2" = build ]; then mkdir -p out && echo '<html></html>' > out/index.html; fi
if [ "$1" = ci ]; then mkdir -p node_modules && touch node_modules/.package-lock.json; fi
"""

INPUTS = ["app/(frame)/page.tsx", "components/ui/button.tsx", "lib/format.ts", "public/icon.svg",
          "scripts/finish-export.mjs", "package.json", "package-lock.json", "next.config.ts", "postcss.config.mjs",
          "tsconfig.json"]


class DashboardExportStep(unittest.TestCase):
    def setUp(self):
        self.tree = Path(tempfile.mkdtemp(prefix="ruvo-make-"))
        self.addCleanup(shutil.rmtree, self.tree, ignore_errors=True)
        shutil.copy(ROOT / "Makefile", self.tree / "Makefile")
        (self.tree / "deployment.json").write_text("{}")
        for name in INPUTS:
            path = self.tree / "dashboard" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(name)
        bin_dir = self.tree / "bin"
        bin_dir.mkdir()
        (bin_dir / "npm").write_text(FAKE_NPM)
        (bin_dir / "npm").chmod(0o755)
        self.log = self.tree / "npm.log"
        self.env = {**os.environ, "PATH": f"{bin_dir}:{os.environ['PATH']}", "NPM_LOG": str(self.log)}
        self.env.pop("DISPLAY", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("MAKEFLAGS", None)

    def make(self, *targets):
        return subprocess.run(["make", "--no-print-directory", *targets], cwd=self.tree, env=self.env,
                              capture_output=True, text=True, timeout=120)

    def builds(self):
        return self.log.read_text().splitlines().count("run build") if self.log.exists() else 0

    def make_settled(self, *targets):
        """Runs make, then dates the tree back so that anything touched afterwards is newer than the stamp, however
        coarse the file system's clock is."""
        result = self.make(*targets)
        now = time.time()
        for path in [self.tree, *self.tree.rglob("*")]:
            os.utime(path, (now - 20, now - 20), follow_symlinks=False)
        stamp = self.tree / "build/dashboard-export.stamp"
        if stamp.exists():
            os.utime(stamp, (now - 10, now - 10))
        return result

    def later(self, path):
        """An edit after the last build."""
        os.utime(path)

    def test_the_export_is_built_again_only_when_what_it_is_made_of_changed(self):
        self.assertEqual(self.make_settled("dashboard").returncode, 0)
        self.assertEqual(self.builds(), 1)
        done = self.make_settled("dashboard")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(self.builds(), 1, "an unchanged tree built the export again")
        self.assertIn("dashboard export is up to date", done.stdout)

        changes = [
            ("a changed source file", lambda: self.later(self.tree / "dashboard/lib/format.ts")),
            ("a changed lock file", lambda: self.later(self.tree / "dashboard/package-lock.json")),
            ("changed deployment settings", lambda: self.later(self.tree / "deployment.json")),
            ("a removed source file", lambda: ((self.tree / "dashboard/components/ui/button.tsx").unlink(),
                                               self.later(self.tree / "dashboard/components/ui"))),
            ("an export that is gone", lambda: shutil.rmtree(self.tree / "dashboard/out")),
        ]
        for count, (name, change) in enumerate(changes, start=2):
            with self.subTest(name):
                change()
                self.assertEqual(self.make_settled("dashboard").returncode, 0)
                self.assertEqual(self.builds(), count)
                self.assertEqual(self.make_settled("dashboard").returncode, 0)
                self.assertEqual(self.builds(), count, "the export was built twice for one change")

    def test_the_generated_settings_module_alone_builds_nothing(self):
        generated = self.tree / "dashboard/lib/deployment.ts"
        generated.write_text("export {}")
        self.make_settled("dashboard")
        generated.write_text("export const changed = 1")
        self.later(generated)
        self.make_settled("dashboard")
        self.assertEqual(self.builds(), 1)

    def test_run_without_a_display_says_so_before_building_anything(self):
        result = self.make("run")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("make run: there is no display", result.stdout)
        self.assertFalse(self.log.exists(), "npm ran before the display was checked")


if __name__ == "__main__":
    unittest.main()
