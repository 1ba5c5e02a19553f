"""The ruvo: scheme registered for the user on every start, pointing at the executable that runs."""

import shutil
import subprocess
import unittest

from .harness import app

ENTRY = "ai.ruvo.desktop.desktop"


def default_handler(home):
    env = home.env()
    return subprocess.run(["xdg-mime", "query", "default", "x-scheme-handler/ruvo"], env=env, capture_output=True,
                          text=True, timeout=20).stdout.strip()


def exec_line(home):
    entry = home.path / ".local/share/applications" / ENTRY
    lines = [line for line in entry.read_text().splitlines() if line.startswith("Exec=")] if entry.exists() else []
    return lines[0] if lines else None


class SchemeRegistration(app.RealWindowCase):
    def run_once(self, home, program_path):
        program, _ = self.start(program=str(program_path))
        want = f'Exec="{program_path}" %u'
        app.wait_until(lambda: exec_line(home) == want)
        self.assertEqual(exec_line(home), want)
        program.stop()

    def test_the_running_executable_becomes_the_handler_and_a_moved_one_takes_over(self):
        home = self.home
        first = home.path / "apps one" / "ruvo-desktop"
        first.parent.mkdir()
        shutil.copy2(app.program_path(), first)
        self.run_once(home, first.resolve())
        self.assertEqual(default_handler(home), ENTRY)

        moved = home.path / "apps two" / "ruvo-desktop"
        moved.parent.mkdir()
        shutil.move(first, moved)
        self.run_once(home, moved.resolve())
        self.assertEqual(default_handler(home), ENTRY)
        entry = (home.path / ".local/share/applications" / ENTRY).read_text()
        self.assertIn("MimeType=x-scheme-handler/ruvo;\n", entry)


if __name__ == "__main__":
    unittest.main()
