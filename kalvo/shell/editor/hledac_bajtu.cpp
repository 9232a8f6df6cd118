#include "shell/editor/hledac_bajtu.h"

bool HledacBajtu::staci(const QString& co, bool velikost)
{
    if (velikost)
        return true;
    for (QChar c : co)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

HledacBajtu::HledacBajtu(const QString& co, bool velikost)
{
    for (int i = 0; i < 256; ++i)
        m_slozeni[size_t(i)] = static_cast<unsigned char>(!velikost && i >= 'A' && i <= 'Z' ? i - 'A' + 'a' : i);
    m_vzor = co.toUtf8();
    for (char& c : m_vzor)
        c = char(slozeny(c));
    const qint64 m = m_vzor.size();
    m_skok.fill(m);
    m_skokZpet.fill(m);
    for (qint64 i = 0; i + 1 < m; ++i)
        m_skok[static_cast<unsigned char>(m_vzor[i])] = m - 1 - i;
    for (qint64 i = m - 1; i > 0; --i)
        m_skokZpet[static_cast<unsigned char>(m_vzor[i])] = i;
    // A folded byte's shift serves the byte before folding too.
    for (int i = 0; i < 256; ++i) {
        m_skok[size_t(i)] = m_skok[m_slozeni[size_t(i)]];
        m_skokZpet[size_t(i)] = m_skokZpet[m_slozeni[size_t(i)]];
    }
}

bool HledacBajtu::shoda(const char* z) const
{
    for (qint64 i = 0; i < m_vzor.size(); ++i)
        if (slozeny(z[i]) != static_cast<unsigned char>(m_vzor[i]))
            return false;
    return true;
}

qint64 HledacBajtu::prvni(const char* z, qint64 od, qint64 po) const
{
    const qint64 m = m_vzor.size();
    if (m == 0)
        return -1;
    const unsigned char posledniBajt = static_cast<unsigned char>(m_vzor[m - 1]);
    for (qint64 i = od; i + m <= po;) {
        const char c = z[i + m - 1];
        if (slozeny(c) == posledniBajt && shoda(z + i))
            return i;
        i += m_skok[static_cast<unsigned char>(c)];
    }
    return -1;
}

qint64 HledacBajtu::posledni(const char* z, qint64 od, qint64 po) const
{
    const qint64 m = m_vzor.size();
    if (m == 0)
        return -1;
    const unsigned char prvniBajt = static_cast<unsigned char>(m_vzor[0]);
    for (qint64 i = po - m; i >= od;) {
        const char c = z[i];
        if (slozeny(c) == prvniBajt && shoda(z + i))
            return i;
        i -= m_skokZpet[static_cast<unsigned char>(c)];
    }
    return -1;
}
