#include "common/dejadresar.h"

#include "common/posix_io.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

namespace {
QString& prepis()
{
    static QString adresar;
    return adresar;
}

QString slozkaProgramu()
{
    // The running executable's folder; /proc/self/exe also works before QCoreApplication exists.
    QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (exe.isEmpty() && QCoreApplication::instance())
        exe = QCoreApplication::applicationFilePath();
    return QFileInfo(exe).absolutePath();
}
}  // namespace

QString DejAdresar()
{
    if (!prepis().isEmpty())
        return prepis();
    static const QString adresar = [] {
        const QString program = slozkaProgramu();
        if (!program.isEmpty() && ::access(QFile::encodeName(program).constData(), W_OK) == 0)
            return program;
        // An installed program's folder is not the user's to write: keep the data per user,
        // in a folder only the user can enter (clipboard history holds whatever was copied).
        QString konfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (konfig.isEmpty())
            konfig = QDir::homePath() + QStringLiteral("/.config");
        const QString cil = konfig + QStringLiteral("/kalvo");
        VytvorSoukromouSlozku(QFile::encodeName(cil));
        return cil;
    }();
    return adresar;
}

void NastavAdresar(const QString& adresar)
{
    QString a = adresar;
    while (a.size() > 1 && a.endsWith(QLatin1Char('/')))
        a.chop(1);
    prepis() = a;
}
