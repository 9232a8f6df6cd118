#pragma once
// The previous version's user texts (kalvo_hu.dat, kalvo_pu.dat): records of 544 bytes
// without header, converted into the record files of the editor.
//
// Old record on disk:
//   offset 0    1 byte    replace flag (as Prepsat)
//   offset 1    31 bytes  description: length byte (0-30) + Windows-1250 characters
//   offset 32   256 bytes before-text: length byte (0-255) + characters
//   offset 288  256 bytes after-text, same form
#include "usertexts/zaznam.h"

#include <QByteArrayView>
#include <QString>

namespace StaryZaznam {
constexpr int OdPopisu = 1;
constexpr int OdPred = 32;
constexpr int OdZa = 288;
constexpr int Velikost = 544;
}  // namespace StaryZaznam

// One old record as a new one: the texts copied unchanged, 250 characters to a chunk.
TVlastniZaznam PrevedStary(QByteArrayView b);

// Converts the old file into the new one: asks before adding to an existing new file,
// inserts the old records after the first new one and deletes the old file. A No
// keeps both files as they are. False when an input/output error (reported) ended it.
bool PrevedSoubor(const QString& stary, const QString& novy);

// Both lists of the folder, the HTML texts first; false after an input/output error.
bool PrevedVlastni(const QString& adresar);
