#pragma once

#include <QDialog>

class QProgressBar;

// The please-wait window of long operations (printing): a gauge from 0 to 100 and the
// hourglass cursor while it is shown.
class TfiWait : public QDialog {
    Q_OBJECT
public:
    explicit TfiWait(QWidget* parent = nullptr);
    ~TfiWait() override;

    void setProgress(int percent);
    int progress() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QProgressBar* ProgressBar_;
    bool cursorSet_ = false;
};
