"""The page's two handlers and the overflow message, in headless Chromium: Изчисли shows the
desktop core's report and each option its truth table, written once; an overflow opens a dialog
with the core's message over the partial report, and nothing behind it acts, not even a click at
an option's place; what is copied of the output box is the report as shown.

Usage: handlers.py SITE CORE_TEXT
"""

import os
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from checks import core  # noqa: E402
from suite import OPTIONS, Suite, main  # noqa: E402


class Handlers(Suite):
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

    def behind_message(self):
        """Behind the open message a click chooses no option, a real one at an option's place or a
        script's: once the message is closed none is chosen, and the output box still holds the
        report as far as it went."""
        partial = core(self.core_text, "report", "4e4", "3")[0]
        chosen = ("return [...document.querySelectorAll('input[type=radio]')]"
                  ".filter((r) => r.checked).map((r) => r.id)")
        for way in ["a click at its place", "a script's click"]:
            self.open()
            option = self.control("radio", OPTIONS[0])  # before the message hides the page
            self.overflow_message()
            if way == "a script's click":
                self.js("arguments[0].click()", option)
            else:
                shown = self.js("const r = arguments[0].getBoundingClientRect();"
                                "return document.elementFromPoint(r.x + r.width / 2,"
                                " r.y + r.height / 2) === arguments[0]", option)
                self.check(f"the open message leaves {OPTIONS[0]} to click", shown)
                ActionChains(self.driver).move_to_element(option).click().perform()
            self.close_message()
            self.wait(lambda: not self.alert())
            self.check(f"{way} on {OPTIONS[0]} behind the open message: once it is closed no "
                       f"option is chosen ({self.js(chosen)}) and the partial report stays",
                       self.js(chosen) == [] and self.output() == partial)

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


if __name__ == "__main__":
    suite = Handlers(*sys.argv[1:3])
    main(suite, [suite.reports, suite.truth_tables, suite.overflow, suite.behind_message,
                 suite.output_copy])
