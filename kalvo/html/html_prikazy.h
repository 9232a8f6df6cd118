#pragma once
// The Html menu's commands, also run by the HTML tree panel.
class TFH;

// Inserts the template of a catalogue code around the active document's selection.
void VlozHTML(TFH& fh, int kod);
// A new tab holding the skeleton of an HTML page.
void NovyHTML(TFH& fh);
// Saves the active document and opens a saved .htm/.html page with the desktop's handler.
void MTViewClick(TFH& fh);
// Enables the menu's items while a document is open.
void MHtmlClick(TFH& fh);
