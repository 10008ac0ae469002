/*
 * Builds one printable page from its layout file and lets the fill set label texts and marks by
 * name before the page is fitted and drawn. The constructor loads the layout and copies one
 * PrintLabel per design label. setText, setAlways, setEnabled and tick all go through find, which
 * records each name the layout lacks so that error() can report it. fitTexts then sizes every
 * label that has a text, and draw paints the background, the circles and the enabled labels, in
 * that order.
 */
#include "printing/PrintPage.h"

#include "printing/SheetPages.h"

#include <QPainter>

namespace korvel::printing {

PrintPage::PrintPage(int form, int page) : form_(form), page_(page) {
    QString error;
    // When the layout cannot be read, error_ keeps its message and labels_ stays empty, so every
    // later setter finds nothing and records no missing names.
    if (!LoadPageLayout(PageLayoutFile(form, page), layout_, &error)) {
        error_ = error;
        return;
    }
    labels_.reserve(layout_.labels.size());
    for (const LabelLayout& design : layout_.labels) {
        labels_.append(PrintLabel(design));
    }
}

QString PrintPage::error() const {
    // A load error is reported before missing names; isValid() looks only at error_, so missing
    // names show here but not there.
    if (!error_.isEmpty()) {
        return error_;
    }
    if (!missing_.isEmpty()) {
        return QStringLiteral("Page %1 of form %2 has no label %3")
            .arg(page_)
            .arg(form_)
            .arg(missing_.join(QStringLiteral(", ")));
    }
    return QString();
}

PrintLabel* PrintPage::find(const QString& name) {
    for (PrintLabel& label : labels_) {
        if (label.design.name == name) {
            return &label;
        }
    }
    // Each absent name is listed once, and only for a page whose layout loaded, so a broken layout
    // reports just its load error.
    if (error_.isEmpty() && !missing_.contains(name)) {
        missing_.append(name);
    }
    return nullptr;
}

const PrintLabel* PrintPage::label(const QString& name) const {
    for (const PrintLabel& label : labels_) {
        if (label.design.name == name) {
            return &label;
        }
    }
    return nullptr;
}

void PrintPage::setText(const QString& name, const QString& text) {
    if (PrintLabel* label = find(name)) {
        label->text = text;
        label->enabled = !text.isEmpty();
    }
}

void PrintPage::setAlways(const QString& name, const QString& text) {
    if (PrintLabel* label = find(name)) {
        label->text = text;
        label->enabled = true;
    }
}

void PrintPage::setEnabled(const QString& name, bool enabled) {
    if (PrintLabel* label = find(name)) {
        label->enabled = enabled;
    }
}

void PrintPage::tick(int row, bool ticked) {
    // Both the mark label and the row's coefficient label take the same state; row 102 sets ql102B
    // and ql102 together.
    setEnabled(QStringLiteral("ql%1B").arg(row), ticked);
    setEnabled(QStringLiteral("ql%1").arg(row), ticked);
}

void PrintPage::fitTexts(const TextMeasure& measure) {
    for (PrintLabel& label : labels_) {
        // Labels without text keep the design size and box that the constructor copied.
        if (!label.text.isEmpty()) {
            FitLabelText(measure, label);
        }
    }
}

void PrintPage::draw(QPainter& painter, const PageBackground& background) const {
    background.draw(painter);

    // Saving the painter state keeps this page's pen, brush and font changes from leaking to
    // whatever the painter draws next.
    painter.save();
    painter.setPen(QPen(Qt::black, kCirclePen));
    painter.setBrush(Qt::NoBrush);
    for (const QPointF& centre : circles_) {
        painter.drawEllipse(centre, kCircleRadius, kCircleRadius);
    }
    painter.setPen(Qt::black);
    for (const PrintLabel& label : labels_) {
        // A label whose text is only blanks prints nothing even when enabled, so setAlways with an
        // empty or blank text draws nothing.
        if (!label.enabled || label.text.trimmed().isEmpty()) {
            continue;
        }
        painter.setFont(LabelFont(label.fontSize, label.design.bold));
        // Text hangs from the top of its box; one-line labels were already moved down by fitting
        // so that they look centred.
        const int flags = static_cast<int>(label.design.alignment) | Qt::AlignTop |
                          (label.wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
        painter.drawText(label.box, flags, label.text);
    }
    painter.restore();
}

}  // namespace korvel::printing
