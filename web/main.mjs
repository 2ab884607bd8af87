// Starts the page: the window from the WebAssembly module, scaled to fit a narrow screen, and
// the service worker that keeps the page for use offline.
import createKelvaro from "./kelvaro.mjs";

const kelvaro = await createKelvaro();
const window_ = document.getElementById("window");
kelvaro.BuildWindow(window_);

// A screen narrower than the window shows all of it, smaller, with no sideways scrolling.
const width = window_.offsetWidth;
const height = window_.offsetHeight;
function fit() {
  const scale = Math.min(1, document.documentElement.clientWidth / width);
  window_.style.transform = scale < 1 ? `scale(${scale})` : "";
  window_.style.margin = scale < 1 ? `0 ${width * scale - width}px ${height * scale - height}px 0` : "";
}
fit();
addEventListener("resize", fit);
document.documentElement.dataset.ready = "";

if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js");
