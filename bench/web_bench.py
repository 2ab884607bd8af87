"""What a pupil's first visit to the page costs, beside a floor page: a static page with one
paragraph in the same font. Prints, for each, the bytes of every file the first visit loads
(each compressed with gzip -9, as a web server sends them) and the median time from navigation
to the page being usable (for the page: a click on Изчисли has given the report; for the floor:
its text is drawn in its font), in headless Chromium on this machine, unthrottled.

Usage: web_bench.py SITE [RUNS]
"""

import gzip
import json
import os
import statistics
import sys
import tempfile
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "support"))
from chromium import chromium, serve  # noqa: E402

FONT = "fonts/kelvaro-serif.woff2"
FLOOR = """<!doctype html>
<html lang="bg"><head><meta charset="utf-8"><title>Floor</title>
<style>@font-face { font-family: "Kelvaro Serif"; src: url("%s") format("woff2"); }
p { font: 12pt "Kelvaro Serif"; }</style></head>
<body><p>Представяне на числата в двоична бройна система</p></body></html>
""" % FONT

# For the page: wait until it is built, press Изчисли, and note when the report is there.
PAGE_USABLE = """const done = arguments[arguments.length - 1];
function attempt() {
  const button = document.querySelector("button.control");
  if (!("ready" in document.documentElement.dataset) || !button) return setTimeout(attempt, 1);
  button.click();
  const output = document.querySelector("textarea");
  if (output.value.startsWith("Представяне")) return done(performance.now());
  setTimeout(attempt, 1);
}
attempt();"""
FLOOR_USABLE = """const done = arguments[arguments.length - 1];
document.fonts.ready.then(() => done(performance.now()));"""


def first_visit(driver, origin, path, folder, usable, extra_files=()):
    """Loads `path` as a first visit; gives the compressed bytes of what it loaded, by file,
    and the time in milliseconds until it was usable."""
    driver.execute_cdp_cmd("Network.clearBrowserCache", {})
    driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                           {"origin": origin, "storageTypes": "all"})
    driver.get_log("performance")
    driver.get(origin + path)
    milliseconds = driver.execute_async_script(usable)
    files = set(extra_files)
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent":
            url = urllib.parse.urlparse(message["params"]["request"]["url"])
            if url.netloc == urllib.parse.urlparse(origin).netloc:
                files.add(url.path.lstrip("/") or "index.html")
    sizes = {}
    for name in sorted(files):
        if not os.path.isfile(os.path.join(folder, name)):
            continue  # a favicon.ico the browser guessed at
        with open(os.path.join(folder, name), "rb") as source:
            sizes[name] = len(gzip.compress(source.read(), 9))
    return sizes, milliseconds


def service_worker_files(site):
    """What the service worker keeps: it fetches these on the first visit too."""
    with open(os.path.join(site, "sw.js"), encoding="utf-8") as source:
        text = source.read()
    listed = json.loads(text[text.index("["):text.index("]") + 1])
    return [name.removeprefix("./") or "index.html" for name in listed] + ["sw.js"]


def main():
    site = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    floor = tempfile.mkdtemp()
    os.makedirs(os.path.join(floor, "fonts"))
    with open(os.path.join(floor, "index.html"), "w", encoding="utf-8") as page:
        page.write(FLOOR)
    with open(os.path.join(site, FONT), "rb") as source, \
            open(os.path.join(floor, FONT), "wb") as copy:
        copy.write(source.read())

    servers = {"page": (serve(site), site, PAGE_USABLE, service_worker_files(site)),
               "floor": (serve(floor), floor, FLOOR_USABLE, ())}
    driver = chromium()
    try:
        results = {}
        for name, (server, folder, usable, extra) in servers.items():
            origin = f"http://127.0.0.1:{server.server_port}"
            times = []
            for _ in range(runs):
                sizes, milliseconds = first_visit(driver, origin, "/", folder, usable, extra)
                times.append(milliseconds)
            results[name] = (sizes, statistics.median(times))
    finally:
        driver.quit()

    for name, (sizes, milliseconds) in results.items():
        print(f"{name}: {sum(sizes.values()) / 1000:.1f} KB compressed, usable after "
              f"{milliseconds:.1f} ms (median of {runs})")
        for file, size in sizes.items():
            print(f"  {size / 1000:7.1f} KB  {file}")
    page, floor_ = results["page"], results["floor"]
    print(f"page / floor: {sum(page[0].values()) / sum(floor_[0].values()):.2f} x the bytes, "
          f"{page[1] / floor_[1]:.2f} x the time")


if __name__ == "__main__":
    main()
