"""What the page's suites share (handlers.py, keys.py, operands.py, accessibility.py, layout.py,
offline.py, and the other browsers' and scripts' suites): the page served and driven in headless
Chromium as its users drive it, every control found through the accessibility tree by its role
and name, as a screen reader finds it, and used through real clicks, keys and taps; what the page
holds, compared with the desktop core's own text; and the check every suite ends with, that the
page asked nothing of another origin.
"""

import json
import os
import sys

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from checks import Checks, core, wait_until  # noqa: E402
from chromium import chromium, serve  # noqa: E402

CHARACTERS = os.path.join(os.path.dirname(__file__), "..", "support", "characters.json")
# Measures of the page, shared with the other browsers' suites.
with open(os.path.join(os.path.dirname(__file__), "..", "support", "measure.js"),
          encoding="utf-8") as measures:
    MEASURE = measures.read() + "\n"
PHONE = {"width": 360, "height": 640, "deviceScaleFactor": 3, "mobile": True}
DESKTOP = {"width": 1024, "height": 768, "deviceScaleFactor": 1, "mobile": False}
# 400 % zoom on a 1280-pixel screen, and 200 %.
ZOOMED = {"width": 320, "height": 256, "deviceScaleFactor": 4, "mobile": False}
HALF_ZOOMED = {"width": 640, "height": 400, "deviceScaleFactor": 2, "mobile": False}

# The mark that shows nothing, after each base-2 digit but the last, by which a screen reader
# says each digit.
DIGIT_BREAK = "\ufe0e"

OPTIONS = ["Not - Отрицание", "Or - Или", "And - И", "Xor - Неравнозначност",
           "Eqv - Еквивалентност", "Imp - Импликация"]


def tab_path(core_text, chosen):
    """The stops that five Tabs from Операнд 1 reach, then five Shift+Tabs back: the page's stops
    as the core names them, the options one stop, entered at the chosen one (an index), or at an
    option when none is."""
    stops = ["an option" if stop == "Option1" and chosen is None
             else f"Option1-{chosen}" if stop == "Option1" else stop
             for stop in core(core_text, "stops")[0].split()]
    return stops[1:] + stops[-2::-1]


class Suite(Checks):
    """The page in a browser of its own, opened; the checks of a suite are its parts."""

    def __init__(self, site, core_text):
        super().__init__()
        self.core_text = core_text
        self.site = site
        self.server = serve(site)
        self.origin = f"http://127.0.0.1:{self.server.server_port}"
        # Served, the caption names the host instead of the address the page was built with.
        self.caption = core(core_text, "caption", self.origin.removeprefix("http://"))[0]
        self.driver = chromium("--window-size=800,600")
        self.cdp("Browser.grantPermissions", {
            "origin": self.origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.open()

    def cdp(self, command, parameters=None):
        return self.driver.execute_cdp_cmd(command, parameters or {})

    def open(self, path="/"):
        self.driver.get(self.origin + path)
        self.wait(lambda: self.js("return 'ready' in document.documentElement.dataset"))
        # Behind a modal dialog the page leaves the tree; what was found before stays known.
        self.known = {}

    @staticmethod
    def wait(condition, timeout=10):
        return wait_until(condition, timeout, ignored=WebDriverException)

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    # The accessibility tree, as a screen reader sees the page.

    def tree(self):
        nodes = self.cdp("Accessibility.getFullAXTree")["nodes"]
        return [n for n in nodes if not n.get("ignored")]

    @staticmethod
    def value(node, key):
        return node.get(key, {}).get("value")

    def node(self, role, name):
        for n in self.tree():
            if self.value(n, "role") == role and self.value(n, "name") == name:
                return n
        return None

    def control(self, role, name):
        """The element a screen reader knows by `role` and `name`."""
        if (role, name) not in self.known:
            n = self.node(role, name)
            if not n:
                raise AssertionError(f"no {role} named {name}")
            described = self.cdp("DOM.describeNode", {"backendNodeId": n["backendDOMNodeId"]})
            attributes = described["node"].get("attributes", [])
            self.known[role, name] = dict(zip(attributes[::2], attributes[1::2]))["id"]
        return self.driver.find_element(By.ID, self.known[role, name])

    def box(self, name):
        return self.control("textbox", name)

    def output(self):
        """What the output box shows: its text without the marks that only a screen reader
        hears."""
        return self.box("Резултат").get_property("value").replace(DIGIT_BREAK, "")

    def type_into(self, name, text):
        box = self.box(name)
        box.click()
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys(Keys.DELETE)
        if text:
            box.send_keys(text)

    def calculate(self, first, second):
        self.type_into("Операнд 1", first)
        self.type_into("Операнд 2", second)
        self.control("button", "Изчисли").click()

    def alert(self):
        return self.js("return document.querySelector('dialog[open]')")

    def overflow_message(self):
        self.calculate("4e4", "3")
        return self.wait(self.alert)

    def close_message(self):
        self.js("document.querySelector('dialog[open] button')?.click()")

    def screen(self, metrics, touch):
        """Another screen, without a reload, as a resize or a rotation comes."""
        self.cdp("Emulation.setDeviceMetricsOverride", metrics)
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": touch})

    def measure(self, expression, *arguments):
        return self.js(MEASURE + "return " + expression, *arguments)

    def centre(self, element):
        self.js("arguments[0].scrollIntoView({block: 'center'})", element)
        r = self.js("return arguments[0].getBoundingClientRect().toJSON()", element)
        return r, r["x"] + r["width"] / 2, r["y"] + r["height"] / 2

    def tap(self, x, y):
        for kind in ["touchStart", "touchEnd"]:
            points = [{"x": x, "y": y}] if kind == "touchStart" else []
            self.cdp("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def click_at(self, x, y):
        for kind in ["mousePressed", "mouseReleased"]:
            self.cdp("Input.dispatchMouseEvent",
                     {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})

    def active_id(self):
        return self.js("return document.activeElement.id")

    def count_output_writes(self):
        """From now on, window.writes counts how often the page sets the output box's text."""
        self.js("""const box = arguments[0];
            const own = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value");
            window.writes = 0;
            Object.defineProperty(box, "value", {configurable: true,
                get() { return own.get.call(this); },
                set(text) { window.writes++; own.set.call(this, text); }});""",
                self.box("Резултат"))

    # The checks every suite ends with, and the run.

    def requests(self):
        urls = []
        wasm_initiators = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            # The page's requests; the browser's own pages (a new tab) make theirs.
            if (message["method"] == "Network.requestWillBeSent"
                    and message["params"].get("documentURL", "").startswith(self.origin)):
                urls.append(message["params"]["request"]["url"])
                if urls[-1].endswith("/kelvaro.wasm"):
                    wasm_initiators.append(message["params"]["initiator"]["type"])
        foreign = [u for u in urls if not u.startswith((self.origin + "/", "data:", "blob:"))]
        self.check(f"no request to another origin ({foreign})", urls and not foreign)
        # Fetched by the glue, it would wait for the glue; a preload the glue's fetch does not
        # match would fetch it twice.
        self.check(f"the wasm is fetched only as the page preloads it ({wasm_initiators})",
                   wasm_initiators and set(wasm_initiators) == {"parser"})

    def run(self, parts):
        """Runs the suite's `parts` in turn, ends the browser and the server whatever happens,
        and gives the exit code of the checks."""
        try:
            for part in parts:
                part()
        finally:
            self.driver.quit()
            self.server.shutdown()
        print(f"{self.passed} passed, {self.failed} failed")
        return 1 if self.failed else 0


def main(suite, parts):
    """Runs `parts` of `suite`, then its check of what the page requested, and exits with the
    checks' code."""
    sys.exit(suite.run([*parts, suite.requests]))
