#pragma once
// The Html menu's commands, also run by the HTML tree panel.
class Hostitel;

// The Html menu's switch for the whole run.
struct HtmlStav {
    bool HTMLInfoAnoNE = true;      // "Zobrazit popis parametrů"
};

// Inserts the template of a catalogue code around the active document's selection.
void VlozHTML(Hostitel& fh, int kod);
// A new tab holding the skeleton of an HTML page.
void NovyHTML(Hostitel& fh);
// Saves the active document and opens a saved .htm/.html page with the desktop's handler.
void MTViewClick(Hostitel& fh);
// Enables the menu's items while a document is open.
void MHtmlClick(Hostitel& fh);
// Replaces the selection by the colour chosen in the colour dialog, as six hex digits.
void MTColorClick(Hostitel& fh);
// Removes the brackets of optional attributes inside the selection.
void MTZavPrycClick(Hostitel& fh);
