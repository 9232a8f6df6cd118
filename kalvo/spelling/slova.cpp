#include "spelling/slova.h"

namespace {
constexpr int Okno = 1 << 16;
}

bool OddelovacSlov(QChar c)
{
    switch (c.unicode()) {
    case 32: case 13: case 44: case 46: case 64: case 58: case 9:
        return true;
    default:
        return false;
    }
}

ZdrojTextu::ZdrojTextu(std::function<int()> delka, std::function<QString(int, int)> cti)
    : m_delka(std::move(delka)), m_cti(std::move(cti))
{
}

int ZdrojTextu::delka()
{
    if (m_n < 0)
        m_n = m_delka();
    return m_n;
}

int ZdrojTextu::znak(int p)
{
    if (p < 0 || p >= delka())
        return -1;
    if (p < m_od || p >= m_od + m_okno.size()) {
        m_od = p;
        m_okno = m_cti(p, qMin(delka(), p + Okno));
        // A reader that gives nothing where the text goes on is read one unit at a time.
        if (m_okno.isEmpty())
            m_okno = m_cti(p, p + 1);
        if (m_okno.isEmpty())
            return -1;
    }
    return m_okno.at(p - m_od).unicode();
}

QString ZdrojTextu::usek(int od, int po)
{
    if (od >= m_od && po <= m_od + m_okno.size())
        return m_okno.mid(od - m_od, po - od);
    return m_cti(od, po);
}

void ZdrojTextu::zmena()
{
    m_n = -1;
    m_od = 0;
    m_okno.clear();
}

bool DalsiSlovo(ZdrojTextu& z, int& start, int& delka)
{
    int p = start + delka;
    for (;; ++p) {
        const int c = z.znak(p);
        if (c < 0)
            return false;
        if (!OddelovacSlov(QChar(c)))
            break;
    }
    int q = p + 1;
    for (;; ++q) {
        const int c = z.znak(q);
        if (c < 0 || OddelovacSlov(QChar(c)))
            break;
    }
    start = p;
    delka = q - p;
    return true;
}
