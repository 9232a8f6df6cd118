#include "shell/dokumenty/soubory.h"
#include "shell/dokumenty/ukladani.h"
#include "settings/historie.h"
#include "settings/ini.h"
#include "settings/nastaveni.h"
#include "settings/schema.h"
#include "common/kodovani.h"
#include "shell/dokumenty/nacteni.h"
#include "shell/dokumenty/na_disku.h"
#include "shell/dokumenty/predcteni.h"
#include "common/obnova.h"
#include "common/zapis.h"
#include "hostitel/soubor_dlg.h"
#include "hostitel/hostitel.h"
#include "shell/dokumenty/tisk.h"
#include "shell/editor/tmedit.h"
#include "common/zpravadlg.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QList<SouborFiltr>& filtryOtevreni()
{
    static const QList<SouborFiltr> f = {
        {QStringLiteral("kalvo soubory"), QStringLiteral("*.txt;*.html;*.htm;*.htm;*.bat;*.ini")},
        {QStringLiteral("textové soubory"), QStringLiteral("*.txt")},
        {QStringLiteral("všechny soubory"), QStringLiteral("*.*")},
        {QStringLiteral("dokument internetu"), QStringLiteral("*.html;*.htm")},
        {QStringLiteral("dávkové soubory"), QStringLiteral("*.bat")},
        {QStringLiteral("nastavení programu"), QStringLiteral("*.ini")},
    };
    return f;
}

// Same file = same canonical path. Documents without a path of their own (new
// ones carry a bare "new.txt") match nothing.
QString kanonicka(const QString& jmeno)
{
    if (!QFileInfo(jmeno).isAbsolute())
        return QString();
    return QFileInfo(jmeno).canonicalFilePath();
}

qint64 FyzickaPamet()
{
    const long stranky = ::sysconf(_SC_PHYS_PAGES);
    const long stranka = ::sysconf(_SC_PAGESIZE);
    return stranky > 0 && stranka > 0 ? qint64(stranky) * stranka : 0;
}

// Only regular files are text: a folder, pipe or device is named in a message.
bool otevritelny(const QString& cesta)
{
    struct stat st;
    if (::stat(QFile::encodeName(cesta).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return true;   // a failed stat is left to the load, which reports it
    ZpravaDlg(Druh::Informace,
              S_ISDIR(st.st_mode)
                  ? QStringLiteral("„%1“ je složka, ne soubor, a nelze ji otevřít.").arg(cesta)
                  : QStringLiteral("„%1“ není obyčejný soubor (je to zařízení, roura nebo soket) a nelze jej "
                                   "otevřít.").arg(cesta),
              TlOK);
    return false;
}

// A file larger than a quarter of the memory is loaded only on an explicit Yes.
bool velikostPovolena(const QString& cesta)
{
    const qint64 velikost = QFileInfo(cesta).size();
    if (OtevritBezOtazky(velikost))
        return true;
    const qint64 pamet = FyzickaPamet();
    constexpr double MiB = 1024.0 * 1024.0;
    return ZpravaDlg(Druh::Potvrzeni,
                     QStringLiteral("Soubor %1 má %2 MB, víc než čtvrtinu operační paměti počítače (%3 MB).\r"
                                    "Jeho otevření může trvat dlouho a spotřebovat většinu paměti. Přesto otevřít?")
                         .arg(cesta)
                         .arg(velikost / MiB, 0, 'f', 0)
                         .arg(pamet / MiB, 0, 'f', 0),
                     TlAno | TlNe)
           == TlAno;
}

// Once per load: the look-alikes the code page put in place of what it cannot
// show, or the bytes that were no UTF-8; both may mean a wrong code page. The
// document keeps the hint, so that its tab shows it again and another clears it.
void ohlasZmeneneZnaky(Hostitel& fh, TMEdit* m, const Nacteni& n)
{
    const QString jinaStranka = QStringLiteral(" Kódová stránka může být chybná: jinou zvolíte ve "
                                               "Vzhled › Česká kód. str.-načtení.");
    if (n.zmeneno > 0)
        m->NapovedaNacteni = QStringLiteral("Znaky nahrazené při načtení podobnými (rámečky, řecká a "
                                            "matematická písmena): %1. Uložení je nevrátí.").arg(n.zmeneno)
                             + jinaStranka;
    else if (n.neplatne > 0)
        m->NapovedaNacteni = (JeUtf16(n.kod) ? QStringLiteral("Bajty, které nejsou UTF-16, zobrazeny jako "
                                                              "náhradní znak: %1. Uložení je nevrátí.")
                                             : QStringLiteral("Bajty, které nejsou UTF-8, zobrazeny jako znaky "
                                                              "Windows 1250: %1. Uložení v UTF-8 je nevrátí."))
                                 .arg(n.neplatne)
                             + jinaStranka;
    else
        m->NapovedaNacteni.clear();
    if (fh.DejActMemo() == m)
        fh.Napoveda(m->NapovedaNacteni);
}

// NUL bytes read in an 8-bit page: most likely no text (a binary file, or UTF-16
// without its mark), which a save writes otherwise. UTF-8 and UTF-16 keep them.
void varujNuly(const QString& jmeno, const Nacteni& n)
{
    if (!n.nuly || !JeOsmibitova(n.kod))
        return;
    ZpravaDlg(Druh::Varovani,
              QStringLiteral("Soubor ") + jmeno
                  + QStringLiteral("\robsahuje nulové bajty a nemá značku pořadí bajtů UTF-16: nejspíš to není text "
                                   "(nebo je to UTF-16 bez značky).\rUložení ho může změnit."),
              TlOK);
}

// A save that was cut off (crash, power loss) left the file half written and its
// old contents in the journal: one answer brings them back.
void nabidniObnovu(const QString& jmeno)
{
    const StavUlozeni stav = NedokonceneUlozeni(jmeno);
    if (stav == BezDeniku)
        return;
    ZpravaVolba ne;
    ne.vychozi = TlNe;
    const int odpoved =
        stav == Preruseno
            ? ZpravaDlg(Druh::Potvrzeni,
                        QStringLiteral("Ukládání souboru ") + jmeno
                            + QStringLiteral("\rnebylo dokončeno, soubor může být zapsán jen zčásti.\r"
                                             "Obnovit jeho předchozí obsah?"),
                        TlAno | TlNe)
            : ZpravaDlg(Druh::Varovani,
                        QStringLiteral("Ukládání souboru ") + jmeno
                            + QStringLiteral("\rnebylo dokončeno a soubor byl potom změněn, nejspíš jiným programem.\r"
                                             "Obnovit přesto jeho obsah z doby před tím ukládáním? Pozdější změny "
                                             "by se ztratily."),
                        TlAno | TlNe, ne);
    if (odpoved != TlAno) {
        // Not offered again; kept a while for whoever looks for it.
        if (stav == Zmeneno)
            OdlozDenik(jmeno);
        return;
    }
    if (const int chyba = ObnovUlozeni(jmeno))
        ZpravaDlg(Druh::Chyba,
                  QStringLiteral("Předchozí obsah souboru se nepodařilo obnovit (chyba %1).").arg(chyba), TlOK);
}
}  // namespace

bool OtevritBezOtazky(qint64 velikost)
{
    const qint64 pamet = FyzickaPamet();
    return pamet <= 0 || velikost <= pamet / 4;
}

int KodOtevreni(const QString& ini, int kod)
{
    return CtiIniLog(ini, Ini::Vzhled, Ini::Autoload, true) ? KodRozpoznat : kod;
}

void Novy(Hostitel& fh)
{
    fh.NewMemo(QStringLiteral("new.txt"));
    fh.DE();
    fh.AktPozici();
}

int JizOtevren(const Hostitel& fh, const QString& jmeno)
{
    const QString hledana = kanonicka(jmeno);
    if (hledana.isEmpty())
        return -1;
    for (int i = 0; i < fh.pocetMemo(); ++i)
        if (kanonicka(fh.DejMEdit(i)->FileName) == hledana)
            return i;
    return -1;
}

namespace {
// Reads the file into m; the errno of a failed read, which leaves m's text as it was.
int nactiDoEditoru(TMEdit* m, const QString& jmeno, int kodStr, qsizetype kus, Nacteni& n)
{
    const qint64 velikost = QFileInfo(jmeno).size();
    bool zacato = false;
    qint64 prevedeno = 0;
    // Each piece goes into the editor as it comes.
    const int chyba = NactiSouborPoKusech(
        jmeno, kodStr,
        [&](QByteArrayView text, qint64 precteno) {
            if (!zacato)
                m->ZacniNacteni();
            zacato = true;
            prevedeno += text.size();
            m->PripojNacteni(text, OdhadTextu(velikost, prevedeno, precteno));
        },
        [&] {
            // Read as UTF-8 first, the file is another page: its text starts again.
            if (zacato)
                m->DokonciNacteni(false);
            zacato = false;
            prevedeno = 0;
        },
        n, kus);
    if (chyba != 0) {
        // The editor keeps its text: what was read goes.
        if (zacato)
            m->DokonciNacteni(false);
        return chyba;
    }
    if (!zacato)
        m->ZacniNacteni();   // an empty file
    m->DokonciNacteni(true);
    return 0;
}
}  // namespace

bool NactiSoubor(Hostitel& fh, TMEdit* m, const QString& jmeno, int kodStr, qsizetype kus)
{
    // What a crashed save left beside the file goes now, not only at its next save.
    UklidPoPadu(jmeno);
    nabidniObnovu(jmeno);
    Nacteni n;
    StavSouboru stav;
    m->OdpojZmeny();
    if (!PrevezmiPredcteni(m, jmeno, kodStr, n, stav)) {
        // Taken before the read: a change while it runs is seen by the next check.
        stav = ZjistiStav(jmeno);
        if (nactiDoEditoru(m, jmeno, kodStr, kus, n) != 0) {
            m->PripojZmeny();
            ZpravaDlg(Druh::Informace, QStringLiteral("Soubor nelze otevřít"), TlOK);
            return false;
        }
    }
    // The page read, with the mark when UTF-8 was asked for and the file has it.
    m->LoadCodePage = n.kod;
    if (kodStr == KodRozpoznat)
        m->SaveCodePage = n.kod;
    m->KonceRadku = n.konce();
    m->setSel(0, 0);
    m->setSavePoint();
    m->PripojZmeny();
    Zapamatuj(m, stav);
    ohlasZmeneneZnaky(fh, m, n);
    varujNuly(jmeno, n);
    return true;
}

void OtevriVychozi(Hostitel& fh, const QString& jmeno, bool znovu)
{
    const QFileInfo fi(jmeno);
    if (!fi.exists())
        return;
    const QString cesta = fi.absoluteFilePath();
    if (!otevritelny(cesta))
        return;
    TMEdit* m = nullptr;
    if (!znovu) {
        const int k = JizOtevren(fh, cesta);
        if (k >= 0) {
            ZpravaDlg(Druh::Informace, QStringLiteral("Soubor je již otevřen"), TlOK);
            fh.AktivujIndex(k);
            return;
        }
        if (!velikostPovolena(cesta))
            return;
        m = fh.NewMemo(cesta);
    } else {
        m = fh.DejActMemo();
        if (!m || !velikostPovolena(cesta))
            return;
    }
    const int puvodniStav = m->DocState;
    const int puvodniKod = m->LoadCodePage;
    m->LoadCodePage = KodOtevreni(fh.iniSoubor(), m->LoadCodePage);
    if (!NactiSoubor(fh, m, cesta, m->LoadCodePage)) {
        if (znovu) {
            // The text was not touched: keep the document as it was rather than
            // closing it with changes the user still sees.
            m->DocState = puvodniStav;
            m->LoadCodePage = puvodniKod;
            return;
        }
        m->DocState = StavDokumentu::Ulozeny;
        CloseAktS(fh);
        fh.PageChange();
        return;
    }
    m->DocState = StavDokumentu::Ulozeny;
    fh.NastavTitulek(m);
    const int autosave = CtiIniCislo(fh.iniSoubor(), Ini::Vzhled, Ini::Autosave, KodRozpoznat);
    if (KodovaStrankaCislo(autosave) && autosave != m->SaveCodePage) {
        m->SaveCodePage = autosave;
        m->VyvolejZmenu();   // modified: a save writes the default code page
    }
    fh.DE();
    // Last, so that a refused settings write leaves the document completely open.
    HistoriePridej(fh.iniSoubor(), Ini::HistorieAdr, fi.absolutePath() + QLatin1Char('/'));
}

bool Otevri(Hostitel& fh, const QString& jmeno)
{
    OtevriVychozi(fh, jmeno, false);
    return JizOtevren(fh, jmeno) >= 0;
}

void OtevriDialog(Hostitel& fh, const QString& adresar)
{
    SouborDlg d;
    d.filtry = filtryOtevreni();
    d.adresar = adresar;
    QString jmeno;
    int filtr = 0;
    if (ZobrazSouborDlg(d, jmeno, filtr))
        Otevri(fh, jmeno);
    else
        fh.FocusAkt();
}

void OtevriZnovu(Hostitel& fh)
{
    TMEdit* m = fh.DejActMemo();
    if (!m || (m->DocState != StavDokumentu::Ulozeny && m->DocState != StavDokumentu::Zmeneny))
        return;
    // Only an explicit Yes throws the changes away; closing the box keeps them.
    if (ZpravaDlg(Druh::Potvrzeni, QStringLiteral("Opravdu znovu otevřít?"), TlAno | TlNe) == TlAno)
        NactiZnovu(fh);
    fh.FocusAkt();
}

void NactiZnovu(Hostitel& fh)
{
    TMEdit* m = fh.DejActMemo();
    if (!m)
        return;
    const int pozice = m->selStart();
    OtevriVychozi(fh, m->FileName, true);
    if (fh.DejActMemo() == m && m->length() >= pozice)
        m->setSel(pozice, 0);
}

bool CloseAktS(Hostitel& fh)
{
    TMEdit* m = fh.DejActMemo();
    if (!m)
        return true;
    const int pozice = fh.aktIndex();
    bool historie = false;
    switch (m->DocState) {
    case StavDokumentu::Zmeneny: {
        const int odp = ZpravaDlg(Druh::Potvrzeni, QStringLiteral("Uložit změny?"), TlAno | TlNe | TlZrus);
        if (odp != TlAno && odp != TlNe) {
            fh.FocusAkt();
            return false;
        }
        if (odp == TlAno) {
            if (!UlozSoubor(fh, m, m->FileName, m->SaveCodePage)) {
                fh.FocusAkt();
                return false;
            }
            m->DocState = StavDokumentu::Ulozeny;
        }
        historie = true;
        break;
    }
    case StavDokumentu::NovyZmeneny: {
        const int odp = ZpravaDlg(Druh::Potvrzeni, QStringLiteral("Uložit soubor?"), TlAno | TlNe | TlZrus);
        if (odp != TlAno && odp != TlNe) {
            fh.FocusAkt();
            return false;
        }
        if (odp == TlAno) {
            if (!AktSaveAs(fh)) {
                fh.FocusAkt();
                return false;
            }
            historie = true;
        }
        break;
    }
    case StavDokumentu::Ulozeny:
        historie = true;
        break;
    default:
        break;
    }
    const QString jmeno = m->FileName;   // the new name after a save-as above
    fh.ZrusMemo(m);
    if (historie)
        HistoriePridej(fh.iniSoubor(), Ini::Historie, jmeno);
    // With the last tab gone, ZrusMemo has hidden the tabs and reset the caption.
    if (fh.pocetMemo() > 0) {
        fh.AktivujIndex(qMin(pozice, fh.pocetMemo() - 1));
        fh.FocusAkt();
    }
    return true;
}

void KonecSUlozenim(Hostitel& fh)
{
    if (SaveAll(fh))
        fh.Zavri();
}

void KonecBezUlozeni(Hostitel& fh)
{
    for (int i = 0; i < fh.pocetMemo(); ++i) {
        TMEdit* m = fh.DejMEdit(i);
        if (m->JeZmeneny())
            m->DocState = StavDokumentu::Zahodit;
    }
    fh.Zavri();
}

void RegistrujSoubory(Prikazy& p)
{
    const auto d = Potreba::Dokument;
    p.prikaz(QStringLiteral("MSNovy"), Novy);
    p.prikaz(QStringLiteral("MSOpen"), [](Hostitel& fh) { OtevriDialog(fh); });
    p.prikaz(QStringLiteral("MSZnovu"), OtevriZnovu, d, [](Hostitel& fh) {
        const int s = fh.DejActMemo()->DocState;
        return s != StavDokumentu::Novy && s != StavDokumentu::NovyZmeneny;
    });
    p.prikaz(QStringLiteral("MSUloz"), [](Hostitel& fh) { Uloz(fh); }, d,
             [](Hostitel& fh) { return fh.DejActMemo()->JeZmeneny(); });
    p.prikaz(QStringLiteral("MSUlozVse"), [](Hostitel& fh) { SaveAll(fh); }, d);
    p.prikaz(QStringLiteral("MSUlozJako"), [](Hostitel& fh) { AktSaveAs(fh); }, d);
    p.prikaz(QStringLiteral("MSTisk"), Tisk, d);
    p.prikaz(QStringLiteral("MSZavrit"), [](Hostitel& fh) { CloseAktS(fh); }, d);
    p.prikaz(QStringLiteral("MSKonecUloz"), KonecSUlozenim, d);
    p.prikaz(QStringLiteral("MSKonecBez"), KonecBezUlozeni, d);
    p.prikaz(QStringLiteral("MSKonec"), [](Hostitel& fh) { fh.Zavri(); });
    // What was read ahead for the start and not taken by its open goes.
    p.poStartu([](Hostitel&) { ZahodPredcteni(); });
    // A start without files opens the empty document unless the settings say not to.
    p.bezSouboru([](Hostitel& fh) {
        if (DejPrazdny())
            fh.Spust(QStringLiteral("MSNovy"));
    });
}
