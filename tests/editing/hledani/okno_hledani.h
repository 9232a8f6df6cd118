#pragma once
// Main window fixtures shared by the find, replace and go-to tests.
#include "editing/hledani/hled.h"
#include "kalvotest.h"
#include "shell/okno/tfh.h"
#include "shell/editor/tmedit.h"

#include <QtTest>
#include <functional>

inline TMEdit* Dokument(TFH& fh, const QString& text)
{
    TMEdit* m = fh.NewMemo(QStringLiteral("a.txt"));
    m->setText(text);
    m->setSel(0, 0);
    return m;
}

// Drives the next dialogs of the given class from inside their modal loop.
template <class D>
struct Obsluha {
    int pocet = 0;
    explicit Obsluha(std::function<void(D&)> f)
    {
        DialogSeam::Skriptuj([this, f](QDialog& d) {
            ++pocet;
            D* x = qobject_cast<D*>(&d);
            QVERIFY(x);
            // Shortcuts such as Enter through MPOK need the dialog active.
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            f(*x);
        });
    }
    ~Obsluha() { DialogSeam::Konec(); }
};

inline QStringList Zpravy()
{
    QStringList t;
    for (const ZpravaSeam::Zaznam& z : ZpravaSeam::Zaznamy())
        t << z.text;
    return t;
}
