#pragma once

// "VCard-Generator [Aktive]": which swimmer data go into the vCards.

#include "masterdata/ui/VCardGeneratorBasisDialog.h"

class TPersonenVCardGeneratorBasisDialog : public TVCardGeneratorBasisDialog {
    Q_OBJECT
public:
    explicit TPersonenVCardGeneratorBasisDialog(QWidget* parent = nullptr);
};
