#pragma once

#include "printing/PageLayout.h"

#include <QFont>
#include <QImage>
#include <QString>

// A label of a page being filled: its design, the text the fill gave it, whether it prints, and
// the font size and place that fitting the text into its box chose.
namespace korvel::printing {

// The family every printed value uses; embedded in the PDF so that Greek text stays searchable.
inline const QString& PrintFontFamily() {
    static const QString family = QStringLiteral("DejaVu Sans");
    return family;
}

struct PrintLabel {
    LabelLayout design;
    QString text;
    bool enabled = false;
    QRectF box;          // where it prints: the design box, moved down when centred
    int fontSize = 9;    // points
    bool wrap = false;   // two lines, broken at blanks and hyphens

    explicit PrintLabel(const LabelLayout& layout)
        : design(layout), text(layout.mark ? layout.caption : QString()),
          box(layout.box), fontSize(layout.fontSize) {}
};

// The font of a label at a size, as the page prints it.
QFont LabelFont(int pointSize, bool bold);

// The absolute height of a font of `pointSize` points in page units (1/96 inch).
int FontHeight(int pointSize);

// Measures how wide a text prints: the measuring label of a page.
class TextMeasure {
public:
    TextMeasure();
    qreal width(const QString& text, int pointSize, bool bold) const;
    // How many lines the text takes when wrapped at its blanks and hyphens into `width`; more
    // than the text has words when a single word is wider than `width`.
    int wrappedLines(const QString& text, int pointSize, bool bold, qreal width) const;

private:
    QImage device_;  // a 96-dpi surface, the resolution of the PDF pages
};

// Fits the text of a label into its box:
// - a text narrower than the box keeps the design size and is centred vertically;
// - otherwise the size S2 for two lines (the design size when two lines of it fit the box
//   height, else the size lowered until they do; 0 without a blank or hyphen to break at) and
//   the size S1 for one line (lowered until the text is narrower than the box) are compared:
//   below S1 < S2 the text wraps onto two lines at S2, else it prints on one line at S1,
//   centred vertically.
// Two lines at S2 are taken only when the text really fits in them; otherwise S2 is lowered
// further, and one line at S1 is taken when S2 comes down to S1, so no text runs out of its box.
void FitLabelText(const TextMeasure& measure, PrintLabel& label);

}  // namespace korvel::printing
