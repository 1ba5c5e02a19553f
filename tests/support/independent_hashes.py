"""Script hashes of an export, computed apart from the build step: Python's HTML parser finds the
inline scripts and hashlib digests them. Prints "global <hash>" per .js file in key order, then
"page <key> <hash>" per inline script of each page, in key and document order."""
import base64
import hashlib
import os
import sys
from html.parser import HTMLParser


def source(data: bytes) -> str:
    return "'sha256-" + base64.b64encode(hashlib.sha256(data).digest()).decode() + "'"


class InlineScripts(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=False)
        self.scripts, self.current = [], None

    def handle_starttag(self, tag, attrs):
        if tag == "script":
            self.current = None if any(name == "src" for name, _ in attrs) else []

    def handle_data(self, data):
        if self.current is not None:
            self.current.append(data)

    def handle_endtag(self, tag):
        if tag == "script" and self.current is not None:
            self.scripts.append("".join(self.current))
        if tag == "script":
            self.current = None


root = sys.argv[1]
keys = sorted("/" + os.path.relpath(os.path.join(d, f), root).replace(os.sep, "/")
              for d, _, files in os.walk(root) for f in files)
for key in keys:
    if key.endswith(".js"):
        print("global", source(open(root + key, "rb").read()))
for key in keys:
    if key.endswith(".html"):
        parser = InlineScripts()
        parser.feed(open(root + key, encoding="utf-8", newline="").read())
        for script in parser.scripts:
            print("page", key, source(script.encode()))
