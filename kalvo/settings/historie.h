#pragma once
// Numbered lists kept in sections of kalvo.ini, newest at key "1".
#include "settings/schema.h"
#include <QString>
#include <QStringList>

// Equal after raising only the letters a-z to capitals: the rule of every list.
bool RovnoAZ(const QString& a, const QString& b);

void HistoriePridej(const QString& cesta, const Ini::Seznam& seznam, const QString& hodnota);
void HistorieSmaz(const QString& cesta, const Ini::Seznam& seznam, int k);
// Entry k (1-based) as stored, decoded for quoted lists; empty for a gap.
QString HistorieCti(const QString& cesta, const Ini::Seznam& seznam, int k);
// Non-empty entries in order, without repeats (a-z folded): what a drop-down list shows.
QStringList HistorieNacti(const QString& cesta, const Ini::Seznam& seznam);
