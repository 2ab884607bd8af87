"""Drives the real Kelvaro through AT-SPI, as a screen reader or voice control does: every control
is found by its role and name, operated through its actions and editable text, and read through
its Text interface; focus and checked events are listened for.

Usage: suite.py PROGRAM CORE_TEXT x11|wayland [SCREENSHOT]
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from checks import Checks, core, wait_until  # noqa: E402

OPTIONS = ["Not - Отрицание", "Or - Или", "And - И", "Xor - Неравнозначност",
           "Eqv - Еквивалентност", "Imp - Импликация"]


class Events:
    """Focus and checked events, as (kind, role, name), gathered while the main loop runs."""

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(
            self._record, "object:state-changed:focused", "object:state-changed:checked")

    def _record(self, event):
        if event.detail1:
            kind = event.type.split(":")[-1]
            self.seen.append((kind, event.source.getRoleName(), event.source.name))

    def clear(self):
        self.seen.clear()


def pump(seconds=0.0):
    """Lets AT-SPI deliver what is waiting, for at least `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(condition, timeout=10.0):
    # The tree may be changing under us.
    return wait_until(condition, timeout, ignored=Exception, before=pump)


class Suite(Checks):
    def __init__(self, program, core_text, display):
        super().__init__()
        self.core_text = core_text
        # A screen reader reads the output box as a listener hears it, base-2 digits one by one.
        self.report_12_10 = self.spoken(core(core_text, "report", "12", "10")[0])
        self.caption = core(core_text, "caption")[0]
        self.display = display
        self.skipped = 0
        self.events = Events()
        self.process = subprocess.Popen([program], stderr=subprocess.DEVNULL)
        self.app = wait_for(self._find_app, timeout=30)
        if not self.app:
            print("FAILED: the program never reached the accessibility bus")
            sys.exit(1)
        self.frame = wait_for(lambda: self.find(self.app, pyatspi.ROLE_FRAME))

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app and app.name == "Kelvaro" and app.get_process_id() == self.process.pid:
                return app
        return None

    def activate(self):
        """Gives the window the keyboard focus, as a desktop does with a new window. A headless
        Weston has no keyboard, so no window there ever has the focus."""
        if self.display != "x11":
            return False
        windows = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.process.pid)],
            check=True, capture_output=True, text=True, timeout=20).stdout.split()
        subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=True, timeout=20)
        return True

    def skip(self, what):
        self.skipped += 1
        print(f"skipped on {self.display}: {what}")

    def spoken(self, text):
        """What a listener hears of the core's `text`."""
        return core(self.core_text, "spoken", text)[0]

    def find(self, root, role, name=None):
        return pyatspi.findDescendant(
            root, lambda a: a.getRole() == role and (name is None or a.name == name))

    def text(self, accessible):
        text = accessible.queryText()
        return text.getText(0, text.characterCount)

    def act(self, accessible, action_name):
        """Does the action; False when the control does not offer it now."""
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if action_name not in names:
            return False
        action.doAction(names.index(action_name))
        return True

    def states(self, accessible):
        return accessible.getState()

    # The checks, in the order a pupil would meet them.

    def tree(self):
        frame = self.frame
        self.check("the window is a frame named by its caption",
                   frame and frame.name == self.caption)
        extents = frame.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        self.check(f"the window is 490 x 392 ({extents.width} x {extents.height})",
                   (extents.width, extents.height) == (490, 392))
        self.check("the heading", self.find(frame, pyatspi.ROLE_HEADING, "Зоранта"))
        for name in ["Операнд 1", "Операнд 2"]:
            self.check(f"the label {name}", self.find(frame, pyatspi.ROLE_LABEL, name))
            box = self.find(frame, pyatspi.ROLE_TEXT, name)
            self.check(f"the operand box {name} is editable and empty",
                       box and self.states(box).contains(pyatspi.STATE_EDITABLE)
                       and self.text(box) == "")
        output = self.find(frame, pyatspi.ROLE_TEXT, "Резултат")
        self.check("the output box is read-only and holds the description",
                   output and not self.states(output).contains(pyatspi.STATE_EDITABLE)
                   and self.text(output).startswith("Регистрите на процесора")
                   and "Тема на проекта: Зоранта." in self.text(output))
        self.check("the Calculate button", self.find(frame, pyatspi.ROLE_PUSH_BUTTON, "Изчисли"))
        self.check("the frame of the options",
                   self.find(frame, pyatspi.ROLE_PANEL, "Вид побитови операции"))
        for name in OPTIONS:
            option = self.find(frame, pyatspi.ROLE_RADIO_BUTTON, name)
            self.check(f"the option {name}, not chosen",
                       option and not self.states(option).contains(pyatspi.STATE_CHECKED))
        first = self.find(frame, pyatspi.ROLE_TEXT, "Операнд 1")
        if self.activate():
            self.check("the focus starts on the first operand",
                       wait_for(lambda: self.states(first).contains(pyatspi.STATE_FOCUSED)))
        else:
            self.skip("the focus, which needs a keyboard")

    def calculation(self):
        frame = self.frame
        self.find(frame, pyatspi.ROLE_TEXT, "Операнд 1").queryEditableText().setTextContents("12")
        self.find(frame, pyatspi.ROLE_TEXT, "Операнд 2").queryEditableText().setTextContents("10")
        button = self.find(frame, pyatspi.ROLE_PUSH_BUTTON, "Изчисли")
        self.events.clear()
        button.queryComponent().grabFocus()
        if self.display == "x11":
            self.check("the Calculate button takes the focus and says so",
                       wait_for(lambda: ("focused", "push button", "Изчисли") in self.events.seen))
        self.act(button, "Press")
        output = self.find(frame, pyatspi.ROLE_TEXT, "Резултат")
        self.check("the report for 12 and 10",
                   wait_for(lambda: self.text(output) == self.report_12_10))

    def empty_boxes(self):
        frame = self.frame
        boxes = [self.find(frame, pyatspi.ROLE_TEXT, name) for name in ["Операнд 1", "Операнд 2"]]
        for box in boxes:
            box.queryEditableText().setTextContents("")
        self.act(self.find(frame, pyatspi.ROLE_PUSH_BUTTON, "Изчисли"), "Press")
        self.check("empty operand boxes become 0",
                   wait_for(lambda: [self.text(box) for box in boxes] == ["0", "0"]))

    def truth_tables(self):
        frame = self.frame
        output = self.find(frame, pyatspi.ROLE_TEXT, "Резултат")
        for index, name in enumerate(OPTIONS):
            option = self.find(frame, pyatspi.ROLE_RADIO_BUTTON, name)
            self.events.clear()
            self.act(option, "Toggle")
            self.check(f"choosing {name} says it is checked",
                       wait_for(lambda: ("checked", "radio button", name) in self.events.seen))
            table = core(self.core_text, "table", str(index))[0]
            self.check(f"choosing {name} shows its table",
                       wait_for(lambda: self.text(output) == table))

    def overflow(self):
        frame = self.frame
        self.find(frame, pyatspi.ROLE_TEXT, "Операнд 1").queryEditableText().setTextContents("4e4")
        self.find(frame, pyatspi.ROLE_TEXT, "Операнд 2").queryEditableText().setTextContents("3")
        self.act(self.find(frame, pyatspi.ROLE_PUSH_BUTTON, "Изчисли"), "Press")
        alert = wait_for(lambda: self.find(self.app, pyatspi.ROLE_ALERT))
        self.check("an overflow shows an alert", alert)
        if not alert:
            return
        self.check("the alert is titled with the caption", alert.name == frame.name)
        message = " ".join(
            label.name for label in pyatspi.findAllDescendants(
                alert, lambda a: a.getRole() == pyatspi.ROLE_LABEL))
        partial, expected = core(self.core_text, "report", "4e4", "3")
        self.check(f"the alert says the core's message ({message})", expected in message)
        output = self.find(frame, pyatspi.ROLE_TEXT, "Резултат")
        self.check("the report stops at the failing step",
                   self.text(output) == self.spoken(partial))
        button = self.find(alert, pyatspi.ROLE_PUSH_BUTTON)
        self.check(f"the alert's button is in Bulgarian ({button.name if button else None})",
                   button and button.name and button.name != "OK")
        self.act(button, "Press")
        self.check("the alert goes away", wait_for(lambda: not self.showing_alerts()))
        self.find(frame, pyatspi.ROLE_TEXT, "Операнд 1").queryEditableText().setTextContents("12")
        self.find(frame, pyatspi.ROLE_TEXT, "Операнд 2").queryEditableText().setTextContents("10")
        self.act(self.find(frame, pyatspi.ROLE_PUSH_BUTTON, "Изчисли"), "Press")
        self.check("the program goes on after an overflow",
                   wait_for(lambda: self.text(output) == self.report_12_10))

    def showing_alerts(self):
        return pyatspi.findAllDescendants(
            self.app, lambda a: a.getRole() == pyatspi.ROLE_ALERT
            and self.states(a).contains(pyatspi.STATE_SHOWING))

    def text_questions(self):
        """What a screen reader asks when the user moves by character, word, sentence or line:
        every offset from -1 to one past the end, every boundary, before, at and after. Qt 6.4's
        own line edit spun for ever on Atspi.Text.get_text_at_offset(box, -1, WORD_START) with
        "12" in the box, and never answered again."""
        frame = self.frame
        first = self.find(frame, pyatspi.ROLE_TEXT, "Операнд 1")
        first.queryEditableText().setTextContents("12")
        self.act(self.find(frame, pyatspi.ROLE_RADIO_BUTTON, "Not - Отрицание"), "Toggle")
        boxes = [first, self.find(frame, pyatspi.ROLE_TEXT, "Операнд 2"),
                 self.find(frame, pyatspi.ROLE_TEXT, "Резултат")]
        boundaries = [pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START,
                      pyatspi.TEXT_BOUNDARY_WORD_END, pyatspi.TEXT_BOUNDARY_SENTENCE_START,
                      pyatspi.TEXT_BOUNDARY_SENTENCE_END, pyatspi.TEXT_BOUNDARY_LINE_START,
                      pyatspi.TEXT_BOUNDARY_LINE_END]
        pyatspi.setTimeout(2000, 15000)  # a question not answered in 2 s counts as a hang
        unanswered = []
        questions = ((box.name, box.queryText(), ask_name, offset, boundary)
                     for box in boxes
                     for offset in range(-1, box.queryText().characterCount + 2)
                     for boundary in boundaries
                     for ask_name in ("getTextBeforeOffset", "getTextAtOffset",
                                      "getTextAfterOffset"))
        for name, text, ask_name, offset, boundary in questions:
            try:
                getattr(text, ask_name)(offset, boundary)
            except Exception as error:  # a time-out, or a program that is gone
                unanswered.append(f"{name} {ask_name}({offset}, {boundary}): {error}")
                if len(unanswered) > 2:
                    break  # a program that hangs answers nothing more
        self.check("every text question is answered at once: " + "; ".join(unanswered[:3]),
                   not unanswered)
        self.check("the program still answers after them",
                   self.text(first) == "12" and frame.name == self.caption)

    def alert_blocks_the_window(self):
        """The message box blocks the mouse and the keys, not an assistive tool: three AT-SPI
        presses on Изчисли with 4e4 in the first box once stacked four alerts, and an AT-SPI
        toggle on an option replaced the partial report behind the alert."""
        frame = self.frame
        first = self.find(frame, pyatspi.ROLE_TEXT, "Операнд 1")
        first.queryEditableText().setTextContents("4e4")
        self.find(frame, pyatspi.ROLE_TEXT, "Операнд 2").queryEditableText().setTextContents("3")
        button = self.find(frame, pyatspi.ROLE_PUSH_BUTTON, "Изчисли")
        button.queryComponent().grabFocus()
        for _ in range(3):
            self.act(button, "Press")
        wait_for(self.showing_alerts)
        output = self.find(frame, pyatspi.ROLE_TEXT, "Резултат")
        partial = self.text(output)
        self.act(self.find(frame, pyatspi.ROLE_RADIO_BUTTON, "Imp - Импликация"), "Toggle")
        first.queryEditableText().setTextContents("5")
        pump(0.5)
        self.check(f"three presses show one alert ({len(self.showing_alerts())})",
                   len(self.showing_alerts()) == 1)
        self.check("a toggle behind the alert leaves the partial report",
                   self.text(output) == partial and partial.endswith("3 = 1 1\n"))
        self.check("the first box keeps its text behind the alert", self.text(first) == "4e4")
        self.act(self.find(self.showing_alerts()[0], pyatspi.ROLE_PUSH_BUTTON), "Press")
        self.check("the alert goes away", wait_for(lambda: not self.showing_alerts()))
        if self.display == "x11":
            self.check("the focus goes back to Изчисли",
                       wait_for(lambda: self.states(button).contains(pyatspi.STATE_FOCUSED)))
        self.check("Изчисли can be pressed again",
                   wait_for(lambda: self.states(button).contains(pyatspi.STATE_ENABLED)))

    def screenshot(self, path):
        # Weston's screenshooter writes into the folder it runs in.
        folder = os.path.dirname(os.path.abspath(path))
        before = set(os.listdir(folder))
        subprocess.run(["weston-screenshooter"], cwd=folder, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        made = [f for f in set(os.listdir(folder)) - before if f.endswith(".png")]
        self.check("Weston takes a screenshot", made)
        if made:
            os.replace(os.path.join(folder, made[0]), path)
            print(f"wrote {path}")

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def main():
    program, core_text, display = sys.argv[1:4]
    screenshot = sys.argv[4] if len(sys.argv) > 4 else ""
    suite = Suite(program, core_text, display)
    try:
        suite.tree()
        suite.calculation()
        suite.empty_boxes()
        suite.truth_tables()
        if screenshot:
            suite.screenshot(screenshot)
        suite.overflow()
        suite.alert_blocks_the_window()
        suite.text_questions()
    finally:
        suite.close()
    print(f"{suite.display}: {suite.passed} passed, {suite.failed} failed, {suite.skipped} skipped")
    sys.exit(1 if suite.failed else 0)


if __name__ == "__main__":
    main()
