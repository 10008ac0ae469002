/*
 * Reads a page's layout file into a PageLayout. The JSON root gives the report object and the
 * background, and each entry of "labels" becomes a LabelLayout once its box passes the page check.
 * The first bad entry stops the reading with a message through Fail.
 */
#include "printing/PageLayout.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace korvel::printing {
namespace {

// Stores the message only when the caller passed a place for it, and always returns false, so each
// failure is a single return.
bool Fail(QString* error, const QString& text) {
    if (error != nullptr) {
        *error = text;
    }
    return false;
}

// Anything but "center" or "right", a missing value included, aligns left.
Qt::Alignment AlignmentOf(const QString& text) {
    if (text == QLatin1String("center")) {
        return Qt::AlignHCenter;
    }
    if (text == QLatin1String("right")) {
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

}  // namespace

bool LoadPageLayout(const QString& fileName, PageLayout& layout, QString* error) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return Fail(error, QStringLiteral("Page layout %1 cannot be read").arg(fileName));
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!document.isObject()) {
        return Fail(error, QStringLiteral("Page layout %1: %2")
                               .arg(fileName, parseError.errorString()));
    }
    const QJsonObject root = document.object();
    // The layout is reset before filling, so a later failure leaves it holding what was read up to
    // that point.
    layout = PageLayout{};
    layout.reportObject = root.value(QStringLiteral("object")).toString();
    const QString background = root.value(QStringLiteral("background")).toString();
    if (background.isEmpty()) {
        return Fail(error, QStringLiteral("Page layout %1 names no background").arg(fileName));
    }
    // The background lies beside the layout file.
    layout.background = QFileInfo(fileName).path() + u'/' + background;

    const QJsonArray labels = root.value(QStringLiteral("labels")).toArray();
    layout.labels.reserve(labels.size());
    const QRectF page(0.0, 0.0, kPageWidth, kPageHeight);
    for (const QJsonValue& value : labels) {
        const QJsonObject object = value.toObject();
        LabelLayout label;
        label.name = object.value(QStringLiteral("name")).toString();
        label.box = QRectF(object.value(QStringLiteral("x")).toDouble(),
                           object.value(QStringLiteral("y")).toDouble(),
                           object.value(QStringLiteral("w")).toDouble(),
                           object.value(QStringLiteral("h")).toDouble());
        // A missing or non-integer size keeps 9 points.
        label.fontSize = object.value(QStringLiteral("size")).toInt(9);
        label.bold = object.value(QStringLiteral("bold")).toBool(false);
        label.alignment = AlignmentOf(object.value(QStringLiteral("align")).toString());
        label.mark = object.value(QStringLiteral("mark")).toBool(false);
        label.caption = object.value(QStringLiteral("caption")).toString();
        // Rejects an unnamed label, a box with no width or height, a box that reaches past the
        // page (x 700 with w 30 ends at 730, beyond 718), and a size below 1.
        if (label.name.isEmpty() || label.box.isEmpty() || !page.contains(label.box) ||
            label.fontSize < 1) {
            return Fail(error, QStringLiteral("Page layout %1: label \"%2\" has no valid box")
                                   .arg(fileName, label.name));
        }
        layout.labels.append(label);
    }
    return true;
}

}  // namespace korvel::printing
