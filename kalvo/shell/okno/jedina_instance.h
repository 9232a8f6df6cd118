#pragma once
// One editor per user: a lock file decides who is first; later starts hand their
// files over through section "Soubory" and a message on a per-user local socket.
#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <memory>

class QLocalServer;

class JedinaInstance : public QObject {
    Q_OBJECT
public:
    // dir: where the lock and the socket live; empty = the user's runtime folder.
    explicit JedinaInstance(const QString& dir = QString());
    ~JedinaInstance() override;

    // True when this process is the first instance (it now listens).
    bool zacni();
    // Second instance: writes the hand-over into its own kalvo.ini and tells the first one.
    // Returns false when no running instance could be reached.
    bool predej(const QStringList& argumenty);

    static QString nazev() { return QStringLiteral("Kalvo-Velkoranta"); }

signals:
    void obnovit();            // message 0: restore from the taskbar
    void prevzit();            // message 1: restore, then open the files of section "Soubory"

private:
    void spojeni();
    QString m_dir;
    std::unique_ptr<QLockFile> m_zamek;
    QLocalServer* m_server = nullptr;
};

// The per-user folder for the lock and the socket (created 0700).
QString AdresarInstance();
