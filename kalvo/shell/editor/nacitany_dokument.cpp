#include "shell/editor/nacitany_dokument.h"

#include "shell/editor/vyplneni_predem.h"

#include <Qsci/qsciscintillabase.h>
#include <cstddef>
#include <new>

// Scintilla's interface to a document filled without a view (its ILoader.h, which is
// not installed with QScintilla): the same functions in the same order.
class ILoader {
public:
    virtual int Release() = 0;
    virtual int AddData(const char* data, std::ptrdiff_t length) = 0;
    virtual void* ConvertToDocument() = 0;
};

namespace {
ILoader* novyDokument(QsciScintillaBase& vyrobce, qint64 bajtu)
{
    // Made with room for the whole text at once: grown piece by piece, the buffer would
    // be copied each time, the old copy and the new side by side. Plain text keeps no
    // style byte per character.
    const PredemVyplnene predem;
    auto* d = reinterpret_cast<ILoader*>(vyrobce.SendScintilla(QsciScintillaBase::SCI_CREATELOADER,
                                                               static_cast<unsigned long>(bajtu),
                                                               long(QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE)));
    if (!d)
        throw std::bad_alloc();
    return d;
}
}  // namespace

NacitanyDokument::NacitanyDokument() : m_vyrobce(std::make_unique<QsciScintillaBase>()) {}

NacitanyDokument::~NacitanyDokument() { Znovu(); }

void NacitanyDokument::Pripoj(QByteArrayView kus, qint64 odhad)
{
    if (!m_dokument)
        m_dokument = novyDokument(*m_vyrobce, MistoProText(qMax(odhad, qint64(kus.size()))));
    if (m_dokument->AddData(kus.data(), kus.size()) != 0)
        throw std::bad_alloc();
    m_bajtu += kus.size();
}

void NacitanyDokument::Znovu()
{
    if (m_dokument)
        m_dokument->Release();
    m_dokument = nullptr;
    m_bajtu = 0;
}

void* NacitanyDokument::vezmi()
{
    if (!m_dokument)
        m_dokument = novyDokument(*m_vyrobce, 0);
    void* d = m_dokument->ConvertToDocument();
    m_dokument = nullptr;
    m_bajtu = 0;
    return d;
}
