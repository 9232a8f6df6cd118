#pragma once
// How well a colour reads on its background, measured as the accessibility guidelines
// (WCAG 2) measure it, and the nearest colour that reads well enough.
#include <QColor>

// Text this far from its background reads for most people (the guidelines' level AA).
constexpr double NejmensiKontrast = 4.5;

// The contrast ratio of two colours: 1 (alike) to 21 (black and white).
double Kontrast(const QColor& a, const QColor& b);

// A colour with the least contrast on pozadi: barva itself when it has it, else barva
// moved towards black or white (whichever pozadi leaves more room for) just far enough.
QColor CitelnaBarva(const QColor& barva, const QColor& pozadi);
