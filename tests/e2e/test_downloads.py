"""Downloads in the real window: a file the page makes itself is saved under its name in the user's download
folder without a prompt, and the page stays where it is."""

from .harness import app

app.use_fixture_export()

# What the dashboard does to save a file it holds: a temporary object address behind a link with a download name.
SAVE = """
const [name, text] = arguments;
const url = URL.createObjectURL(new Blob([text], {type: 'text/csv'}));
const a = document.createElement('a');
a.href = url; a.download = name; a.style.display = 'none';
document.body.append(a); a.click(); a.remove();
window.__samePage = true;
setTimeout(() => URL.revokeObjectURL(url), 10000);
"""

CSV = "id,name\nc1,Ada\n"


class Downloads(app.RealWindowCase):
    def setUp(self):
        super().setUp()
        self.downloads = app.download_folder(self.home)
        self.driven = self.drive(settle=False, env={"RUVO_LOG": "ruvo_desktop::ipc=debug"})
        self.session = self.driven.session

    def saved(self):
        return sorted(path.name for path in self.downloads.iterdir())

    def test_a_file_the_page_makes_lands_under_its_name_in_the_download_folder(self):
        self.session.execute(SAVE, "ruvo-conversations.csv", CSV)
        target = self.downloads / "ruvo-conversations.csv"
        app.wait_until(lambda: self.saved() == ["ruvo-conversations.csv"] and target.read_text() == CSV, timeout=10)
        self.assertEqual(self.saved(), ["ruvo-conversations.csv"], self.driven.stderr())
        self.assertEqual(target.read_text(), CSV)
        self.assertTrue(self.session.execute("return window.__samePage === true"))
        self.assertTrue(self.session.url().startswith("app://localhost/"), self.session.url())

    def test_an_object_address_opened_as_the_page_is_not_shown_in_its_place(self):
        self.session.execute("""
            window.__samePage = true;
            location.href = URL.createObjectURL(new Blob(['<p id="x">x</p>'], {type: 'text/html'}));""")
        # The shell says when it refuses a navigation, on the action or on its response.
        refused = ("ruvo navigation refused: blob:", "ruvo navigation away from the application refused: blob:")
        self.assertTrue(app.wait_until(lambda: any(r in self.driven.stderr() for r in refused), timeout=20),
                        self.driven.stderr()[-2000:])
        self.assertTrue(self.session.url().startswith("app://localhost/"), self.session.url())
        self.assertTrue(self.session.execute("return window.__samePage === true"))
