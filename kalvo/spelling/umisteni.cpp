#include "spelling/umisteni.h"

QPoint UmisteniDialogu(QPoint slovo, int bodu, QSize dialog, QRect okno)
{
    const int b = slovo.y();
    const int dole = b + 2 * bodu;
    const int nahore = b - dialog.height() - bodu;
    const int spodekOkna = okno.y() + okno.height();
    const bool nahoru = dole + dialog.height() > spodekOkna && nahore > okno.y();
    int vlevo = slovo.x();
    const int pravyOkraj = okno.x() + okno.width();
    if (vlevo + dialog.width() > pravyOkraj)
        vlevo = pravyOkraj - dialog.width();
    return {vlevo, nahoru ? nahore : dole};
}
