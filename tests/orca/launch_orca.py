"""Starts Orca as its own launcher does, under the process name kelvaro-orca. Orca names itself
"orca" and will not start beside another process of that name of the same user, so a pupil's
Orca on the machine would stop the test's, or the test's the pupil's; each test's Orca speaks in
a D-Bus session and on a display of its own, and needs no other to stand aside. Its debug log is
written line by line, so that a suite hears each utterance as it is said.

Usage: launch_orca.py ORCA_ARGUMENTS..."""

import functools
import importlib.machinery
import importlib.util
import shutil
import sys

NAME = "kelvaro-orca"

path = shutil.which("orca")
loader = importlib.machinery.SourceFileLoader("orca_launcher", path)
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(launcher)
set_name = launcher.setProcessName
launcher.setProcessName = lambda name: set_name(NAME)
launcher.otherOrcas = lambda: []
launcher.open = functools.partial(open, buffering=1)  # the launcher opens the debug log
sys.argv[0] = path
sys.exit(launcher.main())
