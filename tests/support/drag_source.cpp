// Another program's editor, for the end-to-end test: it holds "12345678 my notes", and a press
// drags that text offering to copy or to move it, proposing to move, as editors do. It prints
// what the drop did ("copy", "move" or "none"), and after a move an editor deletes its text.
// Usage: drag_source X Y (where its window goes on the screen)
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

class Source : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setText(text());
    drag->setMimeData(data);
    const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    std::puts(done == Qt::MoveAction ? "move" : done == Qt::CopyAction ? "copy" : "none");
    std::fflush(stdout);
    // The target fetches the text after the drop, as long as the source runs.
    QTimer::singleShot(5000, qApp, &QApplication::quit);
  }
};

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 3) return 2;
  Source source(QStringLiteral("12345678 my notes"));
  source.setGeometry(std::atoi(argv[1]), std::atoi(argv[2]), 200, 60);
  source.show();
  return application.exec();
}
