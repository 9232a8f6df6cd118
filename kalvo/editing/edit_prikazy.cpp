#include "shell/prikazy.h"

void RegistrujEditaci(Prikazy&) {}
