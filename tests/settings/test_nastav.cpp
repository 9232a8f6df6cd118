// The settings dialog: what it reads, what "OK" writes, and the checks of its pages.
#include "dialogtest.h"
#include "kalvotest.h"
#include "settings/ini.h"
#include "settings/nastav.h"
#include "settings/nastaveni.h"
#include "hostitel/soubor_dlg.h"
#include "shell/okno/tfh.h"
#include "shell/editor/tmedit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEnterEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

namespace {

void Zapis(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

QByteArray Obsah(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Oblibene(const QStringList& polozky)
{
    QByteArray s("[Oblibene-adr]\n");
    for (int i = 0; i < polozky.size(); ++i)
        s += QByteArray::number(i + 1) + '=' + polozky.at(i).toUtf8() + '\n';
    return s;
}

QStringList Polozky(const TFNastav& d)
{
    QStringList t;
    for (int i = 0; i < d.List1->count(); ++i)
        t << d.List1->item(i)->text();
    return t;
}

// Every control's value in one readable list.
QStringList Stav(const TFNastav& d)
{
    auto ano = [](const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    int strom = -1;
    for (int i = 0; i < 3; ++i)
        if (d.RGZHtmlStrom->findChild<QRadioButton*>(QStringLiteral("RGZHtmlStrom%1").arg(i))->isChecked())
            strom = i;
    return {Polozky(d).join(u'|'),
            d.FontComboBox1->currentText() + u' ' + QString::number(d.FVel->value()),
            ano(d.ChZalom) + ano(d.ChPrazdny) + QString::number(strom) + ano(d.ChUlozCZ),
            d.EKlCislo->text(),
            ano(d.CBPIgnHTML) + ano(d.CBPIgnCAPS) + ano(d.CBPIgn123) + ano(d.CBPIgnLOM) + ano(d.CBPPriPsani),
            QString::number(d.jazyk()) + u' ' + d.CBPLang->currentText()};
}

// A settings file holding a value for every key the dialog edits, the favourites with gaps.
const QByteArray Ulozeny =
    "[Oblibene-adr]\n1=/srv/a\n2=\n3=/srv/b\n4=/srv/c\n5=\n6=/srv/d\n"
    "[Font]\nName=DejaVu Sans\nSize=14\n"
    "[Nastaveni]\nZalomeni=1\nPrazdny=0\nUlozCZ=1\nUlozCZCislo=\n"
    "[HTMLStrom]\nanone=2\n"
    "[Pravopis]\nignHTML=0\nignCAPS=1\nign123=0\nignLOM=1\nLang=4\nPriPsani=0\n";

// The dialog over a main window stand-in, driven from inside its modal loop.
int Spust(const QString& ini, const std::function<void(TFNastav&)>& f)
{
    QWidget okno;
    okno.setGeometry(100, 80, 900, 700);
    okno.show();
    TFNastav d(okno, ini);
    Obsluha<TFNastav> o(f);
    return SpustDialog(d);
}

// Typed into a field that has the focus (QTest types only ASCII).
void Pole(QLineEdit* e, const QString& text)
{
    e->setFocus();
    e->setText(text);
}

}  // namespace

class TestNastav : public QObject {
    Q_OBJECT
    SkriptKlavesnice skript;

private slots:
    void initTestCase() { NastavPlatformuKlavesnice(&skript); }
    void init() { skript.cislo = QStringLiteral("0405"); }
    void cleanupTestCase() { NastavPlatformuKlavesnice(nullptr); }

    void otevreni_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("stav");
        QTest::newRow("no file") << QByteArray()
                                 << QStringList{QStringLiteral(""), QStringLiteral("Courier New 10"), QStringLiteral("0100"), QStringLiteral("0405"), QStringLiteral("11111"), QStringLiteral("1 Čeština")};
        QTest::newRow("every key, favourites with gaps")
            << Ulozeny
            << QStringList{QStringLiteral("/srv/a|/srv/b|/srv/c|/srv/d"), QStringLiteral("DejaVu Sans 14"), QStringLiteral("1021"), QStringLiteral(""), QStringLiteral("01010"), QStringLiteral("4 Angličtina UK")};
        QTest::newRow("values outside their range")
            << QByteArray("[HTMLStrom]\nanone=7\n[Pravopis]\nLang=9\n[Nastaveni]\nUlozCZCislo=041B\n")
            << QStringList{QStringLiteral(""), QStringLiteral("Courier New 10"), QStringLiteral("01-10"), QStringLiteral("041B"), QStringLiteral("11111"), QStringLiteral("9 ")};
    }
    void otevreni()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, stav);
        TestProstredi p;
        if (!ini.isEmpty())
            Zapis(p.ini(), ini);
        QWidget okno;
        okno.setGeometry(100, 80, 900, 700);
        okno.show();
        TFNastav d(okno, p.ini());
        QCOMPARE(Stav(d), stav);
        QCOMPARE(d.objectName(), QStringLiteral("FNastav"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Kalvo - nastavení"));
        QCOMPARE(d.PageControl1->currentIndex(), 0);
        QStringList strany;
        for (int i = 0; i < d.PageControl1->count(); ++i)
            strany << d.PageControl1->tabText(i);
        QCOMPARE(strany, (QStringList{QStringLiteral("Oblíbené adresáře"), QStringLiteral("Font"), QStringLiteral("Vzhled"), QStringLiteral("Ostatní"), QStringLiteral("Kódování"), QStringLiteral("Pravopis")}));
        // Centred over the main window.
        d.show();
        const QRect r = d.frameGeometry();
        QVERIFY2(qAbs(r.center().x() - okno.frameGeometry().center().x()) <= 1, qPrintable(QString::number(r.x())));
        QVERIFY2(qAbs(r.center().y() - okno.frameGeometry().center().y()) <= 1, qPrintable(QString::number(r.y())));
        QVERIFY(d.width() >= 392 && d.height() >= 269);
        QCOMPARE(d.minimumSize(), d.maximumSize());
    }

    // Without changes "OK" writes every key in order, the favourites after the last one empty.
    void okBezZmen()
    {
        TestProstredi p;
        QCOMPARE(Spust(p.ini(), [](TFNastav& d) { QTest::mouseClick(d.Button1, Qt::LeftButton); }),
                 int(QDialog::Accepted));
        QCOMPARE(Obsah(p.ini()),
                 QByteArray("[Oblibene-adr]\n1=\n2=\n3=\n4=\n5=\n6=\n7=\n8=\n9=\n10=\n"
                            "[Font]\nName=Courier New\nSize=10\n"
                            "[Nastaveni]\nZalomeni=0\nPrazdny=1\nUlozCZ=0\nUlozCZCislo=0405\n"
                            "[HTMLStrom]\nanone=0\n"
                            "[Pravopis]\nignHTML=1\nignCAPS=1\nign123=1\nignLOM=1\nLang=1\nPriPsani=1\n"));
        QVERIFY(ZpravaSeam::Zaznamy().isEmpty());
    }

    // Read with gaps, written back compact; every other value as it was read.
    void okKompaktne()
    {
        TestProstredi p;
        Zapis(p.ini(), Ulozeny);
        Spust(p.ini(), [](TFNastav& d) { QTest::mouseClick(d.Button1, Qt::LeftButton); });
        QCOMPARE(Obsah(p.ini()),
                 QByteArray("[Oblibene-adr]\n1=/srv/a\n2=/srv/b\n3=/srv/c\n4=/srv/d\n5=\n6=\n7=\n8=\n9=\n10=\n"
                            "[Font]\nName=DejaVu Sans\nSize=14\n"
                            "[Nastaveni]\nZalomeni=1\nPrazdny=0\nUlozCZ=1\nUlozCZCislo=\n"
                            "[HTMLStrom]\nanone=2\n"
                            "[Pravopis]\nignHTML=0\nignCAPS=1\nign123=0\nignLOM=1\nLang=4\nPriPsani=0\n"));
    }

    void okZmeny()
    {
        TestProstredi p;
        Spust(p.ini(), [](TFNastav& d) {
            d.ChZalom->setChecked(true);
            d.ChPrazdny->setChecked(false);
            d.RGZHtmlStrom->findChild<QRadioButton*>(QStringLiteral("RGZHtmlStrom1"))->setChecked(true);
            d.ChUlozCZ->setChecked(true);
            d.CBPIgnCAPS->setChecked(false);
            d.CBPIgnLOM->setChecked(false);
            d.FVel->setValue(23);
            QTest::mouseClick(d.Button1, Qt::LeftButton);
        });
        const IniDavka ini(p.ini());
        QCOMPARE(ini.cti(QStringLiteral("Nastaveni"), QStringLiteral("Zalomeni"), QStringLiteral("")), QStringLiteral("1"));
        QCOMPARE(ini.cti(QStringLiteral("Nastaveni"), QStringLiteral("Prazdny"), QStringLiteral("")), QStringLiteral("0"));
        QCOMPARE(ini.cti(QStringLiteral("HTMLStrom"), QStringLiteral("anone"), QStringLiteral("")), QStringLiteral("1"));
        QCOMPARE(ini.cti(QStringLiteral("Nastaveni"), QStringLiteral("UlozCZ"), QStringLiteral("")), QStringLiteral("1"));
        QCOMPARE(ini.cti(QStringLiteral("Pravopis"), QStringLiteral("ignCAPS"), QStringLiteral("")), QStringLiteral("0"));
        QCOMPARE(ini.cti(QStringLiteral("Pravopis"), QStringLiteral("ignLOM"), QStringLiteral("")), QStringLiteral("0"));
        QCOMPARE(ini.cti(QStringLiteral("Pravopis"), QStringLiteral("ignHTML"), QStringLiteral("")), QStringLiteral("1"));
        QCOMPARE(ini.cti(QStringLiteral("Font"), QStringLiteral("Size"), QStringLiteral("")), QStringLiteral("23"));
    }

    // Out of range values are passed on as they were read.
    void okMimoRozsah()
    {
        TestProstredi p;
        Zapis(p.ini(), "[HTMLStrom]\nanone=7\n[Pravopis]\nLang=9\n");
        Spust(p.ini(), [](TFNastav& d) { QTest::mouseClick(d.Button1, Qt::LeftButton); });
        QCOMPARE(CtiIniText(p.ini(), QStringLiteral("HTMLStrom"), QStringLiteral("anone"), QStringLiteral("")), QStringLiteral("7"));
        QCOMPARE(CtiIniText(p.ini(), QStringLiteral("Pravopis"), QStringLiteral("Lang"), QStringLiteral("")), QStringLiteral("9"));
    }

    void zrus_data()
    {
        QTest::addColumn<int>("zpusob");
        QTest::newRow("Zruš") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("window closed") << 2;
    }
    void zrus()
    {
        QFETCH(int, zpusob);
        TestProstredi p;
        Zapis(p.ini(), Ulozeny);
        const int r = Spust(p.ini(), [&](TFNastav& d) {
            d.Edit1->setText(QStringLiteral("/novy"));
            QTest::mouseClick(d.Button6, Qt::LeftButton);
            d.ChZalom->setChecked(false);
            d.FVel->setValue(30);
            if (zpusob == 0)
                QTest::mouseClick(d.Button2, Qt::LeftButton);
            else if (zpusob == 1)
                QTest::keyClick(d.List1, Qt::Key_Escape);
            else
                d.close();
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(r, int(QDialog::Rejected));
        QCOMPARE(Obsah(p.ini()), Ulozeny);
    }

    void pridej_data()
    {
        QTest::addColumn<QStringList>("seznam");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("vysledek");
        QTest::addColumn<QString>("zprava");
        const QStringList plny{QStringLiteral("/1"), QStringLiteral("/2"), QStringLiteral("/3"), QStringLiteral("/4"), QStringLiteral("/5"), QStringLiteral("/6"), QStringLiteral("/7"), QStringLiteral("/8"), QStringLiteral("/9"), QStringLiteral("/10")};
        QTest::newRow("new") << QStringList{QStringLiteral("/a")} << "/b" << QStringList{QStringLiteral("/a"), QStringLiteral("/b")} << "";
        QTest::newRow("same in other capitals")
            << QStringList{QStringLiteral("/home/Jana/Texty"), QStringLiteral("/x")} << "/HOME/jana/texty" << QStringList{QStringLiteral("/home/Jana/Texty"), QStringLiteral("/x")} << "";
        QTest::newRow("accented capital differs")
            << QStringList{QStringLiteral("/data/čj")} << "/data/Čj" << QStringList{QStringLiteral("/data/čj"), QStringLiteral("/data/Čj")} << "";
        QTest::newRow("ninth to tenth") << plny.mid(0, 9) << "/nove" << (plny.mid(0, 9) << QStringLiteral("/nove")) << "";
        QTest::newRow("full") << plny << "/nove" << plny << "Seznam je již plný - nelze!\rlimit: 10\r";
    }
    void pridej()
    {
        QFETCH(QStringList, seznam);
        QFETCH(QString, text);
        QFETCH(QStringList, vysledek);
        QFETCH(QString, zprava);
        TestProstredi p;
        Zapis(p.ini(), Oblibene(seznam));
        Spust(p.ini(), [&](TFNastav& d) {
            Pole(d.Edit1, text);
            QTest::mouseClick(d.Button6, Qt::LeftButton);
            QCOMPARE(Polozky(d), vysledek);
            QCOMPARE(Zpravy(), zprava.isEmpty() ? QStringList() : QStringList{zprava});
            if (!zprava.isEmpty()) {
                QCOMPARE(ZpravaSeam::Zaznamy().first().druh, Druh::Varovani);
                QCOMPARE(ZpravaSeam::Zaznamy().first().tlacitka, int(TlOK));
            }
            QTest::mouseClick(d.Button1, Qt::LeftButton);
        });
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(CtiIniText(p.ini(), QStringLiteral("Oblibene-adr"), QString::number(k), QStringLiteral("?")), vysledek.value(k - 1));
    }

    void posun_data()
    {
        QTest::addColumn<int>("vybrana");
        QTest::addColumn<bool>("nahoru");
        QTest::addColumn<QStringList>("vysledek");
        QTest::addColumn<int>("potom");
        QTest::newRow("first up") << 0 << true << QStringList{QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")} << 0;
        QTest::newRow("last down") << 2 << false << QStringList{QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")} << 2;
        QTest::newRow("middle up") << 1 << true << QStringList{QStringLiteral("/b"), QStringLiteral("/a"), QStringLiteral("/c")} << 0;
        QTest::newRow("first down") << 0 << false << QStringList{QStringLiteral("/b"), QStringLiteral("/a"), QStringLiteral("/c")} << 1;
        QTest::newRow("none selected") << -1 << false << QStringList{QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")} << -1;
    }
    void posun()
    {
        QFETCH(int, vybrana);
        QFETCH(bool, nahoru);
        QFETCH(QStringList, vysledek);
        QFETCH(int, potom);
        TestProstredi p;
        Zapis(p.ini(), Oblibene({QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")}));
        Spust(p.ini(), [&](TFNastav& d) {
            if (vybrana >= 0) {
                QListWidgetItem* it = d.List1->item(vybrana);
                QTest::mouseClick(d.List1->viewport(), Qt::LeftButton, {}, d.List1->visualItemRect(it).center());
                QCOMPARE(d.Edit1->text(), it->text());   // a click copies the entry into the field
            }
            d.Edit1->setText(QStringLiteral("rozepsáno"));
            QTest::mouseClick(nahoru ? d.Button3 : d.Button7, Qt::LeftButton);
            QCOMPARE(Polozky(d), vysledek);
            const QList<QListWidgetItem*> v = d.List1->selectedItems();
            QCOMPARE(v.isEmpty() ? -1 : d.List1->row(v.first()), potom);
            QCOMPARE(d.Edit1->text(), QStringLiteral("rozepsáno"));   // moving copies nothing
        });
    }

    void prepisVymaz()
    {
        TestProstredi p;
        Zapis(p.ini(), Oblibene({QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")}));
        Spust(p.ini(), [&](TFNastav& d) {
            d.Edit1->setText(QStringLiteral("/x"));
            QTest::mouseClick(d.Button10, Qt::LeftButton);   // nothing selected: nothing replaced
            QTest::mouseClick(d.Button4, Qt::LeftButton);
            QCOMPARE(Polozky(d), (QStringList{QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")}));
            d.List1->setCurrentRow(1);
            d.Edit1->setText(QStringLiteral("/A"));   // no duplicate test
            QTest::mouseClick(d.Button10, Qt::LeftButton);
            QCOMPARE(Polozky(d), (QStringList{QStringLiteral("/a"), QStringLiteral("/A"), QStringLiteral("/c")}));
            d.List1->setCurrentRow(0);
            QTest::mouseClick(d.Button4, Qt::LeftButton);
            QCOMPARE(Polozky(d), (QStringList{QStringLiteral("/A"), QStringLiteral("/c")}));
            QVERIFY(d.List1->selectedItems().isEmpty());
            QTest::mouseClick(d.Button4, Qt::LeftButton);
            QCOMPARE(Polozky(d), (QStringList{QStringLiteral("/A"), QStringLiteral("/c")}));
            QTest::mouseClick(d.Button5, Qt::LeftButton);
            QCOMPARE(Polozky(d), QStringList());
            QTest::mouseClick(d.Button1, Qt::LeftButton);
        });
        QVERIFY(Obsah(p.ini()).startsWith("[Oblibene-adr]\n1=\n2=\n3=\n4=\n5=\n6=\n7=\n8=\n9=\n10=\n["));
    }

    // "..": the chooser starts at the field's folder when it is one.
    void vyber_data()
    {
        QTest::addColumn<bool>("existuje");
        QTest::addColumn<QString>("odpoved");
        QTest::addColumn<bool>("zmena");
        QTest::newRow("existing folder") << true << "/srv/jinam" << true;
        QTest::newRow("no such folder") << false << "/srv/jinam" << true;
        QTest::newRow("cancelled") << true << "" << false;
    }
    void vyber()
    {
        QFETCH(bool, existuje);
        QFETCH(QString, odpoved);
        QFETCH(bool, zmena);
        TestProstredi p;
        const QString pole = existuje ? p.dir.path() : p.dir.path() + QStringLiteral("/neni");
        SouborDlgSeam::Skriptuj({{odpoved, -1}});
        Spust(p.ini(), [&](TFNastav& d) {
            d.Edit1->setText(pole);
            QTest::mouseClick(d.Vyber, Qt::LeftButton);
            QCOMPARE(d.Edit1->text(), zmena ? odpoved : pole);
        });
        const QList<SouborDlg> z = SouborDlgSeam::Zaznamy();
        SouborDlgSeam::Konec();
        QCOMPARE(z.size(), 1);
        QVERIFY(z.first().slozka);
        QCOMPARE(z.first().adresar, existuje ? pole : QString());
    }

    // The real chooser takes an existing folder and one typed that does not exist yet.
    void vyberSkutecny_data()
    {
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<QString>("vysledek");
        QTest::newRow("existing subfolder") << "pod" << "/pod";
        QTest::newRow("not made yet") << "novy" << "/novy";
        QTest::newRow("nothing typed") << "" << "";
    }
    void vyberSkutecny()
    {
        QFETCH(QString, napsano);
        QFETCH(QString, vysledek);
        TestProstredi p;
        QVERIFY(QDir(p.dir.path()).mkdir(QStringLiteral("pod")));
        Obsluha<QFileDialog> o([&](QFileDialog& d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QTRY_COMPARE(QDir(d.directory()).absolutePath(), p.dir.path());
            auto* pole = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(pole);
            pole->setFocus();
            QTest::keyClicks(pole, napsano);
            auto* b = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open);
            QVERIFY(b->isEnabled());
            QTest::mouseClick(b, Qt::LeftButton);
            QVERIFY(!d.isVisible());
        });
        SouborDlg d;
        d.slozka = true;
        d.adresar = p.dir.path();
        QString vybrano;
        int filtr = 0;
        QVERIFY(ZobrazSouborDlg(d, vybrano, filtr));
        QCOMPARE(vybrano, p.dir.path() + vysledek);
        QVERIFY(!QFileInfo::exists(p.dir.path() + QStringLiteral("/novy")));
    }

    void nahled()
    {
        TestProstredi p;
        Spust(p.ini(), [&](TFNastav& d) {
            QCOMPARE(d.Memo1->toPlainText().split(u'\n'),
                     (QStringList{QStringLiteral("Pokusné pole pro určení"), QStringLiteral("vzhledu pro vybraný font"), QStringLiteral("ěščřžýáíéúů"), QStringLiteral("1234567890"),
                                  QStringLiteral("1        0"), QStringLiteral(" 2      9"), QStringLiteral("  3    8"), QStringLiteral("   4  7"), QStringLiteral("    56"), QStringLiteral("1234567890")}));
            QCOMPARE(d.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
            QCOMPARE(d.Memo1->font().family(), QStringLiteral("Courier New"));
            QCOMPARE(d.Memo1->font().pointSize(), 10);
            const int jiny = d.FontComboBox1->currentIndex() == 0 ? 1 : 0;
            d.Memo1->selectAll();
            d.FontComboBox1->setCurrentIndex(jiny);
            QCOMPARE(d.Memo1->font().family(), d.FontComboBox1->itemText(jiny));
            QVERIFY(!d.Memo1->textCursor().hasSelection());
            d.Memo1->selectAll();
            d.FVel->setValue(31);
            QCOMPARE(d.Memo1->font().pointSize(), 31);
            QVERIFY(!d.Memo1->textCursor().hasSelection());
            QCOMPARE(d.FVel->minimum(), 1);
            QCOMPARE(d.FVel->maximum(), 100);
        });
    }

    // Through the menu command: documents already open keep their font, a new one uses it.
    void novyFont()
    {
        TestProstredi p;
        TFH fh;
        QVERIFY(UkazOkno(fh));
        QVERIFY(QTest::qWaitForWindowActive(&fh));
        TMEdit* stary = fh.NewMemo(QStringLiteral("a.txt"));
        const QString puvodni = stary->fontName();
        QCOMPARE(stary->fontSize(), 10);
        QString novy;
        Obsluha<TFNastav> o([&](TFNastav& d) {
            QCOMPARE(d.parentWidget(), &fh);
            const int jiny = d.FontComboBox1->currentText() == d.FontComboBox1->itemText(0) ? 1 : 0;
            novy = d.FontComboBox1->itemText(jiny);
            d.FontComboBox1->setCurrentIndex(jiny);
            d.FVel->setValue(17);
            QTest::mouseClick(d.Button1, Qt::LeftButton);
        });
        if (QWidget* f = fh.focusWidget())
            f->clearFocus();
        QVERIFY(fh.Spust(QStringLiteral("MPNastav")));
        QCOMPARE(o.pocet, 1);
        QVERIFY(novy != puvodni);
        QCOMPARE(stary->fontName(), puvodni);
        QCOMPARE(stary->fontSize(), 10);
        // The keyboard focus is back in the active editor.
        QVERIFY(fh.focusWidget());
        QVERIFY(fh.focusWidget() == stary || stary->isAncestorOf(fh.focusWidget()));
        TMEdit* dalsi = fh.NewMemo(QStringLiteral("b.txt"));
        QCOMPARE(dalsi->fontName(), novy);
        QCOMPARE(dalsi->fontSize(), 17);
        QCOMPARE(stary->fontName(), puvodni);
    }

    void klavesnice_data()
    {
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<int>("odchod");   // 0 Tab, 1 Enter (OK without leaving), 2 Zruš
        QTest::addColumn<QString>("pole");
        QTest::addColumn<bool>("varovani");
        QTest::newRow("405 by Tab") << "405" << 0 << "0405" << true;
        QTest::newRow("405 by Enter") << "405" << 1 << "0405" << true;
        QTest::newRow("uninstalled 0409") << "0409" << 0 << "0405" << true;
        QTest::newRow("0405") << "0405" << 0 << "0405" << false;
        QTest::newRow("0405 by Enter") << "0405" << 1 << "0405" << false;
        QTest::newRow("405 cancelled") << "405" << 2 << "405" << false;
    }
    void klavesnice()
    {
        QFETCH(QString, napsano);
        QFETCH(int, odchod);
        QFETCH(QString, pole);
        QFETCH(bool, varovani);
        TestProstredi p;
        Spust(p.ini(), [&](TFNastav& d) {
            d.PageControl1->setCurrentIndex(4);
            QCOMPARE(d.EAktKlCislo->text(), QStringLiteral("0405"));
            QCOMPARE(d.EAktKlZkr->text(), QStringLiteral("Cz"));
            QVERIFY(d.EAktKlCislo->isReadOnly() && d.EAktKlZkr->isReadOnly());
            Pole(d.EKlCislo, napsano);
            if (odchod == 0)
                QTest::keyClick(d.EKlCislo, Qt::Key_Tab);
            else if (odchod == 1)
                QTest::keyClick(d.EKlCislo, Qt::Key_Return);
            else
                QTest::mouseClick(d.Button2, Qt::LeftButton);
            QCOMPARE(d.EKlCislo->text(), pole);
            if (odchod == 0)
                QTest::mouseClick(d.Button1, Qt::LeftButton);
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(Zpravy(), varovani ? QStringList{QStringLiteral("Požadované rozložení klávesnice nejde nastavit - asi není "
                                                  "instalováno,\r\nnastavuji aktuální.")}
                                    : QStringList());
        if (varovani)
            QCOMPARE(ZpravaSeam::Zaznamy().first().druh, Druh::Varovani);
        QCOMPARE(CtiIniText(p.ini(), QStringLiteral("Nastaveni"), QStringLiteral("UlozCZCislo"), QStringLiteral("?")), odchod == 2 ? QStringLiteral("?") : pole);
    }

    // The current layout is shown once a second.
    void aktualniRozlozeni()
    {
        TestProstredi p;
        Spust(p.ini(), [&](TFNastav& d) {
            QCOMPARE(d.EAktKlCislo->text(), QStringLiteral("0405"));
            skript.cislo = QStringLiteral("0409");
            QTRY_COMPARE_WITH_TIMEOUT(d.EAktKlCislo->text(), QStringLiteral("0409"), 3000);
            QCOMPARE(d.EAktKlZkr->text(), QStringLiteral("En"));
            skript.cislo = QStringLiteral("0000");
            QTRY_COMPARE_WITH_TIMEOUT(d.EAktKlCislo->text(), QStringLiteral("0000"), 3000);
            QCOMPARE(d.EAktKlZkr->text(), QString());
        });
    }

    void jazyk_data()
    {
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<int>("jazyk");
        QTest::addColumn<bool>("zpet");
        QTest::newRow("other capitals of a-z") << "SLOVENšTINA" << 2 << false;
        QTest::newRow("exact") << "Angličtina US" << 5 << false;
        QTest::newRow("accented capital differs") << "ANGLIČTINA US" << 3 << true;
        QTest::newRow("not in the list") << "Polština" << 3 << true;
    }
    void jazyk()
    {
        QFETCH(QString, napsano);
        QFETCH(int, jazyk);
        QFETCH(bool, zpet);
        TestProstredi p;
        Zapis(p.ini(), "[Pravopis]\nLang=3\n");
        Spust(p.ini(), [&](TFNastav& d) {
            d.PageControl1->setCurrentIndex(5);
            QCOMPARE(d.CBPLang->currentText(), QStringLiteral("Němčina"));
            Pole(d.CBPLang->lineEdit(), napsano);
            QTest::keyClick(d.CBPLang, Qt::Key_Tab);
            QCOMPARE(d.jazyk(), jazyk);
            QCOMPARE(d.CBPLang->hasFocus(), zpet);
            QCOMPARE(d.CBPLang->count(), 5);
            QTest::mouseClick(d.Button1, Qt::LeftButton);
        });
        QCOMPARE(CtiIniCislo(p.ini(), QStringLiteral("Pravopis"), QStringLiteral("Lang"), 0), jazyk);
        QVERIFY(ZpravaSeam::Zaznamy().isEmpty());
    }

    // The system refuses the write: the error of the settings file, and the dialog stays.
    void odmitnutyZapis()
    {
        TestProstredi p;
        QVERIFY(QDir(p.dir.path()).mkdir(QStringLiteral("kalvo.ini")));   // refused even for root
        const int r = Spust(p.ini(), [&](TFNastav& d) {
            QTest::mouseClick(d.Button1, Qt::LeftButton);
            QVERIFY(d.isVisible());
            QCOMPARE(Zpravy(), QStringList{QStringLiteral("Unable to write to ") + p.ini()});
            QCOMPARE(ZpravaSeam::Zaznamy().first().druh, Druh::Chyba);
            QTest::mouseClick(d.Button2, Qt::LeftButton);
        });
        QCOMPARE(r, int(QDialog::Rejected));
    }

    void popisky_data()
    {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");     // tooltip
        QTest::addColumn<QString>("stav");    // status-bar hint
        QTest::newRow("Vyber") << "Vyber" << ".." << "" << "Výběr adresáře";
        QTest::newRow("Button3") << "Button3" << "/\\" << "" << "Přesune vybranou položku o jedno místo nahoru";
        QTest::newRow("Button7") << "Button7" << "\\/" << "" << "Přesune vybranou položku o jedno místo dolu";
        QTest::newRow("Button4") << "Button4" << "Vymaž" << "Vymaže vybranou položku" << "Vymaže vybranou položku";
        QTest::newRow("Button5") << "Button5" << "Vymaž vše" << "vymaže všechny položky" << "vymaže všechny položky";
        const QString b6 = QStringLiteral("Přidá hodnotu z editovatelného pole do položek pro výběr");
        QTest::newRow("Button6") << "Button6" << "Přidej" << b6 << b6;
        const QString b10 = QStringLiteral("Přepíše vybranou položku z položek pro výběr hodnotou z editovatelného pole");
        QTest::newRow("Button10") << "Button10" << "Přepiš" << b10 << b10;
        QTest::newRow("Button1") << "Button1" << "OK" << "" << "";
        QTest::newRow("Button2") << "Button2" << "Zruš" << "" << "";
        const QString zal = QStringLiteral("Zapnutí / vypnutí zalamovaní textu pro nový nebo nově otevíraný soubor");
        QTest::newRow("ChZalom") << "ChZalom" << "Zapnout implicitní zalamovaní textu" << zal << zal;
        const QString pr = QStringLiteral("Zapnutí / vypnutí vytváření prázdného dokumentu (souboru) po spuštění, "
                                          "pokud není požadavek na otevření jiného souboru");
        QTest::newRow("ChPrazdny") << "ChPrazdny" << "Vytvářet prázdný dokument (soubor) po spuštění" << pr << pr;
        const QString cz = QStringLiteral("Možnost zapnutí automatického nastavení české kódové stránky klávesnice "
                                          "při uložení - zajištění uložení českých znaků");
        QTest::newRow("ChUlozCZ") << "ChUlozCZ" << "" << cz << cz;
        QTest::newRow("ChUlozCZText")
            << "ChUlozCZText" << "Používat automatickou změnu rozložení (jinak pouze upozornění na možné chyby)" << ""
            << "";
        QTest::newRow("Vysvetleni")
            << "Vysvetleni"
            << "Načítání editovaného text  (např. pro uložení, kopírování, vyhledávání) se řídí kódová stránka textu "
               "podle aktuálního rozložení klávesnice, proto může dojít k naprosto odlišné interpretaci textu. Proto "
               "je možné zapnout automatickou změnu rozložení klávesnice na stanovenou kódovou stránku, pokud je v "
               "systému instalována."
            << "" << "";
        QTest::newRow("RGZHtmlStrom0") << "RGZHtmlStrom0" << "vždy &nezobrazit" << "" << "";
        QTest::newRow("RGZHtmlStrom1") << "RGZHtmlStrom1" << "vždy &zobrazit" << "" << "";
        QTest::newRow("RGZHtmlStrom2") << "RGZHtmlStrom2" << "&podle stavu při posledním ukončení" << "" << "";
        QTest::newRow("CBPIgnHTML") << "CBPIgnHTML" << "Ignorovat HTML tagy" << "" << "";
        QTest::newRow("CBPIgnCAPS") << "CBPIgnCAPS" << "Ignorovat slova tvořená jen velkými písmeny" << "" << "";
        QTest::newRow("CBPIgn123") << "CBPIgn123" << "Ignorovat slova s číslicemi" << "" << "";
        QTest::newRow("CBPIgnLOM") << "CBPIgnLOM" << "Ignorovat slova s lomítkem \"\\\", nebo \"/\"" << "" << "";
    }
    void popisky()
    {
        QFETCH(QString, jmeno);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        QFETCH(QString, stav);
        TestProstredi p;
        QWidget okno;
        TFNastav d(okno, p.ini());
        QWidget* w = d.findChild<QWidget*>(jmeno);
        QVERIFY(w);
        const QString t = qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text()
                                                            : qobject_cast<QLabel*>(w)->text();
        QCOMPARE(t, text);
        QCOMPARE(w->toolTip(), tip);
        QCOMPARE(w->statusTip(), stav);
        QCOMPARE(d.RGZHtmlStrom->title(), QStringLiteral("Zobrazení HTML stromu po spuštění"));
        QStringList jazyky;
        for (int i = 0; i < d.CBPLang->count(); ++i)
            jazyky << d.CBPLang->itemText(i);
        QCOMPARE(jazyky, (QStringList{QStringLiteral("Čeština"), QStringLiteral("Slovenština"), QStringLiteral("Němčina"), QStringLiteral("Angličtina UK"), QStringLiteral("Angličtina US")}));
    }

    // A control's long hint goes to the main window's status bar.
    void napovedaVeStavu()
    {
        TestProstredi p;
        TFH fh;
        QVERIFY(UkazOkno(fh));
        Obsluha<TFNastav> o([&](TFNastav& d) {
            QEnterEvent vstup(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
            QApplication::sendEvent(d.Button3, &vstup);
            QCOMPARE(fh.panelNapoveda()->text(), QStringLiteral("Přesune vybranou položku o jedno místo nahoru"));
        });
        fh.Spust(QStringLiteral("MPNastav"));
        QCOMPARE(o.pocet, 1);
    }
};

QTEST_MAIN(TestNastav)
#include "test_nastav.moc"
