#include "editing/radky_edit.h"

#include "editing/radky.h"
#include "shell/editor/tmedit.h"

int ZacatekRadku(const TMEdit& m)
{
    return m.lineStart(m.lineFromPos(m.selStart()));
}

int KonecRadku(const TMEdit& m)
{
    const int r = m.lineFromPos(KoncovyZnak(m.selStart(), m.selLength()));
    return m.lineStart(r) + m.lineLength(r);
}

void SmazRadek(TMEdit& m)
{
    m.setSel(m.selStart(), 0);
    const int a = ZacatekRadku(m);
    m.setSel(a, KonecRadku(m) - a + 1);
    m.replaceSel(QString());
}
