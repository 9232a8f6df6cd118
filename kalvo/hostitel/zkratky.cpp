#include "hostitel/zkratky.h"

#include <QAction>
#include <QKeyEvent>
#include <QPointer>

int Zkratky::Kombinace(const QKeyEvent* k)
{
    int key = k->key();
    Qt::KeyboardModifiers mod = k->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        mod |= Qt::ShiftModifier;
    }
    // The Czech layout types "+ěščřžýáíé" on the number row, and Shift turns a digit into
    // "!" on others. X and evdev number the row's keys 10 to 19.
    const quint32 kod = k->nativeScanCode();
    if ((mod & (Qt::ControlModifier | Qt::AltModifier)) && kod >= 10 && kod <= 19)
        key = kod == 19 ? Qt::Key_0 : Qt::Key_1 + int(kod - 10);
    return QKeyCombination(mod, Qt::Key(key)).toCombined();
}

void Zkratky::Odeber(QAction* a)
{
    m_klavesy.removeIf([a](const auto& p) { return p.value() == a; });
}

Zkratky::Vysledek Zkratky::Spust(const QKeyEvent* k, const std::function<void(QAction*)>& obnov,
                                 const std::function<bool(QAction*)>& lze) const
{
    const int kl = Kombinace(k);
    QAction* a = m_klavesy.value(kl);
    if (!a) {
        // Menus take their Alt letters before the key comes here; without Ctrl (AltGr may
        // come as Ctrl+Alt) the rest would type into the text.
        const Qt::KeyboardModifiers m = k->modifiers();
        const bool pise = !k->text().isEmpty() && k->text().at(0).isPrint();
        return (m & Qt::AltModifier) && !(m & Qt::ControlModifier) && pise ? Vysledek::Pohlcena
                                                                             : Vysledek::Nevazana;
    }
    obnov(a);
    a = m_klavesy.value(kl);
    if (!a || !a->isEnabled() || !a->isVisible() || (lze && !lze(a)))
        return Vysledek::Zakazana;
    a->trigger();
    return Vysledek::Spustena;
}
