#include "spelling/slova.h"

namespace {
constexpr int Okno = 1 << 16;
constexpr int ZpetOkno = 1 << 10;
// Reading on past the window keeps this much of its end, for a walk back to a word's
// start or a piece's, so that it is not read again.
constexpr int Drzet = 1 << 14;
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

int ZdrojTextu::znakMimoOkno(int p)
{
    if (p < 0 || p >= delka())
        return -1;
    const int konec = m_od + int(m_okno.size());
    if (!m_okno.isEmpty() && p >= konec && p < konec + Okno) {
        // Only the text after the window is read; its end stays.
        const int od = qMax(m_od, konec - Drzet);
        const QString dal = m_cti(konec, qMin(delka(), p + Okno));
        m_okno.remove(0, od - m_od);
        m_okno.append(dal);
        m_od = od;
        if (p < m_od + m_okno.size())
            return m_okno.at(p - m_od).unicode();
    }
    nacti(p, Okno);
    // A reader that gives nothing where the text goes on is read one unit at a time.
    if (m_okno.isEmpty())
        m_okno = m_cti(p, p + 1);
    if (m_okno.isEmpty())
        return -1;
    return m_okno.at(0).unicode();
}

void ZdrojTextu::nacti(int od, int n)
{
    m_od = od;
    m_okno = m_cti(od, qMin(delka(), od + n));
}

int ZdrojTextu::zacatekSlova(int p)
{
    p = qBound(0, p, delka());
    // The first window read holds a little before p and what follows, which is read
    // next; further back, only a little before p.
    bool prvni = true;
    for (; p > 0; --p) {
        if (p - 1 < m_od || p - 1 >= m_od + m_okno.size()) {
            const int od = qMax(0, p - ZpetOkno);
            nacti(od, prvni ? Okno : p - od);
        }
        prvni = false;
        const int c = znak(p - 1);
        if (c < 0 || OddelovacSlov(QChar(c)))
            break;
    }
    return p;
}

int ZdrojTextu::konecSlova(int p)
{
    p = qMax(0, p);
    for (;;) {
        const int c = znak(p);
        if (c < 0 || OddelovacSlov(QChar(c)))
            return p;
        // p is in the window now: the rest of it is looked at directly.
        const QChar* d = m_okno.constData();
        const qsizetype n = m_okno.size();
        qsizetype i = p - m_od + 1;
        while (i < n && !OddelovacSlov(d[i]))
            ++i;
        p = m_od + int(i);
    }
}

int ZdrojTextu::zacatekDalsiho(int p)
{
    for (;;) {
        const int c = znak(p);
        if (c < 0)
            return -1;
        if (!OddelovacSlov(QChar(c)))
            return p;
        const QChar* d = m_okno.constData();
        const qsizetype n = m_okno.size();
        qsizetype i = p - m_od + 1;
        while (i < n && OddelovacSlov(d[i]))
            ++i;
        p = m_od + int(i);
    }
}

QString ZdrojTextu::usek(int od, int po)
{
    if (od >= m_od && po <= m_od + m_okno.size())
        return m_okno.mid(od - m_od, po - od);
    return m_cti(od, po);
}

QStringView ZdrojTextu::usek(int od, int po, QString& mimo)
{
    if (od >= m_od && po <= m_od + m_okno.size())
        return QStringView(m_okno).mid(od - m_od, po - od);
    mimo = m_cti(od, po);
    return mimo;
}

int ZdrojTextu::znacka(int od, int po)
{
    po = qMin(po, delka());
    for (int p = od; p < po;) {
        if (znak(p) < 0)
            return -1;
        // The window now starts at or before p.
        const QStringView okno = QStringView(m_okno).mid(p - m_od, qMin(po, m_od + int(m_okno.size())) - p);
        const qsizetype a = okno.indexOf(u'<');
        const qsizetype b = okno.left(a < 0 ? okno.size() : a).indexOf(u'>');
        if (b >= 0)
            return p + int(b);
        if (a >= 0)
            return p + int(a);
        p += int(okno.size());
    }
    return -1;
}

void ZdrojTextu::Zmena()
{
    m_n = -1;
    m_od = 0;
    m_okno.clear();
}

bool DalsiSlovo(ZdrojTextu& z, int& start, int& delka)
{
    const int p = z.zacatekDalsiho(start + delka);
    if (p < 0)
        return false;
    start = p;
    delka = z.konecSlova(p + 1) - p;
    return true;
}
