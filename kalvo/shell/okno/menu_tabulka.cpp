#include "shell/okno/menu_tabulka.h"

#include "hostitel/prikazy.h"

// Object names of the menu items, by menu:
//  "&Soubor" MSoubor: MSNovy MSOpen MSOpenZ MSOpenZF MSZnovu MSUloz MSUlozVse MSUlozJako
//            MSSaveTo MSSaveToF MSTisk MSZavrit MSKonecUloz MSKonecBez MSKonec
//  "&Edit" MEdit: MEUndo MERedo MEVpravo MEVlevo MEPVseVel MEPVseMal MeBezdia MECopy MECut
//            MEDelete MEInsert MEselAll MERadkapryc MERadkaPrycKdyz MEPrazdnRadkPryc
//  "H&ledání" MHled: MFFind MFFindNext MFZamena MFRadka
//  "Vlož&it" MVlozit: MIDatum MICas MINSchr MINSNe MIUser (the insert texts replace what follows it)
//  "&Vzhled" MVzhled: MVPanel MVZalom MVCisla MVBarvy MVNacti(MVNacti0..2,4,5,7,8)
//            MVUloz(MVUloz0..2,4..8) MVKonce(MVKonce0,1) MVImpl(MVImpl0..8) MVAuto
//  "&Historie" MHistorie: MH1..MH20
//  "H&tml" MHtml: registered by the html subsystem
//  "&Pomůcky" MPomucky: MPHTMLTree MPHTMLUser MPPravopis MPPriPsani MPNastav MPNapoveda MPAbout
//  hidden MSkryte: MK1..MK9 MKMax MKMin MKDalsi MKPredchozi MKHtmlVlastni
namespace {
constexpr unsigned Z = MpZaskrt;
constexpr unsigned ZZ = MpZaskrt | MpZaskrtnuto;
constexpr unsigned R = MpZaskrt | MpRadio;
constexpr unsigned RZ = MpZaskrt | MpRadio | MpZaskrtnuto;

const QVector<MenuRadek> pred = {
    {0, "MSoubor", "&Soubor", "F5", "", 0, MpZadny},
    {1, "MSNovy", "Nový", "Ctrl+N", "Vytvoří nový soubor", 0, MpZadny},
    {1, "MSOpen", "Otevři..", "Ctrl+O", "Otevře soubor", 0, MpZadny},
    {1, "MSOpenZ", "Otevři z použ. ..", "F11", "Otevře soubor z použitého adresáře", 100, MpZadny},
    {1, "MSOpenZF", "Otevři z oblíb. ..", "F12", "Otevře soubor z oblíbeného adresáře", 101, MpZadny},
    {1, "MSZnovu", "Otevři znovu", "Ctrl+Q", "Znovu otevře soubor", 0, MpZadny},
    {1, "MSUloz", "Ulož", "Ctrl+S", "Uloží změny v aktivním souboru", 0, MpZadny},
    {1, "MSUlozVse", "Ulož vše", "Alt+Shift+S", "Uloží změny ve všech souborech", 0, MpZadny},
    {1, "MSUlozJako", "Ulož jako..", "Ctrl+Shift+S", "Uloží soubor pod jiným názvem", 0, MpZadny},
    {1, "MSSaveTo", "Ulož do použ. ..", "Ctrl+F11", "Uloží soubor pod jiným názvem do použitého adresáře", 200, MpZadny},
    {1, "MSSaveToF", "Ulož do oblíb. ..", "Ctrl+F12", "Uloží soubor pod jiným názvem do oblíbeného adresáře", 201, MpZadny},
    {1, "MSTisk", "Tisk", "Ctrl+P", "Vytiskne aktivní soubor", 0, MpZadny},
    {1, "", "-", "", "", 0, MpZadny},
    {1, "MSZavrit", "Zavřít", "Ctrl+F4", "Zavře aktivní soubor", 0, MpZadny},
    {1, "", "-", "", "", 0, MpZadny},
    {1, "MSKonecUloz", "Konec s uložením", "Ctrl+F5", "Konec programu s uložením všech změn", 0, MpZadny},
    {1, "MSKonecBez", "Konec bez uložení", "Ctrl+F6", "Konec programu bez uložením případných změn", 0, MpZadny},
    {1, "MSKonec", "Konec", "", "", 0, MpZadny},

    {0, "MEdit", "&Edit", "", "", 0, MpZadny},
    {1, "MEUndo", "&Zpět", "Ctrl+Z", "Zpět", 0, MpZadny},
    {1, "MERedo", "Z&nova", "Ctrl+Shift+Z", "Znova", 0, MpZadny},
    {1, "", "-", "", "", 0, MpZadny},
    {1, "MEVpravo", "Posun v&pravo", "Ctrl+Shift+I", "Posune vybraný text vpravo", 0, MpZadny},
    {1, "MEVlevo", "Posun v&levo", "Ctrl+Shift+U", "Posune vybraný text vlevo", 0, MpZadny},
    {1, "", "-", "", "", 0, MpZadny},
    {1, "MEPVseVel", "Všechna &velká", "Ctrl+Shift+V", "Změní velikost všech vybraných písmen na velká", 0, MpZadny},
    {1, "MEPVseMal", "Všechna &malá", "Ctrl+Shift+M", "Změní velikost všech vybraných písmen na malá", 0, MpZadny},
    {1, "MeBezdia", "&Bez diakritiky", "Ctrl+Shift+B", "Odstraní diakritiku u vybraného textu", 0, MpZadny},
    {1, "", "-", "", "", 0, MpZadny},
    {1, "MECopy", "&Kopírovat", "Ctrl+C", "Zkopíruje vybraný text do schránky", 0, MpZadny},
    {1, "MECut", "Vy&jmout", "Ctrl+X", "Vyjme označený text do shránky", 0, MpZadny},
    {1, "MEDelete", "&Odstranit", "Del", "Odstraní vybraný text", 0, MpZadny},
    {1, "MEInsert", "&Vložit", "Ctrl+V", "Vloží text ze schránky", 0, MpZadny},
    {1, "", "-", "", "", 0, MpZadny},
    {1, "MEselAll", "Ozn&ačit vše", "Ctrl+A", "Označí vše", 0, MpZadny},
    {1, "", "-", "", "", 0, MpZadny},
    {1, "MERadkapryc", "V&ymazat řádek", "Ctrl+Y", "Vymaže aktivní řádek", 0, MpZadny},
    {1, "MERadkaPrycKdyz", "Vy&mazat řádek obsahující ..", "Alt+Shift+Y", "", 0, MpZadny},
    {1, "MEPrazdnRadkPryc", "P&rázdné řádky pryč", "Ctrl+Shift+Y", "Vymaže prázdné řádky od dané pozice do konce souboru", 0, MpZadny},

    {0, "MHled", "H&ledání", "", "", 0, MpZadny},
    {1, "MFFind", "Najít..", "Ctrl+F", "Hledání textu", 0, MpZadny},
    {1, "MFFindNext", "Najít další", "F3", "Nalezení dalšího výskytu hledaného textu", 0, MpZadny},
    {1, "MFZamena", "Zaměnit..", "Ctrl+R", "Záměna textu", 0, MpZadny},
    {1, "", "-", "", "", 0, MpZadny},
    {1, "MFRadka", "Přejít na řádku..", "Ctrl+G", "Přechod na řádku určenou číslem", 0, MpZadny},

    {0, "MVlozit", "Vlož&it", "", "", 0, MpZadny},
    {1, "MIDatum", "&Datum", "Ctrl+D", "Vloží do souboru aktuální datum", 0, MpZadny},
    {1, "MICas", "Ča&s", "Ctrl+T", "Vloží do souboru aktuální čas", 0, MpZadny},
    {1, "", "-", "", "", 0, MpZadny},
    {1, "MINSchr", "Z &kalvo schránky", "Alt+R", "Výběr posledních 50 textů vložených do a z schránky (clipboard)", 0, MpZadny},
    {1, "MINSNe", "&Nepřidávat do k.schr.", "Alt+Shift+R", "Kopírovaný nebo vkládaný text nebude přidáván do Kalvo schránky", 0, Z},
    {1, "", "-", "", "", 0, MpZadny},
    {1, "MIUser", "&Vlastní - úprava..", "Ctrl+0", "Zobrazí dialog pro zadávaní a úpravu vlastních textů pro vložení", 0, MpZadny},
    {1, "", "-", "", "", 0, MpZadny},
    {1, "MIUserSep", "-", "", "", 0, MpSkryty},

    {0, "MVzhled", "&Vzhled", "", "", 0, MpZadny},
    {1, "MVPanel", "Zobrazit panel nástrojů", "", "Umožňuje zapnout/vypnout panel nástrojů (toolbar)", 0, ZZ},
    {1, "", "-", "", "", 0, MpZadny},
    {1, "MVZalom", "Zalamovat", "Ctrl+W", "Zapnutí/vypnutí lámání řádek", 0, ZZ},
    {1, "MVCisla", "Čísla řá&dek", "", "Zapnutí/vypnutí čísel řádek na levém okraji", 0, Z},
    {1, "MVBarvy", "&Barevné zvýraznění", "", "Obarvení HTML, dávkových a konfiguračních souborů podle přípony", 0, ZZ},
    {1, "", "-", "", "", 0, MpZadny},
    {1, "MVNacti", "Česká kód. str.-načtení", "", "znovu načtení souboru s převodem textu z určené české kódové stránky", 0, MpZadny},
    {2, "MVNacti0", "Windows  (1250)", "Ctrl+Shift+W", "znovu načte soubor a převede text z určené kódové stránky", 0, MpZadny},
    {2, "MVNacti1", "Kamenicky (895)", "Ctrl+Shift+K", "znovu načte soubor a převede text z určené kódové stránky", 1, MpZadny},
    {2, "MVNacti2", "Latin 2       (852)", "Ctrl+Shift+L", "znovu načte soubor a převede text z určené kódové stránky", 2, MpZadny},
    {2, "MVNacti4", "UTF-8", "", "znovu načte soubor a převede text z určené kódové stránky", 4, MpZadny},
    {2, "MVNacti7", "UTF-16 LE", "", "znovu načte soubor a převede text z určené kódové stránky", 7, MpZadny},
    {2, "MVNacti8", "UTF-16 BE", "", "znovu načte soubor a převede text z určené kódové stránky", 8, MpZadny},
    {2, "MVNacti5", "ISO 8859-2", "", "znovu načte soubor a převede text z určené kódové stránky", 5, MpZadny},
    {1, "MVUloz", "Česká kód. str.-uložení", "", "převod textu na určenou českou kódovou stránku při uložení souboru", 0, MpZadny},
    {2, "MVUloz0", "Windows  (1250)", "Alt+Shift+W", "při uložení souboru převede text na požadovanou českou kódovou stránku", 0, RZ},
    {2, "MVUloz1", "Kamenicky (895)", "Alt+Shift+K", "při uložení souboru převede text na požadovanou českou kódovou stránku", 1, R},
    {2, "MVUloz2", "Latin 2       (852)", "Alt+Shift+L", "při uložení souboru převede text na požadovanou českou kódovou stránku", 2, R},
    {2, "MVUloz4", "UTF-8", "", "při uložení souboru převede text na požadovanou kódovou stránku", 4, R},
    {2, "MVUloz6", "UTF-8 BOM", "", "při uložení souboru převede text na UTF-8 se značkou pořadí bajtů", 6, R},
    {2, "MVUloz7", "UTF-16 LE", "", "při uložení souboru převede text na požadovanou kódovou stránku", 7, R},
    {2, "MVUloz8", "UTF-16 BE", "", "při uložení souboru převede text na požadovanou kódovou stránku", 8, R},
    {2, "MVUloz5", "ISO 8859-2", "", "při uložení souboru převede text na požadovanou kódovou stránku", 5, R},
    {1, "MVKonce", "Konce řádků", "", "konce řádků při uložení souboru", 0, MpZadny},
    {2, "MVKonce0", "CR LF", "", "při uložení souboru zapíše konce řádků CR LF (Windows)", 0, RZ},
    {2, "MVKonce1", "LF", "", "při uložení souboru zapíše konce řádků LF (Unix)", 1, R},
    {1, "", "-", "", "", 0, MpZadny},
    {1, "MVImpl", "kód. str.-uložení implicitní", "", "nastavení implicitního převodu textu na určenou českou kódovou stránku při uložení souboru", 0, MpZadny},
    {2, "MVImpl0", "Windows  (1250)", "", "", 0, RZ},
    {2, "MVImpl1", "Kamenicky (895)", "", "", 1, R},
    {2, "MVImpl2", "Latin 2       (852)", "", "", 2, R},
    {2, "MVImpl4", "UTF-8", "", "", 4, R},
    {2, "MVImpl6", "UTF-8 BOM", "", "", 6, R},
    {2, "MVImpl7", "UTF-16 LE", "", "", 7, R},
    {2, "MVImpl8", "UTF-16 BE", "", "", 8, R},
    {2, "MVImpl5", "ISO 8859-2", "", "", 5, R},
    {2, "MVImpl3", "žádná", "", "podle načtení", 3, R},
    {1, "MVAuto", "kód. str.-načtení &automaticky", "", "rozpoznávat automaticky při otevření", 0, ZZ},

    {0, "MHistorie", "&Historie", "", "Možnost otevření naposledy otevřených souborů", 0, MpZadny},
};

const QVector<MenuRadek> po = {
    {0, "MHtml", "", "", "", 0, MpOdjinud},

    {0, "MPomucky", "&Pomůcky", "", "", 0, MpZadny},
    {1, "MPHTMLTree", "Zobraz HTML &strom", "Ctrl+F9", "Zobrazí nebo skryje strom s HTML kódy", 0, MpZadny},
    {1, "MPHTMLUser", "HTML - vlastní", "Ctrl+F8", "Zobrazí dialog pro zadávaní a úpravu vlastních HTML kódů", 0, MpZadny},
    {1, "", "-", "", "", 0, MpZadny},
    {1, "MPPravopis", "Kontrola &pravopisu", "F7", "", 0, MpZadny},
    {1, "MPPriPsani", "Kontrola při &psaní", "", "Podtrhává slova, která slovník nezná, už při psaní", 0, ZZ},
    {1, "", "-", "", "", 0, MpZadny},
    {1, "MPNastav", "&Nastavení..", "", "Nastavení programu (oblíbené adresáře, font)", 0, MpZadny},
    {1, "MPNapoveda", "Ná&pověda", "F1", "Zobrazí nápovědu k programu", 0, MpZadny},
    {1, "", "-", "", "", 0, MpZadny},
    {1, "MPAbout", "&About..", "", "Informace o programu", 0, MpZadny},

    {0, "MSkryte", "", "", "", 0, MpSkryteMenu},
    {1, "MK1", "1", "Alt+1", "", 1, MpZadny},
    {1, "MK2", "2", "Alt+2", "", 2, MpZadny},
    {1, "MK3", "3", "Alt+3", "", 3, MpZadny},
    {1, "MK4", "4", "Alt+4", "", 4, MpZadny},
    {1, "MK5", "5", "Alt+5", "", 5, MpZadny},
    {1, "MK6", "6", "Alt+6", "", 6, MpZadny},
    {1, "MK7", "7", "Alt+7", "", 7, MpZadny},
    {1, "MK8", "8", "Alt+8", "", 8, MpZadny},
    {1, "MK9", "9", "Alt+9", "", 9, MpZadny},
    {1, "MKMax", "Max/Normal", "Alt+M", "", 0, MpZadny},
    {1, "MKMin", "Minimalizace", "Alt+N", "", 0, MpZadny},
    {1, "MKDalsi", "Další", "Ctrl+Tab", "", 0, MpZadny},
    {1, "MKPredchozi", "Předchozí", "Ctrl+Shift+Tab", "", 0, MpZadny},
    {1, "MKHtmlVlastni", "HTML vlastní", "Ctrl+Space", "", 0, MpZadny},
};

QVector<MenuRadek> historie()
{
    // Twenty items whose captions the history list fills when the menu opens.
    static const char* jmena[20] = {"MH1", "MH2", "MH3", "MH4", "MH5", "MH6", "MH7", "MH8", "MH9", "MH10",
                                    "MH11", "MH12", "MH13", "MH14", "MH15", "MH16", "MH17", "MH18", "MH19", "MH20"};
    QVector<MenuRadek> r;
    for (int i = 0; i < 20; ++i)
        r.append({1, jmena[i], jmena[i] + 2, "", "", i + 1, MpZadny});
    return r;
}
}  // namespace

QVector<MenuRadek> MenuTabulka(const Prikazy& p)
{
    QVector<MenuRadek> v = pred;
    v += historie();
    for (const MenuRadek& r : po) {
        if (r.priznaky & MpOdjinud)
            v += p.nabidka(QString::fromUtf8(r.jmeno));
        else
            v.append(r);
    }
    return v;
}

const QVector<TlacitkoRadek>& TlacitkaTabulka()
{
    static const QVector<TlacitkoRadek> t = {
        {"SBNovy", "document-new", "Nový|Vytvoří nový soubor", "MSNovy", 0, TpZadny},
        {"SBOtevri", "document-open", "Otevři|Otevře soubor", "MSOpen", 0, TpZadny},
        {"SBUloz", "document-save", "Ulož|Uloží změny v aktivním souboru", "MSUloz", 0, TpZadny},
        {"SBTisk", "document-print", "Tisk|Vytiskne aktivní soubor", "MSTisk", 0, TpZadny},
        {"SBZpet", "edit-undo", "Zpět|Zpět", "MEUndo", 1, TpZadny},
        {"SBZnova", "edit-redo", "Znova|Znova", "MERedo", 1, TpZadny},
        {"SBKopirovat", "edit-copy", "Kopírovat|Zkopíruje vybraný text do schránky", "MECopy", 1, TpZadny},
        {"SBVyjmout", "edit-cut", "Vyjmout|Vyjme označený text do shránky", "MECut", 1, TpZadny},
        {"SBVlozit", "edit-paste", "Vložit|Vloží text ze schránky", "MEInsert", 1, TpZadny},
        {"SBNajit", "edit-find", "Najít..|Hledání textu", "MFFind", 2, TpZadny},
        {"SBZamenit", "edit-find-replace", "Zaměnit..|Záměna textu", "MFZamena", 2, TpZadny},
        {"SBPravopis", "tools-check-spelling", "Kontrola pravopisu|Kontrola pravopisu", "MPPravopis", 3, TpSipka},
        {"SBProhlizec", "web-browser internet-web-browser", "Zobrazit v prohlížeči|Zobrazí HTML dokument v prohlížeči (předtím provede jeho uložení)", "MTView", 4, TpZalozka},
        {"SBZavrit", "document-close", "Zavřít|Zavře aktivní soubor", "MSZavrit", 5, TpZadny},
        {"SBKonecBez", "process-stop", "Konec bez uložení|Konec programu bez uložením případných změn", "MSKonecBez", 5, TpZadny},
        {"SBKonecUloz", "application-exit", "Konec s uložením|Konec programu s uložením všech změn", "MSKonecUloz", 5, TpZadny},
    };
    return t;
}
