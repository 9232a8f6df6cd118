#pragma once
// The user texts as menu commands: the Html submenu "Vlastní", the Ctrl+Space pop-up
// and the insert texts at the end of "Vlož&it" with their shortcuts.
#include <QString>

class Hostitel;
class QMenu;

namespace Vlastni {
constexpr int Html = 1;         // kalvo_hu.dtn
constexpr int Vlozit = 2;       // kalvo_pu.dtn
constexpr int Zkratek = 19;     // Ctrl+1 ... Ctrl+9, Shift+Ctrl+0 ... Shift+Ctrl+9
constexpr int ZakladTagu = 1000;
}  // namespace Vlastni

// Which list the dialog being opened edits: 1 HTML texts, 2 insert texts.
struct VlastniRezim {
    int RezimVlastni = Vlastni::Html;
};

// Full path of a list's file in the program folder.
QString CestaVlastnich(const Hostitel& fh, int seznam);

// Keeps the first A + 1 items of M and puts after them one item per record of the
// list's file: caption its description, tag -(1000 + position), running VlozVlastni.
// With zkratky the first 19 get Ctrl+1 ... Shift+Ctrl+9; keys beyond the last record
// stay taken by hidden items, so that they never type into the document. Texts that would
// not fit on the window's screen go into submenus (po_obrazovkach.h), keeping their keys.
// False when a record could not be read (reported); the items read so far stay.
bool MenuDleUser(Hostitel& fh, int seznam, int A, QMenu* M, bool zkratky = false);

// Puts the record -tag - 1000 of the list before and after the active document's
// selection, or in its place; LF characters are dropped. One undo step.
void VlozVlastni(Hostitel& fh, int tag, int seznam);

// "Vlož&it": rebuilt when the insert text file or the window's screen changed since the last build, then
// its items follow the document (the editor item stays enabled).
void MVlozitClick(Hostitel& fh);
// The same after each command-state refresh while a document is open.
void ObnovVlozitPriStavu(Hostitel& fh);
// Html › "Vlastní": rebuilt while ObnovVlastni is set, which it then clears, or when the
// window is on a screen of another size than at the last build.
void MTUserClick(Hostitel& fh);
// Ctrl+Space: the HTML texts in a pop-up at the mouse pointer.
void MHtmlVlClick(Hostitel& fh);
// The dialog changed a file: the menus are rebuilt at their next refresh.
void ZmenaVlastnich(Hostitel& fh);
// The pop-up of the last MHtmlVlClick, nullptr before.
QMenu* DejVlastniPopup(Hostitel& fh);
