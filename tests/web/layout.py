"""The page's layout, in headless Chromium: the reading order; phones, a tablet and 400 % zoom
(targets, overlap, text sizes, sideways scrolling, taps); text spacing through resizes; dark
mode; 200 % zoom; and, when asked, the README's screenshots.

Usage: layout.py SITE CORE_TEXT [SCREENSHOT PHONE_SCREENSHOT]
"""

import os
import sys

from selenium.webdriver.common.by import By

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from checks import core  # noqa: E402
from suite import DESKTOP, HALF_ZOOMED, OPTIONS, PHONE, ZOOMED, Suite, main  # noqa: E402


class Layout(Suite):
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


if __name__ == "__main__":
    suite = Layout(*sys.argv[1:3])
    screenshots = sys.argv[3:5]
    main(suite, [suite.reading_order, suite.finger_layout, suite.taps, suite.text_spacing,
                 suite.colours, suite.phone]
         + ([lambda: suite.screenshot(*screenshots)] if screenshots else []))
