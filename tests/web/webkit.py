"""The page in WebKit, the engine of Safari and of every browser on an iPad or an iPhone:
WebKitGTK's MiniBrowser on an X server. The same calculation, limit, dialog and tables as in
Chromium, compared with the desktop core's own text; the table of characters, the focus around
the message, and the layout at a phone's width and under text spacing; and the one-file page
opened from the disk.

Usage: webkit.py SITE CORE_TEXT (with DISPLAY set)
"""

import glob
import json
import os
import shutil
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from checks import Checks, core, wait_until as wait  # noqa: E402
from chromium import serve  # noqa: E402
from suite import CHARACTERS, MEASURE, tab_path  # noqa: E402

# WebKitGTK's own browser, which is on no PATH: where Debian puts it for this machine's
# architecture.
MINIBROWSER = next(iter(glob.glob("/usr/lib/*/webkit2gtk-4.1/MiniBrowser")), "MiniBrowser")


def basics(driver, address, caption, core_text, check, form):
    """A calculation, the limit, a table and an overflow's message on the page at `address`,
    which is titled `caption`; its boxes and button, with the message open."""
    driver.get(address)
    check(form + "the page starts", wait(
        lambda: driver.execute_script("return 'ready' in document.documentElement.dataset")))
    # The ids the page gives its controls: the stored names and indexes.
    first, second = driver.find_element(By.ID, "Text2-0"), driver.find_element(By.ID, "Text2-1")
    button, output = driver.find_element(By.ID, "Command1-0"), driver.find_element(By.ID, "Text1-0")
    first.send_keys("12")
    second.send_keys("10")
    button.click()
    report = core(core_text, "report", "12", "10")[0]
    check(form + "the report for 12 and 10 is the core's, its base-2 digits marked as the core "
          "marks them for a screen reader",
          output.get_property("value") == core(core_text, "spoken-in-place", report)[0])
    first.send_keys("345")
    check(form + "the first box keeps 4 characters", first.get_property("value") == "1234")
    driver.find_element(By.ID, "Option1-4").click()
    check(form + "choosing Eqv shows the core's table",
          output.get_property("value") == core(core_text, "table", "4")[0])
    first.send_keys(Keys.BACKSPACE * 4, "4e4")
    second.clear()
    second.send_keys("3")
    button.click()
    partial, message = core(core_text, "report", "4e4", "3")
    check(form + "an overflow opens the dialog with the core's message", wait(
        lambda: driver.execute_script(
            "const d = document.querySelector('dialog[open]');"
            "return d && d.querySelector('p').textContent") == message))
    check(form + "the report stops at the failing step",
          output.get_property("value") == core(core_text, "spoken-in-place", partial)[0])
    titles = driver.execute_script(
        "return [document.title, document.querySelector('dialog[open] h2').textContent]")
    check(form + f"the page and the message are titled {caption!r} ({titles})",
          titles == [caption, caption])
    return first, second, button, output


def tab_order(driver, address, core_text, check):
    """Tab and Shift+Tab through every stop, with no option chosen and with Xor."""
    for chosen in [None, 3]:
        driver.get(address)
        wait(lambda: driver.execute_script("return 'ready' in document.documentElement.dataset"))
        if chosen is not None:
            driver.find_element(By.ID, f"Option1-{chosen}").click()
        def stop():
            return driver.execute_script(MEASURE + "return focusStop()")
        driver.find_element(By.ID, "Text2-0").click()
        path = [wait(lambda: stop() == "Text2-0" and "Text2-0") or stop()]
        # WebKit's driver may answer before the page has handled the key: each key moves the
        # focus to another stop, which is waited for.
        for back in [False] * 5 + [True] * 5:
            chain = ActionChains(driver)
            if back:
                chain.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT)
            else:
                chain.send_keys(Keys.TAB)
            chain.perform()
            path.append(wait(lambda: (now := stop()) != path[-1] and now, 5) or path[-1])
        path = path[1:]
        check(f"option {chosen} chosen: Tab and Shift+Tab go through every stop and the options "
              f"({path})", path == tab_path(core_text, chosen))


def main():
    site, core_text = sys.argv[1:3]
    server = serve(site)
    options = webdriver.WebKitGTKOptions()
    options.binary_location = MINIBROWSER
    options.add_argument("--automation")
    driver = webdriver.WebKitGTK(executable_path=shutil.which("WebKitWebDriver"), options=options)
    checks = Checks()
    check = checks.check

    try:
        host = f"127.0.0.1:{server.server_port}"
        first, second, button, output = basics(
            driver, f"http://{host}/", core(core_text, "caption", host)[0], core_text, check, "")
        # The driver offers no element behind a modal dialog; a click at the heading's place.
        r = driver.execute_script(
            "return document.getElementById('Label1-0').getBoundingClientRect().toJSON()")
        clicking = ActionBuilder(driver)
        clicking.pointer_action.move_to_location(int(r["x"] + r["width"] / 2),
                                                 int(r["y"] + r["height"] / 2)).click()
        clicking.perform()
        check("a click behind the message keeps the focus on its button", driver.execute_script(
            "return document.activeElement === document.querySelector('dialog[open] button')"))
        driver.switch_to.active_element.send_keys(Keys.ENTER)
        check("the dialog closes",
              wait(lambda: not driver.execute_script("return document.querySelector('dialog[open]')")))
        check("the focus is back on Изчисли", driver.switch_to.active_element == button)
        button.click()
        wait(lambda: driver.execute_script("return document.querySelector('dialog[open]')"))
        state = driver.execute_script("const d = document.querySelector('dialog[open]');"
                                      "d.querySelector('button').click();"
                                      "return [d.open, document.activeElement.id]")
        check(f"the focus is back in the same task as the close ({state})",
              state == [False, "Command1-0"])
        second.send_keys(Keys.TAB)
        state = driver.execute_script("const e = document.activeElement;"
                                      "return [e.id, e.selectionStart, e.scrollTop]")
        check(f"Tab puts the caret at the start of the output box ({state})",
              state == ["Text1-0", 0, 0])

        # The browser's own editing, as an assistive tool uses it: WebKit's driver types no
        # character outside the basic plane.
        with open(CHARACTERS, encoding="utf-8") as source:
            for case in json.load(source)["cases"]:
                driver.execute_script("arguments[0].value = arguments[1]; arguments[0].focus();"
                                      "document.execCommand('insertText', false, arguments[2])",
                                      first, case["before"], case["inserted"])
                check(f"{case['what']}: keeps {case['kept']!r} ({first.get_property('value')!r})",
                      first.get_property("value") == case["kept"])

        tab_order(driver, f"http://{host}/", core_text, check)
        for width, spacing in [(360, False), (360, True), (1024, True)]:
            driver.set_window_size(width, 720)
            if spacing and width == 360:
                driver.execute_script(MEASURE + "spaceText()")
            what = f"{width} px{' with text spacing' if spacing else ''}"
            wait(lambda: driver.execute_script(MEASURE + "return clipped().length === 0"), 2)
            found = driver.execute_script(
                MEASURE + "return [clipped(), overlapping(texts()), small(), sideways()]")
            check(f"{what}: no text cut or overlapping, and nothing to scroll sideways ({found})",
                  found[:2] == [[], []] and found[3] <= 0)
            if width == 360:
                check(f"{what}: every target at least 44 x 44 ({found[2]})", found[2] == [])

        # The one-file page alone in a folder, as on a USB stick, opened from the disk.
        alone = os.path.join(tempfile.mkdtemp(), "kelvaro.html")
        shutil.copy(os.path.join(site, "kelvaro.html"), alone)
        basics(driver, "file://" + alone, core(core_text, "caption")[0], core_text, check,
               "one file: ")
    finally:
        driver.quit()
        server.shutdown()
    print(f"{checks.passed} passed, {checks.failed} failed")
    sys.exit(1 if checks.failed else 0)


if __name__ == "__main__":
    main()
