#pragma once
// Printing a document's text: laid out with the editor's font over the printable
// page area, wrapped to its width, page after page.
#include <QString>

class QFont;
class QPrinter;
class Hostitel;

// Renders the whole text into an open-ready printer (any QPrinter, a PDF file too).
// Returns the number of pages printed, 0 when the printer could not be started.
int TiskniText(QPrinter& tiskarna, const QString& text, const QFont& pismo);

// "Tisk": the active document to the default printer, as one job, without a dialog.
void Tisk(Hostitel& fh);
