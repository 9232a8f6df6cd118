#include "common/ikony.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

// The theme installed with the program (breeze-icon-theme): complete and scalable.
static const QString ZalozniMotiv = QStringLiteral("breeze");

void NastavMotivIkon()
{
    if (QIcon::fallbackThemeName() == ZalozniMotiv)
        return;
    // A platform without a desktop theme (a bare X session, offscreen) searches no icon
    // folders of the system at all.
    QStringList cesty = QIcon::themeSearchPaths();
    QStringList systemove{QDir::homePath() + QStringLiteral("/.icons")};
    systemove += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                           QStandardPaths::LocateDirectory);
    for (const QString& c : std::as_const(systemove))
        if (!cesty.contains(c) && !cesty.contains(c + QLatin1Char('/')))
            cesty << c;
    QIcon::setThemeSearchPaths(cesty);
    QIcon::setFallbackThemeName(ZalozniMotiv);
    // Without a desktop, Qt knows no theme at all; hicolor then leads to the fallback.
    if (QIcon::themeName().isEmpty())
        QIcon::setThemeName(QStringLiteral("hicolor"));
}

QIcon IkonaMotivu(const char* jmena, const QString& vlastni)
{
    NastavMotivIkon();
    for (const QString& j : QString::fromLatin1(jmena).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (QIcon::hasThemeIcon(j))
            return QIcon::fromTheme(j);
    const QString soubor = QStringLiteral(":/ikony/%1.svg").arg(vlastni);
    return !vlastni.isEmpty() && QFile::exists(soubor) ? QIcon(soubor) : QIcon();
}

// Resources of a static library must be registered by name, outside any namespace.
static void nactiIkonu() { Q_INIT_RESOURCE(ikona); }

QIcon IkonaProgramu()
{
    nactiIkonu();
    return IkonaMotivu("kalvo", QStringLiteral("kalvo"));
}
