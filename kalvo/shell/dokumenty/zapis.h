#pragma once
// Safe writing: new bytes replace a file without ever destroying the old one first.
#include <QByteArrayView>
#include <QString>

// Writes bytes as the file at cesta. The new contents go to a temporary file beside
// it, are synced and renamed over the old one, keeping its mode and (where the
// process may) its owner. A symbolic link stays a link and its target is written. A
// file with several hard links is overwritten in place after a backup copy, so the
// links survive, and is restored from the copy if the write fails. presOchranu
// allows writing a read-only file (its mode stays read-only).
// Returns 0, or the errno of the failure; the old file is then unchanged and no
// temporary file is left behind.
int ZapisBezpecne(const QString& cesta, QByteArrayView bajty, bool presOchranu = false);
