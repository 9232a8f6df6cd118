#pragma once
// The HTML tree panel beside the tabs: a mirror of the Html menu whose nodes run the
// menu's commands on double-click.
class Hostitel;
class QMenu;
class QTreeWidget;

// Set while the Html submenu "Vlastní" and the tree no longer match the HTML text file.
// Set when the window is made; whoever rebuilds the submenu clears it.
struct VlastniStav {
    bool ObnovVlastni = true;
};

// Shows the panel (width from the settings, filled afresh) or hides it (width stored).
void ZmenaVisibleHTMLStrom(Hostitel& fh, bool zobrazit);
bool JeStromVidet(Hostitel& fh);
// The panel's tree; nullptr until it is first shown.
QTreeWidget* DejStrom(Hostitel& fh);

// Fills the tree from the menu, depth first, leaving out the last k items of its top
// level and every separator; each node keeps its item's tag as its code.
void StromDleMenu(QMenu* menu, QTreeWidget* strom, int k);
// Runs the selected node's command.
void TreeHT1DblClick(Hostitel& fh);
// Runs the first item below the menu whose tag is kod; a disabled item does nothing.
void KlikDleTagu(QMenu* menu, int kod);
