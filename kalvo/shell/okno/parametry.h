#pragma once
// File names from a command line: bytes as the system gives them, looked up the
// way a first start looks them up, and shown in messages even when not UTF-8.
#include <QByteArray>
#include <QString>

// A name without a folder: the current folder's file when it exists, else the one
// in the program folder (adresar). Any other name is returned as it is.
QString CestaParametru(const QString& jmeno, const QString& adresar);

// What a second start hands over: the name made absolute by CestaParametru and
// this process's current folder (a name that is not UTF-8 keeps its bytes).
QByteArray CestaPredani(const QByteArray& argument);

// The name as text; false when the bytes are not UTF-8 or hold a NUL, which no
// file name on this system can be opened by.
bool JmenoUtf8(const QByteArray& bajty, QString& jmeno);

// For messages: the UTF-8 parts as text, every other byte as \xNN.
QString UkazJmeno(const QByteArray& bajty);
