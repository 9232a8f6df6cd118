#pragma once
// A window's position, client size and maximised state in a section of kalvo.ini.
#include <QString>

class QWidget;

void UlozOkno(QWidget* w, const QString& sekce);
// sirka 0 keeps the window's width; a missing section gives sirka x vyska.
void NactiOkno(QWidget* w, const QString& sekce, int sirka, int vyska);
