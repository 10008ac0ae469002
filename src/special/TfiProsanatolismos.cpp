/*
 * A modal dialog asking where the property lies relative to the axis or axes of the streets that
 * end on a block side. Six buttons are always created in a 2×3 grid; in three-position mode the
 * last three have empty captions and stay hidden. The event filter lights the matching sketch
 * marker whenever a button gains focus. Pressing a button stores its number and accepts, so
 * answer_ keeps its default when the dialog is closed any other way.
 */
#include "special/TfiProsanatolismos.h"

#include "special/PositionSketch.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvel::special {
namespace {

// Captions are in button order: index 0 is button 1.
const char* const kThreeCaptions[3] = {"Αριστερά του άξονα", "Δεξιά του άξονα", "Πάνω στον άξονα"};
const char* const kSixCaptions[6] = {"Αριστερό τμήμα",      "Μεσαίο τμήμα",
                                     "Δεξιό τμήμα",         "Πανω στον αρ. άξονα",
                                     "Πανω στον δεξ.άξονα", "Και στους δύο άξονες"};

}  // namespace

TfiProsanatolismos::TfiProsanatolismos(refdata::PositionMode mode, const QString& streetName,
                                       QWidget* parent)
    : QDialog(parent), mode_(mode) {
    setObjectName(QStringLiteral("fiProsanatolismos"));
    setWindowTitle(QStringLiteral("Θέση του ακινήτου στο Οικ. Τετράγωνο"));

    sketch_ = new PositionSketch(mode, streetName, this);
    auto* explanation = new QLabel(
        QStringLiteral("Το ακίνητο που επιλέγατε ανήκει σε σύνθετη περίπτωση όπως δείχνει το πιό "
                       "πάνω σχήμα."),
        this);
    explanation->setObjectName(QStringLiteral("lbExplanation"));
    explanation->setWordWrap(true);
    auto* question = new QLabel(
        QStringLiteral("Επιλέξτε τη θέση του ακινήτου σε σχέση με το νοητό άξονα του δρόμου που "
                       "καταλήγει στην οδό"),
        this);
    question->setObjectName(QStringLiteral("lbQuestion"));
    question->setWordWrap(true);
    auto* street = new QLabel(streetName, this);
    street->setObjectName(QStringLiteral("lbDromos"));
    QFont bold = street->font();
    bold.setBold(true);
    street->setFont(bold);

    block_ = new QLabel(this);
    block_->setObjectName(QStringLiteral("lbOT"));
    // The block label stays hidden until setBlockName supplies a non-empty name.
    block_->hide();

    auto* buttonGrid = new QGridLayout;
    const bool six = mode == refdata::PositionMode::SixPositions;
    for (int number = 1; number <= 6; ++number) {
        // In three-position mode, buttons 4 to 6 get an empty caption and are hidden just below.
        const char* caption =
            six ? kSixCaptions[number - 1] : (number <= 3 ? kThreeCaptions[number - 1] : "");
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QStringLiteral("bt%1").arg(number));
        button->installEventFilter(this);
        // number is captured by value, so each lambda reports its own button.
        connect(button, &QPushButton::clicked, this, [this, number] { btClick(number); });
        buttons_[static_cast<std::size_t>(number - 1)] = button;
        // Button n goes to row (n − 1)/3 and column (n − 1)%3: buttons 1–3 fill the first row and
        // 4–6 the second.
        buttonGrid->addWidget(button, (number - 1) / 3, (number - 1) % 3);
        if (!six && number > 3) {
            button->hide();
        }
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(block_);
    layout->addWidget(sketch_);
    layout->addWidget(explanation);
    layout->addWidget(question);
    layout->addWidget(street);
    layout->addLayout(buttonGrid);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Button 1 takes the focus and the sketch shows position 1, so the sketch matches the focused
    // button before any key is pressed.
    buttons_[0]->setFocus();
    sketch_->setLitPosition(1);
}

void TfiProsanatolismos::setBlockName(const QString& block) {
    // The text is set even for an empty name, but the label is hidden in that case.
    block_->setText(QStringLiteral("Οικοδομικό Τετράγωνο (Ο.Τ.) : %1").arg(block));
    QFont bold = block_->font();
    bold.setBold(true);
    block_->setFont(bold);
    block_->setVisible(!block.isEmpty());
}

bool TfiProsanatolismos::eventFilter(QObject* watched, QEvent* event) {
    // Focus entering any of the six buttons, by Tab or by mouse, lights that position. The event
    // is passed on, not consumed.
    if (event->type() == QEvent::FocusIn) {
        for (int number = 1; number <= 6; ++number) {
            if (watched == buttons_[static_cast<std::size_t>(number - 1)]) {
                sketch_->setLitPosition(number);
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfiProsanatolismos::btClick(int number) {
    // The pressed number is the answer, from 1..3 or 1..6 depending on the mode.
    answer_ = number;
    accept();
}

}  // namespace korvel::special
