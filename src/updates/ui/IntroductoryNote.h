#pragma once

class QWidget;

namespace korvel::updates {

// The first activation of the main window: when "editorial.ini" exists the introductory note
// is shown, modally. The caller makes sure this happens once per run.
void ShowIntroductoryNoteIfWanted(QWidget* parent);

}  // namespace korvel::updates
