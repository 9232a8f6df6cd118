#pragma once
// The recovery record of one unsaved document: what reopens it as the user left it.
// Read back after a crash, it is outside input: any deviation makes it unreadable.
#include "shell/dokumenty/stav_souboru.h"
#include "shell/editor/stav_dokumentu.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct Neulozeny {
    QString jmeno;            // FileName: a full path, or the bare name of a new document
    int stav = StavDokumentu::NovyZmeneny;   // DocState: Zmeneny (a file's document) or NovyZmeneny
    int nacteni = 0;          // LoadCodePage
    int ulozeni = 0;          // SaveCodePage
    int konce = 0;            // KonceRadku
    qint64 pozice = 0;        // the caret
    int poradi = 0;           // the tab's place among the open documents
    StavSouboru soubor;       // the file as the document knew it
    QByteArray text;          // the editor's text: UTF-8, '\r' line breaks
};

QByteArray ZapisNeulozeny(const Neulozeny& n);
// False for anything but a whole, unchanged record of ours.
bool CtiNeulozeny(QByteArrayView bajty, Neulozeny& n);
