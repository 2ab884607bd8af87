"""What a pupil's first visit to the page costs, beside a floor page: a plain static page with
a heading, a paragraph, a labelled box and a button. Both are served as a real host serves
them, compressed (brotli, else gzip) and with caching headers, and visited in turn, so that a
busy machine weighs on both alike. Prints, for each, the bytes of every file the first visit
loads, compressed with brotli and with gzip -9, and the median time from navigation to the page
being usable (for the page: a click on Изчисли has given the report; for the floor: its first
paint), in headless Chromium on this machine, unthrottled. Then, as a paste arrives, one line of
1 KB and one of 1 MB put into an operand box, beside the floor's box of at most 4 characters: the
median time the browser is busy with it, from its beforeinput event to the end of that task.

Given Lighthouse's command line (lighthouse/cli/index.js from the npm registry), it also prints
the medians of three Lighthouse runs for each, on mobile and on desktop: the four scores and the
paint times, and the audits that failed.

Usage: web_bench.py SITE [RUNS [LIGHTHOUSE_CLI]]
"""

import functools
import gzip
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import urllib.parse

import brotli

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "support"))
from checks import wait_until  # noqa: E402
from chromium import Files, chromium, serve  # noqa: E402

FLOOR = """<!doctype html>
<html lang="bg"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="description" content="Страница за сравнение">
<title>Floor</title>
<link rel="icon" href="data:,"></head>
<body><main><h1>Kelvaro</h1><p>Представяне на числата в двоична бройна система</p>
<label for="first">Операнд 1</label> <input id="first" maxlength="4"> <button>Изчисли</button>
</main></body>
</html>
"""

# For the page, put in before any script of its own: the moment it says it is ready, Изчисли is
# pressed, and the time its report is there is noted, as a pupil who pressed it the moment it
# worked would see it. A script run after the page has loaded would add the wait for the load
# event and for the driver, which the floor's first paint, read from the browser, does not have.
PAGE_PROBE = """new MutationObserver((_, observer) => {
  if (!("ready" in document.documentElement.dataset)) return;
  observer.disconnect();
  document.querySelector("button.control").click();
  if (document.querySelector("textarea").value.startsWith("Представяне")) {
    window.usable = performance.now();
  }
}).observe(document, {subtree: true, attributes: true, attributeFilter: ["data-ready"]});"""
PAGE_USABLE = """const done = arguments[arguments.length - 1];
(function attempt() {
  if ("usable" in window) return done(window.usable);
  setTimeout(attempt, 1);
})();"""
# For the floor, with no script to wait for: its first paint.
FLOOR_USABLE = """const done = arguments[arguments.length - 1];
new PerformanceObserver((paints) => {
  for (const paint of paints.getEntries()) {
    if (paint.name === "first-contentful-paint") done(paint.startTime);
  }
}).observe({type: "paint", buffered: true});"""

# The operand box each site's inserts go into.
BOXES = {"page": "#Text2-0", "floor": "#first"}
INSERTS = {"1 KB": 1024, "1 MB": 1024 * 1024}
# Empties the box and notes, in window.busy, how long the task of the next insert takes.
BEFORE_INSERT = """const box = document.querySelector(arguments[0]);
box.value = "";
box.focus();
delete window.busy;
addEventListener("beforeinput", () => {
  const start = performance.now();
  const channel = new MessageChannel();
  channel.port1.onmessage = () => { window.busy = [performance.now() - start]; };
  channel.port2.postMessage(null);
}, {capture: true, once: true});"""

COMPRESSIONS = {"br": lambda data: brotli.compress(data, quality=11),
                "gzip": lambda data: gzip.compress(data, 9)}


@functools.lru_cache(maxsize=None)
def compressed(path, encoding):
    with open(path, "rb") as source:
        return COMPRESSIONS[encoding](source.read())


class Host(Files):
    """As a web server serves a site: compressed as the browser accepts, the page and the
    service worker checked on every visit, the other files kept for a day."""

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            return
        accepted = self.headers.get("Accept-Encoding", "")
        encoding = next((e for e in COMPRESSIONS if e in accepted), None)
        if encoding:
            body = compressed(path, encoding)
        else:
            with open(path, "rb") as source:
                body = source.read()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control",
                         "no-cache" if path.endswith((".html", "sw.js")) else "max-age=86400")
        self.end_headers()
        self.wfile.write(body)


def first_visit(driver, origin, folder, usable, extra_files=()):
    """Loads the site as a first visit; gives the names of the files it loaded and the time in
    milliseconds until it was usable."""
    driver.execute_cdp_cmd("Network.clearBrowserCache", {})
    driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                           {"origin": origin, "storageTypes": "all"})
    driver.get_log("performance")
    driver.get(origin + "/")
    milliseconds = driver.execute_async_script(usable)
    files = set(extra_files)
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent":
            url = urllib.parse.urlparse(message["params"]["request"]["url"])
            if url.netloc == urllib.parse.urlparse(origin).netloc:
                files.add(url.path.lstrip("/") or "index.html")
    # Not a favicon.ico the browser guessed at.
    return {f for f in files if os.path.isfile(os.path.join(folder, f))}, milliseconds


def insert(driver, selector, length):
    """Puts a line of `length` digits into the box as an input method or a paste does; gives the
    milliseconds the browser was busy with it."""
    if not wait_until(lambda: driver.execute_script("return document.querySelector(arguments[0])",
                                                    selector)):
        raise AssertionError(f"no {selector}")
    driver.execute_script(BEFORE_INSERT, selector)
    driver.execute_cdp_cmd("Input.insertText", {"text": "7" * length})
    busy = wait_until(lambda: driver.execute_script("return window.busy"))
    if not busy:
        raise AssertionError(f"no beforeinput for the insert into {selector}")
    kept = driver.execute_script("return document.querySelector(arguments[0]).value", selector)
    if kept != "7777":
        raise AssertionError(f"{selector} keeps {kept[:10]!r} of {length} characters")
    return busy[0]


def service_worker_files(site):
    """What the service worker keeps: it fetches these on the first visit too."""
    with open(os.path.join(site, "sw.js"), encoding="utf-8") as source:
        text = source.read()
    listed = json.loads(text[text.index("["):text.index("]") + 1])
    return [name.removeprefix("./") or "index.html" for name in listed] + ["sw.js"]


CATEGORIES = ["performance", "accessibility", "best-practices", "seo"]
METRICS = {"first-contentful-paint": "FCP", "largest-contentful-paint": "LCP",
           "speed-index": "Speed Index", "total-blocking-time": "TBT"}
LIGHTHOUSE_RUNS = 3


def lighthouse(cli, url, form_factor):
    """One Lighthouse run in Debian's Chromium: the scores, the metrics in milliseconds and the
    audits that failed."""
    done = subprocess.run(
        ["node", cli, url, "--output=json", "--output-path=stdout", "--quiet",
         f"--only-categories={','.join(CATEGORIES)}",
         "--chrome-flags=--headless=new --no-sandbox --disable-gpu",
         *(["--preset=desktop"] if form_factor == "desktop" else [])],
        env={**os.environ, "CHROME_PATH": shutil.which("chromium") or "chromium"},
        capture_output=True, text=True, check=True)
    report = json.loads(done.stdout)
    # A category Lighthouse could not score counts as 0.
    figures = {c: (report["categories"][c]["score"] or 0) * 100 for c in CATEGORIES}
    figures.update({name: report["audits"][audit]["numericValue"]
                    for audit, name in METRICS.items()})
    failed = {reference["id"] for c in CATEGORIES[1:]
              for reference in report["categories"][c]["auditRefs"]
              if report["audits"][reference["id"]]["score"] == 0}
    return figures, failed


def main():
    site = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    lighthouse_cli = sys.argv[3] if len(sys.argv) > 3 else None
    floor = tempfile.mkdtemp()
    with open(os.path.join(floor, "index.html"), "w", encoding="utf-8") as page:
        page.write(FLOOR)

    sites = {"page": (serve(site, Host), site, PAGE_USABLE, service_worker_files(site)),
             "floor": (serve(floor, Host), floor, FLOOR_USABLE, ())}
    origins = {name: f"http://127.0.0.1:{server.server_port}/"
               for name, (server, *_) in sites.items()}
    files = {name: set() for name in sites}
    times = {name: [] for name in sites}
    # Compressed before the first visit, so that no visit waits for brotli.
    for folder in (site, floor):
        for top, _, names in os.walk(folder):
            for name in names:
                for encoding in COMPRESSIONS:
                    compressed(os.path.join(top, name), encoding)
    driver = chromium()
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PAGE_PROBE})
    try:
        for _ in range(runs):
            for name, (_, folder, usable, extra) in sites.items():
                loaded, milliseconds = first_visit(driver, origins[name].rstrip("/"), folder,
                                                   usable, extra)
                files[name] |= loaded
                times[name].append(milliseconds)
        inserts = {(name, size): [] for name in sites for size in INSERTS}
        for _ in range(runs):
            for name in sites:
                driver.get(origins[name])
                for size, length in INSERTS.items():
                    inserts[name, size].append(insert(driver, BOXES[name], length))
    finally:
        driver.quit()

    totals = {}
    for name, (_, folder, *_) in sites.items():
        sizes = {}
        for file in sorted(files[name]):
            path = os.path.join(folder, file)
            sizes[file] = {encoding: len(compressed(path, encoding)) for encoding in COMPRESSIONS}
        totals[name] = {e: sum(s[e] for s in sizes.values()) for e in COMPRESSIONS}
        print(f"{name}: {totals[name]['br'] / 1000:.1f} KB with brotli, "
              f"{totals[name]['gzip'] / 1000:.1f} KB with gzip; usable after "
              f"{statistics.median(times[name]):.1f} ms (median of {runs})")
        for file, size in sizes.items():
            print(f"  {size['br'] / 1000:7.1f} KB  {size['gzip'] / 1000:7.1f} KB  {file}")
    print(f"page / floor: {totals['page']['br'] / totals['floor']['br']:.2f} x the bytes "
          f"with brotli, {statistics.median(times['page']) / statistics.median(times['floor']):.2f}"
          " x the time")
    for size in INSERTS:
        print(f"a line of {size} into an operand box: "
              + ", ".join(f"{name} {statistics.median(inserts[name, size]):.2f} ms"
                          for name in sites) + f" (medians of {runs})")

    if not lighthouse_cli:
        return
    header = " ".join(f"{c:>14}" for c in CATEGORIES) + " ".join(f"{m:>12}" for m in
                                                                   METRICS.values())
    print(f"\nLighthouse, medians of {LIGHTHOUSE_RUNS} runs (times in ms)")
    print(f"{'':16}{header}")
    results = {(name, form): [] for form in ["mobile", "desktop"] for name in sites}
    for _ in range(LIGHTHOUSE_RUNS):
        for (name, form), found in results.items():
            found.append(lighthouse(lighthouse_cli, origins[name], form))
    for (name, form), found in results.items():
        medians = {key: statistics.median(f[key] for f, _ in found) for key in found[0][0]}
        failed = sorted(set().union(*(audits for _, audits in found)))
        print(f"{name + ', ' + form:16}"
              + " ".join(f"{medians[c]:14.0f}" for c in CATEGORIES)
              + " ".join(f"{medians[m]:12.0f}" for m in METRICS.values())
              + (f"  failed: {', '.join(failed)}" if failed else ""))


if __name__ == "__main__":
    main()
