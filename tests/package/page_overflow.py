"""The page of a build from the tarball tells each overflow and keeps the partial report, as the
web suite checks the page of scripts/web, in headless Chromium.

Usage: page_overflow.py SITE CORE_TEXT
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "web"))
from handlers import Handlers  # noqa: E402


def main():
    site, core_text = sys.argv[1:3]
    suite = Handlers(site, core_text)
    sys.exit(suite.run([suite.overflow]))


if __name__ == "__main__":
    main()
