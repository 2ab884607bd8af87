"""Orca as the suites drive it: started on the suite's own display and buses, told keys through
xdotool as a pupil presses them, and heard through its debug log, whose SPEECH OUTPUT lines are
what it says."""

import functools
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from checks import Checks, core, wait_until  # noqa: E402

UTTERANCE = re.compile(rb"SPEECH OUTPUT: '(.*?)' ?\{", re.S)
OPTIONS = ["Not - Отрицание", "Or - Или", "And - И", "Xor - Неравнозначност",
           "Eqv - Еквивалентност", "Imp - Импликация"]


class ScreenReader:
    def __init__(self, log):
        self.log = log
        self.heard = 0  # how far into the log the suite has listened
        open(log, "wb").close()
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(os.path.dirname(__file__), "launch_orca.py"),
             "--debug-file", log], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not self.hears(lambda said: "Screen reader on." in said, 60):
            raise RuntimeError("Orca did not start within 60 s")

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def _read(self):
        """What the log holds past where the suite began to listen, up to its last whole line
        (a line still being written waits for the next look)."""
        with open(self.log, "rb") as log:
            log.seek(self.heard)
            text = log.read()
        return text[:text.rfind(b"\n") + 1]

    def listen(self):
        """Listens afresh: what was said before is left behind."""
        self.heard += len(self._read())

    def said(self):
        """The utterances since the suite began to listen."""
        return [m.decode(errors="replace").strip() for m in UTTERANCE.findall(self._read())]

    def hears(self, condition, timeout=10):
        """What was said, once it meets `condition` (a function of the utterances), within
        `timeout` seconds; else None."""
        return wait_until(lambda: condition(self.said()) and self.said(), timeout)

    def quiet(self, seconds=1.5):
        """What was said, once nothing more has been for `seconds` (within 20 s)."""
        last = [None, time.monotonic()]

        def settled():
            said = self.said()
            if said != last[0]:
                last[:] = [said, time.monotonic()]
            return time.monotonic() - last[1] >= seconds
        wait_until(settled, 20)
        return last[0]

    @staticmethod
    def keys(*names):
        subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True, timeout=20)

    @staticmethod
    def type(text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], check=True, timeout=20)


def spoken(said, text):
    """How many utterances hold `text`."""
    return sum(text in utterance for utterance in said)


# espeak-ng's phonemes of a thousand ("хиляда", "хиляди"): what a run of base-2 digits read as one
# decimal number sounds like.
THOUSAND = "Cil'ad"


@functools.lru_cache(maxsize=None)
def phonemes(text):
    """What a listener hears of `text`: the phonemes of espeak-ng, the synthesizer Orca speaks
    through, in Bulgarian, a word a blank apart ("12 = 1 1 0 0" is "dvan'ades,et e r'avno n,a
    edn'o edn'o n'uLa n'uLa")."""
    done = subprocess.run(["espeak-ng", "-v", "bg", "-q", "-x", "--", text], capture_output=True,
                          text=True, check=True, timeout=20)
    return " ".join(done.stdout.split())


def sounds(text):
    """The phonemes of `text` without espeak-ng's marks of a change of language, which it places
    by what stands around a word: "read only Not" is "(en)r'i:d 'oUnli n,0t(bg)", "Not" alone
    "(en)n,0t(bg)"."""
    return re.sub(r"\((en|bg)\)", "", phonemes(text))


def heard(said, text):
    """The utterance a listener hears as `text` (what the core says is spoken of a line), with no
    thousand in it, else None."""
    wanted = sounds(text)
    return next((u for u in said if wanted in sounds(u) and THOUSAND not in sounds(u)), None)


class Suite(Checks):
    """Checks of what Orca says as keys are pressed."""

    def __init__(self, reader, core_text):
        super().__init__()
        self.reader = reader
        self.core_text = core_text

    def says(self, what, condition, timeout=10):
        """Checks that Orca says what meets `condition` within `timeout` seconds, naming what it
        said when not."""
        said = self.reader.hears(condition, timeout)
        self.check(f"{what} (Orca said {self.reader.said()})", said)
        return said

    def hears(self, what, text, timeout=10):
        """Checks that Orca says, within `timeout` seconds, what a listener hears as `text`,
        naming what it said and how that sounds when not."""
        said = self.reader.hears(lambda said: heard(said, text), timeout)
        if not said:
            said = self.reader.said()
            sounds = [phonemes(u) for u in said]
            self.check(f"{what}: heard as {text!r} ({phonemes(text)}) (Orca said {said}, "
                       f"heard as {sounds})", False)
        else:
            self.check(what, True)
        return said

    # How the front end gives a screen reader its text (a core_text word): in words, or, on the
    # page, with marks that show nothing.
    SPOKEN = "spoken"

    def spoken_lines(self, *arguments):
        """The lines of a core text (`core_text` ARGUMENTS), each with what a listener should
        hear of it."""
        lines = core(self.core_text, *arguments)[0].split("\n")
        return [(line, core(self.core_text, self.SPOKEN, line)[0]) for line in lines]

    def calculate(self, first, second):
        """Types the operands from Операнд 1 and presses Изчисли with Enter; the focus stays on
        Изчисли."""
        self.reader.type(first)
        self.press("Tab")
        self.reader.hears(lambda said: spoken(said, "Изчисли push button"))
        self.press("Tab")
        self.reader.hears(lambda said: spoken(said, "Операнд 2"))
        self.reader.type(second)
        self.press("shift+Tab")
        self.reader.hears(lambda said: spoken(said, "Изчисли push button"))
        self.press("Return")

    def limit(self):
        """Keys that a full Операнд 1 refuses are told once, however many there are; the box is
        emptied again after."""
        self.reader.quiet()
        self.reader.listen()
        self.reader.type("123456")
        said = self.reader.quiet()
        self.check(f"a full Операнд 1 says its limit once ({said})",
                   spoken(said, "Операнд 1: до 4 знака") == 1)
        self.reader.keys("ctrl+a", "BackSpace")

    def press(self, *keys):
        """Presses keys once Orca has finished speaking, and listens from there."""
        self.reader.quiet()
        self.reader.listen()
        self.reader.keys(*keys)

    def end(self):
        print(f"{self.passed} passed, {self.failed} failed")
        sys.exit(1 if self.failed else 0)
