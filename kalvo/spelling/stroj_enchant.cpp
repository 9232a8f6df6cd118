// Enchant-2: each engine owns its broker; its dictionaries keep the user's words in
// Enchant's personal word list of their tag (ENCHANT_CONFIG_DIR, else XDG config).
#include "spelling/jazyk.h"
#include "spelling/stroj.h"

#include <enchant.h>

namespace {
// Enchant reports its errors as text only.
constexpr int ChybaEnchant = -1;

class EnchantSlovnik : public StrojSlovnik {
public:
    EnchantSlovnik(EnchantBroker* b, EnchantDict* d) : m_b(b), m_d(d) {}
    ~EnchantSlovnik() override { enchant_broker_free_dict(m_b, m_d); }

    int Over(const QString& slovo, bool& spravne) override
    {
        const QByteArray u = slovo.toUtf8();
        const int r = enchant_dict_check(m_d, u.constData(), u.size());
        if (r < 0)
            return r;
        spravne = r == 0;
        return 0;
    }

    int Navrhy(const QString& slovo, QStringList& vysledek) override
    {
        vysledek.clear();
        const QByteArray u = slovo.toUtf8();
        size_t n = 0;
        char** s = enchant_dict_suggest(m_d, u.constData(), u.size(), &n);
        for (size_t i = 0; s && i < n; ++i)
            vysledek << QString::fromUtf8(s[i]);
        if (s)
            enchant_dict_free_string_list(m_d, s);
        return enchant_dict_get_error(m_d) ? ChybaEnchant : 0;
    }

    int Pridej(const QString& slovo) override
    {
        const QByteArray u = slovo.toUtf8();
        enchant_dict_add(m_d, u.constData(), u.size());
        return enchant_dict_get_error(m_d) ? ChybaEnchant : 0;
    }

private:
    EnchantBroker* m_b;
    EnchantDict* m_d;
};

class Enchant : public PravopisStroj {
public:
    Enchant() : m_b(enchant_broker_init())
    {
        // Debian's ordering lets aspell serve English; a tag's own ordering wins over "*".
        enchant_broker_set_ordering(m_b, "*", "hunspell");
        for (int jazyk : {1029, 1051, 1031, 2057, 1033})
            enchant_broker_set_ordering(m_b, ZnackaJazyka(jazyk).toLatin1().constData(), "hunspell");
        for (const char* iso : {"cs", "sk", "de", "en"})
            enchant_broker_set_ordering(m_b, iso, "hunspell");
    }
    ~Enchant() override { enchant_broker_free(m_b); }

    bool MaSlovnik(const QString& znacka) override
    {
        return !znacka.isEmpty() && enchant_broker_dict_exists(m_b, znacka.toLatin1().constData()) == 1;
    }

    std::unique_ptr<StrojSlovnik> Otevri(const QString& znacka) override
    {
        EnchantDict* d = enchant_broker_request_dict(m_b, znacka.toLatin1().constData());
        if (!d)
            return nullptr;
        return std::make_unique<EnchantSlovnik>(m_b, d);
    }

private:
    EnchantBroker* m_b;
};
}  // namespace

std::unique_ptr<PravopisStroj> EnchantStroj() { return std::make_unique<Enchant>(); }
