#include "editing/hledani.h"

#include "editing/hledani_logika.h"
#include "shell/tfh.h"
#include "shell/tmedit.h"
#include "shell/zpravadlg.h"

namespace {
void FocusEditoru(TMEdit* m)
{
    if (auto* fh = qobject_cast<TFH*>(m->window()))
        fh->FocusAkt();
}

// Replace-all without a repaint or a change notification per occurrence.
class Hromadne {
public:
    explicit Hromadne(TMEdit* m) : m_m(m) {}
    ~Hromadne() { konec(); }
    void zacni()
    {
        if (m_zapnuto)
            return;
        m_zapnuto = true;
        m_m->beginBulk();
        m_m->odpojZmeny();
    }
    void konec()
    {
        if (!m_zapnuto)
            return;
        m_zapnuto = false;
        m_m->pripojZmeny();
        m_m->endBulk();
        if (m_zmena)
            m_m->vyvolejZmenu();
    }
    void zmena() { m_zmena = m_zapnuto || m_zmena; }

private:
    TMEdit* m_m;
    bool m_zapnuto = false;
    bool m_zmena = false;
};
}  // namespace

void ZpravaNenalezeno()
{
    ZpravaDlg(Druh::Informace, QStringLiteral("Hledaný text nenalezen"), TlOK);
}

bool HledejText(TMEdit* m, const QString& text, int rozsah, int smer, int pocatek, bool cela,
                bool vel)
{
    if (!m || text.isEmpty())
        return false;
    const RozsahHledani r = UrciRozsah(m->selStart(), m->selLength(), m->length(), rozsah, smer, pocatek);
    const int p = m->find(text, r.od, r.po, cela, vel);
    if (p < 0)
        return false;
    m->setSel(p, int(text.size()));
    return true;
}

bool FindNext(TFH& fh)
{
    TMEdit* akt = fh.DejActMemo();
    const HledStav& h = fh.hled;
    if (!akt || h.HledText.isEmpty())
        return false;
    if (h.HledSoubor == 0)
        return HledejText(akt, h.HledText, 0, h.HledSmer, 0, h.HledCela, h.HledVel);
    const int prvni = fh.AktIndex();
    for (int i = prvni; i < fh.PocetMemo(); ++i) {
        if (HledejText(fh.DejMEdit(i), h.HledText, 0, h.HledSmer, i == prvni ? 0 : 1, h.HledCela,
                       h.HledVel)) {
            if (i != prvni)
                fh.AktivujIndex(i);
            return true;
        }
    }
    return false;
}

int ZamenText(TMEdit* m, const QString& text, const QString& nahrada, int& kod, bool vse,
              bool vel, bool cela, bool vsechnySoubory, int pocatek, int smer, int rozsah)
{
    if (!m)
        return 0;
    const bool vseOdZacatku = vse;
    const int delkaHledane = int(text.size());
    const int delkaNahrady = int(nahrada.size());
    const int zacatekVyberu = m->selStart();
    int E = zacatekVyberu + m->selLength();
    int pocet = 0;
    bool nalezeno = false;

    m->beginUndoGroup();
    Hromadne hromadne(m);
    if (vse)
        hromadne.zacni();
    while (HledejText(m, text, rozsah, smer, pocatek, cela, vel)) {
        pocatek = 0;
        nalezeno = true;
        const int p = m->selStart();
        bool nahradit = true;
        if (!vse) {
            ZpravaVolba volba;
            volba.bezPipnuti = true;
            volba.maPozici = true;
            volba.pozice = m->posToGlobal(p) + QPoint(30, -50);
            const int odpoved = ZpravaDlg(Druh::Potvrzeni, QStringLiteral("Zaměnit?"),
                                          TlAno | TlNe | TlZrus | TlVse, volba);
            if (odpoved == TlZrus) {
                m->endUndoGroup();
                FocusEditoru(m);
                kod = ZamenZrus;
                return pocet;
            }
            if (odpoved == TlVse) {
                vse = true;
                kod = ZamenVse;
                hromadne.zacni();
            }
            nahradit = odpoved == TlAno || odpoved == TlVse;
        }
        int za = p + delkaHledane;
        if (nahradit) {
            m->replaceSel(nahrada);
            hromadne.zmena();
            ++pocet;
            za = p + delkaNahrady;
            E += delkaNahrady - delkaHledane;
        }
        if (rozsah == 1) {
            // Backward in a selection goes on with the part before the occurrence.
            if (smer == 0)
                m->setSel(za, E - za);
            else
                m->setSel(zacatekVyberu, p - zacatekVyberu);
        } else {
            m->setSel(smer == 0 ? za : p, 0);
        }
    }
    hromadne.konec();
    m->endUndoGroup();

    if (!nalezeno) {
        if (!vseOdZacatku && !vsechnySoubory)
            ZpravaNenalezeno();
        kod = ZamenNenalezeno;
    }
    m->setSel(m->selStart() + m->selLength(), 0);
    FocusEditoru(m);
    return pocet;
}

void SmazRadekSVyberem(TMEdit* m)
{
    const int radek = m->lineFromPos(m->selStart());
    const int zacatek = m->lineStart(radek);
    // setSel clamps the last line, which has no line break.
    m->setSel(zacatek, m->lineLength(radek) + 1);
    m->replaceSel(QString());
}
