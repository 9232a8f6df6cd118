#include "editing/hledani/hledani.h"
#include "editing/hledani/hledstav.h"

#include "editing/hledani/hledani_logika.h"
#include "hostitel/hostitel.h"
#include "shell/editor/tmedit.h"
#include "common/zpravadlg.h"

#include <algorithm>

namespace {
void FocusEditoru(TMEdit* m)
{
    if (auto* fh = dynamic_cast<Hostitel*>(m->window()))
        fh->FocusAkt();
}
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

bool FindNext(Hostitel& fh)
{
    TMEdit* akt = fh.DejActMemo();
    const HledStav& h = fh.stav<HledStav>();
    if (!akt || h.HledText.isEmpty())
        return false;
    if (h.HledSoubor == 0)
        return HledejText(akt, h.HledText, 0, h.HledSmer, 0, h.HledCela, h.HledVel);
    const int prvni = fh.aktIndex();
    for (int i = prvni; i < fh.pocetMemo(); ++i) {
        if (HledejText(fh.DejMEdit(i), h.HledText, 0, h.HledSmer, i == prvni ? 0 : 1, h.HledCela,
                       h.HledVel)) {
            if (i != prvni)
                fh.AktivujIndex(i);
            return true;
        }
    }
    return false;
}

namespace {
// One run of ZamenText. Positions are the document's as it stands, except inside
// `davka`, which reads ahead in the text before changing it.
struct Zamena {
    TMEdit* m;
    const QString& text;
    const QString& nahrada;
    bool vel, cela;
    int smer, rozsah;
    int k = int(text.size());
    int D = int(nahrada.size()) - k;
    int S0 = m->selStart();
    int E = S0 + m->selLength();

    // Where the next search starts once the occurrence at p has been handled.
    void pokracuj(int p, bool nahrazeno) { pokracuj(p, p + (nahrazeno ? int(nahrada.size()) : k)); }
    // The same for what now stands at [p, za).
    void pokracuj(int p, int za)
    {
        if (rozsah == 1) {
            // Backward in a selection goes on with the part before the occurrence.
            if (smer == 0)
                m->setSel(za, E - za);
            else
                m->setSel(S0, p - S0);
        } else {
            m->setSel(smer == 0 ? za : p, 0);
        }
    }

    // Replaces the selected match and every further one the loop would reach, in one
    // edit (whole words with Unicode folding may stop before a match next to a
    // replacement, which the real search then finds).
    int davka()
    {
        const int T = m->length();
        const TMEdit::Nahrazeno r = m->replaceFound(
            text, nahrada, m->selStart(), smer == 0 ? (rozsah == 1 ? E : T) : (rozsah == 1 ? S0 : 0), vel, cela);
        E += r.pocet * D;
        if (smer == 0)
            pokracuj(r.po - int(nahrada.size()), r.po);
        else
            pokracuj(r.od, true);
        return r.pocet;
    }
};
}  // namespace

int ZamenText(TMEdit* m, const QString& text, const QString& nahrada, int& kod, bool vse,
              bool vel, bool cela, bool vsechnySoubory, int pocatek, int smer, int rozsah)
{
    if (!m)
        return 0;
    const bool vseOdZacatku = vse;
    Zamena z{m, text, nahrada, vel, cela, smer, rozsah};
    int pocet = 0;
    bool nalezeno = false;

    m->beginUndoGroup();
    while (HledejText(m, text, rozsah, smer, pocatek, cela, vel)) {
        pocatek = 0;
        nalezeno = true;
        if (!vse) {
            ZpravaVolba volba;
            volba.bezPipnuti = true;
            volba.maPozici = true;
            volba.pozice = m->posToGlobal(m->selStart()) + QPoint(30, -50);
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
            } else {
                const int p = m->selStart();
                const bool nahradit = odpoved == TlAno;
                if (nahradit) {
                    m->replaceSel(nahrada);
                    ++pocet;
                    z.E += z.D;
                }
                z.pokracuj(p, nahradit);
                continue;
            }
        }
        pocet += z.davka();
    }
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

void SmazRadkyDavkou(TMEdit* m, const HledStav& h)
{
    // Each deletion leaves the caret where the line was, so every further search sees
    // text that was there before: collect the lines first, then delete them in one edit.
    const int T = m->length();
    QVector<int> radky{m->lineFromPos(m->selStart())};
    for (;;) {
        const int r = radky.last();
        const int q = h.HledSmer == 0 ? m->find(h.HledText, m->lineStart(r + 1), T, h.HledCela, h.HledVel)
                                      : m->find(h.HledText, m->lineStart(r), 0, h.HledCela, h.HledVel);
        if (q < 0)
            break;
        radky.append(m->lineFromPos(q));
    }
    if (h.HledSmer == 1)
        std::reverse(radky.begin(), radky.end());
    QVector<int> zacatky, delky;
    zacatky.reserve(radky.size());
    delky.reserve(radky.size());
    for (int r : radky) {
        zacatky.append(m->lineStart(r));
        // The last line has no line break.
        delky.append(qMin(m->lineLength(r) + 1, T - zacatky.last()));
    }
    m->replaceRanges(zacatky, delky, QString());
    if (h.HledSmer == 1)
        m->setSel(zacatky.first(), 0);
}
