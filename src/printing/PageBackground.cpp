/*
 * Splits an SVG form into graphics and text. The constructor reads the file once and collects each
 * text element with its position and style through a stream reader. It then strips those elements
 * from the source and loads the rest into an SVG renderer. draw renders the graphics over the
 * whole page, then writes each collected text in the print font. The background is valid only when
 * the file opened, the XML parsed without error and the stripped picture loaded.
 */
#include "printing/PageBackground.h"

#include "printing/PageLayout.h"
#include "printing/PrintLabel.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace korvel::printing {
namespace {

// A missing attribute, or one that is not a plain number such as "12px", yields the fallback.
qreal NumberAttribute(const QXmlStreamAttributes& attributes, const char* name, qreal fallback) {
    bool ok = false;
    const qreal value = attributes.value(QLatin1String(name)).toDouble(&ok);
    return ok ? value : fallback;
}

}  // namespace

PageBackground::PageBackground(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    const QByteArray picture = file.readAll();

    QXmlStreamReader reader(picture);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement ||
            reader.name() != QLatin1String("text")) {
            continue;
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        Text text;
        text.baseline = QPointF(NumberAttribute(attributes, "x", 0.0),
                                NumberAttribute(attributes, "y", 0.0));
        text.size = NumberAttribute(attributes, "font-size", 8.0);
        text.bold = attributes.value(QLatin1String("font-weight")) == QLatin1String("bold");
        text.italic = attributes.value(QLatin1String("font-style")) == QLatin1String("italic");
        if (attributes.hasAttribute(QLatin1String("fill"))) {
            text.colour = QColor(attributes.value(QLatin1String("fill")).toString());
        }
        const auto anchor = attributes.value(QLatin1String("text-anchor"));
        text.anchor = anchor == QLatin1String("middle") ? Qt::AlignHCenter
                      : anchor == QLatin1String("end")  ? Qt::AlignRight
                                                        : Qt::AlignLeft;
        // Text in nested elements is included, so a text split into pieces comes back as one
        // string.
        text.text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        texts_.append(text);
    }
    if (reader.hasError()) {
        return;
    }
    // The picture without its texts.
    QString graphics = QString::fromUtf8(picture);
    // A non-greedy match, with dot matching line breaks, removes each text element with its
    // content one at a time, even one that spans several lines.
    graphics.remove(QRegularExpression(QStringLiteral("<text\\b[^>]*>.*?</text>"),
                                       QRegularExpression::DotMatchesEverythingOption));
    valid_ = graphics_.load(graphics.toUtf8());
}

void PageBackground::draw(QPainter& painter) const {
    graphics_.render(&painter, QRectF(0.0, 0.0, kPageWidth, kPageHeight));
    painter.save();
    for (const Text& text : texts_) {
        QFont font(PrintFontFamily());
        // Page units are pixels at 96 dots per inch.
        font.setPointSizeF(text.size * 72.0 / 96.0);
        font.setBold(text.bold);
        font.setItalic(text.italic);
        font.setHintingPreference(QFont::PreferNoHinting);
        painter.setFont(font);
        painter.setPen(text.colour);
        QPointF at = text.baseline;
        if (text.anchor != Qt::AlignLeft) {
            // The width is measured on the painter's device. An end anchor moves the start left by
            // the whole width and a middle one by half, e.g. 20 units for a text 40 units wide.
            const qreal width = QFontMetricsF(font, painter.device()).horizontalAdvance(text.text);
            at.rx() -= text.anchor == Qt::AlignHCenter ? width / 2.0 : width;
        }
        painter.drawText(at, text.text);
    }
    painter.restore();
}

}  // namespace korvel::printing
