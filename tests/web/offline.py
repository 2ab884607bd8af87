"""The page as an app, in headless Chromium: its service worker, that it can be installed, and a
reload with no server and nothing in the HTTP cache.

Usage: offline.py SITE CORE_TEXT
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from checks import core  # noqa: E402
from chromium import serve  # noqa: E402
from suite import Suite, main  # noqa: E402


class Offline(Suite):
    def offline(self):
        self.open()
        self.check("the service worker takes the page",
                   self.driver.execute_async_script(
                       "const done = arguments[0];"
                       "navigator.serviceWorker.ready.then(() => done(true), () => done(false));"))
        self.wait(lambda: self.js("return navigator.serviceWorker.controller !== null")
                  or self.open())
        errors = self.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
        self.check(f"the page can be installed as an app ({errors})", errors == [])
        # Offline for real: no server, nothing in the browser's HTTP cache, and an address with a
        # query, as an app's start may have; the worker alone can answer.
        port = self.server.server_port
        self.server.stop()
        self.cdp("Network.clearBrowserCache")
        try:
            self.open("/?offline")
            started = self.js("return 'ready' in document.documentElement.dataset")
            self.check("offline, a reload starts the page", started)
            if started:
                self.calculate("5", "3")
                self.check("offline, the page calculates",
                           self.output() == core(self.core_text, "report", "5", "3")[0])
        finally:
            self.server = serve(self.site, port=port)


if __name__ == "__main__":
    suite = Offline(*sys.argv[1:3])
    main(suite, [suite.offline])
