#pragma once
// The replace dialog "Záměna": the find dialog with the "Zaměnit za:" field.
#include "editing/hledani/hled.h"

class TFZam : public TFHled {
    Q_OBJECT
public:
    explicit TFZam(Hostitel& fh);

protected:
    void BOKClick() override;
};
