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

QPixmap SvgPixmap(const QString& resource, const QSize& size, bool enabled) {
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
    return QIcon(pixmap).pixmap(size, QIcon::Disabled);
}
