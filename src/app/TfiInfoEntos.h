#pragma once

#include <QDialog>

class QTabWidget;

// Tells, with pictures, which kinds of property each of the five worksheets values.
class TfiInfoEntos : public QDialog {
    Q_OBJECT
public:
    explicit TfiInfoEntos(QWidget* parent = nullptr);

    void showPage(int index);
    int currentPage() const;

    static QString Caption() {
        return QStringLiteral("Πληροφορίες Φύλλου Υπολογισμού Αντικειμενικής Αξίας ");
    }

private:
    QTabWidget* pgInfo_;
};
