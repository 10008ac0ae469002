#pragma once

#include "sheets/SheetModel.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAbstractButton;
class QComboBox;
class QFormLayout;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QVBoxLayout;

namespace korvel::refdata {
class LocationPanel;
}

namespace korvel::ui {
class TEditFloat;
class TEditInt;
class TMaskEditDate;
}  // namespace korvel::ui

// The modal wizard window that every worksheet shares: the step pictures, one visible tab per
// step, the owner and ownership step, the location step, the bottom panel with the results, the
// calculation date and the buttons. It binds its widgets by object name to the worksheet's model:
// a change of an entry runs the model's handler and the window shows what the model computed.
namespace korvel::sheets {

class SheetWindow : public QDialog {
    Q_OBJECT
public:
    ~SheetWindow() override;

    SheetModel& model() { return *model_; }
    const SheetModel& model() const { return *model_; }

    int currentStep() const { return currentStep_; }
    int stepCount() const { return model_->stepCount(); }
    // Makes step n current (1..stepCount); nothing happens when it already is.
    void StepTo(int n);
    void Next() { StepTo(currentStep_ < stepCount() ? currentStep_ + 1 : currentStep_); }
    void Previous() { StepTo(currentStep_ > 1 ? currentStep_ - 1 : currentStep_); }

    // Save and save as, with their messages; false when nothing was written.
    bool Save();
    bool SaveAs();
    // The PDF button: the worksheet recalculated, captured and printed into its PDF, which opens.
    void PrintPdf();

    // True while the sheet differs from what was last saved or opened (a new sheet: from its
    // empty state).
    bool hasUnsavedChanges() const;
    // Closing ("Κλείσιμο Φύλλου Υπολογισμού", the close box): a sheet with changes not saved is
    // closed only when the user agrees to leave without saving.
    void reject() override;

    // The tallest the window becomes: what a 768-pixel laptop screen leaves under its panel and
    // the title bar. The steps scroll inside it; the result panel and the buttons stay in view.
    static constexpr int kHighestWindow = 700;

    // Shows the sheet held in the process-wide record as a reopened saved sheet: its entries,
    // the location groups of its stored codes, every coefficient replayed under the current
    // rules and the results recalculated.
    void ShowStoredSheet();

    // The saved-sheet list that the find button opens (a service of the main window, set once at
    // start-up); the button is disabled in windows created while none is set.
    static void SetSavedSheetFinder(std::function<void(SheetWindow&)> finder);

    // The worksheet's component of that name (the window's own, never a dialog's above it).
    QWidget* component(const QString& name) const;

protected:
    SheetWindow(std::unique_ptr<SheetModel> model, QWidget* parent);

    // Builds the whole window; the sheet adds its calculation steps and its bottom-panel fields.
    void buildWindow();
    virtual void buildCalculationStep(int step, QVBoxLayout* page) = 0;
    virtual void buildBottomFields(QVBoxLayout* column) { (void)column; }
    // Panels other than the coefficients' that the model shows and hides ("pnProsopsi4" ...).
    virtual QStringList modelPanels() const { return {}; }
    // Shows what else of the sheet's own the model decides (a field made read-only ...); runs
    // after every showing of the model.
    virtual void showSheetState() {}

    // Helpers for the sheets' steps: a number field, a text field, a combo box, a coefficient
    // panel ("pnSynt" + n with "edSynt" + n) of fixed width so that rows stay aligned when it
    // hides, and a heading group of one official letter.
    ui::TEditFloat* numberEntry(const QString& name, int decimals, int width = 110);
    QLineEdit* textEntry(const QString& name, int width = 110);
    ui::TMaskEditDate* dateEntry(const QString& name);
    QComboBox* choiceEntry(const QString& name, const QStringList& items);
    QWidget* coefficientPanel(int n, const QString& caption = QStringLiteral("Συντελεστής :"));
    QGroupBox* headingGroup(const QString& title);
    // A box whose caption is too long for one line: the caption moves to a label beside the box
    // that wraps with the window's width, and a click on it works the box as its caption would.
    QWidget* wrappedBox(QAbstractButton* box);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc never closes a worksheet; PageDown and PageUp move one step per press.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildStepPictures();
    QWidget* buildOwnerStep();
    QWidget* buildLocationStep();
    QWidget* buildBottomPanel();
    QLineEdit* ownerField(const QString& name, int maxLength);
    void bindComponents();
    void watchKeys(QWidget* entry);
    // Size by the screen: as wide as the steps need, never taller than kHighestWindow.
    void fitToScreen();

    // The keyboard flow: the entries of a step in focus order, and moves that stay on the steps.
    QList<QWidget*> stepEntries(int step) const;
    void focusEntryOfStep(int step, bool first);
    void moveFromEntry(QWidget* entry, bool forward);
    void stepByKey(bool forward);
    // The entry being typed in, taken as if it had been left (before a save or a close).
    void commitFocusedEntry();

    // The sheet as it would be saved, to tell whether anything changed since the last save.
    QByteArray savedForm() const;
    void markSaved();
    // Short hints beside results that cannot be computed yet, and the status after a save.
    void showHints();

    // Entries to the model: the field left, the box clicked, the list entry chosen.
    void commitEntry(QWidget* entry);
    void flagClicked(const QString& name, bool ticked);
    void choiceMade(const QString& name, int position);
    // The model to the widgets.
    void showModel();
    void showField(QWidget* widget);

    // Owner step.
    void findOwner();
    void newOwner();
    void editOwner();
    void clearOwner();
    void takeOwnerFromFields();
    void markDescription(bool missing);

    // Location step: the panel's result into the model, and back on reopening.
    void takeLocation();
    void showLocationGroups();

    bool refuseWithoutDescription(const QString& message);
    // True when no other stored sheet has the description; otherwise the user is told why (a
    // store failure, or the description in use) and false.
    bool descriptionFree();
    // Saves into the sheet's row (a new row when `asNew`); `descriptionMustBeFree` repeats the
    // description check inside the save, where another seat cannot slip in between.
    bool store(bool asNew, bool descriptionMustBeFree);

    std::unique_ptr<SheetModel> model_;
    int currentStep_ = 1;
    int previousStep_ = 1;
    QTabWidget* pages_ = nullptr;
    QList<QScrollArea*> stepScrolls_;
    QLabel* status_ = nullptr;
    QLabel* valueHint_ = nullptr;
    QLabel* taxHint_ = nullptr;
    QByteArray saved_;
    refdata::LocationPanel* location_ = nullptr;
    QLineEdit* description_ = nullptr;
    ui::TMaskEditDate* calcDate_ = nullptr;
    bool showing_ = false;
    // The stored row as this window last read or wrote it; a save over a row that no longer
    // matches asks first.
    QByteArray storedStamp_;
};

}  // namespace korvel::sheets
