// Times a spell check of a Czech text without misspellings (the dialog never shows)
// in the real window with the real Czech dictionary.
//   QT_QPA_PLATFORM=offscreen bench_pravopis [MB ...]     (default: 0.25 0.5 1)
#include "common/dejadresar.h"
#include "common/zpravadlg.h"
#include "shell/editor/tmedit.h"
#include "hostitel/dialogy.h"
#include "shell/okno/tfh.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <tuple>

namespace {
// Sentences of correct Czech words, delimited as the run splits them.
QString Text(double mb)
{
    const QString veta = QStringLiteral(
        "Příliš žluťoučký kůň úpěl ďábelské ódy, dědeček vyprávěl příběhy o válce a o mlynáři.\r"
        "Zítra půjdeme na procházku k řece, slunce svítí a ptáci zpívají v lese.\r");
    const qint64 cil = qint64(mb * 1000 * 1000);
    const qint64 naVetu = veta.toUtf8().size();
    QString t;
    t.reserve(int(cil / naVetu + 1) * veta.size());
    for (qint64 b = 0; b < cil; b += naVetu)
        t += veta;
    return t;
}
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("ENCHANT_CONFIG_DIR", dir.filePath(QStringLiteral("enchant")).toUtf8());
    NastavAdresar(dir.path());
    QList<double> velikosti;
    for (int i = 1; i < argc; ++i)
        velikosti << QString::fromLocal8Bit(argv[i]).toDouble();
    if (velikosti.isEmpty())
        velikosti = {0.25, 0.5, 1};
    int ukazano = 0;
    DialogSeam::Skriptuj([&ukazano](QDialog&) { ++ukazano; });
    TFH fh;
    // The dictionary is loaded at the first check: timed apart.
    auto kontrola = [&fh](const QString& text) {
        TMEdit* m = fh.NewMemo(QStringLiteral("bench.txt"));
        m->setText(text);
        m->setSel(0, 0);
        ZpravaSeam::Skriptuj({TlOK});
        QElapsedTimer c;
        c.start();
        fh.Spust(QStringLiteral("MPPravopis"));
        const double s = c.nsecsElapsed() / 1e9;
        const bool dobehla = ZpravaSeam::Zaznamy().value(0).text == QStringLiteral("Kontrola pravopisu  ukončena.");
        const int n = m->length();
        fh.ZrusMemo(m);
        return std::make_tuple(s, n, dobehla);
    };
    const auto [nacteni, n0, ok0] = kontrola(QStringLiteral("pes"));
    std::printf("first check, with loading the dictionary: %.3f s\n", nacteni);
    bool vse = ok0;
    for (double mb : velikosti) {
        const auto [s, n, ok] = kontrola(Text(mb));
        vse = vse && ok;
        std::printf("spell check %5.2f MB (%d characters): %.3f s, %.3f s per MB, dialogs %d%s\n", mb, n, s, s / mb,
                    ukazano, ok ? "" : ", DID NOT FINISH");
    }
    ZpravaSeam::Konec();
    DialogSeam::Konec();
    return ukazano == 0 && vse ? 0 : 1;
}
