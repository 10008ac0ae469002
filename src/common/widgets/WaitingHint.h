#pragma once

#include <QString>

class QWidget;

namespace korvel::ui {

// Gives a tool or tile the tooltip `hint` for as long as it is disabled, saying what it waits
// for; enabled again, it shows its own tooltip. Whoever enables or disables the widget later
// needs to know nothing of it. Setting a hint again replaces the previous one.
void SetWaitingHint(QWidget* widget, const QString& hint);

}  // namespace korvel::ui
