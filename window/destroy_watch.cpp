/*
 * Under X11, one event filter shared by all callers compares each destroy notice with the watched
 * widgets and runs the first match's reaction. The first call installs the filter, so the
 * application must already exist. Without X11 the call does nothing.
 */
#include "window/destroy_watch.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <utility>
#include <vector>

#if defined(KELVARO_X11)
#include <xcb/xcb.h>
#endif

namespace kelvaro {
namespace {

#if defined(KELVARO_X11)
class DestroyWatch : public QAbstractNativeEventFilter {
 public:
  void Add(QWidget& widget, std::function<void()> react) {
    // Widgets deleted since the last call have left null pointers behind.
    std::erase_if(watched_, [](const Watched& watched) { return watched.widget.isNull(); });
    watched_.push_back({&widget, std::move(react)});
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by a client: 0x91 still matches as 17.
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
    const xcb_window_t window = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
    for (const Watched& watched : watched_) {
      // Unlike winId, internalWinId does not create a native window just to compare it.
      if (watched.widget && watched.widget->internalWinId() == window) {
        const std::function<void()> react = watched.react;  // it may change what is watched
        react();
        break;
      }
    }
    // Qt still gets the event, even after a reaction.
    return false;
  }

 private:
  struct Watched {
    QPointer<QWidget> widget;
    std::function<void()> react;
  };
  std::vector<Watched> watched_;
};
#endif

}  // namespace

void OnDestroyedByOthers(QWidget& widget, std::function<void()> react) {
#if defined(KELVARO_X11)
  static DestroyWatch watch;
  static const bool installed =
      (QCoreApplication::instance()->installNativeEventFilter(&watch), true);
  Q_UNUSED(installed);
  watch.Add(widget, std::move(react));
#else
  Q_UNUSED(widget);
  Q_UNUSED(react);
#endif
}

}  // namespace kelvaro
