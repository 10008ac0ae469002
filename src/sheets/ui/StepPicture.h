#pragma once

#include <QLabel>
#include <QPixmap>

// A clickable picture of one wizard step: its number and caption, grey while the step is the
// current one and white otherwise. The tag is the step number.
namespace korvel::sheets {

class StepPicture : public QLabel {
    Q_OBJECT
public:
    StepPicture(int tag, QWidget* parent = nullptr);

    int tag() const { return tag_; }

    // The picture of a step as the wizard shows it.
    static QPixmap Paint(int step, const QString& caption, bool current);

Q_SIGNALS:
    void clicked(int tag);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int tag_;
};

}  // namespace korvel::sheets
