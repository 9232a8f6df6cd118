#include "html/html_prikazy.h"

#include "html/html_menu.h"
#include "html/katalog.h"
#include "html/vlozeni.h"
#include "hostitel/prikazy.h"
#include "hostitel/hostitel.h"
#include "shell/editor/tmedit.h"

#include <QAction>
#include <QMenu>

void RegistrujStrom(Prikazy& p);   // html/strom.cpp (the tree panel)

void VlozHTML(Hostitel& fh, int kod)
{
    TMEdit* m = fh.DejActMemo();
    HtmlSablona sablona;
    if (!m || !DejSablonuHTML(kod, sablona))
        return;
    const int s = m->selStart();
    const int l = m->selLength();
    const VlozeniHTML v = SestavVlozeni(sablona, s, l, m->lineStart(m->lineFromPos(s + l)),
                                        m->lineLength(m->lineFromPos(s)));
    m->beginUndoGroup();
    m->setSel(s, 0);
    m->replaceSel(v.prvni);
    if (!v.druhe.isEmpty()) {
        m->setSel(v.poziceDruheho, 0);
        m->replaceSel(v.druhe);
    }
    m->setSel(v.vyberStart, v.vyberDelka);
    m->endUndoGroup();
}

void MHtmlClick(Hostitel& fh)
{
    // Every top-level item but the first and the last follows the document; items
    // without a command are disabled again by the shell after this refresh.
    const bool doc = fh.DejActMemo() != nullptr;
    const QVector<MenuRadek>& radky = HtmlMenuRadky();
    QStringList polozky;
    for (const MenuRadek& r : radky)
        if (r.uroven == 1 && *r.jmeno && QLatin1String(r.titulek) != QLatin1String("-"))
            polozky << QString::fromLatin1(r.jmeno);
    for (int i = 1; i + 1 < polozky.size(); ++i) {
        if (QMenu* sub = fh.menu(polozky[i]))
            sub->menuAction()->setEnabled(doc);
        else if (QAction* a = fh.akce(polozky[i]))
            a->setEnabled(doc);
    }
}

void RegistrujHtml(Prikazy& p)
{
    // Each catalogue row inserts its code; a parametrised one the next code while
    // descriptions are on.
    for (const MenuRadek& r : HtmlMenuRadky()) {
        if (!(r.priznaky & (MpHtmlB | MpHtmlS)))
            continue;
        const int kod = r.tag;
        const bool parametr = r.priznaky & MpHtmlS;
        p.prikaz(QString::fromLatin1(r.jmeno), [kod, parametr](Hostitel& fh) {
            VlozHTML(fh, parametr && fh.stav<HtmlStav>().HTMLInfoAnoNE ? kod + 1 : kod);
        }, Potreba::Dokument);
    }
    p.nabidka(HtmlMenuRadky());
    p.obnova(QStringLiteral("MHtml"), MHtmlClick);
    p.prikaz(QStringLiteral("MTNovy"), NovyHTML);
    p.prikaz(QStringLiteral("MTView"), MTViewClick);
    p.prikaz(QStringLiteral("MTInfoAnoNE"), [](Hostitel& fh) {
        bool& popis = fh.stav<HtmlStav>().HTMLInfoAnoNE;
        popis = !popis;
        if (QAction* a = fh.akce(QStringLiteral("MTInfoAnoNE")))
            a->setChecked(popis);
    });
    p.prikaz(QStringLiteral("MTBarva"), MTColorClick, Potreba::Dokument);
    p.prikaz(QStringLiteral("MTZavorky"), MTZavPrycClick, Potreba::Dokument);
    RegistrujStrom(p);
}
