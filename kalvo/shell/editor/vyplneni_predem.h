#pragma once
// Scintilla fills a buffer whole the moment it takes it (zeroes, or the text it moves
// in), and on one thread the page faults of a big one cost more than anything else in
// a load: 254 MiB took 0.15-0.19 s here, against 0.04 s faulted in on eight threads.
// While a PredemVyplnene lives on a thread, every block of 32 MiB or more that this
// thread allocates is faulted in on several threads before it is handed out.
class PredemVyplnene {
public:
    PredemVyplnene();
    ~PredemVyplnene();
    PredemVyplnene(const PredemVyplnene&) = delete;
    PredemVyplnene& operator=(const PredemVyplnene&) = delete;
};
