// Operation of the printing subsystem: a worksheet, described as the "sheet" operation takes it,
// printed into its PDF file.

#include "CalcProtocol.h"
#include "SheetInput.h"

#include "printing/PdfOutput.h"
#include "sheets/SheetRecord.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <array>
#include <utility>

namespace korvel::calc {
namespace {

// A text of the input: in `group` when it has the name, else at the top level.
QString TextIn(const QJsonObject& input, const QJsonObject& group, const char* key) {
    // A name present in `group` takes its value from there even when that value is not a string,
    // and then gives an empty text rather than falling back to the top level.
    const QString name = QLatin1String(key);
    const QJsonValue value = group.contains(name) ? group.value(name) : input.value(name);
    return value.isString() ? value.toString() : QString();
}

// Handles "print". It builds the worksheet as "sheet" does, overlays the owner and location texts,
// recalculates, captures the record and writes the PDF. A process without a QGuiApplication fails
// here, before any input is read.
OpRegistration printOp("print", [](const QJsonObject& input) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        throw CalcError(QStringLiteral("printing needs the program's graphical part, which this "
                                       "process has not started"));
    }
    // Names the worksheet lacks are collected rather than failing the print, and are returned
    // under "ignored".
    QJsonArray ignored;
    const std::unique_ptr<sheets::SheetModel> model = BuildSheetModel(input, ignored);
    // Only the first 50 characters of the description are kept.
    model->description = StringOr(input, "EntypoDescr").left(50);

    // The owner fields of the worksheet's first step.
    const QJsonObject owner = input.value(QStringLiteral("owner")).toObject();
    sheets::OwnerEntries& entries = model->owner;
    entries.surname = TextIn(input, owner, "edBigName1");
    entries.firstName = TextIn(input, owner, "edName1");
    entries.fatherName = TextIn(input, owner, "edFName1");
    entries.afm = TextIn(input, owner, "edAFM1");
    entries.address = TextIn(input, owner, "edAddress1");
    entries.city = TextIn(input, owner, "edZipCity1");

    // The location step's names, when given.
    const QJsonObject location = input.value(QStringLiteral("location")).toObject();
    sheets::LocationEntries& place = model->location;
    sheets::LocationState& state = model->locationState;
    // A name absent from "location" leaves the value BuildSheetModel already set, such as the
    // municipality taken from "dimos".
    const auto setPlace = [&location](const char* key, QString& target) {
        if (location.contains(QLatin1String(key))) {
            target = location.value(QLatin1String(key)).toString();
        }
    };
    setPlace("edPeriferia", place.region);
    setPlace("edPerEnotita", place.regionalUnit);
    setPlace("edDimos", place.municipality);
    setPlace("edDimEnotita", place.municipalUnit);
    setPlace("edOikismos", place.settlement);
    setPlace("edOdos1", place.mainStreet);
    setPlace("edNumber", place.streetNumber);
    // The keys edOdos2..edOdos6 fill otherStreets[0..4].
    for (int n = 0; n < 5; ++n) {
        const QByteArray key = QByteArrayLiteral("edOdos") + QByteArray::number(n + 2);
        setPlace(key.constData(), place.otherStreets[static_cast<size_t>(n)]);
    }
    // The state is set from the final entries, so it receives both the names kept from
    // BuildSheetModel and the names overlaid here.
    state.setRegion(place.region);
    state.setRegionalUnit(place.regionalUnit);
    state.setMunicipality(place.municipality);
    state.setMunicipalUnit(place.municipalUnit);
    state.setSettlement(place.settlement);
    state.setMainStreet(place.mainStreet);
    state.setStreetNumber(place.streetNumber);

    // The recalculation follows every overlay and precedes captureSheet, so the captured record
    // carries results for the final entries.
    model->recalculateSheet();
    sheets::SheetRecord record;
    model->captureSheet(record);

    const QString folder = StringOr(input, "folder", printing::DefaultPdfFolder());
    const printing::PrintResult result = printing::PrintSheetToPdf(record, folder);
    if (!result.written()) {
        throw CalcError(result.error);
    }
    QJsonObject output{{QStringLiteral("file"), QFileInfo(result.file).absoluteFilePath()},
                       {QStringLiteral("pages"), result.pages}};
    // Failed pages are listed only when there are some; the file still counts as written.
    if (!result.failedPages.isEmpty()) {
        QJsonArray failed;
        for (const int page : result.failedPages) {
            failed.append(page);
        }
        output.insert(QStringLiteral("failedPages"), failed);
    }
    if (!ignored.isEmpty()) {
        output.insert(QStringLiteral("ignored"), ignored);
    }
    return output;
});

}  // namespace
}  // namespace korvel::calc
