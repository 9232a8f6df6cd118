#pragma once
// The main window: owner of every document tab and its editor.
#include "editing/hledani/hledstav.h"
#include "shell/okno/prikazy.h"
#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class TMEdit;

class TFH : public QMainWindow {
    Q_OBJECT
public:
    explicit TFH(QWidget* parent = nullptr);
    ~TFH() override;

    QString Adresar() const { return m_adresar; }   // program folder
    QString IniSoubor() const;                      // its kalvo.ini

    // Documents.
    TMEdit* DejActMemo() const;                     // nullptr when there is no document
    TMEdit* DejMEdit(int index) const;              // nullptr beyond the last tab
    int PocetMemo() const;
    int AktIndex() const;
    void AktivujIndex(int index);                   // then PageChange
    int DejNewCisloPage() const;
    TMEdit* NewMemo(const QString& jmeno);
    void ZrusMemo(TMEdit* m);                       // destroy its tab and editor
    bool JeAktMZmena() const;
    void FocusAkt();
    void PageChange();
    void MChange(TMEdit* m);
    void AktPozici();
    void DE();
    void NastavTitulek(TMEdit* m);                  // tab caption from FileName and DocState

    // Start and hand-over.
    void OtevriParamSoubor(const QString& jmeno);
    void NastavArgumenty(const QStringList& argumenty) { m_argumenty = argumenty; }
    void OpenStartFile();
    void PrevzitSoubory();                          // read section "Soubory" and open each file
    void Obnov();                                   // restore from the taskbar and raise

    // Menus: actions by object name; refresh of the top-level menu that holds an item.
    QAction* akce(const QString& jmeno) const;
    QMenu* menu(const QString& jmeno) const;
    void ObnovMenu(const QString& jmenoMenu);
    bool Spust(const QString& jmeno);               // refresh its menu, then run it if enabled
    QMenu* htmlMenu() const;                        // walked by the HTML tree panel
    QTreeWidget* strom() const { return m_strom; }
    QSplitter* splitter() const { return m_splitter; }
    QAction* tlacitko(const QString& jmeno) const;   // toolbar button by its SB name
    QToolBar* toolbar() const { return m_toolbar; }
    QLabel* panelPozice() const { return m_pozice; }
    QLabel* panelNapoveda() const { return m_napoveda; }

    HledStav hled;                                  // the remembered search
    bool HTMLInfoAnoNE = true;                      // "Zobrazit popis parametrů"

    // Window placement in a section of kalvo.ini.
    static void UlozOkno(QWidget* w, const QString& sekce);
    static void NactiOkno(QWidget* w, const QString& sekce, int sirka, int vyska);

    // Closing: runs CloseAktS for every tab; true when all closed.
    bool ZavriVse();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void postavMenu();
    void pridejAlternativy();
    void postavToolbar();
    void postavStatus();
    void ObnovZamky();
    void pripravAkci(QAction* a, const QString& jmeno);
    QString menuAkce(QAction* a) const;             // top-level menu object name of an item
    void Soubory(const QStringList& cesty);         // open dropped files
    bool klavesa(QKeyEvent* k);                     // shortcut dispatch; true when consumed
    void ObnovSoubor();
    void ObnovEdit();
    void ObnovHledani();
    void ObnovVzhled();

    void Chran(const std::function<void()>& f);   // runs f, reporting a refused settings write
    void SpustAkci(QAction* a);
    bool maPrikaz(QAction* a) const;
    void Nedostupne(const QString& menu);         // items not built yet stay disabled
    void KontextMenu(const QPoint& kde);

    QString m_adresar;
    QStringList m_argumenty;
    QHash<int, QAction*> m_zkratky;               // key combination -> menu item
    QHash<QAction*, QAction*> m_tlacitkoAkce;     // toolbar action -> menu item it runs
    bool m_prvniAktivace = true;
    bool m_zobrazeno = false;
    Prikazy m_prikazy;
    QHash<QString, QAction*> m_akce;
    QHash<QString, QMenu*> m_menu;
    QHash<QAction*, QString> m_menuAkce;            // item -> its top-level menu
    QHash<QString, QAction*> m_tlacitka;
    QToolBar* m_toolbar = nullptr;
    QTabWidget* m_page = nullptr;
    QSplitter* m_splitter = nullptr;
    QTreeWidget* m_strom = nullptr;
    QLabel* m_num = nullptr;
    QLabel* m_caps = nullptr;
    QLabel* m_pozice = nullptr;
    QLabel* m_napoveda = nullptr;
    QMenu* m_htmlMenu = nullptr;
};
