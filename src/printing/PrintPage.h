#pragma once

#include "printing/PageBackground.h"
#include "printing/PageLayout.h"
#include "printing/PrintLabel.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

class QPainter;

// One official page of a worksheet's form being filled: the page's design, its labels with the
// values and marks the fill gave them, and the table cells it circles. It lives only while its
// page is filled and drawn.
namespace korvel::printing {

class PrintPage {
public:
    // The page of `form` (1..5) and `page` (1..), its design read from the page files.
    PrintPage(int form, int page);

    bool isValid() const { return error_.isEmpty(); }
    // Why the page cannot be printed: its design is missing or broken, or the fill named a label
    // that the design lacks.
    QString error() const;

    int form() const { return form_; }
    int page() const { return page_; }
    const PageLayout& layout() const { return layout_; }

    // A value label: shows the text, printed only when the text is not empty.
    void setText(const QString& name, const QString& text);
    // A value label printed always (an empty text prints nothing).
    void setAlways(const QString& name, const QString& text);
    // Enables or disables a label without changing its text.
    void setEnabled(const QString& name, bool enabled);
    // A mark row: "ql" + row + "B" ("NAI") and "ql" + row (the row's coefficient), both printed
    // only when ticked.
    void tick(int row, bool ticked);
    // Circles the table cell centred at a point of the background.
    void circle(QPointF centre) { circles_.append(centre); }

    // The label of that name; null when the design has none.
    const PrintLabel* label(const QString& name) const;
    const QVector<PrintLabel>& labels() const { return labels_; }
    const QVector<QPointF>& circles() const { return circles_; }

    // Fits every label with a text into its box.
    void fitTexts(const TextMeasure& measure);
    // Draws the background, the circles and the printed labels onto a painter whose units are
    // page units.
    void draw(QPainter& painter, const PageBackground& background) const;

    // Half the width and height of a circling ellipse, and its pen width.
    static constexpr double kCircleRadius = 15.0;
    static constexpr double kCirclePen = 2.0;

private:
    PrintLabel* find(const QString& name);

    int form_;
    int page_;
    PageLayout layout_;
    QVector<PrintLabel> labels_;
    QVector<QPointF> circles_;
    QString error_;
    QStringList missing_;
};

}  // namespace korvel::printing
