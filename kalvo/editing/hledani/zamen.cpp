#include "editing/hledani/zamen.h"

#include "editing/hledani/hledani.h"
#include "editing/hledani/hledstav.h"
#include "settings/historie.h"
#include "hostitel/hostitel.h"

#include <QCheckBox>
#include <QComboBox>

TFZam::TFZam(Hostitel& fh) : TFHled(fh, true)
{
    setWindowTitle(QStringLiteral("Záměna"));
    const QStringList nahrady = HistorieNacti(fh.iniSoubor(), Ini::ReplTXT);
    ComboBox2->addItems(nahrady);
    ComboBox2->setEditText(nahrady.value(0));
}

void TFZam::BOKClick()
{
    if (!m_fh.DejActMemo())
        return;
    const QString text = ComboBox1->currentText();
    const QString nahrada = ComboBox2->currentText();
    const bool cela = ChCela->isChecked();
    const bool vel = ChVel->isChecked();
    HledStav& h = m_fh.stav<HledStav>();
    h.HledText = text;
    h.HledCela = cela;
    h.HledVel = vel;
    h.HledSmer = smer();
    m_fh.Chran([&] {
        HistoriePridej(m_fh.iniSoubor(), Ini::FindTXT, text);
        HistoriePridej(m_fh.iniSoubor(), Ini::ReplTXT, nahrada);
    });
    hide();

    if (soubor() == 0) {
        int kod = 0;
        ZamenText(m_fh.DejActMemo(), text, nahrada, kod, false, vel, cela, false, pocatek(), smer(), rozsah());
    } else {
        bool vse = false;
        bool nekde = false;
        for (int i = 0; i < m_fh.pocetMemo(); ++i) {
            m_fh.AktivujIndex(i);
            int kod = 0;
            ZamenText(m_fh.DejMEdit(i), text, nahrada, kod, vse, vel, cela, true, pocatek(), smer(), rozsah());
            nekde = nekde || kod != ZamenNenalezeno;
            if (kod == ZamenZrus)
                break;
            vse = vse || kod == ZamenVse;
        }
        if (!nekde)
            ZpravaNenalezeno();
    }
    accept();
}
