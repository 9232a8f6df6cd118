#pragma once
// Access to kalvo.ini: every call opens the file, does its one access and closes it again.
// Names of sections and keys compare without regard to case; see schema.h for the names.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

// Thrown when the system refuses a write; the command that wrote ends and the
// general error report shows "Unable to write to <path>".
class IniChyba : public std::runtime_error {
public:
    explicit IniChyba(const QString& cesta);
    QString cesta() const { return m_cesta; }
    QString zprava() const;   // "Unable to write to <path>"
private:
    QString m_cesta;
};

// Reads give the text after the first "=", trimmed, one pair of enclosing quotes
// removed, at most 1023 characters; lines that are not UTF-8 read as Windows 1250.
// Writes keep every other line byte for byte; a line break in a value is written
// as a blank, since a value is one line of the file.
QString CtiIniText(const QString& cesta, const QString& sekce, const QString& klic, const QString& def);
void PisIniText(const QString& cesta, const QString& sekce, const QString& klic, const QString& hodnota);
int CtiIniCislo(const QString& cesta, const QString& sekce, const QString& klic, int def);
void PisIniCislo(const QString& cesta, const QString& sekce, const QString& klic, int hodnota);
bool CtiIniLog(const QString& cesta, const QString& sekce, const QString& klic, bool def);
void PisIniLog(const QString& cesta, const QString& sekce, const QString& klic, bool hodnota);

// Batch form: reads the file once, serves any number of reads and writes, and
// writes the file back once in uloz() (only when something was written).
class IniDavka {
public:
    explicit IniDavka(const QString& cesta);
    QString cti(const QString& sekce, const QString& klic, const QString& def) const;
    int ctiCislo(const QString& sekce, const QString& klic, int def) const;
    bool ctiLog(const QString& sekce, const QString& klic, bool def) const;
    bool ma(const QString& sekce, const QString& klic) const;   // the key is present
    void pis(const QString& sekce, const QString& klic, const QString& hodnota);
    void pisCislo(const QString& sekce, const QString& klic, int hodnota);
    void pisLog(const QString& sekce, const QString& klic, bool hodnota);
    void uloz();   // throws IniChyba
private:
    struct Misto { int sekce = -1; int klic = -1; };   // line indices, -1 when absent
    Misto najdi(const QString& sekce, const QString& klic) const;
    QByteArray konecRadku() const;

    QString m_cesta;
    QList<QByteArray> m_radky;   // the file's lines with their own line ends, kept byte for byte
    bool m_zmena = false;
};
