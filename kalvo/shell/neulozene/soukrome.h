#pragma once
// What the editor keeps for the user alone: folders 0700, files 0600.
#include <QByteArray>

// Creates the folder and its missing parents with mode 0700. The folder must then be
// a folder (not a link) of this user; a looser mode is narrowed. 0 or errno.
int SoukromaSlozka(const QByteArray& cesta);
// Creates an empty file with mode 0600 unless one is there already; 0 or errno.
int SoukromySoubor(const QByteArray& cesta);
