#include "shell/editor/tmedit.h"

#include "shell/editor/kontrast.h"
#include "shell/editor/nacitany_dokument.h"
#include "shell/editor/vyplneni_predem.h"

#include <QFontMetrics>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexerbatch.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerproperties.h>
#include <Qsci/qsciscintilla.h>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>
#include <cstring>
#include <utility>

// The editor keeps one '\r' per line break, whatever the text brought.
QString TMEdit::jedenZlom(const QString& t)
{
    if (!t.contains(QLatin1Char('\n')))
        return t;
    QString r = t;
    r.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    r.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return r;
}

namespace {
QString proSchranku(const QString& t)
{
    QString r = t;
    r.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return r;
}
}  // namespace

// Scintilla with the notifications the document needs routed to its TMEdit.
class KalvoSci : public QsciScintilla {
public:
    explicit KalvoSci(TMEdit* edit) : QsciScintilla(edit), m_edit(edit) {}

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // Tab always inserts a tab character, even over a selection of several lines.
        if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
            && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // A read-only viewer lets Tab move on to the dialog's buttons.
            if (isReadOnly())
                focusNextPrevChild(e->key() == Qt::Key_Tab);
            else if (e->key() == Qt::Key_Tab)
                m_edit->replaceSel(QStringLiteral("\t"));
            e->accept();
        } else {
            QsciScintilla::keyPressEvent(e);
        }
        m_edit->ohlasUdalost();
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        QsciScintilla::keyReleaseEvent(e);
        m_edit->ohlasUdalost();
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        QsciScintilla::mousePressEvent(e);
        m_edit->ohlasUdalost();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QsciScintilla::mouseReleaseEvent(e);
        m_edit->ohlasUdalost();
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QsciScintilla::focusInEvent(e);
        emit m_edit->fokus();
    }
    QVariant inputMethodQuery(Qt::InputMethodQuery q) const override
    {
        // Scintilla answers these with the caret's whole paragraph, which in a big file
        // without empty lines is the whole text, converted on every caret move. The
        // caret's line is all an input method needs.
        switch (q) {
        case Qt::ImSurroundingText: {
            const int radek = m_edit->lineFromPos(m_edit->selStart() + m_edit->selLength());
            return m_edit->line(radek);
        }
        case Qt::ImCursorPosition:
        case Qt::ImAnchorPosition: {
            const int p = m_edit->selStart() + m_edit->selLength();
            const int zacatek = m_edit->lineStart(m_edit->lineFromPos(p));
            return (q == Qt::ImCursorPosition ? p : qMax(zacatek, m_edit->selStart())) - zacatek;
        }
        case Qt::ImTextBeforeCursor:
        case Qt::ImTextAfterCursor:
            return QString();
        default:
            return QsciScintilla::inputMethodQuery(q);
        }
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        // The main window shows its own Czech menu of the editing commands; from the
        // keyboard it opens at the caret.
        if (e->reason() == QContextMenuEvent::Mouse) {
            emit m_edit->kontextMenu(e->globalPos());
        } else {
            const int p = m_edit->selStart() + m_edit->selLength();
            const int radek = int(SendScintilla(SCI_TEXTHEIGHT, 0UL));
            emit m_edit->kontextMenu(m_edit->posToGlobal(p) + QPoint(1, radek / 2));
        }
        e->accept();
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QsciScintilla::resizeEvent(e);
        emit m_edit->pohled();
    }
    static QStringList soubory(const QMimeData* m)
    {
        QStringList r;
        if (m && m->hasUrls())
            for (const QUrl& u : m->urls())
                if (u.isLocalFile())
                    r << u.toLocalFile();
        return r;
    }
    void dragEnterEvent(QDragEnterEvent* e) override
    {
        if (!soubory(e->mimeData()).isEmpty())
            e->acceptProposedAction();
        else
            QsciScintilla::dragEnterEvent(e);
    }
    void dragMoveEvent(QDragMoveEvent* e) override
    {
        if (!soubory(e->mimeData()).isEmpty())
            e->acceptProposedAction();
        else
            QsciScintilla::dragMoveEvent(e);
    }
    void dropEvent(QDropEvent* e) override
    {
        const QStringList s = soubory(e->mimeData());
        if (s.isEmpty()) {
            QsciScintilla::dropEvent(e);
            return;
        }
        e->acceptProposedAction();
        emit m_edit->soubory(s);
    }

private:
    TMEdit* m_edit;
};

#define SCI(...) m_sci->SendScintilla(__VA_ARGS__)

namespace {
// Scintilla measures a run of one style in pieces of about 100 bytes and keeps only pieces
// under 30 bytes in its position cache, so every layout of a long line of one style measures
// all its glyphs again (30 ms per 100 KB, and a wrapped view lays lines out often). Two
// styles that look the same, alternating at each word start (where word wrap breaks
// anyway), cut long lines into words that the cache keeps.
constexpr long DlouhyRadek = 300;          // bytes: Scintilla measures shorter runs whole
constexpr int StylSlova = 1;               // the look of style 0, for every other word
constexpr int MaxStylLexeru = 127;          // the highest style the lexers use
constexpr int PolozekMeziPameti = 8192;    // words whose widths the view remembers
// A plain text with long lines keeps style memory up to this size, beyond it memory counts more.
constexpr qsizetype MezStyluDlouhychRadku = qsizetype(64) << 20;

// The length of the line that t ends in, given the length dosud of the line it starts
// in; dlouhy is set when a line of DlouhyRadek bytes or more ends or stands in t.
qint64 delkaRadku(QByteArrayView t, qint64 dosud, bool& dlouhy)
{
    const char* const z = t.data();
    const qsizetype n = t.size();
    for (qsizetype od = 0; od < n;) {
        const char* cr = static_cast<const char*>(std::memchr(z + od, '\r', size_t(n - od)));
        const qsizetype konec = cr ? cr - z : n;
        dosud += konec - od;
        dlouhy = dlouhy || dosud >= DlouhyRadek;
        if (!cr)
            break;
        dosud = 0;
        od = konec + 1;
    }
    return dosud;
}

// Styles for the bytes [0, n) of whole lines: 0, or in long lines 0 and StylSlova by turns
// from one word start to the next.
void stylySlov(const char* z, long n, char* styly)
{
    std::memset(styly, 0, size_t(n));
    for (long od = 0; od < n;) {
        const char* cr = static_cast<const char*>(std::memchr(z + od, '\r', size_t(n - od)));
        const long konec = cr ? long(cr - z) : n;
        if (konec - od >= DlouhyRadek) {
            char styl = 0;
            for (long i = od + 1; i < konec; ++i) {
                if ((z[i - 1] == ' ' || z[i - 1] == '\t') && z[i] != ' ' && z[i] != '\t')
                    styl ^= StylSlova;
                styly[i] = styl;
            }
            // The line break takes the last character's style: Scintilla lays the line out
            // with the break's style but checks a kept layout against the last character's,
            // and a mismatch makes it lay the whole line out again at every full repaint.
            if (cr)
                styly[konec] = styl;
        }
        od = konec + 1;
    }
}
}  // namespace

namespace {
// QScintilla's accessible counts the characters from the start of the text at every
// caret move, which on a 50 MB text makes each keystroke and repaint take 0.1 s. While
// no assistive technology listens, a plain accessible serves; when one does, the full one.
QAccessibleInterface* pristupnost(const QString& trida, QObject* o)
{
    if (trida == QLatin1String("QsciScintilla") && !QAccessible::isActive())
        return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::EditableText);
    return nullptr;
}
}  // namespace

TMEdit::TMEdit(QWidget* parent)
    : QFrame(parent), m_sci(new KalvoSci(this)), m_mapa([this](qint64 od, qint64 n) {
          // The pointer comes back as the message's result.
          return reinterpret_cast<const char*>(SCI(QsciScintillaBase::SCI_GETRANGEPOINTER, long(od), long(n)));
      })
{
    // Installed after QScintilla's own factory, so it is asked first.
    static const bool nainstalovano = [] {
        QAccessible::installFactory(pristupnost);
        return true;
    }();
    Q_UNUSED(nainstalovano);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_sci);
    setFocusProxy(m_sci);

    m_sci->setUtf8(true);
    SCI(QsciScintillaBase::SCI_SETPASTECONVERTENDINGS, 1);
    for (int i = 0; i < 5; ++i)
        m_sci->setMarginWidth(i, 0);
    m_sci->setMarginType(0, QsciScintilla::NumberMargin);
    // A new document starts with style memory: typing makes it small, and saving it as a
    // page keeps its undo history. A loaded plain text gets a document without (setUtf8).
    nastavDokument();
    m_sci->setAutoIndent(false);
    zalamuj(false);
    SCI(QsciScintillaBase::SCI_SETPOSITIONCACHE, PolozekMeziPameti);
    // QScintilla shows annotations, which the editor has none of; shown, each new
    // document and each edit that adds lines has every line's annotation height
    // looked at (27 ms for 2.5 million lines taken over).
    SCI(QsciScintillaBase::SCI_ANNOTATIONSETVISIBLE, static_cast<unsigned long>(QsciScintillaBase::ANNOTATION_HIDDEN));
    connect(m_sci, &QsciScintillaBase::SCN_STYLENEEDED, this, &TMEdit::obarviSlova);
    m_rozvrh.setSingleShot(true);
    connect(&m_rozvrh, &QTimer::timeout, this, &TMEdit::rozvrhni);
    m_posun.setSingleShot(true);
    connect(&m_posun, &QTimer::timeout, this, &TMEdit::predposun);
    SCI(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1);
    SCI(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 1);
    SCI(QsciScintillaBase::SCI_SETHSCROLLBAR, 1);
    // A caret that leaves the view sideways comes to its middle rather than 50 pixels in:
    // typing at the end of a long line then scrolls once in many keys, not every few, and
    // each scroll after an edit repaints every long line on screen. Also after End or a
    // jump, which would leave the caret at the edge for the next key to scroll.
    SCI(QsciScintillaBase::SCI_SETXCARETPOLICY,
        static_cast<unsigned long>(QsciScintillaBase::CARET_EVEN | QsciScintillaBase::CARET_JUMPS), 0L);
    SCI(QsciScintillaBase::SCI_SETVSCROLLBAR, 1);
    m_sci->setSelectionBackgroundColor(palette().color(QPalette::Highlight));
    m_sci->setSelectionForegroundColor(palette().color(QPalette::HighlightedText));
    m_sci->setAcceptDrops(true);
    m_sci->viewport()->setAcceptDrops(true);

    // Scintilla's insert and delete notifications make QScintilla count the characters
    // from the start of the text for accessibility on every edit, so a keystroke at the
    // end of a 50 MB text costs 0.1 s. The "before" notifications carry the same news
    // without that cost; what depends on the finished edit follows in poZmene().
    SCI(QsciScintillaBase::SCI_SETMODEVENTMASK,
        static_cast<unsigned long>(QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE));
    connect(m_sci, &QsciScintillaBase::SCN_MODIFIED, this, [this](int pozice, int typ, const char*, int delka) {
        if (!(typ & (QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE)))
            return;
        if (m_pripojeno)
            emit zmena();
        ohlasPoZmene();
        zaznamenejZmenu(pozice, delka, typ & QsciScintillaBase::SC_MOD_BEFOREINSERT);
        zapomenRezy(pozice, delka, typ & QsciScintillaBase::SC_MOD_BEFOREINSERT);
        // Last, so that whoever asked above still saw the text as it is.
        if (typ & QsciScintillaBase::SC_MOD_BEFOREINSERT)
            m_mapa.PredVlozenim(pozice, delka);
        else
            m_mapa.PredSmazanim(pozice, delka);
    });
    connect(m_sci, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int co) {
        if (co & (QsciScintillaBase::SC_UPDATE_V_SCROLL | QsciScintillaBase::SC_UPDATE_H_SCROLL))
            emit pohled();
    });
    connect(m_sci, &QsciScintilla::cursorPositionChanged, this, &TMEdit::ohlasUdalost);
    connect(m_sci, &QsciScintilla::selectionChanged, this, &TMEdit::ohlasUdalost);
}

TMEdit::~TMEdit() = default;

QWidget* TMEdit::sciWidget() const { return m_sci; }

void TMEdit::UvolniKlavesy(const QList<int>& klavesy)
{
    QsciCommandSet* cs = m_sci->standardCommands();
    for (QsciCommand* c : cs->commands()) {
        if (klavesy.contains(c->key()))
            c->setKey(0);
        if (klavesy.contains(c->alternateKey()))
            c->setAlternateKey(0);
    }
}

long TMEdit::bajt(int p) const { return long(m_mapa.bajt(p)); }

int TMEdit::znak(long b) const { return int(m_mapa.jednotka(b)); }

QByteArray TMEdit::rozsah(long od, long po) const
{
    if (po <= od)
        return {};
    QByteArray buf(qsizetype(po - od), Qt::Uninitialized);
    // GETTEXTRANGE also writes a NUL, into the terminator QByteArray keeps anyway; unlike
    // a range pointer it never moves the gap.
    SCI(QsciScintillaBase::SCI_GETTEXTRANGE, od, po, buf.data());
    return buf;
}

QByteArray TMEdit::utf8() const
{
    const long n = SCI(QsciScintillaBase::SCI_GETLENGTH);
    const char* p = static_cast<const char*>(m_sci->SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return QByteArray(p, n);
}

void TMEdit::KopirujUtf8(QByteArray& cil) const
{
    const long n = SCI(QsciScintillaBase::SCI_GETLENGTH);
    const char* p = static_cast<const char*>(m_sci->SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    // Room to grow: the next copy, a few keys longer, still fits.
    if (cil.capacity() < n)
        cil.reserve(n + n / 16 + 4096);
    cil.resize(n);
    std::memcpy(cil.data(), p, size_t(n));
}

QByteArrayView TMEdit::utf8View() const
{
    // A range pointer makes the text contiguous by moving the gap, never by a new buffer.
    const long n = SCI(QsciScintillaBase::SCI_GETLENGTH);
    return QByteArrayView(reinterpret_cast<const char*>(SCI(QsciScintillaBase::SCI_GETRANGEPOINTER, 0L, n)), n);
}

void TMEdit::novyDokument(bool styly)
{
    const long volby = styly ? QsciScintillaBase::SC_DOCUMENTOPTION_DEFAULT : QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE;
    const long doc = SCI(QsciScintillaBase::SCI_CREATEDOCUMENT, 0UL, volby);
    // The view takes its own reference; ours goes.
    SCI(QsciScintillaBase::SCI_SETDOCPOINTER, 0UL, doc);
    SCI(QsciScintillaBase::SCI_RELEASEDOCUMENT, 0UL, doc);
    m_mapa.Vymaz();
    nastavDokument();
    // Whatever the pass changed before lies in another document now.
    m_zmena = ZmenaBajtu{0, 0, 0, true};
    ohlasPoZmene();
}

void TMEdit::nastavDokument()
{
    m_sci->setEolMode(QsciScintilla::EolMac);
    m_sci->setIndentationsUseTabs(true);
    m_sci->setTabWidth(8);
}

bool TMEdit::maStyly() const
{
    return !(SCI(QsciScintillaBase::SCI_GETDOCUMENTOPTIONS) & QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE);
}

void TMEdit::setUtf8(const QByteArray& t)
{
    ZacniNacteni();
    PripojNacteni(t, t.size());
    DokonciNacteni(true);
}

void TMEdit::ZacniNacteni()
{
    // A load replaces the whole document: the one that suits the file's kind takes the
    // text, so a plain text keeps no style byte per character (unless its long lines
    // want them, known only at the end).
    const bool styly = ObarveniPodleJmena(FileName) != Obarveni::Zadne;
    m_nacitani = Nacitani();
    m_nacitani.obarveni = m_obarveni;
    m_nacitani.stary = SCI(QsciScintillaBase::SCI_GETDOCPOINTER);
    m_nacitani.mapa = m_mapa;
    SCI(QsciScintillaBase::SCI_ADDREFDOCUMENT, 0UL, m_nacitani.stary);
    nastavObarveni(Obarveni::Zadne);
    novyDokument(styly);
    // A load is no edit: without undo collection the text is not kept a second time.
    SCI(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
    // Attached to a text already there, a lexer would colour all of it at once.
    nastavObarveni(styly && m_obarvovat ? ObarveniPodleJmena(FileName) : Obarveni::Zadne);
    // With wrapping on, Scintilla lays out the whole new text at once while it inserts
    // it; without, only what is shown, and the rest wraps in idle time.
    if (m_wrap)
        zalamuj(false);
}

void TMEdit::alokuj(qint64 bajtu)
{
    const PredemVyplnene predem;
    SCI(QsciScintillaBase::SCI_ALLOCATE, static_cast<unsigned long>(bajtu));
}

void TMEdit::PripojNacteni(QByteArrayView kus, qint64 odhad)
{
    Nacitani& n = m_nacitani;
    // Room made once for the whole text: grown piece by piece, Scintilla's buffer would
    // be copied each time, the old copy and the new side by side.
    odhad = qMax(odhad, n.nacteno + kus.size());
    if (odhad > n.pripraveno) {
        n.pripraveno = MistoProText(odhad);
        alokuj(n.pripraveno);
    }
    if (!n.dlouhy && n.nacteno <= MezStyluDlouhychRadku)
        n.radek = delkaRadku(kus, n.radek, n.dlouhy);
    n.nacteno += kus.size();
    SCI(QsciScintillaBase::SCI_APPENDTEXT, static_cast<unsigned long>(kus.size()), kus.data());
}

void TMEdit::DokonciNacteni(bool uspech)
{
    Nacitani& n = m_nacitani;
    if (!uspech) {
        nastavObarveni(Obarveni::Zadne);
        SCI(QsciScintillaBase::SCI_SETDOCPOINTER, 0UL, n.stary);
        m_mapa = *n.mapa;
        nastavObarveni(n.obarveni);
    } else if (!maStyly() && n.dlouhy && n.nacteno <= MezStyluDlouhychRadku) {
        prenesDoDokumentu(true);
    }
    SCI(QsciScintillaBase::SCI_RELEASEDOCUMENT, 0UL, n.stary);
    n = Nacitani();
    poNacteni(uspech);
}

void TMEdit::PrevezmiDokument(NacitanyDokument& d)
{
    nastavObarveni(Obarveni::Zadne);
    if (m_wrap)
        zalamuj(false);
    void* doc = d.vezmi();
    // The view takes its own reference; the one that came with the document goes.
    m_sci->SendScintilla(QsciScintillaBase::SCI_SETDOCPOINTER, 0UL, doc);
    m_sci->SendScintilla(QsciScintillaBase::SCI_RELEASEDOCUMENT, 0UL, doc);
    nastavDokument();
    // No edit told the positions or the cuts of long lines about the new text.
    const QByteArrayView t = utf8View();
    m_mapa.Nastav(t);
    m_rezy.radky.clear();
    m_zmena = ZmenaBajtu{0, 0, 0, true};
    ohlasPoZmene();
    nastavObarveni(m_obarvovat ? ObarveniPodleJmena(FileName) : Obarveni::Zadne);
    bool dlouhy = false;
    if (!maStyly() && t.size() <= MezStyluDlouhychRadku && (delkaRadku(t, 0, dlouhy), dlouhy))
        prenesDoDokumentu(true);
    poNacteni(true);
}

void TMEdit::poNacteni(bool novy)
{
    SCI(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1UL);
    // A new text has no history, and its caret stands at its start.
    if (novy) {
        SCI(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
        SCI(QsciScintillaBase::SCI_GOTOPOS, 0L);
    }
    if (m_wrap)
        zalamuj(true);
    obnovOkrajCisel();
    obnovRozvrh();
}

void TMEdit::prenesDoDokumentu(bool styly)
{
    const QByteArray t = utf8();
    const long od = SCI(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long po = SCI(QsciScintillaBase::SCI_GETSELECTIONEND);
    const bool pripojeno = m_pripojeno;
    m_pripojeno = false;
    novyDokument(styly);
    // Room to type in, as a load leaves (its styles would be copied with the text).
    alokuj(MistoProText(t.size()));
    const bool sber = SCI(QsciScintillaBase::SCI_GETUNDOCOLLECTION);
    SCI(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
    SCI(QsciScintillaBase::SCI_APPENDTEXT, static_cast<unsigned long>(t.size()), t.constData());
    SCI(QsciScintillaBase::SCI_SETUNDOCOLLECTION, static_cast<unsigned long>(sber));
    SCI(QsciScintillaBase::SCI_SETSEL, od, po);
    m_pripojeno = pripojeno;
}

void TMEdit::pripojText(const QByteArray& u)
{
    // With wrapping on, Scintilla lays out the whole new text at once while it inserts
    // it; without, only what is shown, and the rest wraps in idle time.
    if (m_wrap)
        zalamuj(false);
    SCI(QsciScintillaBase::SCI_APPENDTEXT, static_cast<unsigned long>(u.size()), u.constData());
    if (m_wrap)
        zalamuj(true);
}

void TMEdit::stylyJakoText()
{
    using B = QsciScintillaBase;
    // A lexer's styles stay on the characters it coloured after it is gone, and the words
    // take a second style: each looks as the document's text.
    QByteArray pismo(256, '\0');
    SCI(B::SCI_STYLEGETFONT, static_cast<unsigned long>(B::STYLE_DEFAULT), pismo.data());
    for (int styl = 0; styl <= MaxStylLexeru; ++styl) {
        if (styl >= B::STYLE_DEFAULT && styl <= B::STYLE_LASTPREDEFINED)
            continue;
        SCI(B::SCI_STYLESETFONT, static_cast<unsigned long>(styl), pismo.constData());
        for (const auto& [cti, pis] : {std::pair{B::SCI_STYLEGETSIZEFRACTIONAL, B::SCI_STYLESETSIZEFRACTIONAL},
                                       {B::SCI_STYLEGETWEIGHT, B::SCI_STYLESETWEIGHT},
                                       {B::SCI_STYLEGETITALIC, B::SCI_STYLESETITALIC},
                                       {B::SCI_STYLEGETUNDERLINE, B::SCI_STYLESETUNDERLINE},
                                       {B::SCI_STYLEGETFORE, B::SCI_STYLESETFORE},
                                       {B::SCI_STYLEGETBACK, B::SCI_STYLESETBACK},
                                       {B::SCI_STYLEGETEOLFILLED, B::SCI_STYLESETEOLFILLED},
                                       {B::SCI_STYLEGETCHARACTERSET, B::SCI_STYLESETCHARACTERSET},
                                       {B::SCI_STYLEGETCASE, B::SCI_STYLESETCASE},
                                       {B::SCI_STYLEGETVISIBLE, B::SCI_STYLESETVISIBLE}})
            SCI(pis, static_cast<unsigned long>(styl), SCI(cti, static_cast<unsigned long>(B::STYLE_DEFAULT)));
    }
}

QFont TMEdit::styleFont(int styl) const
{
    using B = QsciScintillaBase;
    QByteArray pismo(256, '\0');
    const auto s = static_cast<unsigned long>(styl);
    SCI(B::SCI_STYLEGETFONT, s, pismo.data());
    QFont f(QString::fromUtf8(pismo.constData()));
    f.setPointSizeF(double(SCI(B::SCI_STYLEGETSIZEFRACTIONAL, s)) / B::SC_FONT_SIZE_MULTIPLIER);
    f.setItalic(SCI(B::SCI_STYLEGETITALIC, s) != 0);
    return f;
}

namespace {
QColor zBgr(long bgr) { return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff)); }
}  // namespace

QColor TMEdit::styleFore(int styl) const
{
    return zBgr(SCI(QsciScintillaBase::SCI_STYLEGETFORE, static_cast<unsigned long>(styl)));
}

QColor TMEdit::styleBack(int styl) const
{
    return zBgr(SCI(QsciScintillaBase::SCI_STYLEGETBACK, static_cast<unsigned long>(styl)));
}

void TMEdit::obarviSlova(int po)
{
    // Pages, batch and settings files have their lexer; texts without style memory need none.
    if (m_lexer || !maStyly())
        return;
    const long od = SCI(QsciScintillaBase::SCI_POSITIONFROMLINE,
                        SCI(QsciScintillaBase::SCI_LINEFROMPOSITION, SCI(QsciScintillaBase::SCI_GETENDSTYLED)));
    const long delka = SCI(QsciScintillaBase::SCI_GETLENGTH);
    const long konec = qMin(delka, SCI(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                       SCI(QsciScintillaBase::SCI_LINEFROMPOSITION, long(po)) + 1));
    if (konec <= od)
        return;
    // The pointer comes back as the message's result.
    const auto* z = reinterpret_cast<const char*>(SCI(QsciScintillaBase::SCI_GETRANGEPOINTER, od, konec - od));
    QByteArray styly(konec - od, Qt::Uninitialized);
    stylySlov(z, konec - od, styly.data());
    SCI(QsciScintillaBase::SCI_STARTSTYLING, od, 0L);
    SCI(QsciScintillaBase::SCI_SETSTYLINGEX, static_cast<unsigned long>(styly.size()), styly.constData());
}

QString TMEdit::text() const { return QString::fromUtf8(utf8()); }

void TMEdit::setText(const QString& t)
{
    const QByteArray u = jedenZlom(t).toUtf8();
    SCI(QsciScintillaBase::SCI_BEGINUNDOACTION);
    SCI(QsciScintillaBase::SCI_CLEARALL);
    pripojText(u);
    SCI(QsciScintillaBase::SCI_ENDUNDOACTION);
    SCI(QsciScintillaBase::SCI_GOTOPOS, 0L);
}

int TMEdit::length() const { return int(m_mapa.jednotek()); }

void TMEdit::clear() { SCI(QsciScintillaBase::SCI_CLEARALL); }

int TMEdit::lineCount() const { return int(SCI(QsciScintillaBase::SCI_GETLINECOUNT)); }

QString TMEdit::line(int i) const
{
    if (i < 0 || i >= lineCount())
        return {};
    return QString::fromUtf8(rozsah(SCI(QsciScintillaBase::SCI_POSITIONFROMLINE, long(i)),
                                    SCI(QsciScintillaBase::SCI_GETLINEENDPOSITION, long(i))));
}

void TMEdit::replaceLine(int i, const QString& t)
{
    if (i < 0 || i >= lineCount())
        return;
    const QByteArray u = jedenZlom(t).toUtf8();
    SCI(QsciScintillaBase::SCI_SETTARGETRANGE, SCI(QsciScintillaBase::SCI_POSITIONFROMLINE, long(i)),
        SCI(QsciScintillaBase::SCI_GETLINEENDPOSITION, long(i)));
    SCI(QsciScintillaBase::SCI_REPLACETARGET, static_cast<unsigned long>(u.size()), u.constData());
}

void TMEdit::beginBulk()
{
    if (m_bulk++ == 0)
        m_sci->viewport()->setUpdatesEnabled(false);
}

void TMEdit::endBulk()
{
    if (m_bulk > 0 && --m_bulk == 0) {
        m_sci->viewport()->setUpdatesEnabled(true);
        m_sci->viewport()->update();
    }
}

int TMEdit::selStart() const { return znak(SCI(QsciScintillaBase::SCI_GETSELECTIONSTART)); }

int TMEdit::selLength() const
{
    return znak(SCI(QsciScintillaBase::SCI_GETSELECTIONEND)) - selStart();
}

void TMEdit::setSel(int start, int length)
{
    const int a = qBound(0, start, this->length());
    const int c = qBound(0, start + length, this->length());
    SCI(QsciScintillaBase::SCI_SETSEL, bajt(a), bajt(c));
}

QString TMEdit::selText() const
{
    return QString::fromUtf8(rozsah(SCI(QsciScintillaBase::SCI_GETSELECTIONSTART),
                                    SCI(QsciScintillaBase::SCI_GETSELECTIONEND)));
}

void TMEdit::replaceSel(const QString& t)
{
    const QByteArray u = jedenZlom(t).toUtf8();
    const long od = SCI(QsciScintillaBase::SCI_GETSELECTIONSTART);
    SCI(QsciScintillaBase::SCI_SETTARGETRANGE, od, SCI(QsciScintillaBase::SCI_GETSELECTIONEND));
    SCI(QsciScintillaBase::SCI_REPLACETARGET, static_cast<unsigned long>(u.size()), u.constData());
    SCI(QsciScintillaBase::SCI_GOTOPOS, od + long(u.size()));
}

void TMEdit::selectAll() { SCI(QsciScintillaBase::SCI_SELECTALL); }

QString TMEdit::textRange(int from, int to) const
{
    return QString::fromUtf8(rozsah(bajt(from), bajt(to)));
}

int TMEdit::lineFromPos(int p) const
{
    if (p <= 0)
        return 0;
    return int(SCI(QsciScintillaBase::SCI_LINEFROMPOSITION, bajt(p)));
}

int TMEdit::lineStart(int line) const
{
    if (line <= 0)
        return 0;
    if (line >= lineCount())
        return length();
    return znak(SCI(QsciScintillaBase::SCI_POSITIONFROMLINE, long(line)));
}

int TMEdit::lineLength(int line) const
{
    if (line < 0 || line >= lineCount())
        return 0;
    return znak(SCI(QsciScintillaBase::SCI_GETLINEENDPOSITION, long(line)))
           - znak(SCI(QsciScintillaBase::SCI_POSITIONFROMLINE, long(line)));
}

QPoint TMEdit::posToGlobal(int p) const
{
    const long b = bajt(p);
    const int x = int(SCI(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, b));
    const int y = int(SCI(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, b));
    return m_sci->viewport()->mapToGlobal(QPoint(x, y));
}

void TMEdit::undo() { m_sci->undo(); }
void TMEdit::redo() { m_sci->redo(); }
bool TMEdit::canUndo() const { return m_sci->isUndoAvailable(); }
bool TMEdit::canRedo() const { return m_sci->isRedoAvailable(); }
void TMEdit::beginUndoGroup() { SCI(QsciScintillaBase::SCI_BEGINUNDOACTION); }
void TMEdit::endUndoGroup() { SCI(QsciScintillaBase::SCI_ENDUNDOACTION); }
void TMEdit::emptyUndo() { SCI(QsciScintillaBase::SCI_EMPTYUNDOBUFFER); }
void TMEdit::setSavePoint() { SCI(QsciScintillaBase::SCI_SETSAVEPOINT); }

void TMEdit::setWrap(bool on)
{
    m_wrap = on;
    zalamuj(on);
}

void TMEdit::zalamuj(bool on)
{
    m_sci->setWrapMode(on ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    // QScintilla sets the layout cache with the wrap mode: without wrapping the caret's line
    // alone, so every caret move, sideways scroll or repaint measures each long line on
    // screen again; with wrapping every line ever laid out (the whole text once wrapped,
    // several times its size). The lines on screen keep their layout, a small text of long
    // lines all of them.
    SCI(QsciScintillaBase::SCI_SETLAYOUTCACHE, QsciScintillaBase::SC_CACHE_PAGE);
    obnovRozvrh();
}

bool TMEdit::wrap() const { return m_wrap; }

void TMEdit::setReadOnly(bool on) { m_sci->setReadOnly(on); }
bool TMEdit::isReadOnly() const { return m_sci->isReadOnly(); }

void TMEdit::setEditorFont(const QString& name, int size)
{
    QFont f(name, size > 0 ? size : 10);
    f.setStyleHint(QFont::TypeWriter);
    m_font = f;
    if (m_lexer) {
        // Every style of the lexer in the user's one font; the lexer keeps its colours.
        m_lexer->setDefaultFont(f);
        m_lexer->setFont(f, -1);
        m_sci->setLexer(m_lexer);
    } else {
        m_sci->setFont(f);
        stylyJakoText();
    }
    m_sci->setMarginsFont(f);
    // Scintilla rounds the font's ascent down, so the carons of capital Czech letters
    // (Ř, Š, Č, Ž, Ď, Ť, Ň) can rise above its line and be cut off by the line above.
    const QFontMetrics fm(f);
    int vyska = 0;
    for (const char16_t c : u"ŘŠČŽĎŤŇĚ")
        vyska = qMax(vyska, -fm.boundingRect(QChar(c)).top());
    m_sci->setExtraAscent(0);
    const int radek = int(SCI(QsciScintillaBase::SCI_TEXTHEIGHT, 0));
    m_sci->setExtraAscent(qMax(0, vyska + fm.descent() - radek));
    m_cislic = 0;
    obnovOkrajCisel();
}

QString TMEdit::fontName() const { return m_font.family(); }
int TMEdit::fontSize() const { return m_font.pointSize(); }

TMEdit::Obarveni TMEdit::ObarveniPodleJmena(const QString& fileName)
{
    const int tecka = int(fileName.lastIndexOf(QLatin1Char('.')));
    if (tecka < 0 || fileName.indexOf(QLatin1Char('/'), tecka) >= 0)
        return Obarveni::Zadne;
    const QString pripona = fileName.mid(tecka + 1).toLower();
    static const QStringList html{QStringLiteral("html"), QStringLiteral("htm"), QStringLiteral("shtml"), QStringLiteral("xhtml")};
    static const QStringList davka{QStringLiteral("bat"), QStringLiteral("cmd")};
    static const QStringList nastaveni{QStringLiteral("ini"), QStringLiteral("inf"), QStringLiteral("cfg"), QStringLiteral("conf"), QStringLiteral("properties")};
    if (html.contains(pripona))
        return Obarveni::Html;
    if (davka.contains(pripona))
        return Obarveni::Davka;
    if (nastaveni.contains(pripona))
        return Obarveni::Nastaveni;
    return Obarveni::Zadne;
}

void TMEdit::nastavObarveni(Obarveni o)
{
    if (o == m_obarveni)
        return;
    m_obarveni = o;
    m_sci->setLexer(nullptr);
    delete m_lexer;
    m_lexer = nullptr;
    if (o != Obarveni::Zadne && !maStyly()) {
        // A document without style memory (a plain text saved under another name) moves
        // into one that has it; the text stays, its undo history does not.
        prenesDoDokumentu(true);
    }
    // A big page is coloured in the idle moments after what is shown, so that a later
    // jump into it finds the work done instead of colouring everything before at once.
    SCI(QsciScintillaBase::SCI_SETIDLESTYLING, o == Obarveni::Zadne ? QsciScintillaBase::SC_IDLESTYLING_NONE
                                                                     : QsciScintillaBase::SC_IDLESTYLING_ALL);
    switch (o) {
    case Obarveni::Zadne: break;
    case Obarveni::Html: m_lexer = new QsciLexerHTML(this); break;
    case Obarveni::Davka: m_lexer = new QsciLexerBatch(this); break;
    case Obarveni::Nastaveni: m_lexer = new QsciLexerProperties(this); break;
    }
    // The lexers' colours are made for white paper, and some not even for that (purple
    // labels on dark grey): each is moved where it reads on the paper it is shown on,
    // which follows the desktop's palette.
    if (m_lexer)
        for (int styl = 0; styl <= MaxStylLexeru; ++styl)
            if (!m_lexer->description(styl).isEmpty())
                m_lexer->setColor(CitelnaBarva(m_lexer->color(styl), m_lexer->paper(styl)), styl);
    setEditorFont(m_font.family(), m_font.pointSize());
    m_sci->setSelectionBackgroundColor(palette().color(QPalette::Highlight));
    m_sci->setSelectionForegroundColor(palette().color(QPalette::HighlightedText));
    obnovRozvrh();
}

int TMEdit::stylZnaku(int p) const { return int(SCI(QsciScintillaBase::SCI_GETSTYLEAT, bajt(p))); }

int TMEdit::sirkaCisel() const { return m_sci->marginWidth(0); }

void TMEdit::nastavCislaRadek(bool on)
{
    if (on == m_cisla)
        return;
    m_cisla = on;
    m_cislic = 0;
    obnovOkrajCisel();
}

void TMEdit::obnovOkrajCisel()
{
    if (!m_cisla) {
        m_sci->setMarginWidth(0, 0);
        return;
    }
    // Resized only when the highest number gains or loses a digit.
    const int cislic = qMax(2, int(QString::number(lineCount()).size()));
    if (cislic == m_cislic)
        return;
    m_cislic = cislic;
    m_sci->setMarginWidth(0, QString(cislic + 1, QLatin1Char('9')));
}

void TMEdit::OdpojZmeny() { m_pripojeno = false; }
void TMEdit::PripojZmeny() { m_pripojeno = true; }
void TMEdit::VyvolejZmenu()
{
    emit zmena();
    ohlasPoZmene();
}

namespace {
// The notices after a key come after the window's repaint (posted at LowEventPriority),
// so that the key's line reaches the screen first: before it, the caret panel, the
// command state and the check while typing took 0.25 ms of a 2 ms key.
constexpr int PoPrekresleni = Qt::LowEventPriority - 1;
const QEvent::Type PoZmeneTyp = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type UdalostTyp = static_cast<QEvent::Type>(QEvent::registerEventType());
}  // namespace

void TMEdit::ohlasPoZmene()
{
    // One notice for all the edits of one pass of the event loop.
    if (m_poZmeneCeka)
        return;
    m_poZmeneCeka = true;
    QCoreApplication::postEvent(this, new QEvent(PoZmeneTyp), PoPrekresleni);
}

void TMEdit::ohlasUdalost()
{
    if (m_udalostCeka)
        return;
    m_udalostCeka = true;
    QCoreApplication::postEvent(this, new QEvent(UdalostTyp), PoPrekresleni);
}

bool TMEdit::event(QEvent* e)
{
    if (e->type() == UdalostTyp) {
        m_udalostCeka = false;
        emit udalost();
        return true;
    }
    if (e->type() != PoZmeneTyp)
        return QFrame::event(e);
    m_poZmeneCeka = false;
    obnovOkrajCisel();
    // More lines make Scintilla drop every layout it keeps; a text grown long enough
    // or cut short has the other cache.
    if (lineCount() != m_rozvrhRadku)
        obnovRozvrh();
    pripravPosun();
    if (m_zmena) {
        const ZmenaBajtu& z = *m_zmena;
        const int n = length();
        m_zmenenyText = z.vse ? ZmenaTextu{0, n, 0, true}
                              : ZmenaTextu{znak(z.od), znak(z.po), int(n - z.jednotekPred), false};
        m_zmena.reset();
    }
    emit poZmene();
    m_zmenenyText.reset();
    return true;
}

void TMEdit::zaznamenejZmenu(long pozice, long delka, bool vlozeni)
{
    if (!vlozeni && delka > 0 && isSignalConnected(QMetaMethod::fromSignal(&TMEdit::predSmazanim)))
        emit predSmazanim(znak(pozice), znak(pozice + delka));
    if (!m_zmena) {
        m_zmena = ZmenaBajtu{pozice, pozice, m_mapa.jednotek(), false};
    } else if (m_zmena->vse) {
        return;
    }
    // The changed range grows to hold the edit; its ends move with the text.
    ZmenaBajtu& z = *m_zmena;
    if (vlozeni) {
        if (z.po >= pozice)
            z.po += delka;
        z.od = qMin(z.od, pozice);
        z.po = qMax(z.po, pozice + delka);
    } else {
        const auto posun = [&](long b) { return b <= pozice ? b : b >= pozice + delka ? b - delka : pozice; };
        z.od = qMin(posun(z.od), pozice);
        z.po = qMax(posun(z.po), pozice);
    }
}

void TMEdit::copy()
{
    if (selLength() > 0)
        QApplication::clipboard()->setText(proSchranku(selText()));
}

void TMEdit::cut()
{
    if (selLength() <= 0)
        return;
    copy();
    replaceSel(QString());
}

void TMEdit::paste()
{
    const QString t = QApplication::clipboard()->text();
    if (!t.isEmpty())
        replaceSel(t);
}

bool TMEdit::canPaste() const { return !QApplication::clipboard()->text().isEmpty(); }

