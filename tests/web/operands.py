"""The operand boxes on the page, in headless Chromium: at most 4 characters as the user sees
them, typed, pasted, from an input method, composed or over a selection, with and without the
browser's own editing and Intl.Segmenter; Undo; a long paste read only as far as what fits; the
table of characters both front ends keep whole.

Usage: operands.py SITE CORE_TEXT
"""

import json
import sys

from selenium.webdriver.common.keys import Keys

from suite import CHARACTERS, Suite, main


class Operands(Suite):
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

    def long_paste(self):
        """A paste is read only as far as the few characters that can fit, as the core's own test
        counts it: of a megabyte the page takes no longer a piece than of a kilobyte."""
        box = self.box("Операнд 1")
        longest = {}
        for what, length in [("a kilobyte", 1024), ("a megabyte", 1024 * 1024)]:
            self.type_into("Операнд 1", "")
            self.js("return navigator.clipboard.writeText('7'.repeat(arguments[0]))", length)
            # The page takes its pieces of a JavaScript string with slice.
            self.js("""const length = arguments[0], slice = window.ownSlice = String.prototype.slice;
                window.longest = 0;
                String.prototype.slice = function (...range) {
                    const piece = slice.apply(this, range);
                    if (this.length === length) longest = Math.max(longest, piece.length);
                    return piece;
                };""", length)
            try:
                box.send_keys(Keys.CONTROL, "v")
                kept = self.wait(lambda: box.get_property("value") == "7777")
            finally:
                self.js("String.prototype.slice = window.ownSlice")
            longest[what] = self.js("return window.longest")
            self.check(f"a paste of {what} of digits keeps '7777' ({box.get_property('value')!r})",
                       kept)
        self.check("of a paste the page reads no more of a megabyte than of a kilobyte, and less "
                   f"than the kilobyte ({longest})",
                   0 < longest["a megabyte"] == longest["a kilobyte"] < 1024)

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


if __name__ == "__main__":
    suite = Operands(*sys.argv[1:3])
    main(suite, [suite.limit, suite.long_paste, suite.characters, suite.without_segmenter,
                 suite.typing_over])
