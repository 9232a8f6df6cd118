#pragma once
// Driving the modal dialogs of a widget test from inside their modal loop.
#include "common/zpravadlg.h"
#include "hostitel/dialogy.h"

#include <QApplication>
#include <QDialog>
#include <QtTest>
#include <functional>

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
            // Shortcuts such as Enter through MPOK need the dialog active. A dialog counts
            // as active while its active owner is, before its own activation has come.
            d.activateWindow();
            QTRY_VERIFY(QApplication::activeWindow() == &d);
            f(*x);
        });
    }
    ~Obsluha() { DialogSeam::Konec(); }
};

// Texts of the message boxes shown so far.
inline QStringList Zpravy()
{
    QStringList t;
    for (const ZpravaSeam::Zaznam& z : ZpravaSeam::Zaznamy())
        t << z.text;
    return t;
}
