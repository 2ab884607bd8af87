"""The page's start wherever it is put, in headless Chromium: under a strict security policy it
works and the console stays empty; whatever stops it, it says so in Bulgarian instead of
showing a blank page; and the one-file page works opened from the disk, making no request.

Usage: start.py SITE CORE_TEXT
"""

import json
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from checks import Checks, core  # noqa: E402
from chromium import chromium  # noqa: E402
from host import host  # noqa: E402
from suite import PHONE, Suite  # noqa: E402

STRICT = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
          "img-src 'self'; font-src 'self'; manifest-src 'self'; worker-src 'self'; "
          "connect-src 'self'; object-src 'none'; base-uri 'none'")
# The page's own words when no script of it runs.
UNSTARTED = "Kelvaro още не е тръгнал."
# What stops the start: how the page is served or opened, what the browser lacks (a script run
# before the page's), and what the message must name. Without its styles the page shows its own words at once; without its
# script, after a while.
STOPS = [
    ("the wasm is missing", {"missing": ["/kelvaro.wasm"]}, "", "не може да тръгне. Файлът kelvaro.wasm"),
    ("the glue comes as text/plain", {"types": {"kelvaro.mjs": "text/plain"}}, "",
     "не може да тръгне. Файлът kelvaro.mjs"),
    ("the browser has no WebAssembly", {}, "delete globalThis.WebAssembly",
     "не може да тръгне. Този браузър не изпълнява WebAssembly"),
    ("a policy forbids compiling WebAssembly",
     {"headers": {"Content-Security-Policy": "script-src 'self'"}}, "",
     "не може да тръгне. Политиката за сигурност на сайта (Content-Security-Policy)"),
    ("the page is opened from the disk", None, "", "не може да тръгне. Страницата е отворена от диска"),
    ("the start script is missing", {"missing": ["/start.js"]}, "", UNSTARTED),
    ("a policy forbids every script", {"headers": {"Content-Security-Policy": "script-src 'none'"}},
     "", UNSTARTED),
    # As under an address without its closing slash, where every relative file misses.
    ("the styles and the script are missing", {"missing": ["/kelvaro.css", "/start.js"]}, "",
     UNSTARTED),
]


# What a pupil does before the module is ready, and what the boxes and the output then hold.
def set_and_calculate(page):
    """Types into one box, has a tool set too long a text in the other, presses Изчисли."""
    page.box("Операнд 2").send_keys("10")
    page.js("document.getElementById('Text2-0').value = '123456'")
    page.control("button", "Изчисли").click()


EARLY = [
    ("typing, a text set by a tool and a click on Изчисли", set_and_calculate,
     lambda core_text: ["1234", "10", core(core_text, "report", "1234", "10")[0]]),
    ("a click on Imp", lambda page: page.control("radio", "Imp - Импликация").click(),
     lambda core_text: ["", "", core(core_text, "table", "5")[0]]),
]


class Page(Suite):
    """The page at `address` in a browser of its own, not yet started."""

    def __init__(self, address, core_text, before=""):
        Checks.__init__(self)
        self.address = address
        self.core_text = core_text
        self.driver = chromium("--window-size=800,600")
        if before:
            self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": before})

    def open(self, path=""):
        self.driver.get(self.address + path)
        self.wait(lambda: self.js("return 'ready' in document.documentElement.dataset"))
        self.known = {}

    def message(self):
        """The text the page shows above the window, on the first screen."""
        return self.js("""const m = document.getElementById('start-failed');
            return m.checkVisibility({visibilityProperty: true})
                && m.getBoundingClientRect().top < innerHeight ? m.innerText : ''""")

    def works(self, what):
        """Calculates, overflows, shows a table and keeps to the limit, as the desktop core."""
        started = self.js("return 'ready' in document.documentElement.dataset")
        self.check(f"{what}: the page starts", started)
        if not started:
            return
        self.calculate("12", "10")
        self.check(f"{what}: the report is the core's",
                   self.output() == core(self.core_text, "report", "12", "10")[0])
        self.control("radio", "Imp - Импликация").click()
        self.check(f"{what}: the Imp table is the core's",
                   self.output() == core(self.core_text, "table", "5")[0])
        self.calculate("4e4", "3")
        message = core(self.core_text, "report", "4e4", "3")[1]
        self.check(f"{what}: an overflow tells the core's message", self.wait(lambda: self.js(
            "const d = document.querySelector('dialog[open]'); return d && d.textContent")
            and message in self.js("return document.querySelector('dialog[open]').textContent")))
        self.js("document.querySelector('dialog[open]').close()")
        self.type_into("Операнд 1", "123456")
        self.check(f"{what}: an operand box keeps 4 characters",
                   self.box("Операнд 1").get_property("value") == "1234")

    def console(self):
        return [e["message"] for e in self.driver.get_log("browser")]


def main():
    site, core_text = sys.argv[1:3]
    checks = Checks()
    check = checks.check

    server = host(site, headers={"Content-Security-Policy": STRICT})
    page = Page(f"http://127.0.0.1:{server.server_port}/", core_text)
    try:
        page.open()
        page.works("under a strict policy")
        page.open()  # again, with the service worker answering
        page.works("under a strict policy, from the worker")
        check(f"under a strict policy nothing reaches the console ({page.console()})",
              page.console() == [])
    finally:
        page.driver.quit()
        server.stop()
    checks.passed += page.passed
    checks.failed += page.failed

    # The page's own policy holds where the host sends none: neither a script written into the
    # page nor a text run as code (as an injected attack would) runs.
    server = host(site)
    page = Page(f"http://127.0.0.1:{server.server_port}/", core_text)
    try:
        page.open()
        page.js("""window.refused = [];
            document.addEventListener('securitypolicyviolation',
                (event) => refused.push(event.effectiveDirective + ' ' + event.blockedURI));
            const script = document.createElement('script');
            script.textContent = 'window.inlineRan = true';
            document.head.append(script);
            setTimeout('window.evalRan = true');""")
        refused = page.wait(lambda: page.js(
            "return refused.length === 2 && !window.inlineRan && !window.evalRan && refused"))
        check(f"without a policy from the host, the page's own refuses an inline script and eval "
              f"({page.js('return refused')})",
              refused and sorted(refused) == ["script-src eval", "script-src-elem inline"])
    finally:
        page.driver.quit()
        server.stop()

    # On a slow line the window shows and takes what is done to it before the module is there;
    # the module then carries it out as it would have at once.
    server = host(site, headers={"Content-Security-Policy": STRICT}, held={"/kelvaro.wasm": 3})
    try:
        for what, act, expected in EARLY:
            page = Page(f"http://127.0.0.1:{server.server_port}/", core_text)
            try:
                page.driver.get(page.address)
                page.known = {}
                early = page.js("return !('ready' in document.documentElement.dataset)")
                act(page)
                page.wait(lambda: page.js("return 'ready' in document.documentElement.dataset"))
                shown = [page.box(name).get_property("value")
                         for name in ["Операнд 1", "Операнд 2"]]
                shown.append(page.output())
                expect = expected(core_text)
                check(f"{what} before the module is ready: carried out once it is "
                      f"({[s[:40] for s in shown]})", early and shown == expect)
            finally:
                page.driver.quit()
    finally:
        server.stop()

    for what, served, before, expected in STOPS:
        server = host(site, **served) if served is not None else None
        address = (f"http://127.0.0.1:{server.server_port}/" if server
                   else "file://" + os.path.abspath(os.path.join(site, "index.html")))
        page = Page(address, core_text, before)
        page.cdp("Emulation.setDeviceMetricsOverride", PHONE)  # a pupil's, the smallest screen
        try:
            page.driver.get(address)
            shown = page.wait(page.message, 12) or ""
            check(f"{what}: the page says so in Bulgarian ({shown!r})",
                  expected in shown and re.search("[а-я]{4}", shown))
        finally:
            page.driver.quit()
            if server:
                server.stop()

    # Without JavaScript the window shows all the same, and says why it does not calculate.
    server = host(site)
    page = Page(f"http://127.0.0.1:{server.server_port}/", core_text)
    try:
        page.cdp("Emulation.setScriptExecutionDisabled", {"value": True})
        page.driver.get(page.address)
        shown = page.js("""const controls = [...document.querySelectorAll('#window .control')];
            const said = document.getElementById('no-script');
            return [controls.length, controls.every((c) => c.checkVisibility()),
                    said && said.checkVisibility() ? said.innerText : '',
                    getComputedStyle(document.getElementById('start-failed')).display]""")
        check(f"without JavaScript the window shows, saying it calculates only with it ({shown})",
              shown[:2] == [14, True] and "смята само с JavaScript" in shown[2]
              and shown[3] == "none")
    finally:
        page.driver.quit()
        server.stop()

    # A page whose window lacks a control, as a host's own edit of it may leave it, names it.
    lacking = os.path.join(tempfile.mkdtemp(), "site")
    shutil.copytree(site, lacking)
    with open(os.path.join(lacking, "index.html"), encoding="utf-8") as page:
        markup = page.read()
    with open(os.path.join(lacking, "index.html"), "w", encoding="utf-8") as page:
        page.write(re.sub(r'<input id="Text2-1"[^>]*>', "", markup))
    server = host(lacking)
    page = Page(f"http://127.0.0.1:{server.server_port}/", core_text)
    try:
        page.driver.get(page.address)
        shown = page.wait(page.message, 12) or ""
        check(f"a page that lacks a control of the window names it ({shown!r})",
              "не може да тръгне. В страницата липсва част от прозореца (Text2-1)" in shown)
    finally:
        page.driver.quit()
        server.stop()

    # Alone in a folder, as on a USB stick.
    alone = os.path.join(tempfile.mkdtemp(), "kelvaro.html")
    shutil.copy(os.path.join(site, "kelvaro.html"), alone)
    one_file = Page("file://" + alone, core_text)
    try:
        one_file.driver.get_log("performance")
        one_file.open()
        one_file.works("the one-file page from the disk")
        caption = core(core_text, "caption")[0]
        titles = one_file.js("return [document.title,"
                             " document.getElementById('message-title').textContent]")
        check(f"from the disk, the page and its message are titled with the address it was built "
              f"with ({titles})", titles == [caption, caption])
        requested = set()
        for entry in one_file.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            # The page's own requests; a new tab, for one, makes its own.
            if (message["method"] == "Network.requestWillBeSent"
                    and message["params"].get("documentURL") == one_file.address):
                url = message["params"]["request"]["url"]
                requested.add("data:" if url.startswith("data:") else url)
        check(f"the one-file page requests nothing but itself ({requested})",
              requested <= {one_file.address, "data:"})
        # A font is fetched only where the device lacks the families before it, so its address
        # is checked in the file itself.
        with open(alone, encoding="utf-8") as page:
            addresses = re.findall(r"url\(\s*[\"']?([^\"')]*)", page.read())
        check(f"the one-file page's styles name only what they hold ({addresses})",
              addresses and all(a.startswith("data:") for a in addresses))
    finally:
        one_file.driver.quit()
    checks.passed += one_file.passed
    checks.failed += one_file.failed

    # The one-file page that cannot start says why, and does not send the user to itself.
    broken = Page("file://" + alone, core_text, "WebAssembly.instantiate = () => "
                  "Promise.reject(new Error('the module is broken'))")
    try:
        broken.driver.get(broken.address)
        shown = broken.wait(broken.message, 12) or ""
        check(f"the one-file page that cannot start says what failed ({shown!r})",
              "the module is broken" in shown and "kelvaro.html" not in shown)
    finally:
        broken.driver.quit()
    print(f"{checks.passed} passed, {checks.failed} failed")
    sys.exit(1 if checks.failed else 0)


if __name__ == "__main__":
    main()
