#include "common/zpravadlg.h"

#include "common/okna.h"

#include <cerrno>
#include <cstring>

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QWindow>
#include <functional>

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

// Centred over nad by its outer size, whole on the screen.
void naStred(QWidget& box, const QWidget* nad)
{
    QRect g(QPoint(0, 0), VnejsiVelikost(box));
    g.moveCenter(nad->frameGeometry().center());
    if (const QScreen* s = nad->screen())
        g = NaPlose(g, s->availableGeometry());
    // Not framed yet, the box is put by its inside: the frame then comes around it.
    const QWindow* o = box.windowHandle();
    const QMargins m = o && o->frameMargins().isNull() ? VnejsiOkraj(box) : QMargins();
    box.move(g.topLeft() + QPoint(m.left(), m.top()));
}

// The box wraps a long text and takes its final size only as it is shown: placed then.
class Box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    std::function<void()> umisti;

protected:
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        if (umisti)
            umisti();
    }
};
}  // namespace

int ZpravaDlg(Druh druh, const QString& text, int tlacitka, const ZpravaVolba& volba)
{
    Seam& s = seam();
    if (s.aktivni) {
        QWidget* kotva = qobject_cast<QApplication*>(QCoreApplication::instance()) ? KotvaOkna() : nullptr;
        const bool videt = kotva && kotva->windowHandle() && kotva->windowHandle()->isExposed();
        s.zaznamy.append({druh, text, tlacitka, volba, kotva, videt});
        return s.odpovedi.isEmpty() ? TlZrus : s.odpovedi.takeFirst();
    }
    if (!volba.bezPipnuti)
        QApplication::beep();

    QWidget* rodic = KotvaOkna();
    Box box(ikona(druh), titulek(druh), QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"))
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
        box.umisti = [&box, &volba] { box.move(volba.pozice); };
    } else if (rodic) {
        // Placed by us: a window manager would put a box whose parent is not active yet
        // in the middle of the screen.
        box.umisti = [&box, rodic] { naStred(box, rodic->window()); };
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

QString PricinaChyby(int chyba)
{
    switch (chyba) {
    case ENOSPC:
        return QStringLiteral("Na disku není dost místa.");
    case EDQUOT:
        return QStringLiteral("Byla překročena disková kvóta.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Přístup byl odepřen.");
    case EROFS:
        return QStringLiteral("Systém souborů je jen pro čtení.");
    case ENOENT:
        return QStringLiteral("Soubor nebo složka neexistuje.");
    case ENOTDIR:
        return QStringLiteral("Část cesty není složka.");
    case EISDIR:
        return QStringLiteral("Je to složka, ne soubor.");
    case EINVAL:
        return QStringLiteral("Není to obyčejný soubor.");
    case EFBIG:
        return QStringLiteral("Soubor je pro tento systém souborů příliš velký.");
    case ENAMETOOLONG:
        return QStringLiteral("Jméno souboru je příliš dlouhé.");
    case ELOOP:
        return QStringLiteral("Příliš mnoho symbolických odkazů v cestě.");
    case EIO:
        return QStringLiteral("Chyba zařízení při čtení nebo zápisu.");
    case ENOMEM:
        return QStringLiteral("Nedostatek paměti.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Je otevřeno příliš mnoho souborů.");
    case ETXTBSY:
    case EBUSY:
        return QStringLiteral("Soubor je právě používán.");
    case EAGAIN:
        return QStringLiteral("Soubor je dočasně nedostupný.");
    case ESTALE:
        return QStringLiteral("Soubor na síťovém disku už není platný.");
    case EXDEV:
        return QStringLiteral("Soubor nelze přesunout na jiný disk.");
    case EMLINK:
        return QStringLiteral("Příliš mnoho odkazů na soubor.");
    default:
        return QStringLiteral("Systémová chyba: %1.").arg(QString::fromLocal8Bit(std::strerror(chyba)));
    }
}

QString ChybaIO(int chyba, const QString& cesta)
{
    return QStringLiteral("I/O error ") + QString::number(chyba) + QLatin1Char('\r') + cesta + QLatin1Char('\r')
           + PricinaChyby(chyba);
}
