#pragma once
// The one message box of the program: every question and message goes through it.
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

enum class Druh { Varovani, Chyba, Informace, Potvrzeni };

enum Tlacitko : int {
    TlAno = 1,
    TlNe = 2,
    TlOK = 4,
    TlZrus = 8,
    TlVse = 16,
};

struct ZpravaVolba {
    bool bezPipnuti = false;        // the layout guard asks silently
    bool maPozici = false;          // placed at a point (replace confirmation)
    QPoint pozice;                  // global position of the box's top-left corner
    int vychozi = 0;                // the default button (Enter), 0 for the first one
};

// Shows the box modally, centred over the dialog that asks, else the active window, else
// the main window, and at least as wide as its caption; returns the button pressed
// (TlZrus when the box is closed without a button).
int ZpravaDlg(Druh druh, const QString& text, int tlacitka, const ZpravaVolba& volba = {});

// The general report of a failed read or write: "I/O error N", then the file's path and
// the cause in words.
QString ChybaIO(int chyba, const QString& cesta);
// The cause of errno chyba, in Czech.
QString PricinaChyby(int chyba);

// Test seam: while scripted, boxes are not shown; each takes the next answer
// (TlZrus when the queue is empty) and is recorded, with the window it would stand over
// and whether that window was on the screen by then.
namespace ZpravaSeam {
struct Zaznam {
    Druh druh;
    QString text;
    int tlacitka;
    ZpravaVolba volba;
    QPointer<QWidget> kotva;
    bool kotvaVidet;
};
void Skriptuj(const QList<int>& odpovedi);
void Pridej(int odpoved);
void Konec();                       // back to real boxes
bool Aktivni();
QList<Zaznam>& Zaznamy();
}  // namespace ZpravaSeam
