#include "shell/dokumenty/na_disku.h"

#include "common/zpravadlg.h"
#include "hostitel/hostitel.h"
#include "hostitel/prikazy.h"
#include "shell/dokumenty/priloha.h"
#include "shell/dokumenty/soubory.h"
#include "shell/dokumenty/ukladani.h"
#include "shell/editor/tmedit.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <functional>

namespace {
// Runs f once, when the dialog is hidden or destroyed.
class PoZavreni : public QObject {
public:
    PoZavreni(QWidget* dialog, std::function<void()> f) : QObject(dialog), m_f(std::move(f))
    {
        dialog->installEventFilter(this);
    }
    ~PoZavreni() override { spust(); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            spust();
        return QObject::eventFilter(o, e);
    }

private:
    void spust()
    {
        if (!m_f)
            return;
        const std::function<void()> f = std::move(m_f);
        m_f = nullptr;
        f();
    }
    std::function<void()> m_f;
};

struct Kontrola {
    bool naplanovana = false;
    QPointer<QWidget> ceka;   // the dialog whose closing the check waits for
};

// The active document is checked once the event loop is back: a tab change or an
// activation in the middle of a command (closing every tab, saving all) asks
// nothing before the command is done.
void naplanuj(Hostitel& fh)
{
    Kontrola& k = fh.stav<Kontrola>();
    if (k.naplanovana)
        return;
    k.naplanovana = true;
    QMetaObject::invokeMethod(
        fh.okno(),
        [&fh] {
            fh.stav<Kontrola>().naplanovana = false;
            fh.Chran([&fh] { Zkontroluj(fh, fh.DejActMemo()); });
        },
        Qt::QueuedConnection);
}

void poZavreniDialogu(Hostitel& fh, QWidget* dialog)
{
    Kontrola& k = fh.stav<Kontrola>();
    if (k.ceka == dialog)
        return;
    k.ceka = dialog;
    QPointer<QWidget> okno(fh.okno());
    new PoZavreni(dialog, [okno, &fh] {
        if (!okno)
            return;
        fh.stav<Kontrola>().ceka = nullptr;
        naplanuj(fh);
    });
}

QString otazkaZmeny(const QString& jmeno, bool zmenen)
{
    return QStringLiteral("Soubor ") + jmeno + QStringLiteral("\rbyl změněn jiným programem.\r")
           + (zmenen ? QStringLiteral("Načíst ho znovu? Změny provedené v editoru se ztratí.")
                     : QStringLiteral("Načíst ho znovu?"));
}
}  // namespace

void Zapamatuj(TMEdit* m, const StavSouboru& s)
{
    NaDisku& d = Priloha<NaDisku>(m);
    d.znamy = s;
    d.ohlaseny = {};
}

bool LzePrepsat(Hostitel& fh, TMEdit* m, const QString& jmeno)
{
    if (jmeno != m->FileName)
        return true;
    NaDisku& d = Priloha<NaDisku>(m);
    if (!d.znamy.zjisten || !d.znamy.existuje)
        return true;
    const StavSouboru s = ZjistiStav(jmeno);
    // A file gone away is written again.
    if (!s.zjisten || !s.existuje || s == d.znamy)
        return true;
    AktivujDokument(fh, m);
    d.ohlaseny = s;
    d.ptaSe = true;
    ZpravaVolba volba;
    volba.vychozi = TlNe;
    const QPointer<TMEdit> hlidany(m);
    const int odp = ZpravaDlg(Druh::Potvrzeni,
                              QStringLiteral("Soubor ") + jmeno
                                  + QStringLiteral("\rbyl mezitím změněn jiným programem.\rPřepsat ho?"),
                              TlAno | TlNe, volba);
    if (hlidany)
        d.ptaSe = false;
    return odp == TlAno && hlidany;
}

void Zkontroluj(Hostitel& fh, TMEdit* m)
{
    if (!m || (m->DocState != StavDokumentu::Ulozeny && m->DocState != StavDokumentu::Zmeneny))
        return;
    NaDisku& d = Priloha<NaDisku>(m);
    if (!d.znamy.zjisten || !d.znamy.existuje || d.ptaSe)
        return;
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        poZavreniDialogu(fh, dialog);
        return;
    }
    const StavSouboru s = ZjistiStav(m->FileName);
    if (!s.zjisten || s == d.znamy || s == d.ohlaseny)
        return;
    d.ohlaseny = s;
    d.ptaSe = true;
    const QPointer<TMEdit> hlidany(m);
    if (!s.existuje) {
        ZpravaDlg(Druh::Informace, QStringLiteral("Soubor ") + m->FileName + QStringLiteral("\rbyl smazán nebo přesunut."),
                  TlOK);
        // Modified: closing offers to save, and a save writes the file again.
        if (hlidany && m->DocState == StavDokumentu::Ulozeny) {
            m->DocState = StavDokumentu::Zmeneny;
            fh.NastavTitulek(m);
            fh.DE();
        }
    } else {
        const bool zmenen = m->DocState == StavDokumentu::Zmeneny;
        ZpravaVolba volba;
        volba.vychozi = zmenen ? TlNe : TlAno;
        if (ZpravaDlg(Druh::Potvrzeni, otazkaZmeny(m->FileName, zmenen), TlAno | TlNe, volba) == TlAno && hlidany
            && fh.DejActMemo() == m)
            NactiZnovu(fh);
    }
    if (hlidany)
        d.ptaSe = false;
}

void RegistrujNaDisku(Prikazy& p)
{
    p.priAktivaci(naplanuj);
    p.priZalozce(naplanuj);
}
