#pragma once
// The values of TMEdit::DocState. Recovery files store the numbers: they stay.
struct StavDokumentu {
    enum : int {
        Ulozeny = 0,       // as its file holds it
        Zmeneny = 1,       // its file's text, changed
        Novy = 2,          // no file yet
        NovyZmeneny = 3,   // no file yet, changed
        Zahodit = 4,       // its changes are dropped on closing
    };
};
