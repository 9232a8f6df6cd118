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
    : QObject(parent), m_stroj(stroj ? std::move(stroj) : EnchantStroj())
{
    setObjectName(QStringLiteral("SpellChecker"));
}

TSpeller& TSpellChecker::GetSpeller(int jazyk)
{
    const auto it = m_spellery.find(jazyk);
    if (it != m_spellery.end())
        return *it->second;
    QString znacka = ZnackaJazyka(jazyk);
    if (!m_stroj->MaSlovnik(znacka))
        znacka = ZnackaJazyka(VychoziVarianta(jazyk));
    std::unique_ptr<StrojSlovnik> slovnik;
    if (m_stroj->MaSlovnik(znacka))
        slovnik = m_stroj->Otevri(znacka);
    auto& s = m_spellery[jazyk];
    s = std::make_unique<TSpeller>(jazyk, znacka, std::move(slovnik));
    return *s;
}
