#include "shell/okno/parametry.h"

#include "common/dejadresar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Length of the well-formed UTF-8 character at p, or 0.
int delkaZnaku(const uchar* p, qsizetype zbyva)
{
    const uchar c = p[0];
    if (c < 0x80)
        return 1;
    int n;
    char32_t z;
    char32_t nejmene;
    if ((c & 0xE0) == 0xC0) {
        n = 2, z = c & 0x1F, nejmene = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3, z = c & 0x0F, nejmene = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4, z = c & 0x07, nejmene = 0x10000;
    } else {
        return 0;
    }
    if (zbyva < n)
        return 0;
    for (int i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        z = (z << 6) | (p[i] & 0x3F);
    }
    if (z < nejmene || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF))
        return 0;
    return n;
}
}  // namespace

QString CestaParametru(const QString& jmeno, const QString& adresar)
{
    if (QFileInfo(jmeno).fileName().compare(jmeno, Qt::CaseInsensitive) != 0)
        return jmeno;
    const QString zde = QDir::currentPath() + QLatin1Char('/') + jmeno;
    return QFileInfo::exists(zde) ? zde : adresar + QLatin1Char('/') + jmeno;
}

QByteArray CestaPredani(const QByteArray& argument)
{
    QString jmeno;
    if (!JmenoUtf8(argument, jmeno)) {
        if (argument.startsWith('/'))
            return argument;
        return QFile::encodeName(QDir::currentPath()) + '/' + argument;
    }
    if (jmeno.isEmpty())
        return argument;
    // Every relative name means this process's folder: the running instance has one of its own.
    jmeno = CestaParametru(jmeno, DejAdresar());
    if (QFileInfo(jmeno).isRelative())
        jmeno = QDir::currentPath() + QLatin1Char('/') + jmeno;
    return jmeno.toUtf8();
}

bool JmenoUtf8(const QByteArray& bajty, QString& jmeno)
{
    const auto* p = reinterpret_cast<const uchar*>(bajty.constData());
    for (qsizetype i = 0; i < bajty.size();) {
        const int n = delkaZnaku(p + i, bajty.size() - i);
        if (n == 0 || p[i] == 0)
            return false;
        i += n;
    }
    jmeno = QString::fromUtf8(bajty);
    return true;
}

QString UkazJmeno(const QByteArray& bajty)
{
    const auto* p = reinterpret_cast<const uchar*>(bajty.constData());
    QString v;
    for (qsizetype i = 0; i < bajty.size();) {
        const int n = p[i] ? delkaZnaku(p + i, bajty.size() - i) : 0;
        if (n == 0) {
            v += QStringLiteral("\\x") + QString::number(p[i], 16).toUpper().rightJustified(2, QLatin1Char('0'));
            ++i;
        } else {
            v += QString::fromUtf8(bajty.constData() + i, n);
            i += n;
        }
    }
    return v;
}
