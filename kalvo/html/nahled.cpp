#include "html/html_prikazy.h"

#include "hostitel/hostitel.h"
#include "shell/editor/tmedit.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

void MTViewClick(Hostitel& fh)
{
    QPointer<TMEdit> m = fh.DejActMemo();
    if (!m)
        return;
    // Saves a changed document (through save-as for a new one); does nothing when unchanged.
    fh.Spust(QStringLiteral("MSUloz"));
    if (!m || m->DocState != StavDokumentu::Ulozeny)
        return;
    const QFileInfo soubor(m->FileName);
    const QString pripona = soubor.suffix().toLower();
    if (pripona != QLatin1String("htm") && pripona != QLatin1String("html"))
        return;
    // A file URL, never a command line: any name is opened as that very file.
    QDesktopServices::openUrl(QUrl::fromLocalFile(soubor.absoluteFilePath()));
}
