#pragma once
// The go-to-line dialog "Přejít na".
#include <QDialog>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class Hostitel;

class TFGoto : public QDialog {
    Q_OBJECT
public:
    explicit TFGoto(Hostitel& fh);

    int posledniRadek() const { return m_n; }   // N, at least 1

    QLabel* Label1;
    QLabel* Label2;
    QComboBox* ComboBox1;
    QPushButton* BOK;
    QPushButton* BCancel;
    QMenu* MPOK;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool ComboBox1Exit();     // false: a warning was given and the focus is back
    void BOKClick();

    Hostitel& m_fh;
    int m_n = 1;
    bool m_kontrola = false;     // a check's warning is showing
    bool m_odmitnuto = false;    // the last check failed: the click that caused it is void
};
