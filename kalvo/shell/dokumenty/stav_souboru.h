#pragma once
// What a file is and how it stands: enough to tell that another program changed it.
#include <QString>
#include <sys/stat.h>

struct StavSouboru {
    bool zjisten = false;     // stat answered, or told that nothing is there
    bool existuje = false;
    dev_t zarizeni = 0;
    ino_t inode = 0;
    off_t velikost = 0;
    timespec zmena{};         // contents
    timespec stav{};          // inode: mode, links, a rename over it
    bool operator==(const StavSouboru& o) const;
    bool operator!=(const StavSouboru& o) const { return !(*this == o); }
};

// One stat of the file. A failure other than "nothing there" (a folder that cannot
// be searched, a network error) leaves zjisten false: nothing can be told then.
StavSouboru ZjistiStav(const QString& cesta);
