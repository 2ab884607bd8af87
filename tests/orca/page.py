"""The served page as a pupil meets it with Orca in Firefox or Chromium, keys only: the title, the
Tab path to an option, the status after Изчисли and after an option, the report read line by line
and in browse mode, each base-2 form heard digit by digit, and copied whole, a full box's limit
told once, the overflow message spoken once when it opens and the focus told after it closes, and
the focus told on a return visit.

Usage: page.py firefox|chromium SITE CORE_TEXT"""

import json
import os
import subprocess
import sys
import tempfile

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
sys.path.insert(0, os.path.dirname(__file__))
from checks import core  # noqa: E402
from chromium import serve  # noqa: E402
from screen_reader import OPTIONS, ScreenReader, Suite, heard, spoken  # noqa: E402

CAPTION_END = "Логически функции и побитови операции"

# A fresh profile that asks nothing at its first start and forces accessibility on.
FIREFOX_PREFERENCES = {
    "accessibility.force_disabled": -1,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "browser.tabs.warnOnClose": False,
}


def browser(name, address, profile):
    if name == "firefox":
        with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as preferences:
            for key, value in FIREFOX_PREFERENCES.items():
                preferences.write(f"user_pref({json.dumps(key)}, {json.dumps(value)});\n")
        command = ["firefox-esr", "--no-remote", "--profile", profile, address]
    else:
        # The flags the page's other Chromium suites use, on a screen instead of headless, and
        # without its offer to translate a Bulgarian page.
        os.makedirs(os.path.join(profile, "Default"))
        with open(os.path.join(profile, "Default", "Preferences"), "w", encoding="utf-8") as file:
            json.dump({"translate": {"enabled": False}}, file)
        command = ["chromium", "--force-renderer-accessibility", "--disable-gpu", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update",
                   "--disable-sync", f"--user-data-dir={profile}", address]
        if os.geteuid() == 0:
            command.insert(1, "--no-sandbox")  # Chromium will not start as root without it
    return subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Page(Suite):
    # A minus sign stays as it is shown: espeak-ng alone says nothing of it, and speech-dispatcher's
    # Bulgarian symbols, between Orca and espeak-ng, say it as "минус".
    SPOKEN = "spoken-in-place"

    def __init__(self, reader, core_text, host):
        super().__init__(reader, core_text)
        self.host = host

    def back_to_start(self):
        """Shift+Tab, round the browser's own controls too, until the focus is in Операнд 1."""
        for _ in range(20):
            self.press("shift+Tab")
            if self.reader.hears(lambda said: spoken(said, "Операнд 1 entry"), 3):
                return True
        self.check("Shift+Tab goes back to Операнд 1", False)
        return False

    def title(self):
        self.press("Insert+KP_Enter")
        said = self.says("Orca reads the page's title", lambda said: spoken(said, CAPTION_END))
        title = next((u for u in said or [] if CAPTION_END in u), "")
        self.check(f"the title names the host the page is served from ({title!r})",
                   title.startswith(self.host) and "example.org" not in title)

    def report(self):
        self.calculate("12", "10")
        report = core(self.core_text, "report", "12", "10")[0]
        news = core(self.core_text, "status", "report", "12", "10")[0]
        self.hears("after Изчисли, the status tells the operands in base 2", news)
        self.press("Tab")
        self.reader.hears(lambda said: spoken(said, "Операнд 2 entry"))
        self.press("Tab")
        self.says("Tab into Резултат: a read-only box",
                  lambda said: spoken(said, "Резултат read only entry"))
        # The operands' lines and the Not line, with its minus signs.
        for line, heard_as in self.spoken_lines("report", "12", "10")[1:4]:
            self.press("Down")
            self.hears(f"Down in Резултат reads {line!r}", heard_as)
        self.reader.keys("ctrl+a", "ctrl+c")
        self.check("Select All and Copy give the report's exact text",
                   self.reader.hears(lambda said: clipboard() == report, 5))

    def browse_mode(self):
        """Orca's browse mode, which a button puts it in, reads the report line by line too."""
        self.calculate("12", "10")
        lines = self.spoken_lines("report", "12", "10")
        for _ in range(10):
            self.press("Down")
            if self.reader.hears(lambda said: heard(said, lines[1][1]), 3):
                break
        self.hears(f"browse mode reads {lines[1][0]!r}", lines[1][1], 1)
        for line, heard_as in lines[2:4]:
            self.press("Down")
            self.hears(f"browse mode reads {line!r} next", heard_as)

    def option(self):
        """Tab from Операнд 1 reaches an option past Резултат; choosing it tells the table's
        first line."""
        self.press("Tab", "Tab", "Tab", "Tab")
        said = self.says("Tab reaches an option", lambda said: spoken(said, "radio button"))
        reached = [i for i, name in enumerate(OPTIONS) if spoken(said or [], name)]
        if not reached:
            return
        self.press("space")
        line = core(self.core_text, "table", str(reached[-1]))[0].splitlines()[0]
        self.says(f"choosing {OPTIONS[reached[-1]]} tells the table's first line ({line!r})",
                  lambda said: spoken(said, line))

    def return_visit(self):
        """A reload is a return visit: with no key pressed after it, Orca tells where the focus
        is, as on the first."""
        self.press("F5")
        self.says("a return visit tells the focus in Операнд 1",
                  lambda said: spoken(said, "Операнд 1 entry"), 30)

    def overflow(self):
        """The message is spoken once as it opens, its title and its text and then its button;
        closed by Enter, Escape or a click on its button, Orca tells where the focus is."""
        _, message = core(self.core_text, "report", "4e4", "3")
        self.calculate("4e4", "3")
        for close in ["Return", "Escape", "a click"]:
            if close != "Return":
                self.press("Return")  # on Изчисли again: the same overflow
            self.reader.hears(lambda said: spoken(said, "Добре push button"))
            said = self.reader.quiet()
            first = lambda text: next(  # noqa: E731
                (i for i, u in enumerate(said) if text in u), len(said))
            self.check(f"the message speaks its title, its text and its button, each once "
                       f"and in that order ({said})",
                       [spoken(said, t) for t in [CAPTION_END, message, "Добре push button"]]
                       == [1, 1, 1]
                       and first(CAPTION_END) <= first(message) < first("Добре push button"))
            if close == "a click":
                self.reader.listen()
                self.check("the message's button is found to click", click("Добре"))
            else:
                self.press(close)
            self.says(f"closed by {close}, Orca tells the focus is on Изчисли",
                      lambda said: spoken(said, "Изчисли push button"))


def click(name):
    """Clicks the middle of the push button named `name` that shows, found as Orca finds it."""
    for app in pyatspi.Registry.getDesktop(0):
        button = app and pyatspi.findDescendant(
            app, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == name
            and a.getState().contains(pyatspi.STATE_SHOWING))
        if button:
            box = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                            str(box.y + box.height // 2), "click", "1"], check=True, timeout=20)
            return True
    return False


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          text=True, timeout=5).stdout


def main():
    name, site, core_text = sys.argv[1:]
    work = os.environ["KELVARO_ORCA_WORK"]
    reader = ScreenReader(os.path.join(work, "orca.log"))
    server = serve(site)
    host = f"127.0.0.1:{server.server_port}"
    page = browser(name, f"http://{host}/", tempfile.mkdtemp(dir=work))
    suite = Page(reader, core_text, host)
    try:
        if suite.says("the focus starts in Операнд 1",
                      lambda said: spoken(said, "Операнд 1 entry"), 60):
            suite.title()
            suite.option()  # first, while none is chosen
            for part in [suite.report, suite.browse_mode, suite.limit, suite.overflow]:
                if suite.back_to_start():
                    part()
            suite.return_visit()
    finally:
        page.terminate()
        page.wait(20)
        reader.stop()
        server.stop()
    suite.end()


if __name__ == "__main__":
    main()
