#pragma once
// Access to kalvo.ini: every call opens the file, does its one access and closes it again.
// Names of sections and keys compare without regard to case; see schema.h for the names.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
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

// The largest file read; a larger one, or one that is not a regular file, reads
// as empty and is never written over.
constexpr qsizetype IniMaxVelikost = qsizetype(16) << 20;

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
// Every change of the file is one read-modify-write under a lock (flock on a file
// "<path>.lock" that exists while the lock is held), so that processes writing at
// once never lose each other's changes; a lock not had within 5 s ends the write
// with IniChyba.
class IniDavka {
public:
    enum Zamykani {
        // Reads without the lock; uloz() takes it, reads the file again and, when
        // another process changed it meanwhile, applies this batch's own writes to
        // the newer file. For batches whose writes do not depend on their reads.
        BezZamku,
        // Takes the lock before reading and holds it until the batch ends, for
        // batches that write what they computed from their reads (numbered lists).
        // Throws IniChyba when the lock cannot be had.
        Zamknout,
    };
    explicit IniDavka(const QString& cesta, Zamykani zamykani = BezZamku);
    ~IniDavka();
    IniDavka(const IniDavka&) = delete;
    IniDavka& operator=(const IniDavka&) = delete;

    QString cti(const QString& sekce, const QString& klic, const QString& def) const;
    int ctiCislo(const QString& sekce, const QString& klic, int def) const;
    bool ctiLog(const QString& sekce, const QString& klic, bool def) const;
    bool ma(const QString& sekce, const QString& klic) const;   // the key is present
    void pis(const QString& sekce, const QString& klic, const QString& hodnota);
    void pisCislo(const QString& sekce, const QString& klic, int hodnota);
    void pisLog(const QString& sekce, const QString& klic, bool hodnota);
    // Throws IniChyba when the file cannot be written whole, and when it exists but
    // could not be read whole (a write would lose what it holds): the old file then
    // stays as it was.
    void Uloz();

private:
    // Held lock; throws IniChyba when it cannot be had in time.
    class Zamek {
    public:
        explicit Zamek(const QString& cesta);
        ~Zamek();
        Zamek(const Zamek&) = delete;
        Zamek& operator=(const Zamek&) = delete;
    private:
        QByteArray m_jmeno;
        int m_fd = -1;
    };
    struct Misto { int sekce = -1; int klic = -1; };   // line indices, -1 when absent
    struct Zapis { QString sekce, klic, hodnota; };
    Misto najdi(const QString& sekce, const QString& klic) const;
    QByteArray konecRadku() const;
    bool zmen(const QString& sekce, const QString& klic, const QString& hodnota);
    void nastavObsah(const QByteArray& data);

    QString m_cesta;
    std::optional<Zamek> m_zamek;   // held from the read when Zamknout
    bool m_precteno = true;      // the file was missing or read whole
    QByteArray m_puvodni;        // the file as read, to see whether another process changed it
    QList<QByteArray> m_radky;   // the file's lines with their own line ends, kept byte for byte
    QList<Zapis> m_zapisy;       // this batch's changes, in order
};
