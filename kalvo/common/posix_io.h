#pragma once
// Low-level file work shared by safe writing, its journal and the readers: the one way a
// file is opened for reading, whole-buffer reads and writes, syncing, private folders,
// and temporary files that name their owner so that those left by a crash can be told
// from those still being written.
#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <sys/types.h>

// Opens cesta for reading, a regular file only: anything else (a FIFO would block, a
// device may never end) is refused before it is opened and checked again on the open
// descriptor, in case the name was swapped in between. Never blocks. bezOdkazu refuses
// a symbolic link as the last component. Returns 0 with fd (and st, when given), or the
// errno: ENOENT when nothing is there, EISDIR for a folder, EINVAL for another kind.
int OtevriCteni(const QByteArray& cesta, int& fd, struct stat* st = nullptr, bool bezOdkazu = false);

// Makes the folder and any missing parents, each new one 0700. The folder itself must
// then be the user's own, not a link, and writable by nobody else (what others could put
// there before cannot be told); anyone else's reading of it is taken away. 0 or errno
// (EPERM for a folder of someone else's or one others may write).
int VytvorSoukromouSlozku(const QByteArray& slozka);

// Called after each write a writer makes into the file.
using PoZapisu = std::function<void()>;

// The user's own folder in the shared temporary folder: $TMPDIR (else /tmp)/kalvo-<uid>.
// Anyone may have made it first: use it through VytvorSoukromouSlozku.
QByteArray SlozkaDocasnaUzivatele();

// New contents given piece by piece: a source calls the writer with each piece in
// order and returns 0, or the first non-zero the writer returned (which stops it),
// or its own errno. It may be run more than once and gives the same bytes each time.
using ZapisKusu = std::function<int(QByteArrayView kus)>;
using ZdrojZapisu = std::function<int(const ZapisKusu& zapis)>;
constexpr qint64 KusCteni = qint64(8) << 20;   // bytes read at a time where a file is passed on

// Writes all of d at offset od; 0 or errno.
int ZapisVse(int fd, QByteArrayView d, off_t od = 0, const PoZapisu& po = {});
// Reads the whole file behind fd (by its size now); 0 or errno.
int PrectiVse(int fd, QByteArray& obsah);
// Reads bytes [od, od + n), fewer at the file's end; 0 or errno.
int PrectiRozsah(int fd, qint64 od, qint64 n, QByteArray& obsah);
// Gives bytes [od, od + n) to prijmi a piece of KusCteni at a time; 0, the errno,
// ENODATA when the file ends before, or the first non-zero prijmi returned.
int PrectiPoKusech(int fd, qint64 od, qint64 n, const ZapisKusu& prijmi);
// Overwrites the file with the source's bytes from its start, cuts it there and
// syncs it.
int Prepis(int fd, const ZdrojZapisu& zdroj, const PoZapisu& po = {});
int Prepis(int fd, QByteArrayView bajty, const PoZapisu& po = {});
int Synchronizuj(int fd);
// Syncs the folder holding cesta, so that a rename or unlink in it is durable.
void SynchronizujSlozku(const QByteArray& cesta);

// A new file beside cesta, hidden, carrying this process's id and host, created
// with O_EXCL so it never replaces anything. Returns the descriptor, or -1 with
// errno set; jmeno receives its path.
int NovyDocasny(const QByteArray& cesta, mode_t mode, QByteArray& jmeno);
// Removes the temporary files NovyDocasny made for cesta on this host whose
// process is gone. Those of a live process (or an id now reused) are kept.
void UklidDocasne(const QByteArray& cesta);
