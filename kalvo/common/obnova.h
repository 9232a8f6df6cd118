#pragma once
// The journal of saves written in place. A file that cannot be replaced by a
// renamed copy (hard links, an owner or group the process cannot give a new file,
// a folder it cannot write) is overwritten in place. Before that its old contents
// go to a journal file in SlozkaObnovy(): written, synced and only then given its
// final name, so a journal under that name is always complete. It is removed once
// the new contents are synced. A journal found when the file is opened again means
// the save did not finish, and the old contents can be written back.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <sys/stat.h>

// The user's state folder of the editor: $XDG_STATE_HOME/kalvo, by default
// ~/.local/state/kalvo.
QByteArray SlozkaStavu();
// Its journal folder, SlozkaStavu() + "/obnova".
QByteArray SlozkaObnovy();

// The writer's side. cil is the file's resolved path, st its state before the
// save. ZalozDenik writes the journal (creating its folder); 0 or errno.
int ZalozDenik(const QByteArray& cil, const struct stat& st, QByteArrayView stary, QByteArrayView novy,
               QByteArray& denik);
void ZrusDenik(const QByteArray& denik);
// Removes a journal of cil left from earlier, once cil has been saved whole.
void ZrusStaryDenik(const QByteArray& cil);

// The opening side. True when the file at cesta has an unfinished save whose old
// contents can be restored. A journal whose file holds its old or its new contents
// in full is finished business: it is removed (and the mode restored) silently.
bool NedokonceneUlozeni(const QString& cesta);
// Writes the old contents back into the file, then removes the journal; 0 or errno.
int ObnovUlozeni(const QString& cesta);
