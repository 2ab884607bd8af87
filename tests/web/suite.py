"""Drives the page in headless Chromium as its users do: every control is found through the
accessibility tree by its role and name, as a screen reader finds it, and used through real
clicks, keys and taps. Reports and truth tables are compared with the desktop core's own text.

Usage: suite.py SITE CORE_TEXT AXE_JS [SCREENSHOT]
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

CAPTION = "kelvaro.example.org Логически функции и побитови операции"
OPTIONS = ["Not - Отрицание", "Or - Или", "And - И", "Xor - Неравнозначност",
           "Eqv - Еквивалентност", "Imp - Импликация"]


class Suite(Checks):
    def __init__(self, site, core_text, axe):
        super().__init__()
        self.core_text = core_text
        self.axe = axe
        self.site = site
        self.server = serve(site)
        self.origin = f"http://127.0.0.1:{self.server.server_port}"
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
        return self.box("Резултат").get_property("value")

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

    def active_id(self):
        return self.js("return document.activeElement.id")

    # The checks.

    def window(self):
        self.check("the page is titled with the caption", self.driver.title == CAPTION)
        self.check("the page is in Bulgarian", self.js("return document.documentElement.lang") == "bg")
        self.check("the heading", self.node("heading", "Зоранта"))
        for name in ["Операнд 1", "Операнд 2"]:
            self.check(f"the operand box {name}, empty",
                       self.box(name).get_property("value") == "")
        output = self.node("textbox", "Резултат")
        properties = {p["name"]: p["value"].get("value") for p in output.get("properties", [])}
        self.check("the output box is multi-line and read-only",
                   properties.get("multiline") and properties.get("readonly"))
        self.check("the output box holds the description",
                   self.output().startswith("Регистрите на процесора"))
        self.check("the button Изчисли", self.node("button", "Изчисли"))
        self.check("the frame of the options", self.node("group", "Вид побитови операции"))
        for name in OPTIONS:
            self.check(f"the option {name}, not chosen",
                       not self.control("radio", name).is_selected())
        self.check("the focus starts in Операнд 1",
                   self.active_id() == self.box("Операнд 1").get_attribute("id"))

    def reports(self):
        for first, second in [("5", "3"), ("12", "10"), ("-5", "3"), ("2.5", "3.5"),
                              ("9999", "9999"), (" ", " "), ("0,5", "1")]:
            self.calculate(first, second)
            expected, _ = core(self.core_text, "report", first, second)
            self.check(f"the report for {first!r} and {second!r} is the core's",
                       self.output() == expected)
        self.calculate("", "")
        self.check("empty boxes become 0",
                   [self.box(n).get_property("value") for n in ["Операнд 1", "Операнд 2"]]
                   == ["0", "0"] and self.output() == core(self.core_text, "report", "0", "0")[0])

    def count_output_writes(self):
        """From now on, window.writes counts how often the page sets the output box's text."""
        self.js("""const box = arguments[0];
            const own = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value");
            window.writes = 0;
            Object.defineProperty(box, "value", {configurable: true,
                get() { return own.get.call(this); },
                set(text) { window.writes++; own.set.call(this, text); }});""",
                self.box("Резултат"))

    def truth_tables(self):
        self.calculate("12", "10")
        self.count_output_writes()
        for index, name in enumerate(OPTIONS):
            self.js("window.writes = 0")
            self.control("radio", name).click()
            expected, _ = core(self.core_text, "table", str(index))
            self.check(f"choosing {name} shows the core's table, written once",
                       self.output() == expected and self.js("return window.writes") == 1)
        self.control("button", "Изчисли").click()
        self.control("radio", OPTIONS[5]).click()  # the chosen one, clicked again
        self.check("clicking the chosen option shows its table again",
                   self.output() == core(self.core_text, "table", "5")[0])

    def overflow(self):
        # Every stop that four characters reach: an operation, the first operand's digits, the
        # second operand's reading.
        for first, second in [("4e4", "3"), ("3e9", "1"), ("9e99", "3"), ("1", "4e4")]:
            self.calculate("5", "3")
            before = self.output()
            button = self.control("button", "Изчисли")
            self.check(f"{first} and {second}: the output box is known", self.box("Резултат"))
            self.calculate(first, second)
            partial, message = core(self.core_text, "report", first, second)
            dialog = self.wait(lambda: self.node("alertdialog", CAPTION))
            self.check(f"{first} and {second}: an alert dialog titled with the caption", dialog)
            if not dialog:
                continue
            self.check(f"{first} and {second}: it tells the core's message ({message})",
                       self.value(dialog, "description") == message)
            self.check(f"{first} and {second}: the report stops at the failing step",
                       self.output() == (partial if partial else before))
            focused = self.js("return document.activeElement")
            self.check(f"{first} and {second}: its Bulgarian button takes the focus",
                       focused.tag_name == "button" and focused.text not in ("", "OK")
                       and self.js("return arguments[0].closest('dialog') !== null", focused))
            # Behind the dialog nothing acts, even for a script's click.
            self.js("document.querySelector('input[type=radio]').click()")
            self.js("document.querySelector('button.control').click()")
            self.check(f"{first} and {second}: nothing acts behind the dialog",
                       self.output() == (partial if partial else before))
            focused.send_keys(Keys.ENTER)
            self.check(f"{first} and {second}: the dialog closes", self.wait(lambda: not self.alert()))
            self.check(f"{first} and {second}: the focus goes back to Изчисли",
                       self.active_id() == button.get_attribute("id"))
        self.calculate("5", "3")
        self.check("the page goes on after an overflow",
                   self.output() == core(self.core_text, "report", "5", "3")[0])

    def keyboard(self):
        self.open()
        active = self.driver.switch_to.active_element
        active.send_keys("12")
        ids = []
        for key in [Keys.TAB, Keys.TAB]:
            self.driver.switch_to.active_element.send_keys(key)
            ids.append(self.active_id())
        self.driver.switch_to.active_element.send_keys("10")
        for key in [Keys.TAB, Keys.TAB]:
            self.driver.switch_to.active_element.send_keys(key)
            ids.append(self.active_id())
        # Or has the lowest tab index of the options, Not the lowest index.
        expected = [self.control("button", "Изчисли").get_attribute("id"),
                    self.box("Операнд 2").get_attribute("id"),
                    self.box("Резултат").get_attribute("id"),
                    self.control("radio", OPTIONS[1]).get_attribute("id")]
        self.check(f"Tab follows the tab indices and enters the options at Or ({ids})",
                   ids == expected)
        self.count_output_writes()
        self.driver.switch_to.active_element.send_keys(Keys.DOWN)
        self.check("the arrow keys choose among the options and show the table, written once",
                   self.control("radio", OPTIONS[2]).is_selected()
                   and self.output() == core(self.core_text, "table", "2")[0]
                   and self.js("return window.writes") == 1)
        self.box("Операнд 2").click()
        for key in [Keys.TAB, Keys.TAB]:
            self.driver.switch_to.active_element.send_keys(key)
        self.check("Tab enters the options at the chosen one",
                   self.active_id() == self.control("radio", OPTIONS[2]).get_attribute("id"))
        self.control("button", "Изчисли").send_keys(Keys.ENTER)
        self.check("Enter on Изчисли calculates",
                   self.output() == core(self.core_text, "report", "12", "10")[0])
        self.box("Резултат").send_keys("abc")
        self.check("the output box cannot be edited",
                   self.output() == core(self.core_text, "report", "12", "10")[0])

    def limit(self):
        box = self.box("Операнд 1")
        cases = [("typed", "123456", "1234"), ("typed with a smiley", "12😀45", "12😀4")]
        for what, typed, kept in cases:
            self.type_into("Операнд 1", typed)
            self.check(f"{what}: {typed!r} keeps {kept!r} ({box.get_property('value')!r})",
                       box.get_property("value") == kept)
        for pasted, kept in [("98765", "9876"), ("12\n34", "12"), ("😀😀😀😀😀", "😀😀😀😀")]:
            self.type_into("Операнд 1", "")
            self.js("return navigator.clipboard.writeText(arguments[0])", pasted)
            box.send_keys(Keys.CONTROL, "v")
            self.check(f"pasting {pasted!r} keeps {kept!r} ({box.get_property('value')!r})",
                       self.wait(lambda: box.get_property("value") == kept, 3))
        box.send_keys(Keys.CONTROL, "z")
        self.check(f"Undo takes back the cut paste ({box.get_property('value')!r})",
                   self.wait(lambda: box.get_property("value") == "", 3))
        self.type_into("Операнд 1", "")
        self.cdp("Input.insertText", {"text": "123456"})  # as an input method commits text
        self.check(f"an input method's text is cut too ({box.get_property('value')!r})",
                   box.get_property("value") == "1234")

    def phone(self):
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": 360, "height": 640, "deviceScaleFactor": 3, "mobile": True})
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True})
        self.open()
        fits = self.js("""const w = document.getElementById('window').getBoundingClientRect();
            const page = document.documentElement;
            return w.left >= 0 && w.right <= page.clientWidth + 0.5
                && page.scrollWidth <= page.clientWidth;""")
        self.check("on a 360-pixel phone the window fits the width, with no sideways scrolling",
                   fits)
        self.box("Операнд 1").send_keys("5")
        self.box("Операнд 2").send_keys("3")
        rect = self.js("return arguments[0].getBoundingClientRect().toJSON()",
                       self.control("button", "Изчисли"))
        x, y = rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2
        for kind in ["touchStart", "touchEnd"]:
            points = [{"x": x, "y": y}] if kind == "touchStart" else []
            self.cdp("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
        self.check("a tap on Изчисли calculates",
                   self.wait(lambda: self.output() == core(self.core_text, "report", "5", "3")[0]))
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": False})
        # 200 % zoom on a 1280 x 800 screen: a viewport of 640 x 400 at twice the pixels.
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": 640, "height": 400, "deviceScaleFactor": 2, "mobile": False})
        self.open()
        cut = self.js("""return [...document.querySelectorAll('.control, legend')]
            .filter(e => e.scrollWidth > e.clientWidth + 1 && e.tagName !== 'TEXTAREA')
            .map(e => e.id || e.textContent)""")
        self.check(f"at 200 % zoom no control is cut off ({cut})", cut == [])
        self.check("at 200 % zoom the window fits the width",
                   self.js("return document.documentElement.scrollWidth")
                   <= self.js("return document.documentElement.clientWidth"))
        self.cdp("Emulation.clearDeviceMetricsOverride")

    def accessibility_audit(self):
        with open(self.axe, encoding="utf-8") as source:
            axe = source.read()
        for state in ["at start", "with a report", "with an overflow's dialog"]:
            if state == "with a report":
                self.calculate("12", "10")
            if state == "with an overflow's dialog":
                self.calculate("4e4", "3")
            violations = self.driver.execute_async_script(
                axe + "\nconst done = arguments[arguments.length - 1];"
                "axe.run(document).then(r => done(r.violations.map(v => v.id + ': ' + v.help)));")
            self.check(f"axe-core finds no violation {state}: {violations}", violations == [])
        self.js("document.querySelector('dialog[open]')?.close()")

    def offline(self):
        self.open()
        self.check("the service worker takes the page",
                   self.driver.execute_async_script(
                       "const done = arguments[0];"
                       "navigator.serviceWorker.ready.then(() => done(true), () => done(false));"))
        self.wait(lambda: self.js("return navigator.serviceWorker.controller !== null")
                  or self.open())
        errors = self.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
        self.check(f"the page can be installed as an app ({errors})", errors == [])
        # Offline for real: no server, nothing in the browser's HTTP cache, and an address with a
        # query, as an app's start may have; the worker alone can answer.
        port = self.server.server_port
        self.server.stop()
        self.cdp("Network.clearBrowserCache")
        try:
            self.open("/?offline")
            started = self.js("return 'ready' in document.documentElement.dataset")
            self.check("offline, a reload starts the page", started)
            if started:
                self.calculate("5", "3")
                self.check("offline, the page calculates",
                           self.output() == core(self.core_text, "report", "5", "3")[0])
        finally:
            self.server = serve(self.site, port=port)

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

    def screenshot(self, path):
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": 490, "height": 392, "deviceScaleFactor": 1, "mobile": False})
        self.open()
        self.control("radio", OPTIONS[3]).click()
        self.calculate("12", "10")
        self.js("document.activeElement.blur()")
        window = self.driver.find_element(By.ID, "window")
        window.screenshot(path)
        print(f"wrote {path}")


def main():
    site, core_text, axe = sys.argv[1:4]
    screenshot = sys.argv[4] if len(sys.argv) > 4 else ""
    suite = Suite(site, core_text, axe)
    try:
        suite.window()
        suite.reports()
        suite.truth_tables()
        suite.overflow()
        suite.keyboard()
        suite.limit()
        suite.accessibility_audit()
        suite.phone()
        suite.offline()
        suite.requests()
        if screenshot:
            suite.screenshot(screenshot)
    finally:
        suite.driver.quit()
        suite.server.shutdown()
    print(f"{suite.passed} passed, {suite.failed} failed")
    sys.exit(1 if suite.failed else 0)


if __name__ == "__main__":
    main()
