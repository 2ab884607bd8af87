"""The desktop program as a pupil meets it with Orca, keys only: a full box's limit, the status
after Изчисли and after an option, told where the focus is, and the report read line by line in
Резултат, each base-2 form heard digit by digit.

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
        self.calculate("12", "10")
        news = core(self.core_text, "status", "report", "12", "10")[0]
        self.hears("after Изчисли, Orca is told the operands in base 2", news)
        self.press("Tab", "Tab")
        self.says("Tab into Резултат", lambda said: spoken(said, "Резултат"))
        # The operands' lines and the Not line, with its minus signs.
        for line, heard_as in self.spoken_lines("report", "12", "10")[1:4]:
            self.press("Down")
            self.hears(f"Down in Резултат reads {line!r}", heard_as)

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
            suite.limit()
            suite.report()
            suite.option()
    finally:
        window.terminate()
        window.wait(20)
        reader.stop()
    suite.end()


if __name__ == "__main__":
    main()
