#pragma once
// Every section and key of kalvo.ini, spelled once.
#include <QString>

namespace Ini {
inline const QString Soubor = QStringLiteral("kalvo.ini");

inline const QString Nastaveni = QStringLiteral("Nastaveni");
inline const QString Zalomeni = QStringLiteral("Zalomeni");
inline const QString Prazdny = QStringLiteral("Prazdny");
inline const QString UlozCZ = QStringLiteral("UlozCZ");
inline const QString UlozCZCislo = QStringLiteral("UlozCZCislo");

inline const QString Font = QStringLiteral("Font");
inline const QString FontName = QStringLiteral("Name");
inline const QString FontSize = QStringLiteral("Size");

inline const QString Vzhled = QStringLiteral("Vzhled");
inline const QString Panel = QStringLiteral("panel");
inline const QString Autoload = QStringLiteral("autoload");
inline const QString Autosave = QStringLiteral("autosave");
inline const QString CislaRadek = QStringLiteral("cislaradek");
inline const QString Obarveni = QStringLiteral("obarveni");

inline const QString HTMLStrom = QStringLiteral("HTMLStrom");
inline const QString Anone = QStringLiteral("anone");
inline const QString Poslanone = QStringLiteral("poslanone");
inline const QString Width = QStringLiteral("width");

inline const QString Pravopis = QStringLiteral("Pravopis");
inline const QString IgnHTML = QStringLiteral("ignHTML");
inline const QString IgnCAPS = QStringLiteral("ignCAPS");
inline const QString Ign123 = QStringLiteral("ign123");
inline const QString IgnLOM = QStringLiteral("ignLOM");
inline const QString Lang = QStringLiteral("Lang");
inline const QString PriPsani = QStringLiteral("PriPsani");

// Window placements.
inline const QString Okno = QStringLiteral("Okno");
inline const QString HTMLUser = QStringLiteral("HTMLUser");
inline const QString PASTEUser = QStringLiteral("PASTEUser");
inline const QString State = QStringLiteral("State");
inline const QString Left = QStringLiteral("Left");
inline const QString Top = QStringLiteral("Top");
inline const QString OknoWidth = QStringLiteral("Width");
inline const QString OknoHeight = QStringLiteral("Height");

// Hand-over between instances.
inline const QString Soubory = QStringLiteral("Soubory");
inline const QString Pocet = QStringLiteral("pocet");

// Numbered lists: section and capacity.
struct Seznam { QString sekce; int kapacita; bool uvozovky; };
inline const Seznam Historie{QStringLiteral("Historie"), 20, false};
inline const Seznam HistorieAdr{QStringLiteral("Historie-adr"), 10, false};
inline const Seznam OblibeneAdr{QStringLiteral("Oblibene-adr"), 10, false};
inline const Seznam FindTXT{QStringLiteral("FindTXT"), 20, true};
inline const Seznam ReplTXT{QStringLiteral("ReplTXT"), 20, true};
inline const Seznam Goto{QStringLiteral("Goto"), 20, false};
}  // namespace Ini
