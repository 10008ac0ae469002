#include "app/Startup.h"

#include <QApplication>
#include <QFont>

namespace korvel::app {

void PrepareApplication(QApplication& application) {
    QApplication::setApplicationName(QStringLiteral("korvel"));
    // No application display name: window systems would append it to every window caption,
    // and the captions are to read exactly as given. Message boxes carry ApplicationTitle().
    QApplication::setApplicationVersion(QStringLiteral(KORVEL_VERSION));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    application.setFont(font);
}

}  // namespace korvel::app
