// Tag insertion arithmetic: the text before and after, with the selection written
// as {...} in both (braces never occur in the catalogue's templates).
#include "html/vlozeni.h"

#include <QtTest>

namespace {

struct Stav {
    QString text;
    int s = 0;
    int l = 0;
};

Stav rozbal(QString t)
{
    Stav st;
    st.s = t.indexOf(u'{');
    t.remove(st.s, 1);
    const int e = t.indexOf(u'}');
    t.remove(e, 1);
    st.l = e - st.s;
    st.text = t;
    return st;
}

QString zabal(const Stav& st)
{
    QString t = st.text;
    t.insert(st.s + st.l, u'}');
    t.insert(st.s, u'{');
    return t;
}

// What the command does on the editor, done on a plain string.
Stav vloz(const Stav& pred, int kod)
{
    HtmlSablona sab;
    if (!DejSablonuHTML(kod, sab))
        qFatal("no template %d", kod);
    const int e = pred.s + pred.l;
    const int zacatekKonce = e == 0 ? 0 : pred.text.lastIndexOf(u'\r', e - 1) + 1;
    const int zacatekStartu = pred.s == 0 ? 0 : pred.text.lastIndexOf(u'\r', pred.s - 1) + 1;
    int konecStartu = pred.text.indexOf(u'\r', pred.s);
    if (konecStartu < 0)
        konecStartu = pred.text.length();
    const VlozeniHTML v = SestavVlozeni(sab, pred.s, pred.l, zacatekKonce, konecStartu - zacatekStartu);
    Stav po;
    po.text = pred.text;
    po.text.insert(pred.s, v.prvni);
    po.text.insert(v.poziceDruheho, v.druhe);
    po.s = v.vyberStart;
    po.l = v.vyberDelka;
    return po;
}

}  // namespace

class VlozeniTest : public QObject {
    Q_OBJECT
private slots:
    void vlozeni_data();
    void vlozeni();
    void dlouhyRadek();
};

void VlozeniTest::vlozeni_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("pred");
    QTest::addColumn<QString>("po");

    // Block layout at a line start: no leading break, caret on the empty line between.
    QTest::newRow("table at line start") << 10 << "{}abcd" << "<TABLE>\r{}\r</TABLE>\rabcd";
    QTest::newRow("table on an empty last line") << 10 << "x\r{}" << "x\r<TABLE>\r{}\r</TABLE>";
    QTest::newRow("empty document") << 10 << "{}" << "<TABLE>\r{}\r</TABLE>";
    // Inline layout: never a break.
    QTest::newRow("bold mid-line") << 100 << "ab{}cdef" << "ab<B>{}</B>cdef";
    QTest::newRow("bold around a word") << 100 << "a {slovo} b" << "a <B>{slovo}</B> b";
    QTest::newRow("bold over lines") << 100 << "a{b\rc\rd}e" << "a<B>{b\rc\rd}</B>e";
    // Leading break: decided by the column of the selection end.
    QTest::newRow("row after text") << 20 << "text{}" << "text\r<TR>\r{}\r</TR>";
    QTest::newRow("selection from column 1 ending mid-line")
        << 10 << "{ab}cd" << "\r<TABLE>\r{ab}\r</TABLE>cd";
    QTest::newRow("selection ending at a line start")
        << 10 << "ab{cd\r}ef" << "ab<TABLE>\r{cd\r}\r</TABLE>\ref";
    // Trailing break: end column against the length of the start's line.
    QTest::newRow("two characters after the caret") << 451 << "abcd{}ef" << "abcd\r<DT>{}ef";
    QTest::newRow("three characters after the caret") << 451 << "abc{}def" << "abc\r<DT>{}\rdef";
    QTest::newRow("end column on another line than the start")
        << 10 << "ab{c\rd}" << "ab\r<TABLE>\r{c\rd}\r</TABLE>";
    // Break layout never adds a trailing break; code 3 uses the block layout.
    QTest::newRow("br") << 1 << "ab{}cdefg" << "ab\r<BR>\r{}cdefg";
    QTest::newRow("described br")
        << 3 << "{}"
        << "<BR \r[CLEAR=\"Zadej odkud bude pokračovat text přerušený obrázkem:left/all/right/none\"]\r>\r{}\r</BR>";
    QTest::newRow("open layout") << 7 << "{}abcd"
                                 << "<BASE HREF=\"URL/soubor/adresář\">\r{}</BASE>\rabcd";
    // Heading levels.
    QTest::newRow("h1 bare") << 200 << "{x}" << "<H1>{x}</H1>";
    QTest::newRow("h6 short") << 251 << "x{}" << "x\r<H6 [ALIGN=\"left/center/right\"]>\r{}\r</H6>";
    QTest::newRow("h4 described")
        << 232 << "{}"
        << "\r<H4 [ALIGN=\"Zadej zarovnání textu vlevo/na střed/vpravo:left/center/right\"]>\r{}\r</H4>";
}

void VlozeniTest::vlozeni()
{
    QFETCH(int, kod);
    QFETCH(QString, pred);
    QFETCH(QString, po);
    QCOMPARE(zabal(vloz(rozbal(pred), kod)), po);
}

void VlozeniTest::dlouhyRadek()
{
    const QString a(5000, u'a'), b(5000, u'b');
    QCOMPARE(zabal(vloz(rozbal(a + QStringLiteral("{}") + b), 10)), a + QStringLiteral("\r<TABLE>\r{}\r</TABLE>\r") + b);
}

QTEST_APPLESS_MAIN(VlozeniTest)
#include "test_vlozeni.moc"
