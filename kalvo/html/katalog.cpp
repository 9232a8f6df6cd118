#include "html/katalog.h"

#include <algorithm>

namespace {

struct Radek {
    int kod;
    const char* otevreni;
    const char* uzavreni;
    HtmlRozvrzeni rozvrzeni;
};

// Reproduced letter for letter, misspellings included: pages written with them rely on them.
const Radek katalog[] = {
    {1, "<BR>",
        "", HtmlRozvrzeni::Zlom},
    {2, "<BR [CLEAR=\"left/all/right/none\"]>",
        "</BR>", HtmlRozvrzeni::Zlom},
    {3, "<BR \r[CLEAR=\"Zadej odkud bude pokračovat text přerušený obrázkem:left/all/right/none\"]\r>",
        "</BR>", HtmlRozvrzeni::Blok},
    {5, "<BODY [BACKGROUND=\"URL/soubor\"] [BGCOLOR=\"#RRGGBB\"] [TEXT=\"#RRGGBB\"]\r[LINK=\"#RRGGBB\"] [VLINK=\"#RRGGBB\"] [ALINK=\"#RRGGBB\"]>",
        "</BODY>", HtmlRozvrzeni::Blok},
    {6, "<BODY \r[BACKGROUND=\"Zadej obrázek, který bude zobrazen pod dokumentem:URL/soubor\"]\r[BGCOLOR=\"Zadej barvu pozadí:#RRGGBB\"]\r[TEXT=\"Zadej barvu textu:#RRGGBB\"]\r[LINK=\"Zadej barvu hypertextového odkazu:#RRGGBB\"]\r[VLINK=\"Zadej barvu již navštíveného odkazu:#RRGGBB\"]\r[ALINK=\"Zadej barvu právě vybraného odkazu:#RRGGBB\"]\r>",
        "</BODY>", HtmlRozvrzeni::Blok},
    {7, "<BASE HREF=\"URL/soubor/adresář\">",
        "</BASE>", HtmlRozvrzeni::Otevreny},
    {8, "<BASE HREF=\"Zadej URL na které leží stránky :URL/soubor/adresář\">",
        "</BASE>", HtmlRozvrzeni::Otevreny},
    {10, "<TABLE>",
        "</TABLE>", HtmlRozvrzeni::Blok},
    {11, "<TABLE [BORDER=\"celé kladné číslo\"] [CELLSPACING=\"celé kladné číslo\"]\r[CELLPADDING=\"celé kladné číslo\"] [WIDTH=\"celé kladné číslo\"]\r[HEIGHT=\"celé kladné číslo\"] [ALIGN\"left/center/right\"]\r[VALIGN=\"top/middle/bottom\"] [BGCOLOR=\"#RRGGBB\"]>",
        "</TABLE>", HtmlRozvrzeni::Blok},
    {12, "<TABLE \r[BORDER=\"Zadej šířku rámečku tabulky v pixelech:celé kladné číslo\"]\r[CELLSPACING=\"Zadej šířku rozteče rámečku v pixelech:celé kladné číslo\"]\r[CELLPADDING=\"Zadej šířku okraje buňky v pixelech:celé kladné číslo\"]\r[WIDTH=\"Zadej šířku tabulky v pixelech:celé kladné číslo\"]\r[HEIGHT=\"Zadej výšku tabulky v pixelech:celé kladné číslo\"]\r[ALIGN=\"Zadej zarovnání tabuky vůči okolí vlevo/na střed/vpravo:left/center/right\"]\r[VALIGN=\"Zadej zarovnání tabuky vůči okolí nahoru/na střed/dolů:top/middle/bottom\"]\r[BGCOLOR=\"Zadej barvu pozadí hexadecimálně:#RRGGBB\"]\r>",
        "</TABLE>", HtmlRozvrzeni::Blok},
    {20, "<TR>",
        "</TR>", HtmlRozvrzeni::Blok},
    {21, "<TR [ALIGN\"left/center/right\"] [VALIGN=\"top/middle/bottom\"] [BGCOLOR=\"#RRGGBB\"]>",
        "</TR>", HtmlRozvrzeni::Blok},
    {22, "<TR \r[ALIGN=\"Zadej zarovnání řádku vůči okolí vlevo/na střed/vpravo:left/center/right\"]\r[VALIGN=\"Zadej zarovnání řádku vůči okolí nahoru/na střed/dolů:top/middle/bottom\"]\r[BGCOLOR=\"Zadej barvu pozadí hexadecimálně:#RRGGBB\"]\r>",
        "</TR>", HtmlRozvrzeni::Blok},
    {30, "<TD>",
        "</TD>", HtmlRozvrzeni::VRadku},
    {31, "<TD [ALIGN=\"left/center/right\"] [VALIGN=\"top/middle/bottom\"]\r[WIDTH=\"celé kladné číslo\"] [HEIGHT=\"celé kladné číslo\"]\r[COLSPAN=\"celé kladné číslo\"] [ROWSPAN=\"celé kladné číslo\"] [BGCOLOR=\"#RRGGBB\"]>",
        "</TD>", HtmlRozvrzeni::Blok},
    {32, "<TD \r[ALIGN=\"Zadej zarovnání textu v buňce vlevo/na střed/vpravo:left/center/right\"]\r[VALIGN=\"Zadej zarovnání textu v buňce nahoru/na střed/dolů:top/middle/bottom\"]\r[WIDTH=\"Zadej šířku buňky v pixelech:celé kladné číslo\"]\r[HEIGHT=\"Zadej výšku buňky v pixelech:celé kladné číslo\"]\r[COLSPAN=\"Zadej počet buněk vpravo, které budou spojeny s aktuální buňkou:celé kladné číslo\"]\r[ROWSPAN=\"Zadej počet buněk dole, které budou spojeny s aktuální buňkou:celé kladné číslo\"]\r[BGCOLOR=\"Zadej barvu pozadí hexadecimálně:#RRGGBB\"]\r>",
        "</TD>", HtmlRozvrzeni::Blok},
    {40, "<CAPTION [ALIGN=\"top/bottom\"]>",
        "</CAPTION>", HtmlRozvrzeni::Blok},
    {41, "<CAPTION [ALIGN=\"Zadej umístění nadpisu nad/pod tabulkou:top/bottom\"]>",
        "</CAPTION>", HtmlRozvrzeni::Blok},
    {42, "<TH [ALIGN=\"left/center/right\"] [VALIGN=\"top/middle/bottom\"]\r[WIDTH=\"celé kladné číslo\"] [HEIGHT=\"celé kladné číslo\"]\r[COLSPAN=\"celé kladné číslo\"] [ROWSPAN=\"celé kladné číslo\"]\r[BGCOLOR=\"#RRGGBB\"] [NOWARP]>",
        "</TH>", HtmlRozvrzeni::Blok},
    {43, "<TH \r[ALIGN=\"Zadej zarovnání textu vlevo/na střed/vpravo:left/center/right\"]\r[VALIGN=\"Zadej zarovnání textu nahoru/na střed/dolů:top/middle/bottom\"]\r[WIDTH=\"Zadej šířku nadpisu v pixelech nebo procentech:celé kladné číslo\"]\r[HEIGHT=\"Zadej výšku nadpisu v pixelech nebo procentech:celé kladné číslo\"]\r[COLSPAN=\"Zadej počet řádek, kolik má přesahovat dolů:celé kladné číslo\"]\r[ROWSPAN=\"Zadej počet sloupců, kolik má přesahovat doprava:celé kladné číslo\"]\r[BGCOLOR=\"Zadej barvu pozadí hexadecimálně:#RRGGBB\"]\r[NOWARP]\"Text nebude případně rozdělen do více řádků\" \r>",
        "</TH>", HtmlRozvrzeni::Blok},
    {100, "<B>",
        "</B>", HtmlRozvrzeni::VRadku},
    {101, "<I>",
        "</I>", HtmlRozvrzeni::VRadku},
    {102, "<U>",
        "</U>", HtmlRozvrzeni::VRadku},
    {103, "<CITE>",
        "</CITE>", HtmlRozvrzeni::VRadku},
    {104, "<CODE>",
        "</CODE>", HtmlRozvrzeni::VRadku},
    {105, "<ADDRESS>",
        "</ADDRESS>", HtmlRozvrzeni::VRadku},
    {106, "<DFN>",
        "</DFN>", HtmlRozvrzeni::VRadku},
    {107, "<LISTING>",
        "</LISTING>", HtmlRozvrzeni::VRadku},
    {108, "<PLAINTEXT>",
        "</PLAINTEXT>", HtmlRozvrzeni::VRadku},
    {109, "<PRE>",
        "</PRE>", HtmlRozvrzeni::VRadku},
    {110, "<SAMP>",
        "</SAMP>", HtmlRozvrzeni::VRadku},
    {111, "<STRONG>",
        "</STRONG>", HtmlRozvrzeni::VRadku},
    {112, "<TT>",
        "</TT>", HtmlRozvrzeni::VRadku},
    {113, "<VAR>",
        "</VAR>", HtmlRozvrzeni::VRadku},
    {114, "<XMP>",
        "</XMP>", HtmlRozvrzeni::VRadku},
    {260, "<BIG>",
        "</BIG>", HtmlRozvrzeni::VRadku},
    {261, "<SMALL>",
        "</SMALL>", HtmlRozvrzeni::VRadku},
    {300, "<FONT [SIZE=\"0..7 / -2..+4\"] [COLOR=\"#RRGGBB\"] [FACE=\"font\"]>",
        "</FONT>", HtmlRozvrzeni::Blok},
    {301, "<FONT \r[SIZE=\"Zadej velikost fontu absolutně / relativně:0..7 / -2..+4\"]\r[COLOR=\"Zadej barvu fontu hexadecimálně:#RRGGBB\"]\r[FACE=\"Zadej jméno fontu (např. Courier):font\"]\r>",
        "</FONT>", HtmlRozvrzeni::Blok},
    {302, "<BASEFONT [SIZE=\"0..7 / -2..+4\"] [COLOR=\"#RRGGBB\"] [FACE=\"font\"]>",
        "</BASEFONT>", HtmlRozvrzeni::Blok},
    {303, "<BASEFONT \r[SIZE=\"Zadej velikost fontu absolutně / relativně:0..7 / -2..+4\"]\r[COLOR=\"Zadej barvu fontu hexadecimálně:#RRGGBB\"]\r[FACE=\"Zadej jméno fontu (např. Courier):font\"]\r>",
        "</BASEFONT>", HtmlRozvrzeni::Blok},
    {310, "<SUB>",
        "</SUB>", HtmlRozvrzeni::VRadku},
    {311, "<SUP>",
        "</SUP>", HtmlRozvrzeni::VRadku},
    {312, "<STRIKE>",
        "</STRIKE>", HtmlRozvrzeni::VRadku},
    {400, "<A NAME/HREF/REL/REV/TITLE=\"URL/adresář/soubor\" [NAME=\"název\"] [TARGET=\"jméno okna\"]>",
        "</A>", HtmlRozvrzeni::Blok},
    {401, "<A \rNAME/HREF/REL/REV/TITLE=\r\"Zadej místo doskoku odkazu href=\"#...\"/Zadej odkaz na jinou URL\"/\rZadej link typu vpřed (vyžaduje HREF)/Zadej link typu zpět (vyžaduje HREF)/\rNeodkazuje se, má jen informační charakter\" \r[NAME=\"Zadej název linku (například pro java script)\"]\r[TARGET=\"Zadej název okna ve kterém se má odskok objevit\"]\r>",
        "</A>", HtmlRozvrzeni::Blok},
    {402, "<A HREF=\"Zadej URL stránky\">",
        "</A>", HtmlRozvrzeni::VRadku},
    {403, "<A HREF=\"mailto:Zadej e-mail\">",
        "</A>", HtmlRozvrzeni::VRadku},
    {404, "<A HREF=\"#Zadej jméno doskoku\">",
        "</A>", HtmlRozvrzeni::VRadku},
    {405, "<A NAME=\"Zadej jméno doskoku\">",
        "</A>", HtmlRozvrzeni::VRadku},
    {410, "<APPLET [CODEBASE=\"URL/adresář\"] CODE=\"jméno souboru\" \r[ALT=\"text\"] [NAME=\"text\"] [WIDTH=\"celé kladné číslo\"]\r[HEIGHT=\"celé kladné číslo\"] [ALIGN=\"left/right/center/top bottom\"]\r[HSPACE=\"celé kladné číslo\"] [VSPACE=\"celé kladné číslo\"]\r>",
        "</APPLET>", HtmlRozvrzeni::Blok},
    {411, "<APPLET [CODEBASE=\"Zadej adresář nebo adresu s applety:URL/adresář\"]\rCODE=\"Zadej název souboru s appletem:jméno souboru\" \r[ALT=\"Zadej text, který je zobrazen před natažením appletu:text\"]\r[NAME=\"Zadej název appletu (například pro java script):text\"]\r[WIDTH=\"Zadej šířku appletu (v pixelech):celé kladné číslo\"]\r[HEIGHT=\"Zadej výšku appletu (v pixelech):celé kladné číslo\"]\r[ALIGN=\"Zadej zarovnání appletu:left/right/center/top bottom\"]\r[HSPACE=\"Zadej odsazení od levého okraje (v pixelech):celé kladné číslo\"]\r[VSPACE=\"Zadej odsazení od pravého okraje (v pixelech):celé kladné číslo\"]\r>",
        "</APPLET>", HtmlRozvrzeni::Blok},
    {412, "<PARAM NAME=\"Jméno parametru\" VALUE=\"Hodnota příslušného parametru\">",
        "</PARAM>", HtmlRozvrzeni::Blok},
    {413, "<PARAM \rNAME=\"Zadej jméno parametru (každý applet má vlastní parametry):jméno parametru\" \rVALUE=\"Zadej hodnotu příslušného parametru:hodnota příslušného parametru\" \r>",
        "</PARAM>", HtmlRozvrzeni::Blok},
    {420, "<BLOCKQUOTE>",
        "</BLOCKQUOTE>", HtmlRozvrzeni::Radek},
    {421, "<CENTER>",
        "</CENTER>", HtmlRozvrzeni::VRadku},
    {422, "<DIV [ALIGN=\"left/center/right\"]>",
        "</DIV>", HtmlRozvrzeni::Blok},
    {423, "<DIV \r[ALIGN=\"Zadej zarovnání vlevo/na střed/vpravo:left/center/right\"]\r>",
        "</DIV>", HtmlRozvrzeni::Blok},
    {430, "<IMG SRC=\"URL/soubor\" BORDER=\"celé kladné číslo\" ALT=\"text\">",
        "</IMG>", HtmlRozvrzeni::Blok},
    {431, "<IMG \rSRC=\"Zadej soubor s obrázkem (.GIF/.JPG):URL/soubor\" \rBORDER=\"Zadej šířku rámečku kolem obrázku v pixelech (0=bez rámečku):celé kladné číslo\"\rALT=\"Zadej text, který bude zobrazen před natažením obrázku:text\" \r>",
        "</IMG>", HtmlRozvrzeni::Blok},
    {432, "<IMG SRC=\"URL/soubor\" [ALT=\"text\"] [ALIGN=\"top/bottom/left/center/right\"]\r[HEIGHT=\"celé kladné číslo\"] [WIDTH=\"celé kladné číslo\"]\r[BORDER=\"celé kladné číslo\"] [HSPACE=\"celé kladné číslo\"]\r[VSPACE=\"celé kladné číslo\"] [USEMAP=\"#jméno mapy\"] [ISMAP]\r>",
        "</IMG>", HtmlRozvrzeni::Blok},
    {433, "<IMG \rSRC=\"Zadej soubor s obrázkem (.GIF/.JPG):URL/soubor\" \r[ALT=\"Zadej text, který bude zobrazen před natažením obrázku:text\"]\r[ALIGN=\"Zadej zarovnání obrázku nahoru/na střed/dolu/vlevo/vpravo:top/bottom/left/center/right\"]\r[HEIGHT=\"Zadej výšku obrázku v pixelech:celé kladné číslo\"]\r[WIDTH=\"Zadej šířku obrázku v pixelech:celé kladné číslo\"]\r[BORDER=\"Zadej šířku rámečku kolem obrázku v pixelech (0=bez rámečku):celé kladné číslo\"]\r[HSPACE=\"Zadej odsazení od levého okraje v pixelech:celé kladné číslo\"]\r[VSPACE=\"Zadej odsazení od horního okraje v pixelech:celé kladné číslo\"]\r[USEMAP=\"Zadej jméno klikací mapy obrázku viz. <MAP>:#jméno mapy\"]\r[ISMAP]\"- Určuje, zda jde o mapu umístěnou na serveru\" \r>",
        "</IMG>", HtmlRozvrzeni::Blok},
    {440, "<MAP NAME=\"jméno\">",
        "</MAP>", HtmlRozvrzeni::Blok},
    {441, "<MAP NAME=\"Zadej jméno mapy (pro každý obrázek jiné):jméno\">",
        "</MAP>", HtmlRozvrzeni::Blok},
    {442, "<AREA [SHAPE=\"rect/circle/poly\"] COORDS=\"celá nezáporná čísla\" \rHREF=\"URL/adresář/soubor\" NOHREF [ALT=\"text\"]\r>",
        "", HtmlRozvrzeni::Otevreny},
    {443, "<AREA \r[SHAPE=\"Zadej tvar oblasti obdelník/kruh/polygon:rect/circle/poly\"]\rCOORDS=\"Zadej souřadnice obrazce (obdelník\"X-HL,Y-HL,X-DP,Y-DP\"/\rkruh\"X-střed,Y-střed,poloměr\"/polygon\"X1Y1..XNYN\"):celá nezáporná čísla\" \rHREF=\"Zadej odkaz kam dané oblasti:URL/adresář/soubor\"\rNOHREF\"oblast, která nemá odkaz\" \r[ALT=\"Zadej text, který se zobrazí před natažením obrázku:text\"]\r>",
        "", HtmlRozvrzeni::Otevreny},
    {450, "<DL>",
        "</DL>", HtmlRozvrzeni::Blok},
    {451, "<DT>",
        "", HtmlRozvrzeni::Radek},
    {452, "<DD>",
        "", HtmlRozvrzeni::Radek},
    {460, "<DIR>",
        "</DIR>", HtmlRozvrzeni::Blok},
    {461, "<OL [TYPE=\"I/i/A/a/1\"] [START=\"Celé číslo\"] [COMPACT]>",
        "</OL>", HtmlRozvrzeni::Blok},
    {462, "<OL \r[TYPE=\"Zadej typ číslování (I..II,i..ii,A..B,a..b,1..2):I/i/A/a/1\"]\r[START=\"Zadej začátek číslování:celé číslo\"]\r[COMPACT]\"Více kompaktní styl (menší mezery)\" \r>",
        "</OL>", HtmlRozvrzeni::Blok},
    {463, "<UL [TYPE=\"circle/disc/square\"] [COMPACT]>",
        "</UL>", HtmlRozvrzeni::Blok},
    {464, "<UL \r[TYPE=\"Zadej tvar odrážky:circle/disc/square\"]\r[COMPACT]\"Více kompaktní styl (menší mezery)\" \r>",
        "</UL>", HtmlRozvrzeni::Blok},
    {465, "<LI>",
        "", HtmlRozvrzeni::Radek},
    {466, "<MENU>",
        "</MENU>", HtmlRozvrzeni::Blok},
    {470, "<FORM ACTION=\"URL/soubor skriptu\" METOD=\"get/post\" [ENCTYPE=\"typ\"]>",
        "</FORM>", HtmlRozvrzeni::Blok},
    {471, "<FORM \rACTION=\"Zadej jméno skriptu, který se provede po odeslání formuláře:URL/soubor skriptu\" \rMETOD=\"Zadej metodu odeslání dat z formuláře(používej POST):get/post\" \r[ENCTYPE=\"Zadej typ kódování dat z formuláře:typ\"]\r>",
        "</FORM>", HtmlRozvrzeni::Blok},
    {472, "<INPUT TYPE=\"text/hidden/checkbox/radio/submit/reset\" \rNAME=\"jméno vstupního elementu\" [VALUE=\"text\"] [CHECKED]\r[SIZE=\"celé nenulové číslo\"] [MAXLENGTH=\"celé kladné číslo\"]\r[SRC=\"URL/soubor\"] [ALIGN=\"top/middle/bottom/left/right\"]>",
        "", HtmlRozvrzeni::Radek},
    {473, "<INPUT \rTYPE=\"Zadej typ vstupního elementu TXTpole/TXTpole * místo znaků/\rzaškrtávací buňka/přepínač/TLodeslat/TLvymazat:text/hidden/checkbox/radio/submit/reset\" \rNAME=\"Zadej jméno, pod kterým budou přenesena data ze vstupního elementu:jméno vstupního elementu\" \r[VALUE=\"Zadej předem vyplněný text:text\"]\r[CHECKED]\"Defaultní buňka pro typ CHECKBOX nebo RADIO\" \r[SIZE=\"Zadej velikost vstupního elementu ve znacích:celé nenulové číslo\"]\r[MAXLENGTH=\"Zadej maximální počet znaků:celé kladné číslo\"]\r[SRC=\"Zadej obrázek, který bude vykreslen místo tlačítka:URL/soubor\"]\r[ALIGN=\"Zadej zarovnání vstupního elementu:top/middle/bottom/left/right\"]\r>",
        "", HtmlRozvrzeni::Radek},
    {474, "<SELECT NAME=\"Jméno\" [SIZE=\"celé nenulové kladné číslo\"] [MULTIPLE]>",
        "</SELECT>", HtmlRozvrzeni::Blok},
    {475, "<SELECT \rNAME=\"Zadej jméno, které se vrací jako identifikátor:jméno\" \r[SIZE=\"Zadej počet zobrazených řádků výběru:celé nenulové kladné číslo\"]\r[MULTIPLE]\"Povoluje vybrat více položek\" \r>",
        "</SELECT>", HtmlRozvrzeni::Blok},
    {476, "<OPTION [VALUE=\"Text\"] [SELECTED]>",
        "", HtmlRozvrzeni::Radek},
    {477, "<OPTION \r[VALUE=\"Zadej hodnotu, která se vrací v případě, že byla vybrána tato položka:text\"]\r[SELECTED]\"Nastavuje tuto položku jako předvolenou\" \r>",
        "", HtmlRozvrzeni::Radek},
    {478, "<TEXTAREA [NAME=\"text_bez_mezer\"] [COLS=\"celé kladné číslo\"] [ROWS=\"celé kladné číslo\"]>",
        "</TEXTAREA>", HtmlRozvrzeni::Blok},
    {479, "<TEXTAREA \r[NAME=\"Zadej jméno pod jakým se vložený text přenese do formuláře:text_bez_mezer\"]\r[COLS=\"Zadej počet sloupců:celé kladné číslo\"]\r[ROWS=\"Zadej počet řádek:celé kladné číslo\"]\r>",
        "</TEXTAREA>", HtmlRozvrzeni::Blok},
    {480, "<HR [SIZE=\"celé kladné číslo\"] [WIDTH=\"celé kladné číslo/procenta\"] [ALIGN=\"left/center/right\"] [NOSHADE]>",
        "", HtmlRozvrzeni::Radek},
    {481, "<HR \r[SIZE=\"Zadej výšku v pixelech:celé kladné číslo\"]\r[WIDTH=\"Zadej šířku v pixelech nebo v procentech šířky plochy prohlížeče:celé kladné číslo/procenta\"]\r[ALIGN=\"Zadej zarovnání vlevo/na střed/vpravo:left/center/right\"]\r[NOSHADE]\"Neprůhledný\" \r>",
        "", HtmlRozvrzeni::Radek},
    {482, "<HR>",
        "", HtmlRozvrzeni::Radek},
    {483, "<HR SIZE=2 WIDTH=50% ALIGN=center NOSHADE>",
        "", HtmlRozvrzeni::Radek},
    {500, "<P [ALIGN=\"left/center/right\"]>",
        "</P>", HtmlRozvrzeni::Blok},
    {501, "<P \r[ALIGN=\"Zadej zarovnání textu vlevo/na střed/vpravo:left/center/right\"]\r>",
        "</P>", HtmlRozvrzeni::Blok},
    {510, "<SCRIPT LANGUAGE=\"Jazyk\">",
        "</SCRIPT>", HtmlRozvrzeni::Blok},
    {511, "<SCRIPT \rLANGUAGE=\"Zadej jazyk, ve kterém je skript naprogramován např.\"JavaScript\":jazyk\" \r>",
        "</SCRIPT>", HtmlRozvrzeni::Blok},
    {520, "&lt;",
        "", HtmlRozvrzeni::VRadku},
    {521, "&gt;",
        "", HtmlRozvrzeni::VRadku},
    {522, "&amp;",
        "", HtmlRozvrzeni::VRadku},
    {523, "&copy;",
        "", HtmlRozvrzeni::VRadku},
    {524, "&reg;",
        "", HtmlRozvrzeni::VRadku},
    {525, "&micro;",
        "", HtmlRozvrzeni::VRadku},
    {526, "&pound;",
        "", HtmlRozvrzeni::VRadku},
    {527, "&quot;",
        "", HtmlRozvrzeni::VRadku},
    {528, "&nbsp;",
        "", HtmlRozvrzeni::VRadku},
    {530, "<!",
        ">", HtmlRozvrzeni::VRadku},
    {531, "<! \"poznámka-libovolný text\" ",
        ">", HtmlRozvrzeni::VRadku},
};

// Headings 200..252: 200 + 10 * (level - 1) + form, form 0 bare, 1 short, 2 described.
bool nadpis(int kod, HtmlSablona& s)
{
    if (kod < 200 || kod > 252 || kod % 10 > 2)
        return false;
    // The level is the second decimal digit of code + 10.
    const QString uroven = QString::number((kod + 10) / 10 % 10);
    static const char* const atributy[] = {
        ">",
        " [ALIGN=\"left/center/right\"]>",
        " [ALIGN=\"Zadej zarovnání textu vlevo/na střed/vpravo:left/center/right\"]>",
    };
    const int forma = kod % 10;
    s.otevreni = (forma == 2 ? QStringLiteral("\r<H") : QStringLiteral("<H")) + uroven + QString::fromUtf8(atributy[forma]);
    s.uzavreni = QStringLiteral("</H") + uroven + u'>';
    s.rozvrzeni = forma == 0 ? HtmlRozvrzeni::VRadku : HtmlRozvrzeni::Blok;
    return true;
}

}  // namespace

bool DejSablonuHTML(int kod, HtmlSablona& sablona)
{
    if (nadpis(kod, sablona))
        return true;
    const auto konec = std::end(katalog);
    const auto it = std::lower_bound(std::begin(katalog), konec, kod,
                                     [](const Radek& r, int k) { return r.kod < k; });
    if (it == konec || it->kod != kod)
        return false;
    sablona.otevreni = QString::fromUtf8(it->otevreni);
    sablona.uzavreni = QString::fromUtf8(it->uzavreni);
    sablona.rozvrzeni = it->rozvrzeni;
    return true;
}

const QVector<int>& KodyHTML()
{
    static const QVector<int> kody = [] {
        QVector<int> k;
        for (const Radek& r : katalog)
            k.append(r.kod);
        for (int u = 0; u < 6; ++u)
            for (int f = 0; f < 3; ++f)
                k.append(200 + 10 * u + f);
        std::sort(k.begin(), k.end());
        return k;
    }();
    return kody;
}
