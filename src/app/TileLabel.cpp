#include "app/TileLabel.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

TileLabel::TileLabel(QWidget* parent) : QLabel(parent) {}

void TileLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        isEnabled()) {
        Q_EMIT clicked();
        // Taken here: the tile's panel around it must not act on the same click again.
        event->accept();
    }
}

void TileLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    Q_EMIT entered();
}

void TileLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    Q_EMIT left();
}

// The pictures are compiled into this library; a static library must register them itself.
static void RegisterPictures() { Q_INIT_RESOURCE(app); }

QPixmap SvgPixmap(const QString& resource, const QSize& size, bool enabled) {
    static const bool registered = (RegisterPictures(), true);
    Q_UNUSED(registered);
    const qreal ratio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer renderer(resource);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(ratio);
    if (enabled) {
        return pixmap;
    }
    // Greyed and faded, so that an unavailable tile or tool reads as such on any background.
    const QPixmap grey = QIcon(pixmap).pixmap(size, QIcon::Disabled);
    QPixmap faded(grey.size());
    faded.fill(Qt::transparent);
    {
        QPainter painter(&faded);
        painter.setOpacity(0.45);
        painter.drawPixmap(0, 0, grey);
    }
    faded.setDevicePixelRatio(grey.devicePixelRatio());
    return faded;
}
