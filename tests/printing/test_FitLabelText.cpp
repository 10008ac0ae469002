#include "printing/PrintLabel.h"

#include <gtest/gtest.h>

namespace korvel::printing {
namespace {

PrintLabel LabelWith(const QString& text, QRectF box, int size = 9) {
    LabelLayout design;
    design.name = QStringLiteral("qlBigName1");
    design.box = box;
    design.fontSize = size;
    PrintLabel label(design);
    label.text = text;
    return label;
}

class FitLabelTextTest : public ::testing::Test {
protected:
    const TextMeasure measure;
};

TEST_F(FitLabelTextTest, FontHeightIsThePointSizeInUnitsOfAPixelAt96Dpi) {
    EXPECT_EQ(FontHeight(9), 12);
    EXPECT_EQ(FontHeight(8), 11);
    EXPECT_EQ(FontHeight(7), 9);
    EXPECT_EQ(FontHeight(12), 16);
}

TEST_F(FitLabelTextTest, ATextThatFitsKeepsItsSizeAndIsCentredVertically) {
    PrintLabel label = LabelWith(QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"), QRectF(100, 200, 300, 34));
    FitLabelText(measure, label);
    EXPECT_EQ(label.fontSize, 9);
    EXPECT_FALSE(label.wrap);
    // Down by half the box height less half the font height: 17 - 6.
    EXPECT_DOUBLE_EQ(label.box.top(), 211.0);
    EXPECT_DOUBLE_EQ(label.box.left(), 100.0);
    EXPECT_DOUBLE_EQ(label.box.height(), 34.0);
}

// A name whose two words each fit a box 70% as wide as the whole name at 9 points.
const QString kTwoWordName = QStringLiteral("ΠΑΠΑΓΕΩΡΓΙΟΠΟΥΛΟΣ ΚΩΝΣΤΑΝΤΙΝΟΣ");

TEST_F(FitLabelTextTest, ALongNameWithBlanksWrapsAtTheDesignSizeWhenTwoLinesFitTheBox) {
    // 34 units hold two lines of 9 points (2 × 12 + 6 = 30).
    const qreal width = measure.width(kTwoWordName, 9, false) * 0.7;
    PrintLabel label = LabelWith(kTwoWordName, QRectF(0, 0, width, 34));
    FitLabelText(measure, label);
    EXPECT_TRUE(label.wrap);
    EXPECT_EQ(label.fontSize, 9);
    EXPECT_DOUBLE_EQ(label.box.top(), 0.0);  // two lines start at the top of the box
}

TEST_F(FitLabelTextTest, ALongNameWithBlanksWrapsSmallerWhenTheBoxIsTooLowForTwoLines) {
    // 26 units: 9 points need 30, 8 points 28, 7 points 24, so two lines at 7 points; one line
    // would need about 6 points.
    const qreal width = measure.width(kTwoWordName, 9, false) * 0.7;
    PrintLabel label = LabelWith(kTwoWordName, QRectF(0, 0, width, 26));
    FitLabelText(measure, label);
    EXPECT_TRUE(label.wrap);
    EXPECT_EQ(label.fontSize, 7);
}

TEST_F(FitLabelTextTest, ALongTextWithoutBlanksShrinksOntoOneLine) {
    const QString text = QStringLiteral("ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΥΠΑΠΑΓΕΩΡΓΙΟΠΟΥΛΟΥ");
    PrintLabel label = LabelWith(text, QRectF(0, 100, 200, 34));
    FitLabelText(measure, label);
    EXPECT_FALSE(label.wrap);
    EXPECT_LT(label.fontSize, 9);
    EXPECT_LT(measure.width(text, label.fontSize, false), 200.0);
    // The next size up would not have fitted: the size is the largest that does.
    EXPECT_GE(measure.width(text, label.fontSize + 1, false), 200.0);
    EXPECT_DOUBLE_EQ(label.box.top(), 100.0 + 17.0 - FontHeight(label.fontSize) / 2.0);
}

TEST_F(FitLabelTextTest, AHyphenIsABreakLikeABlank) {
    const QString name = QStringLiteral("ΠΑΠΑΓΕΩΡΓΙΟΠΟΥΛΟΣ-ΚΩΝΣΤΑΝΤΙΝΟΣ");
    PrintLabel label = LabelWith(name, QRectF(0, 0, measure.width(name, 9, false) * 0.7, 34));
    FitLabelText(measure, label);
    EXPECT_TRUE(label.wrap);
    EXPECT_EQ(label.fontSize, 9);
}

TEST_F(FitLabelTextTest, ATextTooLongForTwoLinesPrintsOnOneSmallerLineInsteadOfRunningOut) {
    // Two lines of 9 points would hold about half of this; one line at a small size holds it.
    const QString text = QString(QStringLiteral("ΟΔΟΣ ΑΒΓ ")).repeated(12).trimmed();
    PrintLabel label = LabelWith(text, QRectF(0, 0, 300, 34));
    FitLabelText(measure, label);
    if (label.wrap) {
        EXPECT_LE(measure.wrappedLines(text, label.fontSize, false, 300.0), 2);
    } else {
        EXPECT_LT(measure.width(text, label.fontSize, false), 300.0);
    }
}

}  // namespace
}  // namespace korvel::printing
