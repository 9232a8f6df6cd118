#pragma once
// The journal of saves written in place. A file that cannot be replaced by a
// renamed copy (hard links, an owner or group the process cannot give a new file,
// a folder it cannot write) is overwritten in place. Before that its old contents
// go to a journal file in the first of SlozkyObnovy() that takes it: written, synced
// and only then given its final name, so a journal under that name is always
// complete. After each write of the save the journal records the file's size and
// times, so that the opening side can tell a file as the cut-off save left it from
// one another program changed since. It is removed once the new contents are synced.
#include "common/posix_io.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>
#include <QList>
#include <QString>
#include <sys/stat.h>

// The size and digest of contents given a piece at a time, as a journal records
// them (a checksum against damage or a torn write, not against forgery).
class OtiskObsahu {
public:
    int Pridej(QByteArrayView kus);   // always 0, so that it serves as a ZapisKusu
    ZapisKusu Zapis() { return [this](QByteArrayView kus) { return Pridej(kus); }; }
    qint64 velikost() const { return m_velikost; }
    QByteArray hex() const { return m_sha1.result().toHex(); }

private:
    QCryptographicHash m_sha1{QCryptographicHash::Sha1};
    qint64 m_velikost = 0;
};

// The user's state folder of the editor: $XDG_STATE_HOME/kalvo, by default
// ~/.local/state/kalvo.
QByteArray SlozkaStavu();
// Its journal folder, SlozkaStavu() + "/obnova".
QByteArray SlozkaObnovy();
// Where journals may go, in the order they are tried: the journal folder, then private
// folders under the runtime folder and the temporary folder (which may not outlive a
// restart, but keep the old contents across a crash of the editor).
QList<QByteArray> SlozkyObnovy();

// ZalozDenik's answer when no journal folder can take the journal.
constexpr int ChybiMistoDeniku = -2;
// Journals untouched this long are removed when files are opened.
constexpr int StariDenikuDni = 30;

// The writer's side. cil is the file's resolved path, st its state before the
// save. ZalozDenik copies the old contents from fd (open on cil) into the journal a
// piece at a time (creating its folder); 0, ChybiMistoDeniku or errno.
int ZalozDenik(const QByteArray& cil, const struct stat& st, int fd, const OtiskObsahu& novy, QByteArray& denik);
// Writes the journal's old contents back into fd, reporting each write to po; 0 or errno.
int VratZDeniku(const QByteArray& denik, int fd, const PoZapisu& po);
// Records the state of the file behind fd, after a write into it, in the journal.
void ZaznamenejStav(const QByteArray& denik, int fd);
void ZrusDenik(const QByteArray& denik);
// Removes a journal of cil left from earlier, once cil has been saved whole.
void ZrusStaryDenik(const QByteArray& cil);

// The opening side. A journal whose file holds its old or its new contents in full
// is finished business: it is removed (and the mode restored) silently.
enum StavUlozeni {
    BezDeniku = 0,   // nothing to offer
    Preruseno,       // the file is as the cut-off save left it: its old contents can come back
    Zmeneno,         // the save was cut off, but the file has changed since (or the journal
                     // cannot tell): restoring would throw those changes away
};
StavUlozeni NedokonceneUlozeni(const QString& cesta);
// Writes the old contents back into the file, then removes the journal; 0 or errno.
int ObnovUlozeni(const QString& cesta);
// Keeps the journal of a changed file aside: never offered again, removed with age.
void OdlozDenik(const QString& cesta);
