#pragma once
// What the subsystems may ask of the main window. Features include this header,
// never the window's own; they keep no editor between commands.
#include "hostitel/prikazy.h"

#include <QString>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>

class QAction;
class QKeySequence;
class QLabel;
class QMenu;
class QWidget;
class TMEdit;

class Hostitel {
public:
    virtual ~Hostitel() = default;

    virtual QWidget* okno() = 0;                      // parent and anchor of dialogs
    virtual QString adresar() const = 0;              // program folder
    virtual QString iniSoubor() const = 0;            // its kalvo.ini

    // Documents.
    virtual TMEdit* DejActMemo() const = 0;           // nullptr when there is no document
    virtual TMEdit* DejMEdit(int index) const = 0;    // nullptr beyond the last tab
    virtual int pocetMemo() const = 0;
    virtual int aktIndex() const = 0;
    virtual void AktivujIndex(int index) = 0;
    virtual TMEdit* NewMemo(const QString& jmeno) = 0;
    virtual void ZrusMemo(TMEdit* m) = 0;             // destroy its tab and editor
    virtual void NastavTitulek(TMEdit* m) = 0;        // tab caption from FileName and DocState
    virtual void FocusAkt() = 0;
    virtual void PageChange() = 0;
    virtual void AktPozici() = 0;                     // caret panel and selection buttons
    virtual void DE() = 0;                            // command state of toolbar and menus
    virtual void Napoveda(const QString& text) = 0;   // the status bar's hint panel
    virtual void Zavri() = 0;                         // close the main window with its prompts
    virtual void PridejPanel(QWidget* panel) = 0;     // a side panel right of the tabs
    // The status-bar panel named jmeno, made on the first call (right of the caret
    // panel; klik, when given then, runs on a click on it); its owner fills it.
    virtual QLabel* PanelStavu(const QString& jmeno, Akce klik = {}) = 0;
    // Runs f; a settings write it makes and the system refuses is reported, and the
    // caller goes on (a slot must not let the failure reach the event loop).
    virtual void Chran(const std::function<void()>& f) = 0;

    // Menus of the table by object name.
    virtual QAction* akce(const QString& jmeno) const = 0;
    virtual QMenu* menu(const QString& jmeno) const = 0;
    virtual void ObnovMenu(const QString& jmenoMenu) = 0;
    virtual bool Spust(const QString& jmeno) = 0;     // refresh its menu, then run it if enabled
    // An item made at run time in menu, before pred (nullptr: at the end). Its shortcut is
    // dispatched like the table's at once and no editor keeps a binding of its own for it.
    virtual QAction* PridejPolozku(QMenu* menu, QAction* pred, const QString& titulek,
                                   const QKeySequence& zkratka, Akce akce) = 0;
    // A submenu made at run time at the end of menu: its items are refreshed and dispatched
    // as those of menu. OdeberPolozku of its menu action removes it with all it holds.
    virtual QMenu* PridejPodmenu(QMenu* menu, const QString& titulek) = 0;
    virtual void OdeberPolozku(QAction* a) = 0;

    // State a subsystem keeps for the run of this window (the search, its switches):
    // created on first use, owned by the window, typed by the subsystem.
    template <class T>
    T& stav()
    {
        std::shared_ptr<void>& s = stavSlot(std::type_index(typeid(T)));
        if (!s)
            s = std::make_shared<T>();
        return *static_cast<T*>(s.get());
    }

protected:
    virtual std::shared_ptr<void>& stavSlot(std::type_index typ) = 0;
};
