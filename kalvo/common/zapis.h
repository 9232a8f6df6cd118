#pragma once
// Safe writing: new bytes replace a file without ever destroying the old one first.
#include "common/posix_io.h"

#include <QByteArrayView>
#include <QString>

class OtiskObsahu;

// Writes bytes as the file at cesta. The new contents go to a temporary file beside
// it, are synced and renamed over the old one, keeping its mode, owner, group and
// extended attributes (ACL included). A symbolic link stays a link and its target is
// written. Where a renamed copy cannot keep what the file is or cannot be made (hard
// links, another user's file, a group the process may not give, a folder it cannot
// write), the file is overwritten in place after its old contents are in the journal
// of obnova.h, and restored from there if the write fails. presOchranu allows
// writing a read-only file (its mode stays read-only). Temporary files a crashed save
// left beside the file are removed.
// Returns 0, or the errno of the failure; the old file is then unchanged and no
// temporary file is left behind. ChybiMistoDeniku (obnova.h) when a write in place
// finds no folder for its journal: nothing is written, and only bezDeniku writes the
// file in place without one.
int ZapisBezpecne(const QString& cesta, QByteArrayView bajty, bool presOchranu = false, bool bezDeniku = false);
// The same from a source (ZdrojZapisu in posix_io.h), so that a big text is converted
// and written a piece at a time instead of held whole. A save in place needs the new
// bytes' size and digest for its journal before it writes: novy gives them, found
// while the caller passed over the bytes anyway; without it the source runs once
// more to find them.
int ZapisBezpecne(const QString& cesta, const ZdrojZapisu& zdroj, bool presOchranu = false, bool bezDeniku = false,
                  const OtiskObsahu* novy = nullptr);
// Whether a save of cesta as it is now goes in place (hard links, another user's
// file, a folder that cannot be written), so that its caller knows to find novy.
bool ZapisujeNaMiste(const QString& cesta);
// The same for what the editor keeps for the user (settings, histories, records): a
// file it creates is 0600; an existing one keeps its mode.
int ZapisSoukrome(const QString& cesta, QByteArrayView bajty);
// Removes the temporary files that crashed saves of the file at cesta left beside it
// (those of live processes stay), as a save does first.
void UklidPoPadu(const QString& cesta);
