#include "spelling/spellers.h"

#include "spelling/jazyk.h"

ESpellError::ESpellError(int status) : std::runtime_error("spelling error"), m_status(status) {}

QString ESpellError::zprava() const { return QStringLiteral("Spelling error No %1").arg(m_status); }

TSpeller::TSpeller(int jazyk, QString znacka, std::unique_ptr<StrojSlovnik> slovnik)
    : m_jazyk(jazyk), m_znacka(slovnik ? std::move(znacka) : QString()), m_slovnik(std::move(slovnik))
{
}

bool TSpeller::Over(const QString& slovo)
{
    if (!m_slovnik)
        return true;
    bool spravne = true;
    if (const int s = m_slovnik->Over(slovo, spravne))
        throw ESpellError(s);
    return spravne;
}

QStringList TSpeller::Navrhy(const QString& slovo)
{
    QStringList vysledek;
    if (!m_slovnik)
        return vysledek;
    QStringList od;
    if (const int s = m_slovnik->Navrhy(slovo, od))
        throw ESpellError(s);
    for (const QString& n : od)
        if (!vysledek.contains(n, Qt::CaseInsensitive))
            vysledek << n;
    return vysledek;
}

void TSpeller::Pridej(const QString& slovo)
{
    if (!m_slovnik)
        return;
    if (const int s = m_slovnik->Pridej(slovo))
        throw ESpellError(s);
}

TSpellChecker::TSpellChecker(QObject* parent, std::unique_ptr<PravopisStroj> stroj)
    : QObject(parent), m_stroj(std::move(stroj))
{
    setObjectName(QStringLiteral("SpellChecker"));
}

TSpellChecker::~TSpellChecker()
{
    if (m_vlakno.joinable())
        m_vlakno.join();
}

TSpeller& TSpellChecker::GetSpeller(int jazyk)
{
    prevezmi();
    const auto it = m_spellery.find(jazyk);
    if (it != m_spellery.end())
        return *it->second;
    auto& s = m_spellery[jazyk];
    s = otevri(jazyk);
    return *s;
}

PravopisStroj& TSpellChecker::stroj()
{
    if (!m_stroj)
        m_stroj = EnchantStroj();
    return *m_stroj;
}

std::unique_ptr<TSpeller> TSpellChecker::otevri(int jazyk)
{
    PravopisStroj& e = stroj();
    QString znacka = ZnackaJazyka(jazyk);
    if (!e.MaSlovnik(znacka))
        znacka = ZnackaJazyka(VychoziVarianta(jazyk));
    std::unique_ptr<StrojSlovnik> slovnik;
    if (e.MaSlovnik(znacka))
        slovnik = e.Otevri(znacka);
    return std::make_unique<TSpeller>(jazyk, znacka, std::move(slovnik));
}

void TSpellChecker::PripravVPozadi(int jazyk)
{
    if (m_vlakno.joinable() || m_spellery.count(jazyk))
        return;
    m_jazykVlakna = jazyk;
    m_hotovo = false;
    m_vlakno = std::thread([this, jazyk] {
        m_otevreny = otevri(jazyk);
        m_hotovo = true;
        // Destroying the checker waits for this thread, so the call finds it alive.
        QMetaObject::invokeMethod(
            this,
            [this, jazyk] {
                prevezmi();
                emit pripraveno(jazyk);
            },
            Qt::QueuedConnection);
    });
}

bool TSpellChecker::Pripraven(int jazyk)
{
    if (m_vlakno.joinable() && !m_hotovo)
        return false;
    prevezmi();
    return m_spellery.count(jazyk) > 0;
}

void TSpellChecker::prevezmi()
{
    if (!m_vlakno.joinable())
        return;
    m_vlakno.join();
    m_spellery[m_jazykVlakna] = std::move(m_otevreny);
}
