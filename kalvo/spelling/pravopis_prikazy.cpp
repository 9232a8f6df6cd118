// The spell-check command of the tools menu and the toolbar, the switch of the check
// while typing and its items in the editor's context menu.
#include "common/zpravadlg.h"
#include "settings/ini.h"
#include "settings/klavesnice.h"
#include "settings/schema.h"
#include "shell/editor/tmedit.h"
#include "hostitel/hostitel.h"
#include "hostitel/menu_radek.h"
#include "hostitel/prikazy.h"
#include "spelling/kontrola.h"
#include "spelling/pri_psani.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <sys/stat.h>

namespace {
void MPPravopisClick(Hostitel& fh)
{
    TMEdit* m = fh.DejActMemo();
    if (!m || !KontrolaKlavesnice())
        return;
    const PsaniOkna::Pravidla p = PsaniOkna::Cti(IniDavka(fh.iniSoubor()));
    TSpellChecker& sc = fh.stav<SpellerOkna>().dej();
    sc.Language = p.jazyk;
    KontrolaPravopisu(*m, m->fontSize(), p.volby, sc);
    fh.FocusAkt();
}

// The settings file as last read: the rules follow it after every refresh of the
// command state, read again only when the file is another or has changed.
struct OtiskSouboru {
    dev_t zarizeni = 0;
    ino_t uzel = 0;
    off_t delka = -1;
    timespec cas{};
    bool operator==(const OtiskSouboru& o) const
    {
        return zarizeni == o.zarizeni && uzel == o.uzel && delka == o.delka && cas.tv_sec == o.cas.tv_sec
               && cas.tv_nsec == o.cas.tv_nsec;
    }
};

OtiskSouboru Otisk(const QString& cesta)
{
    struct stat s {};
    if (::stat(QFile::encodeName(cesta).constData(), &s) != 0)
        return {};
    return {s.st_dev, s.st_ino, s.st_size, s.st_mtim};
}

struct StavPsani {
    std::shared_ptr<PsaniOkna> okno;
    PsaniOkna::Pravidla pravidla;
    std::optional<OtiskSouboru> otisk;
};

StavPsani& Psani(Hostitel& fh)
{
    StavPsani& s = fh.stav<StavPsani>();
    if (!s.okno)
        s.okno = std::make_shared<PsaniOkna>([&fh](const QString& t) { fh.Napoveda(t); });
    const QString ini = fh.iniSoubor();
    const OtiskSouboru o = Otisk(ini);
    if (!s.otisk || !(*s.otisk == o)) {
        s.otisk = o;
        s.pravidla = PsaniOkna::Cti(IniDavka(ini));
    }
    return s;
}

// Every document checked as the rules are now.
void ObnovPsani(Hostitel& fh)
{
    StavPsani& s = Psani(fh);
    fh.stav<SpellerOkna>().dej();
    s.okno->Nastav(s.pravidla, fh.stav<SpellerOkna>().sc);
    for (int i = 0; i < fh.pocetMemo(); ++i) {
        TMEdit* m = fh.DejMEdit(i);
        if (!s.okno->ma(m))
            new KontrolaPriPsani(*m, s.okno);
    }
}

void MPPriPsaniClick(Hostitel& fh)
{
    StavPsani& s = Psani(fh);
    const bool zap = !s.pravidla.zapnuto;
    PisIniLog(fh.iniSoubor(), Ini::Pravopis, Ini::PriPsani, zap);
    s.pravidla.zapnuto = zap;
    fh.akce(QStringLiteral("MPPriPsani"))->setChecked(zap);
    ObnovPsani(fh);
}

// Suggestions for the underlined word under the mouse, then adding it to the user
// dictionary or ignoring it, above the usual items.
void KontextPsani(Hostitel& fh, QMenu& menu, const QPoint& kde)
{
    TMEdit* m = fh.DejActMemo();
    const std::shared_ptr<PsaniOkna> okno = Psani(fh).okno;
    const int pozice = m ? m->positionAt(kde) : -1;
    if (pozice < 0 || !okno->aktivni())
        return;
    const auto* k = m->findChild<KontrolaPriPsani*>(QString(), Qt::FindDirectChildrenOnly);
    const auto chyba = k ? k->chybaU(pozice) : std::nullopt;
    if (!chyba)
        return;
    const auto [od, po] = *chyba;
    const QString w = m->textRange(od, po);
    const int jazyk = okno->pravidla().jazyk;
    QStringList navrhy;
    try {
        okno->speller().GetSuggestions(w, navrhy, jazyk);
    } catch (const ESpellError& e) {
        fh.Napoveda(e.zprava());
    }
    QAction* prvni = menu.actions().value(0);
    auto polozka = [&](const QString& titulek, std::function<void()> akce) {
        auto* a = new QAction(titulek, &menu);
        menu.insertAction(prvni, a);
        if (akce)
            QObject::connect(a, &QAction::triggered, a, std::move(akce));
        return a;
    };
    const QPointer<TMEdit> pm(m);
    constexpr int MaxNavrhu = 8;
    for (const QString& n : navrhy.mid(0, MaxNavrhu)) {
        polozka(JakoTitulek(n), [pm, od = od, po = po, w, n] {
            if (!pm || pm->textRange(od, po) != w)
                return;
            pm->beginUndoGroup();
            pm->setSel(od, po - od);
            pm->replaceSel(n);
            pm->endUndoGroup();
        });
    }
    if (navrhy.isEmpty())
        polozka(QStringLiteral("(žádné návrhy)"), {})->setEnabled(false);
    menu.insertSeparator(prvni);
    polozka(QStringLiteral("Přidat do slovníku"), [okno, w, jazyk] {
        try {
            okno->speller().AddToCustomDict(w, jazyk);
        } catch (const ESpellError& e) {
            ZpravaDlg(Druh::Chyba, e.zprava(), TlOK);
        }
    });
    polozka(QStringLiteral("Ignorovat vše"), [okno, w] { okno->Ignoruj(w); });
    if (prvni)
        menu.insertSeparator(prvni);
}
}  // namespace

void RegistrujPravopis(Prikazy& p)
{
    p.prikaz(QStringLiteral("MPPravopis"), MPPravopisClick, Potreba::Dokument);
    p.prikaz(QStringLiteral("MPPriPsani"), MPPriPsaniClick);
    p.obnova(QStringLiteral("MPomucky"), [](Hostitel& fh) {
        fh.akce(QStringLiteral("MPPriPsani"))->setChecked(Psani(fh).pravidla.zapnuto);
    });
    p.priStavu(ObnovPsani);
    p.kontextMenu(KontextPsani);
}
