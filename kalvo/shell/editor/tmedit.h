#pragma once
// The editor control of one document. Positions are character positions as QString
// counts them (UTF-16 units), with exactly one character, '\r', per line break.
// Nothing outside this class talks to Scintilla.
#include "shell/editor/mapa_pozic.h"
#include "shell/editor/stav_dokumentu.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QByteArrayView>
#include <QFrame>
#include <QPoint>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <array>
#include <optional>
#include <unordered_map>

class KalvoSci;
class NacitanyDokument;
class QsciLexer;

class TMEdit : public QFrame {
    Q_OBJECT
public:
    explicit TMEdit(QWidget* parent = nullptr);
    ~TMEdit() override;

    // Document fields.
    QString FileName;
    int DocState = StavDokumentu::Novy;   // recovery files store the number
    bool JeZmeneny() const { return DocState == StavDokumentu::Zmeneny || DocState == StavDokumentu::NovyZmeneny; }
    int LoadCodePage = 0;
    int SaveCodePage = 0;
    int KonceRadku = 0;     // line ends a save writes: KonceCrLf or KonceLf
    QString NapovedaNacteni;   // what the last load told in the status bar, shown again on its tab

    // Whole text.
    QString text() const;
    void setText(const QString& t);       // replaces everything; raises a change
    // The same in the control's own storage (UTF-8), without a UTF-16 copy of a big text.
    QByteArray utf8() const;
    // The same into cil, reusing its room: a big text's copy then touches no new memory.
    void KopirujUtf8(QByteArray& cil) const;
    // The same without a copy, valid only until the text changes or is asked again.
    QByteArrayView utf8View() const;
    void setUtf8(const QByteArray& t);    // '\r' line breaks only; clears the undo history
    // The same in pieces, so that a big text is never held whole outside the control:
    // ZacniNacteni, PripojNacteni for each piece in order (odhad: the expected size of
    // the whole text), then DokonciNacteni(true). Until then the old text waits aside,
    // and DokonciNacteni(false) brings it back.
    void ZacniNacteni();
    void PripojNacteni(QByteArrayView kus, qint64 odhad);
    void DokonciNacteni(bool uspech);
    // The text loaded into d replaces everything, the same as a load of it: no copy of it
    // is made, and d is empty after.
    void PrevezmiDokument(NacitanyDokument& d);
    int length() const;
    void clear();

    // Lines (0-based).
    int lineCount() const;
    QString line(int i) const;            // without its line break
    void replaceLine(int i, const QString& t);
    void beginBulk();                     // no repaint until endBulk
    void endBulk();

    // Selection.
    int selStart() const;
    int selLength() const;
    void setSel(int start, int length);   // caret at start + length
    QString selText() const;
    void replaceSel(const QString& t);    // caret after the inserted text
    void selectAll();

    QString textRange(int from, int to) const;   // [from, to)
    // Replaces the ranges [starts[i], +lengths[i]) (ascending, not overlapping) each by
    // `with`, as one undo step, rebuilding the text between them a piece of about a MiB
    // at a time, so that a big text is never held whole outside the control. The caret
    // ends after the last replacement.
    void replaceRanges(const QVector<int>& starts, const QVector<int>& lengths, const QString& with);
    // Replaces by `with`, as one undo step, the match of `what` at `at` and every further
    // one that repeating find(what, ·, to, wholeWord, matchCase) reaches in the text as it
    // is then, each search going on after the replacement before (backward, to < at:
    // before it). Whole words searched with Unicode folding stop before a match next to a
    // replacement, which the caller's own search then finds. The caret ends after the
    // last replacement in the text. Returns how many, and where the replacements start
    // and end in the text after.
    struct Nahrazeno {
        int pocet = 0;
        int od = 0;                       // the start of the first replacement in the text
        int po = 0;                       // the end of the last one
    };
    Nahrazeno replaceFound(const QString& what, const QString& with, int at, int to, bool matchCase, bool wholeWord);
    int lineFromPos(int p) const;
    int lineStart(int line) const;
    int lineLength(int line) const;       // without its line break

    // First match inside [min(from,to), max(from,to)); from > to searches backward.
    // Returns the position or -1.
    int find(const QString& what, int from, int to, bool wholeWord, bool matchCase) const;
    QPoint posToGlobal(int p) const;      // screen position of a character

    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    // Several edits that the user undoes as one step.
    void beginUndoGroup();
    void endUndoGroup();
    void emptyUndo();
    void setSavePoint();                  // the text now equals the file

    // Colouring by the kind of file; plain text has neither lexer nor style memory.
    enum class Obarveni { Zadne, Html, Davka, Nastaveni };
    static Obarveni ObarveniPodleJmena(const QString& fileName);   // by its extension
    void nastavObarveni(Obarveni o);
    // Whether a load colours the text by its file name (on until told otherwise): the
    // lexer is attached before the text arrives, which costs nothing.
    void nastavObarvovatPriNacteni(bool on) { m_obarvovat = on; }
    Obarveni obarveni() const { return m_obarveni; }
    bool maStyly() const;                 // the document keeps a style per character
    int stylZnaku(int p) const;           // the style the lexer gave the character at p
    QFont styleFont(int style) const;     // the font a style shows its characters in
    QColor styleFore(int style) const;    // and its colours: the characters'
    QColor styleBack(int style) const;    // and the paper behind them
    int sirkaCisel() const;               // width of the line-number margin, 0 when off
    // Line numbers in a margin as wide as the highest number.
    void nastavCislaRadek(bool on);
    bool cislaRadek() const { return m_cisla; }

    void setWrap(bool on);
    bool wrap() const;
    void setReadOnly(bool on);            // a viewer: the user cannot change the text
    bool isReadOnly() const;
    void setEditorFont(const QString& name, int size);
    QString fontName() const;
    int fontSize() const;

    // Change notification: detached changes do not emit zmena().
    void OdpojZmeny();
    void PripojZmeny();
    void VyvolejZmenu();                  // zmena() and poZmene() without an edit

    void copy();                          // selection to the system clipboard
    void cut();
    void paste();
    bool canPaste() const;

    // Marks over ranges of the text that move with it (Scintilla's indicators 8 to 31).
    // A change of one lays the screen out again: worth avoiding at every key.
    enum class IndicatorStyle { Squiggle };
    void defineIndicator(int indicator, IndicatorStyle style, const QColor& colour = QColor());
    void fillIndicator(int indicator, int from, int to);
    void clearIndicator(int indicator, int from, int to);
    bool indicatorAt(int indicator, int pos) const;
    int indicatorStart(int indicator, int pos) const;   // start of the run of one value holding pos
    int indicatorEnd(int indicator, int pos) const;     // its end
    // The parts of the text on screen, one range per run of displayed lines, each only
    // as wide as the view shows of its lines; ascending.
    QVector<QPair<int, int>> visibleRanges() const;
    int positionAt(const QPoint& globalPos) const;   // the character under a screen point, or -1

    // What the edits of one pass changed, valid while poZmene() is emitted: the text
    // [od, po) is new, what follows po was there before, moved by posun characters;
    // vse: the whole document was replaced. None when poZmene() came without an edit.
    struct ZmenaTextu {
        int od = 0;
        int po = 0;
        int posun = 0;
        bool vse = false;
    };
    const std::optional<ZmenaTextu>& zmenenyText() const { return m_zmenenyText; }

    QWidget* sciWidget() const;           // focus target and event source
    // Scintilla's own bindings for keys that menu commands own (Qt key | modifiers).
    void UvolniKlavesy(const QList<int>& klavesy);

signals:
    void zmena();                         // the text is about to change (state, caption)
    void poZmene();                       // after a change has settled (undo state, caret)
    void udalost();                       // key or mouse event: refresh the caret panel
    void fokus();                         // the editor got the keyboard focus
    void soubory(const QStringList& cesty);   // files dropped on the editor
    // The context menu is asked for: at the mouse, or from the keyboard at the caret
    // (on the character after it).
    void kontextMenu(const QPoint& globalPos);
    void predSmazanim(int od, int po);    // the text [od, po) is about to be deleted
    void pohled();                        // the view scrolled or changed its size

protected:
    bool event(QEvent* e) override;

private:
    friend class KalvoSci;
    int najdiBezVelikosti(const QString& co, int od, int po, bool cela) const;
    long bajt(int p) const;               // character position -> Scintilla byte position
    QByteArray rozsah(long od, long po) const;   // Scintilla's bytes [od, po)
    int znak(long b) const;               // Scintilla byte position -> character position
    void ohlasPoZmene();
    void ohlasUdalost();                  // udalost() once the pass has repainted
    void zaznamenejZmenu(long pozice, long delka, bool vlozeni);
    void nastavIndikator(int indicator, int from, int to, int hodnota);
    void zapomenRezy(long pozice, long delka, bool vlozeni);   // before an edit
    static QString jedenZlom(const QString& t);   // one '\r' per line break
    long nahradBajty(long od, long po, const QByteArray& u);   // [od, po) by u; returns the growth
    void pridejMisto(qint64 bajtu);       // room for the text to grow so much at once
    void alokuj(qint64 bajtu);            // Scintilla's buffer for so many bytes, faulted in at once
    Nahrazeno nahradNalezeneVpred(const QString& what, const QByteArray& u, int at, int to, bool matchCase,
                                  bool wholeWord);
    Nahrazeno nahradNalezeneVzad(const QString& what, const QByteArray& u, int at, int to, bool matchCase,
                                 bool wholeWord);
    bool jeSlovo(long od, long po) const;   // bytes: as Scintilla's whole-word search judges
    void pripojText(const QByteArray& u);   // appended without laying all of it out
    void obarviSlova(int po);             // styles of a text without lexer up to the line of po
    void stylyJakoText();                 // every style of the text looks as the default
    void novyDokument(bool styly);        // an empty document of the given kind
    void prenesDoDokumentu(bool styly);   // the text moves into a new document of that kind
    void nastavDokument();                // what Scintilla keeps per document
    void poNacteni(bool novy);            // what follows a load, of a new text or not
    void obnovOkrajCisel();
    void zalamuj(bool on);                // the wrap mode with the layout cache that suits it
    void obnovRozvrh();                   // which layouts are kept, and making them in idle time
    void rozvrhni();                      // one idle slice of layouts
    void pripravPosun();                  // after an edit: a sideways scroll made in idle time
    void predposun();                     // one idle slice of it
    KalvoSci* m_sci;
    mutable MapaPozic m_mapa;             // character positions of the document's bytes
    QsciLexer* m_lexer = nullptr;
    Obarveni m_obarveni = Obarveni::Zadne;
    bool m_cisla = false;
    bool m_obarvovat = true;
    int m_cislic = 0;                     // digits the number margin is sized for
    QFont m_font;
    bool m_pripojeno = true;
    bool m_poZmeneCeka = false;
    bool m_udalostCeka = false;
    // The bytes the edits of this pass changed, in the text as it now is.
    struct ZmenaBajtu {
        long od = 0;
        long po = 0;
        qint64 jednotekPred = 0;          // characters before the first edit
        bool vse = false;
    };
    std::optional<ZmenaBajtu> m_zmena;
    std::optional<ZmenaTextu> m_zmenenyText;
    bool m_wrap = false;
    int m_bulk = 0;
    QTimer m_rozvrh;                      // idle slices of layouts made before they are shown
    long m_rozvrhRadku = 0;               // lines of the text when they were started
    long m_rozvrhOd = 0;                  // the line they started at
    long m_rozvrhHotovo = 0;              // lines done from there
    QTimer m_posun;                       // idle slices before a sideways scroll
    long m_posunKaret = -1;               // the caret after the edit they follow
    long m_posunHotovo = 0;               // rows of the view compared since
    QElapsedTimer m_posunOd;              // since the edit
    // The load under way.
    struct Nacitani {
        long stary = 0;                   // the document it replaces, still referenced
        std::optional<MapaPozic> mapa;    // and its positions
        Obarveni obarveni = Obarveni::Zadne;   // and its colouring
        qint64 pripraveno = 0;            // bytes Scintilla has room for
        qint64 nacteno = 0;
        qint64 radek = 0;                 // length of the line the last piece ended in
        bool dlouhy = false;              // a line of DlouhyRadek bytes or more was seen
    };
    Nacitani m_nacitani;
    // Where the view cut each long line when last asked, wrapping off: Scintilla answers
    // only after comparing every character of the line with its layout. A cut holds while
    // the view and its line stay as they were.
    struct Rez {
        long delka = 0;                   // the line's bytes then
        long od = 0;                      // the cut, in bytes from the line's start
        long po = 0;
    };
    struct Rezy {
        std::array<long, 9> pohled{};     // what every cut depends on: offset, width, font, ...
        QByteArray pismo;
        std::unordered_map<long, Rez> radky;
    };
    mutable Rezy m_rezy;
};
