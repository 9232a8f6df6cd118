#include "html/html_menu.h"

const QVector<MenuRadek>& HtmlMenuRadky()
{
    static const QVector<MenuRadek> radky{
        {0, "MHtml", "H&tml", "", "", 0, MpZadny},
    };
    return radky;
}
