// A window that drags one file as a file manager does: a press anywhere in
// it starts a drag of the file's address (text/uri-list), offering a copy
// or a move; it prints the action the target took and exits.

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

class DragSource final : public QWidget {
public:
    explicit DragSource(QString path) : m_path(std::move(path)) {}

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* drag = new QDrag(this);
        auto* urls = new QMimeData;
        urls->setUrls({QUrl::fromLocalFile(m_path)});
        drag->setMimeData(urls);
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction);
        std::printf("%s\n", action == Qt::CopyAction ? "copy" : action == Qt::MoveAction ? "move" : "none");
        std::fflush(stdout);
        QApplication::quit();
    }

private:
    QString m_path;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    DragSource source(QString::fromLocal8Bit(argv[1]));
    source.setWindowTitle(QStringLiteral("Drag source"));
    source.setFixedSize(160, 120);
    source.show();
    return app.exec();
}
