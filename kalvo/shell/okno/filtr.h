#pragma once
// An event filter made of a function, installed on one object and living as its child.
#include <QObject>
#include <functional>

class Filtr : public QObject {
public:
    using Funkce = std::function<bool(QEvent*)>;   // true: the event is consumed
    Filtr(QObject* sledovany, Funkce f) : QObject(sledovany), m_f(std::move(f)) { sledovany->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override { return m_f(e); }

private:
    Funkce m_f;
};
