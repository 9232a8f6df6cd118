#pragma once
// One editor per user: a lock file decides who is first; later starts hand their
// files over on a per-user local socket (and, as before, in section "Soubory").
#include <QByteArray>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <memory>

class QLocalServer;
class QLocalSocket;

class JedinaInstance : public QObject {
    Q_OBJECT
public:
    // dir: where the lock and the socket live; empty = the user's runtime folder.
    explicit JedinaInstance(const QString& dir = QString());
    ~JedinaInstance() override;

    // Why the folder cannot be used (empty when it can); zacni and predej refuse then.
    QString chyba() const { return m_chyba; }
    // True when this process is the first instance (it now listens).
    bool Zacni();
    // Second instance: sends the command-line names (bytes as given) to the first one
    // and writes them into its own kalvo.ini. False unless the first one confirmed.
    bool Predej(const QList<QByteArray>& argumenty);

    static QString nazev() { return QStringLiteral("Kalvo-Velkoranta"); }

signals:
    // Restore the window, then open these names (absolute unless they were not UTF-8).
    void prevzit(const QList<QByteArray>& jmena);

private:
    void spojeni();
    void cti(QLocalSocket* s);
    QString m_chyba;   // before m_dir, which fills it
    QString m_dir;
    std::unique_ptr<QLockFile> m_zamek;
    QLocalServer* m_server = nullptr;
};

// The per-user folder for the lock and the socket: XDG_RUNTIME_DIR, else the first
// of <temp>/kalvo-<uid>, ~/.cache/kalvo and the state folder that is (or is made) the
// user's own 0700 folder. Empty, with the reasons in chyba, when none is.
QString AdresarInstance(QString& chyba);

// The frame of one hand-over: the names, each length-prefixed; and its reading,
// false when the bytes are no complete well-formed frame.
QByteArray ZpravaPredani(const QList<QByteArray>& jmena);
bool CtiPredani(const QByteArray& ramec, QList<QByteArray>& jmena);
