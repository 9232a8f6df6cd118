#include "shell/nedavne/nedavne.h"

#include "settings/historie.h"
#include "shell/nedavne/zkrat_cestu.h"
#include "hostitel/prikazy.h"
#include "shell/dokumenty/soubory.h"
#include "shell/dokumenty/ukladani.h"
#include "hostitel/hostitel.h"
#include "hostitel/menu_radek.h"
#include "common/zpravadlg.h"

#include <QAction>
#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>

namespace {
constexpr int SirkaMenu = 256;
constexpr int PolozekMP = 10;

enum : int { OtevritPouzity = 100, OtevritOblibeny = 101, UlozitPouzity = 200, UlozitOblibeny = 201 };

// A menu with no item to show would pop up as an empty window, and X11 then keeps that
// window unmapped for good, even once the items are back: an empty list shows one
// disabled line instead.
void ZadnaPolozka(QMenu* menu, const QString& text)
{
    const QString jmeno = menu->objectName() + QStringLiteral("Prazdne");
    QAction* prazdne = menu->findChild<QAction*>(jmeno, Qt::FindDirectChildrenOnly);
    if (!prazdne) {
        prazdne = new QAction(text, menu);
        prazdne->setObjectName(jmeno);
        prazdne->setEnabled(false);
        menu->addAction(prazdne);
    }
    prazdne->setVisible(false);
    prazdne->setVisible(menu->isEmpty());
}

void MH1Click(Hostitel& fh, int tag)
{
    const QString jmeno = HistorieCti(fh.iniSoubor(), Ini::Historie, tag);
    if (jmeno.isEmpty())
        return;
    if (QFileInfo::exists(jmeno)) {
        Otevri(fh, jmeno);
        return;
    }
    ZpravaDlg(Druh::Informace, QStringLiteral("Soubor již neexistuje\rodstraňuji z historie"), TlOK);
    HistorieSmaz(fh.iniSoubor(), Ini::Historie, tag);
    fh.FocusAkt();
}

// The folder of an MP item, or empty after telling the user that it is gone.
QString adresar(Hostitel& fh, const Ini::Seznam& seznam, int tag)
{
    const QString a = HistorieCti(fh.iniSoubor(), seznam, tag);
    if (!a.isEmpty() && QFileInfo(a).isDir())
        return a;
    ZpravaDlg(Druh::Informace, QStringLiteral("Adresář již neexistuje"), TlOK);
    fh.FocusAkt();
    return QString();
}

void MOFOZClik(Hostitel& fh, const Ini::Seznam& seznam, int tag)
{
    const QString a = adresar(fh, seznam, tag);
    if (!a.isEmpty())
        OtevriDialog(fh, a);
}

void MSFSTClik(Hostitel& fh, const Ini::Seznam& seznam, int tag)
{
    const QString a = adresar(fh, seznam, tag);
    if (!a.isEmpty())
        AktSaveAs(fh, a);
}

// The pop-up menu of the folder commands, made once for the window.
QMenu* menuMP(Hostitel& fh)
{
    QWidget* okno = fh.okno();
    if (auto* mp = okno->findChild<QMenu*>(QStringLiteral("MP"), Qt::FindDirectChildrenOnly))
        return mp;
    auto* mp = new QMenu(okno);
    mp->setObjectName(QStringLiteral("MP"));
    for (int i = 1; i <= PolozekMP; ++i) {
        QAction* a = mp->addAction(QString::number(i));
        a->setObjectName(QStringLiteral("MP%1").arg(i));
        a->setData(i);
    }
    return mp;
}

void MSOblPouzClick(Hostitel& fh, int tag)
{
    const bool oblibene = tag == OtevritOblibeny || tag == UlozitOblibeny;
    const Ini::Seznam& seznam = oblibene ? Ini::OblibeneAdr : Ini::HistorieAdr;
    QMenu* mp = menuMP(fh);
    HistorieDoMenu(fh.iniSoubor(), seznam, SirkaMenu, mp, 1);
    ZadnaPolozka(mp, QStringLiteral("(žádný adresář)"));
    QAction* a = mp->exec(QCursor::pos());
    if (!a)
        return;
    if (tag == OtevritPouzity || tag == OtevritOblibeny)
        MOFOZClik(fh, seznam, a->data().toInt());
    else
        MSFSTClik(fh, seznam, a->data().toInt());
}
}  // namespace

void HistorieDoMenu(const QString& ini, const Ini::Seznam& seznam, int sirka, QMenu* menu, int prvni)
{
    if (!menu)
        return;
    const QList<QAction*> polozky = menu->actions();
    if (polozky.size() <= 1 || prvni > polozky.size() + 1)
        return;
    sirka = qMax(sirka, 20);
    const QWidget* okno = menu->parentWidget() ? menu->parentWidget()->window() : menu;
    const int px = okno->screen()->availableGeometry().width() / 2;
    menu->setToolTipsVisible(true);
    for (int i = 0; i < polozky.size(); ++i) {
        const QString zaznam = HistorieCti(ini, seznam, prvni + i);
        if (!zaznam.isEmpty()) {
            polozky[i]->setText(JakoTitulek(ZkratNaSirku(ZkratCestu(sirka, zaznam), menu->fontMetrics(), px)));
            // The whole path where the caption cannot hold it; the item opens it whole.
            polozky[i]->setToolTip(zaznam);
            polozky[i]->setStatusTip(zaznam);
        }
        polozky[i]->setVisible(!zaznam.isEmpty());
    }
}

QString ZkratNaSirku(const QString& cesta, const QFontMetrics& fm, int px)
{
    if (fm.horizontalAdvance(cesta) <= px)
        return cesta;
    // The name is what follows the last separator; a folder's ends with its own.
    const qsizetype lomitko = cesta.lastIndexOf(u'/', cesta.endsWith(u'/') ? -2 : -1);
    const QString jmeno = cesta.mid(lomitko + 1);
    const QString slozka = cesta.left(lomitko + 1);
    const QString tri = QStringLiteral("…");
    const int zbyva = px - fm.horizontalAdvance(jmeno);
    if (!slozka.isEmpty() && zbyva >= fm.horizontalAdvance(tri + u'/'))
        return fm.elidedText(slozka, Qt::ElideMiddle, zbyva) + jmeno;
    // A name too long by itself keeps its start and its end.
    return tri + fm.elidedText(jmeno, Qt::ElideMiddle, qMax(0, px - fm.horizontalAdvance(tri)));
}

void RegistrujNedavne(Prikazy& p)
{
    p.obnova(QStringLiteral("MHistorie"), [](Hostitel& fh) {
        QMenu* m = fh.menu(QStringLiteral("MHistorie"));
        HistorieDoMenu(fh.iniSoubor(), Ini::Historie, SirkaMenu, m, 1);
        ZadnaPolozka(m, QStringLiteral("(prázdná historie)"));
    });
    for (int k = 1; k <= Ini::Historie.kapacita; ++k) {
        const QString jmeno = QStringLiteral("MH%1").arg(k);
        p.prikaz(jmeno, [jmeno](Hostitel& fh) {
            if (QAction* a = fh.akce(jmeno))
                MH1Click(fh, a->data().toInt());
        });
    }
    const struct { const char* jmeno; Potreba potreba; } slozky[] = {
        {"MSOpenZ", Potreba::Nic}, {"MSOpenZF", Potreba::Nic},
        {"MSSaveTo", Potreba::Dokument}, {"MSSaveToF", Potreba::Dokument}};
    for (const auto& s : slozky) {
        const QString jmeno = QString::fromLatin1(s.jmeno);
        p.prikaz(
            jmeno,
            [jmeno](Hostitel& fh) {
                if (QAction* a = fh.akce(jmeno))
                    MSOblPouzClick(fh, a->data().toInt());
            },
            s.potreba);
    }
}
