#include "common/zpravadlg.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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

struct Popis { int tl; const char* text; QMessageBox::ButtonRole role; };
// Our own captions: Qt's translated standard buttons would rename them.
const Popis popisy[] = {
    {TlAno, "&Yes", QMessageBox::YesRole},
    {TlNe, "&No", QMessageBox::NoRole},
    {TlOK, "OK", QMessageBox::AcceptRole},
    {TlZrus, "Cancel", QMessageBox::RejectRole},
    {TlVse, "&All", QMessageBox::YesRole},
};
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

    QWidget* rodic = QApplication::activeWindow();
    QMessageBox box(ikona(druh), titulek(druh), QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                                    .replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    QMessageBox::NoButton, rodic);
    QHash<QAbstractButton*, int> mapa;
    QAbstractButton* vychozi = nullptr;
    bool maZrus = false;
    for (const Popis& p : popisy) {
        if (!(tlacitka & p.tl))
            continue;
        QPushButton* b = box.addButton(QString::fromUtf8(p.text), p.role);
        mapa.insert(b, p.tl);
        if (!vychozi)
            vychozi = b;
        if (p.tl == TlZrus) {
            box.setEscapeButton(b);
            maZrus = true;
        }
    }
    if (mapa.isEmpty()) {
        QPushButton* b = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        mapa.insert(b, TlOK);
    }
    if (vychozi)
        box.setDefaultButton(qobject_cast<QPushButton*>(vychozi));
    if (!maZrus && mapa.size() == 1)
        box.setEscapeButton(mapa.begin().key());
    if (volba.maPozici) {
        box.adjustSize();
        box.move(volba.pozice);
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
