"""A static web host set up as a school's or a provider's may be: its own headers on every
response, some files missing, some served with the wrong type, some held back as on a slow
line."""

import os
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from chromium import Files, serve  # noqa: E402


class Host(Files):
    def __init__(self, *args, headers, missing, types, held, **kwargs):
        self.extra, self.missing, self.types, self.held = headers, missing, types, held
        super().__init__(*args, **kwargs)

    def send_head(self):
        path = urllib.parse.urlsplit(self.path).path
        if path in self.missing:
            self.send_error(404)
            return None
        time.sleep(self.held.get(path, 0))
        return super().send_head()

    def guess_type(self, path):
        return self.types.get(os.path.basename(path)) or super().guess_type(path)

    def end_headers(self):
        for name, value in self.extra.items():
            self.send_header(name, value)
        super().end_headers()


def host(folder, headers=None, missing=(), types=None, held=None):
    """Serves `folder` on a free port of 127.0.0.1 until stopped. `headers` is read at every
    response, so a change to it shows in the next one; `held` gives the seconds each of its
    paths waits before its answer."""
    headers = headers if headers is not None else {}

    def handler(*args, **kwargs):
        return Host(*args, headers=headers, missing=set(missing), types=types or {},
                    held=held or {}, **kwargs)
    return serve(folder, handler)
