"""Makes the page into one file that needs no server: the hosted page's index.html with its
styles, font, icon and scripts inside, and the program's glue with the .wasm inside before them.
It makes no request, so it works opened from the disk, from a USB stick or from an e-mail.

Usage: one_file.py SITE GLUE.js OUT.html
"""

import base64
import html.parser
import os
import re
import sys

# What only the hosted page uses: the app's manifest and icons, preloads of separate files.
HOSTED_ONLY = {"apple-touch-icon", "manifest", "modulepreload", "preload"}
# The types of the files the page names, as they go inside.
TYPES = {".woff2": "font/woff2", ".svg": "image/svg+xml"}


def data_url(site, name):
    path = os.path.join(site, name)
    with open(path, "rb") as source:
        data = base64.b64encode(source.read()).decode("ascii")
    return f"data:{TYPES[os.path.splitext(name)[1]]};base64,{data}"


def inline_script(text, name):
    if "</script" in text.lower():
        sys.exit(f"one_file.py: {name} holds '</script', which would end its inline script")
    return f"<script>\n{text}</script>\n"


def read(path):
    with open(path, encoding="utf-8") as source:
        return source.read()


class Tag(html.parser.HTMLParser):
    """The attributes of the one tag it is fed."""

    def handle_starttag(self, tag, attrs):
        self.name, self.attributes = tag, dict(attrs)


def attributes(tag):
    parser = Tag()
    parser.feed(tag)
    return parser.name, parser.attributes


# What the hosted page's start message advises, which this file is already.
ONE_FILE_ADVICE = "отворете файла kelvaro.html (цялата страница в един файл) или "


def main(site, glue, out):
    page = read(os.path.join(site, "index.html"))
    scripts = inline_script(read(glue), os.path.basename(glue))

    def replace(match):
        nonlocal scripts
        tag, attrs = attributes(match.group(0))
        if tag == "meta":
            # The site's policy allows no inline script; this file is no site's.
            return "" if attrs["http-equiv"].lower() == "content-security-policy" else match.group(0)
        if tag == "script":
            scripts += inline_script(read(os.path.join(site, attrs["src"])), attrs["src"])
            return ""
        rel = attrs.get("rel")
        if rel in HOSTED_ONLY:
            return ""
        if rel == "icon":
            return f'<link rel="icon" href="{data_url(site, attrs["href"])}">\n'
        if rel == "stylesheet":
            name = attrs["href"].split("?")[0]  # the query is for caches, which this file has none of
            css = read(os.path.join(site, name))
            folder = os.path.dirname(name)
            # Minified styles name a file without quotes.
            css = re.sub(r'url\("?([^")]+)"?\)',
                         lambda m: f'url("{data_url(site, os.path.join(folder, m.group(1)))}")', css)
            return f"<style>\n{css}</style>\n"
        sys.exit(f"one_file.py: index.html has {match.group(0)}, which it cannot put inside")

    page = re.sub(r'(?:<meta http-equiv[^>]*>|<link [^>]*>|<script [^>]*></script>)\n', replace, page)
    # The link to download this very file, and the advice to open it.
    page = re.sub(r'<footer id="download">.*?</footer>\n', "", page, flags=re.DOTALL)
    if ONE_FILE_ADVICE not in page:
        sys.exit("one_file.py: index.html no longer advises opening this file")
    page = page.replace(ONE_FILE_ADVICE, "")
    # The scripts at the end, where the window they build is already there.
    if page.count("</body>") != 1:
        sys.exit("one_file.py: index.html has no single </body>")
    page = page.replace("</body>", scripts + "</body>")
    with open(out, "w", encoding="utf-8") as target:
        target.write(page)


if __name__ == "__main__":
    main(*sys.argv[1:])
