#pragma once
// The find dialog "Hledání"; the replace dialog builds on it.
#include "hostitel/dialogy.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class Hostitel;

class TFHled : public QDialog {
    Q_OBJECT
public:
    // sNahradou adds the replace dialog's "Zaměnit za:" field.
    explicit TFHled(Hostitel& fh, bool sNahradou = false);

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
    Hostitel& m_fh;

private:
    QButtonGroup* skupina(QGroupBox* box);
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
