/*
 * Shows a waiting hint as a disabled widget's tooltip through an event filter made a child of the
 * widget, so it goes with it. The filter remembers the widget's own tooltip and swaps on each
 * enabled change; SetWaitingHint reuses a filter already present.
 */
#include "common/widgets/WaitingHint.h"

#include <QEvent>
#include <QWidget>

namespace korvel::ui {
namespace {

// Lives as a child of the widget and swaps its tooltip whenever its enabled state changes.
class WaitingHintFilter final : public QObject {
public:
    WaitingHintFilter(QWidget* widget, const QString& hint)
        : QObject(widget), widget_(widget), hint_(hint), own_(widget->toolTip()) {
        widget->installEventFilter(this);
        apply();
    }

    void setHint(const QString& hint) {
        hint_ = hint;
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_) {
            if (event->type() == QEvent::EnabledChange) {
                apply();
            } else if (event->type() == QEvent::ToolTipChange && !applying_ &&
                       widget_->isEnabled()) {
                own_ = widget_->toolTip();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void apply() {
        applying_ = true;
        widget_->setToolTip(widget_->isEnabled() ? own_ : hint_);
        applying_ = false;
    }

    QWidget* widget_;
    QString hint_;
    QString own_;
    bool applying_ = false;
};

}  // namespace

void SetWaitingHint(QWidget* widget, const QString& hint) {
    if (widget == nullptr) {
        return;
    }
    for (QObject* child : widget->children()) {
        // dynamic_cast, since the class has no Q_OBJECT for qobject_cast.
        if (auto* existing = dynamic_cast<WaitingHintFilter*>(child)) {
            existing->setHint(hint);
            return;
        }
    }
    new WaitingHintFilter(widget, hint);
}

}  // namespace korvel::ui
