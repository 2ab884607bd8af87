"""The page as a screen reader meets it, in headless Chromium: the window's controls by role and
name, what the polite status tells after each report, table, closed message and refused text,
and axe-core's audit of WCAG 2.2 AA at 1024 and 360 pixels.

Usage: accessibility.py SITE CORE_TEXT AXE_JS
"""

import os
import sys
import time

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from checks import core  # noqa: E402
from suite import DESKTOP, OPTIONS, PHONE, Suite, main  # noqa: E402


class Accessibility(Suite):
    def __init__(self, site, core_text, axe):
        super().__init__(site, core_text)
        self.axe = axe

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

    def record_statuses(self):
        """From now on, window.told lists each text put into the page's status region."""
        self.js("""window.told = [];
            new MutationObserver((records) => records.forEach((r) => r.addedNodes.forEach(
                (n) => told.push(n.textContent)))).observe(
                document.querySelector('[role=status]'), {childList: true, subtree: true});""")

    def told(self):
        return self.js("return window.told.splice(0)")

    def told_after_pause(self, expected):
        """What was told once the keys have paused, as a full box tells its limit only then: as
        many texts as `expected` once they have come, however slow the machine; where none is
        expected, what came in twice the pause, which is when one would have come."""
        if expected:
            self.wait(lambda: self.js("return window.told.length") >= len(expected))
        else:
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
            told = self.told_after_pause(expected)
            self.check(f"{what}: {expected} is told ({told})", told == expected)
        self.check("the focus stays in Операнд 2",
                   self.active_id() == self.box("Операнд 2").get_attribute("id"))

    def paste(self, name, text):
        self.type_into(name, "")
        self.js("return navigator.clipboard.writeText(arguments[0])", text)
        self.box(name).send_keys(Keys.CONTROL, "v")
        self.wait(lambda: self.box(name).get_property("value") != "", 3)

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


if __name__ == "__main__":
    suite = Accessibility(*sys.argv[1:4])
    main(suite, [suite.window, suite.statuses, suite.accessibility_audit])
