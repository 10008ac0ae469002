/*
 * Draws the position sketch: the block rectangle, the grey street band beneath it, side streets
 * dropping from the band at one axis or two, dashed red axes, and an "Ακίνητο" box at the lit
 * position. blockRect, streetRect, axisPositions and markerRect all derive from the current widget
 * size. Because of that, nothing but the mode, street name and lit number is stored, and a resize
 * redraws everything in proportion. setLitPosition repaints only when the number actually changes.
 */
#include "special/PositionSketch.h"

#include <QPainter>
#include <QPainterPath>

namespace korvel::special {
namespace {

// This is the margin in pixels. The block is inset four margins at the left and right and one at
// the top.
constexpr int kMargin = 12;
// This is the height of the street band. The block leaves room below it for two bands plus a
// margin, and the lower one holds the side streets.
constexpr int kStreetHeight = 34;
constexpr int kSideStreetWidth = 30;
constexpr int kMarkerHeight = 34;

}  // namespace

PositionSketch::PositionSketch(refdata::PositionMode mode, const QString& streetName,
                               QWidget* parent)
    : QWidget(parent), mode_(mode), streetName_(streetName) {
    setObjectName(QStringLiteral("imSketch"));
    setMinimumSize(sizeHint());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PositionSketch::setLitPosition(int position) {
    if (position != litPosition_) {
        litPosition_ = position;
        update();
    }
}

QRect PositionSketch::blockRect() const {
    // At the hinted 460×250 size, bottom = 250 − 12 − 68 = 170, so the block spans x 48..412 and y
    // 12..170.
    const int bottom = height() - kMargin - 2 * kStreetHeight;
    return QRect(QPoint(kMargin * 4, kMargin), QPoint(width() - kMargin * 4, bottom));
}

QRect PositionSketch::streetRect() const {
    const QRect block = blockRect();
    // The band starts right under the block and spans the width less the margins. At 460×250 it
    // covers y 171..204 and x 12..447.
    return QRect(kMargin, block.bottom() + 1, width() - 2 * kMargin, kStreetHeight);
}

// The x of each axis: one in the middle, or two at a third and two thirds of the block.
QList<int> PositionSketch::axisPositions() const {
    const QRect block = blockRect();
    if (mode_ == refdata::PositionMode::ThreePositions) {
        return {block.center().x()};
    }
    // At the hinted size the block is 365 wide, so the two axes fall at x 169 and 291.
    return {block.left() + block.width() / 3, block.left() + 2 * block.width() / 3};
}

// between() centres a box in the gap between two x limits, leaving 8 pixels on each side and
// capping the width at 90. across() spans from 34 left of one axis to 34 right of another. A
// position outside the mode's range yields an empty QRect.
QRect PositionSketch::markerRect(int position) const {
    const QRect block = blockRect();
    // The marker rests 6 pixels above the block's bottom edge, inside the block and next to the
    // street.
    const int top = block.bottom() - kMarkerHeight - 6;
    const QList<int> axes = axisPositions();
    const int half = 34;
    const auto between = [&](int left, int right) {
        // For example, three positions at 460×250: the single axis is at x 230, so position 1
        // spans 48..215. That gives min(151, 90) = 90 wide around x 131, so the box covers x
        // 86..176.
        const int width = std::min(right - left - 16, 90);
        const int middle = (left + right) / 2;
        return QRect(middle - width / 2, top, width, kMarkerHeight);
    };
    const auto across = [&](int left, int right) {
        return QRect(left - half, top, right - left + 2 * half, kMarkerHeight);
    };
    if (mode_ == refdata::PositionMode::ThreePositions) {
        switch (position) {
            case 1:
                return between(block.left(), axes[0] - kSideStreetWidth / 2);
            case 2:
                return between(axes[0] + kSideStreetWidth / 2, block.right());
            case 3:
                // across(a, a) gives a box 68 wide centred on that axis. In six-position mode,
                // position 6 instead stretches across both axes.
                return across(axes[0], axes[0]);
            default:
                return {};
        }
    }
    switch (position) {
        case 1:
            return between(block.left(), axes[0] - kSideStreetWidth / 2);
        case 2:
            return between(axes[0] + kSideStreetWidth / 2, axes[1] - kSideStreetWidth / 2);
        case 3:
            return between(axes[1] + kSideStreetWidth / 2, block.right());
        case 4:
            return across(axes[0], axes[0]);
        case 5:
            return across(axes[1], axes[1]);
        case 6:
            return across(axes[0], axes[1]);
        default:
            return {};
    }
}

// Items are painted in this order: background, block, street, side streets, street name, axes,
// then marker. Each layer covers the earlier ones, so the dashed axes cross the side streets and
// run into the block, and the marker sits on top of the axes.
void PositionSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());

    const QRect block = blockRect();
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(0xF3, 0xE9, 0xD2));
    painter.drawRect(block);
    QFont caption = font();
    caption.setBold(true);
    painter.setFont(caption);
    painter.drawText(block.adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("Επιλεγμένο Οικοδομικό Τετράγωνο"));

    // The street of the chosen side, with its name.
    const QRect street = streetRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xC8, 0xC8, 0xC8));
    painter.drawRect(street);
    // The streets that end on that side, continuing below it.
    for (int axis : axisPositions()) {
        // The side streets reuse the grey brush and the absent pen set for the street. They run
        // from the band's bottom to the widget's bottom edge.
        painter.drawRect(QRect(axis - kSideStreetWidth / 2, street.bottom(), kSideStreetWidth,
                               height() - street.bottom()));
    }
    painter.setPen(Qt::black);
    painter.setFont(font());
    painter.drawText(street, Qt::AlignCenter, streetName_);

    // The imaginary axes run on into the block.
    painter.setPen(QPen(Qt::red, 1.5, Qt::DashLine));
    for (int axis : axisPositions()) {
        // The axes start 30 pixels below the block's top, so they stop short of the block caption.
        painter.drawLine(axis, block.top() + 30, axis, height());
    }

    // A lit position of 0, or one outside the mode's range, gives an invalid rectangle, and then
    // no marker is drawn.
    const QRect marker = markerRect(litPosition_);
    if (marker.isValid()) {
        painter.setPen(QPen(QColor(0x00, 0x3C, 0x8F), 1.5));
        painter.setBrush(QColor(0x9F, 0xC5, 0xF8));
        painter.drawRoundedRect(marker, 4, 4);
        painter.setPen(Qt::black);
        painter.drawText(marker, Qt::AlignCenter, QStringLiteral("Ακίνητο"));
    }
}

}  // namespace korvel::special
