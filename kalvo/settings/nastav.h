#pragma once
// The settings dialog "Kalvo - nastavení": reads every value it edits when it opens
// and writes them all back on "OK" only.
#include <QDialog>

class IniDavka;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;

class TFNastav : public QDialog {
    Q_OBJECT
public:
    // okno: the main window it is centred over; ini: the settings file.
    TFNastav(QWidget& okno, const QString& ini);

    int jazyk() const { return m_jazyk; }   // the tag of CBPLang, 1-based

    QTabWidget* PageControl1;
    // "Oblíbené adresáře"
    QListWidget* List1;
    QLineEdit* Edit1;
    QPushButton* Vyber;
    QPushButton* Button3;    // up
    QPushButton* Button4;    // "Vymaž"
    QPushButton* Button5;    // "Vymaž vše"
    QPushButton* Button7;    // down
    QPushButton* Button6;    // "Přidej"
    QPushButton* Button10;   // "Přepiš"
    // "Font"
    QComboBox* FontComboBox1;
    QSpinBox* FVel;
    QPlainTextEdit* Memo1;
    // "Vzhled", "Ostatní"
    QCheckBox* ChZalom;
    QGroupBox* RGZHtmlStrom;
    QCheckBox* ChPrazdny;
    // "Kódování"
    QCheckBox* ChUlozCZ;
    QLineEdit* EKlCislo;
    QLineEdit* EAktKlCislo;
    QLineEdit* EAktKlZkr;
    QTimer* Timer1;
    // "Pravopis"
    QComboBox* CBPLang;
    QCheckBox* CBPIgnHTML;
    QCheckBox* CBPIgnCAPS;
    QCheckBox* CBPIgn123;
    QCheckBox* CBPIgnLOM;
    QCheckBox* CBPPriPsani;   // the check while typing

    QPushButton* Button1;    // "OK"
    QPushButton* Button2;    // "Zruš"

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* stranaOblibene();
    QWidget* stranaFont();
    QWidget* stranaVzhled();
    QWidget* stranaOstatni();
    QWidget* stranaKodovani();
    QWidget* stranaPravopis();
    void FormCreate(const IniDavka& ini);
    void NactiOblibene(const IniDavka& ini);
    void nastavFont(const QString& jmeno);

    int vybrana() const;                // selected entry of List1, -1 for none
    void vyber(int radek);              // selects without copying into Edit1
    void Button3Click();
    void Button7Click();
    void posun(int krok);
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button10Click();
    void VyberClick();
    void nahled();
    void Timer1Timer();
    void EKlCisloExit();
    bool CBPLangExit();                 // false: the text names no language of the list
    void Button1Click();

    QString m_ini;
    int m_jazyk = 1;
    int m_strom = 0;                    // "anone" as read: kept when it names no choice
    QButtonGroup* m_stromVolba;
    bool m_programove = false;          // List1 changes made by the dialog itself
    bool m_kontrola = false;            // a check on leaving a field is running
};
