// Starts the page: the window from the WebAssembly module, and the service worker that keeps the
// page for use offline.
import createKelvaro from "./kelvaro.mjs";

const kelvaro = await createKelvaro();
const window_ = document.getElementById("window");
kelvaro.BuildWindow(window_);

// The stored window shows where it fits the screen (kelvaro.css) and its own texts. A user's text
// spacing or larger font that a stored box cannot hold lays the page out as on a narrow screen.
const stored = matchMedia(
  "(min-width: 506px) and (pointer: fine), (min-width: 506px) and (pointer: none)");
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
  {subtree: true, childList: true, attributes: true, attributeFilter: ["style"]});
document.documentElement.dataset.ready = "";

if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js");
