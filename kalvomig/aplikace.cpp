#include "aplikace.h"

#include "common/ikony.h"

#include <QApplication>

void NastavAplikaci()
{
    // No display name: Qt would append it to every window title, and the boxes would no
    // longer be titled as the editor's are (a long one was cut off besides).
    QApplication::setApplicationName(QStringLiteral("Kalvo-prevod-vlastni"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kalvo"));
    QApplication::setWindowIcon(IkonaProgramu());
}
