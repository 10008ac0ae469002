#pragma once

#include <QString>

// The number fields of a worksheet, apart from any widget.
namespace korvel::sheets {

// A number field as the worksheet holds it: the shown text and the value behind it. A value set
// by the program is kept rounded to the field's decimals and 0 shows as an empty field; a value
// typed and left keeps the number read, unrounded. Whole-number fields show plain digits.
class NumberField {
public:
    enum class Kind { Floating, Whole };

    explicit NumberField(int decimals = 2, Kind kind = Kind::Floating)
        : decimals_(decimals), kind_(kind) {}

    int decimals() const { return decimals_; }
    bool isWhole() const { return kind_ == Kind::Whole; }
    double value() const { return value_; }
    const QString& text() const { return text_; }

    // Setting a value from the program.
    void set(double value);
    // Leaving the field after typing `typed`; false (and nothing changed) when the text is not
    // a number.
    bool leave(const QString& typed);
    // A stored text put back into the field; its value is the number it shows (thousands points
    // removed), 0 when it shows none.
    void showText(const QString& text);
    void clear() { set(0.0); }

private:
    int decimals_;
    Kind kind_;
    QString text_;
    double value_ = 0.0;
};

// A coefficient: a number field on its own small panel, shown while the coefficient applies.
// 0 means not applicable and leaves the factor out of the product.
struct Coefficient {
    NumberField field{2};
    bool shown = false;

    double value() const { return field.value(); }
    // The coefficient applies with `value` (rounded by the field) and its panel is shown.
    void apply(double value) {
        field.set(value);
        shown = true;
    }
    // The coefficient does not apply: 0 and hidden.
    void dropOut() {
        field.clear();
        shown = false;
    }
    // A coefficient governed by a yes/no answer: applies with `value` when `applies`, drops out
    // otherwise.
    void applyIf(bool applies, double value) {
        if (applies) {
            apply(value);
        } else {
            dropOut();
        }
    }
};

}  // namespace korvel::sheets
