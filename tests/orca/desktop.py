"""The desktop program as a pupil meets it with Orca, keys only: the status after Изчисли and
after an option, told where the focus is, and the report read line by line in Резултат.

Usage: desktop.py PROGRAM CORE_TEXT"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
sys.path.insert(0, os.path.dirname(__file__))
from checks import core  # noqa: E402
from screen_reader import OPTIONS, ScreenReader, Suite, spoken  # noqa: E402


class Desktop(Suite):
    def report(self):
        self.reader.type("12")
        self.press("Tab")
        self.reader.hears(lambda said: spoken(said, "Изчисли push button"))
        self.press("Tab")
        self.reader.hears(lambda said: spoken(said, "Операнд 2"))
        self.reader.type("10")
        self.press("shift+Tab")
        self.reader.hears(lambda said: spoken(said, "Изчисли push button"))
        self.press("Return")
        first = core(self.core_text, "report", "12", "10")[0].splitlines()[0].strip()
        self.says("after Изчисли, Orca is told the output box and its first line",
                  lambda said: spoken(said, f"Резултат: {first}"))
        self.press("Tab", "Tab")
        self.says("Tab into Резултат", lambda said: spoken(said, "Резултат"))
        for line in ["12 = 1100", "10 = 1010"]:
            self.press("Down")
            self.says(f"Down in Резултат reads {line!r}", lambda said: spoken(said, line))

    def option(self):
        self.press("Tab")
        said = self.says("Tab from Резултат reaches an option",
                         lambda said: spoken(said, "radio button"))
        reached = [i for i, name in enumerate(OPTIONS) if spoken(said or [], name)]
        if not reached:
            return
        self.press("space")
        first = core(self.core_text, "table", str(reached[-1]))[0].splitlines()[0].strip()
        self.says(f"choosing it tells the output box and the table's first line ({first!r})",
                  lambda said: spoken(said, f"Резултат: {first}"))


def main():
    program, core_text = sys.argv[1:]
    reader = ScreenReader(os.path.join(os.environ["KELVARO_ORCA_WORK"], "orca.log"))
    window = subprocess.Popen([program], stderr=subprocess.DEVNULL)
    suite = Desktop(reader, core_text)
    try:
        windows = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(window.pid)],
            check=True, capture_output=True, text=True, timeout=30).stdout.split()
        # Without a window manager nobody gives the new window the keyboard.
        subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=True, timeout=20)
        if suite.says("the focus starts in Операнд 1",
                      lambda said: spoken(said, "Операнд 1"), 30):
            suite.report()
            suite.option()
    finally:
        window.terminate()
        window.wait(20)
        reader.stop()
    suite.end()


if __name__ == "__main__":
    main()
