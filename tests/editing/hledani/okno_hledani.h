#pragma once
// Main window fixtures shared by the find, replace and go-to tests.
#include "dialogtest.h"
#include "editing/hledani/hled.h"
#include "kalvotest.h"
#include "shell/okno/tfh.h"
#include "shell/editor/tmedit.h"

#include <QtTest>

inline TMEdit* Dokument(TFH& fh, const QString& text)
{
    TMEdit* m = fh.NewMemo(QStringLiteral("a.txt"));
    m->setText(text);
    m->setSel(0, 0);
    return m;
}
