// Another X11 client can destroy one of the program's windows, which Qt does not notice: the
// program would run on with no window, or wait for ever on a message nobody can see. This lets
// the window react instead. Elsewhere no other program can, and nothing is watched.
#pragma once

#include <QWidget>
#include <functional>

namespace kelvaro {

// Calls `react` when another client destroys the native window of `widget`.
void OnDestroyedByOthers(QWidget& widget, std::function<void()> react);

}  // namespace kelvaro
