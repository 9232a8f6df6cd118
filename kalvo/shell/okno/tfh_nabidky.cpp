// The main window's menus: built from the table, refreshed and dispatched, with the
// items the subsystems add at run time and the keyboard shortcuts.
#include "shell/okno/tfh.h"

#include "common/zpravadlg.h"
#include "settings/ini.h"
#include "shell/editor/tmedit.h"
#include "shell/okno/menu_tabulka.h"
#include "hostitel/dialogy.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

void TFH::postavMenu()
{
    QVector<QMenu*> zasobnik;           // open menus by level
    QString horni;
    QActionGroup* skupina = nullptr;
    QMenu* skupinaMenu = nullptr;
    const QVector<MenuRadek> tabulka = MenuTabulka(m_prikazy);
    for (const MenuRadek& r : tabulka) {
        const QString jmeno = QString::fromUtf8(r.jmeno);
        const QString titulek = QString::fromUtf8(r.titulek);
        const QString zkratka = QString::fromUtf8(r.zkratka);
        const QString napoveda = QString::fromUtf8(r.napoveda);
        if (r.uroven == 0) {
            auto* m = new QMenu(titulek, this);
            m->setObjectName(jmeno);
            m->setToolTipsVisible(false);
            if (!(r.priznaky & MpSkryteMenu))
                menuBar()->addMenu(m);
            m->menuAction()->setObjectName(jmeno);
            m->menuAction()->setStatusTip(DlouhaNapoveda(napoveda));
            m_menu.insert(jmeno, m);
            m_cestaMenu.insert(m, {jmeno});
            horni = jmeno;
            connect(m, &QMenu::aboutToShow, this, [this, jmeno] { ObnovMenu(jmeno); });
            if (!zkratka.isEmpty()) {
                // A shortcut on a menu title only runs that menu's refresh.
                m_zkratky.Pridej(QKeySequence(zkratka)[0], m->menuAction());
                m_menuAkce.insert(m->menuAction(), horni);
            }
            zasobnik = {m};
            continue;
        }
        zasobnik.resize(qMin<int>(zasobnik.size(), r.uroven));
        QMenu* rodic = zasobnik.isEmpty() ? nullptr : zasobnik.last();
        if (!rodic)
            continue;
        if (titulek == QLatin1String("-")) {
            QAction* s = rodic->addSeparator();
            s->setObjectName(jmeno);
            s->setVisible(!(r.priznaky & MpSkryty));
            if (!jmeno.isEmpty())
                m_akce.insert(jmeno, s);
            continue;
        }
        // A row followed by a deeper row opens a submenu.
        const auto* dalsi = &r + 1;
        const bool podmenu = dalsi != tabulka.constData() + tabulka.size() && dalsi->uroven > r.uroven;
        QAction* a;
        if (podmenu) {
            QMenu* sub = rodic->addMenu(titulek);
            sub->setObjectName(jmeno);
            a = sub->menuAction();
            m_menu.insert(jmeno, sub);
            m_cestaMenu.insert(sub, m_cestaMenu.value(rodic) << jmeno);
            // A submenu's own refreshes run when it opens; its top-level menu's ran before.
            connect(sub, &QMenu::aboutToShow, this, [this, jmeno] { Chran([&] { obnovJen(jmeno); }); });
            zasobnik.append(sub);
        } else {
            a = rodic->addAction(titulek);
        }
        a->setObjectName(jmeno);
        a->setProperty("cesta", m_cestaMenu.value(rodic));
        m_akce.insert(jmeno, a);
        a->setStatusTip(DlouhaNapoveda(napoveda));
        a->setData(r.tag);
        a->setVisible(!(r.priznaky & MpSkryty));
        a->setProperty("nehotovo", bool(r.priznaky & MpNehotovo));
        if (r.priznaky & MpZaskrt) {
            a->setCheckable(true);
            a->setChecked(r.priznaky & MpZaskrtnuto);
        }
        if (r.priznaky & MpRadio) {
            if (skupinaMenu != rodic) {
                skupina = new QActionGroup(rodic);
                skupinaMenu = rodic;
            }
            skupina->addAction(a);
        }
        if (!zkratka.isEmpty())
            pridejZkratku(QKeySequence(zkratka), a);
        m_menuAkce.insert(a, horni);
        if (!podmenu)
            connect(a, &QAction::triggered, this, [this, a] { spustAkci(a); });
    }
}

void TFH::pridejZkratku(const QKeySequence& zkratka, QAction* a)
{
    a->setShortcut(zkratka);
    // Dispatch is ours (refresh first); Qt only shows the shortcut.
    a->setShortcutContext(Qt::WidgetShortcut);
    m_zkratky.Pridej(zkratka[0], a);
}

void TFH::pridejAlternativy()
{
    for (const auto& [klavesa, jmeno] : m_prikazy.alternativy())
        if (QAction* a = m_akce.value(jmeno))
            m_zkratky.Pridej(klavesa, a);
}

QAction* TFH::PridejPolozku(QMenu* menu, QAction* pred, const QString& titulek, const QKeySequence& zkratka,
                            Akce akce)
{
    auto* a = new QAction(titulek, menu);
    menu->insertAction(pred, a);
    m_polozky.insert(a, std::move(akce));
    const QStringList cesta = m_cestaMenu.value(menu);
    m_menuAkce.insert(a, cesta.value(0));
    a->setProperty("cesta", cesta);
    if (!zkratka.isEmpty()) {
        pridejZkratku(zkratka, a);
        // Editors opened before the item keep no binding of their own for its key.
        const QList<int> klavesa{zkratka[0].toCombined()};
        for (int i = 0; i < pocetMemo(); ++i)
            DejMEdit(i)->UvolniKlavesy(klavesa);
    }
    connect(a, &QAction::triggered, this, [this, a] { spustAkci(a); });
    return a;
}

QMenu* TFH::PridejPodmenu(QMenu* menu, const QString& titulek)
{
    auto* sub = new QMenu(titulek, menu);
    menu->addMenu(sub);
    m_podmenu.insert(sub);
    m_cestaMenu.insert(sub, m_cestaMenu.value(menu));
    return sub;
}

void TFH::OdeberPolozku(QAction* a)
{
    if (QMenu* sub = a->menu(); sub && m_podmenu.remove(sub)) {
        for (QAction* x : sub->actions())
            OdeberPolozku(x);
        m_cestaMenu.remove(sub);
        delete sub;   // its menu action with it
        return;
    }
    if (!m_polozky.remove(a))
        return;
    m_zkratky.Odeber(a);
    m_menuAkce.remove(a);
    delete a;
}

const Prikaz* TFH::prikazPolozky(QAction* a) const { return m_prikazy.najdi(a->objectName()); }

bool TFH::maPrikaz(QAction* a) const
{
    if (!a)
        return false;
    return m_polozky.contains(a) || prikazPolozky(a) != nullptr;
}

bool TFH::lzeSpustit(QAction* a)
{
    if (!maPrikaz(a))
        return false;
    const Prikaz* p = prikazPolozky(a);
    return !p || Prikazy::splneno(*p, *this);
}

void TFH::Chran(const std::function<void()>& f)
{
    try {
        f();
    } catch (const IniChyba& e) {
        ZpravaDlg(Druh::Chyba, e.zprava(), TlOK);
    }
}

void TFH::spustHooky(const QList<Akce>& hooky)
{
    for (const Akce& h : hooky)
        Chran([&] { h(*this); });
}

void TFH::spustAkci(QAction* a)
{
    if (const auto it = m_polozky.constFind(a); it != m_polozky.constEnd()) {
        const Akce akce = it.value();
        Chran([&] { akce(*this); });
        return;
    }
    const Prikaz* p = prikazPolozky(a);
    if (!p || !Prikazy::splneno(*p, *this))
        return;
    const Akce akce = p->akce;
    Chran([&] { akce(*this); });
}

QAction* TFH::akce(const QString& jmeno) const { return m_akce.value(jmeno); }
QMenu* TFH::menu(const QString& jmeno) const { return m_menu.value(jmeno); }
QString TFH::menuAkce(QAction* a) const { return m_menuAkce.value(a); }
QAction* TFH::tlacitko(const QString& jmeno) const { return m_tlacitka.value(jmeno); }

void TFH::obnovJen(const QString& jmenoMenu)
{
    for (const Akce& o : m_prikazy.obnovy(jmenoMenu))
        o(*this);
}

void TFH::ObnovMenu(const QString& jmenoMenu)
{
    // First every item of the menu from what its command needs, then the menu's own
    // refreshes; an item without a command stays disabled.
    for (auto it = m_menuAkce.constBegin(); it != m_menuAkce.constEnd(); ++it) {
        QAction* a = it.key();
        if (it.value() != jmenoMenu || a->menu() || a->isSeparator() || m_menu.contains(a->objectName()))
            continue;
        if (const Prikaz* p = prikazPolozky(a))
            a->setEnabled(Prikazy::splneno(*p, *this));
    }
    Chran([&] { obnovJen(jmenoMenu); });
    for (auto it = m_menuAkce.constBegin(); it != m_menuAkce.constEnd(); ++it) {
        QAction* a = it.key();
        if (it.value() != jmenoMenu || a->isSeparator())
            continue;
        // A submenu whose feature is not built yet stays shut, whatever the refreshes say.
        if (a->menu() ? a->property("nehotovo").toBool() : !maPrikaz(a))
            a->setEnabled(false);
    }
}

void TFH::obnovCestu(QAction* a)
{
    // The top-level menu, then each submenu down to the item.
    QStringList cesta = a->property("cesta").toStringList();
    if (cesta.isEmpty())
        cesta = {menuAkce(a)};   // a menu title
    ObnovMenu(cesta.first());
    for (int i = 1; i < cesta.size(); ++i)
        Chran([&] { obnovJen(cesta[i]); });
}

bool TFH::Spust(const QString& jmeno)
{
    QPointer<QAction> a = akce(jmeno);
    if (!a)
        return false;
    obnovCestu(a);
    if (!a || !a->isEnabled() || !lzeSpustit(a))
        return false;
    a->trigger();
    return true;
}

void TFH::ukazKontextMenu(const QPoint& kde)
{
    QMenu menu(this);
    for (const KontextAkce& k : m_prikazy.kontextMenu())
        Chran([&] { k(*this, menu, kde); });
    if (!menu.isEmpty())
        SpustMenu(menu, kde);
}

