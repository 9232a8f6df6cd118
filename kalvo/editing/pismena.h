#pragma once
// Czech letter transforms of the Edit menu: case and removal of diacritics.
#include <QString>
#include <QStringView>

// The case table (22 accented pairs) plus a-z; every other character stays.
QString VelkaCZ(QStringView text);
QString MalaCZ(QStringView text);
// The 44 Czech letters of the code-page table to their plain letters; the rest stays.
QString BezDiakritiky(QStringView text);
