#include "common/zpravadlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

namespace {
struct Seam {
    bool aktivni = false;
    QList<int> odpovedi;
    QList<ZpravaSeam::Zaznam> zaznamy;
};
Seam& seam()
{
    static Seam s;
    return s;
}

QString titulek(Druh d)
{
    switch (d) {
    case Druh::Varovani: return QStringLiteral("Warning");
    case Druh::Chyba: return QStringLiteral("Error");
    case Druh::Informace: return QStringLiteral("Information");
    case Druh::Potvrzeni: return QStringLiteral("Confirm");
    }
    return {};
}

QMessageBox::Icon ikona(Druh d)
{
    switch (d) {
    case Druh::Varovani: return QMessageBox::Warning;
    case Druh::Chyba: return QMessageBox::Critical;
    case Druh::Informace: return QMessageBox::Information;
    case Druh::Potvrzeni: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

struct Popis { int tl; const char* text; };
// Our own captions: Qt's translated standard buttons would rename them. They stand in
// this order on every desktop ("&All" last, away from "&Yes"): one role for all keeps
// the button box from reordering them by the platform's rules.
const Popis popisy[] = {
    {TlAno, "&Yes"},
    {TlNe, "&No"},
    {TlOK, "OK"},
    {TlZrus, "Cancel"},
    {TlVse, "&All"},
};

// The window the box belongs to: the dialog that asks, else the active window, else the
// main window (just after a dialog closes no window is active yet).
QWidget* kotva()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible())
            return w;
    return nullptr;
}

// Title bars also hold an icon and the window buttons beside the caption.
constexpr int MistoTitulku = 150;

void sirkaProTitulek(QMessageBox& box)
{
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    auto* l = qobject_cast<QGridLayout*>(box.layout());
    if (l)
        l->addItem(new QSpacerItem(fm.horizontalAdvance(box.windowTitle()) + MistoTitulku, 0,
                                   QSizePolicy::Minimum, QSizePolicy::Minimum),
                   l->rowCount(), 0, 1, l->columnCount());
}

void naStred(QMessageBox& box, const QWidget* nad)
{
    box.adjustSize();
    const QRect r = nad->frameGeometry();
    QRect g(QPoint(0, 0), box.frameGeometry().size());
    g.moveCenter(r.center());
    if (const QScreen* s = nad->screen()) {
        const QRect a = s->availableGeometry();
        g.moveLeft(qBound(a.left(), g.left(), qMax(a.left(), a.right() - g.width())));
        g.moveTop(qBound(a.top(), g.top(), qMax(a.top(), a.bottom() - g.height())));
    }
    box.move(g.topLeft());
}
}  // namespace

int ZpravaDlg(Druh druh, const QString& text, int tlacitka, const ZpravaVolba& volba)
{
    Seam& s = seam();
    if (s.aktivni) {
        s.zaznamy.append({druh, text, tlacitka, volba});
        return s.odpovedi.isEmpty() ? TlZrus : s.odpovedi.takeFirst();
    }
    if (!volba.bezPipnuti)
        QApplication::beep();

    QWidget* rodic = kotva();
    QMessageBox box(ikona(druh), titulek(druh), QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                                    .replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    QMessageBox::NoButton, rodic);
    QHash<QAbstractButton*, int> mapa;
    QAbstractButton* vychozi = nullptr;
    bool maZrus = false;
    for (const Popis& p : popisy) {
        if (!(tlacitka & p.tl))
            continue;
        QPushButton* b = box.addButton(QString::fromUtf8(p.text), QMessageBox::ActionRole);
        mapa.insert(b, p.tl);
        if (volba.vychozi ? p.tl == volba.vychozi : !vychozi)
            vychozi = b;
        if (p.tl == TlZrus) {
            box.setEscapeButton(b);
            maZrus = true;
        }
    }
    if (mapa.isEmpty()) {
        QPushButton* b = box.addButton(QStringLiteral("OK"), QMessageBox::ActionRole);
        mapa.insert(b, TlOK);
    }
    if (vychozi)
        box.setDefaultButton(qobject_cast<QPushButton*>(vychozi));
    if (!maZrus && mapa.size() == 1)
        box.setEscapeButton(mapa.begin().key());
    sirkaProTitulek(box);
    if (volba.maPozici) {
        box.adjustSize();
        box.move(volba.pozice);
    } else if (rodic) {
        // Placed by us: a window manager would put a box whose parent is not active yet
        // in the middle of the screen.
        naStred(box, rodic->window());
    }
    box.exec();
    return mapa.value(box.clickedButton(), TlZrus);
}

namespace ZpravaSeam {
void Skriptuj(const QList<int>& odpovedi)
{
    seam().aktivni = true;
    seam().odpovedi = odpovedi;
    seam().zaznamy.clear();
}
void Pridej(int odpoved) { seam().odpovedi.append(odpoved); }
void Konec()
{
    seam().aktivni = false;
    seam().odpovedi.clear();
}
bool Aktivni() { return seam().aktivni; }
QList<Zaznam>& Zaznamy() { return seam().zaznamy; }
}  // namespace ZpravaSeam
