// How long printing a worksheet takes: the four pages of the professional premises form filled
// from a worksheet with long owner names and written into one PDF file.

#include "printing/PdfOutput.h"
#include "sheets/DetailsImage.h"
#include "sheets/SheetRecord.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace korvel;
namespace details = sheets::details;

sheets::SheetRecord PremisesSheet() {
    // The record is filled directly rather than captured from a sheet model, so only the type, the
    // description and the Details image carry data.
    sheets::SheetRecord record;
    record.entType = 2;
    record.entypoDescr = QStringLiteral("Κατάστημα οδού Ερμού 25, ισόγειο");
    sheets::DetailsImage& image = record.details;
    // setText takes an offset into the image, a field width and the text. This surname is long
    // enough to test how the form handles a long name.
    image.setText(details::kOwnerSurname, 40,
                  QStringLiteral("ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΥ ΠΑΠΑΓΕΩΡΓΙΟΥ ΑΕ"));
    image.setText(details::kOwnerFirstName, 15, QStringLiteral("ΓΕΩΡΓΙΟΣ"));
    image.setText(details::kOwnerAfm, 12, QStringLiteral("123456789"));
    image.setText(details::kShareText, 7, QStringLiteral("50"));
    image.setText(details::kMainStreet, 50, QStringLiteral("ΕΡΜΟΥ"));
    image.setText(details::kOtherStreets, 50, QStringLiteral("ΑΙΟΛΟΥ"));
    // Text k goes into the 15-wide slot at kValueArea + kField15 * k, so k = 3 writes "10" at
    // kValueArea + 3 * kField15. The empty texts are written too.
    const QStringList texts = {"0", "5", "80", "10", "", "", "12", "1", "", "0"};
    for (int k = 0; k < texts.size(); ++k) {
        image.setText(details::kValueArea + details::kField15 * k, 15, texts[k]);
    }
    // Slot 12 lies past the ten slots the loop fills; slots 10 and 11 are left untouched.
    image.setText(details::kValueArea + details::kField15 * 12, 15, QStringLiteral("1,20"));
    // One coefficient is written with a dot and the other with a comma, so both separators reach
    // the form.
    image.setText(details::kWorkingCoefficients + details::kField15, 15, QStringLiteral("1.250"));
    image.setText(details::kWorkingCoefficients + details::kField15 * 2, 15,
                  QStringLiteral("2,000"));
    image.setFlag(details::kFlagArea, true);
    image.setFlag(details::kFlagArea + 12, true);
    return record;
}

void BM_PrintFourPagePdf(benchmark::State& state) {
    // The folder is made once, so every iteration writes its PDF into the same folder.
    const QTemporaryDir folder;
    const sheets::SheetRecord record = PremisesSheet();
    for (auto _ : state) {
        const printing::PrintResult result = printing::PrintSheetToPdf(record, folder.path());
        // A page count other than four ends the run with an error, so a failed print is never
        // reported as a fast one.
        if (result.pages != 4) {
            state.SkipWithError("the PDF was not written");
            break;
        }
    }
}
BENCHMARK(BM_PrintFourPagePdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A GUI application without widgets is enough to draw the PDF; the offscreen default lets it
    // start without a display.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
