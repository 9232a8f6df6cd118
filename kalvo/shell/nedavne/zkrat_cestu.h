#pragma once
#include <QString>

// The display form of a path in a menu caption of about `sirka` characters: a shorter
// path whole (a bare two-character drive with a separator added), a longer one as its
// first three characters, "..", and the longest tail from a separator that is shorter
// than sirka - 5, or else its last sirka - 4 characters.
QString ZkratCestu(int sirka, const QString& cesta);
