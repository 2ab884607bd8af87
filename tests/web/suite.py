"""Drives the page in headless Chromium as its users do: every control is found through the
accessibility tree by its role and name, as a screen reader finds it, and used through real
clicks, keys and taps. Reports and truth tables are compared with the desktop core's own text.

Usage: suite.py SITE CORE_TEXT AXE_JS [SCREENSHOT PHONE_SCREENSHOT]
"""

import json
import os
import sys
import time

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.action_chains import ActionChains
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
    def __init__(self, site, core_text, axe):
        super().__init__()
        self.core_text = core_text
        self.axe = axe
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

    # The checks.

    def window(self):
        self.check(f"the page is titled with the caption at its host ({self.driver.title})",
                   self.driver.title == self.caption)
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
        self.check("a screen reader is given each base-2 digit as the core says (its marks)",
                   self.box("Резултат").get_property("value")
                   == core(self.core_text, "spoken-in-place", expected)[0])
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
            # The output box and Изчисли are found before the dialog takes the page out of the
            # tree.
            self.calculate("5", "3")
            before = self.output()
            button = self.control("button", "Изчисли")
            self.check(f"{first} and {second}: the report of 5 and 3 is there before",
                       before == core(self.core_text, "report", "5", "3")[0])
            self.calculate(first, second)
            partial, message = core(self.core_text, "report", first, second)
            dialog = self.wait(lambda: self.node("dialog", self.caption))
            modal = {"name": "modal", "value": {"type": "boolean", "value": True}}
            self.check(f"{first} and {second}: a dialog titled with the caption at the page's "
                       "host, modal to assistive tools",
                       dialog and modal in dialog.get("properties", []))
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
        # None chosen, Chromium's own radio group enters at the first shown.
        expected = [self.control("button", "Изчисли").get_attribute("id"),
                    self.box("Операнд 2").get_attribute("id"),
                    self.box("Резултат").get_attribute("id"),
                    self.control("radio", OPTIONS[0]).get_attribute("id")]
        self.check(f"Tab follows the tab indices and enters the options at Not ({ids})",
                   ids == expected)
        self.count_output_writes()
        self.driver.switch_to.active_element.send_keys(Keys.DOWN)
        self.check("the arrow keys choose among the options and show the table, written once",
                   self.control("radio", OPTIONS[1]).is_selected()
                   and self.output() == core(self.core_text, "table", "1")[0]
                   and self.js("return window.writes") == 1)
        self.box("Операнд 2").click()
        for key in [Keys.TAB, Keys.TAB]:
            self.driver.switch_to.active_element.send_keys(key)
        self.check("Tab enters the options at the chosen one",
                   self.active_id() == self.control("radio", OPTIONS[1]).get_attribute("id"))
        self.control("button", "Изчисли").send_keys(Keys.ENTER)
        self.check("Enter on Изчисли calculates",
                   self.output() == core(self.core_text, "report", "12", "10")[0])
        self.box("Резултат").send_keys("abc")
        self.check("the output box cannot be edited",
                   self.output() == core(self.core_text, "report", "12", "10")[0])

    def output_copy(self):
        """What is copied from the output box is the report as shown, whole or in part, without
        the marks a screen reader hears; nothing composed by an input method stays in it."""
        self.calculate("12", "10")
        report = core(self.core_text, "report", "12", "10")[0]
        output = self.box("Резултат")
        output.click()
        for what, select, copied in [
                ("Select All", "arguments[0].select()", report),
                # "2 = 1", a mark and "1": seven characters of the box.
                ("a part of a line", "const at = arguments[0].value.indexOf('2 = 1');"
                 "arguments[0].setSelectionRange(at, at + 7)", "2 = 11")]:
            self.js(select, output)
            output.send_keys(Keys.CONTROL, "c")
            got = self.js("return navigator.clipboard.readText()")
            self.check(f"{what} and Copy give the report's text ({got!r})", got == copied)
        marked = output.get_property("value")
        self.js("arguments[0].setSelectionRange(5, 5)", output)
        self.cdp("Input.imeSetComposition", {"text": "xyz", "selectionStart": 3, "selectionEnd": 3})
        self.cdp("Input.insertText", {"text": "xyz"})
        self.check(f"an input method's composition does not stay in the output box "
                   f"({output.get_property('value')[:20]!r})",
                   self.wait(lambda: output.get_property("value") == marked, 3))

    def tab_order(self):
        for chosen in [None, 3]:
            self.open()
            if chosen is not None:
                self.control("radio", OPTIONS[chosen]).click()
            self.box("Операнд 1").click()
            path = []
            for key in [Keys.TAB] * 5 + [Keys.SHIFT] * 5:
                chain = ActionChains(self.driver)
                if key == Keys.SHIFT:
                    chain.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT)
                else:
                    chain.send_keys(Keys.TAB)
                chain.perform()
                path.append(self.measure("focusStop()"))
            self.check(f"with {OPTIONS[chosen] if chosen is not None else 'no option'} chosen, "
                       f"Tab and Shift+Tab go through every stop and the options ({path})",
                       path == tab_path(self.core_text, chosen))

    def record_statuses(self):
        """From now on, window.told lists each text put into the page's status region."""
        self.js("""window.told = [];
            new MutationObserver((records) => records.forEach((r) => r.addedNodes.forEach(
                (n) => told.push(n.textContent)))).observe(
                document.querySelector('[role=status]'), {childList: true, subtree: true});""")

    def told(self):
        return self.js("return window.told.splice(0)")

    def told_after_pause(self):
        """What was told once the keys have paused, as a full box tells its limit only then."""
        time.sleep(1)
        return self.told()

    def statuses(self):
        """What a screen reader is told without the focus moving: one polite status for each
        report, table, closed message and refused text."""
        self.open()
        status = [n for n in self.tree() if self.value(n, "role") == "status"]
        live = {p["name"]: p["value"].get("value") for p in (status or [{}])[0].get("properties", [])}
        self.check(f"the page has a polite status region from the start ({live})",
                   len(status) == 1 and live.get("live") == "polite")
        size = self.js("const r = document.querySelector('[role=status]').getBoundingClientRect();"
                       "return [r.width, r.height]")
        self.check(f"the status region takes no room on the screen ({size})", size == [1, 1])
        self.record_statuses()

        report = core(self.core_text, "status", "report", "12", "10")[0]
        self.calculate("12", "10")
        button = self.control("button", "Изчисли")
        button.send_keys(Keys.ENTER)
        told = self.told()
        self.check(f"a click and Enter on Изчисли are each told, the same text again ({told})",
                   told == [report, report])
        self.check("the focus stays on Изчисли", self.active_id() == button.get_attribute("id"))
        self.control("radio", OPTIONS[3]).click()
        told = self.told()
        self.check(f"choosing Xor tells its table ({told})",
                   told == [core(self.core_text, "status", "table", "3")[0]])
        self.overflow_message()
        self.check(f"nothing is told while the message is open ({self.js('return window.told')})",
                   self.told() == [])
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.wait(lambda: not self.alert())
        told = self.told()
        self.check(f"the message closed, what the report reached is told ({told})",
                   told == [core(self.core_text, "status", "report", "4e4", "3")[0]])
        self.check("the focus is back on Изчисли", self.active_id() == button.get_attribute("id"))

        full = "Операнд 1: до 4 знака"
        for what, act, expected in [
                ("typing 123456 into an empty box", lambda: self.type_into("Операнд 1", "123456"),
                 [full]),
                ("two more keys into the full box", lambda: self.box("Операнд 1").send_keys("78"),
                 []),
                ("a key after the full box was edited",
                 lambda: self.box("Операнд 1").send_keys(Keys.BACKSPACE, "9", "0"), [full]),
                ("a paste that a line break cuts", lambda: self.paste("Операнд 2", "12\n34"), []),
                ("a paste that the limit cuts", lambda: self.paste("Операнд 2", "98765"),
                 ["Операнд 2: до 4 знака"])]:
            act()
            told = self.told_after_pause()
            self.check(f"{what}: {expected} is told ({told})", told == expected)
        self.check("the focus stays in Операнд 2",
                   self.active_id() == self.box("Операнд 2").get_attribute("id"))

    def paste(self, name, text):
        self.type_into(name, "")
        self.js("return navigator.clipboard.writeText(arguments[0])", text)
        self.box(name).send_keys(Keys.CONTROL, "v")
        self.wait(lambda: self.box(name).get_property("value") != "", 3)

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
        # A browser that will not edit for the page (execCommand says false) still gets what fits,
        # and the page hears of the edit as of any other.
        self.js("document.execCommand = () => false")
        try:
            self.type_into("Операнд 1", "")
            self.js("window.inputs = 0;"
                    "arguments[0].addEventListener('input', () => window.inputs++, {once: true})",
                    box)
            self.js("return navigator.clipboard.writeText('98765')")
            box.send_keys(Keys.CONTROL, "v")
            self.check("without execCommand, pasting '98765' keeps '9876', with an input event "
                       f"({box.get_property('value')!r})",
                       self.wait(lambda: box.get_property("value") == "9876", 3)
                       and self.js("return window.inputs") == 1)
            self.type_into("Операнд 1", "12")
            self.cdp("Input.imeSetComposition",
                     {"text": "345", "selectionStart": 3, "selectionEnd": 3})
            self.cdp("Input.insertText", {"text": "345"})
            self.check(f"without execCommand, a composition is cut ({box.get_property('value')!r})",
                       box.get_property("value") == "1234")
        finally:
            self.js("delete document.execCommand")

    def characters(self):
        """The one table of characters both front ends keep whole, put in every way that does
        not go key by key."""
        with open(CHARACTERS, encoding="utf-8") as source:
            cases = json.load(source)["cases"]
        box = self.box("Операнд 1")
        for case in cases:
            for way in ["pasted", "committed by an input method", "composed"]:
                self.type_into("Операнд 1", case["before"])
                text = case["inserted"]
                if way == "pasted":
                    self.js("return navigator.clipboard.writeText(arguments[0])", text)
                    box.send_keys(Keys.CONTROL, "v")
                elif way == "composed":
                    end = len(text.encode("utf-16-le")) // 2
                    self.cdp("Input.imeSetComposition",
                             {"text": text, "selectionStart": end, "selectionEnd": end})
                    self.cdp("Input.insertText", {"text": text})
                else:
                    self.cdp("Input.insertText", {"text": text})
                self.check(f"{case['what']}, {way}: {case['before'] + text!r} keeps "
                           f"{case['kept']!r} ({box.get_property('value')!r})",
                           self.wait(lambda: box.get_property("value") == case["kept"], 2))

    def without_segmenter(self):
        """A browser without Intl.Segmenter (Firefox before 125) still keeps the limit, by code
        points."""
        script = self.cdp("Page.addScriptToEvaluateOnNewDocument",
                          {"source": "delete Intl.Segmenter"})["identifier"]
        try:
            self.open()
            box = self.box("Операнд 1")
            for typed, kept in [("123456", "1234"), ("12😀45", "12😀4")]:
                self.type_into("Операнд 1", typed)
                self.check(f"without Intl.Segmenter {typed!r} keeps {kept!r} "
                           f"({box.get_property('value')!r})", box.get_property("value") == kept)
        finally:
            self.cdp("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script})
            self.open()

    def typing_over(self):
        box = self.box("Операнд 1")
        for what, selection, typed, kept in [("all of a full box", (0, 4), "5", "5"),
                                             ("two of a full box's characters", (1, 3), "98",
                                              "1984")]:
            self.type_into("Операнд 1", "1234")
            self.js("arguments[0].setSelectionRange(...arguments[1])", box, selection)
            box.send_keys(typed)
            self.check(f"typed over {what}, {typed!r} goes in ({box.get_property('value')!r})",
                       box.get_property("value") == kept)
        # A paste replaces the selection with what fits, as typing does, even with nothing.
        self.type_into("Операнд 1", "1234")
        self.js("arguments[0].select()", box)
        self.js("return navigator.clipboard.writeText(arguments[0])", "\n56")
        box.send_keys(Keys.CONTROL, "v")
        self.check("a paste that starts with a line break over a selected full box deletes the "
                   f"selection ({box.get_property('value')!r})",
                   self.wait(lambda: box.get_property("value") == "", 3))
        self.type_into("Операнд 1", "12")
        self.cdp("Input.imeSetComposition", {"text": "345", "selectionStart": 3, "selectionEnd": 3})
        self.cdp("Input.insertText", {"text": "345"})
        self.check(f"a composition is cut ({box.get_property('value')!r})",
                   box.get_property("value") == "1234")
        box.send_keys(Keys.CONTROL, "z")
        self.check(f"Undo takes back the cut composition ({box.get_property('value')!r})",
                   self.wait(lambda: box.get_property("value") == "12", 2))
        # Where the text around a composition is not what it was when it began, the box keeps
        # what it holds, cut to fit, and never the text it held before.
        for what, start, text, kept in [
                ("that rewrote the text before the caret", True, "91234567", "9123"),
                ("whose start never came", False, "56789", "5678")]:
            self.type_into("Операнд 1", "12")
            self.cdp("Input.imeSetComposition",
                     {"text": "3", "selectionStart": 1, "selectionEnd": 1})
            self.cdp("Input.insertText", {"text": "3"})  # a composition that began at 12
            self.js("""const [box, start, text] = arguments;
                if (start) box.dispatchEvent(new CompositionEvent("compositionstart"));
                box.value = text;
                box.dispatchEvent(new CompositionEvent("compositionend", {data: text}));""",
                    box, start, text)
            self.check(f"an input method {what}: {text!r} keeps {kept!r} "
                       f"({box.get_property('value')!r})", box.get_property("value") == kept)

    def output_caret(self):
        """Tab into the output box: its text is read from the start, wherever it came from."""
        for what, show in [("a report", lambda: self.calculate("12", "10")),
                           ("a table", lambda: self.control("radio", OPTIONS[5]).click())]:
            show()
            self.box("Операнд 2").click()
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
            state = self.js("const e = document.activeElement;"
                            "return [e.id, e.selectionStart, e.selectionEnd, e.scrollTop]")
            self.check(f"after {what}, Tab puts the caret at the start of the output box, at its "
                       f"top ({state})", state == ["Text1-0", 0, 0, 0])

    def message_focus(self):
        for how, close in [("its button", "d.querySelector('button').click()"),
                           ("Escape", "d.dispatchEvent(new Event('cancel', {cancelable: true}))")]:
            self.overflow_message()
            # The user's next Tab comes at once; later the focus must still be where it went.
            state = self.driver.execute_async_script(
                "const done = arguments[arguments.length - 1];"
                "const d = document.querySelector('dialog[open]');" + close + ";"
                "const back = document.activeElement.id;"
                "document.getElementById('Text2-1').focus();"
                "setTimeout(() => done([d.open, back, document.activeElement.id]), 100);")
            self.check(f"closed by {how}, the focus is on Изчисли in the same task, and stays "
                       f"where the next Tab takes it ({state})",
                       state == [False, "Command1-0", "Text2-1"])
        for what, metrics, touch, press in [("a click", DESKTOP, False, self.click_at),
                                            ("a tap", PHONE, True, self.tap)]:
            self.screen(metrics, touch)
            self.open()
            self.overflow_message()
            for where in ["#Label1-0", "fieldset > label", "#Text1-0", "dialog[open] p"]:
                element = self.driver.find_element(By.CSS_SELECTOR, where)
                _, x, y = self.centre(element)
                press(x, y)
                focused = self.js("return document.activeElement"
                                  " === document.querySelector('dialog[open] button')")
                self.check(f"{what} on {where} behind the open message keeps the focus on its "
                           "button", focused)
            self.close_message()
        self.screen(DESKTOP, False)

    def reading_order(self):
        """Both layouts: the stored reading order, each caption above its box, centred on it."""
        expected = ["Label1-0", "Label1-1", "Text2-0", "Command1-0", "Label1-2", "Text2-1",
                    "Text1-0", "Frame1-0"] + [f"Option1-{i}" for i in range(6)]
        for what, metrics, touch in [("the stored window", DESKTOP, False),
                                     ("a phone", PHONE, True)]:
            self.screen(metrics, touch)
            self.open()
            order = self.js("return [...document.querySelectorAll('#window .control')]"
                            ".map(e => (e.querySelector(':scope > input[type=radio]') || e).id)")
            self.check(f"{what}: the page holds the controls in the reading order ({order})",
                       order == expected)
            placed = self.measure("""[['Label1-1', 'Text2-0'], ['Label1-2', 'Text2-1']]
              .map(([l, b]) => {
                const label = document.getElementById(l), box = document.getElementById(b);
                const range = document.createRange();
                range.selectNodeContents(label);
                const [r, t, s] = [rect(label), rect(box), range.getBoundingClientRect()];
                return [label.nextElementSibling === box, r.bottom <= t.top + 1,
                        Math.abs((r.left + r.right) - (t.left + t.right)) <= 2,
                        Math.abs((s.left + s.right) - (r.left + r.right)) <= 2,
                        getComputedStyle(box).textAlign];
            })""")
            self.check(f"{what}: each caption just before its box, above it, both centred "
                       f"({placed})", placed == [[True, True, True, True, "center"]] * 2)
            for column in [["Label1-0", "Label1-1", "Text2-0", "Command1-0"],
                           [f"Option1-{i}" for i in range(6)]]:
                tops = self.measure("arguments[0].map(id => rect(document.getElementById(id)).top)",
                                    column)
                self.check(f"{what}: {column} from top to bottom ({tops})",
                           tops == sorted(tops) and len(set(tops)) == len(tops))

    def finger_layout(self):
        """Phones, 400 % zoom and a tablet: nothing scaled, every target big enough and apart,
        every text readable, nothing to scroll sideways."""
        for what, metrics, touch in [("a 360-pixel phone", PHONE, True),
                                     ("a 320-pixel phone", {**PHONE, "width": 320}, True),
                                     ("a phone turned sideways", {**PHONE, "width": 640,
                                                                  "height": 360}, True),
                                     ("400 % zoom", ZOOMED, False),
                                     ("a 1024-pixel tablet", {**DESKTOP, "mobile": True}, True)]:
            # From the stored window to this screen without a reload, as a resize or rotation.
            self.screen(DESKTOP, False)
            self.open()
            self.screen(metrics, touch)
            for state in ["", " with the message"]:
                if state:
                    self.overflow_message()
                small = self.measure("small()")
                self.check(f"{what}{state}: every target is at least 44 x 44 ({small})",
                           small == [])
                both = self.measure("overlapping(targets())")
                self.check(f"{what}{state}: no two targets overlap ({both})", both == [])
                tiny = self.measure("""texts().filter(e => parseFloat(getComputedStyle(e).fontSize)
                    < (e.matches('input, textarea') ? 16 : 14)).map(name)""")
                self.check(f"{what}{state}: box text at 16 px, other text at 14 px or more "
                           f"({tiny})", tiny == [])
                wide = self.measure("""(() => {
                    const d = message(), page = document.documentElement;
                    return [page.scrollWidth - page.clientWidth]
                        .concat(d ? [rect(d).right - innerWidth, -rect(d).left] : []); })()""")
                self.check(f"{what}{state}: nothing to scroll sideways, the message on the "
                           f"screen ({wide})", all(w <= 0.5 for w in wide))
            self.close_message()
            scale = self.js("const w = document.getElementById('window');"
                            "return w.getBoundingClientRect().width / w.offsetWidth")
            self.check(f"{what}: nothing is scaled ({scale})", abs(scale - 1) < 0.01)
            output = self.measure("""(() => { const o = document.getElementById('Text1-0');
                const w = document.getElementById('window'), style = getComputedStyle(o);
                const inside = w.clientWidth - 2 * parseFloat(getComputedStyle(w).paddingLeft);
                return [rect(o).width >= inside - 1,
                        o.clientHeight >= 8 * parseFloat(style.lineHeight),
                        o.scrollWidth <= o.clientWidth]; })()""")
            self.check(f"{what}: the output box across the width, 8 lines high, its text "
                       f"wrapped ({output})", output == [True, True, True])
            keyboard = self.js("return [...document.querySelectorAll('input[type=text]')]"
                               ".map(e => e.inputMode || 'text')")
            self.check(f"{what}: the boxes bring up the keyboard with minus, point and e "
                       f"({keyboard})", keyboard == ["text", "text"])
        self.screen(DESKTOP, False)

    def taps(self):
        self.screen(PHONE, True)
        self.open()
        self.box("Операнд 1").send_keys("5")
        self.box("Операнд 2").send_keys("3")
        _, x, y = self.centre(self.control("button", "Изчисли"))
        self.tap(x, y)
        self.check("a tap on Изчисли calculates",
                   self.wait(lambda: self.output() == core(self.core_text, "report", "5", "3")[0]))
        rows = self.driver.find_elements(By.CSS_SELECTOR, "fieldset > label")
        for index, row in enumerate(rows):
            for edge in ["top", "bottom"]:
                r, x, _ = self.centre(row)
                self.tap(r["x"] + 1 if edge == "top" else x,
                         r["y"] + 1 if edge == "top" else r["y"] + r["height"] - 1)
                expected = core(self.core_text, "table", str(index))[0]
                self.check(f"a tap 1 px inside the {edge} edge of {OPTIONS[index]} chooses it",
                           self.wait(lambda: self.output() == expected, 2)
                           and self.control("radio", OPTIONS[index]).is_selected())
        self.screen(DESKTOP, False)

    def text_spacing(self):
        """WCAG's text spacing, set on a phone and kept through resizes to other screens."""
        self.screen(PHONE, True)
        self.open()
        self.measure("spaceText()")
        for what, metrics, touch in [("a phone", PHONE, True), ("1024 pixels", DESKTOP, False),
                                     ("400 % zoom", ZOOMED, False),
                                     ("200 % zoom", HALF_ZOOMED, False)]:
            self.screen(metrics, touch)
            for state in ["", " with the message"]:
                if state:
                    self.overflow_message()
                # A media query's change comes with the next frame.
                self.wait(lambda: self.measure("clipped()") == [], 1)
                cut = self.measure("clipped()")
                self.check(f"text spacing at {what}{state}: no text is cut ({cut})", cut == [])
                both = self.measure("overlapping(texts())")
                self.check(f"text spacing at {what}{state}: no text overlaps another ({both})",
                           both == [])
            self.close_message()
        # Set or taken away on the stored window itself.
        stored = "const r = document.getElementById('Command1-0').getBoundingClientRect();" \
            "return [r.width, r.height]"
        self.measure("plainText()")
        self.check("without text spacing the stored window is back",
                   self.wait(lambda: self.js(stored) == [97, 33], 1))
        self.measure("spaceText()")
        self.wait(lambda: self.measure("clipped()") == [], 1)
        cut, both = self.measure("clipped()"), self.measure("overlapping(texts())")
        self.check(f"text spacing set on the stored window: no text is cut or overlaps another "
                   f"({cut}, {both})", cut == [] and both == [])
        self.screen(DESKTOP, False)

    def colours(self):
        """The window's own colours, even where the browser darkens pages on its own."""
        def picture():
            self.js("document.activeElement.blur()")  # no blinking caret
            return self.cdp("Page.captureScreenshot",
                            {"clip": {"x": 0, "y": 0, "width": 1024, "height": 400,
                                      "scale": 1}})["data"]
        self.open()
        light = picture()
        self.cdp("Emulation.setAutoDarkModeOverride", {"enabled": True})
        self.cdp("Emulation.setEmulatedMedia",
                 {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        self.open()
        self.check("in a browser's dark mode the page keeps its colours", picture() == light)
        self.cdp("Emulation.setAutoDarkModeOverride", {})
        self.cdp("Emulation.setEmulatedMedia", {"features": []})

    def focus_shows(self):
        """Every control looks different with the focus, also in forced colours (Windows' high
        contrast), where Изчисли keeps a boundary."""
        order = ["Text2-0", "Command1-0", "Text2-1", "Text1-0", "Option1-0"]

        def picture(id_):
            r = self.js("return document.getElementById(arguments[0]).getBoundingClientRect()"
                        ".toJSON()", id_)
            clip = {"x": r["x"] - 4, "y": r["y"] - 4, "width": r["width"] + 8,
                    "height": r["height"] + 8, "scale": 1}
            return self.cdp("Page.captureScreenshot", {"clip": clip})["data"]

        for colours in ["none", "active"]:
            self.cdp("Emulation.setEmulatedMedia",
                     {"features": [{"name": "forced-colors", "value": colours}]})
            self.open()
            if colours == "active":
                border = self.js("const s = getComputedStyle(document.getElementById("
                                 "'Command1-0')); return [s.borderTopStyle,"
                                 " parseFloat(s.borderTopWidth)]")
                self.check(f"in forced colours Изчисли has a boundary ({border})",
                           border[0] not in ("none", "hidden") and border[1] >= 1)
            # A click on the heading takes the focus away, and Tab goes on from there.
            _, x, y = self.centre(self.driver.find_element(By.ID, "Label1-0"))
            self.click_at(x, y)
            unfocused = {id_: picture(id_) for id_ in order}
            for id_ in order:
                ActionChains(self.driver).send_keys(Keys.TAB).perform()
                self.check(f"forced colours {colours}: Tab reaches {id_}", self.active_id() == id_)
                self.check(f"forced colours {colours}: {id_} shows the focus",
                           picture(id_) != unfocused[id_])
        self.cdp("Emulation.setEmulatedMedia", {"features": []})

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
        """WCAG 2.2 AA and axe's best practice. Only the stored window with a mouse may have
        targets under 24 pixels: its options keep the browser's own size, which WCAG excepts."""
        with open(self.axe, encoding="utf-8") as source:
            axe = source.read()
        tags = ["wcag2a", "wcag2aa", "wcag21aa", "wcag22aa", "best-practice"]
        for screen, metrics, touch in [("at 1024 pixels", DESKTOP, False),
                                       ("on a 360-pixel phone", PHONE, True)]:
            self.screen(metrics, touch)
            self.open()
            rules = {"target-size": {"enabled": False}} if not touch else {}
            for state in ["at start", "with a report", "with an overflow's dialog"]:
                if state == "with a report":
                    self.calculate("12", "10")
                if state == "with an overflow's dialog":
                    self.overflow_message()
                violations = self.driver.execute_async_script(
                    axe + "\nconst done = arguments[arguments.length - 1];"
                    "axe.run(document, {runOnly: {type: 'tag', values: arguments[0]},"
                    " rules: arguments[1]})"
                    ".then(r => done(r.violations.map(v => v.id + ': ' + v.help)));", tags, rules)
                self.check(f"axe-core finds no violation {screen} {state}: {violations}",
                           violations == [])
            self.close_message()
        self.screen(DESKTOP, False)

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

    def screenshot(self, path, phone_path):
        """The stored window, and a phone's screen, after choosing Xor and calculating 12 and 10."""
        for where, metrics, touch in [(path, {**DESKTOP, "width": 640, "height": 480}, False),
                                      (phone_path, {**PHONE, "deviceScaleFactor": 2}, True)]:
            self.screen(metrics, touch)
            self.open()
            self.control("radio", OPTIONS[3]).click()
            self.calculate("12", "10")
            self.js("document.activeElement.blur()")
            if touch:
                self.js("window.scrollTo(0, 0)")
                self.driver.get_screenshot_as_file(where)
            else:
                self.driver.find_element(By.ID, "window").screenshot(where)
            print(f"wrote {where}")


def main():
    site, core_text, axe = sys.argv[1:4]
    screenshots = sys.argv[4:6]
    suite = Suite(site, core_text, axe)
    parts = [
        suite.window, suite.reports, suite.truth_tables, suite.overflow, suite.keyboard,
        suite.output_copy, suite.tab_order, suite.statuses, suite.limit, suite.characters, suite.without_segmenter,
        suite.typing_over, suite.output_caret, suite.message_focus, suite.reading_order,
        suite.finger_layout, suite.taps, suite.text_spacing, suite.focus_shows, suite.colours,
        suite.accessibility_audit, suite.phone, suite.offline, suite.requests]
    if screenshots:
        parts.append(lambda: suite.screenshot(*screenshots))
    sys.exit(suite.run(parts))


if __name__ == "__main__":
    main()
