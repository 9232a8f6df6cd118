#pragma once
// Matches of a pattern in the control's UTF-8 bytes, found without asking Scintilla once
// per match: byte for byte, or with only a-z folded, which is all Scintilla folds. The
// text is valid UTF-8, so a match of a whole pattern starts and ends at characters.
#include <QByteArray>
#include <QString>
#include <array>

class HledacBajtu {
public:
    // Whether a search of co finds what Scintilla's search finds (Unicode folding is the
    // control's own, on UTF-16).
    static bool staci(const QString& co, bool velikost);

    HledacBajtu(const QString& co, bool velikost);
    qint64 delka() const { return m_vzor.size(); }
    // The leftmost match inside z[od, po), or -1.
    qint64 prvni(const char* z, qint64 od, qint64 po) const;
    // The rightmost match inside z[od, po), or -1.
    qint64 posledni(const char* z, qint64 od, qint64 po) const;

private:
    unsigned char slozeny(char c) const { return m_slozeni[static_cast<unsigned char>(c)]; }
    bool shoda(const char* z) const;

    std::array<unsigned char, 256> m_slozeni;
    QByteArray m_vzor;                    // folded
    // Horspool's shifts by the byte under the window's last (backward: first) byte.
    std::array<qint64, 256> m_skok, m_skokZpet;
};
