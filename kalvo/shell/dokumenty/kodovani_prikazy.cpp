// The code-page and line-end commands of the "&Vzhled" menu.
#include "settings/ini.h"
#include "settings/schema.h"
#include "common/kodovani.h"
#include "hostitel/prikazy.h"
#include "shell/dokumenty/soubory.h"
#include "hostitel/hostitel.h"
#include "shell/editor/tmedit.h"
#include "common/zpravadlg.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>

namespace {
void zaskrtni(Hostitel& fh, const QString& jmeno, bool ano = true)
{
    if (QAction* a = fh.akce(jmeno))
        a->setChecked(ano);
}

// "Česká kód. str.-načtení": the unchanged file again, read from the chosen code page.
void NactiZKodu(Hostitel& fh, int kod)
{
    TMEdit* m = fh.DejActMemo();
    if (!m)
        return;
    if (m->DocState != StavDokumentu::Ulozeny) {
        ZpravaDlg(Druh::Informace, QStringLiteral("Soubor je již změněn nebo je nový\rnelze použít!"), TlOK);
        fh.FocusAkt();
        return;
    }
    if (kod == m->LoadCodePage || (kod == KodUtf8 && m->LoadCodePage == KodUtf8Bom))
        return;
    const int pozice = m->selStart();
    m->LoadCodePage = kod;
    NactiSoubor(fh, m, m->FileName, kod);
    m->SaveCodePage = m->LoadCodePage;
    m->DocState = StavDokumentu::Ulozeny;
    if (m->length() >= pozice)
        m->setSel(pozice, 0);
    fh.NastavTitulek(m);
    fh.FocusAkt();
}

// The status-bar panel: the document's code page, "→ X" when it will be saved in
// another; a click opens "Česká kód. str.-uložení". Beside it the line ends a
// save writes; a click opens "Konce řádků".
void ObnovPanel(Hostitel& fh);

void NastavKonce(Hostitel& fh, int konce)
{
    TMEdit* m = fh.DejActMemo();
    if (!m || m->KonceRadku == konce)
        return;
    m->KonceRadku = konce;
    zaskrtni(fh, QStringLiteral("MVKonce%1").arg(konce));
    m->VyvolejZmenu();   // modified: a save writes the new line ends
    ObnovPanel(fh);
}

// Opens the menu named jmeno above the status-bar panel it belongs to.
void OtevriNadPanelem(Hostitel& fh, const QString& menu, const QString& panel)
{
    if (!fh.DejActMemo())
        return;
    fh.ObnovMenu(QStringLiteral("MVzhled"));
    QMenu* m = fh.menu(menu);
    QLabel* l = fh.PanelStavu(panel);
    m->popup(l->mapToGlobal(QPoint(0, 0)) - QPoint(0, m->sizeHint().height()));
}

void ObnovPanel(Hostitel& fh)
{
    QLabel* panel = fh.PanelStavu(QStringLiteral("PanelKod"), [](Hostitel& h) {
        OtevriNadPanelem(h, QStringLiteral("MVUloz"), QStringLiteral("PanelKod"));
    });
    QLabel* konce = fh.PanelStavu(QStringLiteral("PanelKonce"), [](Hostitel& h) {
        OtevriNadPanelem(h, QStringLiteral("MVKonce"), QStringLiteral("PanelKonce"));
    });
    TMEdit* m = fh.DejActMemo();
    const KodovaStranka* nacteno = m ? KodovaStrankaCislo(m->LoadCodePage) : nullptr;
    const KodovaStranka* ulozit = m ? KodovaStrankaCislo(m->SaveCodePage) : nullptr;
    QString text;
    if (nacteno)
        text = QString::fromUtf8(nacteno->kratce);
    if (ulozit && ulozit != nacteno)
        text += (text.isEmpty() ? QStringLiteral("→ ") : QStringLiteral(" → ")) + QString::fromUtf8(ulozit->kratce);
    panel->setText(text);
    panel->setToolTip(m ? QStringLiteral("Kódová stránka dokumentu; kliknutím zvolíte kódovou stránku uložení")
                        : QString());
    konce->setText(!m ? QString() : m->KonceRadku == KonceLf ? QStringLiteral("LF") : QStringLiteral("CR LF"));
    konce->setToolTip(m ? QStringLiteral("Konce řádků při uložení; kliknutím zvolíte jiné") : QString());
}

// The hint a load left follows its document: another tab shows its own, or none.
struct PosledniDokument {
    QPointer<TMEdit> m;
};

void ObnovNapovedu(Hostitel& fh)
{
    auto& p = fh.stav<PosledniDokument>();
    TMEdit* m = fh.DejActMemo();
    if (p.m == m)
        return;
    p.m = m;
    fh.Napoveda(m ? m->NapovedaNacteni : QString());
}

// "Česká kód. str.-uložení": nothing is converted now; the document becomes
// modified so that it can be saved in the new code page.
void UlozDoKodu(Hostitel& fh, int kod)
{
    TMEdit* m = fh.DejActMemo();
    if (!m)
        return;
    m->SaveCodePage = kod;
    zaskrtni(fh, QStringLiteral("MVUloz%1").arg(kod));
    m->VyvolejZmenu();
    ObnovPanel(fh);
}

void ImplicitniKod(Hostitel& fh, int kod)
{
    PisIniCislo(fh.iniSoubor(), Ini::Vzhled, Ini::Autosave, kod);
    zaskrtni(fh, QStringLiteral("MVImpl%1").arg(kod));
}

// Follows the stored setting, not the item's own toggling, so a shortcut and a
// click do the same.
void PrepniAutomaticky(Hostitel& fh)
{
    const bool zapnuto = !CtiIniLog(fh.iniSoubor(), Ini::Vzhled, Ini::Autoload, true);
    PisIniLog(fh.iniSoubor(), Ini::Vzhled, Ini::Autoload, zapnuto);
    zaskrtni(fh, QStringLiteral("MVAuto"), zapnuto);
}

// Radio marks of the two submenus; they can only open from the open "&Vzhled".
void ObnovVzhledKody(Hostitel& fh)
{
    TMEdit* akt = fh.DejActMemo();
    zaskrtni(fh, QStringLiteral("MVAuto"), CtiIniLog(fh.iniSoubor(), Ini::Vzhled, Ini::Autoload, true));
    // A reload needs the unchanged file.
    fh.menu(QStringLiteral("MVNacti"))->menuAction()->setEnabled(akt && akt->DocState == StavDokumentu::Ulozeny);
    fh.menu(QStringLiteral("MVUloz"))->menuAction()->setEnabled(akt != nullptr);
    fh.menu(QStringLiteral("MVKonce"))->menuAction()->setEnabled(akt != nullptr);
    if (TMEdit* m = fh.DejActMemo()) {
        zaskrtni(fh, QStringLiteral("MVUloz%1").arg(m->SaveCodePage));
        zaskrtni(fh, QStringLiteral("MVKonce%1").arg(m->KonceRadku));
    }
    int kod = CtiIniCislo(fh.iniSoubor(), Ini::Vzhled, Ini::Autosave, KodRozpoznat);
    if (!KodovaStrankaCislo(kod))
        kod = KodRozpoznat;
    zaskrtni(fh, QStringLiteral("MVImpl%1").arg(kod));
}
}  // namespace

void RegistrujKodovani(Prikazy& p)
{
    for (const KodovaStranka& k : KodoveStranky()) {
        const int c = k.cislo;
        // Reading UTF-8 finds the mark by itself.
        if (c != KodUtf8Bom)
            p.prikaz(QStringLiteral("MVNacti%1").arg(c), [c](Hostitel& fh) { NactiZKodu(fh, c); }, Potreba::Dokument);
        p.prikaz(QStringLiteral("MVUloz%1").arg(c), [c](Hostitel& fh) { UlozDoKodu(fh, c); }, Potreba::Dokument);
        p.prikaz(QStringLiteral("MVImpl%1").arg(c), [c](Hostitel& fh) { ImplicitniKod(fh, c); });
    }
    p.prikaz(QStringLiteral("MVImpl%1").arg(KodRozpoznat), [](Hostitel& fh) { ImplicitniKod(fh, KodRozpoznat); });
    for (int k : {KonceCrLf, KonceLf})
        p.prikaz(QStringLiteral("MVKonce%1").arg(k), [k](Hostitel& fh) { NastavKonce(fh, k); }, Potreba::Dokument);
    p.prikaz(QStringLiteral("MVAuto"), PrepniAutomaticky);
    p.obnova(QStringLiteral("MVzhled"), ObnovVzhledKody);
    p.priStavu(ObnovPanel);
    p.priStavu(ObnovNapovedu);
    p.priZalozce(ObnovPanel);
    p.priZalozce(ObnovNapovedu);
}
