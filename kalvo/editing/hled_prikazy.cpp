#include "shell/prikazy.h"

void RegistrujHledani(Prikazy&) {}
