#pragma once
// One dispatcher of keys to items, for the main window and for dialogs with keys of
// their own: the key is normalised, the item's refresh runs, then the item if enabled.
#include <QHash>
#include <QKeyCombination>
#include <QList>
#include <functional>

class QAction;
class QKeyEvent;

class Zkratky {
public:
    // Pohlcena: an Alt chord no item takes, which would otherwise type its letter.
    enum class Vysledek { Nevazana, Spustena, Zakazana, Pohlcena };

    // Backtab is Shift+Tab; with Ctrl or Alt the number row means its digits whatever
    // the layout puts on it.
    static int Kombinace(const QKeyEvent* k);

    void Pridej(QKeyCombination klavesa, QAction* a) { m_klavesy.insert(klavesa.toCombined(), a); }
    void Odeber(QAction* a);
    QAction* Najdi(const QKeyEvent* k) const { return m_klavesy.value(Kombinace(k)); }
    QList<int> klavesy() const { return m_klavesy.keys(); }

    // Runs obnov for the key's item (it may rebuild items), looks the key up again and
    // triggers what it finds when enabled, visible and lze agrees.
    Vysledek Spust(const QKeyEvent* k, const std::function<void(QAction*)>& obnov,
                   const std::function<bool(QAction*)>& lze = {}) const;

private:
    QHash<int, QAction*> m_klavesy;
};
