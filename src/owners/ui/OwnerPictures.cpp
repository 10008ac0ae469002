/*
 * Draws the owner list's pictures at run time on a transparent square pixmap. Every coordinate is
 * scaled by a unit derived from the requested size, so the shapes keep their proportions at any
 * size.
 */
#include "owners/ui/OwnerPictures.h"

#include "owners/OwnerRecord.h"

#include <QPainter>
#include <QPainterPath>

namespace korvel::owners {

QPixmap PersonTypePicture(int custType, int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The picture is laid out on a 12 by 12 grid; at the default size of 48, one unit is 4 pixels.
    const qreal unit = size / 12.0;
    // Any other type, including an unknown value, gets the figure.
    if (custType == kLegalPerson) {
        painter.setPen(QPen(QColor(60, 60, 90), unit * 0.4));
        painter.setBrush(QColor(150, 170, 200));
        painter.drawRect(QRectF(unit * 2, unit * 2, unit * 8, unit * 9));
        painter.setBrush(QColor(240, 240, 200));
        // Three rows of three windows fit inside the building, which spans units 2 to 10 across
        // and 2 to 11 down; the last window ends at about 8.9 across and 8.7 down.
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                painter.drawRect(QRectF(unit * (3 + column * 2.3), unit * (3 + row * 2.2),
                                        unit * 1.3, unit * 1.3));
            }
        }
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(70, 110, 170));
        painter.drawEllipse(QRectF(unit * 4, unit * 1, unit * 4, unit * 4));
        QPainterPath body;
        body.moveTo(unit * 2, unit * 11.5);
        body.cubicTo(unit * 2, unit * 6, unit * 10, unit * 6, unit * 10, unit * 11.5);
        body.closeSubpath();
        painter.drawPath(body);
    }
    return picture;
}

QPixmap SearchPicture(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 10 by 10 grid is used here: the lens ring spans units 1 to 6, and the handle starts at its
    // rim and runs diagonally to the corner.
    const qreal unit = size / 10.0;
    painter.setPen(QPen(QColor(40, 40, 40), unit * 1.2));
    painter.drawEllipse(QRectF(unit, unit, unit * 5, unit * 5));
    painter.drawLine(QPointF(unit * 5.3, unit * 5.3), QPointF(unit * 9, unit * 9));
    return picture;
}

}  // namespace korvel::owners
