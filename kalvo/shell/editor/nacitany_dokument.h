#pragma once
// A plain text loaded into a Scintilla document of its own, away from the window's
// thread, while the window goes on (is being built, say); a TMEdit then shows it
// whole without a copy (TMEdit::PrevezmiDokument). Made and destroyed on the window's
// thread; in between, one thread at a time gives it the text.
#include <QByteArrayView>
#include <QtGlobal>
#include <memory>

class ILoader;
class QsciScintillaBase;

// Room for a text of so many bytes, as every load makes it: a little more, to type in.
// Scintilla's own room after the text is a few bytes, and the first edit past it copies
// the whole text.
constexpr qint64 MistoProText(qint64 bajtu) { return bajtu + bajtu / 64; }

class NacitanyDokument {
public:
    NacitanyDokument();
    ~NacitanyDokument();
    NacitanyDokument(const NacitanyDokument&) = delete;
    NacitanyDokument& operator=(const NacitanyDokument&) = delete;

    // The next piece of the text: UTF-8 with '\r' line breaks, cut where a character
    // starts; odhad: the size the whole text is expected to have. Throws std::bad_alloc
    // when there is no room for it.
    void Pripoj(QByteArrayView kus, qint64 odhad);
    // The pieces given so far are void: the text comes again from its start.
    void Znovu();
    qint64 bajtu() const { return m_bajtu; }

private:
    friend class TMEdit;
    void* vezmi();          // the document, with a reference for the taker; this one is then empty
    // A control that is never shown and only makes the document: Scintilla makes one
    // for filling only through a control.
    std::unique_ptr<QsciScintillaBase> m_vyrobce;
    ILoader* m_dokument = nullptr;
    qint64 m_bajtu = 0;
};
