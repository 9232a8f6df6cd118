#include "common/kodovani.h"
#include "hostitel/soubor_dlg.h"
#include "shell/dokumenty/ukladani.h"
#include "shell/dokumenty/soubory.h"
#include "hostitel/hostitel.h"
#include "shell/editor/tmedit.h"
#include "shell/dokumenty/ulozeni.h"
#include "shell/dokumenty/na_disku.h"
#include "common/obnova.h"
#include "common/zapis.h"
#include "common/zpravadlg.h"
#include "settings/klavesnice.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <sys/stat.h>

namespace {
// The read-only attribute: nobody may write the file by its mode.
bool chranen(const QString& jmeno)
{
    struct stat st;
    const QByteArray c = QFile::encodeName(jmeno);
    return ::stat(c.constData(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0;
}

// Each missing character with what is written instead; a long list is cut, the
// question must stay readable.
QString ukazka(const QString& znaky)
{
    constexpr int Nejvic = 20;
    QStringList v;
    const QList<uint> z = znaky.toUcs4();
    for (qsizetype i = 0; i < z.size() && i < Nejvic; ++i)
        v << QStringView(QChar::fromUcs4(char32_t(z[i]))).toString() + QStringLiteral(" → ")
                 + QString::fromLatin1(NahradaZnaku(z[i]));
    if (z.size() > Nejvic)
        v << QStringLiteral("…");
    return v.join(QStringLiteral(", "));
}

QList<SouborFiltr> filtryUlozeni(const QString& pripona)
{
    QList<SouborFiltr> f = {
        {QStringLiteral("textový soubor (txt)"), QStringLiteral("*.txt")},
        {QStringLiteral("dokument internetu (html)"), QStringLiteral("*.html")},
        {QStringLiteral("dokument internetu (htm)"), QStringLiteral("*.htm")},
        {QStringLiteral("dávkový soubor (bat)"), QStringLiteral("*.bat")},
        {QStringLiteral("nastavení programu (ini)"), QStringLiteral("*.ini")},
        {QStringLiteral("bez přípony"), QStringLiteral("*.*")},
    };
    if (!pripona.isEmpty())
        f.append({pripona.toUpper() + QStringLiteral(" soubor (") + pripona + QLatin1Char(')'),
                  QStringLiteral("*.") + pripona});
    return f;
}
constexpr int BezPripony = 5;
}  // namespace

bool UlozSoubor(Hostitel& fh, TMEdit* m, const QString& jmeno, int kodStr)
{
    if (!KontrolaKlavesnice())
        return false;
    bool presOchranu = false;
    if ((m->DocState == StavDokumentu::Zmeneny || m->DocState == StavDokumentu::Novy
         || m->DocState == StavDokumentu::Zahodit) && chranen(jmeno)) {
        AktivujDokument(fh, m);
        if (ZpravaDlg(Druh::Potvrzeni,
                      QStringLiteral("Soubor ") + jmeno + QStringLiteral("\rje chráněn proti zápisu, přesto uložit změny?"),
                      TlAno | TlNe | TlZrus) != TlAno)
            return false;
        presOchranu = true;
    }
    if (!LzePrepsat(fh, m, jmeno))
        return false;
    // The text is converted twice, a piece at a time, and never copied: first to find
    // what the code page lacks (and for a save in place, the new bytes' digest that
    // its journal needs before it writes), then into the file.
    const int konce = m->KonceRadku;
    QString chybi;
    OtiskObsahu otisk;
    const bool naMiste = ZapisujeNaMiste(jmeno);
    PrevedUlozeniPoKusech(m->utf8View(), kodStr, konce, [&](QByteArrayView kus) { return naMiste ? otisk.Pridej(kus) : 0; },
                          &chybi);
    if (!chybi.isEmpty()) {
        const KodovaStranka* ks = KodovaStrankaCislo(kodStr);
        const QString nazev = ks ? QString::fromUtf8(ks->nazev).simplified() : QString();
        if (ZpravaDlg(Druh::Potvrzeni,
                      QStringLiteral("Kódová stránka ") + nazev + QStringLiteral(" nemá tyto znaky:\r") + ukazka(chybi) +
                          QStringLiteral("\rUložit je takto nahrazené?"),
                      TlAno | TlNe) != TlAno)
            return false;
    }
    // The view is taken again: the question's event loop may have moved the text.
    const auto zdroj = [&](const ZapisKusu& zapis) {
        return PrevedUlozeniPoKusech(m->utf8View(), kodStr, konce, zapis);
    };
    const OtiskObsahu* novy = naMiste ? &otisk : nullptr;
    int chyba = ZapisBezpecne(jmeno, zdroj, presOchranu, false, novy);
    if (chyba == ChybiMistoDeniku) {
        // Written in place, the file has nowhere to keep its old contents meanwhile.
        ZpravaVolba ne;
        ne.vychozi = TlNe;
        if (ZpravaDlg(Druh::Potvrzeni,
                      QStringLiteral("Soubor ") + jmeno
                          + QStringLiteral("\rse ukládá přepsáním na místě, ale jeho dosavadní obsah nelze nikam "
                                           "zálohovat: do složky ")
                          + QFile::decodeName(SlozkaObnovy())
                          + QStringLiteral(" ani do dočasné složky nelze zapisovat.\rPřerušené ukládání by soubor "
                                           "poškodilo. Uložit přesto bez zálohy?"),
                      TlAno | TlNe, ne) != TlAno)
            return false;
        chyba = ZapisBezpecne(jmeno, zdroj, presOchranu, true, novy);
    }
    if (chyba != 0) {
        ZpravaDlg(Druh::Chyba, ChybaIO(chyba, jmeno), TlOK);
        return false;
    }
    m->setSavePoint();
    Zapamatuj(m, ZjistiStav(jmeno));
    return true;
}

void AktivujDokument(Hostitel& fh, TMEdit* m)
{
    for (int i = 0; i < fh.pocetMemo(); ++i)
        if (fh.DejMEdit(i) == m) {
            if (i != fh.aktIndex())
                fh.AktivujIndex(i);
            return;
        }
}

bool Uloz(Hostitel& fh)
{
    TMEdit* m = fh.DejActMemo();
    if (!m)
        return false;
    switch (m->DocState) {
    case StavDokumentu::Ulozeny:
        return true;
    case StavDokumentu::Zmeneny:
        if (!UlozSoubor(fh, m, m->FileName, m->SaveCodePage))
            return false;
        m->DocState = StavDokumentu::Ulozeny;
        break;
    case StavDokumentu::Novy:
    case StavDokumentu::NovyZmeneny:
        if (!AktSaveAs(fh))
            return false;
        break;
    default:
        return false;
    }
    fh.NastavTitulek(m);
    fh.PageChange();
    fh.DE();
    return true;
}

bool AktSaveAs(Hostitel& fh, const QString& startAdresar)
{
    TMEdit* m = fh.DejActMemo();
    if (!m)
        return false;
    const QFileInfo fi(m->FileName);
    const QString pripona = fi.suffix();
    SouborDlg d;
    d.ulozit = true;
    d.filtry = filtryUlozeni(pripona);
    if (pripona.isEmpty()) {
        d.jmeno = fi.fileName();
        d.filtr = BezPripony;
    } else {
        d.jmeno = fi.completeBaseName();
        d.filtr = d.filtry.size() - 1;
    }
    if (!startAdresar.isEmpty() && QFileInfo(startAdresar).isDir())
        d.adresar = startAdresar;
    QString jmeno;
    int filtr = d.filtr;
    const bool ok = ZobrazSouborDlg(d, jmeno, filtr);
    fh.FocusAkt();
    if (!ok)
        return false;
    // The chosen filter gives the default extension; "bez přípony" gives none.
    if (filtr != BezPripony && filtr >= 0 && filtr < d.filtry.size() && QFileInfo(jmeno).suffix().isEmpty())
        jmeno += d.filtry.at(filtr).vzory.mid(1);
    jmeno = QFileInfo(jmeno).absoluteFilePath();
    if (QFileInfo::exists(jmeno) &&
        ZpravaDlg(Druh::Potvrzeni, QStringLiteral("Přepsat stávající soubor ?"), TlAno | TlNe) != TlAno)
        return false;
    if (!UlozSoubor(fh, m, jmeno, m->SaveCodePage))
        return false;
    m->DocState = StavDokumentu::Ulozeny;
    m->FileName = jmeno;
    fh.NastavTitulek(m);
    fh.PageChange();
    fh.DE();
    return true;
}

bool SaveAll(Hostitel& fh)
{
    TMEdit* aktivni = fh.DejActMemo();
    bool vse = true;
    for (int i = 0; i < fh.pocetMemo(); ++i) {
        TMEdit* m = fh.DejMEdit(i);
        switch (m->DocState) {
        case StavDokumentu::Zmeneny:
            if (UlozSoubor(fh, m, m->FileName, m->SaveCodePage)) {
                m->DocState = StavDokumentu::Ulozeny;
                fh.NastavTitulek(m);
            } else {
                vse = false;
            }
            break;
        case StavDokumentu::Novy:
        case StavDokumentu::NovyZmeneny:
            // Every new document gets its save dialog, even an untouched one.
            fh.AktivujIndex(i);
            if (!AktSaveAs(fh))
                vse = false;
            break;
        default:
            break;
        }
    }
    if (aktivni && fh.DejActMemo() != aktivni)
        for (int i = 0; i < fh.pocetMemo(); ++i)
            if (fh.DejMEdit(i) == aktivni)
                fh.AktivujIndex(i);
    fh.FocusAkt();
    fh.PageChange();
    fh.DE();
    return vse;
}
