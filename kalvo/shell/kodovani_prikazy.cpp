#include "shell/prikazy.h"

void RegistrujKodovani(Prikazy&) {}
