/*
 * Registers the application's name, display title and build version with Qt, and gives every
 * widget a 10-point DejaVu Sans default font.
 */
#include "app/Startup.h"

#include <QApplication>
#include <QFont>

namespace korvel::app {

void PrepareApplication(QApplication& application) {
    QApplication::setApplicationName(QStringLiteral("korvel"));
    QApplication::setApplicationDisplayName(ApplicationTitle());
    QApplication::setApplicationVersion(QStringLiteral(KORVEL_VERSION));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    application.setFont(font);
}

}  // namespace korvel::app
