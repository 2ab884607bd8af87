"""Shared by the Python suites: checks counted as test runners count them, each failing one
named as it fails, the wait for what a program does in its own time, and the desktop core's
texts to compare with."""

import subprocess
import time


def core(core_text, *arguments):
    """The desktop core's text, with line feeds as the boxes give them, and its message."""
    done = subprocess.run([core_text, *arguments], capture_output=True, text=True, check=False)
    # 3: the calculation stopped, and the message says why; anything else is the helper's fault.
    if done.returncode not in (0, 3) or (done.returncode == 3) != bool(done.stderr):
        raise RuntimeError(f"{core_text} {' '.join(arguments)} failed ({done.returncode}): "
                           f"{done.stderr}")
    return done.stdout.replace("\r\n", "\n"), done.stderr


def wait_until(condition, timeout=10.0, ignored=(), before=None):
    """The first true value of condition() within `timeout` seconds, else None. An exception of
    the `ignored` kinds counts as false; `before` runs ahead of each try."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if before:
            before()
        try:
            value = condition()
        except ignored:
            value = None
        if value:
            return value
        time.sleep(0.05)
    return None


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, what, condition):
        if condition:
            self.passed += 1
        else:
            self.failed += 1
            print(f"FAILED: {what}")
