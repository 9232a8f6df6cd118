#pragma once
// Commands, menu refreshes and hooks, registered by the subsystems that own them and
// looked up by the menu table's object names. An item without a command is shown
// disabled: it is not built yet.
#include "hostitel/menu_radek.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>
#include <functional>

class Hostitel;
class QMenu;
class QPoint;

using Akce = std::function<void(Hostitel&)>;
using Podminka = std::function<bool(Hostitel&)>;
// Adds items to the editor's context menu opening at kde (global coordinates).
using KontextAkce = std::function<void(Hostitel&, QMenu&, const QPoint& kde)>;

// What a command needs; without it the item is disabled and the command does nothing.
enum class Potreba { Nic, Dokument, Vyber };

struct Prikaz {
    Akce akce;
    Potreba potreba = Potreba::Nic;
    Podminka lze;          // a further condition for the item to be enabled, or empty
};

class Prikazy {
public:
    void prikaz(const QString& jmeno, Akce akce, Potreba potreba = Potreba::Nic, Podminka lze = {});
    // Several refreshes per menu or submenu, run in the order of registration when the
    // menu opens and before one of its items runs by its shortcut.
    void obnova(const QString& jmenoMenu, Akce akce);
    void poStartu(Akce akce);       // after the start files are open
    void priAktivaci(Akce akce);    // the main window became active
    void priZalozce(Akce akce);     // another tab became the active one
    // Asked first when the main window is to close: one that says no keeps it open.
    void predZavrenim(Podminka lze);
    void priZavreni(Akce akce);     // the main window closes, before its tabs
    void priStavu(Akce akce);       // after each refresh of the command state (DE)
    void bezSouboru(Akce akce);     // the start named no file and no document is open
    // The editor's context menu, built by these in the order of registration.
    void kontextMenu(KontextAkce akce);
    // A further key for the item jmeno, dispatched as its shortcut and shown nowhere.
    void alternativa(QKeyCombination klavesa, const QString& jmeno);
    // A whole top-level menu a subsystem declares, its top-level row first; the menu
    // table's row of that name marked MpOdjinud says where it stands.
    void nabidka(const QVector<MenuRadek>& radky);

    const Prikaz* najdi(const QString& jmeno) const;
    QStringList jmena() const { return m_prikazy.keys(); }
    const QList<Akce>& obnovy(const QString& jmenoMenu) const;
    const QList<Akce>& poStartu() const { return m_poStartu; }
    const QList<Akce>& priAktivaci() const { return m_priAktivaci; }
    const QList<Akce>& priZalozce() const { return m_priZalozce; }
    const QList<Podminka>& predZavrenim() const { return m_predZavrenim; }
    const QList<Akce>& priZavreni() const { return m_priZavreni; }
    const QList<Akce>& priStavu() const { return m_priStavu; }
    const QList<Akce>& bezSouboru() const { return m_bezSouboru; }
    const QList<KontextAkce>& kontextMenu() const { return m_kontext; }
    const QList<std::pair<QKeyCombination, QString>>& alternativy() const { return m_alternativy; }
    QVector<MenuRadek> nabidka(const QString& jmeno) const { return m_nabidky.value(jmeno); }
    QStringList dvojite() const { return m_dvojite; }   // names registered twice: a fault

    // True when the active document satisfies what the command needs.
    static bool splneno(const Prikaz& p, Hostitel& h);

private:
    QHash<QString, Prikaz> m_prikazy;
    QHash<QString, QList<Akce>> m_obnovy;
    QList<Akce> m_poStartu;
    QList<Akce> m_priAktivaci;
    QList<Akce> m_priZalozce;
    QList<Podminka> m_predZavrenim;
    QList<Akce> m_priZavreni;
    QList<Akce> m_priStavu;
    QList<Akce> m_bezSouboru;
    QList<KontextAkce> m_kontext;
    QList<std::pair<QKeyCombination, QString>> m_alternativy;
    QHash<QString, QVector<MenuRadek>> m_nabidky;
    QStringList m_dvojite;
};
