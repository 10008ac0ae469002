#pragma once

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPalette>

// The edit-field family of every window: number, tax-number and date fields that filter keys,
// tidy their text on entering and leaving, and keep a typed value beside the text.
namespace korvel::ui {

// Whole-number field: only backspace, '-' and digits are typed; Enter is swallowed. A zero is
// never shown.
class TEditInt : public QLineEdit {
    Q_OBJECT
public:
    explicit TEditInt(QWidget* parent = nullptr);

    int Value() const { return value_; }
    void SetValue(int value);

Q_SIGNALS:
    void valueChanged(int value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void readText(const QString& text);
    int value_ = 0;
};

// Floating field with a fixed count of decimals, shown in the number format after leaving.
// A '.' typed becomes ','; only one ',' is allowed; thousands points go away while editing.
class TEditFloat : public QLineEdit {
    Q_OBJECT
public:
    explicit TEditFloat(QWidget* parent = nullptr);

    double Value() const { return value_; }
    int DecimalDigits() const { return decimalDigits_; }
    void setDecimalDigits(int digits) { decimalDigits_ = digits; }

    // Shows x rounded to the field's decimals (0 shows as empty); Value becomes the shown number.
    void SetValue(double x);

    // The text shown for x by a field with `decimals` decimals.
    static QString DisplayText(double x, int decimals);

Q_SIGNALS:
    void valueChanged(double value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void readText(const QString& text);
    double value_ = 0.0;
    int decimalDigits_ = 2;
};

// The same behaviour with two decimals always, and no way to set a value from the program.
class TEditReal : public TEditFloat {
    Q_OBJECT
public:
    explicit TEditReal(QWidget* parent = nullptr);

private:
    using TEditFloat::SetValue;
    using TEditFloat::setDecimalDigits;
};

// Tax-number field: an invalid Α.Φ.Μ. turns it red with a hint on leaving; it never blocks.
class TEditAFM : public QLineEdit {
    Q_OBJECT
public:
    explicit TEditAFM(QWidget* parent = nullptr);

    // True while the field is coloured as holding an invalid tax number.
    bool isMarkedInvalid() const { return markedInvalid_; }
    static QString InvalidHint();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Appearance {
        QPalette palette;
        QFont font;
        QString toolTip;
    };
    void saveAppearance();
    void restoreAppearance();
    void markInvalid();

    Appearance saved_;
    bool markedInvalid_ = false;
};

// Date field typed as DD/MM/YYYY through a mask; StoredDate is the same date as YYYY/MM/DD.
class TMaskEditDate : public QLineEdit {
    Q_OBJECT
public:
    explicit TMaskEditDate(QWidget* parent = nullptr);

    // The default mask fixes the century to 20; the system's fields take a four-digit year.
    void useFourDigitYear();

    const QString& StoredDate() const { return storedDate_; }
    void SetStoredDate(const QString& date);

    // The shown date without mask blanks, as the user reads it ("" when nothing is typed).
    QString shownDate() const;

    // Takes the typed text as the date, as leaving the field does: an impossible date is
    // cleared, and the field then shows why (red frame and InvalidHint) until the next edit.
    void commitTyped();
    bool isMarkedInvalid() const { return markedInvalid_; }
    static QString InvalidHint();

Q_SIGNALS:
    void storedDateChanged(const QString& date);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void markInvalid(bool invalid);

    QString storedDate_;
    QString savedToolTip_;
    bool markedInvalid_ = false;
};

}  // namespace korvel::ui
