"""A ruvo: link holding "|" (or a backslash), handed over by a second start, reaches the page whole."""

import unittest

from .harness import app
from .test_window_deep_link import LISTEN

app.use_fixture_export()

LINK = "ruvo://dashboard/search?q=a|b\\c|"


class DeepLinkSeparator(app.RealWindowCase):
    def test_a_link_with_bars_survives_the_hand_over(self):
        session = self.drive(settle=False).session
        self.assertIs(session.execute_async(LISTEN), True)
        second = self.launch(args=[LINK])
        self.assertEqual(second.wait(timeout=20), 0)
        session.wait_for("return window.__links.length >= 1", timeout=10)
        self.assertEqual(session.execute("return window.__links"), [[LINK]])


if __name__ == "__main__":
    unittest.main()
