#pragma once
// The spelling dialog "Pravopis": the rejected word, its replacement and the
// engine's suggestions. Its result tells the run what to do.
#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TFPravopis : public QDialog {
    Q_OBJECT
public:
    enum Vysledek { Preskocit = 1, Zrusit = 2, PreskakovatVse = 3, Zamenit = 4, ZamenovatVse = 5, Pridat = 6 };

    explicit TFPravopis(QWidget* parent);
    void Nastav(const QString& slovo, const QStringList& navrhy);   // fills ENeni, LBNavrh, EZmena

    QLineEdit* ENeni;
    QLineEdit* EZmena;
    QListWidget* LBNavrh;
    QPushButton* BPreskoc;
    QPushButton* BPreskocVse;
    QPushButton* BZamena;
    QPushButton* BZamenaVse;
    QPushButton* BPridat;
    QPushButton* BCancel;

    void reject() override;   // Escape and closing cancel the run like "Cancel"

private:
    QPushButton* tlacitko(const char* jmeno, const QString& text, int vysledek);
};
