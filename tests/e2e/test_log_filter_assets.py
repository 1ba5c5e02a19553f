"""The asset misses the shell logs at debug level follow RUVO_LOG like every other line: silent at `warn`,
written at `debug`."""

import unittest

from .harness import app

app.use_fixture_export()

FETCH_MISSING = """
const done = arguments[0];
fetch('/no/such/page').then(r => done(r.status), e => done(String(e)));
"""


class AssetMissLog(app.RealWindowCase):
    def fetch_missing(self, level):
        driven = self.drive(settle=False, env={"RUVO_LOG": level})
        self.assertEqual(driven.session.execute_async(FETCH_MISSING), 200)  # the root page answers
        return driven.stderr()

    def test_warn_writes_no_debug_lines(self):
        self.assertNotIn("no asset at", self.fetch_missing("warn"))

    def test_debug_writes_them(self):
        self.assertIn("no asset at /no/such/page", self.fetch_missing("debug"))


if __name__ == "__main__":
    unittest.main()
