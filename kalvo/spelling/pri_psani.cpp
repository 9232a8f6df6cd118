#include "spelling/pri_psani.h"

#include "settings/ini.h"
#include "settings/schema.h"
#include "shell/editor/tmedit.h"
#include "spelling/jazyk.h"

#include <QElapsedTimer>
#include <algorithm>

namespace {
// An idle slice ends after this much work, so a key waits at most that long for it.
constexpr qint64 Plat = 2'000'000;   // ns
constexpr int Kus = 2048;             // characters judged between two looks at the clock
// Verdicts kept per language before they are forgotten all at once.
constexpr int MaxVerdiktu = 200'000;
// A deletion longer than this is taken to have removed a tag without being read.
constexpr int CteneSmazani = 1 << 16;

ZdrojTextu Zdroj(const TMEdit& m)
{
    return ZdrojTextu([&m] { return m.length(); }, [&m](int od, int po) { return m.textRange(od, po); });
}
}  // namespace

PsaniOkna::Pravidla PsaniOkna::Cti(const IniDavka& ini)
{
    Pravidla p;
    p.zapnuto = ini.ctiLog(Ini::Pravopis, Ini::PriPsani, true);
    p.jazyk = JazykNastaveni(ini.ctiCislo(Ini::Pravopis, Ini::Lang, 1));
    p.volby.html = ini.ctiLog(Ini::Pravopis, Ini::IgnHTML, true);
    p.volby.velka = ini.ctiLog(Ini::Pravopis, Ini::IgnCAPS, true);
    p.volby.cisla = ini.ctiLog(Ini::Pravopis, Ini::Ign123, true);
    p.volby.lomitka = ini.ctiLog(Ini::Pravopis, Ini::IgnLOM, true);
    return p;
}

PsaniOkna::PsaniOkna(std::function<void(const QString&)> napoveda) : m_napoveda(std::move(napoveda))
{
    m_pravidla.zapnuto = false;
}

void PsaniOkna::Nastav(const Pravidla& p, const std::shared_ptr<TSpellChecker>& sc)
{
    if (p == m_pravidla && sc == m_sc)
        return;
    if (sc != m_sc) {
        if (m_sc)
            disconnect(m_sc.get(), nullptr, this, nullptr);
        m_sc = sc;
        // A word added to the user dictionary, here or by the run, is accepted everywhere.
        connect(m_sc.get(), &TSpellChecker::pridano, this, [this](const QString&, int jazyk) {
            if (jazyk != m_pravidla.jazyk)
                return;
            m_verdikty.Vymaz();
            vsem([](KontrolaPriPsani& k) { k.PrekontrolujChybne(); });
        });
        connect(m_sc.get(), &TSpellChecker::pripraveno, this,
                [this] { vsem([](KontrolaPriPsani& k) { k.Naplanuj(); }); });
        m_verdikty.Vymaz();
    }
    if (p.jazyk != m_pravidla.jazyk)
        m_verdikty.Vymaz();
    m_pravidla = p;
    m_bezSlovniku.reset();
    if (!p.zapnuto) {
        vsem([](KontrolaPriPsani& k) { k.Vypni(); });
        return;
    }
    // Opened beside the window's start, so that the first document finds it open.
    m_sc->PripravVPozadi(p.jazyk);
    vsem([](KontrolaPriPsani& k) { k.Znovu(); });
}

bool PsaniOkna::Pripravit()
{
    if (!m_bezSlovniku) {
        // Opening a dictionary takes a while: never in the way of the window or a key.
        if (!m_sc->Pripraven(m_pravidla.jazyk)) {
            m_sc->PripravVPozadi(m_pravidla.jazyk);
            return false;
        }
        m_bezSlovniku = m_sc->GetSpeller(m_pravidla.jazyk).nedostupny();
        if (*m_bezSlovniku) {
            vsem([](KontrolaPriPsani& k) { k.Vypni(); });
            // Said once, where it does not stop the typing.
            m_napoveda(QStringLiteral("Kontrola při psaní: slovník pro pravopis nenalezen"));
        }
    }
    return !*m_bezSlovniku;
}

bool PsaniOkna::Chybne(QStringView w)
{
    // Looked up without a copy; only a new verdict keeps the word.
    if (!m_ignorovat.isEmpty() && m_ignorovat.contains(QString::fromRawData(w.data(), w.size())))
        return false;
    if (const std::optional<bool> v = m_verdikty.najdi(w))
        return *v;
    const bool chyba = !m_sc->IsWordCorrect(w.toString(), m_pravidla.jazyk);
    if (m_verdikty.pocet() >= MaxVerdiktu)
        m_verdikty.Vymaz();
    m_verdikty.Pridej(w, chyba);
    return chyba;
}

void PsaniOkna::Ignoruj(const QString& w)
{
    m_ignorovat.insert(w);
    vsem([&w](KontrolaPriPsani& k) { k.OdeberChybu(w); });
}

void PsaniOkna::ChybaStroje(const ESpellError& e)
{
    m_bezSlovniku = true;
    vsem([](KontrolaPriPsani& k) { k.Vypni(); });
    m_napoveda(QStringLiteral("Kontrola při psaní: ") + e.zprava());
}

void PsaniOkna::Pripoj(KontrolaPriPsani* k)
{
    m_kontroly.removeAll(nullptr);
    m_kontroly.append(k);
}

bool PsaniOkna::ma(const TMEdit* m) const
{
    return std::any_of(m_kontroly.begin(), m_kontroly.end(),
                       [m](const QPointer<KontrolaPriPsani>& k) { return k && k->parent() == m; });
}

void PsaniOkna::vsem(const std::function<void(KontrolaPriPsani&)>& f)
{
    for (const QPointer<KontrolaPriPsani>& k : std::as_const(m_kontroly))
        if (k)
            f(*k);
}

KontrolaPriPsani::KontrolaPriPsani(TMEdit& m, std::shared_ptr<PsaniOkna> okno)
    : QObject(&m), m_m(m), m_okno(std::move(okno))
{
    m.defineIndicator(Chyba, TMEdit::IndicatorStyle::Squiggle, QColor(Qt::red));
    m_casovac.setSingleShot(true);
    m_casovac.setInterval(0);
    connect(&m_casovac, &QTimer::timeout, this, &KontrolaPriPsani::prace);
    connect(&m, &TMEdit::poZmene, this, &KontrolaPriPsani::poZmene);
    connect(&m, &TMEdit::predSmazanim, this, &KontrolaPriPsani::predSmazanim);
    connect(&m, &TMEdit::udalost, this, &KontrolaPriPsani::Naplanuj);
    connect(&m, &TMEdit::pohled, this, [this] {
        m_pohled = true;
        Naplanuj();
    });
    m_okno->Pripoj(this);
    Naplanuj();
}

void KontrolaPriPsani::Znovu()
{
    m_zkontrolovano.Vymaz();
    m_znacky.Vymaz();
    m_dalsi = 0;
    m_pohled = true;
    Naplanuj();
}

void KontrolaPriPsani::Vypni()
{
    m_casovac.stop();
    m_m.clearIndicator(Chyba, 0, m_m.length());
    m_zkontrolovano.Vymaz();
    m_znacky.Vymaz();
    m_psane.reset();
}

void KontrolaPriPsani::PrekontrolujChybne()
{
    if (!m_okno->aktivni())
        return;
    const int n = m_m.length();
    for (int p = 0; p < n;) {
        if (!m_m.indicatorAt(Chyba, p)) {
            p = m_m.indicatorEnd(Chyba, p);
            continue;
        }
        const int k = m_m.indicatorEnd(Chyba, p);
        m_zkontrolovano.Odeber(p, k);
        p = k;
    }
    Naplanuj();
}

void KontrolaPriPsani::OdeberChybu(const QString& w)
{
    const int n = m_m.length();
    for (int p = 0; p < n;) {
        const int k = m_m.indicatorEnd(Chyba, p);
        if (m_m.indicatorAt(Chyba, p) && m_m.textRange(p, k) == w)
            m_m.clearIndicator(Chyba, p, k);
        p = k;
    }
}

std::optional<std::pair<int, int>> KontrolaPriPsani::chybaU(int p) const
{
    for (int q : {p, p - 1})
        if (q >= 0 && m_m.indicatorAt(Chyba, q))
            return std::make_pair(m_m.indicatorStart(Chyba, q), m_m.indicatorEnd(Chyba, q));
    return std::nullopt;
}

void KontrolaPriPsani::Naplanuj()
{
    if (m_okno->aktivni() && !m_casovac.isActive())
        m_casovac.start();
}

void KontrolaPriPsani::predSmazanim(int od, int po)
{
    if (m_smazanaZnacka || !m_okno->aktivni() || !m_okno->pravidla().volby.html)
        return;
    if (po - od > CteneSmazani) {
        m_smazanaZnacka = true;
        return;
    }
    const QString t = m_m.textRange(od, po);
    m_smazanaZnacka = t.contains(u'<') || t.contains(u'>');
}

void KontrolaPriPsani::poZmene()
{
    const auto& zmena = m_m.zmenenyText();
    if (!zmena || !m_okno->aktivni()) {
        m_smazanaZnacka = false;
        return;
    }
    const int n = m_m.length();
    if (zmena->vse) {
        // A new document brings no marks; only what was known of the old one goes.
        m_znacky.Vymaz();
        m_psane.reset();
        m_dalsi = 0;
        m_smazanaZnacka = false;
        m_pohled = true;
        Naplanuj();
        return;
    }
    ZdrojTextu z = Zdroj(m_m);
    const int od = z.zacatekSlova(zmena->od);
    const int po = z.konecSlova(zmena->po);
    const bool znacky = m_okno->pravidla().volby.html && (m_smazanaZnacka || z.znacka(od, po) >= 0);
    m_smazanaZnacka = false;
    m_znacky.Zmena(od, po, zmena->posun, znacky);
    m_zkontrolovano.Zmena(od, po, zmena->posun);
    // The edited words lose their wave until judged again; the editor's marks are
    // touched only where there is one.
    if (m_m.indicatorAt(Chyba, od) || m_m.indicatorEnd(Chyba, od) < po)
        m_m.clearIndicator(Chyba, od, po);
    // Another tag count at the end of the change may judge every word after it otherwise.
    if (znacky)
        m_zkontrolovano.Odeber(po, n);
    if (m_dalsi > zmena->po - zmena->posun)
        m_dalsi = qMax(0, m_dalsi + zmena->posun);
    // An edit inside the caret's word is typing: that word waits for the caret to leave.
    const int c = m_m.selStart() + m_m.selLength();
    const int zs = z.zacatekSlova(c);
    const int ks = z.konecSlova(c);
    if (zs < ks && od >= zs && po <= ks)
        m_psane = zs;
    else
        m_psane.reset();
    m_pohled = true;
    Naplanuj();
}

void KontrolaPriPsani::prace()
{
    if (!m_okno->aktivni() || !m_okno->Pripravit())
        return;
    try {
        ZdrojTextu z = Zdroj(m_m);
        if (m_psane) {
            const int c = m_m.selStart() + m_m.selLength();
            if (c < *m_psane || c > z.konecSlova(*m_psane))
                m_psane.reset();
        }
        // What is on screen first, whole, when the view or the text has moved.
        if (m_pohled) {
            m_pohled = false;
            for (const auto& [od, po] : m_m.visibleRanges())
                zkontroluj(z, od, po);
        }
        // Then the rest, from where the last slice ended, in slices.
        QElapsedTimer cas;
        cas.start();
        while (cas.nsecsElapsed() < Plat) {
            int u = dalsiNezkontrolovane(z, m_dalsi);
            if (u < 0)
                u = dalsiNezkontrolovane(z, 0);
            if (u < 0)
                return;   // all judged: no more work until the text changes
            const int k = qMin(u + Kus, m_m.length());
            zkontroluj(z, u, k);
            m_dalsi = z.konecSlova(k);
        }
    } catch (const ESpellError& e) {
        m_okno->ChybaStroje(e);
        return;
    }
    m_casovac.start();
}

int KontrolaPriPsani::dalsiNezkontrolovane(ZdrojTextu& z, int od)
{
    const int n = m_m.length();
    for (int p = od; p < n;) {
        if (m_zkontrolovano.obsahuje(p)) {
            p = m_zkontrolovano.konec(p);
        } else if (m_psane && p >= *m_psane && p < z.konecSlova(*m_psane)) {
            p = z.konecSlova(*m_psane);   // the word being typed is no work yet
        } else {
            return p;
        }
    }
    return -1;
}

void KontrolaPriPsani::zkontroluj(ZdrojTextu& z, int od, int po)
{
    // What is judged already is not read again.
    if (m_zkontrolovano.obsahuje(od) && m_zkontrolovano.konec(od) >= po)
        return;
    od = z.zacatekSlova(od);
    po = z.konecSlova(po);
    const PsaniOkna::Pravidla& pr = m_okno->pravidla();
    for (int p = od; p < po;) {
        if (m_zkontrolovano.obsahuje(p)) {
            p = m_zkontrolovano.konec(p);
            continue;
        }
        // Up to the next judged range, at a word end.
        const int k = z.konecSlova(qMin(po, m_zkontrolovano.dalsiZacatek(p)));
        ZnackyHtml znacky = pr.volby.html ? m_znacky.stav(z, p) : ZnackyHtml{};
        QVector<QPair<int, int>> chyby;
        int psaneOd = -1;
        int psanePo = -1;
        QString kopie;
        const int konec = SlovaUseku(z, p, k, pr.volby, znacky, [&](int start, QStringView w) {
            // Reading the text may move the window w is seen in: a word that may be the
            // one typed is kept first.
            if (m_psane && *m_psane <= start) {
                kopie = w.toString();
                w = kopie;
                if (z.zacatekSlova(start) == *m_psane) {
                    psaneOd = *m_psane;
                    psanePo = z.konecSlova(start);
                    return;
                }
            }
            if (m_okno->Chybne(w))
                chyby.append({start, start + int(w.size())});
        });
        const int hotovo = qMax(k, konec);
        if (pr.volby.html)
            m_znacky.Uloz(hotovo, znacky);
        vyznac(p, hotovo, chyby);
        if (psaneOd < 0) {
            m_zkontrolovano.Pridej(p, hotovo);
        } else {
            m_zkontrolovano.Pridej(p, psaneOd);
            m_zkontrolovano.Pridej(psanePo, hotovo);
        }
        p = hotovo == p ? p + 1 : hotovo;
    }
}

void KontrolaPriPsani::vyznac(int od, int po, const QVector<QPair<int, int>>& chyby)
{
    // The waves as they are; the editor is told only of a difference.
    QVector<QPair<int, int>> ted;
    for (int p = od; p < po;) {
        const int k = qMin(po, m_m.indicatorEnd(Chyba, p));
        if (m_m.indicatorAt(Chyba, p))
            ted.append({p, k});
        p = k;
    }
    if (ted == chyby)
        return;
    m_m.clearIndicator(Chyba, od, po);
    for (const auto& [a, b] : chyby)
        m_m.fillIndicator(Chyba, a, b);
}
