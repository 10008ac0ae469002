#pragma once

#include <QLabel>

// A picture or caption of the main window that reacts to the pointer: a click opens what the
// tile stands for, entering and leaving drive the tile's information icon.
class TileLabel : public QLabel {
    Q_OBJECT
public:
    explicit TileLabel(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();
    void entered();
    void left();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// Renders one of the application's SVG pictures at the given size (device-pixel aware).
QPixmap SvgPixmap(const QString& resource, const QSize& size, bool enabled = true);
