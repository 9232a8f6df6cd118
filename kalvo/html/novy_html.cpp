#include "html/html_prikazy.h"

#include "hostitel/hostitel.h"
#include "shell/editor/tmedit.h"

#include <QStringList>

namespace {
// An HTML 4.0 page in Windows-1250 without a body: the user adds it from the catalogue.
const char* const kostra[] = {
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Final//CZ\">",
    "<!--MYCHARSET=CP1250-->",
    "<HTML>",
    "<HEAD>",
    "<TITLE>Zadej titulek dokumentu</TITLE>",
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">",
    "<META HTTP-EQUIV=\"description\" CONTENT=\"Zadej popis dokumentu\">",
    "<META HTTP-EQUIV=\"keywords\"    CONTENT=\"Zadej klíčová slova pro vyhledávače\">",
    "</HEAD>",
    "",
    "</HTML>",
};
constexpr int radekTela = 9;   // the empty line, 0-based
}  // namespace

void NovyHTML(Hostitel& fh)
{
    TMEdit* m = fh.NewMemo(QStringLiteral("new.htm"));
    if (!m)
        return;
    QString text;
    for (const char* radek : kostra)
        text += QString::fromUtf8(radek) + QLatin1Char('\r');
    // The skeleton is where the page starts, not an edit: no change mark, no undo step.
    m->OdpojZmeny();
    m->setText(text);
    m->PripojZmeny();
    m->emptyUndo();
    m->setSel(m->lineStart(radekTela), 0);
    m->DocState = StavDokumentu::Novy;
    fh.NastavTitulek(m);
    fh.DE();
    fh.AktPozici();
}
