"""The keyboard on the page, in headless Chromium: Tab and Shift+Tab through every stop, the
arrow keys among the options, Enter on Изчисли, the caret in the output box, the focus around the
overflow message, and every control showing the focus, also in forced colours.

Usage: keys.py SITE CORE_TEXT
"""

import os
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from checks import core  # noqa: E402
from suite import DESKTOP, OPTIONS, PHONE, Suite, main, tab_path  # noqa: E402


class Keyboard(Suite):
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


if __name__ == "__main__":
    suite = Keyboard(*sys.argv[1:3])
    main(suite, [suite.keyboard, suite.tab_order, suite.output_caret, suite.message_focus,
                 suite.focus_shows])
