#pragma once
// The main window: owner of every document tab and its editor, of the menus built
// from the table, and of the dispatch of commands the subsystems register.
#include "hostitel/hostitel.h"
#include "hostitel/prikazy.h"
#include "hostitel/zkratky.h"
#include "shell/okno/subsystemy.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <functional>
#include <unordered_map>

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;

class TFH : public QMainWindow, public Hostitel {
    Q_OBJECT
public:
    explicit TFH(QWidget* parent = nullptr, const QList<Registrace>& subsystemy = Subsystemy());
    ~TFH() override;

    // The host interface.
    QWidget* okno() override { return this; }
    QString adresar() const override { return m_adresar; }
    QString iniSoubor() const override;
    TMEdit* DejActMemo() const override;
    TMEdit* DejMEdit(int index) const override;
    int pocetMemo() const override;
    int aktIndex() const override;
    void AktivujIndex(int index) override;   // then PageChange
    TMEdit* NewMemo(const QString& jmeno) override;
    void ZrusMemo(TMEdit* m) override;
    void NastavTitulek(TMEdit* m) override;
    void FocusAkt() override;
    void PageChange() override;
    void AktPozici() override;
    void DE() override;
    void Napoveda(const QString& text) override;
    void Zavri() override { close(); }
    void PridejPanel(QWidget* panel) override;
    QLabel* PanelStavu(const QString& jmeno, Akce klik = {}) override;
    QAction* akce(const QString& jmeno) const override;
    QMenu* menu(const QString& jmeno) const override;
    void ObnovMenu(const QString& jmenoMenu) override;
    bool Spust(const QString& jmeno) override;
    QAction* PridejPolozku(QMenu* menu, QAction* pred, const QString& titulek, const QKeySequence& zkratka,
                           Akce akce) override;
    QMenu* PridejPodmenu(QMenu* menu, const QString& titulek) override;
    void OdeberPolozku(QAction* a) override;

    int DejNewCisloPage() const;
    bool JeAktMZmena() const;
    void MChange(TMEdit* m);

    // Start and hand-over.
    void OtevriParamSoubor(const QString& jmeno);
    // Command-line names as bytes; the first showing opens them.
    void NastavArgumenty(const QList<QByteArray>& argumenty) { m_argumenty = argumenty; }
    // The start has run: the keyboard guard, the start files and the hooks after them.
    bool spusteno() const { return m_spusteno; }
    void OpenStartFile();
    void PrevzitSoubory(const QList<QByteArray>& jmena);   // a second start's names: restore, open each
    void Obnov();                                   // restore from the taskbar and raise
    void Chran(const std::function<void()>& f) override;

    const Prikazy& prikazy() const { return m_prikazy; }
    QAction* tlacitko(const QString& jmeno) const;   // toolbar button by its SB name
    QToolBar* toolbar() const { return m_toolbar; }
    QLabel* panelPozice() const { return m_pozice; }
    QLabel* panelNapoveda() const { return m_napoveda; }

    // A tab's close button or a middle click: that tab's document closes with CloseAktS.
    void ZavriZalozku(int index);
    // Closing: runs CloseAktS for every tab; true when all closed.
    bool ZavriVse();

protected:
    std::shared_ptr<void>& stavSlot(std::type_index typ) override { return m_stav[typ]; }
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
    void obnovZamky();
    void pridejZkratku(const QKeySequence& zkratka, QAction* a);
    QString menuAkce(QAction* a) const;             // top-level menu object name of an item
    void otevriPustene(const QStringList& cesty);   // open dropped files
    bool klikNaZalozky(QEvent* e);                  // Shift+click and middle click on the strip
    void obnovCestu(QAction* a);                    // refresh every menu on the item's path
    void obnovJen(const QString& jmenoMenu);        // one menu's own refreshes
    void spustHooky(const QList<Akce>& hooky);
    void otevriParametry(const QList<QByteArray>& jmena);
    void spustAkci(QAction* a);
    const Prikaz* prikazPolozky(QAction* a) const;
    bool maPrikaz(QAction* a) const;
    bool lzeSpustit(QAction* a);                    // has a command whose needs are met
    void obnovTlacitka(bool vyber);                 // the buttons whose commands need a selection, or the rest
    void ukazKontextMenu(const QPoint& kde);
    void zacni();                                   // the start, once the window is on the screen

    QString m_adresar;
    QList<QByteArray> m_argumenty;
    Zkratky m_zkratky;                             // key combination -> menu item
    struct Tlacitko {
        QAction* polozka;      // the menu item it runs
        bool zalozka;          // enabled only while a tab is open
    };
    QHash<QAction*, Tlacitko> m_tlacitkoAkce;     // toolbar action -> what it runs
    bool m_zobrazeno = false;
    bool m_spusteno = false;
    QList<QList<QByteArray>> m_predaniPredStartem;  // hand-overs that came before the start ran
    std::function<void()> m_hlaseniStartu;          // what the window's making has to tell
    Prikazy m_prikazy;
    QHash<QAction*, Akce> m_polozky;               // items made at run time
    QSet<QMenu*> m_podmenu;                         // submenus made at run time
    QHash<QString, QAction*> m_akce;
    QHash<QString, QMenu*> m_menu;
    QHash<QAction*, QString> m_menuAkce;            // item -> its top-level menu
    QHash<QMenu*, QStringList> m_cestaMenu;         // menu -> names from its top-level menu down to it
    QHash<QString, QAction*> m_tlacitka;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_stav;
    QToolBar* m_toolbar = nullptr;
    QTabWidget* m_page = nullptr;
    QSplitter* m_splitter = nullptr;
    QLabel* m_num = nullptr;
    QLabel* m_caps = nullptr;
    QLabel* m_pozice = nullptr;
    QLabel* m_napoveda = nullptr;
    QHash<QString, QLabel*> m_panely;               // status-bar panels of the subsystems
};
