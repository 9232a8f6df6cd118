#pragma once
// "Kalvo - schránka": pages through the clipboard history one entry at a time and
// inserts the whole entry, or the part selected in it, into the active document.
#include <QDialog>

class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;
class Hostitel;
class TMEdit;

class TFSchranka : public QDialog {
    Q_OBJECT
public:
    explicit TFSchranka(Hostitel& fh);

    int cislo() const { return m_n; }   // the entry shown, 0 for none
    void PredDalsi(int krok);           // +1 an older entry, -1 a newer one
    void Vloz(bool doSchranky);

    TMEdit* MSchrMEdit;
    QWidget* Panel1;
    QToolButton* SBPred;
    QToolButton* SBDal;
    QLineEdit* ECislo;
    QPushButton* BV;
    QPushButton* BVS;
    QPushButton* BCancel;
    QMenu* PMenu;

protected:
    void showEvent(QShowEvent* e) override;

private:
    Hostitel& m_fh;
    QString m_adresar;
    int m_n = 0;
    bool m_zobrazen = false;
};
