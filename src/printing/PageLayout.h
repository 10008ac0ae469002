#pragma once

#include <QRectF>
#include <QString>
#include <QVector>

// The design of one printed page: its background picture and the boxes of its named labels, as
// kept in the page's layout file. Positions are in page units of 1/96 inch from the top left
// corner of the printable area (A4 inside 10 mm margins), the units of the background picture.
namespace korvel::printing {

inline constexpr double kPageWidth = 718.0;
inline constexpr double kPageHeight = 1047.0;

struct LabelLayout {
    QString name;      // qlCode, ql101, ql102B, ...
    QRectF box;        // position and size on the page
    int fontSize = 9;  // points
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    // A mark label prints a fixed caption ("NAI" or a row's coefficient) and only when the fill
    // enables it; a text label prints the text the fill gives it.
    bool mark = false;
    QString caption;
};

struct PageLayout {
    QString reportObject;  // qrFYAA, qrFYAA121, ...
    QString background;    // resource path of the background picture
    QVector<LabelLayout> labels;
};

// Reads a layout file (JSON: "object", "background" and "labels" with "name", "x", "y", "w",
// "h", "size", optional "bold", "align" left|center|right, "mark" and "caption"). False with
// `error` when the file is missing or malformed, or a label lies outside the page.
bool LoadPageLayout(const QString& fileName, PageLayout& layout, QString* error);

}  // namespace korvel::printing
