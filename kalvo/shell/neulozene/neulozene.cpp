#include "shell/neulozene/neulozene.h"

#include "common/posix_io.h"
#include "common/zpravadlg.h"
#include "hostitel/hostitel.h"
#include "hostitel/prikazy.h"
#include "shell/dokumenty/na_disku.h"
#include "shell/dokumenty/priloha.h"
#include "shell/editor/tmedit.h"
#include "shell/neulozene/zapisovac.h"

#include <QFile>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Small texts are written at most a second apart while typing goes on; a big one, whose
// snapshot costs more, up to every 30 s.
constexpr int Pauza = 1000;
constexpr int NejdeleMaly = 1000;
constexpr int NejdeleVelky = 30000;
constexpr qint64 Maly = qint64(1) << 20;
constexpr qint64 Velky = qint64(50) << 20;
constexpr int NejvicJmen = 20;   // names listed in the question

int g_pauza = 0;
int g_nejdele = 0;

int nejdele(qint64 velikost)
{
    if (g_nejdele > 0)
        return g_nejdele;
    if (velikost <= Maly)
        return NejdeleMaly;
    const double podil = double(std::min(velikost, Velky) - Maly) / double(Velky - Maly);
    return NejdeleMaly + int(podil * (NejdeleVelky - NejdeleMaly));
}

struct Stav {
    std::shared_ptr<Zapisovac> zapisovac;
};

std::shared_ptr<Zapisovac> zapisovac(Hostitel& fh)
{
    Stav& s = fh.stav<Stav>();
    if (!s.zapisovac)
        s.zapisovac = std::make_shared<Zapisovac>(fh.adresar());
    return s.zapisovac;
}

}  // namespace

// The recovery file of one document.
class Zachrana : public QObject {
    Q_OBJECT
public:
    explicit Zachrana(TMEdit* m) : QObject(m), m_m(m)
    {
        m_pauza.setSingleShot(true);
        m_nejdele.setSingleShot(true);
        connect(&m_pauza, &QTimer::timeout, this, &Zachrana::zapis);
        connect(&m_nejdele, &QTimer::timeout, this, &Zachrana::zapis);
        connect(m, &TMEdit::poZmene, this, &Zachrana::zmena);
    }
    // The editor is half gone here: only the file is dealt with.
    ~Zachrana() override { zrus(); }

    void pripoj(Hostitel& fh)
    {
        if (m_fh)
            return;
        m_fh = &fh;
        zmena();
    }
    // After each refresh of the window's state: a save or a reload ends the file, a
    // document that became modified without an edit (its file deleted) gets one.
    void obnov()
    {
        if (!m_m->JeZmeneny())
            zrus();
        else if (!m_zapsano && !m_pauza.isActive() && !m_nejdele.isActive())
            zmena();
    }
    void zmena()
    {
        if (!m_fh)
            return;
        if (!m_m->JeZmeneny()) {
            zrus();
            return;
        }
        m_pauza.start(g_pauza > 0 ? g_pauza : Pauza);
        if (!m_nejdele.isActive())
            m_nejdele.start(nejdele(m_m->length()));
    }
    void zapis()
    {
        m_pauza.stop();
        m_nejdele.stop();
        if (!m_fh || !m_m->JeZmeneny())
            return;
        if (!m_z)
            m_z = zapisovac(*m_fh);
        if (const int chyba = m_z->chyba())
            ohlas(chyba);
        if (m_cesta.isEmpty())
            m_cesta = m_z->NovySoubor();
        if (m_cesta.isEmpty()) {
            ohlas(m_z->beh().chyba());
            return;
        }
        Neulozeny n;
        n.jmeno = m_m->FileName;
        n.stav = m_m->DocState;
        n.nacteni = m_m->LoadCodePage;
        n.ulozeni = m_m->SaveCodePage;
        n.konce = m_m->KonceRadku;
        n.pozice = m_m->selStart();
        for (int i = 0; i < m_fh->pocetMemo(); ++i)
            if (m_fh->DejMEdit(i) == m_m)
                n.poradi = i;
        n.soubor = Priloha<NaDisku>(m_m).znamy;
        // The snapshot: one copy, written in the thread. A big text's copy goes into
        // the room of the one before once the thread is done with it.
        if (!m_snimek.isDetached() || m_m->length() < Maly)
            m_snimek = QByteArray();
        m_m->KopirujUtf8(m_snimek);
        n.text = m_snimek;
        m_z->Zapis(m_cesta, std::move(n));
        m_zapsano = true;
    }
    void zrus()
    {
        m_pauza.stop();
        m_nejdele.stop();
        if (m_zapsano && m_z)
            m_z->Smaz(m_cesta);
        m_zapsano = false;
        m_snimek = QByteArray();
    }

private:
    void ohlas(int chyba)
    {
        m_fh->Napoveda(QStringLiteral("Neuložený text nelze zapsat do souboru obnovy ve složce %1 (chyba %2).")
                           .arg(QFile::decodeName(m_z->beh().koren()))
                           .arg(chyba));
    }

    TMEdit* m_m;
    Hostitel* m_fh = nullptr;
    std::shared_ptr<Zapisovac> m_z;   // keeps the writer until this file is dealt with
    QByteArray m_cesta;
    QByteArray m_snimek;              // the last snapshot of a big text
    bool m_zapsano = false;
    QTimer m_pauza;
    QTimer m_nejdele;
};

namespace {
void obnovVse(Hostitel& fh)
{
    for (int i = 0; i < fh.pocetMemo(); ++i) {
        Zachrana& z = Priloha<Zachrana>(fh.DejMEdit(i));
        z.pripoj(fh);
        z.obnov();
    }
}

// A recovery file as outside input: a regular file of ours, not a link.
bool cti(const QByteArray& cesta, Neulozeny& n)
{
    int fd = -1;
    struct stat st;
    if (OtevriCteni(cesta, fd, &st, true) != 0)
        return false;
    QByteArray obsah;
    const bool ok = st.st_uid == ::geteuid() && PrectiVse(fd, obsah) == 0 && CtiNeulozeny(obsah, n);
    ::close(fd);
    return ok;
}

void otevri(Hostitel& fh, const Neulozeny& n)
{
    TMEdit* m = fh.NewMemo(n.jmeno);
    m->OdpojZmeny();
    m->ZacniNacteni();
    m->PripojNacteni(n.text, n.text.size());
    m->DokonciNacteni(true);
    m->PripojZmeny();
    m->LoadCodePage = n.nacteni;
    m->SaveCodePage = n.ulozeni;
    m->KonceRadku = n.konce;
    m->DocState = n.stav;
    m->setSel(int(std::min<qint64>(n.pozice, m->length())), 0);
    // A save over a file that changed since the document knew it still asks.
    Zapamatuj(m, n.soubor);
    fh.NastavTitulek(m);
    Zachrana& z = Priloha<Zachrana>(m);
    z.pripoj(fh);
    z.zapis();
}

struct Nalez {
    Neulozeny n;
    size_t beh = 0;
};

void nabidni(Hostitel& fh)
{
    const std::shared_ptr<Zapisovac> z = zapisovac(fh);
    std::vector<UkoncenyBeh> behy = UkonceneBehy(z->beh().koren(), z->beh().vlastni());
    if (behy.empty())
        return;
    QList<Nalez> nalezy;
    for (size_t b = 0; b < behy.size(); ++b) {
        QList<QByteArray> platne;
        for (const QByteArray& s : behy[b].soubory) {
            Nalez x;
            x.beh = b;
            if (cti(s, x.n)) {
                nalezy << x;
                platne << s;
                continue;
            }
            // Kept aside for whoever wants to look, and never offered again.
            const QByteArray stranou = s.left(s.size() - qsizetype(qstrlen(PriponaObnovy))) + PriponaPoskozene;
            ::rename(s.constData(), stranou.constData());
            ZpravaDlg(Druh::Varovani,
                      QStringLiteral("Soubor obnovy %1\rje poškozený, neuložený text se z něj obnovit nedá.\r"
                                     "Zůstává stranou jako %2.")
                          .arg(QFile::decodeName(s), QFile::decodeName(stranou)),
                      TlOK);
        }
        behy[b].soubory = platne;
    }
    if (nalezy.isEmpty()) {
        for (UkoncenyBeh& b : behy)
            b.Zrus();
        return;
    }
    std::stable_sort(nalezy.begin(), nalezy.end(), [](const Nalez& a, const Nalez& b) {
        return a.beh != b.beh ? a.beh < b.beh : a.n.poradi < b.n.poradi;
    });
    QStringList jmena;
    for (const Nalez& x : nalezy)
        if (jmena.size() < NejvicJmen)
            jmena << x.n.jmeno;
    if (nalezy.size() > NejvicJmen)
        jmena << QStringLiteral("… a další (%1)").arg(nalezy.size() - NejvicJmen);
    const QString otazka = QStringLiteral("Po nečekaném ukončení zůstaly neuložené dokumenty:\r") + jmena.join(QLatin1Char('\r'))
                           + QStringLiteral("\rObnovit je?");
    if (ZpravaDlg(Druh::Potvrzeni, otazka, TlAno | TlNe) == TlAno) {
        for (const Nalez& x : nalezy)
            otevri(fh, x.n);
        fh.DE();
        // The old files go only once the documents' own are on disk.
        z->Pockej();
        const int chyba = z->chyba();
        for (UkoncenyBeh& b : behy)
            chyba ? b.Uvolni() : b.Zrus();
        if (chyba)
            ZpravaDlg(Druh::Chyba,
                      QStringLiteral("Obnovené dokumenty nelze zapsat do složky %1 (chyba %2).\r"
                                     "Původní soubory obnovy zůstávají.")
                          .arg(QFile::decodeName(z->beh().koren()))
                          .arg(chyba),
                      TlOK);
        return;
    }
    ZpravaVolba volba;
    volba.vychozi = TlNe;
    const bool zahodit = ZpravaDlg(Druh::Potvrzeni,
                                   QStringLiteral("Neuložené dokumenty zahodit?\rNe: nabídnou se znovu při příštím spuštění."),
                                   TlAno | TlNe, volba)
                         == TlAno;
    for (UkoncenyBeh& b : behy)
        zahodit ? b.Zrus() : b.Uvolni();
}
}  // namespace

void NastavCasyObnovy(int pauzaMs, int nejdeleMs)
{
    g_pauza = pauzaMs;
    g_nejdele = nejdeleMs;
}

void PockejNaObnovu(Hostitel& fh)
{
    if (const std::shared_ptr<Zapisovac>& z = fh.stav<Stav>().zapisovac)
        z->Pockej();
}

void RegistrujNeulozene(Prikazy& p)
{
    p.poStartu(nabidni);
    p.priStavu(obnovVse);
}

#include "neulozene.moc"
