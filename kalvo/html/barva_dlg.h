#pragma once
// The platform's colour dialog, with a test seam in the manner of ZpravaSeam: while
// scripted, no dialog is shown and each call takes the next scripted answer.
#include <QColor>
#include <QList>

class QWidget;

// Shows the dialog with vychozi preselected. Returns false on Cancel; else the colour.
bool ZobrazBarvaDlg(QWidget* rodic, const QColor& vychozi, QColor& vybrana);

namespace BarvaDlgSeam {
void Skriptuj(const QList<QColor>& odpovedi);   // an invalid colour (or none left) = Cancel
void Konec();
bool Aktivni();
QList<QColor>& Zaznamy();                       // the colour each dialog preselected
}  // namespace BarvaDlgSeam
