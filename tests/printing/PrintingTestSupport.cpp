/*
 * Builds worksheet records for the printing tests and reads printed PDF files back through the
 * poppler command line tools. RecordBuilder writes each value into the record's Details image at
 * an offset derived from the sheets::details constants, so a test names a slot, flag or
 * coefficient row instead of a byte position. The PDF readers run pdfinfo, pdftotext or pdffonts
 * as child processes and return their standard output, or an empty string when the tool cannot
 * start, fails or runs past 30 seconds.
 */
#include "PrintingTestSupport.h"

#include "sheets/DetailsImage.h"

#include <QProcess>
#include <QRegularExpression>

namespace korvel::printing::test {
namespace {

namespace details = sheets::details;

// 10 / 25.4 inch times 96 units per inch is about 37.8 units.
constexpr double kMarginUnits = 10.0 / 25.4 * 96.0;  // 10 mm in units of 1/96 inch

// Any failure gives an empty QString, so a caller cannot tell a failed run from a tool that
// printed nothing.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

// Only the form number and description are set; every other field keeps the record's defaults.
RecordBuilder::RecordBuilder(int form, const QString& description) {
    record_.entType = form;
    record_.entypoDescr = description;
}

// Slot k is a 15-character text field starting kField15 × k past kValueArea; slot 2 starts two
// field widths into the value area.
RecordBuilder& RecordBuilder::slot(int k, const QString& text) {
    record_.details.setText(details::kValueArea + details::kField15 * k, 15, text);
    return *this;
}

// Flag k sits at kFlagArea + k, one position per flag.
RecordBuilder& RecordBuilder::flag(int k, bool set) {
    record_.details.setFlag(details::kFlagArea + k, set);
    return *this;
}

namespace {
// Row n of the working coefficients is a 15-character field kField15 × n past their start; the
// setters below use rows 1, 2 and 4 to 7.
void SetCoefficient(sheets::SheetRecord& record, int row, const QString& text) {
    record.details.setText(details::kWorkingCoefficients + details::kField15 * row, 15, text);
}
}  // namespace

RecordBuilder& RecordBuilder::zonePrice(const QString& text) {
    SetCoefficient(record_, 1, text);
    return *this;
}
RecordBuilder& RecordBuilder::se(const QString& text) {
    SetCoefficient(record_, 2, text);
    return *this;
}
RecordBuilder& RecordBuilder::tsao(const QString& text) {
    SetCoefficient(record_, 4, text);
    return *this;
}
RecordBuilder& RecordBuilder::so(const QString& text) {
    SetCoefficient(record_, 5, text);
    return *this;
}
RecordBuilder& RecordBuilder::to(const QString& text) {
    SetCoefficient(record_, 6, text);
    return *this;
}
RecordBuilder& RecordBuilder::k(const QString& text) {
    SetCoefficient(record_, 7, text);
    return *this;
}

// Each value is taken from its own line by a multiline pattern; a line pdfinfo does not print
// leaves that field at its default, so pages stays -1.
PdfInfo ReadPdfInfo(const QString& file) {
    PdfInfo info;
    info.raw = Run(QStringLiteral("pdfinfo"), {file});
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpression title(QStringLiteral("^Title:\\s+(.*)$"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpression size(QStringLiteral("^Page size:\\s+(.*)$"),
                                  QRegularExpression::MultilineOption);
    if (const auto match = pages.match(info.raw); match.hasMatch()) {
        info.pages = match.captured(1).toInt();
    }
    if (const auto match = title.match(info.raw); match.hasMatch()) {
        info.title = match.captured(1).trimmed();
    }
    if (const auto match = size.match(info.raw); match.hasMatch()) {
        info.pageSize = match.captured(1).trimmed();
    }
    return info;
}

QString PdfPageText(const QString& file, int page) {
    return Run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                QStringLiteral("-l"), QString::number(page), file, QStringLiteral("-")});
}

// The box is measured from inside the margins, so both axes shift by kMarginUnits, and rendering
// at 96 dpi makes one unit one pixel for the crop; a box at (0, 0) is cropped from pixel (38, 38).
// simplified() folds the layout's runs of spaces and line breaks into single spaces.
QString PdfTextInBox(const QString& file, int page, const QRectF& box) {
    // At 96 pixels per inch a page unit is one pixel; the page starts at the margin.
    const QRectF area = box.translated(kMarginUnits, kMarginUnits);
    return Run(QStringLiteral("pdftotext"),
               {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"),
                QString::number(page), QStringLiteral("-l"), QString::number(page),
                QStringLiteral("-x"), QString::number(qRound(area.x())), QStringLiteral("-y"),
                QString::number(qRound(area.y())), QStringLiteral("-W"),
                QString::number(qRound(area.width())), QStringLiteral("-H"),
                QString::number(qRound(area.height())), file, QStringLiteral("-")})
        .simplified();
}

QString PdfFonts(const QString& file) { return Run(QStringLiteral("pdffonts"), {file}); }

// Word boundaries stop a word from counting inside a longer one, and escaping makes its characters
// match literally.
int Occurrences(const QString& text, const QString& word) {
    return static_cast<int>(
        text.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)))));
}

}  // namespace korvel::printing::test
