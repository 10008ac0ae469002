/*
 * Draws one clickable step picture of the wizard and handles clicks on it. Paint renders a 150 by
 * 46 rounded card with the step number in a circle and the caption beside it, using inverted
 * colours for the current step. The label emits clicked with its tag when a left click is released
 * inside it.
 */
#include "sheets/ui/StepPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace korvel::sheets {
namespace {

constexpr int kWidth = 150;
constexpr int kHeight = 46;

}  // namespace

StepPicture::StepPicture(int tag, QWidget* parent) : QLabel(parent), tag_(tag) {
    setFixedSize(kWidth, kHeight);
}

QPixmap StepPicture::Paint(int step, const QString& caption, bool current) {
    QPixmap picture(kWidth, kHeight);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(1.5, 1.5, kWidth - 3, kHeight - 3), 8, 8);
    painter.fillPath(outline, current ? QColor(0x80, 0x80, 0x80) : QColor(Qt::white));
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.5));
    painter.drawPath(outline);

    // The number circle is 30 pixels square (46 − 16) and inset 8 from the top-left corner. The
    // caption starts at x = 46 and is 98 pixels wide (150 − 46 − 6).
    const QRect number(8, 8, kHeight - 16, kHeight - 16);
    painter.setBrush(current ? QColor(Qt::white) : QColor(0x2f, 0x5f, 0x9f));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(number);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(15);
    painter.setFont(font);
    painter.setPen(current ? QColor(0x50, 0x50, 0x50) : QColor(Qt::white));
    painter.drawText(number, Qt::AlignCenter, QString::number(step));

    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(current ? QColor(Qt::white) : QColor(0x30, 0x30, 0x30));
    painter.drawText(QRect(kHeight, 0, kWidth - kHeight - 6, kHeight),
                     Qt::AlignVCenter | Qt::AlignLeft, caption);
    return picture;
}

void StepPicture::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Only a release inside the label counts, so pressing and then dragging off the picture
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked(tag_);
    }
}

void StepPicture::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    setCursor(Qt::PointingHandCursor);
}

void StepPicture::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    unsetCursor();
}

}  // namespace korvel::sheets
