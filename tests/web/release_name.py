"""The worker's cache names the release: a build that changes any one file of the page, and that
file alone (the wasm after a change to the core, the styles, the page), gives browsers a new
worker and so the new release. The update suite changes every file at once, which a name made
of one file's content would pass too.

Usage: release_name.py SITE CMAKE TEMPLATE STAMP
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from checks import Checks  # noqa: E402


def main():
    site, cmake, template, stamp = sys.argv[1:5]
    checks = Checks()
    folder = os.path.join(tempfile.mkdtemp(), "site")
    shutil.copytree(site, folder)

    def release():
        subprocess.run([cmake, f"-DSITE={folder}", f"-DTEMPLATE={template}", "-P", stamp],
                       check=True)
        with open(os.path.join(folder, "sw.js"), encoding="utf-8") as worker:
            return re.search(r'const CACHE = [^;]*"([0-9a-f]+)";', worker.read()).group(1)

    first = release()
    checks.check("the worker is stamped the same twice over the same files", release() == first)
    files = sorted(os.path.relpath(os.path.join(root, name), folder)
                   for root, _, names in os.walk(folder) for name in names)
    files.remove("sw.js")
    names = {first}
    for name in files:
        path = os.path.join(folder, name)
        with open(path, "rb") as file:
            kept = file.read()
        with open(path, "ab") as file:
            file.write(b"\n")
        changed = release()
        with open(path, "wb") as file:
            file.write(kept)
        checks.check(f"a change to {name} alone gives a new release ({changed})",
                     changed not in names)
        names.add(changed)
    checks.check("the files as they were give the first release again", release() == first)
    print(f"{checks.passed} passed, {checks.failed} failed")
    sys.exit(1 if checks.failed else 0)


if __name__ == "__main__":
    main()
