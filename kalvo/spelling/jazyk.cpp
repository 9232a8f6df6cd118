#include "spelling/jazyk.h"

int JazykNastaveni(int lang)
{
    switch (lang) {
    case 2: return 1051;
    case 3: return 1031;
    case 4: return 2057;
    case 5: return 1033;
    default: return 1029;
    }
}

QString ZnackaJazyka(int jazyk)
{
    switch (jazyk) {
    case 1029: return QStringLiteral("cs_CZ");
    case 1051: return QStringLiteral("sk_SK");
    case 1031: return QStringLiteral("de_DE");
    case 2057: return QStringLiteral("en_GB");
    case 1033: return QStringLiteral("en_US");
    default: return {};
    }
}

int VychoziVarianta(int jazyk) { return jazyk % 1024 + 1024; }
