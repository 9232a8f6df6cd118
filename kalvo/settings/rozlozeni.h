#pragma once
// Keyboard layouts named the X keyboard way, turned into the four hex digits of
// their language identifier (CisloKlavesnice).
#include <QByteArray>
#include <QString>

struct Rozlozeni { QString kod; QString varianta; };

// Layout and variant of group `skupina` from the _XKB_RULES_NAMES property
// (rules, model, layouts, variants, options, each ended by a NUL byte).
// An empty code when the property names fewer layouts.
Rozlozeni RozlozeniZPravidel(const QByteArray& vlastnost, int skupina);
int PocetRozlozeni(const QByteArray& vlastnost);

// "0000" (neutral) for a layout, group name or territory not in the table.
QString CisloRozlozeni(const Rozlozeni& r);
QString CisloSkupiny(const QString& jmeno);      // group names such as "Czech (QWERTY)"
QString CisloUzemi(const QString& kodUzemi);     // ISO territory such as "CZ"

// A short indication of a number's language: the first two letters of its English
// name ("Cz" for "0405"); empty for a number not in the table.
QString ZkratkaJazyka(const QString& cislo);
