#pragma once

#include "common/widgets/Messages.h"

#include <QString>

class QApplication;

// The start-up of the application: title, fonts, working folder, data modules.
namespace korvel::app {

// The application title shown by message boxes.
inline QString ApplicationTitle() { return ui::ApplicationTitle(); }

// Sets the application title and the font with Greek glyphs for the whole run.
void PrepareApplication(QApplication& application);

}  // namespace korvel::app
