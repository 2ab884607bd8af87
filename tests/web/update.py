"""A returning visitor gets each new release whole, whatever caching the host allows: in headless
Chromium, release A is served and visited, then release B, in which every file differs, and it
is visited twice. Every visit must use one release's files alone, the second B's. Each response
carries the release it came from in a header, which the worker's cache and the browser's HTTP
cache keep along with the file. The caches another program and a copy of the page in another
folder keep on the same origin are there before the first visit, and stay through the update.

Usage: update.py SITE CMAKE
       update.py releases SITE CMAKE ROOT (makes ROOT/A and ROOT/B and prints B's release)
"""

import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from checks import Checks, wait_until  # noqa: E402
from chromium import chromium  # noqa: E402
from host import host  # noqa: E402

WEB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web")
DAY = 24 * 60 * 60
# The caching a host may allow: none without asking, ten minutes, or what browsers guess from a
# file's age when nothing is said.
CACHING = [("no-cache", {"Cache-Control": "no-cache"}),
           ("max-age=600", {"Cache-Control": "max-age=600"}),
           ("no Cache-Control, files a month old", {})]
# What a visit must have loaded, to say anything of the release it used.
LOADED = {"/", "/kelvaro.css", "/start.js", "/kelvaro.mjs", "/kelvaro.wasm"}


def changed(path):
    """The file at `path` changed in a way that keeps it valid for its type."""
    with open(path, "rb") as source:
        data = source.read()
    if path.endswith(".wasm"):
        name = b"release"
        data += b"\x00" + bytes([len(name) + 2, len(name)]) + name + b"B"  # a custom section
    elif path.endswith(".woff2"):
        data += b"\x00" * 4  # the header gives the file's length
        data = data[:8] + struct.pack(">I", len(data)) + data[12:]
    else:
        data += b"\n" if not path.endswith(".png") else b"\x00"
    with open(path, "wb") as target:
        target.write(data)


def stamp(cmake, site):
    """The build's own last steps on `site`: the styles' address, then the worker."""
    page = os.path.join(site, "index.html")
    subprocess.run([cmake, f"-DPAGE={page}", f"-DSTYLES={site}/kelvaro.css", f"-DOUT={page}",
                    "-P", f"{WEB}/style_address.cmake"], check=True)
    subprocess.run([cmake, f"-DSITE={site}", f"-DTEMPLATE={WEB}/sw.js.in",
                    "-P", f"{WEB}/stamp_worker.cmake"], check=True)
    with open(os.path.join(site, "sw.js"), encoding="utf-8") as worker:
        return worker.read()


def release_name(worker):
    return worker.split('const CACHE = OURS + "', 1)[1].split('"', 1)[0]


def cache_name(origin, release):
    """The cache the worker of the page at the top of `origin` keeps `release` in."""
    return f"kelvaro {origin}/ {release}"


def others(origin):
    """Caches on the origin that are not this page's: another program's, and a copy of this
    page's in another folder."""
    return ["another-program", f"kelvaro {origin}/elsewhere/ 0123456789abcdef"]


# Puts an entry into each named cache, and tells which of them still hold it.
KEEP = """const [names, done] = arguments;
    Promise.all(names.map((name) => caches.open(name)
        .then((cache) => cache.put("/theirs", new Response(name))))).then(done);"""
KEPT = """const [names, done] = arguments;
    Promise.all(names.map((name) => caches.has(name).then((has) => has && caches.open(name)
        .then((cache) => cache.match("/theirs")).then((entry) => entry && entry.text()))))
        .then((texts) => done(names.filter((name, i) => texts[i] === name)));"""


def releases(root, site, cmake, checks):
    """Release A, a copy of SITE a month and a half old, and B, every file changed and its
    worker made again by the build's own step, a month old."""
    a, b = os.path.join(root, "A"), os.path.join(root, "B")
    shutil.copytree(site, a)
    with open(os.path.join(a, "sw.js"), encoding="utf-8") as worker:
        built = worker.read()
    checks.check("the built worker names its cache for the files' content", stamp(cmake, a) == built)
    shutil.copytree(a, b)
    for folder, _, files in os.walk(b):
        for name in files:
            if name != "sw.js":
                changed(os.path.join(folder, name))
    checks.check("changed files give the cache a new name",
                 release_name(stamp(cmake, b)) != release_name(built))
    for release, age in [(a, 45 * DAY), (b, 30 * DAY)]:
        when = time.time() - age
        for folder, _, files in os.walk(release):
            for name in files:
                os.utime(os.path.join(folder, name), (when, when))
    return a, b


class Visitor:
    def __init__(self, origin):
        self.origin = origin
        self.driver = chromium()

    def js(self, script):
        return self.driver.execute_script(script)

    def visit(self):
        """The release of every file the visit loaded, by path."""
        self.driver.get_log("performance")
        self.driver.get(self.origin + "/")
        wait_until(lambda: self.js("return 'ready' in document.documentElement.dataset"))
        self.driver.execute_async_script("document.fonts.ready.then(arguments[0])")
        used = {}
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] != "Network.responseReceived":
                continue
            response = message["params"]["response"]
            path = response["url"].removeprefix(self.origin).split("?")[0]
            headers = {k.lower(): v for k, v in response["headers"].items()}
            if response["url"].startswith(self.origin) and path != "/sw.js":
                used[path] = headers.get("x-release")
        return used

    def caches(self):
        return self.driver.execute_async_script(
            "caches.keys().then(arguments[0], () => arguments[0]([]))")

    def others_kept(self):
        return self.driver.execute_async_script(KEPT, others(self.origin))

    def keep_others(self):
        """Other caches on the origin, put there from a page of it that is none of this one's."""
        self.driver.get(self.origin + "/elsewhere/")
        self.driver.execute_async_script(KEEP, others(self.origin))


def main():
    if sys.argv[1] == "releases":
        # For the Gecko suite: the releases into ROOT, and the name of B's cache.
        site, cmake, root = sys.argv[2:5]
        checks = Checks()
        releases(root, site, cmake, checks)
        with open(os.path.join(root, "B", "sw.js"), encoding="utf-8") as worker:
            print(release_name(worker.read()))
        sys.exit(1 if checks.failed else 0)
    site, cmake = sys.argv[1:3]
    checks = Checks()
    check = checks.check
    with tempfile.TemporaryDirectory() as root:
        a, b = releases(root, site, cmake, checks)
        with open(os.path.join(b, "sw.js"), encoding="utf-8") as worker:
            new_release = release_name(worker.read())
        for caching, headers in CACHING:
            current = os.path.join(root, "current")
            os.symlink(a, current)
            served = {**headers, "X-Release": "A"}
            server = host(current, served)
            visitor = Visitor(f"http://127.0.0.1:{server.server_port}")
            theirs = others(visitor.origin)
            try:
                visitor.keep_others()
                used = visitor.visit()
                check(f"{caching}: the first visit loads release A ({used})",
                      set(used.values()) == {"A"} and LOADED <= set(used))
                check(f"{caching}: the worker takes the page", wait_until(lambda: visitor.js(
                    "return navigator.serviceWorker.controller !== null")))
                check(f"{caching}: the first visit keeps the origin's other caches",
                      visitor.others_kept() == theirs)
                os.remove(current)
                os.symlink(b, current)
                served["X-Release"] = "B"
                used = visitor.visit()
                check(f"{caching}: the first visit after B is put up uses one release ({used})",
                      len(set(used.values())) == 1 and LOADED <= set(used))
                # However late a visitor comes back, the new release must be there by then.
                caches = sorted([cache_name(visitor.origin, new_release), *theirs])
                wait_until(lambda: sorted(visitor.caches()) == caches, 20)
                used = visitor.visit()
                check(f"{caching}: the second visit uses release B alone ({used})",
                      set(used.values()) == {"B"} and LOADED <= set(used))
                check(f"{caching}: the update keeps the origin's other caches, and A's is gone "
                      f"({visitor.caches()})",
                      sorted(visitor.caches()) == caches and visitor.others_kept() == theirs)
            finally:
                visitor.driver.quit()
                server.stop()
                os.remove(current)
    print(f"{checks.passed} passed, {checks.failed} failed")
    sys.exit(1 if checks.failed else 0)


if __name__ == "__main__":
    main()
