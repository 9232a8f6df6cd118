#include "shell/prikazy.h"

void RegistrujHtml(Prikazy&) {}
