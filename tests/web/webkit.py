"""The page in WebKit, the engine of Safari and of every browser on an iPad or an iPhone:
WebKitGTK's MiniBrowser on an X server. The same calculation, limit, dialog and tables as in
Chromium, compared with the desktop core's own text.

Usage: webkit.py SITE CORE_TEXT (with DISPLAY set)
"""

import os
import sys

from selenium import webdriver
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from checks import Checks, core, wait_until as wait  # noqa: E402
from chromium import serve  # noqa: E402

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"


def main():
    site, core_text = sys.argv[1:3]
    server = serve(site)
    options = webdriver.WebKitGTKOptions()
    options.binary_location = MINIBROWSER
    options.add_argument("--automation")
    driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options)
    checks = Checks()
    check = checks.check

    try:
        driver.get(f"http://127.0.0.1:{server.server_port}/")
        check("the page starts", wait(
            lambda: driver.execute_script("return 'ready' in document.documentElement.dataset")))
        # The ids the page gives its controls: the stored names and indexes.
        first, second = driver.find_element(By.ID, "Text2-0"), driver.find_element(By.ID, "Text2-1")
        button, output = driver.find_element(By.ID, "Command1-0"), driver.find_element(By.ID, "Text1-0")
        first.send_keys("12")
        second.send_keys("10")
        button.click()
        check("the report for 12 and 10 is the core's",
              output.get_property("value") == core(core_text, "report", "12", "10")[0])
        first.send_keys("345")
        check("the first box keeps 4 characters", first.get_property("value") == "1234")
        driver.find_element(By.ID, "Option1-4").click()
        check("choosing Eqv shows the core's table",
              output.get_property("value") == core(core_text, "table", "4")[0])
        first.send_keys(Keys.BACKSPACE * 4, "4e4")
        second.clear()
        second.send_keys("3")
        button.click()
        partial, message = core(core_text, "report", "4e4", "3")
        check("an overflow opens the dialog with the core's message", wait(
            lambda: driver.execute_script(
                "const d = document.querySelector('dialog[open]');"
                "return d && d.querySelector('p').textContent") == message))
        check("the report stops at the failing step", output.get_property("value") == partial)
        driver.switch_to.active_element.send_keys(Keys.ENTER)
        check("the dialog closes",
              wait(lambda: not driver.execute_script("return document.querySelector('dialog[open]')")))
    finally:
        driver.quit()
        server.shutdown()
    print(f"{checks.passed} passed, {checks.failed} failed")
    sys.exit(1 if checks.failed else 0)


if __name__ == "__main__":
    main()
