// The catalogue against the Html menu that offers it, and a sample of templates
// compared letter for letter.
#include "html/html_menu.h"
#include "html/katalog.h"

#include <QSet>
#include <QtTest>

class KatalogTest : public QObject {
    Q_OBJECT
private slots:
    void menuPokryvaKatalog();
    void menuJmena();
    void sablony_data();
    void sablony();
    void repertoar();
};

// Every tag row has its template (S rows also the described one at tag + 1), and
// the menu reaches every catalogue code exactly once.
void KatalogTest::menuPokryvaKatalog()
{
    QList<int> dosazene;
    for (const MenuRadek& r : HtmlMenuRadky()) {
        if (!(r.priznaky & (MpHtmlB | MpHtmlS)))
            continue;
        QVERIFY2(!((r.priznaky & MpHtmlB) && (r.priznaky & MpHtmlS)), r.jmeno);
        HtmlSablona s;
        QVERIFY2(DejSablonuHTML(r.tag, s), r.jmeno);
        dosazene << r.tag;
        if (r.priznaky & MpHtmlS) {
            QVERIFY2(DejSablonuHTML(r.tag + 1, s), r.jmeno);
            dosazene << r.tag + 1;
        }
    }
    std::sort(dosazene.begin(), dosazene.end());
    QCOMPARE(dosazene, KodyHTML());
    HtmlSablona s;
    for (int kod : {0, 4, 9, 13, 115, 203, 253, 262, 484, 529, 532, -1, -2, -3})
        QVERIFY2(!DejSablonuHTML(kod, s), qPrintable(QString::number(kod)));
}

void KatalogTest::menuJmena()
{
    const auto& radky = HtmlMenuRadky();
    QCOMPARE(radky.first().uroven, 0);
    QCOMPARE(QString::fromLatin1(radky.first().jmeno), QStringLiteral("MHtml"));
    QSet<QString> jmena;
    QStringList prvniUroven;
    for (int i = 1; i < radky.size(); ++i) {
        const MenuRadek& r = radky[i];
        QVERIFY(r.uroven >= 1 && r.uroven <= radky[i - 1].uroven + 1);
        if (r.uroven == 1)
            prvniUroven << QString::fromLatin1(r.jmeno);
        const QString j = QString::fromLatin1(r.jmeno);
        if (j.isEmpty())
            continue;
        QVERIFY2(j.startsWith(QStringLiteral("MT")), r.jmeno);
        QVERIFY2(!jmena.contains(j), r.jmeno);
        jmena.insert(j);
    }
    QCOMPARE(prvniUroven.first(), QString(QStringLiteral("MTNovy")));
    QCOMPARE(prvniUroven.last(), QString(QStringLiteral("MTView")));
}

void KatalogTest::sablony_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("otevreni");
    QTest::addColumn<QString>("uzavreni");
    QTest::addColumn<int>("rozvrzeni");
    const int blok = int(HtmlRozvrzeni::Blok), radek = int(HtmlRozvrzeni::Radek),
              otevreny = int(HtmlRozvrzeni::Otevreny), zlom = int(HtmlRozvrzeni::Zlom),
              vradku = int(HtmlRozvrzeni::VRadku);

    QTest::newRow("2") << 2 << "<BR [CLEAR=\"left/all/right/none\"]>" << "</BR>" << zlom;
    QTest::newRow("6") << 6
        << "<BODY \r[BACKGROUND=\"Zadej obrázek, který bude zobrazen pod dokumentem:URL/soubor\"]\r"
           "[BGCOLOR=\"Zadej barvu pozadí:#RRGGBB\"]\r[TEXT=\"Zadej barvu textu:#RRGGBB\"]\r"
           "[LINK=\"Zadej barvu hypertextového odkazu:#RRGGBB\"]\r"
           "[VLINK=\"Zadej barvu již navštíveného odkazu:#RRGGBB\"]\r"
           "[ALINK=\"Zadej barvu právě vybraného odkazu:#RRGGBB\"]\r>"
        << "</BODY>" << blok;
    QTest::newRow("8") << 8 << "<BASE HREF=\"Zadej URL na které leží stránky :URL/soubor/adresář\">"
                       << "</BASE>" << otevreny;
    QTest::newRow("11 ALIGN without =") << 11
        << "<TABLE [BORDER=\"celé kladné číslo\"] [CELLSPACING=\"celé kladné číslo\"]\r"
           "[CELLPADDING=\"celé kladné číslo\"] [WIDTH=\"celé kladné číslo\"]\r"
           "[HEIGHT=\"celé kladné číslo\"] [ALIGN\"left/center/right\"]\r"
           "[VALIGN=\"top/middle/bottom\"] [BGCOLOR=\"#RRGGBB\"]>"
        << "</TABLE>" << blok;
    QTest::newRow("21 ALIGN without =") << 21
        << "<TR [ALIGN\"left/center/right\"] [VALIGN=\"top/middle/bottom\"] [BGCOLOR=\"#RRGGBB\"]>"
        << "</TR>" << blok;
    QTest::newRow("30") << 30 << "<TD>" << "</TD>" << vradku;
    QTest::newRow("43 NOWARP") << 43
        << "<TH \r[ALIGN=\"Zadej zarovnání textu vlevo/na střed/vpravo:left/center/right\"]\r"
           "[VALIGN=\"Zadej zarovnání textu nahoru/na střed/dolů:top/middle/bottom\"]\r"
           "[WIDTH=\"Zadej šířku nadpisu v pixelech nebo procentech:celé kladné číslo\"]\r"
           "[HEIGHT=\"Zadej výšku nadpisu v pixelech nebo procentech:celé kladné číslo\"]\r"
           "[COLSPAN=\"Zadej počet řádek, kolik má přesahovat dolů:celé kladné číslo\"]\r"
           "[ROWSPAN=\"Zadej počet sloupců, kolik má přesahovat doprava:celé kladné číslo\"]\r"
           "[BGCOLOR=\"Zadej barvu pozadí hexadecimálně:#RRGGBB\"]\r"
           "[NOWARP]\"Text nebude případně rozdělen do více řádků\" \r>"
        << "</TH>" << blok;
    QTest::newRow("231") << 231 << "<H4 [ALIGN=\"left/center/right\"]>" << "</H4>" << blok;
    QTest::newRow("250") << 250 << "<H6>" << "</H6>" << vradku;
    QTest::newRow("420") << 420 << "<BLOCKQUOTE>" << "</BLOCKQUOTE>" << radek;
    QTest::newRow("443") << 443
        << "<AREA \r[SHAPE=\"Zadej tvar oblasti obdelník/kruh/polygon:rect/circle/poly\"]\r"
           "COORDS=\"Zadej souřadnice obrazce (obdelník\"X-HL,Y-HL,X-DP,Y-DP\"/\r"
           "kruh\"X-střed,Y-střed,poloměr\"/polygon\"X1Y1..XNYN\"):celá nezáporná čísla\" \r"
           "HREF=\"Zadej odkaz kam dané oblasti:URL/adresář/soubor\"\r"
           "NOHREF\"oblast, která nemá odkaz\" \r"
           "[ALT=\"Zadej text, který se zobrazí před natažením obrázku:text\"]\r>"
        << "" << otevreny;
    QTest::newRow("470 METOD") << 470
        << "<FORM ACTION=\"URL/soubor skriptu\" METOD=\"get/post\" [ENCTYPE=\"typ\"]>" << "</FORM>" << blok;
    QTest::newRow("473") << 473
        << "<INPUT \rTYPE=\"Zadej typ vstupního elementu TXTpole/TXTpole * místo znaků/\r"
           "zaškrtávací buňka/přepínač/TLodeslat/TLvymazat:text/hidden/checkbox/radio/submit/reset\" \r"
           "NAME=\"Zadej jméno, pod kterým budou přenesena data ze vstupního elementu:jméno vstupního elementu\" \r"
           "[VALUE=\"Zadej předem vyplněný text:text\"]\r"
           "[CHECKED]\"Defaultní buňka pro typ CHECKBOX nebo RADIO\" \r"
           "[SIZE=\"Zadej velikost vstupního elementu ve znacích:celé nenulové číslo\"]\r"
           "[MAXLENGTH=\"Zadej maximální počet znaků:celé kladné číslo\"]\r"
           "[SRC=\"Zadej obrázek, který bude vykreslen místo tlačítka:URL/soubor\"]\r"
           "[ALIGN=\"Zadej zarovnání vstupního elementu:top/middle/bottom/left/right\"]\r>"
        << "" << radek;
    QTest::newRow("483") << 483 << "<HR SIZE=2 WIDTH=50% ALIGN=center NOSHADE>" << "" << radek;
    QTest::newRow("528") << 528 << "&nbsp;" << "" << vradku;
    QTest::newRow("531") << 531 << "<! \"poznámka-libovolný text\" " << ">" << vradku;
}

void KatalogTest::sablony()
{
    QFETCH(int, kod);
    QFETCH(QString, otevreni);
    QFETCH(QString, uzavreni);
    QFETCH(int, rozvrzeni);
    HtmlSablona s;
    QVERIFY(DejSablonuHTML(kod, s));
    QCOMPARE(s.otevreni, otevreni);
    QCOMPARE(s.uzavreni, uzavreni);
    QCOMPARE(int(s.rozvrzeni), rozvrzeni);
}

// Templates and captions stay within what a Windows-1250 page can hold, with
// carriage returns as the only line breaks.
void KatalogTest::repertoar()
{
    const QString ceska = QString::fromUtf8("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
    auto platny = [&](const QString& t) {
        for (QChar c : t)
            if (!(c == u'\r' || (c >= u' ' && c <= u'~') || ceska.contains(c)))
                return false;
        return true;
    };
    for (int kod : KodyHTML()) {
        HtmlSablona s;
        QVERIFY(DejSablonuHTML(kod, s));
        QVERIFY2(platny(s.otevreni) && platny(s.uzavreni), qPrintable(QString::number(kod)));
    }
    for (const MenuRadek& r : HtmlMenuRadky())
        QVERIFY2(platny(QString::fromUtf8(r.titulek)) && !QString::fromUtf8(r.titulek).contains(u'\r'),
                 r.titulek);
}

QTEST_APPLESS_MAIN(KatalogTest)
#include "test_katalog.moc"
