#include "spelling/kontrola.h"

#include "common/okna.h"
#include "common/zpravadlg.h"
#include "shell/editor/tmedit.h"
#include "hostitel/dialogy.h"
#include "spelling/slova.h"
#include "spelling/spellers.h"
#include "spelling/tfpravopis.h"
#include "spelling/umisteni.h"

#include <QHash>
#include <QLineEdit>
#include <QSet>
#include <memory>

void UmistiDialog(QWidget& dialog, const TMEdit& m, int p, int velikostPisma)
{
    // By the frame it will have: one never shown has none yet, and its title bar would
    // then cover the word when it goes above it.
    dialog.move(UmisteniDialogu(m.posToGlobal(p), velikostPisma, VnejsiVelikost(dialog),
                                m.window()->frameGeometry()));
}

void KontrolaPravopisu(TMEdit& m, int velikostPisma, const VolbyPravopisu& volby, TSpellChecker& sc)
{
    const int jazyk = sc.Language;
    if (sc.GetSpeller(jazyk).nedostupny()) {
        ZpravaDlg(Druh::Informace, QStringLiteral("Slovník pro pravopis nenalezen"), TlOK);
        return;
    }
    const int zacatek = m.selStart();
    const int delkaVyberu = m.selLength();
    const bool vyber = delkaVyberu > 0;
    const int konec = zacatek + delkaVyberu;

    // The word under inspection; the editor's selection follows it only where the
    // user sees it (the dialog) or the text changes, so a clean text costs no redraws.
    int start = vyber ? zacatek : 0;
    int delka = 0;
    int zmena = 0;
    QSet<QString> preskakovat;
    QHash<QString, QString> zamenovat;
    ZnackyHtml znacky;
    ZdrojTextu zdroj([&m] { return m.length(); }, [&m](int od, int po) { return m.textRange(od, po); });
    std::unique_ptr<TFPravopis> dialog;

    auto zamen = [&](const QString& novy) {
        m.setSel(start, delka);
        m.replaceSel(novy);
        zmena += int(novy.size()) - delka;
        start += int(novy.size());
        delka = 0;
        zdroj.Zmena();
    };
    auto obnovVyber = [&] {
        dialog.reset();
        // The net change belongs to a checked selection; a whole-text run only puts the
        // caret back, so the next key typed replaces nothing.
        m.setSel(zacatek, vyber ? qMax(0, delkaVyberu + zmena) : 0);
    };

    try {
        while (DalsiSlovo(zdroj, start, delka)) {
            if (vyber && start >= konec + zmena)
                break;
            QString w = zdroj.usek(start, start + delka);
            if (preskakovat.contains(w))
                continue;
            const auto z = zamenovat.constFind(w);
            if (z != zamenovat.constEnd()) {
                zamen(z.value());
                continue;
            }
            int posun = 0;
            const bool vynechat = VynechatSlovo(w, volby, znacky, posun);
            if (posun > 0) {
                start += posun;
                delka -= posun;
                w = w.mid(posun);
            }
            if (vynechat || sc.IsWordCorrect(w, jazyk))
                continue;

            if (!dialog)
                dialog = std::make_unique<TFPravopis>(m.window());
            QStringList navrhy;
            sc.GetSuggestions(w, navrhy, jazyk);
            dialog->Nastav(w, navrhy);
            m.setSel(start, delka);
            UmistiDialog(*dialog, m, start, velikostPisma);
            switch (SpustDialog(*dialog)) {
            case TFPravopis::PreskakovatVse:
                preskakovat.insert(w);
                break;
            case TFPravopis::Zamenit:
                zamen(dialog->EZmena->text());
                break;
            case TFPravopis::ZamenovatVse: {
                const QString novy = dialog->EZmena->text();
                zamenovat.insert(w, novy);
                zamen(novy);
                break;
            }
            case TFPravopis::Pridat:
                sc.AddToCustomDict(w, jazyk);
                break;
            case TFPravopis::Zrusit:
                obnovVyber();
                return;
            default:
                break;
            }
        }
    } catch (const ESpellError& e) {
        obnovVyber();
        ZpravaDlg(Druh::Chyba, e.zprava(), TlOK);
        return;
    }
    obnovVyber();
    ZpravaDlg(Druh::Informace,
              QStringLiteral("Kontrola pravopisu ") + (vyber ? QStringLiteral("vybraného textu ") : QString())
                  + QStringLiteral(" ukončena."),
              TlOK);
}
