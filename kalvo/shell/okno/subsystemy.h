#pragma once
// The subsystems of the editor, each registering its commands, refreshes, hooks and
// items; the main window runs them in this order and names none of them itself.
#include "hostitel/prikazy.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

using Registrace = std::function<void(Prikazy&)>;

QList<Registrace> Subsystemy();

// What the subsystems begin at the program's start, before the window is built, so that
// it is ready sooner (the settings file ini, the start files as given); it lasts while
// the results are kept.
std::vector<std::shared_ptr<void>> ZacniPredOknem(const QString& ini, const QList<QByteArray>& soubory);
