#pragma once
// What every dialog of the commands needs: the modal run with its test seam and the
// placement beside the main window.
#include <functional>

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QWidget;

// Shows a dialog modally and returns its result.
int SpustDialog(QDialog& d);

// Test seam in the manner of ZpravaSeam: while scripted, the operator is called from
// inside each dialog's modal loop; a dialog it leaves open is then cancelled.
namespace DialogSeam {
void Skriptuj(std::function<void(QDialog&)> obsluha);
void Konec();                       // back to the user
bool Aktivni();
}  // namespace DialogSeam

// Pops a menu up at kde and returns the item chosen (already run), or nullptr.
QAction* SpustMenu(QMenu& m, const QPoint& kde);

// Test seam of the pop-up menus: while scripted, the operator gets the menu instead of
// the user and returns the item to choose (nullptr: the menu is closed).
namespace MenuSeam {
void Skriptuj(std::function<QAction*(QMenu&)> obsluha);
void Konec();
}  // namespace MenuSeam

// Right edge on the main window's right edge, top on its top.
void UmistiVpravoNahoru(QWidget& d, const QWidget& fh);
