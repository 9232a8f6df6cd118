#pragma once
// Icons from the desktop's icon theme by their standard names, with a complete scalable
// theme behind it, so that a bare session and a high scale show crisp icons too.
#include <QIcon>
#include <QString>

// Sets the scalable theme the desktop's theme falls back to; once per process.
void NastavMotivIkon();

// The first of the space-separated standard names that the theme has; else our own
// scalable icon ":/ikony/<vlastni>.svg"; else a null icon.
QIcon IkonaMotivu(const char* jmena, const QString& vlastni = QString());

// The program's own icon, for its windows and the task bar.
QIcon IkonaProgramu();
