#pragma once
// Character positions (UTF-16 units, as QString counts them) of a UTF-8 text against its
// byte positions. The text is counted in pieces of a few KiB, so a load of any size costs
// one fast pass over the new bytes and an edit touches one or two pieces; a position is
// found in its piece, and a walk through a piece goes on from where the last one stopped.
// An insertion is told before its bytes are there and counted when next asked.
#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <functional>
#include <vector>

class MapaPozic {
public:
    // The n bytes of the text from byte od, valid until the text is asked or changed again.
    using Ukaz = std::function<const char*(qint64 od, qint64 n)>;
    explicit MapaPozic(Ukaz ukaz);

    void Vymaz();                                          // the text is now empty
    // Told before the change, while the text is still as it was.
    void PredVlozenim(qint64 b, qint64 n);                 // n bytes go in at b
    void PredSmazanim(qint64 b, qint64 n);                 // [b, b + n) goes
    // The text is now t, which came without an edit: a big one is counted in parts of at
    // least cast bytes side by side.
    void Nastav(QByteArrayView t, qint64 cast = qint64(4) << 20);

    qint64 bajtu();
    qint64 jednotek();
    // The byte where the character at unit position j starts (inside a surrogate pair:
    // the pair's character); the units before the character that byte b is in.
    qint64 bajt(qint64 j);
    qint64 jednotka(qint64 b);

    static qint64 jednotkyUtf8(const char* z, qint64 n);   // UTF-16 units of n UTF-8 bytes
    static bool pokracovani(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }   // not a character's first byte

    struct Kus {
        qint64 bajtu, jednotek;
    };

private:
    int pocet() const { return int(m_bajt.size()) - 1; }
    int kusBajtu(qint64 b) const;
    int kusJednotky(qint64 j) const;
    void zamen(int od, int po, const std::vector<Kus>& nove);   // pieces [od, po] become nove
    void dorovnej();                      // counts the insertion told last
    const QByteArray& text(int k);
    void kurzorNaJednotku(qint64 cil);
    void kurzorNaBajt(qint64 cil);

    Ukaz m_ukaz;
    std::vector<qint64> m_bajt{0}, m_jedn{0};   // where each piece starts, then the totals
    qint64 m_vlozeno = 0, m_vlozenoBajtu = 0;   // the insertion not counted yet
    // The piece last read, and a place in it: units and bytes from its start.
    int m_kus = -1;
    QByteArray m_text;
    qint64 m_kurzorJ = 0, m_kurzorB = 0;
};
