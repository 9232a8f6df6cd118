#include "hostitel/prikazy.h"

#include "shell/editor/tmedit.h"
#include "hostitel/hostitel.h"

void Prikazy::prikaz(const QString& jmeno, Akce akce, Potreba potreba, Podminka lze)
{
    if (m_prikazy.contains(jmeno))
        m_dvojite << jmeno;
    m_prikazy.insert(jmeno, Prikaz{std::move(akce), potreba, std::move(lze)});
}

void Prikazy::obnova(const QString& jmenoMenu, Akce akce) { m_obnovy[jmenoMenu].append(std::move(akce)); }
void Prikazy::poStartu(Akce akce) { m_poStartu.append(std::move(akce)); }
void Prikazy::priAktivaci(Akce akce) { m_priAktivaci.append(std::move(akce)); }
void Prikazy::priZalozce(Akce akce) { m_priZalozce.append(std::move(akce)); }
void Prikazy::predZavrenim(Podminka lze) { m_predZavrenim.append(std::move(lze)); }
void Prikazy::priZavreni(Akce akce) { m_priZavreni.append(std::move(akce)); }
void Prikazy::priStavu(Akce akce) { m_priStavu.append(std::move(akce)); }
void Prikazy::bezSouboru(Akce akce) { m_bezSouboru.append(std::move(akce)); }
void Prikazy::kontextMenu(KontextAkce akce) { m_kontext.append(std::move(akce)); }
void Prikazy::nabidka(const QVector<MenuRadek>& radky)
{
    if (radky.isEmpty())
        return;
    const QString jmeno = QString::fromUtf8(radky.first().jmeno);
    if (m_nabidky.contains(jmeno))
        m_dvojite << jmeno;
    m_nabidky.insert(jmeno, radky);
}

void Prikazy::alternativa(QKeyCombination klavesa, const QString& jmeno) { m_alternativy.append({klavesa, jmeno}); }

const Prikaz* Prikazy::najdi(const QString& jmeno) const
{
    const auto it = m_prikazy.constFind(jmeno);
    return it == m_prikazy.constEnd() ? nullptr : &it.value();
}

const QList<Akce>& Prikazy::obnovy(const QString& jmenoMenu) const
{
    static const QList<Akce> zadne;
    const auto it = m_obnovy.constFind(jmenoMenu);
    return it == m_obnovy.constEnd() ? zadne : it.value();
}

bool Prikazy::splneno(const Prikaz& p, Hostitel& h)
{
    if (p.potreba != Potreba::Nic) {
        const TMEdit* m = h.DejActMemo();
        if (!m || (p.potreba == Potreba::Vyber && m->selLength() == 0))
            return false;
    }
    return !p.lze || p.lze(h);
}
