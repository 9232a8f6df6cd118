#include "usertexts/vlastni_edit.h"

#include "usertexts/zaznam.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>

namespace {
constexpr int Limit = Zaznam::TextZnaku;
}

QString NaRadky(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

int VlastniEdit::volno() const
{
    const QTextCursor c = textCursor();
    return Limit - (document()->characterCount() - 1) + (c.selectionEnd() - c.selectionStart());
}

void VlastniEdit::Vloz(const QString& text)
{
    const QString t = NaRadky(text);
    const int n = qMax(0, volno());
    if (t.size() > n)
        QApplication::beep();
    insertPlainText(t.left(n));
}

bool VlastniEdit::event(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride && klavesy.Najdi(static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    return QPlainTextEdit::event(e);
}

void VlastniEdit::keyPressEvent(QKeyEvent* e)
{
    switch (klavesy.Spust(e, [this](QAction*) { obnov(); })) {
    case Zkratky::Vysledek::Spustena:
    case Zkratky::Vysledek::Pohlcena:
        return;
    case Zkratky::Vysledek::Zakazana:
        // Del without a selection still deletes the next character.
        if (e->key() != Qt::Key_Delete || e->modifiers() != Qt::NoModifier)
            return;
        break;
    case Zkratky::Vysledek::Nevazana:
        break;
    }
    const bool radek = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const QString t = e->text();
    const bool pise = radek || (!t.isEmpty() && (t[0].isPrint() || t[0] == QLatin1Char('\t')));
    if (pise && !(e->modifiers() & Qt::ControlModifier) && (radek ? 1 : int(t.size())) > volno()) {
        QApplication::beep();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void VlastniEdit::insertFromMimeData(const QMimeData* zdroj)
{
    if (zdroj->hasText())
        Vloz(zdroj->text());
}

void VlastniEdit::inputMethodEvent(QInputMethodEvent* e)
{
    const int n = qMax(0, volno());
    if (e->commitString().size() <= n) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    QApplication::beep();
    QInputMethodEvent kratsi(e->preeditString(), e->attributes());
    kratsi.setCommitString(e->commitString().left(n), e->replacementStart(), e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&kratsi);
}

void VlastniEdit::contextMenuEvent(QContextMenuEvent* e)
{
    obnov();
    menu->exec(e->globalPos());
}
