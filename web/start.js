// Starts the page: the WebAssembly module takes over the window that the page's markup shows, and
// the service worker keeps the page for use offline. Whatever stops the start is told to the user
// above the window. A classic script, so that it runs where module scripts cannot (a page opened
// from the disk) and inside the one-file page, whose glue comes just before it.
"use strict";
{
  const AFTER = " Ако това не помогне, съобщете на този, който поддържа сайта.";
  // What stopped the start, and what the user can do about it.
  const STOPS = {
    webAssembly: "Този браузър не изпълнява WebAssembly, без което Kelvaro не смята. " +
      "Отворете страницата в по-нов браузър или обновете този.",
    disk: "Страницата е отворена от диска, а оттам браузърът не зарежда частите ѝ. " +
      "Отворете вместо нея файла kelvaro.html (цялата страница в един файл) или " +
      "страницата от уеб сървър.",
    policy: (rule) => "Политиката за сигурност на сайта (Content-Security-Policy) забранява " +
      `нещо, без което Kelvaro не работи (${rule}). Помолете този, който поддържа сайта, да го ` +
      "разреши, или отворете файла kelvaro.html (цялата страница в един файл).",
    file: (name) => `Файлът ${name} не се зареди или не е от нужния вид. Проверете връзката ` +
      "с интернет и презаредете страницата." + AFTER,
    other: (error) => `Грешка при стартиране: ${error}. Презаредете страницата.` + AFTER,
    missing: (id) => `В страницата липсва част от прозореца (${id}). Презаредете страницата.` +
      AFTER,
  };

  let violated = "";
  document.addEventListener("securitypolicyviolation", (event) => {
    if (!violated) violated = `${event.effectiveDirective} ${event.blockedURI}`.trim();
  });

  function why(error) {
    if (violated) return STOPS.policy(violated);
    if (location.protocol === "file:" && !oneFile) return STOPS.disk;
    const message = String(error && error.message);
    const module = /[\w-]+\.m?js\b/.exec(message);
    // The glue names the module it could not import, but not the wasm it could not fetch.
    const file = module ? module[0] : /\bwasm\b/.test(message) ? "kelvaro.wasm" : "";
    return file ? STOPS.file(file) : STOPS.other(error);
  }

  function stop(explain) {
    // A policy's violation is reported in a task of its own, after the failure it caused.
    parsed.then(() => setTimeout(() => {
      const message = document.getElementById("{{start-failed}}");
      message.textContent = "Kelvaro не може да тръгне. " + explain();
      message.classList.add("shown");
    }));
  }

  // The one-file page brings its glue along; the hosted page loads it as a module.
  const oneFile = typeof createKelvaro === "function";

  // A new release takes over once this page has everything it loads from the one it came with.
  function keepOffline() {
    if (oneFile || !("serviceWorker" in navigator) || !location.protocol.startsWith("http")) return;
    navigator.serviceWorker.register("sw.js", { updateViaCache: "none" }).then((registration) => {
      const loaded = document.fonts.ready;
      const offer = (worker) => loaded.then(() => worker.postMessage("take over"));
      if (registration.waiting) offer(registration.waiting);
      registration.addEventListener("updatefound", () => {
        const worker = registration.installing;
        worker.addEventListener("statechange", () => {
          if (worker.state === "installed" && navigator.serviceWorker.controller) offer(worker);
        });
      });
    });
  }

  // Run as soon as it has arrived, maybe before the page is parsed, so that the program loads at
  // once; what needs the page waits for it.
  const parsed = new Promise((resolve) => {
    if (document.readyState === "loading") {
      document.addEventListener("DOMContentLoaded", resolve, { once: true });
    } else {
      resolve();
    }
  });

  // The stored window shows where it fits the screen (kelvaro.css) and its own texts. A user's
  // text spacing or larger font that a stored box cannot hold lays the page out as on a narrow
  // screen. From the start, program or not: the window is in the page's markup.
  function layOut() {
    const window_ = document.getElementById("{{window}}");
    if (!window_) return;
    const stored = matchMedia("{{stored-layout}}");
    function fit() {
      window_.classList.remove("flow");
      if (!stored.matches) return;
      const cut = [...window_.querySelectorAll(".control:not(input, textarea), legend")].some(
        (e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1);
      window_.classList.toggle("flow", cut);
    }
    fit();
    stored.addEventListener("change", fit);
    addEventListener("resize", fit);
    document.fonts.ready.then(fit);
    new MutationObserver(fit).observe(document.documentElement,
      { subtree: true, childList: true, attributes: true, attributeFilter: ["style"] });
  }
  parsed.then(layOut);

  // Until the module is ready the window is the browser's alone: what is typed stays in its
  // boxes, and the clicks on Изчисли and on the options are kept, to be carried out in turn then.
  const early = [];
  function keep(event) {
    const control = event.target.closest && event.target.closest("{{clicked}}");
    if (control) early.push(control);
  }
  document.addEventListener("click", keep, true);

  function start(kelvaro) {
    document.removeEventListener("click", keep, true);
    const missing = kelvaro.AttachWindow();
    if (missing) {
      stop(() => STOPS.missing(missing));
      return;
    }
    for (const control of early) control.click();
    document.documentElement.dataset.ready = "";
    keepOffline();
  }

  if (typeof WebAssembly !== "object") {
    stop(() => STOPS.webAssembly);
  } else {
    const glue = oneFile ? Promise.resolve(createKelvaro)
      : import("./kelvaro.mjs").then((module) => module.default);
    Promise.all([glue.then((create) => create()), parsed])
      .then(([kelvaro]) => start(kelvaro))
      .catch((error) => stop(() => why(error)));
  }
}
