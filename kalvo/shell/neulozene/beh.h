#pragma once
// Where the recovery files of one program folder and user lie: a folder for each run
// of the program, holding a lock for as long as the run lives. A folder whose lock
// nobody holds is left from a run that ended without cleaning up (a crash, a kill).
#include <QByteArray>
#include <QList>
#include <QLockFile>
#include <QString>
#include <memory>

// SlozkaStavu() + "/neulozene/" + a name drawn from the program folder.
QByteArray SlozkaBehu(const QString& adresar);

// This run's folder, made and locked on the first call of slozka().
class Beh {
public:
    explicit Beh(const QString& adresar) : m_koren(SlozkaBehu(adresar)) {}
    ~Beh();                        // unlocks, and removes the folder when it is empty
    Beh(const Beh&) = delete;
    Beh& operator=(const Beh&) = delete;
    // The folder, or empty with chyba() when it cannot be had.
    QByteArray slozka();
    int chyba() const { return m_chyba; }
    const QByteArray& koren() const { return m_koren; }
    const QByteArray& vlastni() const { return m_slozka; }   // empty until made

private:
    QByteArray m_koren;
    QByteArray m_slozka;
    std::unique_ptr<QLockFile> m_zamek;
    int m_chyba = 0;
};

// A run that ended, locked by the caller while it decides what to do with it.
struct UkoncenyBeh {
    QByteArray slozka;
    QList<QByteArray> soubory;     // its recovery files (full paths), by name
    std::unique_ptr<QLockFile> zamek;
    void Uvolni();                 // unlock: it is offered again next time
    void Zrus();                   // remove its files and folder
};

// The ended runs under koren, except the folder vlastni (this run's).
std::vector<UkoncenyBeh> UkonceneBehy(const QByteArray& koren, const QByteArray& vlastni = {});

// Suffixes of the files in a run's folder.
inline constexpr char PriponaObnovy[] = ".obnova";
inline constexpr char PriponaPoskozene[] = ".poskozeny";
