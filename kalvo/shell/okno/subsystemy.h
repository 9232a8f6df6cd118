#pragma once
// The subsystems of the editor, each registering its commands, refreshes, hooks and
// items; the main window runs them in this order and names none of them itself.
#include "hostitel/prikazy.h"

#include <QList>
#include <functional>

using Registrace = std::function<void(Prikazy&)>;

QList<Registrace> Subsystemy();
