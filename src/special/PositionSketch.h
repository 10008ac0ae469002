#pragma once

#include "refdata/PositionAnswers.h"

#include <QWidget>

namespace korvel::special {

// The drawn sketch of the position question: the chosen city block, the street of its side, the
// axis (or the two axes) of the streets that end on that side, and the "Ακίνητο" marker at the
// position the focused button names.
class PositionSketch : public QWidget {
    Q_OBJECT
public:
    PositionSketch(refdata::PositionMode mode, const QString& streetName,
                   QWidget* parent = nullptr);

    // The position whose marker is shown (1..3 or 1..6); 0 shows none.
    void setLitPosition(int position);
    int litPosition() const { return litPosition_; }
    // Where the marker of a position is drawn, in the widget's coordinates.
    QRect markerRect(int position) const;

    QSize sizeHint() const override { return {460, 250}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect blockRect() const;
    QRect streetRect() const;
    QList<int> axisPositions() const;

    refdata::PositionMode mode_;
    QString streetName_;
    int litPosition_ = 0;
};

}  // namespace korvel::special
