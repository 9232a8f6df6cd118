#pragma once
// A text editor of the user-text dialog: at most 10 000 characters whichever way they come,
// and the context menu's keys instead of the control's own, so that copying asks the
// keyboard layout guard.
#include "hostitel/zkratky.h"

#include <QPlainTextEdit>
#include <functional>

class QMenu;

// Every stored line break form becomes the editor's one character per break.
QString NaRadky(QString t);

class VlastniEdit : public QPlainTextEdit {
public:
    explicit VlastniEdit(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}

    Zkratky klavesy;
    std::function<void()> obnov;   // the context menu's enabled states
    QMenu* menu = nullptr;

    int volno() const;             // characters that still fit, the selection counted free
    void Vloz(const QString& text);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* zdroj) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
};
