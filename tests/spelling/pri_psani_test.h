#pragma once
// What the tests of the check while typing ask of a window and its documents.
#include "shell/editor/tmedit.h"
#include "shell/okno/tfh.h"
#include "hostitel/dialogy.h"
#include "spelling/pri_psani.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QtTest>

inline KontrolaPriPsani* Kontrola(TMEdit* m) { return m->findChild<KontrolaPriPsani*>(QString(), Qt::FindDirectChildrenOnly); }

// Lets the idle check run until it has nothing left to do.
inline bool Dokonci(TMEdit* m, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    do {
        QCoreApplication::processEvents();
        if (Kontrola(m) && Kontrola(m)->hotovo())
            return true;
    } while (t.elapsed() < ms);
    return false;
}

// The underlined words, in order.
inline QStringList Podtrzena(const TMEdit* m)
{
    QStringList r;
    for (int p = 0; p < m->length();) {
        const int k = m->indicatorEnd(KontrolaPriPsani::Chyba, p);
        if (m->indicatorAt(KontrolaPriPsani::Chyba, p))
            r << m->textRange(p, k);
        p = k;
    }
    return r;
}

// The captions of the context menu opened on the character at p, and the menu's choice
// of the item named vyber (nothing chosen when empty).
inline QStringList Kontext(TMEdit* m, int p, const QString& vyber = QString())
{
    QStringList polozky;
    MenuSeam::Skriptuj([&](QMenu& menu) -> QAction* {
        QAction* zvolena = nullptr;
        for (QAction* a : menu.actions()) {
            polozky << (a->isSeparator() ? QStringLiteral("-") : a->text());
            if (!vyber.isEmpty() && a->text() == vyber)
                zvolena = a;
        }
        return zvolena;
    });
    QWidget* v = static_cast<QAbstractScrollArea*>(m->sciWidget())->viewport();
    const QPoint g = m->posToGlobal(p) + QPoint(2, 3);
    QContextMenuEvent e(QContextMenuEvent::Mouse, v->mapFromGlobal(g), g);
    QCoreApplication::sendEvent(v, &e);
    MenuSeam::Konec();
    return polozky;
}

// Typed a key at a time (ASCII, as the test's keyboard has it), each handled as the user's would be.
inline void Pis(TMEdit* m, const QString& text)
{
    for (QChar c : text) {
        QTest::keyClicks(m->sciWidget(), QString(c));
        QCoreApplication::processEvents();
    }
}

// The check's hint in the status bar, empty when there is none.
inline QString Napoveda(TFH& fh)
{
    QString t;
    for (const QLabel* l : fh.statusBar()->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Kontrola při psaní")))
            t = l->text();
    return t;
}
