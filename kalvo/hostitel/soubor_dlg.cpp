#include "hostitel/soubor_dlg.h"

#include "common/okna.h"
#include "hostitel/dialogy.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {
struct Seam {
    bool aktivni = false;
    QList<SouborDlgSeam::Odpoved> odpovedi;
    QList<SouborDlg> zaznamy;
};
Seam& seam()
{
    static Seam s;
    return s;
}

// The dialogs keep their last starting folder between uses.
QString& posledni(bool ulozit)
{
    static QString otevreni, ulozeni;
    return ulozit ? ulozeni : otevreni;
}

// "*.*" means every file; here names without a dot count too.
QString qtFiltr(const SouborFiltr& f)
{
    QStringList vzory = f.vzory.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& v : vzory)
        if (v == QLatin1String("*.*"))
            v = QStringLiteral("*");
    return f.popis + QStringLiteral(" (") + vzory.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// Qt's directory mode refuses a folder that does not exist yet and disables its button
// for it; this chooser takes such a folder as typed.
class SlozkaDlg : public QFileDialog {
public:
    SlozkaDlg(QWidget* rodic, const QString& adresar)
        : QFileDialog(rodic, QStringLiteral("Výběr adresáře"), adresar)
    {
        setObjectName(QStringLiteral("SlozkaDlg"));
        setOption(DontUseNativeDialog);
        setOption(ShowDirsOnly);
        setFileMode(Directory);
        if (auto* pole = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            // Connected after the dialog's own check, so it has the last word.
            connect(pole, &QLineEdit::textChanged, this, [this](const QString& t) {
                if (!t.trimmed().isEmpty())
                    if (QPushButton* b = tlacitko())
                        b->setEnabled(true);
            });
    }

    void accept() override
    {
        const QStringList v = selectedFiles();
        if (v.size() == 1 && !QFileInfo::exists(v.constFirst())) {
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }

private:
    QPushButton* tlacitko() const
    {
        auto* b = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        return b ? b->button(QDialogButtonBox::Open) : nullptr;
    }
};

bool VyberSlozku(const SouborDlg& d, QString& vybrano)
{
    const QString adresar = QFileInfo(d.adresar).isDir() ? d.adresar : QDir::homePath();
    SlozkaDlg dlg(KotvaOkna(), adresar);
    if (SpustDialog(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    vybrano = QDir::cleanPath(dlg.selectedFiles().constFirst());
    return true;
}
}  // namespace

bool ZobrazSouborDlg(const SouborDlg& d, QString& vybrano, int& vybranyFiltr)
{
    Seam& s = seam();
    if (s.aktivni) {
        s.zaznamy.append(d);
        const SouborDlgSeam::Odpoved o = s.odpovedi.isEmpty() ? SouborDlgSeam::Odpoved{} : s.odpovedi.takeFirst();
        if (o.jmeno.isEmpty())
            return false;
        vybrano = o.jmeno;
        vybranyFiltr = o.filtr >= 0 ? o.filtr : d.filtr;
        return true;
    }
    if (d.slozka)
        return VyberSlozku(d, vybrano);

    QString adresar = d.adresar.isEmpty() ? posledni(d.ulozit) : d.adresar;
    if (adresar.isEmpty() || !QFileInfo(adresar).isDir())
        adresar = QDir::currentPath();
    // Owned by the window that asks: just after a message box the active window is still
    // that closed box, and a dialog of a hidden owner opens in the middle of the screen.
    QFileDialog dlg(KotvaOkna(), d.ulozit ? QStringLiteral("Uložit jako") : QStringLiteral("Otevřít"), adresar);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    // The overwrite question is the caller's, after the extension is complete.
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    dlg.setAcceptMode(d.ulozit ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(d.ulozit ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filtry;
    for (const SouborFiltr& f : d.filtry)
        filtry << qtFiltr(f);
    dlg.setNameFilters(filtry);
    if (d.filtr >= 0 && d.filtr < filtry.size())
        dlg.selectNameFilter(filtry.at(d.filtr));
    if (!d.jmeno.isEmpty())
        dlg.selectFile(d.jmeno);
    if (SpustDialog(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    vybrano = dlg.selectedFiles().constFirst();
    vybranyFiltr = qMax(0, filtry.indexOf(dlg.selectedNameFilter()));
    posledni(d.ulozit) = QFileInfo(vybrano).absolutePath();
    return true;
}

namespace SouborDlgSeam {
void Skriptuj(const QList<Odpoved>& odpovedi)
{
    seam().aktivni = true;
    seam().odpovedi = odpovedi;
    seam().zaznamy.clear();
}
void Konec()
{
    seam() = Seam{};
}
bool Aktivni() { return seam().aktivni; }
QList<SouborDlg>& Zaznamy() { return seam().zaznamy; }
}  // namespace SouborDlgSeam
