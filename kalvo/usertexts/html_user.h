#pragma once
// The user-text editor: one record of a list at a time, written to the file only by
// the toolbar's actions. One dialog per list, beside the main window, not blocking it.
#include "hostitel/zkratky.h"
#include "usertexts/zaznam.h"

#include <QDialog>

class Hostitel;
class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QStatusBar;
class QTabWidget;
class QToolBar;
namespace Ui {
class TFHtmlUser;
}

class TFHtmlUser : public QDialog {
    Q_OBJECT
public:
    // The list comes from the main window's RezimVlastni: 2 insert texts, else HTML texts.
    explicit TFHtmlUser(Hostitel& fh);

    int pozice() const { return m_pozice; }
    const QString& sekce() const { return m_sekce; }

    void CtiZ(int& pozice);
    TVlastniZaznam NaplnZaznam() const;
    static QString DejUsek(int k, QPlainTextEdit* editor);
    bool JeZmena() const;
    void NastavNeZmena();
    bool DotazPokrBezUloz();
    QPlainTextEdit* DejActREdit() const;

    void SPrvniClick();
    void SPredchClick();
    void SDalsiClick();
    void SPoslClick();
    void SAPrepisClick();
    void SAPKonecClick();
    void SAPNaClick();
    void SAPZaClick();
    void SADeleteClick();

    // The text editors' context menu: its items follow the active editor when it opens.
    void ObnovKontext();

    QToolBar* Pochod;
    QToolBar* Akce;
    QLineEdit* EPoradi;
    QLineEdit* EPopis;
    QCheckBox* CBPrepsat;
    QTabWidget* Zalozky;
    QPlainTextEdit* RPred;
    QPlainTextEdit* RZa;
    QStatusBar* Stav;   // the hint of the field under the mouse, else of the focused one
    QMenu* PMenu;
    QAction* MZpet;
    QAction* MZnova;
    QAction* MVelka;
    QAction* MMala;
    QAction* MKopirovat;
    QAction* MVyjmout;
    QAction* MOdstranit;
    QAction* MVlozit;
    QAction* MOznacitVse;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;   // Escape closes with the question, as the window's close does

private:
    void pripojListy(const Ui::TFHtmlUser& ui);
    Zkratky postavMenu();
    void vloz(int pozice);    // the "Přidej" actions: what the controls show as a new record
    void zmeneno();
    void pismena(bool velka);
    void kopiruj(bool vyjmout);
    void vlozSchranku();
    void ukazNapovedu(const QString& tip = QString());

    Hostitel& m_fh;
    int m_seznam;
    QString m_sekce;
    QString m_cesta;
    int m_pozice = 1;
};

// Opens the dialog of the list (1 HTML texts, 2 insert texts), or raises the one open.
void OtevriVlastni(Hostitel& fh, int seznam);
// Closes the open dialogs, each with its question; false when one stays open.
bool ZavriVlastni(Hostitel& fh);
