#include "shell/dokumenty/tisk.h"
#include "hostitel/hostitel.h"
#include "shell/editor/tmedit.h"
#include "common/zpravadlg.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>
#include <QTextOption>

int TiskniText(QPrinter& tiskarna, const QString& text, const QFont& pismo)
{
    QPainter p;
    if (!p.begin(&tiskarna))
        return 0;
    // Measured on the printer's resolution, not the screen's.
    const QFont f(pismo, p.device());
    p.setFont(f);
    p.setPen(Qt::black);
    const QSizeF stranka = tiskarna.pageLayout().paintRectPixels(tiskarna.resolution()).size();
    QTextOption volba;
    volba.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    volba.setTabStopDistance(QFontMetricsF(f, p.device()).horizontalAdvance(QLatin1Char(' ')) * 8);

    int stran = 1;
    qreal y = 0;
    qsizetype od = 0;
    for (;;) {
        // One paragraph at a time keeps the layout small for big texts.
        qsizetype konec = text.indexOf(QLatin1Char('\r'), od);
        const QString odstavec = text.mid(od, konec < 0 ? -1 : konec - od);
        QTextLayout sazba(odstavec, f, p.device());
        sazba.setTextOption(volba);
        sazba.setCacheEnabled(true);
        sazba.beginLayout();
        for (QTextLine r = sazba.createLine(); r.isValid(); r = sazba.createLine())
            r.setLineWidth(stranka.width());
        sazba.endLayout();
        for (int i = 0; i < sazba.lineCount(); ++i) {
            QTextLine r = sazba.lineAt(i);
            if (y > 0 && y + r.height() > stranka.height()) {
                if (!tiskarna.newPage()) {
                    p.end();
                    return 0;
                }
                ++stran;
                y = 0;
            }
            r.draw(&p, QPointF(0, y - r.y()));
            y += r.height();
        }
        if (konec < 0)
            break;
        od = konec + 1;
    }
    p.end();
    return stran;
}

void Tisk(Hostitel& fh)
{
    TMEdit* m = fh.DejActMemo();
    if (!m)
        return;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        ZpravaDlg(Druh::Chyba, QStringLiteral("Není nastavena žádná výchozí tiskárna,\rdokument nelze vytisknout."), TlOK);
        fh.FocusAkt();
        return;
    }
    QPrinter tiskarna(info, QPrinter::HighResolution);
    tiskarna.setDocName(QStringLiteral("Kalvo: ") + m->FileName);
    QFont pismo(m->fontName(), m->fontSize() > 0 ? m->fontSize() : 10);
    pismo.setStyleHint(QFont::TypeWriter);
    if (TiskniText(tiskarna, m->text(), pismo) == 0 || tiskarna.printerState() == QPrinter::Error)
        ZpravaDlg(Druh::Chyba, QStringLiteral("Tisk na tiskárnu ") + info.printerName() + QStringLiteral(" se nezdařil."), TlOK);
    fh.FocusAkt();
}
