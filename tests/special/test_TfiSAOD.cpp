// The special Σ.Α.Ο. dialog over a small catalogue: the panels each case shows, the choices as
// one selection, the keys, the result field and the message of the computed band.

#include "special/TfiSAOD.h"

#include "common/widgets/Messages.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace korvel::special {
namespace {

using refdata::SpecialSaoCatalogue;
using refdata::SpecialSaoRow;

// Looks a child up by object name. A missing child records a non-fatal failure naming it and
// yields nullptr.
template <typename Child>
Child* Find(const QObject* parent, const char* name) {
    Child* child = parent->findChild<Child*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Builds one catalogue row whose asFrom and asTo are the same code, so each row covers a single
// area code. Panel and text default to empty, threshold and value to unset.
SpecialSaoRow Row(const char* kind, int asCode, const char* key, int family = 0,
                  const char* panel = "", int seq = 0, const char* text = "",
                  std::optional<int> threshold = std::nullopt,
                  std::optional<double> value = std::nullopt) {
    static int line = 1;
    SpecialSaoRow row;
    row.line = ++line;
    row.kind = QString::fromUtf8(kind);
    row.asFrom = asCode;
    row.asTo = asCode;
    row.key = QString::fromUtf8(key);
    row.family = family;
    row.panel = QString::fromUtf8(panel);
    row.seq = seq;
    row.text = QString::fromUtf8(text);
    row.threshold = threshold;
    row.value = value;
    return row;
}

// Area code 10116 with D7 (bands 100 and 250, the middle one computed), area code 10314 by plot
// area, and area code 190 "XXXII" with a condition text, three choices and the regular-plot
// field.
const SpecialSaoCatalogue& Catalogue() {
    // The catalogue is built once, on the first call, and shared by every test that follows.
    static const SpecialSaoCatalogue catalogue = [] {
        refdata::SpecialSaoProblem problem;
        std::optional<SpecialSaoCatalogue> built = SpecialSaoCatalogue::FromRows(
            {
                Row("member", 10116, "D7"),
                Row("case", 10116, "D7", 9),
                Row("band", 10116, "D7", 0, "", 1, "", 100, 1.0),
                Row("band", 10116, "D7", 0, "", 2, "", 250, -1.0),
                Row("band", 10116, "D7", 0, "", 3, "", std::nullopt, 0.4),
                Row("member", 10314, "D2"),
                Row("case", 10314, "D2", 2),
                Row("band", 10314, "D2", 0, "", 1, "", 1000, 0.6),
                Row("band", 10314, "D2", 0, "", 2, "", 2000, 0.8),
                Row("band", 10314, "D2", 0, "", 3, "", std::nullopt, 1.2),
                Row("case", 190, "XXXII", 9, "edArtiotita"),
                Row("line", 190, "XXXII", 0, "pn2", 1, "Το οικόπεδο έχει εμβαδό μικρότερο των 150 τ.μ. και η"),
                Row("line", 190, "XXXII", 0, "pn2", 2, "συνολική επιφάνεια ορόφων δεν υπερβαίνει τα 120 τ.μ."),
                Row("choice", 190, "XXXII", 0, "pn2", 1, "Ναι", std::nullopt, 1.6),
                Row("choice", 190, "XXXII", 0, "pn2", 2, "Όχι", std::nullopt, 1.2),
                Row("choice", 190, "XXXII", 0, "pn2", 3,
                    "Το οικόπεδο δεν ανήκει σε καμμία από τις παραπάνω περιπτώσεις", std::nullopt,
                    0.8),
            },
            &problem);
        EXPECT_TRUE(built.has_value()) << problem.reason.toStdString();
        // If building fails, the reason is recorded and an empty catalogue stands in, so the later
        // lookups still get an object.
        return built.value_or(SpecialSaoCatalogue{});
    }();
    return catalogue;
}

class SpecialSaoDialogTest : public ::testing::Test {
protected:
    void open(int asCode, const char* designation) {
        // Replaces any earlier dialog, so the picture loop destroys each dialog before opening the
        // next.
        dialog_ = std::make_unique<TfiSAOD>();
        // An ASSERT here only leaves open(); the calling test carries on after it.
        ASSERT_TRUE(dialog_->PrepareSpecialSao(Catalogue(), asCode, QStringLiteral("ΑΘΗΝΑΙΩΝ"),
                                               QString::fromUtf8(designation)));
        dialog_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    }
    template <typename Child = QWidget>
    Child* find(const char* name) const {
        return Find<Child>(dialog_.get(), name);
    }
    // The shown result uses a comma decimal with two places, such as "0,40".
    QString result() const { return find<QLineEdit>("edTelikoSAO")->text(); }
    // Clicks a choice on its box (a click right of a short text misses it, as it does a user).
    void tick(const char* name) const {
        auto* box = find<QCheckBox>(name);
        // Clicks 8 px from the left edge at half height, on the box itself.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    // Whether the component holds the dialog's focus.
    bool focused(const char* name) const { return dialog_->focusWidget() == find(name); }
    void typeSurface(const char* name, const QString& text) {
        auto* field = find<QLineEdit>(name);
        field->setFocus();
        // Selecting all first makes the typed text replace the old value. The loop over area cases
        // relies on this to start each case afresh.
        field->selectAll();
        korvel::test::TypeText(field, text);
    }

    std::unique_ptr<TfiSAOD> dialog_;
};

TEST_F(SpecialSaoDialogTest, NoCaseSetsNothingUp) {
    TfiSAOD dialog;
    // Without a case for the code and designation, preparation fails. D6 and DX have no rows under
    // 10116, and XXXII exists only under 190, not 189.
    EXPECT_FALSE(dialog.PrepareSpecialSao(Catalogue(), 10116, QString(), QStringLiteral("D6")));
    EXPECT_FALSE(dialog.PrepareSpecialSao(Catalogue(), 10116, QString(), QStringLiteral("DX")));
    EXPECT_FALSE(dialog.PrepareSpecialSao(Catalogue(), 189, QString(), QStringLiteral("XXXII")));
}

TEST_F(SpecialSaoDialogTest, AreaBandsWithTheComputedMiddleBand) {
    ui::RecordingMessageSink messages;
    // The sink is created before the dialog so that everything the dialog shows is recorded.
    open(10116, "D7");
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Υπολογισμός Ειδικού Σ.Α.Ο.  D..."));
    EXPECT_EQ(find<QLineEdit>("edSAO_D")->text(), QStringLiteral("D7"));
    EXPECT_TRUE(find("pn1")->isVisible()) << "the computed band needs the plot area";
    EXPECT_FALSE(find("edArtiotita")->isVisible());
    EXPECT_FALSE(find("pn2")->isVisible());
    auto* bands = find<QGroupBox>("gb1");
    EXPECT_TRUE(bands->isVisible());
    EXPECT_EQ(bands->title(), QStringLiteral("Η συνολικη επιφάνεια του οικοπέδου σε τ.μ. είναι :"));
    // Each caption carries its band's threshold from the catalogue, 100 and then 250. The third
    // band has none, so it reads as "above 250".
    EXPECT_EQ(find<QCheckBox>("cb1")->text(), QStringLiteral("μικρότερη ή ίση των   100"));
    EXPECT_EQ(find<QCheckBox>("cb2")->text(),
              QStringLiteral("μεγαλύτερη των   100 και μικρότερη ή ίση των   250"));
    EXPECT_EQ(find<QCheckBox>("cb3")->text(), QStringLiteral("μεγαλύτερη των   250"));
    // Three band rows fill cb1 to cb3 only, so cb4 stays hidden.
    EXPECT_FALSE(find("cb4")->isVisible());
    EXPECT_TRUE(focused("cb1"));
    // Before anything is ticked, the result field shows 0,00.
    EXPECT_EQ(result(), QStringLiteral("0,00"));
    EXPECT_TRUE(messages.messages().isEmpty()) << "nothing is ticked yet";

    // One selection: ticking another band clears the first.
    tick("cb1");
    // Ticking the first band shows its value 1.0. Ticking the third then clears cb1 and shows 0.4.
    EXPECT_EQ(result(), QStringLiteral("1,00"));
    tick("cb3");
    EXPECT_FALSE(find<QCheckBox>("cb1")->isChecked());
    EXPECT_EQ(result(), QStringLiteral("0,40"));

    tick("cb2");
    EXPECT_FALSE(find<QCheckBox>("cb3")->isChecked());
    typeSurface("edTotalSurface", QStringLiteral("200"));
    // For the computed band, an area of 200 gives 0,50.
    EXPECT_EQ(result(), QStringLiteral("0,50"));
    QTest::mouseClick(find<QPushButton>("btOk"), Qt::LeftButton);
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    // The value handed back matches the field, 0.5.
    EXPECT_DOUBLE_EQ(dialog_->finalValue(), 0.5);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SpecialSaoDialogTest, TheComputedBandWithoutAPlotAreaIsToldAndGivesNothing) {
    ui::RecordingMessageSink messages;
    open(10116, "D7");
    tick("cb2");
    // Ticking the computed band without an area raises no message yet.
    EXPECT_TRUE(messages.messages().isEmpty()) << "ticking alone does not nag";
    typeSurface("edTotalSurface", QStringLiteral("abc"));
    // Letters typed into the area field are not accepted, so it stays empty.
    EXPECT_EQ(find<QLineEdit>("edTotalSurface")->text(), QString()) << "letters are not typed";
    QTest::mouseClick(find<QPushButton>("btOk"), Qt::LeftButton);
    // OK shows this single message, yet still accepts the dialog with 0.
    EXPECT_EQ(messages.messages(),
              QStringList{QStringLiteral("Πρέπει να δώσετε την επιφάνεια του οικοπέδου")});
    EXPECT_EQ(result(), QStringLiteral("0,00"));
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog_->finalValue(), 0.0);
}

TEST_F(SpecialSaoDialogTest, PlotAreaCaseAsksOnlyTheAreaAndEnterDoesNotClose) {
    open(10314, "D2");
    EXPECT_TRUE(find("pn1")->isVisible());
    EXPECT_FALSE(find("gb1")->isVisible());
    EXPECT_FALSE(find("pn2")->isVisible());
    // When the case is decided by plot area, the area field gets focus first.
    EXPECT_TRUE(focused("edTotalSurface"));
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"999,99", "0,60"}, {"1000", "0,80"}, {"1999.99", "0,80"}, {"2000", "1,20"},
                 {"", "0,00"}};
    for (const auto& c : cases) {
        typeSurface("edTotalSurface", QString::fromUtf8(c.typed));
        if (*c.typed == '\0') {
            // Typing nothing leaves the old text selected, and Backspace deletes it to empty the
            // field.
            QTest::keyClick(find("edTotalSurface"), Qt::Key_Backspace);
        }
        EXPECT_EQ(result(), QString::fromUtf8(c.shown)) << c.typed;
    }
    typeSurface("edTotalSurface", QStringLiteral("1500"));
    // Return in the area field moves focus on to btOk without closing. A second Return on btOk
    // accepts with 0.8 for 1500.
    QTest::keyClick(find("edTotalSurface"), Qt::Key_Return);
    EXPECT_TRUE(dialog_->isVisible()) << "Enter in the area field moves on";
    EXPECT_TRUE(focused("btOk"));
    QTest::keyClick(find("btOk"), Qt::Key_Return);
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog_->finalValue(), 0.8);
}

TEST_F(SpecialSaoDialogTest, ConditionCaseShowsItsTextAndMovesWithTheArrowKeys) {
    open(190, "XXXII");
    EXPECT_TRUE(find("pn2")->isVisible());
    EXPECT_FALSE(find("gb1")->isVisible());
    EXPECT_TRUE(find("pn1")->isVisible());
    EXPECT_TRUE(find("edArtiotita")->isVisible());
    // The two line rows of panel pn2 fill lb2 and lb3, so lb4 stays hidden.
    EXPECT_EQ(find<QLabel>("lb2")->text(),
              QStringLiteral("Το οικόπεδο έχει εμβαδό μικρότερο των 150 τ.μ. και η"));
    EXPECT_EQ(find<QLabel>("lb3")->text(),
              QStringLiteral("συνολική επιφάνεια ορόφων δεν υπερβαίνει τα 120 τ.μ."));
    EXPECT_FALSE(find("lb4")->isVisible());
    // The three choices fill cb7 to cb9, so cb10 stays hidden.
    EXPECT_EQ(find<QCheckBox>("cb7")->text(), QStringLiteral("Ναι"));
    EXPECT_FALSE(find("cb10")->isVisible());
    EXPECT_TRUE(focused("cb7")) << "a condition comes first";

    // Down and Return move focus to the next choice and Up to the previous one. Alt+Down must
    // leave focus where it is.
    QTest::keyClick(find("cb7"), Qt::Key_Down);
    EXPECT_TRUE(focused("cb8"));
    QTest::keyClick(find("cb8"), Qt::Key_Return);
    EXPECT_TRUE(focused("cb9"));
    QTest::keyClick(find("cb9"), Qt::Key_Up);
    EXPECT_TRUE(focused("cb8"));
    QTest::keyClick(find("cb8"), Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(focused("cb8")) << "not while Alt is held";
    // Space ticks the focused cb8, showing its 1.2.
    QTest::keyClick(find("cb8"), Qt::Key_Space);
    EXPECT_EQ(result(), QStringLiteral("1,20"));
    tick("cb9");
    EXPECT_FALSE(find<QCheckBox>("cb8")->isChecked());
    // The answer records the number of the ticked box, 9 for cb9, after cb8 was cleared.
    EXPECT_EQ(dialog_->answers().choice, 9);
    EXPECT_EQ(result(), QStringLiteral("0,80"));

    // Cancel rejects the dialog.
    QTest::mouseClick(find<QPushButton>("btCancel"), Qt::LeftButton);
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
}

// Pictures of the three kinds of case, for looking at the layout; written when
// KORVEL_GRAB_FOLDER names a folder.
TEST_F(SpecialSaoDialogTest, PicturesForReview) {
    const QByteArray folder = qgetenv("KORVEL_GRAB_FOLDER");
    // The test is skipped unless the environment variable names a folder.
    if (folder.isEmpty()) {
        GTEST_SKIP() << "KORVEL_GRAB_FOLDER not set";
    }
    const struct {
        int asCode;
        const char* designation;
        const char* file;
    } cases[] = {{10116, "D7", "TfiSAOD_bands.png"},
                 {10314, "D2", "TfiSAOD_area.png"},
                 {190, "XXXII", "TfiSAOD_condition.png"}};
    for (const auto& c : cases) {
        open(c.asCode, c.designation);
        // Lets the new dialog lay itself out and paint before it is grabbed.
        QApplication::processEvents();
        // Each case is saved under its own file name in the given folder.
        dialog_->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QLatin1String(c.file)));
    }
}

}  // namespace
}  // namespace korvel::special
