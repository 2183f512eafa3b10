// A window that a pointer drag takes a file from, as a file manager gives
// one: the end-to-end test drags it onto the launcher with synthetic input.
// Usage: dockrunner-drag-source FILE

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

namespace {

class DragSource final : public QLabel {
public:
    explicit DragSource(const QUrl& url)
        : QLabel(url.toString())
        , m_url(url)
    {
        setWindowTitle(QStringLiteral("dockrunner drag source"));
        setFixedSize(200, 100);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setUrls({m_url});
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }

private:
    QUrl m_url;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    DragSource source(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    source.move(900, 50);
    source.show();
    return app.exec();
}
