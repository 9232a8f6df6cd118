#pragma once
// What a subsystem keeps with one document: a child object of its editor, so that it
// goes with the document and never outlives it.
#include "shell/editor/tmedit.h"

// T: a QObject with Q_OBJECT and a constructor taking the editor as parent.
template <class T>
T& Priloha(TMEdit* m)
{
    if (T* p = m->findChild<T*>(QString(), Qt::FindDirectChildrenOnly))
        return *p;
    return *new T(m);
}
