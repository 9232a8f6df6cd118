#pragma once
// Commands and menu refreshes, registered by the subsystems that own them and
// looked up by the menu table's object names. An item without a command is
// shown disabled: it is not built yet.
#include <QHash>
#include <QString>
#include <functional>

class TFH;

using Prikaz = std::function<void(TFH&)>;
// A catalogue item of the Html menu: its code and whether it is parametrised.
using HtmlPrikaz = std::function<void(TFH&, int kod, bool parametr)>;

struct Prikazy {
    QHash<QString, Prikaz> akce;      // object name -> command
    QHash<QString, Prikaz> obnovy;    // top-level menu object name -> refresh
    HtmlPrikaz htmlTag;               // all tag items of the Html menu
};

// One registration function per subsystem; each lives beside the commands it adds.
void RegistrujShell(Prikazy& p);      // shell/shell_prikazy.cpp
void RegistrujSoubory(Prikazy& p);    // shell/soubory.cpp (files, printing)
void RegistrujKodovani(Prikazy& p);   // shell/kodovani_prikazy.cpp (code pages)
void RegistrujEditaci(Prikazy& p);    // editing/edit_prikazy.cpp
void RegistrujHledani(Prikazy& p);    // editing/hled_prikazy.cpp (find, replace, go to)
void RegistrujHtml(Prikazy& p);       // html/html_prikazy.cpp
