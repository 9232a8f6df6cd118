#pragma once
// Recognition of a file's code page when it is opened.
#include <QByteArrayView>

constexpr int RozpoznaniBlok = 1000;   // bytes that the 8-bit recognition examines

// The 8-bit code page (0, 1 or 2) of a text of raw bytes. Each page admits a set
// of bytes >= 0x80 (those whose round trip through CzechCharTable gives them
// back); Windows 1250 also admits its typographic punctuation („ “ ” ‚ ‘ ’ – — …,
// no-break space, § ©) where it stands as punctuation stands. A text Windows 1250
// admits without that punctuation is Windows 1250; otherwise, of the pages that
// admit it, the one whose reading holds the most Czech letters in plausible
// places wins (ties in the order 1250, Kamenický, Latin 2); none: 1250.
int RozpoznejKod(QByteArrayView text);

// The code page of a whole file: UTF-8 when it starts with the byte-order mark or
// is valid UTF-8 holding a multi-byte sequence; else RozpoznejKod on the
// RozpoznaniBlok bytes from its first byte >= 0x80 (plain ASCII: 1250).
int RozpoznejSoubor(QByteArrayView bajty);

bool MaBomUtf8(QByteArrayView bajty);
// Whole-buffer checks at memory speed (big buffers in pieces on several threads).
bool JePlatneUtf8(QByteArrayView bajty);
qsizetype PrvniVysokyBajt(QByteArrayView bajty);   // index of the first byte >= 0x80, or -1
