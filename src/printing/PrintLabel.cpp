#include "printing/PrintLabel.h"

#include <QFontMetricsF>

#include <cmath>

namespace korvel::printing {
namespace {

constexpr int kDotsPerMeterAt96Dpi = 3780;  // 96 dots per inch

bool HasBreak(const QString& text) {
    return text.contains(u' ') || text.contains(u'-');
}

// Lowers the centre of a one-line text to the middle of its box: down by half the box height
// less half the font height.
void CentreVertically(PrintLabel& label) {
    label.box = label.design.box.translated(
        0.0, label.design.box.height() / 2.0 - FontHeight(label.fontSize) / 2.0);
}

}  // namespace

QFont LabelFont(int pointSize, bool bold) {
    QFont font(PrintFontFamily());
    font.setPointSize(pointSize);
    font.setBold(bold);
    // Unhinted advances, so that what is measured is what the PDF prints.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

int FontHeight(int pointSize) {
    // Points to units of 1/96 inch, rounded.
    return (pointSize * 96 + 36) / 72;
}

TextMeasure::TextMeasure() : device_(1, 1, QImage::Format_ARGB32_Premultiplied) {
    device_.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    device_.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
}

qreal TextMeasure::width(const QString& text, int pointSize, bool bold) const {
    const QFontMetricsF metrics(LabelFont(pointSize, bold), &device_);
    return metrics.horizontalAdvance(text);
}

int TextMeasure::wrappedLines(const QString& text, int pointSize, bool bold, qreal width) const {
    const QFontMetricsF metrics(LabelFont(pointSize, bold), &device_);
    const QRectF bounds =
        metrics.boundingRect(QRectF(0.0, 0.0, width, 1.0e6), Qt::TextWordWrap, text);
    if (bounds.width() > width + 0.01) {
        return 1000;  // a word wider than the box
    }
    return static_cast<int>(std::lround(bounds.height() / metrics.lineSpacing()));
}

void FitLabelText(const TextMeasure& measure, PrintLabel& label) {
    const QString& text = label.text;
    const bool bold = label.design.bold;
    const int designSize = label.design.fontSize;
    const qreal boxWidth = label.design.box.width();
    const qreal boxHeight = label.design.box.height();
    label.fontSize = designSize;
    label.wrap = false;
    label.box = label.design.box;

    if (measure.width(text, designSize, bold) < boxWidth) {
        CentreVertically(label);
        return;
    }

    // The size for two lines.
    int twoLineSize = 0;
    if (HasBreak(text)) {
        int size = designSize;
        while (size > 1 && boxHeight < 2 * FontHeight(size) + 6) {
            --size;
        }
        twoLineSize = size;
    }
    // The size for one line.
    int oneLineSize = designSize;
    while (oneLineSize > 1 && boxWidth <= measure.width(text, oneLineSize, bold)) {
        --oneLineSize;
    }
    // Two lines only where the text is really held by two lines of the box.
    while (twoLineSize > oneLineSize &&
           measure.wrappedLines(text, twoLineSize, bold, boxWidth) > 2) {
        --twoLineSize;
    }

    if (oneLineSize < twoLineSize) {
        label.fontSize = twoLineSize;
        label.wrap = true;
    } else {
        label.fontSize = oneLineSize;
        CentreVertically(label);
    }
}

}  // namespace korvel::printing
