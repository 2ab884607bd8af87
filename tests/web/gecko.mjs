// The page in Gecko, the engine of Firefox: Firefox ESR headless, driven through WebDriver BiDi
// by puppeteer-core. The same calculations, limit, dialogs and tables as in Chromium and WebKit,
// compared with the desktop core's own texts, on the hosted page and on the one-file page opened
// from the disk. Each case runs in a browser context of its own (no shared storage or service
// worker) and is given the page, the address to open and the caption it has there, the site's
// folder and the origin that serves it; to add one, add a function to `cases` (serve() serves
// another folder).
//
// Then a returning visitor gets each new release whole, as update.py checks in Chromium.
//
// Usage: node gecko.mjs SITE CORE_TEXT NODE_MODULES CMAKE
// Exits with 77, which the test runner counts as skipped, when Firefox or puppeteer-core is
// not there.
import { execFileSync } from "node:child_process";
import {
  copyFileSync, existsSync, mkdtempSync, readFileSync, statSync, symlinkSync, unlinkSync,
} from "node:fs";
import { createServer } from "node:http";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

// Debian's Firefox ESR, the first on the PATH.
const FIREFOX = (process.env.PATH ?? "").split(":")
  .map((folder) => resolve(folder || ".", "firefox-esr")).find(existsSync) ?? "firefox-esr";
const SKIPPED = 77;

const [site, coreText, nodeModules, cmake] = process.argv.slice(2);

function skip(why) {
  console.log(`SKIPPED: ${why}`);
  process.exit(SKIPPED);
}

if (!existsSync(FIREFOX)) skip(`${FIREFOX} is not installed (Debian's firefox-esr)`);
let puppeteer;
try {
  puppeteer = createRequire(resolve(nodeModules ?? "", "..", "package.json"))("puppeteer-core");
} catch {
  skip(`puppeteer-core is not in ${nodeModules || "the given folder"}`);
}

// The desktop core's text, with line feeds as a text area gives them, and its message.
function core(...args) {
  try {
    return [execFileSync(coreText, args, { encoding: "utf8", stdio: "pipe" }).replaceAll("\r\n", "\n"), ""];
  } catch (failed) {
    if (failed.status !== 3) throw failed;  // 3: an overflow, with the message on stderr
    return [failed.stdout.replaceAll("\r\n", "\n"), failed.stderr];
  }
}

const TYPES = {
  ".html": "text/html; charset=utf-8", ".css": "text/css", ".mjs": "text/javascript",
  ".js": "text/javascript", ".wasm": "application/wasm", ".svg": "image/svg+xml",
  ".png": "image/png", ".woff2": "font/woff2", ".webmanifest": "application/manifest+json",
  ".txt": "text/plain; charset=utf-8",
};

// Serves `folder` on a free port of 127.0.0.1, with `headers` (read at every response) and each
// file's time as its Last-Modified.
async function serve(folder, headers = {}) {
  const server = createServer((request, response) => {
    let path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    if (path.endsWith("/")) path += "index.html";
    const file = join(folder, path);
    if (!existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      "Content-Type": TYPES[extname(file)] ?? "application/octet-stream",
      "Last-Modified": statSync(file).mtime.toUTCString(), ...headers,
    });
    response.end(readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { origin: `http://127.0.0.1:${server.address().port}`, close: () => server.close() };
}

let passed = 0;
let failed = 0;
let form = "";  // which form of the page the checks are on
function check(what, condition) {
  if (condition) {
    passed += 1;
  } else {
    failed += 1;
    console.log(`FAILED: ${form}${what}`);
  }
}

// Waits until `condition` (run in the page) holds; false when it never does.
async function until(page, condition, ...args) {
  try {
    await page.waitForFunction(condition, { timeout: 10000, polling: 50 }, ...args);
    return true;
  } catch {
    return false;
  }
}

// The page's controls, by the ids it gives them: the stored names and indexes.
// The table of characters every front end keeps whole, and the page's measures.
const support = new URL("../support/", import.meta.url);
const CHARACTERS = JSON.parse(readFileSync(new URL("characters.json", support), "utf8")).cases;
const MEASURE = readFileSync(new URL("measure.js", support), "utf8");
const measure = (page, expression) =>
  page.evaluate(`(() => {\n${MEASURE}\nreturn ${expression};\n})()`);

const FIRST = "#Text2-0";
const SECOND = "#Text2-1";
const BUTTON = "#Command1-0";
const OUTPUT = "#Text1-0";

async function open(page, address) {
  await page.goto(address);
  return until(page, () => "ready" in document.documentElement.dataset);
}

const value = (page, selector) => page.$eval(selector, (element) => element.value);
// What the output box shows: its text without the marks by which a screen reader says each
// base-2 digit.
const shown = async (page) => (await value(page, OUTPUT)).replaceAll("\ufe0e", "");

async function calculate(page, first, second) {
  for (const [selector, text] of [[FIRST, first], [SECOND, second]]) {
    await page.$eval(selector, (box) => { box.value = ""; });
    await page.type(selector, text);
  }
  await page.click(BUTTON);
}

const cases = [
  async function reportsTablesAndTheLimit({ page, address }) {
    check("the page starts", await open(page, address));
    // Every text put into the status region, as a screen reader is told it.
    await page.evaluate(() => {
      window.told = [];
      new MutationObserver((records) => records.forEach((r) => r.addedNodes.forEach(
        (n) => window.told.push(n.textContent)))).observe(
        document.querySelector("[role=status]"), { childList: true, subtree: true });
    });
    const told = () => page.evaluate(() => window.told.splice(0));
    for (const [first, second] of [["12", "10"], ["-5", "3"], ["2.5", "3.5"]]) {
      await calculate(page, first, second);
      const [report] = core("report", first, second);
      check(`the report for ${first} and ${second} is the core's`,
        await shown(page) === report);
      check(`the report for ${first} and ${second} marks its base-2 digits as the core does`,
        await value(page, OUTPUT) === core("spoken-in-place", report)[0]);
      const said = await told();
      check(`the report for ${first} and ${second} is told (${said})`,
        said.join() === core("status", "report", first, second)[0]);
    }
    await page.type(FIRST, "345");
    check("the first box keeps 4 characters", await value(page, FIRST) === "2.53");
    // A full box tells its limit once the keys have paused.
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const said = await told();
    check(`the full box is told once for two keys (${said})`,
      said.join() === "Операнд 1: до 4 знака");
    for (const index of [4, 0]) {
      await page.click(`#Option1-${index}`);
      const [table] = core("table", String(index));
      check(`option ${index} shows the core's table`, await shown(page) === table);
      const said = await told();
      check(`option ${index}'s table is told (${said})`,
        said.join() === core("status", "table", String(index))[0]);
    }
  },

  async function overflowMessages({ page, address, caption }) {
    check("the page starts", await open(page, address));
    // An operation's result, and the second operand's reading: two different messages.
    for (const [first, second] of [["4e4", "3"], ["1", "4e4"]]) {
      await calculate(page, "5", "3");
      const before = await shown(page);
      await calculate(page, first, second);
      const [partial, message] = core("report", first, second);
      check(`${first} and ${second}: the dialog tells the core's message (${message})`,
        await until(page, (text) => document.querySelector("dialog[open] p")?.textContent === text,
          message));
      check(`${first} and ${second}: the report stops at the failing step`,
        await shown(page) === (partial || before));
      const titles = await page.evaluate(
        () => [document.title, document.querySelector("dialog[open] h2").textContent]);
      check(`${first} and ${second}: the page and the message are titled ${caption} (${titles})`,
        titles[0] === caption && titles[1] === caption);
      await page.keyboard.press("Enter");
      check(`${first} and ${second}: the dialog closes`,
        await until(page, () => !document.querySelector("dialog[open]")));
    }
  },

  async function charactersAndTheFocus({ page, address }) {
    check("the page starts", await open(page, address));
    for (const { what, before, inserted, kept } of CHARACTERS) {
      // The browser's own editing, as an assistive tool uses it: the driver types one character
      // at a time.
      await page.$eval(FIRST, (box, text, more) => {
        box.value = text;
        box.focus();
        document.execCommand("insertText", false, more);
      }, before, inserted);
      const got = await value(page, FIRST);
      check(`${what}: keeps ${JSON.stringify(kept)} (${JSON.stringify(got)})`, got === kept);
    }
    await calculate(page, "4e4", "3");
    await until(page, () => document.querySelector("dialog[open]"));
    const state = await page.evaluate(() => {
      const dialog = document.querySelector("dialog[open]");
      dialog.querySelector("button").click();
      return [dialog.open, document.activeElement.id];
    });
    check(`the focus is back on Изчисли in the same task as the close (${state})`,
      state[0] === false && state[1] === "Command1-0");
  },

  async function tabOrder({ page, address }) {
    // The stops that five Tabs from the first box reach, then five Shift+Tabs back, as the core
    // names them: the options are one stop, entered at the chosen one, or at an option when none
    // is (as suite.py). The one-file page has the same controls, without the download link.
    if (address.startsWith("file:")) return;
    for (const chosen of [null, 3]) {
      check("the page starts", await open(page, address));
      if (chosen !== null) await page.click(`#Option1-${chosen}`);
      await page.click(FIRST);
      const stops = core("stops")[0].split("\n").filter(Boolean).map((stop) => stop !== "Option1"
        ? stop : chosen === null ? "an option" : `Option1-${chosen}`);
      const expected = [...stops.slice(1), ...stops.slice(0, -1).reverse()];
      const path = [];
      for (const back of [...Array(5).fill(false), ...Array(5).fill(true)]) {
        if (back) await page.keyboard.down("Shift");
        await page.keyboard.press("Tab");
        if (back) await page.keyboard.up("Shift");
        path.push(await measure(page, "focusStop()"));
      }
      check(`option ${chosen} chosen: Tab and Shift+Tab go through every stop and the options `
        + `(${path})`, path.join() === expected.join());
    }
  },

  async function aPhonesWidth({ page, address }) {
    await page.setViewport({ width: 360, height: 640 });
    check("the page starts", await open(page, address));
    for (const spacing of [false, true]) {
      if (spacing) await measure(page, "spaceText()");
      const [cut, overlaps, small, sideways] =
        await measure(page, "[clipped(), overlapping(texts()), small(), sideways()]");
      const what = `at 360 px${spacing ? " with text spacing" : ""}`;
      check(`${what}: no text cut or overlapping (${cut}; ${overlaps})`,
        cut.length === 0 && overlaps.length === 0);
      check(`${what}: every target at least 44 x 44 (${small})`, small.length === 0);
      check(`${what}: nothing to scroll sideways (${sideways})`, sideways <= 0);
    }
  },
];

const browser = await puppeteer.launch({
  browser: "firefox", executablePath: FIREFOX, headless: true,
});
const server = await serve(site);
// The hosted page, and the one-file page alone in a folder, as on a USB stick, opened from the
// disk (Firefox does not report requests of file: addresses; the Chromium suite checks that it
// makes none).
const alone = join(mkdtempSync(join(tmpdir(), "kelvaro-")), "kelvaro.html");
copyFileSync(join(site, "kelvaro.html"), alone);
// Served, the caption names the host; from the disk, the address the page was built with.
const pages = [["", `${server.origin}/`, core("caption", new URL(server.origin).host)[0]],
  ["one file: ", pathToFileURL(alone).href, core("caption")[0]]];
try {
  for (const [name, address, caption] of pages) {
    form = name;
    for (const run of cases) {
      const context = await browser.createBrowserContext();
      try {
        await run({ page: await context.newPage(), address, caption, origin: server.origin, site });
      } catch (error) {
        check(`${run.name}: ${error.message}`, false);
      } finally {
        await context.close();
      }
    }
  }

  // A returning visitor under the caching a host may allow: release A, then B with every file
  // changed (update.py makes both); every visit uses one release alone, the second B. The caches
  // of another program and of a copy of the page in another folder on the same origin stay.
  form = "update: ";
  const root = mkdtempSync(join(tmpdir(), "kelvaro-releases-"));
  const newRelease = execFileSync(process.env.KELVARO_TEST_PYTHON || "python3", [
    fileURLToPath(new URL("update.py", import.meta.url)), "releases", site, cmake, root,
  ], { encoding: "utf8" }).trim();
  const caching = [["no-cache", { "Cache-Control": "no-cache" }],
    ["max-age=600", { "Cache-Control": "max-age=600" }], ["no Cache-Control, files a month old", {}]];
  const loaded = ["/", "/kelvaro.css", "/start.js", "/kelvaro.mjs", "/kelvaro.wasm"];
  const whole = (used, release) => loaded.every((path) => used.has(path))
    && new Set(used.values()).size === 1 && (!release || used.get("/") === release);
  for (const [how, headers] of caching) {
    const current = join(root, "current");
    symlinkSync(join(root, "A"), current);
    const served = { ...headers, "X-Release": "A" };
    const host = await serve(current, served);
    const context = await browser.createBrowserContext();
    const others = ["another-program", `kelvaro ${host.origin}/elsewhere/ 0123456789abcdef`];
    const expected = [`kelvaro ${host.origin}/ ${newRelease}`, ...others].sort();
    try {
      const page = await context.newPage();
      // Which of the other caches still hold the entry each was given on a page of the origin
      // that is none of this one's.
      const othersKept = () => page.evaluate((names) => Promise.all(names.map((name) =>
        caches.has(name).then((has) => has && caches.open(name)
          .then((cache) => cache.match("/theirs")).then((entry) => entry && entry.text()))))
        .then((texts) => names.filter((name, i) => texts[i] === name)), others);
      await page.goto(`${host.origin}/elsewhere/`);
      await page.evaluate((names) => Promise.all(names.map((name) => caches.open(name)
        .then((cache) => cache.put("/theirs", new Response(name))))), others);
      // The release of every file a visit loaded, by path.
      const visit = async () => {
        const used = new Map();
        const note = (response) => {
          const path = response.url().replace(host.origin, "").split("?")[0];
          // Firefox keeps the icons in a cache of its own, which no page uses.
          if (response.url().startsWith(host.origin) && path !== "/sw.js"
              && !path.startsWith("/icons/")) {
            used.set(path, response.headers()["x-release"]);
          }
        };
        page.on("response", note);
        await open(page, `${host.origin}/`);
        await page.evaluate(() => document.fonts.ready.then(() => true));
        page.off("response", note);
        return used;
      };
      let used = await visit();
      check(`${how}: the first visit loads release A (${[...used]})`, whole(used, "A"));
      check(`${how}: the worker takes the page`,
        await until(page, () => navigator.serviceWorker.controller !== null));
      check(`${how}: the first visit keeps the origin's other caches`,
        (await othersKept()).join() === others.join());
      unlinkSync(current);
      symlinkSync(join(root, "B"), current);
      served["X-Release"] = "B";
      used = await visit();
      check(`${how}: the first visit after B is put up uses one release (${[...used]})`, whole(used));
      // However late a visitor comes back, the new release must be there by then.
      const only = (names) => caches.keys().then((keys) => keys.sort().join() === names.join());
      await until(page, only, expected);
      used = await visit();
      check(`${how}: the second visit uses release B alone (${[...used]})`, whole(used, "B"));
      check(`${how}: the update keeps the origin's other caches, and A's is gone`,
        await page.evaluate(only, expected) && (await othersKept()).join() === others.join());
    } catch (error) {
      check(`${how}: ${error.message}`, false);
    } finally {
      await context.close();
      host.close();
      unlinkSync(current);
    }
  }
} finally {
  server.close();
  await browser.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
