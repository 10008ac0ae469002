#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QSvgRenderer>
#include <QVector>

class QPainter;

// The background picture of a page: the official printed form. Its lines and boxes are drawn
// from the picture as they are; its texts are drawn as text in the page's font, so that the
// printed form stays small and its words stay searchable in the PDF.
namespace korvel::printing {

class PageBackground {
public:
    explicit PageBackground(const QString& fileName);

    bool isValid() const { return valid_; }
    // Draws the form onto a painter whose units are page units.
    void draw(QPainter& painter) const;

private:
    struct Text {
        QPointF baseline;
        qreal size = 8.0;  // page units
        bool bold = false;
        bool italic = false;
        QColor colour = Qt::black;
        Qt::Alignment anchor = Qt::AlignLeft;
        QString text;
    };

    mutable QSvgRenderer graphics_;  // drawing does not change the picture
    QVector<Text> texts_;
    bool valid_ = false;
};

}  // namespace korvel::printing
