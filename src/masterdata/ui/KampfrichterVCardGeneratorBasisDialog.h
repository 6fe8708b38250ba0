#pragma once

// "VCard-Generator [Kampfrichter]": which judge data go into the vCards. It also holds the judges
// of the chosen season for the dialogs built on it.

#include <memory>

#include "masterdata/ui/VCardGeneratorBasisDialog.h"

class TKampfrichterList;

class TKampfrichterVCardGeneratorBasisDialog : public TVCardGeneratorBasisDialog {
    Q_OBJECT
public:
    explicit TKampfrichterVCardGeneratorBasisDialog(QWidget* parent = nullptr);
    ~TKampfrichterVCardGeneratorBasisDialog() override;

    std::unique_ptr<TKampfrichterList> Kampfrichter;
};
