#pragma once
// The find dialog "Hledání"; the replace dialog builds on it. Also the run of every
// dialog of find, replace and go to line, with its test seam.
#include <QDialog>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class TFH;

// Shows a dialog modally. While a test hands in an operator, it is called from inside
// the modal loop with the dialog; a dialog it leaves open is then cancelled.
int SpustDialog(QDialog& d);
namespace DialogSeam {
void Nastav(std::function<void(QDialog&)> obsluha);   // empty: back to the user
}

// Right edge on the main window's right edge, top on its top.
void UmistiVpravoNahoru(QWidget& d, const QWidget& fh);

class TFHled : public QDialog {
    Q_OBJECT
public:
    // sNahradou adds the replace dialog's "Zaměnit za:" field.
    explicit TFHled(TFH& fh, bool sNahradou = false);

    int rozsah() const;     // 0 whole document, 1 selection
    int smer() const;       // 0 forward, 1 backward
    int pocatek() const;    // 0 from the caret, 1 from the beginning or end
    int soubor() const;     // 0 active document, 1 all
    void nastavRozsah(int v);
    void nastavSoubor(int v);

    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QCheckBox* ChCela;
    QCheckBox* ChVel;
    QGroupBox* RRozsah;
    QGroupBox* RSmer;
    QGroupBox* RPocatek;
    QGroupBox* RSoubor;
    QPushButton* BOK;
    QPushButton* BCancel;
    QMenu* PMZnak;
    QMenu* MPOK;

protected:
    virtual void BOKClick();
    TFH& m_fh;

private:
    QGroupBox* skupina(const char* jmeno, const QString& titulek, const QString& a,
                       const QString& b, QButtonGroup*& g);
    void pripravPole(QComboBox* c);
    void NastavDleM();
    void RRozsahClick();
    void RSouborClick();

    QButtonGroup* m_rozsah;
    QButtonGroup* m_smer;
    QButtonGroup* m_pocatek;
    QButtonGroup* m_soubor;
    QComboBox* m_poleZnaku = nullptr;   // the field PMZnak was opened on
};
