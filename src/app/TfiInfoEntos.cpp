/*
 * Builds a fixed-size dialog with one tab per worksheet, listing the property kinds that worksheet
 * values, with the worksheet's picture beside each kind and bulleted notes below. The pages come
 * from a local table in tab order, so showPage and currentPage use indexes 0..4 for worksheets
 * 1..5.
 */
#include "app/TfiInfoEntos.h"

#include "app/TileLabel.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One tab's content: object name, tab caption, picture resource, one row per kind and one bullet
// per note; either list may be empty.
struct InfoPage {
    const char* name;
    const char* caption;
    const char* picture;
    std::initializer_list<const char*> kinds;
    std::initializer_list<const char*> notes;
};

// These two shared notes are appended to the first two pages only.
const char* kPlotNote =
    "Για το υπόλοιπο ποσοστό οικοπέδου που αναλογεί στο ακίνητο συμπληρώνεται επιπλέον το "
    "Φύλλο Υπολογισμού 3 (Οικόπεδο).";
const char* kSportsNote =
    "Οι ιδιωτικές αθλητικές εγκαταστάσεις (π.χ. κολυμβητήριο, γήπεδο) αποτιμώνται χωριστά.";

// Kinds become grid rows, with the same page picture in column 0 and bold wrapped text in column
// 1, which alone takes the spare width. Notes follow as bulleted labels, and a stretch keeps
// everything at the top. For example, the plot page has five kinds and no notes, giving five rows
// and no bullets.
QWidget* BuildPage(const InfoPage& page, QWidget* parent) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(QString::fromLatin1(page.name));
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(10);
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    int row = 0;
    for (const char* kind : page.kinds) {
        auto* picture = new QLabel(widget);
        picture->setPixmap(SvgPixmap(QString::fromLatin1(page.picture), QSize(34, 34)));
        auto* text = new QLabel(QString::fromUtf8(kind), widget);
        text->setStyleSheet(QStringLiteral("font-weight: bold; color: #173d63;"));
        text->setWordWrap(true);
        grid->addWidget(picture, row, 0);
        grid->addWidget(text, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    for (const char* note : page.notes) {
        auto* text = new QLabel(QStringLiteral("• ") + QString::fromUtf8(note), widget);
        text->setWordWrap(true);
        text->setStyleSheet(QStringLiteral("color: #44515e;"));
        layout->addWidget(text);
    }
    layout->addStretch();
    return widget;
}

}  // namespace

TfiInfoEntos::TfiInfoEntos(QWidget* parent) : QDialog(parent), pgInfo_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("fiInfoEntos"));
    setWindowTitle(Caption());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    pgInfo_->setObjectName(QStringLiteral("pgInfo"));
    // Every page's caption whole: the window is as wide as the five tabs need.
    pgInfo_->setUsesScrollButtons(false);
    pgInfo_->setElideMode(Qt::ElideNone);

    // Array order is tab order: tsInfoEntos1 becomes tab 0, the index TfiAAMain::openInformation
    // passes for tag 1.
    const InfoPage pages[] = {
        {"tsInfoEntos1", "Κατοικία - Διαμέρισμα", ":/korvel/images/entos1.svg",
         {"ΔΙΑΜΕΡΙΣΜΑ", "ΚΑΤΟΙΚΙΑ - ΜΟΝΟΚΑΤΟΙΚΙΑ", "ΕΠΑΓΓΕΛΜΑΤΙΚΗ ΣΤΕΓΗ ΣΕ ΟΡΟΦΟ ΚΤΙΡΙΟΥ",
          "ΕΝΟΙΚΙΑΖΟΜΕΝΑ ΔΩΜΑΤΙΑ", "ΑΠΟΘΗΚΗ ΙΣΟΓΕΙΟΥ", "ΑΠΟΘΗΚΗ ΣΕ ΟΡΟΦΟ ή ΣΕ ΔΩΜΑ ή ΣΟΦΙΤΑ"},
         {kPlotNote, kSportsNote}},
        {"tsInfoEntos2", "Επαγγελματική Στέγη", ":/korvel/images/entos2.svg",
         {"ΕΠΑΓΓΕΛΜΑΤΙΚΗ ΣΤΕΓΗ", "ΑΠΟΘΗΚΗ ΙΣΟΓΕΙΟΥ", "ΑΠΟΘΗΚΗ ΣΕ ΟΡΟΦΟ ή ΣΕ ΔΩΜΑ",
          "ΘΕΣΗ ΣΤΑΘΜΕΥΣΗΣ"},
         {kPlotNote, kSportsNote}},
        {"tsInfoEntos3", "Οικόπεδο", ":/korvel/images/entos3.svg",
         {"ΟΙΚΟΠΕΔΟ", "ΠΟΣΟΣΤΑ ΟΙΚΟΠΕΔΟΥ που αντιστοιχούν σε διαμέρισμα ή κατοικία",
          "ΠΟΣΟΣΤΑ ΟΙΚΟΠΕΔΟΥ που αντιστοιχούν σε επαγγελματική στέγη",
          "ΠΟΣΟΣΤΑ ΟΙΚΟΠΕΔΟΥ με δικαίωμα υψούμενου ορόφου",
          "ΠΟΣΟΣΤΑ ΟΙΚΟΠΕΔΟΥ για το υπόλοιπο του συντελεστή δόμησης"},
         {}},
        {"tsInfoEntos4", "Αποθήκη", ":/korvel/images/entos4.svg",
         {"ΑΠΟΘΗΚΗ σε υπόγειο επαγγελματικής στέγης", "ΑΠΟΘΗΚΗ σε υπόγειο κατοικίας",
          "ΑΠΟΘΗΚΗ σε ισόγειο", "ΑΠΟΘΗΚΗ σε όροφο", "ΑΠΟΘΗΚΗ σε δώμα ή σοφίτα"},
         {}},
        {"tsInfoEntos5", "Θέση Στάθμευσης", ":/korvel/images/entos5.svg",
         {"ΙΔΙΩΤΙΚΗ ΘΕΣΗ ΣΤΑΘΜΕΥΣΗΣ ΑΥΤΟΚΙΝΗΤΟΥ σε πυλωτή",
          "ΙΔΙΩΤΙΚΗ ΘΕΣΗ ΣΤΑΘΜΕΥΣΗΣ ΑΥΤΟΚΙΝΗΤΟΥ σε υπόγειο",
          "ΙΔΙΩΤΙΚΗ ΘΕΣΗ ΣΤΑΘΜΕΥΣΗΣ ΑΥΤΟΚΙΝΗΤΟΥ σε ακάλυπτο χώρο"},
         {}},
    };
    for (const InfoPage& page : pages) {
        pgInfo_->addTab(BuildPage(page, pgInfo_), QString::fromUtf8(page.caption));
    }

    // The only button is Close, relabelled; it rejects, so exec() returns a rejected result
    // whichever way the dialog is closed.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Κλείσιμο"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgInfo_);
    layout->addWidget(buttons);
    resize(640, 420);
}

void TfiInfoEntos::showPage(int index) { pgInfo_->setCurrentIndex(index); }

int TfiInfoEntos::currentPage() const { return pgInfo_->currentIndex(); }
